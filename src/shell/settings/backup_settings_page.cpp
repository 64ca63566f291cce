/*
 * Page that shows and edits the workstation's backup folder, period and automatic flag. loadStored
 * fills the controls from LoadBackupSettings with change tracking off. After that, any edit
 * enables the save and undo buttons through changed. save writes through StoreBackupSettings, and
 * undo simply reloads. loading_ is the shared state that keeps the program's own updates from
 * counting as edits.
 */
#include "shell/settings/backup_settings_page.h"

#include "shell/settings/backup_settings.h"
#include "shell/settings/settings_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona::settings {

BackupSettingsPage::BackupSettingsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("YedeklemePage"));
    auto* column = new QVBoxLayout(this);

    auto* folderBox = new QGroupBox(QStringLiteral("Standart Yedekleme Dizini"), this);
    folderBox->setObjectName(QStringLiteral("YedekDizinGroup"));
    auto* folderLine = new QHBoxLayout(folderBox);
    folder_ = new QLineEdit(folderBox);
    folder_->setObjectName(QStringLiteral("YedekDizinEdit"));
    auto* browse = new QToolButton(folderBox);
    browse->setObjectName(QStringLiteral("YedekDizinSecBtn"));
    browse->setText(QStringLiteral("..."));
    folderLine->addWidget(folder_, 1);
    folderLine->addWidget(browse);
    column->addWidget(folderBox);

    periodBox_ = new QGroupBox(this);
    periodBox_->setObjectName(QStringLiteral("YedekTuruGroup"));
    auto* periods = new QVBoxLayout(periodBox_);
    period_ = new QButtonGroup(this);
    const QStringList captions = {QStringLiteral("Günlük Yedekle "), QStringLiteral("Haftalık Yedekle"),
                                  QStringLiteral("Aylık Yedekle")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(captions.at(i), periodBox_);
        radio->setObjectName(QStringLiteral("YedekTuru_") + QString::number(i));
        // Button ids 0, 1 and 2 equal the stored period values, so checkedId and button(period)
        // translate directly.
        period_->addButton(radio, i);
        periods->addWidget(radio);
    }
    column->addWidget(periodBox_);

    automatic_ = new QCheckBox(QStringLiteral("Otomatik Yedekle"), this);
    automatic_->setObjectName(QStringLiteral("OtoYedekCheck"));
    column->addWidget(automatic_);

    auto* buttons = new QHBoxLayout;
    save_ = new QPushButton(QStringLiteral("Yedekleme Ayarlanı Kaydet"), this);
    save_->setObjectName(QStringLiteral("YedekKaydetBtn"));
    undo_ = new QPushButton(QStringLiteral("Değişiklikleri İptal Et"), this);
    undo_->setObjectName(QStringLiteral("YedekIptalBtn"));
    for (QPushButton* b : {save_, undo_}) {
        b->setAutoDefault(false);
        // 20 pixels of room beyond the text's own width.
        b->setMinimumWidth(b->sizeHint().width() + 20);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();

    connect(folder_, &QLineEdit::textChanged, this, &BackupSettingsPage::changed);
    // idToggled fires for the button being unchecked as well; reacting only to checked counts one
    // change per choice.
    connect(period_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            changed();
    });
    connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
        // The period choice only matters with automatic backup on.
        periodBox_->setEnabled(on);
        changed();
    });
    connect(browse, &QToolButton::clicked, this, &BackupSettingsPage::chooseFolder);
    connect(save_, &QPushButton::clicked, this, &BackupSettingsPage::save);
    connect(undo_, &QPushButton::clicked, this, &BackupSettingsPage::loadStored);
    // Starts with nothing pending, before any loadStored.
    setPending(false);
}

void BackupSettingsPage::loadStored()
{
    const BackupSettings stored = LoadBackupSettings();
    // Suppresses changed for the updates below, which emit the same signals as user edits.
    loading_ = true;
    folder_->setText(stored.folder);
    // A stored period outside 0–2 (for example 5) has no button: button returns null, and every
    // radio is cleared instead.
    if (QAbstractButton* chosen = period_->button(stored.period)) {
        chosen->setChecked(true);
    } else {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // clearing.
        period_->setExclusive(false);
        for (QAbstractButton* b : period_->buttons())
            b->setChecked(false);
        period_->setExclusive(true);
    }
    automatic_->setChecked(stored.autoBackup);
    // Set here as well because toggled is not emitted when the check state does not change.
    periodBox_->setEnabled(stored.autoBackup);
    loading_ = false;
    setPending(false);
}

void BackupSettingsPage::changed()
{
    if (!loading_)
        setPending(true);
}

void BackupSettingsPage::setPending(bool pending)
{
    save_->setEnabled(pending);
    undo_->setEnabled(pending);
}

void BackupSettingsPage::save()
{
    // Loaded first so that an untouched period comes from the stored values.
    BackupSettings settings = LoadBackupSettings();
    settings.autoBackup = automatic_->isChecked();
    settings.folder = folder_->text();
    // A stored period none of the buttons stands for stays as it was.
    if (period_->checkedId() >= 0)
        settings.period = period_->checkedId();
    // On a failed write the buttons stay enabled, so the user can retry or undo.
    if (StoreBackupSettings(settings))
        setPending(false);
}

void BackupSettingsPage::chooseFolder()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Standart Yedekleme Dizini"),
                                                             folder_->text());
    // A cancelled dialog returns an empty path and leaves the folder as it was; a chosen one marks
    // the page pending through textChanged.
    if (!chosen.isEmpty())
        folder_->setText(QDir::toNativeSeparators(chosen));
}

} // namespace tervona::settings
