/*
 * The network settings dialog. When the program shows it, showEvent loads the stored settings
 * through fill, and the client box enables or greys the connection group through applyClientMode.
 * Tamam collects the boxes with shown and keeps the dialog open with a message while
 * ConnectionSettingsProblem finds an empty box; otherwise it stores the settings and accepts.
 * Kapat and the window's own close go through reject, which keeps the dialog open while no
 * workstation settings file exists. Programı Kapat bypasses that check and sets a flag for the
 * caller.
 */
#include "shell/settings/connection_settings_form.h"

#include "common/user_dialogs.h"
#include "uicore/window_parts.h"
#include "shell/settings/settings_pages.h"
#include "shell/settings/workstation_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tervona::settings {

namespace {

// The boxes are white while they count and grey while they do not.
const QColor kActiveBackground = Qt::white;
const QColor kInactiveBackground = QColor(0xd4, 0xd0, 0xc8);

} // namespace

ConnectionSettingsForm::ConnectionSettingsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("K_IBAyarF"));
    setWindowTitle(QStringLiteral("Network Ayarları"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(MakeTitleStrip(QStringLiteral("Network Ayarları"), this));

    client_ = new QCheckBox(QStringLiteral("Programı Client Olarak Kullanacağım"), this);
    client_->setObjectName(QStringLiteral("ClientCheck"));
    column->addWidget(client_);

    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("BaglantiGroup"));
    auto* form = new QFormLayout(group_);
    serverName_ = new QLineEdit(group_);
    serverName_->setObjectName(QStringLiteral("ServerAdiEdit"));
    databaseFolder_ = new QLineEdit(group_);
    databaseFolder_->setObjectName(QStringLiteral("DBYoluEdit"));
    protocol_ = new QComboBox(group_);
    protocol_->setObjectName(QStringLiteral("IletisimPrtCombo"));
    // The items are in ConnectionProtocols order, so findText finds a stored protocol by its exact
    // text.
    protocol_->addItems(ConnectionProtocols());
    // What the two boxes take, beside them: the address form and the
    // folder as the server sees it are what offices get wrong.
    auto hint = [this](const QString& text) {
        QLabel* label = PlainLabel(text, group_);
        label->setWordWrap(true);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
        label->setPalette(p);
        return label;
    };
    form->addRow(PlainLabel(QStringLiteral("Server Adı :"), group_), serverName_);
    QLabel* serverHint = hint(QStringLiteral("Sunucu bilgisayarın adı ya da adresi; sunucu 3050 dışında bir portu "
                                             "dinliyorsa ad/port (örn. 192.168.1.10/3051)"));
    serverHint->setObjectName(QStringLiteral("ServerAdiAciklama"));
    // An empty label puts the hint under its box, in the field column.
    form->addRow(QString(), serverHint);
    form->addRow(PlainLabel(QStringLiteral("Veri tabanı yolu :"), group_), databaseFolder_);
    QLabel* folderHint = hint(QStringLiteral("Dosyaların sunucudaki klasörü (örn. /srv/tervona)"));
    folderHint->setObjectName(QStringLiteral("DBYoluAciklama"));
    form->addRow(QString(), folderHint);
    form->addRow(PlainLabel(QStringLiteral("İletişim Protokolü"), group_), protocol_);
    column->addWidget(group_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const std::pair<const char*, const char*> captions[] = {
        {"TamamBtn", "Tamam"}, {"KapatBtn", "Kapat"}, {"ProgramiKapatBtn", "Programı Kapat"}};
    QList<QPushButton*> made;
    for (const auto& [name, caption] : captions) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        // At least 90 pixels, or the text's width plus 20 when that is wider.
        b->setMinimumWidth(std::max(90, b->sizeHint().width() + 20));
        buttons->addWidget(b);
        made << b;
    }
    // Tamam is the default button, so Enter in a box runs ok.
    made[0]->setDefault(true);
    column->addLayout(buttons);

    connect(client_, &QCheckBox::toggled, this, &ConnectionSettingsForm::applyClientMode);
    connect(made[0], &QPushButton::clicked, this, &ConnectionSettingsForm::ok);
    connect(made[1], &QPushButton::clicked, this, &ConnectionSettingsForm::reject);
    connect(made[2], &QPushButton::clicked, this, &ConnectionSettingsForm::closeProgram);
    setMinimumWidth(460);
}

void ConnectionSettingsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows the window system sends itself, such as a restore after minimising, skip reloading so
    // edits in progress survive; only a show by the program dresses and refills the dialog.
    if (event->spontaneous())
        return;
    DressWindow(this, dress);
    fill(LoadConnectionSettings());
}

void ConnectionSettingsForm::fill(const ConnectionSettings& settings)
{
    serverName_->setText(settings.serverName);
    databaseFolder_->setText(settings.databaseFolder);
    // A protocol the list does not know leaves the choice empty.
    protocol_->setCurrentIndex(protocol_->findText(settings.protocol));
    client_->setChecked(settings.client);
    // Called directly because toggled is not emitted when the box already had this state.
    applyClientMode(settings.client);
}

ConnectionSettings ConnectionSettingsForm::shown() const
{
    // With no protocol chosen currentText is empty, which in client mode makes ok report the
    // protocol.
    return {client_->isChecked(), serverName_->text(), databaseFolder_->text(), protocol_->currentText()};
}

void ConnectionSettingsForm::applyClientMode(bool client)
{
    group_->setEnabled(client);
    for (QWidget* box : std::initializer_list<QWidget*>{serverName_, databaseFolder_, protocol_}) {
        QPalette p = box->palette();
        const QColor background = client ? kActiveBackground : kInactiveBackground;
        // All three colour groups are set, so the colour shows whether the box is enabled,
        // disabled or in an inactive window.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(g, QPalette::Base, background);
            p.setColor(g, QPalette::Button, background);
        }
        box->setPalette(p);
    }
}

void ConnectionSettingsForm::ok()
{
    const ConnectionSettings settings = shown();
    const QString problem = ConnectionSettingsProblem(settings);
    // The dialog stays open on a problem, so the user can fill the named box.
    if (!problem.isEmpty()) {
        InfoBox(problem);
        return;
    }
    // A failed write leaves the dialog open; the message comes from the storing side.
    if (!StoreConnectionSettings(settings))
        return;
    stored_ = true;
    accept();
}

void ConnectionSettingsForm::reject()
{
    // Until the workstation settings file exists, the dialog cannot be left this way: Kapat and
    // the window's close only bring up the message.
    if (!WorkstationSettingsFileExists()) {
        InfoBox(QStringLiteral("Network ayarlarını yapmalısınız..."));
        return;
    }
    QDialog::reject();
}

void ConnectionSettingsForm::closeProgram()
{
    // Calls the base reject directly so the missing-file check in reject does not stop it; the
    // flag tells the caller why the dialog closed.
    closeProgram_ = true;
    QDialog::reject();
}

} // namespace tervona::settings
