/*
 * Implements DesignerPrompts with Qt message boxes, file dialogs, a font dialog and the colour
 * dialog, all over owner_ and with Turkish button and label texts. Every dialog runs modally, so
 * each call blocks and returns the answer directly. A cancel gives an empty string, std::nullopt
 * or Answer::Cancel. All file choices go through runFileDialog, and message texts pass through
 * shown.
 */
#include "widget_prompts.h"

#include "font_choice_dialog.h"

#include "common/ui/file_dialog_texts.h"
#include "designer/model/stored_colour.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>

namespace tervona::designer {

namespace {

// Message texts keep the line breaks of the layouts' own platform.
QString shown(QString text)
{
    // CR LF is replaced first, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A file dialog speaking Turkish.
QString runFileDialog(QWidget* owner, const QString& folder, const QString& filter, bool saving,
                      const QString& defaultSuffix = QString())
{
    // A folder that is not there would be taken for a file name in it.
    QDir start(folder);
    // Loops until the folder exists or cdUp returns false.
    while (!start.exists() && start.cdUp()) {
    }
    QFileDialog dialog(owner, saving ? QStringLiteral("Kaydet") : QStringLiteral("Aç"), start.absolutePath(), filter);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only existing files; saving also accepts a new name.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog adds this suffix to a typed name that has none; opening passes an empty suffix.
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Klasör:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dosya türü:"));
    dialog.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("Kaydet") : QStringLiteral("Aç"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Vazgeç"));
    tervona::UseTurkishFileColumns(dialog);
    // A cancel, or an accept with nothing selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // One OK button, relabelled "Tamam".
    QMessageBox box(icon, caption, shown(text), QMessageBox::Ok, owner);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

} // namespace

void WidgetPrompts::information(const QString& caption, const QString& text)
{
    showMessage(owner_, QMessageBox::Information, caption, text);
}

void WidgetPrompts::warning(const QString& caption, const QString& text)
{
    showMessage(owner_, QMessageBox::Warning, caption, text);
}

DesignerPrompts::Answer WidgetPrompts::askYesNoCancel(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, shown(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    owner_);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Cancel, and any other result such as closing the box, maps to Answer::Cancel.
    default: return Answer::Cancel;
    }
}

QString WidgetPrompts::openFileName(const QString& folder, const QString& filter)
{
    return runFileDialog(owner_, folder, filter, false);
}

QString WidgetPrompts::saveFileName(const QString& folder, const QString& filter, const QString& defaultSuffix)
{
    return runFileDialog(owner_, folder, filter, true, defaultSuffix);
}

QString WidgetPrompts::pictureFileName(const QString& folder)
{
    QStringList patterns;
    // The filter lists the formats QImageReader can read: with bmp and png it is "Resimler (*.bmp
    // *.png)".
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return runFileDialog(owner_, folder, QStringLiteral("Resimler (%1)").arg(patterns.join(QLatin1Char(' '))), false);
}

std::optional<ItemFont> WidgetPrompts::chooseFont(const ItemFont& initial)
{
    FontChoiceDialog dialog(initial, owner_);
    // Any result other than Accepted yields std::nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.font();
}

std::optional<quint32> WidgetPrompts::chooseColour(quint32 initial)
{
    const QColor colour = QColorDialog::getColor(colourOf(initial), owner_);
    // getColor returns an invalid colour on cancel; an accepted colour is turned back into a
    // stored value.
    if (!colour.isValid())
        return std::nullopt;
    return storedColour(colour);
}

} // namespace tervona::designer
