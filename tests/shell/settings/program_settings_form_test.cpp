// The program settings window, driven off-screen against a real database.
#include "find_child.h"
#include "settings_fixture.h"

#include "click.h"
#include "uicore/form_registry.h"
#include "shell/settings/program_settings_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using namespace tervona;
using namespace tervona::settings;
using tervona::test::SettingsDatabase;

namespace {

// Fixture that opens the settings window over an AYAR row holding the union values the tests later
// compare with.
class SettingsWindow : public SettingsDatabase {
protected:
    void SetUp() override
    {
        SettingsDatabase::SetUp();
        storeUnion();
        form = std::make_unique<ProgramSettingsForm>(*settings);
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override
    {
        // A test may leave the window open with Ayar_Ds in edit. Cancelling first and then
        // rejecting the dialog closes it without posting anything.
        if (form && form->isVisible()) {
            genel.Ayar_Ds.cancel();
            form->done(QDialog::Rejected);
        }
        form.reset();
        SettingsDatabase::TearDown();
    }

    template <typename T>
    T* child(const QString& name)
    {
        return test::FindChild<T>(form.get(), name);
    }
    void click(const QString& button) { test::ClickButton(child<QAbstractButton>(button)); }
    // Select-all and Backspace clear the box through the keyboard, so the edit starts as it does
    // for a user. TypeText then enters Turkish letters that keyClicks cannot send.
    void retype(const QString& edit, const QString& text)
    {
        auto* e = child<QLineEdit>(edit);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        test::TypeText(e, text);
    }
    QString heading() { return child<QLabel>("SayfaBaslik")->text(); }

    OpenFormScope open{"K_PrgAyarF"};
    std::unique_ptr<ProgramSettingsForm> form;
};

} // namespace

TEST_F(SettingsWindow, TreeNodesShowTheirPagesUnderTheirHeading)
{
    // The window opens on the union page.
    EXPECT_EQ(form->currentPage(), ProgramSettingsForm::Union);
    EXPECT_EQ(heading(), QStringLiteral("Sendika"));
    auto* tree = child<QTreeWidget>("AyarTree");
    const QStringList names = {"Sendika", "Üye No ve Karar No", "Değişebilir Alanlar", "Parasal Ayarlar",
                               "Yedekleme", "Hatırlatıcı Ayarları"};
    ASSERT_EQ(tree->topLevelItemCount(), names.size());
    const QStringList pages = {"SendikaPage",  "UyeNoKararNoPage", "DegisebilirAlanlarPage",
                               "ParasalPage", "YedeklemePage",    "HatirlaticiPage"};
    // Walking backwards means every call changes the current item. Item 0 is already current at
    // the start, and selecting it again would not signal a change.
    for (int i = names.size() - 1; i >= 0; --i) {
        tree->setCurrentItem(tree->topLevelItem(i));
        EXPECT_EQ(tree->topLevelItem(i)->text(0), names.at(i));
        EXPECT_EQ(heading(), names.at(i));
        EXPECT_EQ(child<QStackedWidget>("AyarPages")->currentWidget()->objectName(), pages.at(i));
    }
}

TEST_F(SettingsWindow, TypedValuesAreSavedWithKaydet)
{
    retype("SENDIKAADI", "GENEL İŞ SENDİKASI");
    EXPECT_TRUE(genel.Ayar_Ds.isEditing()) << "typing starts the edit";
    auto* address = child<QPlainTextEdit>("ADRES1");
    address->clear();
    test::TypeText(address, "Kızılay");
    // Return inside the address box is a line break, and it is stored as CR LF.
    QTest::keyClick(address, Qt::Key_Return);
    test::TypeText(address, "Ankara");
    // Moving to another page keeps the same edit open, so the single Kaydet below posts the
    // changes from every page.
    form->selectPage(ProgramSettingsForm::Captions);
    retype("SUBE_GYK", "ŞUBE YK");
    form->selectPage(ProgramSettingsForm::Reminder);
    click("DOGUMUYAR");
    form->selectPage(ProgramSettingsForm::Money);
    click("HASSASIYET_2");
    click("PARAORAN_3");
    click("KaydetBtn");

    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_FALSE(genel.Ayar_Ds.isEditing());
    EXPECT_EQ(stored("SENDIKAADI").toString(), QStringLiteral("GENEL İŞ SENDİKASI"));
    EXPECT_EQ(stored("ADRES1").toString(), QStringLiteral("Kızılay\r\nAnkara"));
    EXPECT_EQ(stored("SUBE_GYK").toString(), QStringLiteral("ŞUBE YK"));
    EXPECT_EQ(stored("DOGUMUYAR").toInt(), 1);
    EXPECT_EQ(stored("HASSASIYET").toInt(), 2);
    EXPECT_EQ(stored("PARAORAN").toInt(), 3);
}

TEST_F(SettingsWindow, MissingUnionFieldBringsBackTheUnionPage)
{
    // An empty text just clears the telephone box.
    retype("TEL", "");
    form->selectPage(ProgramSettingsForm::Money);
    click("KaydetBtn");
    EXPECT_EQ(dialogs.texts(), QStringList{"Bu alana veri girmelisiniz : \r\nTelefon No"});
    EXPECT_EQ(form->currentPage(), ProgramSettingsForm::Union);
    EXPECT_EQ(heading(), QStringLiteral("Sendika"));
    // Besides bringing back its page, the refusal puts the focus on the missing field.
    EXPECT_EQ(form->focusWidget(), child<QLineEdit>("TEL"));
    EXPECT_TRUE(genel.Ayar_Ds.isEditing());
    EXPECT_EQ(stored("TEL").toString(), QStringLiteral("0312 555 44 33"));
}

TEST_F(SettingsWindow, VazgecPutsBackTheStoredValues)
{
    retype("SENDIKAADI", "YANLIŞ");
    form->selectPage(ProgramSettingsForm::Numbers);
    // Radio button 1 is the fixed scheme, stored as 2, and radio 0 matches the stored 1.
    click("KARAR_KULSEKLI_1");
    click("VazgecBtn");
    EXPECT_FALSE(genel.Ayar_Ds.isEditing());
    EXPECT_EQ(child<QLineEdit>("SENDIKAADI")->text(), QStringLiteral("TÜM ÇALIŞANLAR SENDİKASI"));
    EXPECT_TRUE(child<QRadioButton>("KARAR_KULSEKLI_0")->isChecked());
    EXPECT_TRUE(child<QGroupBox>("KararNoSayacGroup")->isEnabled());
}

TEST_F(SettingsWindow, DecisionSchemeEnablesEitherTheCounterOrTheFixedNumber)
{
    form->selectPage(ProgramSettingsForm::Numbers);
    auto* counter = child<QGroupBox>("KararNoSayacGroup");
    auto* fixed = child<QWidget>("SabitKararPanel");
    EXPECT_TRUE(counter->isEnabled());
    EXPECT_FALSE(fixed->isEnabled());

    click("KARAR_KULSEKLI_1");
    EXPECT_FALSE(counter->isEnabled());
    EXPECT_TRUE(fixed->isEnabled());

    // fixed without a number: refused even with a date
    QTest::keyClicks(child<QLineEdit>("UYEOLUSTARIHI"), "01022024");
    click("KaydetBtn");
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Karar No Sayaç Sistemi Kullanım Şekli Sabit Değer olduğu için."
                                                     "\r\nBir sabit Karar Sayısı girmek zorundasınız."));
    QTest::keyClicks(child<QLineEdit>("KARARSAYISI"), "15");
    click("KaydetBtn");
    // Still one message: the second Kaydet was accepted.
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_EQ(stored("KARAR_KULSEKLI").toInt(), 2);
    EXPECT_EQ(stored("KARARSAYISI").toDouble(), 15.0);
    EXPECT_EQ(stored("UYEOLUSTARIHI").toDate(), QDate(2024, 2, 1));

    click("KARAR_KULSEKLI_0");
    EXPECT_TRUE(counter->isEnabled());
    EXPECT_FALSE(fixed->isEnabled());
}

TEST_F(SettingsWindow, ADateThatDoesNotExistIsNotTaken)
{
    form->selectPage(ProgramSettingsForm::Numbers);
    click("KARAR_KULSEKLI_1");
    auto* date = child<QLineEdit>("UYEOLUSTARIHI");
    date->setFocus();
    QTest::keyClicks(date, "31022024");
    EXPECT_EQ(date->text(), QStringLiteral("31.02.2024"));
    child<QLineEdit>("KARARSAYISI")->setFocus();
    // Leaving the box with an impossible day clears it to bare separators, and the data set is not
    // left holding a valid date.
    EXPECT_EQ(date->text(), QStringLiteral(".."));
    EXPECT_TRUE(genel.Ayar_Ds.value("UYEOLUSTARIHI").isNull() || !genel.Ayar_Ds.value("UYEOLUSTARIHI").toDate().isValid());
}

TEST_F(SettingsWindow, EnterMovesToTheNextBox)
{
    auto* first = child<QLineEdit>("SENDIKAHIZMETKOLU");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), child<QLineEdit>("SENDIKADOSYANO"));
    // KeypadModifier makes this the numeric-keypad Enter, which moves the focus just as Return
    // does.
    QTest::keyClick(form->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->focusWidget(), child<QLineEdit>("SENDIKAADI"));
    EXPECT_TRUE(form->isVisible()) << "Enter presses no button";
}

TEST_F(SettingsWindow, CounterBoxesShowTheNextNumbersAndDegistirMovesThem)
{
    // The window is closed while both counters advance, so the counter boxes are filled again when
    // it is shown. Counters at 41 and 9 show 42 and 10.
    form->done(QDialog::Accepted);
    genel.NewKodu(41, "UYENO_GEN");
    genel.NewKodu(9, "MRZKARARNO_GEN");
    form->show();
    form->selectPage(ProgramSettingsForm::Numbers);
    EXPECT_EQ(child<QLineEdit>("UyeNoEdit")->text(), QStringLiteral("42"));
    EXPECT_EQ(child<QLineEdit>("KararNoEdit")->text(), QStringLiteral("10"));

    dialogs.answerInput(QStringLiteral("500"));
    click("KararNoDegistirBtn");
    EXPECT_EQ(child<QLineEdit>("KararNoEdit")->text(), QStringLiteral("500"));
    EXPECT_EQ(dialogs.shown().last().initial, QStringLiteral("10"));
    // The decision counter now stands at 500, and the member counter is untouched at 41.
    EXPECT_EQ(genel.NewKodu(1, "MRZKARARNO_GEN"), 501);
    EXPECT_EQ(genel.NewKodu(0, "UYENO_GEN"), 41);
}

TEST_F(SettingsWindow, ClosingAsksAboutUnsavedChangesAndAppliesTheMoneyPrecision)
{
    form->selectPage(ProgramSettingsForm::Money);
    click("HASSASIYET_3");

    // Cancel on the unsaved-changes question keeps both the window and the edit.
    dialogs.answer(DialogAnswer::Cancel);
    click("KapatBtn");
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(genel.Ayar_Ds.isEditing());

    // Yes saves and closes. The money settings are then applied with 3 decimals, which gives a
    // display format with three zeros.
    dialogs.answer(DialogAnswer::Yes);
    click("KapatBtn");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(stored("HASSASIYET").toInt(), 3);
    EXPECT_EQ(genel.MoneyDecimals, 3);
    EXPECT_EQ(genel.MoneyDisplayFormat, QStringLiteral(",0.000;-,0.000"));
    EXPECT_EQ(genel.Ayar_Q.value("HASSASIYET").toInt(), 3) << "the settings query is read again";
    // Both scripted answers must be used up, which shows the question was asked on each close.
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST_F(SettingsWindow, ClosingWithNoDropsTheChangesAndARefusedSaveKeepsTheWindow)
{
    retype("SENDIKAADI", "");
    dialogs.answer(DialogAnswer::Yes);
    // Esc closes like Kapat. The Yes answer leads to a save, which the empty union name refuses.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible()) << "the save was refused";
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Bu alana veri girmelisiniz : \r\nSendika Adı"));

    // No drops the edit and closes without saving.
    dialogs.answer(DialogAnswer::No);
    click("KapatBtn");
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(genel.Ayar_Ds.isEditing());
    EXPECT_EQ(stored("SENDIKAADI").toString(), QStringLiteral("TÜM ÇALIŞANLAR SENDİKASI"));
}

TEST_F(SettingsWindow, ClosesAfterTheConnectionWasDropped)
{
    // The connection is dropped while the window is open. Kapat still closes it, and no data is
    // left in its boxes.
    genel.Disconnect();
    click("KapatBtn");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(child<QLineEdit>("SENDIKAADI")->text().isEmpty()) << "nothing left to show";
}
