// Placing, selecting, moving, resizing, copying and pasting items on the
// design surface through the mouse gestures and keys, without a screen.
#include "designer/model/surface_gestures.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tervona::designer;
namespace ld = tervona::layoutdoc;

namespace {

// Drives one DesignSession through SurfaceGestures in page coordinates, so the tests take the same
// press, move and release path as the design surface; the helpers build clicks, drags and tool
// placements from these.
class Surface : public ::testing::Test {
protected:
    DesignSession session;
    SurfaceGestures mouse{session};

    // Places an item with a tool by clicking at a page point.
    int place(Tool tool, QPoint pagePos)
    {
        session.setTool(tool);
        mouse.press(pagePos, false);
        mouse.release();
        // After a placement the new item is the focus item, so its index is what the helper
        // returns.
        return session.focusItem();
    }
    void click(QPoint pagePos, bool shift = false)
    {
        mouse.press(pagePos, shift);
        mouse.release();
    }
    void drag(QPoint from, QPoint to)
    {
        mouse.press(from, false);
        mouse.move(to);
        mouse.release();
    }
    // The item's rectangle as itemRect computes it from the document, used to aim clicks at an
    // item's centre.
    QRect rectOf(int index) const { return itemRect(session.document(), session.item(index)); }
    std::vector<int> selected() const { return session.selectedItems(); }
};

} // namespace

TEST_F(Surface, ToolsPlaceNumberedItemsAtThePointerAndFallBackToSelect)
{
    // Each tool click places a 100 by 17 item with its top-left at the pointer and switches the
    // tool back to Select.
    const int text = place(Tool::Text, {200, 300});
    EXPECT_EQ(session.tool(), Tool::Select);
    const int data = place(Tool::Data, {210, 400});
    // Caption numbers count per kind: the second fixed text becomes Metin_2 while the first data
    // field is still _1.
    const int text2 = place(Tool::Text, {220, 500});
    ASSERT_EQ(session.itemCount(), 3);
    const ld::LayoutItem& t = session.item(text);
    EXPECT_EQ(t.kind, ld::kFixedText);
    EXPECT_EQ(t.placement, ld::kPlacedOnPage);
    EXPECT_EQ(QRect(t.left, t.top, t.width, t.height), QRect(200, 300, 100, 17));
    EXPECT_EQ(t.caption, QStringLiteral("Metin_1"));
    EXPECT_EQ(t.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(t.fontSize, 10);
    EXPECT_EQ(t.characterPosition, -1);
    EXPECT_EQ(t.backgroundColour, ld::kWhite);
    EXPECT_EQ(session.item(data).kind, ld::kDataField);
    EXPECT_EQ(session.item(data).caption, QStringLiteral("Veri Alanı_1"));
    EXPECT_EQ(session.item(text2).caption, QStringLiteral("Metin_2"));
    EXPECT_EQ(selected(), std::vector<int>{text2}) << "the new item is the single selection";
    // A selected item is shown in kSelectionColour in place of its stored background, which stays
    // white.
    EXPECT_EQ(session.shownBackground(text2), kSelectionColour);
    EXPECT_EQ(session.shownBackground(text), ld::kWhite);
    EXPECT_TRUE(session.modified());
}

TEST_F(Surface, BandsClickSelectOrPlaceAndNothingWithoutBands)
{
    session.setTool(Tool::Text);
    const QRect container = bandContainerRect(session.document());
    session.clickBand(ld::Band::Title, {5, 5});
    EXPECT_EQ(session.itemCount(), 0) << "clicking a band when no band is present does nothing";

    // A band made present without a height gets 50, as the title's rectangle shows.
    session.setBandPresent(ld::Band::Title, true);
    session.setBandPresent(ld::Band::Detail, true);
    const QRect title = bandRect(session.document(), ld::Band::Title);
    EXPECT_EQ(title.height(), 50);
    EXPECT_EQ(title.left(), container.left());
    // The Text tool is still active because the refused click did not use it, so this click places
    // an item in the title band.
    click(title.topLeft() + QPoint(30, 12));
    ASSERT_EQ(session.itemCount(), 1);
    EXPECT_EQ(session.item(0).placement, ld::placementOf(ld::Band::Title));
    EXPECT_EQ(QPoint(session.item(0).left, session.item(0).top), QPoint(30, 12)) << "relative to the band";

    const QRect detail = bandRect(session.document(), ld::Band::Detail);
    // The placement switched the tool back to Select, so a click on empty band area selects the
    // band instead of placing.
    click(detail.topLeft() + QPoint(300, 10));
    EXPECT_EQ(session.selectionKind(), SelectionKind::Band);
    EXPECT_EQ(session.selectedBand(), ld::Band::Detail);
    EXPECT_TRUE(selected().empty());
}

TEST_F(Surface, BandsResizeByTheirBottomEdgeNeverBelowTheMinimum)
{
    session.setBandPresent(ld::Band::Title, true);
    const QRect title = bandRect(session.document(), ld::Band::Title);
    const QPoint grip(title.left() + 50, title.bottom() - 1);   // one pixel above the last row
    EXPECT_EQ(mouse.shapeAt(grip), PointerShape::SizeVertical);
    // Only the vertical part of the drag counts: 50 + 40 = 90, and the 7 sideways pixels are
    // ignored.
    drag(grip, grip + QPoint(7, 40));
    EXPECT_EQ(session.document().band(ld::Band::Title).height, 90);
    EXPECT_EQ(session.selectionKind(), SelectionKind::Band);
    // With one present band the container is that band's height plus 6.
    EXPECT_EQ(bandContainerRect(session.document()).height(), 90 + 6);
    const QPoint grip2(title.left() + 50, bandRect(session.document(), ld::Band::Title).bottom());
    // Dragging the bottom edge above the band's top clamps the height at kPresentBandMinimum.
    drag(grip2, {grip2.x(), title.top() - 30});
    EXPECT_EQ(session.document().band(ld::Band::Title).height, kPresentBandMinimum);
}

TEST_F(Surface, ShiftClickAddsAndRemovesOneItemOfSeveral)
{
    const int a = place(Tool::Text, {100, 100});
    const int b = place(Tool::Text, {100, 200});
    const int c = place(Tool::Data, {100, 300});
    // b is selected after its placement; a plain click on a makes a the only one before the
    // shift-clicks add b and c.
    click(rectOf(a).center());
    click(rectOf(b).center(), true);
    click(rectOf(c).center(), true);
    EXPECT_EQ(selected(), (std::vector<int>{a, b, c}));
    click(rectOf(b).center(), true);
    EXPECT_EQ(selected(), (std::vector<int>{a, c}));
    EXPECT_EQ(session.shownBackground(b), ld::kWhite) << "its real colour comes back";
    click(rectOf(a).center());
    EXPECT_EQ(selected(), (std::vector<int>{a, c})) << "a click on a member of a multiple selection keeps it";
    click(rectOf(b).center());
    EXPECT_EQ(selected(), std::vector<int>{b});
    // A click on empty page area clears the item selection and selects the page.
    click({600, 1000});
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(session.selectionKind(), SelectionKind::Page);
}

TEST_F(Surface, MovingStartsBeyondFivePixelsAndTakesTheSelectionAlong)
{
    const int a = place(Tool::Text, {100, 100});
    const int b = place(Tool::Text, {100, 200});
    // b is still selected from its placement, so shift-clicking a selects both and dragging a
    // moves b too.
    click(rectOf(a).center(), true);
    const QPoint from = rectOf(a).center();
    const struct {
        QPoint to;
        QPoint aAt;
    } cases[] = {
        {from + QPoint(5, 5), {100, 100}},    // not more than 5 pixels: stays
        {from + QPoint(-5, 0), {100, 100}},
        {from + QPoint(6, 0), {106, 100}},
        {from + QPoint(0, -6), {100, 94}},
    };
    // Each case resets both items so every drag starts from 100,100 and 100,200; a move needs more
    // than 5 pixels on some axis, so (6,0) moves by 6 while (5,5) does nothing.
    for (const auto& c : cases) {
        session.editItem(a).left = 100;
        session.editItem(a).top = 100;
        session.editItem(b).left = 100;
        session.editItem(b).top = 200;
        drag(from, c.to);
        EXPECT_EQ(QPoint(session.item(a).left, session.item(a).top), c.aAt) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(QPoint(session.item(b).left, session.item(b).top), c.aAt + QPoint(0, 100)) << "moves along";
    }
}

TEST_F(Surface, EdgesAndCornerResize)
{
    // The item spans x 100 to 199 and y 100 to 116, so x 198 and y 115 fall in the right and
    // bottom grip zones and 150,105 in the body.
    const int a = place(Tool::Text, {100, 100});   // 100 x 17
    EXPECT_EQ(mouse.shapeAt({198, 105}), PointerShape::SizeHorizontal);
    EXPECT_EQ(mouse.shapeAt({150, 115}), PointerShape::SizeVertical);
    EXPECT_EQ(mouse.shapeAt({198, 115}), PointerShape::SizeDiagonal);
    EXPECT_EQ(mouse.shapeAt({150, 105}), PointerShape::Hand);
    // An edge drag changes only the size along that edge's axis, by the pointer's movement: 100 +
    // 30 = 130 wide, the vertical motion ignored.
    drag({198, 105}, {228, 300});      // right edge, grabbed 2 pixels inside
    EXPECT_EQ(QSize(session.item(a).width, session.item(a).height), QSize(130, 17));
    // 17 + (140 - 115) = 42 high, the sideways motion ignored.
    drag({150, 115}, {400, 140});      // bottom edge, grabbed 2 pixels inside
    EXPECT_EQ(QSize(session.item(a).width, session.item(a).height), QSize(130, 42));
    // 160 - 100 = 60 wide and 130 - 100 = 30 high.
    drag({228, 140}, {160, 130});      // corner: the size is the pointer's place in the item
    EXPECT_EQ(QSize(session.item(a).width, session.item(a).height), QSize(60, 30));
    // Sizes below kMinItemSize are clamped, and a resize never moves the top-left.
    drag({158, 128}, {0, 0});
    EXPECT_EQ(QSize(session.item(a).width, session.item(a).height), QSize(kMinItemSize, kMinItemSize));
    EXPECT_EQ(QPoint(session.item(a).left, session.item(a).top), QPoint(100, 100));
}

TEST_F(Surface, MarginLinesMoveAlongTheirAxisOnlyAndStayOnThePage)
{
    const ld::LayoutPage& page = session.document().page;
    // The left margin is 38, and x 36 lies on its line's grip.
    const QPoint onLeftLine(36, 500);
    EXPECT_EQ(mouse.shapeAt(onLeftLine), PointerShape::SizeHorizontal);
    mouse.press(onLeftLine, false);
    ASSERT_TRUE(mouse.pointerConfinement());
    // While the line is held the pointer is confined to the page less 5 on each axis: 794 - 5 =
    // 789 by 1123 - 5 = 1118.
    EXPECT_EQ(*mouse.pointerConfinement(), QRect(0, 0, 789, 1118));
    mouse.move(onLeftLine + QPoint(58, 200));
    // 38 + 58 = 96.
    EXPECT_EQ(page.leftMargin, 96);
    EXPECT_EQ(page.topMargin, 38) << "a vertical line moves only sideways";
    mouse.release();
    EXPECT_FALSE(mouse.pointerConfinement());
    // The drawn line sits 2 pixels left of the margin and the band container starts 1 pixel right
    // of it: 94 and 97 for a margin of 96.
    EXPECT_EQ(marginLineRect(page, MarginLine::Left).left(), 94);
    EXPECT_EQ(bandContainerRect(session.document()).left(), 97);

    // The bottom line is grabbed at y 1123 - 38 - 1; the target y 2000 lies off the page, and the
    // expected margin comes from the confinement's last row 1117: 1123 - (1117 - 1) - 2 = 5.
    drag({400, 1123 - 38 - 1}, {100, 2000});    // the bottom line, pointer held on the page
    EXPECT_EQ(page.bottomMargin, 1123 - (1117 - 1) - 2);
    EXPECT_EQ(page.leftMargin, 96);
    EXPECT_EQ(session.selectionKind(), SelectionKind::Page);
}

TEST_F(Surface, KeysMoveAndSizeTheSelectedItems)
{
    const int a = place(Tool::Text, {100, 100});
    const int b = place(Tool::Text, {100, 200});
    click(rectOf(a).center(), true);
    // Both selected items move 1 right and 5 up, lose 1 in width and gain 1 in height, so 100 × 17
    // becomes 99 × 18.
    session.nudgeSelected(1, 0);
    session.nudgeSelected(0, -5);
    session.growSelected(-1, 0);
    session.growSelected(0, 1);
    for (int i : {a, b})
        EXPECT_EQ(QSize(session.item(i).width, session.item(i).height), QSize(99, 18));
    EXPECT_EQ(QPoint(session.item(a).left, session.item(a).top), QPoint(101, 95));
    EXPECT_EQ(QPoint(session.item(b).left, session.item(b).top), QPoint(101, 195));
    // Clicking empty page clears the selection first.
    click({600, 900});
    session.nudgeSelected(1, 1);
    EXPECT_EQ(session.item(a).left, 101) << "arrows act only while items are selected";
}

TEST_F(Surface, PastePutsCopiesOfTheItemsSelectedAtCopyTime)
{
    const int a = place(Tool::Text, {100, 100});
    const int data = place(Tool::Data, {100, 200});
    session.editItem(data).field = QStringLiteral("ADI-Adı");
    session.renameItem(data, QStringLiteral("ADI-Adı_1"));
    session.editItem(a).fontSize = 14;
    session.editItem(a).frame.top = true;
    const int plain = place(Tool::Data, {300, 200});
    // The three items are selected in the order a, data, plain before copying.
    click(rectOf(a).center());
    click(rectOf(data).center(), true);
    click(rectOf(plain).center(), true);
    session.copySelected();
    click({600, 900});                  // another selection before pasting
    click(rectOf(a).center());
    // Paste uses what was selected at copy time, not the current selection; the copies are
    // appended at indexes 3 to 5, offset 10 pixels right and down.
    session.paste();
    ASSERT_EQ(session.itemCount(), 6);
    const ld::LayoutItem& copy = session.item(3);
    EXPECT_EQ(QPoint(copy.left, copy.top), QPoint(110, 110));
    EXPECT_EQ(copy.caption, QStringLiteral("Metin_1")) << "a fixed text keeps its caption";
    EXPECT_EQ(copy.fontSize, 14);
    EXPECT_TRUE(copy.frame.top);
    // A data field's copy takes the next number of its own caption: ADI-Adı_1 gives _2, and the
    // plain field's Veri Alanı_1 also gives _2.
    EXPECT_EQ(session.item(4).caption, QStringLiteral("ADI-Adı_2"));
    EXPECT_EQ(session.item(4).field, QStringLiteral("ADI-Adı"));
    EXPECT_EQ(session.item(5).caption, QStringLiteral("Veri Alanı_2"));
    EXPECT_EQ(selected(), (std::vector<int>{3, 4, 5}));
    // The second paste appends copies at 6 to 8 from the same clipboard, so item 7 is the data
    // field again, now numbered _3.
    session.paste();
    EXPECT_EQ(session.item(7).caption, QStringLiteral("ADI-Adı_3"));
}

TEST_F(Surface, DeleteRemovesTheSelectionAndACopiedItemDeletedLaterIsNotPasted)
{
    const int a = place(Tool::Text, {100, 100});
    place(Tool::Text, {100, 200});
    QSignalSpy listChanged(&session, &DesignSession::itemListChanged);
    click(rectOf(a).center());
    session.copySelected();
    // Deleting removes a, leaving only the second text.
    session.deleteSelected();
    EXPECT_EQ(session.captions(), QStringList{QStringLiteral("Metin_2")});
    EXPECT_EQ(session.selectionKind(), SelectionKind::Page);
    EXPECT_GE(listChanged.count(), 1);
    // The clipboard's only item was deleted, so paste adds nothing.
    session.paste();
    EXPECT_EQ(session.itemCount(), 1);
}

TEST_F(Surface, PressingAnItemBringsItToTheFront)
{
    const int below = place(Tool::Text, {100, 100});
    const int above = place(Tool::Text, {150, 105});
    // Where the two overlap the later item is on top; pressing the lower one raises it, so the
    // same point then hits it.
    EXPECT_EQ(mouse.hitAt({160, 110}).item, above);
    click({110, 110});
    EXPECT_EQ(mouse.hitAt({160, 110}).item, below);
}
