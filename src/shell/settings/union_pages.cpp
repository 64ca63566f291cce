// The pages of plain texts: the union, the field captions and the reminder.
#include "shell/settings/settings_pages.h"

#include "dataui/field_binder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tervona::settings {

QWidget* MakeUnionPage(FieldBinder& binder)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SendikaPage"));
    auto* form = new QFormLayout(page);
    // Lets every line edit stretch to the page width, whatever the style would do by default.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    AddBoundLine(form, QStringLiteral("Hizmet Kolu : "), QStringLiteral("SENDIKAHIZMETKOLU"), binder);
    AddBoundLine(form, QStringLiteral("Dosya No : "), QStringLiteral("SENDIKADOSYANO"), binder);
    AddBoundLine(form, QStringLiteral("Sendika Adı : "), QStringLiteral("SENDIKAADI"), binder);
    AddBoundLine(form, QStringLiteral("E Mail : "), QStringLiteral("EMAIL"), binder);
    AddBoundLine(form, QStringLiteral("Web Adresi : "), QStringLiteral("WEB"), binder);
    AddBoundLine(form, QStringLiteral("Telefon : "), QStringLiteral("TEL"), binder);
    AddBoundLine(form, QStringLiteral("Fax : "), QStringLiteral("FAX"), binder);
    // The address takes a multi-line box instead of AddBoundLine, so its label is made and added
    // by hand below.
    auto* address = new QPlainTextEdit(page);
    address->setObjectName(QStringLiteral("ADRES1"));
    // Tab moves on to the next control instead of typing a tab into the address.
    address->setTabChangesFocus(true);
    address->setMinimumHeight(90);
    // Bound under the same name as its object name, like the lines above, and with emptyIsNull as
    // they have it.
    binder.bind(address, QStringLiteral("ADRES1"), TextOptions{.emptyIsNull = true, .crLfLines = true});
    QLabel* label = PlainLabel(QStringLiteral("Adres : "), page);
    label->setBuddy(address);
    // Top alignment keeps the caption level with the first line of the taller box.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(label, address);
    return page;
}

QWidget* MakeCaptionsPage(FieldBinder& binder)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DegisebilirAlanlarPage"));
    auto* column = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    // The form goes into the column before any line is added, so that form->parentWidget() inside
    // AddBoundLine already returns the page as the owner of the edits and labels.
    column->addLayout(form);
    AddBoundLine(form, QStringLiteral("Mernis No"), QStringLiteral("MERNIS_NO"), binder);
    AddBoundLine(form, QStringLiteral("Form No"), QStringLiteral("FORM_NO"), binder);
    AddBoundLine(form, QStringLiteral("Konf.GYK."), QStringLiteral("KONF_GYK"), binder);
    AddBoundLine(form, QStringLiteral("Sendika GYK"), QStringLiteral("SENDIKA_GYK"), binder);
    AddBoundLine(form, QStringLiteral("Şube GYK"), QStringLiteral("SUBE_GYK"), binder);
    QLabel* note = PlainLabel(
        QStringLiteral("Alan isimleri programın tamamında yukarıda belirttiğiniz şekilde görünür."), page);
    note->setObjectName(QStringLiteral("AlanIsimleriNotu"));
    note->setWordWrap(true);
    // A 12-pixel gap sets the note apart from the captions. The stretch below keeps everything at
    // the top of the page.
    column->addSpacing(12);
    column->addWidget(note);
    column->addStretch();
    return page;
}

QWidget* MakeReminderPage(FieldBinder& binder)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HatirlaticiPage"));
    auto* column = new QVBoxLayout(page);
    auto* birthdays = new QCheckBox(QStringLiteral("Doğum günü gelen üyeleri hatırlat"), page);
    // Named and bound under DOGUMUYAR like the other controls, so the bound key and the widget
    // share one name.
    birthdays->setObjectName(QStringLiteral("DOGUMUYAR"));
    binder.bind(birthdays, QStringLiteral("DOGUMUYAR"), 1, 0);
    column->addWidget(birthdays);
    column->addStretch();
    return page;
}

} // namespace tervona::settings
