/*
 * Drives CustomizeForm through its child widgets, found by object name: moving lines, searching,
 * checking all, font and colour, and the fixed-column spin. The form lists a grid's columns as
 * checkable "Caption-FIELD" lines. Tests either build the form directly from the fixture's
 * Design() layout and read chosenLayout, or call GridOzellestir on a ListGrid, which shows the
 * form modally. Those modal tests queue a zero-delay timer beforehand so their steps run inside
 * the modal loop. Font and colour choices come from the static pickFont and pickColour hooks,
 * which a test sets and clears again. Message boxes are read back from the fixture's dialogs.
 */
#include "output/ui/customize_form.h"

#include "grid_fixture.h"
#include "output/ui/list_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

using namespace tervona;
using tervona::test::GridFixture;

namespace {

class CustomizeFormTest : public GridFixture {
protected:
    // Finds a child by object name and records a failure naming it when none exists.
    template <typename T>
    static T* Child(QWidget& form, const char* name)
    {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Returns the texts of the list's lines, top to bottom.
    static QStringList Lines(QWidget& form)
    {
        QStringList lines;
        auto* list = Child<QListWidget>(form, "CheckListBox1");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    static void Click(QWidget& form, const char* button) { Child<QPushButton>(form, button)->click(); }
};

TEST_F(CustomizeFormTest, ShowsOneCheckedLinePerColumnAndTheTotal)
{
    GridLayout layout = Design();
    // Adres, column 2, is hidden and one column is fixed before the form is built.
    layout.columns[2].visible = false;
    layout.fixedColumns = 1;
    CustomizeForm form(layout);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tablo Özelleştirme"));
    EXPECT_EQ(Lines(form), QStringList({QStringLiteral("Üye No-BLUYEKODU"), QStringLiteral("Adı-ADI"),
                                        QStringLiteral("Adres-ADRES"), QStringLiteral("Aidat-AIDAT"),
                                        QStringLiteral("Giriş-GIRIS")}));
    auto* list = Child<QListWidget>(form, "CheckListBox1");
    // Each line's check mirrors its column's visibility, so the hidden Adres line is unchecked.
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    // The total counts hidden columns too, giving five.
    EXPECT_EQ(Child<QLabel>(form, "totalColumns")->text(), QStringLiteral("Toplam Sütun Sayısı : 5"));
    EXPECT_EQ(Child<QSpinBox>(form, "SpinSabitSutun")->value(), 1);
    EXPECT_EQ(Child<QCheckBox>(form, "CheckHepsi")->text(), QStringLiteral("Hepsini Kaldır"));
    for (const char* button : {"BtnYukari", "BtnAsagi", "BtnFont", "BtnRenk"})
        EXPECT_FALSE(Child<QPushButton>(form, button)->isEnabled()) << button;  // nothing selected yet
}

TEST_F(CustomizeFormTest, UpAndDownMoveTheSelectedColumnAndTheSelectionFollows)
{
    CustomizeForm form(Design());
    auto* list = Child<QListWidget>(form, "CheckListBox1");
    list->setCurrentRow(1);  // Adı
    // Moving Adı down from row 1 puts it at row 2, and the current row follows it.
    Click(form, "BtnAsagi");
    EXPECT_EQ(Lines(form)[2], QStringLiteral("Adı-ADI"));
    EXPECT_EQ(list->currentRow(), 2);

    list->setCurrentRow(0);
    // Up on the top line leaves both order and selection unchanged.
    Click(form, "BtnYukari");  // already at the top
    EXPECT_EQ(Lines(form)[0], QStringLiteral("Üye No-BLUYEKODU"));
    EXPECT_EQ(list->currentRow(), 0);

    // an unchecked column keeps its check on the way
    list->item(0)->setCheckState(Qt::Unchecked);
    // After the first move the order is Üye No, Adres, Adı, Aidat, Giriş. Unchecked Üye No moves
    // to row 1 and keeps its unchecked state, while Adres, now row 0, stays checked.
    Click(form, "BtnAsagi");
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
}

TEST_F(CustomizeFormTest, SearchSelectsTheLastLineStartingWithTheText)
{
    CustomizeForm form(Design());
    // Two lines start with AD, Adı and Adres. The later one, Adres at row 2, is selected, which
    // also enables the font button.
    Child<QLineEdit>(form, "EditArama")->setText(QStringLiteral("AD"));
    auto* list = Child<QListWidget>(form, "CheckListBox1");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Adres-ADRES"));
    EXPECT_TRUE(Child<QPushButton>(form, "BtnFont")->isEnabled());

    // Typing new text moves the selection to the new match.
    Child<QLineEdit>(form, "EditArama")->setText(QStringLiteral("gi"));  // Turkish upper case: GI, not Gİ
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Giriş-GIRIS"));
}

TEST_F(CustomizeFormTest, WithEveryColumnUncheckedTamamTellsAndStaysOpen)
{
    CustomizeForm form(Design());
    // Shown so that isVisible can tell whether Tamam closed it.
    form.show();
    auto* all = Child<QCheckBox>(form, "CheckHepsi");
    // Clearing the check-all box unchecks every line and changes its own caption.
    all->setChecked(false);
    EXPECT_EQ(all->text(), QStringLiteral("Hepsini İşaretle"));
    auto* list = Child<QListWidget>(form, "CheckListBox1");
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);

    Click(form, "BtnTamam");
    // Tamam with nothing checked puts up exactly one information message, keeps the form open and
    // does not accept.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Bilgi"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("En az bir tane alan seçmelisiniz"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.result(), QDialog::Accepted);

    // Checking Aidat alone is enough for Tamam to accept and hide the form; chosenLayout then has
    // only column 3 visible.
    list->item(3)->setCheckState(Qt::Checked);
    Click(form, "BtnTamam");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    std::vector<bool> visible;
    for (const GridColumn& column : form.chosenLayout().columns)
        visible.push_back(column.visible);
    EXPECT_EQ(visible, std::vector<bool>({false, false, false, true, false}));
}

TEST_F(CustomizeFormTest, TamamGivesTheGridTheNewLayoutAndTellsTheWindow)
{
    ListGrid grid(*data, Design());
    QSignalSpy customised(&grid, &ListGrid::customised);
    // pickFont and pickColour replace the real choosers for this test, each returning a fixed
    // choice.
    CustomizeForm::pickFont = [](const QFont& initial, QWidget*) {
        QFont font = initial;
        font.setFamily(QStringLiteral("DejaVu Serif"));
        font.setPointSize(11);
        font.setItalic(true);
        return std::optional<QFont>(font);
    };
    CustomizeForm::pickColour = [](const QColor&, QWidget*) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); };
    bool driven = false;
    // GridOzellestir shows the form modally and returns only when it closes. The steps are
    // therefore queued to run inside its event loop, where the form is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<CustomizeForm*>(QApplication::activeModalWidget());
        // ASSERT here only leaves the lambda; driven, checked afterwards, shows the steps ran to
        // the end.
        ASSERT_NE(form, nullptr);
        auto* list = Child<QListWidget>(*form, "CheckListBox1");
        list->item(2)->setCheckState(Qt::Unchecked);  // no address
        list->setCurrentRow(3);                       // Aidat: first, in a new font and colour
        Click(*form, "BtnFont");
        Click(*form, "BtnRenk");
        // Three Up clicks move Aidat from row 3 to row 0.
        for (int i = 0; i < 3; ++i)
            Click(*form, "BtnYukari");
        Child<QSpinBox>(*form, "SpinSabitSutun")->setValue(1);
        driven = true;
        Click(*form, "BtnTamam");
    });
    GridOzellestir(grid);
    // The hooks are cleared so later tests do not inherit these stubs.
    CustomizeForm::pickFont = nullptr;
    CustomizeForm::pickColour = nullptr;

    ASSERT_TRUE(driven);
    // The grid emits customised exactly once for an accepted form.
    EXPECT_EQ(customised.count(), 1);
    const GridLayout& layout = grid.gridLayout();
    EXPECT_EQ(layout.columns[0].fieldName, QStringLiteral("AIDAT"));
    EXPECT_EQ(layout.columns[0].font.name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(layout.columns[0].font.size, 11);
    EXPECT_TRUE(layout.columns[0].font.italic);
    // QColor(0x12, 0x34, 0x56) stored with blue in the high byte gives 0x00563412.
    EXPECT_EQ(layout.columns[0].colour, 0x00563412u);  // 00BBGGRR
    EXPECT_EQ(layout.fixedColumns, 1);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Aidat"));
    // The unchecked Adres column ends hidden in the grid, found by its field name.
    EXPECT_TRUE(grid.isColumnHidden(grid.GridColumnIndex(QStringLiteral("ADRES"))));
}

TEST_F(CustomizeFormTest, VazgecLeavesTheGridAlone)
{
    ListGrid grid(*data, Design());
    QSignalSpy customised(&grid, &ListGrid::customised);
    // Vazgeç closes the form without applying the unchecked first column, so the grid keeps its
    // layout and emits nothing.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<CustomizeForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        Child<QListWidget>(*form, "CheckListBox1")->item(0)->setCheckState(Qt::Unchecked);
        Click(*form, "BtnVazgec");
    });
    GridOzellestir(grid);
    EXPECT_EQ(customised.count(), 0);
    EXPECT_TRUE(grid.gridLayout().columns[0].visible);
}

TEST_F(CustomizeFormTest, NothingOpensOverAClosedList)
{
    ListGrid grid(*data, Design());
    // The data is closed before GridOzellestir, so no form should appear.
    data->close();
    bool opened = false;
    QTimer timer;
    timer.setSingleShot(true);
    // If a modal does appear, the timer records it and closes it so the test does not wait on it.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    timer.start(0);
    GridOzellestir(grid);
    Settle();
    EXPECT_FALSE(opened);
}

} // namespace
