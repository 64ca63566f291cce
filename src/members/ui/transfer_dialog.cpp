/*
 * Builds the transfer dialog. The active branch is read once from the module, the target branch is
 * filled by the reference windows' branch lookup, and the transfer date is entered through an
 * input mask. The chosen branch is kept in target_ and only mirrored into read-only fields. "Tayin
 * Et" hands target_ and the parsed date to the module, whose answer decides whether the dialog
 * closes.
 */
#include "members/ui/transfer_dialog.h"

#include "common/ui/dialog_button.h"
#include "data/d_genel.h"
#include "reference/ui/reference_windows.h"
#include "uicore/window_parts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

// Matches the input mask below: two digits, dot, two digits, dot, four digits.
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// Every branch field in the dialog is one of these read-only edits, so branch data changes only
// through the search.
QLineEdit* shownOnly(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    MakeShownOnly(edit);
    return edit;
}

} // namespace

TransferDialog::TransferDialog(TransfersModule& module, ReferenceWindows& reference, QWidget* parent)
    : QDialog(parent), module_(module), reference_(reference)
{
    setObjectName(QLatin1String(kTransferDialogFormName));
    setWindowTitle(ProgramWindowCaption());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 8);
    column->addWidget(MakePictureTitleStrip(QStringLiteral("Üye Tayin İşlemleri"), this));

    // Read once; the active-branch fields do not follow later changes.
    const TransferBranch active = module_.activeBranch();
    auto* activeBox = new QGroupBox(QStringLiteral(" Aktif Şube "), this);
    activeBox->setObjectName(QStringLiteral("AktifSube"));
    auto* activeForm = new QFormLayout(activeBox);
    QLineEdit* activeCode = shownOnly("AktifSubeKodu", activeBox);
    activeCode->setText(active.code);
    MakeNarrow(activeCode, 10);
    QLineEdit* activeName = shownOnly("AktifSubeAdi", activeBox);
    activeName->setText(active.name);
    activeForm->addRow(QStringLiteral("Şube Kodu"), activeCode);
    activeForm->addRow(QStringLiteral("Şube Adı"), activeName);
    column->addWidget(activeBox);

    auto* targetBox = new QGroupBox(QStringLiteral(" Tayin Edilecek Şube "), this);
    targetBox->setObjectName(QStringLiteral("TayinEdilecekSube"));
    auto* targetForm = new QFormLayout(targetBox);
    auto* codeLine = new QHBoxLayout;
    codeLine->setSpacing(1);
    targetCode_ = shownOnly("TayinSubeKodu", targetBox);
    MakeNarrow(targetCode_, 10);
    // The filter below consumes Enter on this field.
    targetCode_->installEventFilter(this);
    auto* search = new QToolButton(targetBox);
    search->setObjectName(QStringLiteral("SubeAraBtn"));
    search->setText(QStringLiteral("..."));
    search->setToolTip(QStringLiteral("Şube Ara"));
    connect(search, &QToolButton::clicked, this, &TransferDialog::chooseTarget);
    codeLine->addWidget(targetCode_);
    codeLine->addWidget(search);
    codeLine->addStretch(1);
    targetForm->addRow(QStringLiteral("Şube Kodu"), codeLine);
    targetName_ = shownOnly("TayinSubeAdi", targetBox);
    targetForm->addRow(QStringLiteral("Şube Adı"), targetName_);
    // The prefix of the branch's member numbers, kept out of sight.
    targetSpecialCode_ = shownOnly("TayinSubeOzelKodu", targetBox);
    // Hidden but still filled by showTarget, so its text always matches target_.specialCode.
    targetSpecialCode_->hide();
    date_ = new QLineEdit(targetBox);
    date_->setObjectName(QStringLiteral("NakilTarihi"));
    // Only digits can be typed; '_' marks the places not yet filled.
    date_->setInputMask(QStringLiteral("99.99.9999;_"));
    // The field is as wide as a sample one digit longer than a date, plus 16 pixels.
    date_->setMaximumWidth(date_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    targetForm->addRow(QStringLiteral("Nakil Tarihi  "), date_);
    column->addWidget(targetBox);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* transferButton = DialogButton(QStringLiteral("TayinEtBtn"), QStringLiteral("Tayin Et"), this);
    connect(transferButton, &QPushButton::clicked, this, &TransferDialog::transfer);
    QPushButton* cancel = DialogButton(QStringLiteral("IptalBtn"), QStringLiteral("İptal"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(transferButton);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    setMinimumWidth(420);
}

QDate TransferDialog::date() const
{
    // An unfinished or impossible entry such as 31.02.2024 gives an invalid QDate, which is passed
    // to the module as it is.
    return QDate::fromString(date_->text(), kDateFormat);
}

void TransferDialog::chooseTarget()
{
    // A cancelled search returns here and keeps any target chosen before.
    if (!reference_.runLookupSearch(LookupKind::Branch, this))
        return;
    DataSet& chosen = reference_.chosenRow(LookupKind::Branch);
    target_.code = chosen.value(QStringLiteral("SUBEKODU")).toString();
    target_.name = chosen.value(QStringLiteral("SUBEADI")).toString();
    target_.specialCode = chosen.value(QStringLiteral("SUBEOZELKODU")).toString();
    // The branch key is read as a double.
    target_.key = chosen.value(QStringLiteral("BLSUBEKODU")).toDouble();
    // The lookup's rows are closed once the four values have been copied.
    chosen.close();
    showTarget();
}

void TransferDialog::showTarget()
{
    targetCode_->setText(target_.code);
    targetName_->setText(target_.name);
    targetSpecialCode_->setText(target_.specialCode);
}

void TransferDialog::transfer()
{
    // target_ holds whatever the last search left, or its default if there was none; the module's
    // checks decide whether the transfer happens.
    if (module_.transfer(target_, date()))
        accept();
}

bool TransferDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Return and Enter on the target code field are consumed, so they never reach QDialog's
    // default-button handling; other keys and other widgets go on to the base filter.
    if (watched == targetCode_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tervona
