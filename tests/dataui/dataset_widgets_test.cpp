/*
 * Checks the widgets that show and edit a DataSet: the item model, the grid built on it, the field
 * binder and the record navigator. One fixture fills a SUBE table with 1000 rows in an embedded
 * database and sets a query ordered by BLSUBEKODU, so row n holds key n+1. Each test drives the
 * data set from one side, through its calls or through clicks, keys and typing, and reads the
 * result on the other.
 */
#include "embedded_database.h"

#include "dataui/dataset_grid.h"
#include "dataui/dataset_model.h"
#include "dataui/field_binder.h"
#include "dataui/record_navigator.h"
#include "data/dataset.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using namespace tervona;
using tervona::test::EmbeddedDatabase;

namespace {

class DataSetWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the key, code, name and UYENOYETKI are filled: key n gets "Sn", "ŞUBE n" and '0',
        // so KURULUSTARIHI and ADRES stay null.
        db.exec("CREATE TABLE SUBE (BLSUBEKODU DOUBLE PRECISION NOT NULL PRIMARY KEY, "
                "SUBEKODU VARCHAR(10) CHARACTER SET WIN1254 COLLATE PXW_TURK, "
                "SUBEADI VARCHAR(50) CHARACTER SET WIN1254 COLLATE PXW_TURK, KURULUSTARIHI DATE, UYENOYETKI VARCHAR(1), "
                "ADRES VARCHAR(200) CHARACTER SET WIN1254 COLLATE PXW_TURK)");
        db.exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN "
                "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, UYENOYETKI) VALUES (:I, 'S' || :I, 'ŞUBE ' || :I, '0'); "
                "I = I + 1; END END");
        ds.setSelectSql("SELECT * FROM SUBE ORDER BY BLSUBEKODU");
        ds.autoCommit = true;
    }
    EmbeddedDatabase db;
    // ds is declared after db because it takes db's connection and transaction, and members are
    // built in declaration order.
    DataSet ds{db.connection, *db.transaction, "Sube_Ds"};
};

} // namespace

TEST_F(DataSetWidgetsTest, ModelFetchesAsTheViewAsks)
{
    DataSetModel model(ds, {{"SUBEADI", "Şube Adı"}, {"BLSUBEKODU", "Bil. Kodu"}});
    ds.open();
    // Right after open the model holds one row; fetchMore adds 200 more, for 201.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 201);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Şube Adı");
    // Columns follow the list given, with SUBEADI in column 0 and BLSUBEKODU in column 1; row 4
    // holds key 5.
    EXPECT_EQ(model.data(model.index(4, 0), Qt::DisplayRole).toString(), "ŞUBE 5");
    EXPECT_EQ(model.data(model.index(4, 1), Qt::DisplayRole).toString(), "5") << "keys show without a fraction";
    ds.setCurrentRow(10);
    ds.insert();
    // An inserted row shows in the model at once, and cancel takes it away again.
    EXPECT_EQ(model.rowCount(), 202);
    ds.cancel();
    EXPECT_EQ(model.rowCount(), 201);
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DataSetWidgetsTest, ModelKeepsTheRulesOfItemModels)
{
    // The tester asks for more rows while it checks an insert, which it
    // then takes for a nested change; so it watches a list read in full.
    ds.setSelectSql("SELECT * FROM SUBE WHERE BLSUBEKODU <= 30 ORDER BY BLSUBEKODU");
    ds.open();
    ds.fetchAll();
    DataSetModel model(ds);
    // Fatal mode aborts the test at the first item-model rule the model breaks while the calls
    // below emit its signals.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Without a column list the model shows all six columns of SUBE.
    EXPECT_EQ(model.columnCount(), 6);
    ds.setCurrentRow(5);
    ds.insert();
    ds.setValue("BLSUBEKODU", 5000);
    ds.post();
    ds.remove();
    // Insert and post add a row and remove takes one away, so the count is back to 30.
    EXPECT_EQ(model.rowCount(), 30);
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DataSetWidgetsTest, GridFollowsTheCurrentRowBothWays)
{
    ds.open();
    DataSetGrid grid(ds, {{"SUBEADI", "Şube Adı"}});
    grid.resize(400, 300);
    grid.show();
    ds.moveBy(3);
    // moveBy(3) from the first row makes row 3 current, and the grid's current index follows it;
    // the lines below check the other direction.
    EXPECT_EQ(grid.currentIndex().row(), 3);
    grid.selectionModel()->setCurrentIndex(grid.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(ds.currentRow(), 1);
    int chosen = 0;
    QObject::connect(&grid, &DataSetGrid::chosen, [&] { ++chosen; });
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(chosen, 1);
}

TEST_F(DataSetWidgetsTest, TypingIntoABoundFieldEditsTheRow)
{
    ds.open();
    QLineEdit code, date;
    QPlainTextEdit address;
    QCheckBox allowed;
    FieldBinder binder(ds);
    binder.bind(&code, "SUBEKODU", TextCase::TurkishUpper);
    binder.bindDate(&date, "KURULUSTARIHI");
    binder.bind(&address, "ADRES", TextCase::TurkishUpper);
    binder.bind(&allowed, "UYENOYETKI");
    EXPECT_EQ(code.text(), "S1");
    // The limit of 10 comes from SUBEKODU's VARCHAR(10).
    EXPECT_EQ(code.maxLength(), 10);

    code.clear();
    QTest::keyClicks(&code, "is");
    // TurkishUpper turns i into the dotted capital İ, and the first key puts the data set into
    // Edit.
    EXPECT_EQ(code.text(), "İS") << "Turkish upper case while typing";
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    EXPECT_EQ(ds.value("SUBEKODU").toString(), "İS");
    date.setText("05.03.2008");
    emit date.editingFinished();
    // The date is read day first, so "05.03.2008" is 5 March 2008.
    EXPECT_EQ(ds.value("KURULUSTARIHI").toDate(), QDate(2008, 3, 5));
    address.setPlainText("çarşı mah.");
    EXPECT_EQ(ds.value("ADRES").toString(), "ÇARŞI MAH.");
    allowed.click();
    // Clicking the box turns the row's '0' into "1".
    EXPECT_EQ(ds.value("UYENOYETKI").toString(), "1");
    ds.post();
    EXPECT_EQ(db.scalar("SELECT SUBEKODU FROM SUBE WHERE BLSUBEKODU = 1").toString(), "İS");

    ds.next();
    EXPECT_EQ(code.text(), "S2") << "the widgets show the new current row";
    EXPECT_EQ(date.text(), "..") << "an empty date";
    EXPECT_FALSE(allowed.isChecked());
}

TEST_F(DataSetWidgetsTest, NavigatorButtonsFollowTheState)
{
    ds.open();
    RecordNavigator nav(ds);
    // Prior is off at the first row and Post is off while browsing; Insert turns Post on and Next
    // off until Cancel returns to Browse.
    EXPECT_FALSE(nav.button(RecordNavigator::Prior)->isEnabled()) << "at the first row";
    EXPECT_TRUE(nav.button(RecordNavigator::Next)->isEnabled());
    EXPECT_FALSE(nav.button(RecordNavigator::Post)->isEnabled());
    nav.button(RecordNavigator::Next)->click();
    EXPECT_EQ(ds.value("BLSUBEKODU").toInt(), 2);
    nav.button(RecordNavigator::Insert)->click();
    EXPECT_TRUE(nav.button(RecordNavigator::Post)->isEnabled());
    EXPECT_FALSE(nav.button(RecordNavigator::Next)->isEnabled());
    nav.button(RecordNavigator::Cancel)->click();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(nav.button(RecordNavigator::First)->toolTip(), "İlk kayıt (Ctrl+PgUp)");
}

TEST_F(DataSetWidgetsTest, NavigatorShowsOnlyTheListedButtonsAndBindsTheirKeys)
{
    ds.open();
    QWidget window;
    RecordNavigator nav(ds,
                        {RecordNavigator::Insert, RecordNavigator::Delete, RecordNavigator::Post,
                         RecordNavigator::Cancel, RecordNavigator::Refresh},
                        &window);
    nav.bindKeys(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (int b = 0; b < RecordNavigator::ButtonCount; ++b) {
        const bool listed = b == RecordNavigator::Insert || b == RecordNavigator::Delete || b == RecordNavigator::Post
                            || b == RecordNavigator::Cancel || b == RecordNavigator::Refresh;
        EXPECT_EQ(nav.button(RecordNavigator::Button(b))->isVisible(), listed) << b;
    }
    QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ds.value("BLSUBEKODU").toInt(), 1) << "the key of a hidden button does nothing";
    QTest::keyClick(&window, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(ds.state(), DataSetState::Insert) << "the key of a shown button acts";
    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
}

TEST_F(DataSetWidgetsTest, BinderTellsWhenARowIsBegunByTyping)
{
    // The condition matches no row, so the data set opens empty.
    ds.setSelectSql("SELECT * FROM SUBE WHERE BLSUBEKODU < 0");
    ds.open();
    QLineEdit code;
    FieldBinder binder(ds);
    binder.bind(&code, "SUBEKODU");
    std::optional<bool> writingAtInsert;
    ds.beforeInsert = [&](DataSet&) { writingAtInsert = binder.isWriting(); };
    QTest::keyClicks(&code, "A");
    // Typing into the empty set starts an insert, and beforeInsert sees isWriting() true; once the
    // keystroke is handled it is false again.
    EXPECT_EQ(writingAtInsert, true) << "typing into an empty data set begins the row";
    EXPECT_FALSE(binder.isWriting());
    ds.cancel();
    ds.insert();
    // An insert called directly sees isWriting() false.
    EXPECT_EQ(writingAtInsert, false);
    ds.cancel();
}

TEST_F(DataSetWidgetsTest, FieldsBoundBeforeOpeningTakeTheWidthOfTheirColumns)
{
    QLineEdit code, shortCode;
    QPlainTextEdit address;
    FieldBinder binder(ds);
    binder.bind(&code, "SUBEKODU");
    binder.bind(&shortCode, "SUBEADI", TextCase::AsTyped, 5);
    binder.bind(&address, "ADRES");
    ds.open();
    // Widths are set once the data set opens: 10 from the column, while the 5 given for SUBEADI is
    // kept.
    EXPECT_EQ(code.maxLength(), 10);
    EXPECT_EQ(shortCode.maxLength(), 5) << "a width given stays";
    address.setPlainText(QString(250, QChar(u'Ş')));
    // The plain text edit is cut from 250 characters down to ADRES's 200.
    EXPECT_EQ(address.toPlainText().size(), 200);
    ds.cancel();
}

TEST_F(DataSetWidgetsTest, PlainUpperCaseKeepsTheDotlessCapitalI)
{
    ds.open();
    QLineEdit code;
    FieldBinder binder(ds);
    binder.bind(&code, "SUBEKODU", TextCase::PlainUpper);
    code.clear();
    QTest::keyClicks(&code, "izm_1");
    // PlainUpper maps i to a plain I, where TurkishUpper would give İ.
    EXPECT_EQ(code.text(), "IZM_1");
    EXPECT_EQ(ds.value("SUBEKODU").toString(), "IZM_1");
    ds.cancel();
}
