// The "Yedekleme" page: this workstation's backup settings in Ayar.Ini.
#include "find_child.h"
#include "settings_fixture.h"

#include "click.h"
#include "uicore/form_registry.h"
#include "shell/settings/program_settings_form.h"
#include "common/workstation_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace tervona;
using namespace tervona::settings;
using tervona::test::SettingsDatabase;

namespace {

// Fixture that shows the program settings window on its backup page. The window is built on the
// base fixture's settings module.
class SettingsBackupPage : public SettingsDatabase {
protected:
    void showForm()
    {
        form = std::make_unique<ProgramSettingsForm>(*settings);
        form->show();
        // Making the form the active window lets the simulated clicks and key presses reach it as
        // they would for a user.
        QApplication::setActiveWindow(form.get());
        form->selectPage(ProgramSettingsForm::Backup);
    }
    void TearDown() override
    {
        // The form is destroyed before the base fixture tears down, because it was built on that
        // fixture's settings module.
        form.reset();
        SettingsDatabase::TearDown();
    }
    template <typename T>
    T* child(const QString& name)
    {
        return test::FindChild<T>(form.get(), name);
    }
    void click(const QString& name) { test::ClickButton(child<QAbstractButton>(name)); }
    // Save and undo must always be enabled together; the EXPECT fails if they differ. The returned
    // state shows whether the page holds unsaved changes.
    bool buttonsEnabled()
    {
        const bool save = child<QAbstractButton>("YedekKaydetBtn")->isEnabled();
        EXPECT_EQ(save, child<QAbstractButton>("YedekIptalBtn")->isEnabled());
        return save;
    }

    // Declared before form, so the window counts as open for the form's whole life. Members are
    // destroyed in reverse order, so the form goes first.
    OpenFormScope open{"K_PrgAyarF"};
    std::unique_ptr<ProgramSettingsForm> form;
};

} // namespace

TEST_F(SettingsBackupPage, ShowsTheStoredSettingsAndSavesThemWithoutTouchingOtherKeys)
{
    // ServerClient and ServerAdi are not on the backup page. They are there to show that saving
    // keeps keys the page does not own.
    writeIni("[Ayar]\r\nServerClient=0\r\nServerAdi=depo\r\nOTOYEDEK=1\r\nYEDEKDIZIN=/yedek/gunluk\r\n"
             "YEDEKTURU=1\r\n");
    showForm();
    EXPECT_EQ(child<QLineEdit>("YedekDizinEdit")->text(), QStringLiteral("/yedek/gunluk"));
    EXPECT_TRUE(child<QRadioButton>("YedekTuru_1")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("OtoYedekCheck")->isChecked());
    EXPECT_TRUE(child<QGroupBox>("YedekTuruGroup")->isEnabled());
    EXPECT_FALSE(buttonsEnabled());

    // Changing the period alone is enough to enable the buttons.
    click("YedekTuru_2");
    EXPECT_TRUE(buttonsEnabled());
    click("OtoYedekCheck");
    EXPECT_FALSE(child<QGroupBox>("YedekTuruGroup")->isEnabled()) << "the period counts only for automatic backups";
    child<QLineEdit>("YedekDizinEdit")->setText("/yedek/aylik");
    click("YedekKaydetBtn");
    EXPECT_FALSE(buttonsEnabled());

    // The file is read back from disk, so the checks see what saving actually wrote.
    const IniFile ini = storedIni();
    EXPECT_EQ(ini.value("Ayar", "OTOYEDEK"), "0");
    EXPECT_EQ(ini.value("Ayar", "YEDEKTURU"), "2") << "stored although the choice is disabled";
    EXPECT_EQ(ini.value("Ayar", "YEDEKDIZIN"), "/yedek/aylik");
    EXPECT_EQ(ini.value("Ayar", "ServerAdi"), "depo");
    EXPECT_EQ(ini.value("Ayar", "ServerClient"), "0");
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(SettingsBackupPage, UndoingPutsBackWhatIsStored)
{
    showForm();
    // no Ayar.Ini yet: the defaults
    EXPECT_EQ(child<QLineEdit>("YedekDizinEdit")->text(), DefaultBackupFolder());
    EXPECT_TRUE(child<QRadioButton>("YedekTuru_0")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("OtoYedekCheck")->isChecked());

    // Typing one character counts as a change, just like the radio click after it.
    QTest::keyClicks(child<QLineEdit>("YedekDizinEdit"), "X");
    click("YedekTuru_1");
    EXPECT_TRUE(buttonsEnabled());
    click("YedekIptalBtn");
    EXPECT_EQ(child<QLineEdit>("YedekDizinEdit")->text(), DefaultBackupFolder());
    EXPECT_TRUE(child<QRadioButton>("YedekTuru_0")->isChecked());
    EXPECT_FALSE(buttonsEnabled());
    EXPECT_FALSE(QFile::exists(IniFolder() + "Ayar.Ini")) << "undoing writes nothing";
}

TEST_F(SettingsBackupPage, AFileThatCannotBeWrittenIsReportedAndTheChangesStayPending)
{
    // a folder where the file should be: nothing can be written there
    ASSERT_TRUE(QDir(IniFolder()).mkdir("Ayar.Ini"));
    // The automatic backup box is unchecked, so there is a change to save, and saving then fails
    // on the folder standing in the file's place.
    showForm();
    click("OtoYedekCheck");
    click("YedekKaydetBtn");
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith("Ayar dosyası kaydedilemedi : \r\n")) << dialogs.texts().first().toStdString();
    // After the failed write both buttons stay enabled, so the changes can be saved again.
    EXPECT_TRUE(buttonsEnabled());
}
