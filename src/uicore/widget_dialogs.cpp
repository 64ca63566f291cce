#include "uicore/widget_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace tervona {

namespace {

QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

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

int ask(QMessageBox& box)
{
    // the program's own words on the buttons
    if (auto* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("&Evet"));
    if (auto* no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("&Hayır"));
    if (auto* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("&Vazgeç"));
    if (auto* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("&Tamam"));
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
    box.setDefaultButton(defaultAnswer == DialogAnswer::No ? QMessageBox::No : QMessageBox::Yes);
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

std::optional<QString> WidgetDialogs::inputText(const QString& caption, const QString& prompt, const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parentWindow(), caption, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace tervona
