// The users window, driven on the off-screen platform.
#include "login_fixtures.h"
#include "typing.h"

#include "common/shell_open.h"
#include "dataui/record_navigator.h"
#include "data/account_admin.h"
#include "shell/login/user_card.h"
#include "shell/login/rights_grid.h"
#include "shell/login/user_password.h"
#include "shell/login/user_rights.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace tervona;
using namespace tervona::test;

namespace {

// Each test starts logged in as administrator, with one stored user, ALI of branch ANK, and the
// users card open on it.
class UsersWindow : public ServerModeProgram {
protected:
    void SetUp() override
    {
        ServerModeProgram::SetUp();
        logInAsAdministrator();
        // ALI is written by SQL with a hashed password and a key drawn from PERSONEL_GEN. Its
        // rights set only flag 1, which the grid shows as Var in column 1.
        run(genel.Tervona_DB, QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, USERPWD, ADI, SOYADI, "
                                             "SUBEMERKEZ, SUBEKODU, YETKILI_DUZEYI) "
                                             "VALUES (GEN_ID(PERSONEL_GEN, 1), 'ALI', ?, 'Ali', 'Veli', '1', 'ANK', '0')"),
            {HashUserPassword(QStringLiteral("sifre1"))});
        UserRights(genel).Yetkilendir(QStringLiteral("ALI"), {false, true, false, false});
        // Reopened so the dataset sees the row that SQL inserted behind it.
        genel.Personel_Ds.close();
        genel.Personel_Ds.open();
        // The card is built on *users, so TearDown resets the card before the module.
        users = std::make_unique<UsersModule>(genel);
        form = std::make_unique<UserCard>(genel, *users, hooks);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        users.reset();
        // VELI's server account, made whenever a test posts VELI, is removed here so every test
        // starts without it.
        AccountAdmin accounts(genel.Tervona_DB, ConnectMode::Server);
        if (accounts.exists(QStringLiteral("VELI")))
            accounts.remove(QStringLiteral("VELI"));
        ServerModeProgram::TearDown();
    }

    DataSet& ds() { return genel.Personel_Ds; }
    // Clicks the centre of the row-0 cell in the given column. The tests show page 2 first so that
    // the grid is on screen.
    void clickCell(int column)
    {
        login::RightsGrid* grid = form->rightsGrid();
        const QRect cell = grid->visualRect(grid->model()->index(0, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    template <typename W>
    W* child(const char* name)
    {
        return form->findChild<W*>(QLatin1String(name));
    }

    std::unique_ptr<UsersModule> users;
    std::unique_ptr<UserCard> form;
};

TEST_F(UsersWindow, RightsShowAsVarAndYokAndAClickFlipsThem)
{
    login::RightsGrid* grid = form->rightsGrid();
    EXPECT_EQ(grid->cellText(0), QStringLiteral("Sendika"));
    // The rights set in SetUp show as Var in column 1 and Yok in columns 2 and 3; Var is drawn red
    // and Yok blue.
    const QString expected[] = {QStringLiteral("Var"), QStringLiteral("Yok"), QStringLiteral("Yok")};
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(grid->cellText(column), expected[column - 1]);
        const QColor colour = grid->item(0, column)->foreground().color();
        EXPECT_EQ(colour, expected[column - 1] == QLatin1String("Var") ? QColor(Qt::red) : QColor(Qt::blue));
    }
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Düzenleme"));

    form->pages()->setCurrentIndex(2);
    // A click on a Yok cell turns it to a red Var and puts the record into edit; a click on column
    // 0 changes nothing.
    clickCell(3);
    EXPECT_EQ(grid->cellText(3), QStringLiteral("Var"));
    EXPECT_EQ(grid->item(0, 3)->foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(ds().isEditing());
    clickCell(0);  // the table's name is no right
    EXPECT_EQ(grid->cellText(0), QStringLiteral("Sendika"));
}

// A new user entered through the window as a user would.
TEST_F(UsersWindow, NewUserThroughTheWindow)
{
    // For a stored user the name is read-only, and the password box shows only a placeholder.
    EXPECT_TRUE(form->box(QStringLiteral("USERNAME"))->isReadOnly());
    EXPECT_EQ(form->box(QStringLiteral("USERNAME"))->text(), QStringLiteral("ALI"));
    EXPECT_EQ(form->box(QStringLiteral("USERPWD"))->placeholderText(), QStringLiteral("********"));

    form->pages()->setCurrentIndex(2);
    // Insert moves to the first page, opens the name for typing with focus, and starts with
    // SubeRadio checked, no administrator level and no rights.
    QTest::mouseClick(form->navigator()->button(RecordNavigator::Insert), Qt::LeftButton);
    ASSERT_EQ(ds().state(), DataSetState::Insert);
    EXPECT_EQ(form->pages()->currentIndex(), 0);
    QLineEdit* name = form->box(QStringLiteral("USERNAME"));
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_TRUE(name->hasFocus());
    EXPECT_TRUE(child<QRadioButton>("SubeRadio")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("YETKILI_DUZEYI")->isChecked());
    EXPECT_EQ(form->rightsGrid()->cellText(1), QStringLiteral("Yok"));

    // "veli" is stored as VELI. The password box drops the capital S of "Sifre9", so the stored
    // hash is checked against "ifre9".
    typeInto(name, QStringLiteral("veli"));
    typeInto(form->box(QStringLiteral("USERPWD")), QStringLiteral("Sifre9"));
    typeInto(form->box(QStringLiteral("ADI")), QStringLiteral("Veli"));
    typeInto(form->box(QStringLiteral("SOYADI")), QStringLiteral("Şahin"));
    // Enter takes the date and moves on to the next box.
    QLineEdit* birthDate = form->box(QStringLiteral("DOG_TARIHI"));
    birthDate->setFocus(Qt::TabFocusReason);
    // The digits 05031980 are shown as 05.03.1980 and stored as 1980-03-05.
    typeInto(birthDate, QStringLiteral("05031980"));
    EXPECT_EQ(birthDate->text(), QStringLiteral("05.03.1980"));
    QTest::keyClick(birthDate, Qt::Key_Return);
    EXPECT_TRUE(form->box(QStringLiteral("DOG_YERI"))->hasFocus());
    // MerkezRadio is stored as SUBEMERKEZ 2 and the checkbox as YETKILI_DUZEYI 1; with the click
    // on column 2 (Düzenleme) the expected rights flags follow.
    QTest::mouseClick(child<QRadioButton>("MerkezRadio"), Qt::LeftButton);
    form->pages()->setCurrentIndex(2);
    child<QCheckBox>("YETKILI_DUZEYI")->click();
    clickCell(2);
    QTest::mouseClick(form->navigator()->button(RecordNavigator::Post), Qt::LeftButton);

    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral(" Yetkiler düzenlenmiştir.")});
    EXPECT_EQ(ds().state(), DataSetState::Browse);
    const QStringList row = column(genel.Tervona_DB,
                                   QStringLiteral("SELECT USERNAME || '|' || ADI || '|' || SOYADI || '|' || SUBEMERKEZ "
                                                  "|| '|' || YETKILI_DUZEYI || '|' || COALESCE(DOG_TARIHI, '-') "
                                                  "FROM PERSONEL WHERE USERNAME <> 'ALI'"));
    EXPECT_EQ(row, QStringList{QStringLiteral("VELI|Veli|Şahin|2|1|1980-03-05")});
    EXPECT_TRUE(UserPasswordMatches(column(genel.Tervona_DB,
                                           QStringLiteral("SELECT USERPWD FROM PERSONEL WHERE USERNAME = 'VELI'"))
                                        .value(0),
                                    QStringLiteral("ifre9")));
    EXPECT_TRUE(AccountAdmin(genel.Tervona_DB, ConnectMode::Server).exists(QStringLiteral("VELI")));
    EXPECT_EQ(UserRights(genel).GetRights(QStringLiteral("VELI"), QStringLiteral("UYE")),
              (Rights{true, false, true, false}));
    // After the post the name is locked again and the typed password is cleared from the box.
    EXPECT_TRUE(form->box(QStringLiteral("USERNAME"))->isReadOnly());
    EXPECT_TRUE(form->box(QStringLiteral("USERPWD"))->text().isEmpty());
}

// The users' rules belong to the session, not to the window: a user saved
// after the window closed still gets an account, and the closed window is
// told nothing.
TEST_F(UsersWindow, TheRulesOutliveTheWindow)
{
    // The card is destroyed before the save, so the account can only come from the module's rules
    // on the dataset.
    form.reset();
    ds().last();
    ds().insert();
    ds().setValue(QStringLiteral("USERNAME"), QStringLiteral("VELI"));
    ds().setValue(QStringLiteral("ADI"), QStringLiteral("Veli"));
    ds().setValue(QStringLiteral("SOYADI"), QStringLiteral("Şahin"));
    ds().setValue(QStringLiteral("SUBEKODU"), QStringLiteral("ANK"));
    users->setTypedPassword(QStringLiteral("sifre7"));
    ds().post();
    ds().first();

    EXPECT_TRUE(AccountAdmin(genel.Tervona_DB, ConnectMode::Server).exists(QStringLiteral("VELI")));
    // The typed password is used once: the post empties it.
    EXPECT_TRUE(users->typedPassword().isEmpty());

    form = std::make_unique<UserCard>(genel, *users, hooks);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Walks to ALI's row, so the new card's rights grid shows ALI's rights rather than VELI's.
    for (ds().first(); !ds().eof() && ds().value(QStringLiteral("USERNAME")).toString() != QLatin1String("ALI");)
        ds().next();
    EXPECT_EQ(form->box(QStringLiteral("USERNAME"))->text(), QStringLiteral("ALI"));
    EXPECT_EQ(form->rightsGrid()->cellText(1), QStringLiteral("Var")) << "the window shows each user's rights again";
}

TEST_F(UsersWindow, ClosingAsksAboutUnsavedChanges)
{
    typeInto(form->box(QStringLiteral("ADI")), QStringLiteral("can"));
    ASSERT_TRUE(ds().isEditing());

    // Cancel keeps both the window and the edit. No closes the window and drops the edit, so the
    // table still holds only Ali. allAnswersUsed shows that both answers were asked for.
    dialogs.answer(DialogAnswer::Cancel);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(ds().isEditing());

    dialogs.answer(DialogAnswer::No);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(ds().isEditing());
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT ADI FROM PERSONEL")), QStringList{"Ali"});
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST_F(UsersWindow, BranchButtonsAndMail)
{
    // The branch chooser answers IST. Choosing puts the record into edit and fills SUBEKODU, and
    // the clear button sets it to null.
    hooks.chooseBranch = [](QWidget*) -> std::optional<QString> { return QStringLiteral("IST"); };
    QTest::mouseClick(child<QPushButton>("SubeKoduBulBtn"), Qt::LeftButton);
    EXPECT_TRUE(ds().isEditing());
    EXPECT_EQ(form->box(QStringLiteral("SUBEKODU"))->text(), QStringLiteral("IST"));
    QTest::mouseClick(child<QPushButton>("SubeKoduTemizleBtn"), Qt::LeftButton);
    EXPECT_TRUE(ds().value(QStringLiteral("SUBEKODU")).isNull());
    ds().cancel();

    QStringList opened;
    // Shell opens are recorded instead of run. With no address only a message is shown and nothing
    // is opened; with an address a mailto: link is opened.
    ScopedShellOpenHandler shell([&](const QString& file, const QString&) {
        opened << file;
        return true;
    });
    form->pages()->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>("MailYazBtn"), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Mail adresi boş olduğu için E-mail atılamaz")});
    typeInto(form->box(QStringLiteral("E_MAIL")), QStringLiteral("ali@ornek.org"));
    QTest::mouseClick(child<QPushButton>("MailYazBtn"), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("mailto:ali@ornek.org")});
}

} // namespace
