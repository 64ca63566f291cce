/*
 * Builds the settings page for the member-number and decision-number counters. Each counter has a
 * read-only box and a Değiştir button that goes through ChangeCounter and writes the returned
 * value back into the box, while the counter modes and the decision scheme are radio groups bound
 * through the FieldBinder. showCounters fills the boxes from D_Genel. applyDecisionScheme enables
 * either the counter group or the fixed number and date panel from KARAR_KULSEKLI, and relies on
 * the group pointers the constructor sets.
 */
#include "shell/settings/number_settings_page.h"

#include "data/d_genel.h"
#include "data/dataset.h"
#include "shell/settings/counter_change.h"
#include "dataui/field_binder.h"
#include "uicore/window_parts.h"
#include "shell/settings/settings_pages.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona::settings {

NumberSettingsPage::NumberSettingsPage(D_Genel& genel, FieldBinder& binder, QWidget* parent)
    : QWidget(parent), genel_(genel), binder_(binder)
{
    setObjectName(QStringLiteral("UyeNoKararNoPage"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(makeMemberCounterGroup());
    column->addWidget(makeDecisionCounterGroup());
    column->addWidget(makeDecisionSchemeGroup());
    // The counter boxes are read-only, so this button is the only way to enter the last decision
    // number.
    QLabel* note = PlainLabel(QStringLiteral("***En son Karar Noyu <değiştir> butonunu kullanarak giriniz."), this);
    note->setObjectName(QStringLiteral("KararNoNotu"));
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch();
}

// box is an out-parameter: the new edit is stored straight into the caller's member, memberNumber_
// or decisionNumber_, which showCounters later fills.
QWidget* NumberSettingsPage::makeCounterRow(const QString& caption, const QString& name, QLineEdit*& box,
                                            const QString& counter)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    box = new QLineEdit(row);
    box->setObjectName(name + QStringLiteral("Edit"));
    // Read-only, because the counter lives in D_Genel and changes only through the Değiştir
    // button.
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(140);
    auto* change = new QPushButton(QStringLiteral("Değiştir"), row);
    change->setObjectName(name + QStringLiteral("DegistirBtn"));
    // With autoDefault off, the button does not become the dialog's default button when it has
    // focus.
    change->setAutoDefault(false);
    QLabel* label = PlainLabel(caption, row);
    label->setBuddy(box);
    line->addWidget(label);
    line->addWidget(box);
    line->addWidget(change);
    line->addStretch();
    // The box's text seeds the prompt. The box is updated only when ChangeCounter returns a value,
    // so a cancel or a rejected entry leaves it as it was.
    connect(change, &QPushButton::clicked, this, [this, box, counter] {
        if (const std::optional<int> now = ChangeCounter(genel_, counter, box->text(), ProgramWindowCaption()))
            box->setText(QString::number(*now));
    });
    return row;
}

QGroupBox* NumberSettingsPage::makeMemberCounterGroup()
{
    auto* group = new QGroupBox(QStringLiteral("ÜyeNo Sayaç Sistemi"));
    group->setObjectName(QStringLiteral("UyeNoSayacGroup"));
    auto* column = new QVBoxLayout(group);
    column->addWidget(makeCounterRow(QStringLiteral("En Son Verilen Üye No"), QStringLiteral("UyeNo"), memberNumber_,
                                     kMemberNumberCounter));
    // MERKEZNO_DRM is stored as the strings "1" and "2", unlike the integer values of the other
    // groups.
    column->addWidget(MakeChoiceGroup(QStringLiteral(" Merkez No Verilmesi "),
                                      {QStringLiteral("Kayıt Anında Ver"), QStringLiteral("Daha Sonra Toplu Olarak Ver")},
                                      QStringLiteral("MERKEZNO_DRM"), {QStringLiteral("1"), QStringLiteral("2")},
                                      binder_, 2));
    return group;
}

QGroupBox* NumberSettingsPage::makeDecisionCounterGroup()
{
    // Kept in a member so that applyDecisionScheme can enable or disable the whole group.
    decisionCounter_ = new QGroupBox(QStringLiteral("KararNo Sayaç Sistemi"));
    decisionCounter_->setObjectName(QStringLiteral("KararNoSayacGroup"));
    auto* column = new QVBoxLayout(decisionCounter_);
    column->addWidget(makeCounterRow(QStringLiteral("En Son Verilen Karar No"), QStringLiteral("KararNo"),
                                     decisionNumber_, kDecisionNumberCounter));
    // MRZKARARNO_DRM takes 1, 2 or 3, in button order.
    column->addWidget(MakeChoiceGroup(QStringLiteral(" Karar No Otomatik Ver"),
                                      {QStringLiteral("Merkez Kayıt Anında Ver"),
                                       QStringLiteral("Merkez Daha Sonra Toplu Olarak Ver"),
                                       QStringLiteral("Merkez ve Şube Kayıt Anında Ver")},
                                      QStringLiteral("MRZKARARNO_DRM"), {1, 2, 3}, binder_));
    return decisionCounter_;
}

QGroupBox* NumberSettingsPage::makeDecisionSchemeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Karar No Sayaç Sistemi Kullanım Şekli"));
    group->setObjectName(QStringLiteral("KararKullanimGroup"));
    auto* line = new QHBoxLayout(group);
    // KARAR_KULSEKLI is 1 for Sayaç Sistemi and 2 for Sabit Değer; applyDecisionScheme reads it.
    QGroupBox* scheme = MakeChoiceGroup(QString(), {QStringLiteral("Sayaç Sistemi"), QStringLiteral("Sabit Değer")},
                                        QStringLiteral("KARAR_KULSEKLI"), {1, 2}, binder_);
    line->addWidget(scheme);

    // Kept in fixedDecision_ so that the number and the date are enabled and disabled together.
    fixedDecision_ = new QWidget(group);
    fixedDecision_->setObjectName(QStringLiteral("SabitKararPanel"));
    auto* form = new QFormLayout(fixedDecision_);
    auto* number = new QLineEdit(fixedDecision_);
    number->setObjectName(QStringLiteral("KARARSAYISI"));
    binder_.bindNumber(number, QStringLiteral("KARARSAYISI"));
    form->addRow(PlainLabel(QStringLiteral("Karar Sayısı :"), fixedDecision_), number);
    auto* date = new QLineEdit(fixedDecision_);
    date->setObjectName(QStringLiteral("UYEOLUSTARIHI"));
    binder_.bindDate(date, QStringLiteral("UYEOLUSTARIHI"), BadDate::Undo);
    form->addRow(PlainLabel(QStringLiteral("Karar Tarihi :"), fixedDecision_), date);
    line->addWidget(fixedDecision_, 1);
    return group;
}

void NumberSettingsPage::showCounters()
{
    // Each box shows the next number, not the last one: a counter at 100 shows 101.
    memberNumber_->setText(QString::number(NextCounterNumber(genel_, kMemberNumberCounter)));
    decisionNumber_->setText(QString::number(NextCounterNumber(genel_, kDecisionNumberCounter)));
}

void NumberSettingsPage::applyDecisionScheme()
{
    DataSet& ayar = binder_.dataSet();
    // Without an active dataset that holds a row or is editing one, there is no field to read, and
    // the scheme falls back to 0.
    const bool hasRow = ayar.isActive() && (ayar.isEditing() || !ayar.isEmpty());
    const int scheme = hasRow ? ayar.fieldByName(QStringLiteral("KARAR_KULSEKLI")).asInteger() : 0;
    // Any scheme other than 1 or 2, including the 0 fallback, disables both parts.
    decisionCounter_->setEnabled(scheme == 1);
    fixedDecision_->setEnabled(scheme == 2);
}

} // namespace tervona::settings
