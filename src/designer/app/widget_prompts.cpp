#include "widget_prompts.h"

#include "font_choice_dialog.h"

#include "designer/model/stored_colour.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>

namespace tervona::designer {

namespace {

// Message texts keep the line breaks of the layouts' own platform.
QString shown(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void WidgetPrompts::information(const QString& caption, const QString& text)
{
    QMessageBox::information(owner_, caption, shown(text));
}

void WidgetPrompts::warning(const QString& caption, const QString& text)
{
    QMessageBox::warning(owner_, caption, shown(text));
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
    default: return Answer::Cancel;
    }
}

QString WidgetPrompts::openFileName(const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(owner_, QString(), folder, filter);
}

QString WidgetPrompts::saveFileName(const QString& folder, const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(owner_, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString WidgetPrompts::pictureFileName(const QString& folder)
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QFileDialog::getOpenFileName(owner_, QString(), folder,
                                        QStringLiteral("Resimler (%1)").arg(patterns.join(QLatin1Char(' '))));
}

std::optional<ItemFont> WidgetPrompts::chooseFont(const ItemFont& initial)
{
    FontChoiceDialog dialog(initial, owner_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.font();
}

std::optional<quint32> WidgetPrompts::chooseColour(quint32 initial)
{
    const QColor colour = QColorDialog::getColor(colourOf(initial), owner_);
    if (!colour.isValid())
        return std::nullopt;
    return storedColour(colour);
}

} // namespace tervona::designer
