/*
 * Shows the program's notices and questions as modal message boxes and a text prompt, each
 * parented to whichever window is active at the moment. Every box goes through ask, which relabels
 * its standard buttons, widens the box so the title fits and runs it modally. The clicked standard
 * button is then mapped to a DialogAnswer.
 */
#include "uicore/widget_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace tervona {

namespace {

QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

// Any value not listed here, such as NoButton, maps to Cancel.
DialogAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    case QMessageBox::Ok:
        return DialogAnswer::Ok;
    default:
        return DialogAnswer::Cancel;
    }
}

// A narrow box would cut its title short ("Kavrelon… na - Bilgi"): it is
// made at least as wide as the title with the frame's icon and buttons.
void makeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const int frameButtons = 120;
    // The title's advance width plus a fifth, plus room for the frame's controls. For example, a
    // 200-pixel title gives 200 * 6 / 5 + 120 = 360.
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 6 / 5 + frameButtons;
    // A zero-height spacer in a new bottom row that spans every column forces the minimum width
    // without adding visible space.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int ask(QMessageBox& box, const QString& cancelText = QStringLiteral("&Vazgeç"))
{
    // the program's own words on the buttons
    if (auto* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("&Evet"));
    if (auto* no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("&Hayır"));
    if (auto* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(cancelText);
    if (auto* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("&Tamam"));
    makeRoomForTitle(box);
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

void WidgetDialogs::information(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parentWindow());
    ask(box);
}

DialogAnswer WidgetDialogs::askYesNo(const QString& caption, const QString& text, DialogAnswer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parentWindow());
    // Any default other than No, including Cancel or Ok, makes Yes the default.
    box.setDefaultButton(defaultAnswer == DialogAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    // Escape answers No.
    box.setEscapeButton(QMessageBox::No);
    return answerOf(ask(box));
}

DialogAnswer WidgetDialogs::askYesNoCancel(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parentWindow());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    return answerOf(ask(box));
}

DialogAnswer WidgetDialogs::askOkCancel(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel, parentWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    // Only this box labels its Cancel button with different text from the other boxes.
    return answerOf(ask(box, QStringLiteral("&İptal")));
}

std::optional<QString> WidgetDialogs::inputText(const QString& caption, const QString& prompt, const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parentWindow(), caption, prompt, QLineEdit::Normal, initial, &ok);
    // ok is false when the user cancels, which gives nullopt; an accepted empty text is still
    // returned, as an empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace tervona
