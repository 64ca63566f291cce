#pragma once

// Small pieces the windows of the program are built from.

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace tervona {

// The caption every window of the program carries: the main window's, or
// the application title while there is none.
QString ProgramWindowCaption();

// Dresses a window before it is shown: through dress when the program
// gave one, else it only takes the program's caption.
void DressWindow(QWidget* window, const std::function<void(QWidget*)>& dress);

// The coloured strip at the top of a card or dialog with its title; named
// "BaslikPanel".
QLabel* MakeTitleStrip(const QString& title, QWidget* parent);

// The same strip with the window's picture ("ImageTOP", filled by
// FormAyar) at its left; titleLabel receives the strip's title label.
QWidget* MakePictureTitleStrip(const QString& title, QWidget* parent, QLabel** titleLabel = nullptr);

// A label that shows its text as it is, never as markup.
QLabel* MakePlainLabel(const QString& text, QWidget* parent);

// Enter (either key) in the field moves the focus on to the next field of
// the window, in every kind of field: a multi-line note takes no line
// breaks then.
void EnterMovesFocus(QWidget* field);

// Keeps every column of a grid as wide as its contents; the last one takes
// the width that is left.
void FitColumns(QTableView* grid);

// Keeps a box for a short code about as wide as `characters` characters.
void MakeNarrow(QLineEdit* edit, int characters);

// A box that shows a value the user does not edit, and looks it.
void MakeShownOnly(QLineEdit* edit);

// Moves the focus from `from` to the next widget of its window that can
// take it by the keyboard.
void FocusNext(QWidget* from);

} // namespace tervona
