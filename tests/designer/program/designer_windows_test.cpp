// The three windows driven as a user would, off screen: tools, mouse and
// keys on the design surface, the inspector's editors and object list,
// the menu, the merge dialog and closing.
#include "scripted_prompts.h"

#include "designer/app/designer_app.h"
#include "designer/app/font_choice_dialog.h"
#include "designer/app/inspector_window.h"
#include "designer/app/merge_dialog.h"
#include "designer/app/rapor_dizayn_window.h"
#include "designer/app/rapor_window.h"
#include "designer/app/surface_canvas.h"
#include "designer/app/widget_prompts.h"
#include "designer/layoutdoc/brp_file.h"
#include "designer/layoutdoc/rap_file.h"

#include <QAction>
#include <QCheckBox>
#include <QFontComboBox>
#include <QSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QAbstractProxyModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tervona::designer;
using namespace tervona::designer::test;
namespace ld = tervona::layoutdoc;

namespace {

// Each test gets a fresh temporary folder with an empty Raporlar subfolder, scripted prompts and a
// DesignerApp that has finished starting. The helpers below send events to the cached canvas or
// trigger actions by object name, so a test reads as a user's clicks and keys. Members are
// destroyed in reverse order, so app goes before the prompts and folder it was built with, and
// canvas is only a pointer into the app's surface window.
class Windows : public ::testing::Test {
protected:
    // An ASSERT failing here stops the test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Raporlar"));
        // The app gets the temporary folder as its base path; the Raporlar subfolder was created
        // just before.
        app = std::make_unique<DesignerApp>(prompts, folder.path());
        app->start(QString(), 0);
        // qWaitFor keeps the event loop running until started() is true or the wait times out, so
        // the windows are up before the canvas is fetched.
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->started(); }));
        canvas = app->surface()->canvas();
    }

    // Press and move events report the left button as held and release reports none held; the
    // event's own button is Left for press and release but NoButton for a move. sendEvent delivers
    // at once, so the session has changed when this returns.
    void mouse(QEvent::Type type, QPoint pagePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Tests speak in page pixels; toCanvas converts them to canvas coordinates, which include
        // the backing panel around the page.
        const QPointF at = SurfaceCanvas::toCanvas(pagePos);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(canvas, &event);
    }
    void click(QPoint pagePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, pagePos, modifiers);
        mouse(QEvent::MouseButtonRelease, pagePos, modifiers);
    }
    // The midpoint move makes the gesture pass through an intermediate position before reaching
    // the target. A drag of only (4,5) is expected to leave items where they were.
    void drag(QPoint from, QPoint to)
    {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, (from + to) / 2);
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
    }
    // keyClick sends a press and a release to the canvas, which is where the surface's key
    // shortcuts are tested.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(canvas, Qt::Key(k), modifiers); }
    // Looks the action up by object name in the main window and triggers it as a menu or toolbar
    // press would.
    void trigger(const char* action) { app->mainWindow()->action(QString::fromLatin1(action))->trigger(); }
    QRect rectOf(int index) { return itemRect(app->session().document(), app->session().item(index)); }

    // Opens a row by clicking it and types into its text box.
    void type(int row, const QString& text)
    {
        // The click at (10,10) falls inside the row's frame and opens that row's editor; a row
        // whose editor is not a line edit fails the assertion.
        QFrame* frame = app->inspector()->rowFrame(row);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(10, 10));
        auto* edit = qobject_cast<QLineEdit*>(app->inspector()->editor());
        ASSERT_NE(edit, nullptr) << row;
        // Clearing first means the typed text replaces what the row showed; Return commits it as
        // the user's Enter would.
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Opens a drop-down row and picks an entry with Enter.
    void choose(int row, const QString& entry)
    {
        // Opens the row directly instead of clicking it. An entry the combo does not list fails
        // the assertion, so a misspelt choice cannot pass silently.
        app->inspector()->openRow(row);
        auto* combo = qobject_cast<QComboBox*>(app->inspector()->editor());
        ASSERT_NE(combo, nullptr) << row;
        const int i = combo->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        combo->setCurrentIndex(i);
        QTest::keyClick(combo, Qt::Key_Return);
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<DesignerApp> app;
    SurfaceCanvas* canvas = nullptr;
};

} // namespace

TEST_F(Windows, ThreeWindowsWithTheirCaptionsMenusAndTools)
{
    EXPECT_EQ(app->mainWindow()->windowTitle(), QStringLiteral("Kavrelon - Rapor Dizayn"));
    EXPECT_EQ(app->inspector()->windowTitle(), QStringLiteral("Nesneler"));
    EXPECT_EQ(app->surface()->windowTitle(), QStringLiteral("Rapor"));
    EXPECT_TRUE(app->inspector()->isVisible() && app->surface()->isVisible());
    EXPECT_LE(app->mainWindow()->frameGeometry().height(), 112);

    // Menu titles and their entries go into one flat list, entries indented by two spaces and
    // separators left out, so a single comparison checks both the order and which menu each entry
    // is under.
    QStringList menus;
    for (QAction* a : app->mainWindow()->menuBar()->actions()) {
        menus << a->text();
        for (QAction* entry : a->menu()->actions())
            if (!entry->isSeparator())
                menus << QStringLiteral("  ") + entry->text();
    }
    EXPECT_EQ(menus, (QStringList{"Dosya", "  Yeni Rapor", "  Rapor Birleştir", "  Rapor Aç", "  Kaydet", "  Farklı Kaydet",
                                  "  Kapat", "Düzen", "  Arka Plan Resmi Seç", "  Arka Plan Resmini Kaldır"}));
    // Every non-separator tool button is expected to be 64 by 52 pixels; the button texts are
    // compared as they stand, leading space included.
    QStringList buttons;
    auto* bar = app->mainWindow()->findChild<QToolBar*>(QStringLiteral("toolBar"));
    for (QAction* a : bar->actions())
        if (!a->isSeparator()) {
            buttons << a->text();
            EXPECT_EQ(bar->widgetForAction(a)->size(), QSize(64, 52)) << a->text().toStdString();
        }
    EXPECT_EQ(buttons, (QStringList{"Yeni Şablon", "Şablonu Aç", " Kaydet", "Seç", "Metin", "Veri", "Kapat"}));
    EXPECT_TRUE(app->mainWindow()->action(QStringLiteral("selectTool"))->isChecked());

    // the canvas is the backing panel: the page and 100 pixels more
    EXPECT_EQ(canvas->size(), QSize(894, 1223));
    // With no items the object list is disabled; on the page selection row 1 is shown and row 24
    // is hidden.
    EXPECT_FALSE(app->inspector()->objectList()->isEnabled());
    EXPECT_TRUE(app->inspector()->rowFrame(1)->isVisible());
    EXPECT_FALSE(app->inspector()->rowFrame(24)->isVisible());
    // the two tool windows do not close on their own
    app->surface()->close();
    app->inspector()->close();
    EXPECT_TRUE(app->inspector()->isVisible() && app->surface()->isVisible());
}

TEST_F(Windows, DrawSelectMoveResizeCopyAndPasteWithMouseAndKeys)
{
    DesignSession& s = app->session();
    // Placing one item is expected to switch the tool back to Seç on its own. The object list then
    // names the item placed last.
    trigger("textTool");
    click({100, 100});
    EXPECT_TRUE(app->mainWindow()->action(QStringLiteral("selectTool"))->isChecked()) << "back to Seç";
    trigger("dataTool");
    click({100, 200});
    ASSERT_EQ(s.itemCount(), 2);
    QComboBox* list = app->inspector()->objectList();
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentText(), QStringLiteral("Veri Alanı_1"));
    EXPECT_TRUE(app->inspector()->rowFrame(19)->isVisible()) << "data field rows";

    // A plain click selects item 0 and a Shift click adds item 1, so the drags that follow move
    // both.
    click(rectOf(0).center());
    click(rectOf(1).center(), Qt::ShiftModifier);
    EXPECT_EQ(s.selectedItems(), (std::vector<int>{0, 1}));
    drag(rectOf(0).center(), rectOf(0).center() + QPoint(4, 5));
    EXPECT_EQ(QPoint(s.item(0).left, s.item(0).top), QPoint(100, 100)) << "5 pixels or less do not move";
    // Both selected items move by the same (20,30): item 0 from 100,100 to 120,130 and item 1 from
    // 100,200 to 120,230.
    drag(rectOf(0).center(), rectOf(0).center() + QPoint(20, 30));
    EXPECT_EQ(QPoint(s.item(0).left, s.item(0).top), QPoint(120, 130));
    EXPECT_EQ(QPoint(s.item(1).left, s.item(1).top), QPoint(120, 230));

    // Right moves the selection one pixel, so left becomes 121; after the two keyed changes item 1
    // sits at 121,235 and is 99 by 17. Its top of 235 pixels shows as 235 × 25.4 / 96 ≈ 62.18, so
    // "62.2" millimetres.
    key(Qt::Key_Right);
    key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(QRect(s.item(1).left, s.item(1).top, s.item(1).width, s.item(1).height), QRect(121, 235, 99, 17));
    EXPECT_EQ(app->rows().text(row::Top), QStringLiteral("62.2")) << "the inspector shows the last moved item";

    const QRect r = rectOf(0);
    // Item 0 was selected during the keys too, so it is also 99 wide; grabbing one pixel inside
    // its right edge and dragging 50 pixels gives 149.
    drag(QPoint(r.right() - 1, r.center().y()), QPoint(r.right() + 49, r.center().y()));
    EXPECT_EQ(s.item(0).width, 149);

    // The click on empty page clears the selection. Item 0 at 121,135 is copied and the paste is
    // expected 10 pixels right and down, at 131,145, keeping the caption Metin_1.
    click({600, 900});
    click(rectOf(0).center());
    key(Qt::Key_C, Qt::ControlModifier);
    click(rectOf(1).center());
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(s.itemCount(), 3);
    EXPECT_EQ(QPoint(s.item(2).left, s.item(2).top), QPoint(131, 145));
    EXPECT_EQ(s.item(2).caption, QStringLiteral("Metin_1"));
    EXPECT_EQ(list->count(), 3);

    // Delete removes the selected pasted item, leaving two; the selection returns to the page,
    // which disables the object list even though items remain.
    key(Qt::Key_Delete);
    EXPECT_EQ(s.itemCount(), 2);
    EXPECT_EQ(s.selectionKind(), SelectionKind::Page);
    EXPECT_FALSE(list->isEnabled());

    key(Qt::Key_F11);
    EXPECT_NE(app->inspector()->openedRow(), 0);
}

TEST_F(Windows, InspectorEditorsEditThePageBandsAndItems)
{
    DesignSession& s = app->session();
    // 25.4 millimetres is 96 pixels; the margin line is drawn two pixels to the left, at 94. The
    // opened row shows a sunken frame and the others raised.
    type(row::Left, QStringLiteral("25.4"));
    EXPECT_EQ(s.document().page.leftMargin, 96);
    EXPECT_EQ(marginLineRect(s.document().page, MarginLine::Left).left(), 94);
    EXPECT_EQ(app->inspector()->rowFrame(row::Left)->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(app->inspector()->rowFrame(row::Right)->frameShadow(), QFrame::Raised);

    // Text that is not a number shows the "Bilgi" message and leaves the top margin at its earlier
    // 38 pixels.
    type(row::Top, QStringLiteral("yirmi"));
    EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Bilgi|Hatalı değer girdiniz.")});
    EXPECT_EQ(s.document().page.topMargin, 38);

    choose(row::SubDetailBand, QStringLiteral("Var"));
    choose(row::DetailBand, QStringLiteral("Var"));
    // A band switched on with "Var" gets a height of 50 pixels.
    EXPECT_EQ(s.document().band(ld::Band::SubDetail).height, 50);
    EXPECT_TRUE(canvas->isVisible());

    // Up and Down walk the shown rows
    app->inspector()->openRow(row::Table);
    QTest::keyClick(app->inspector()->editor(), Qt::Key_Down);
    EXPECT_EQ(app->inspector()->openedRow(), row::LineColour);
    QTest::keyClick(app->inspector()->editor(), Qt::Key_Up);
    EXPECT_EQ(app->inspector()->openedRow(), row::Table);

    // the band: click it, then its height
    const QRect detail = bandRect(s.document(), ld::Band::Detail);
    click(detail.topLeft() + QPoint(200, 10));
    ASSERT_EQ(s.selectionKind(), SelectionKind::Band);
    // 20 millimetres is 20 × 96 / 25.4 ≈ 75.6, rounded to 76 pixels.
    type(row::Height, QStringLiteral("20"));
    EXPECT_EQ(s.document().band(ld::Band::Detail).height, 76);
    choose(row::BottomLine, QStringLiteral("Var"));
    EXPECT_TRUE(s.document().band(ld::Band::Detail).frame.bottom);

    // an item placed in the band
    trigger("dataTool");
    click(bandRect(s.document(), ld::Band::Detail).topLeft() + QPoint(10, 10));
    ASSERT_EQ(s.itemCount(), 1);
    app->inspector()->openRow(row::Table);
    auto* tables = qobject_cast<QComboBox*>(app->inspector()->editor());
    ASSERT_NE(tables, nullptr);
    // The table combo is editable, so a typed table name is accepted as well as a listed one.
    EXPECT_TRUE(tables->isEditable());
    choose(row::Table, QStringLiteral("Üye Listesi"));
    // Choosing a field also renames the data field to the field's name with the number _1, and the
    // object list follows.
    choose(row::Field, QStringLiteral("SOYADI-Soyadı"));
    EXPECT_EQ(s.item(0).field, QStringLiteral("SOYADI-Soyadı"));
    EXPECT_EQ(s.item(0).caption, QStringLiteral("SOYADI-Soyadı_1"));
    EXPECT_EQ(app->inspector()->objectList()->itemText(0), QStringLiteral("SOYADI-Soyadı_1"));
    choose(row::Alignment, QStringLiteral("Ortaya"));
    type(row::Character, QStringLiteral("2"));
    EXPECT_EQ(s.item(0).alignment, ld::kAlignCentre);
    EXPECT_EQ(s.item(0).characterPosition, 2);

    // The scripted font is what the dialog button's prompt returns; the item takes its name and
    // style.
    prompts.fonts = {ItemFont{QStringLiteral("Times New Roman"), 12, 0, ld::kItalic}};
    app->inspector()->openRow(row::Font);
    auto* button = app->inspector()->editor()->findChild<QToolButton*>(QStringLiteral("rowDialogButton"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(s.item(0).fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(s.item(0).fontStyle, ld::kItalic);
}

TEST_F(Windows, ObjectListSelectsLikeAClick)
{
    DesignSession& s = app->session();
    trigger("textTool");
    click({100, 100});
    trigger("textTool");
    click({100, 300});
    QComboBox* list = app->inspector()->objectList();
    // Emitting activated stands for the user picking entry 0; it selects only item 0, whose top of
    // 100 pixels shows as 26.5 millimetres.
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(s.selectedItems(), std::vector<int>{0});
    EXPECT_EQ(app->rows().text(row::Top), QStringLiteral("26.5"));
}

TEST_F(Windows, SaveAndReopenThroughTheMenu)
{
    DesignSession& s = app->session();
    // Saving takes its path from the scripted prompts; the title then carries the path, and the
    // file read back equals the session's document.
    choose(row::TitleBand, QStringLiteral("Var"));
    trigger("textTool");
    click(bandRect(s.document(), ld::Band::Title).topLeft() + QPoint(40, 10));
    type(row::Caption, QStringLiteral("ÜYE KARTI"));
    const QString path = folder.filePath(QStringLiteral("Raporlar/kart.rap"));
    prompts.files = {path};
    trigger("saveButton");
    EXPECT_EQ(app->mainWindow()->windowTitle(), QStringLiteral("Kavrelon - Rapor Dizayn - ") + path);
    const ld::LayoutReadResult read = ld::readLayoutFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read.document, s.document());
    EXPECT_EQ(read.document->items.at(0).caption, QStringLiteral("ÜYE KARTI"));

    // New empties the session and drops the path from the title; Open with the same path restores
    // the saved document and its caption in the object list.
    trigger("menuNew");
    EXPECT_EQ(s.itemCount(), 0);
    EXPECT_EQ(app->mainWindow()->windowTitle(), QStringLiteral("Kavrelon - Rapor Dizayn"));
    prompts.files = {path};
    trigger("menuOpen");
    EXPECT_EQ(s.document(), *read.document);
    EXPECT_EQ(app->inspector()->objectList()->itemText(0), QStringLiteral("ÜYE KARTI"));
}

TEST_F(Windows, MergeDialogWritesTheMergedFile)
{
    QDir(folder.path()).mkpath(QStringLiteral("Design"));
    const QString target = folder.filePath(QStringLiteral("Design/iki.brp"));
    // The first scripted path is consumed by the browse1 button and the second serves as the
    // merged file's target.
    prompts.files = {folder.filePath(QStringLiteral("Raporlar/bir.rap")), target};
    bool seen = false;
    // The merge dialog is modal, so trigger does not return until it closes; the zero-delay timer
    // runs inside the dialog's own event loop and drives it from there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<MergeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), app->mainWindow()->windowTitle());
        QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("browse1")), Qt::LeftButton);
        dialog->box(2)->setText(QStringLiteral("liste.rap"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    });
    trigger("menuMerge");
    EXPECT_TRUE(seen);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The merged file holds only the file names, each followed by an empty line, with CRLF line
    // ends.
    EXPECT_EQ(file.readAll(), QByteArray("bir.rap\r\n\r\nliste.rap\r\n\r\n"));
    // The last folder offered to a prompt is the target's Design folder.
    EXPECT_EQ(prompts.folders.last(), folder.filePath(QStringLiteral("Design")));
}

TEST_F(Windows, ClosingAsksAndStaysOpenOnCancel)
{
    QSignalSpy finished(app.get(), &DesignerApp::finished);
    trigger("textTool");
    click({100, 100});
    // With an unsaved item, the first close is answered Cancel and everything stays; the second is
    // answered No, which finishes the app without saving and hides the surface. Two prompts are
    // shown in all.
    prompts.answers = {DesignerPrompts::Answer::Cancel, DesignerPrompts::Answer::No};
    trigger("closeButton");
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(app->mainWindow()->isVisible());
    EXPECT_EQ(app->session().itemCount(), 1);
    trigger("menuClose");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(app->surface()->isVisible());
    EXPECT_EQ(prompts.shown.count(), 2);
}

TEST_F(Windows, PlacedAlongTheTopTheLeftAndTheRest)
{
    // In a 1280 by 1024 area the strip sits at 5,1 and is 1270 wide; the inspector starts at x 2
    // below it and ends 30 pixels above the bottom; the surface fills the rest up to the right
    // edge.
    app->placeWindows(QRect(0, 0, 1280, 1024));
    const QRect strip = app->mainWindow()->frameGeometry();
    EXPECT_EQ(strip.topLeft(), QPoint(5, 1));
    EXPECT_EQ(strip.width(), 1270);
    EXPECT_LE(strip.height(), 112);
    const QRect inspector = app->inspector()->frameGeometry();
    EXPECT_EQ(inspector.topLeft(), QPoint(2, strip.bottom() + 1)) << "below the strip, not over its tool bar";
    EXPECT_EQ(inspector.bottom() + 1, 1024 - 30);
    const QRect surface = app->surface()->frameGeometry();
    EXPECT_EQ(surface.left(), inspector.right() + 1);
    EXPECT_EQ(surface.top(), inspector.top());
    EXPECT_EQ(surface.right() + 1, 1280);
}

TEST(FontChoice, GivesBackTheFontItWasOpenedWithAndTheChanges)
{
    // The dialog starts from the given font and reports it unchanged until edited.
    const ItemFont initial{QStringLiteral("Arial"), 11, 0x00FF0000, ld::kItalic | ld::kStrikeOut};
    FontChoiceDialog dialog(initial);
    ItemFont shown = dialog.font();
    EXPECT_EQ(shown.size, 11);
    EXPECT_EQ(shown.colour, 0x00FF0000u);
    EXPECT_EQ(shown.style, ld::kItalic | ld::kStrikeOut);
    dialog.findChild<QSpinBox*>(QStringLiteral("fontSize"))->setValue(16);
    // Leaving only the Kalın box checked clears italic and strike-out, so the style becomes bold
    // alone, while the colour is kept.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        box->setChecked(box->text() == QStringLiteral("Kalın"));
    shown = dialog.font();
    EXPECT_EQ(shown.size, 16);
    EXPECT_EQ(shown.style, ld::kBold);
    EXPECT_EQ(shown.colour, 0x00FF0000u) << "the colour stays until chosen";
}

TEST_F(Windows, MarginLinesAndBandsFollowTheMouse)
{
    DesignSession& s = app->session();
    // A horizontal drag of the left margin grip sets the left margin to 96 pixels (25.4
    // millimetres) and leaves the top margin at 38.
    drag({37, 600}, {95, 640});
    EXPECT_EQ(s.document().page.leftMargin, 96);
    EXPECT_EQ(s.document().page.topMargin, 38);
    EXPECT_EQ(app->rows().text(row::Left), QStringLiteral("25.4"));
    drag({400, 37}, {400, -50});            // held on the page
    EXPECT_EQ(s.document().page.topMargin, 1) << "the pointer stops at the page edge, one pixel below the grip";

    choose(row::TitleBand, QStringLiteral("Var"));
    const QRect title = bandRect(s.document(), ld::Band::Title);
    // Dragging the title band's bottom edge 30 pixels down raises its height from 50 to 80, which
    // shows as 80 × 25.4 / 96 ≈ 21.2 millimetres, and selects the band.
    drag({title.center().x(), title.bottom()}, {title.center().x(), title.bottom() + 30});
    EXPECT_EQ(s.document().band(ld::Band::Title).height, 80);
    EXPECT_EQ(s.selectionKind(), SelectionKind::Band);
    EXPECT_EQ(app->rows().text(row::Height), QStringLiteral("21.2"));
    EXPECT_TRUE(app->inspector()->rowFrame(row::Height)->isVisible());
    EXPECT_FALSE(app->inspector()->rowFrame(row::Width)->isVisible());
}

TEST_F(Windows, AnItemDraggedPastItsBandStopsAtTheBandsEdge)
{
    DesignSession& s = app->session();
    choose(row::TitleBand, QStringLiteral("Var"));
    trigger("textTool");
    const QRect title = bandRect(s.document(), ld::Band::Title);
    click(title.topLeft() + QPoint(40, 10));
    ASSERT_EQ(s.itemCount(), 1);
    // Each drag overshoots the title band, and the item is expected to stop against the edge it
    // was pushed toward: bottom, then top-left, then right.
    drag(rectOf(0).center(), rectOf(0).center() + QPoint(0, 200));
    EXPECT_EQ(rectOf(0).bottom(), title.bottom()) << "still inside \"Başlık\", where it can be seen";
    drag(rectOf(0).center(), rectOf(0).center() + QPoint(-300, -200));
    EXPECT_EQ(rectOf(0).topLeft(), title.topLeft());
    drag(rectOf(0).center(), rectOf(0).center() + QPoint(2000, 0));
    EXPECT_EQ(rectOf(0).right(), title.right());
}

TEST_F(Windows, AtTheSmallestScreenTheWindowsLeaveTheStripsToolBarShowing)
{
    // The smallest screen size handled, 1366 by 768; processEvents lets the new geometry settle
    // before it is read.
    app->placeWindows(QRect(0, 0, 1366, 768));
    QApplication::processEvents();
    auto* bar = app->mainWindow()->findChild<QToolBar*>(QStringLiteral("toolBar"));
    ASSERT_NE(bar, nullptr);
    const QRect strip = app->mainWindow()->frameGeometry();
    const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EXPECT_TRUE(strip.contains(barOnScreen)) << "the tool bar with its captions fits in the strip";
    EXPECT_GE(app->mainWindow()->height(), app->mainWindow()->minimumSizeHint().height());
    // Neither tool window may start above the strip's bottom or end below the screen's last row,
    // 767.
    for (QWidget* w : {static_cast<QWidget*>(app->inspector()), static_cast<QWidget*>(app->surface())}) {
        EXPECT_GT(w->frameGeometry().top(), strip.bottom()) << w->windowTitle().toStdString() << " covers the strip";
        EXPECT_LE(w->frameGeometry().bottom(), 767);
    }
}

TEST_F(Windows, TheFileDialogNamesKindsAndDatesInTurkish)
{
    const QString file = folder.filePath(QStringLiteral("Raporlar/kart.rap"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList kinds;
    QStringList dates;
    // openFileName blocks in a modal dialog, so the check runs from a timer; the 300 ms wait gives
    // the background folder reading time to fill the model.
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::qWait(300);  // the folder is read in the background
        QAbstractProxyModel* model = dialog->proxyModel();
        ASSERT_NE(model, nullptr) << "Qt's own columns would say \"unknown\" and \"Dec\"";
        // The proxy's rows under the dialog's current folder are read; columns 2 and 3 hold the
        // kind and the date.
        const QModelIndex root = model->mapFromSource(
            static_cast<QFileSystemModel*>(model->sourceModel())->index(dialog->directory().absolutePath()));
        for (int row = 0; row < model->rowCount(root); ++row) {
            kinds << model->index(row, 2, root).data().toString();
            dates << model->index(row, 3, root).data().toString();
        }
        // Rejecting closes the dialog and lets openFileName return.
        dialog->reject();
    });
    WidgetPrompts real;
    real.openFileName(folder.filePath(QStringLiteral("Raporlar")), QStringLiteral("Rapor Dosyası (*.rap)"));
    EXPECT_EQ(kinds, QStringList{"RAP Dosyası"});
    ASSERT_EQ(dates.size(), 1);
    // The date is expected in dd.MM.yyyy HH:mm form.
    EXPECT_EQ(dates[0], QFileInfo(file).lastModified().toString("dd.MM.yyyy HH:mm"));
}
