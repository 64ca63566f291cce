#pragma once

// Small pieces the reference windows are built from.

#include <QString>

class QLabel;
class QWidget;

namespace tervona {

// The caption every window of the program carries: the main window's, or
// the application title while there is none.
QString ProgramWindowCaption();

// The coloured strip at the top of a card or dialog with its title; named
// "BaslikPanel".
QLabel* MakeTitleStrip(const QString& title, QWidget* parent);

// A label that shows its text as it is, never as markup.
QLabel* MakePlainLabel(const QString& text, QWidget* parent);

// Enter (either key) in the field moves the focus on to the next field of
// the window, in every kind of field: a multi-line note takes no line
// breaks then.
void EnterMovesFocus(QWidget* field);

// Moves the focus from `from` to the next widget of its window that can
// take it by the keyboard.
void FocusNext(QWidget* from);

} // namespace tervona
