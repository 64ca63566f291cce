/*
 * Draws the menu's icons in code. Each kTiles entry becomes a QIcon backed by TileIconEngine,
 * which paints a shaded rounded tile with a white sign at whatever size is requested and caches
 * each size and mode. MenuImageList builds the list once, sized img::Count, and an index with no
 * entry in kTiles stays a null icon; MenuIcon bounds-checks into the list. TreeNodeIconEngine
 * borrows two of those icons according to the mode. The title strip pictures are drawn here too,
 * and KeptTitleStripPicture passes them to CachedDrawnPicture under a key that names whatever
 * changes the drawing.
 */
#include "shell/mainwindow/menu_icons.h"

#include "shell/mainwindow/drawn_picture_cache.h"
#include "shell/mainwindow/menu_images.h"
#include "shell/mainwindow/window_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tervona {

namespace {

// Ties an image index to a base colour and the sign drawn on its tile.
struct Tile {
    int index;
    QRgb colour;
    const char16_t* sign;
};

// Signs are letters and symbols every desktop font has.
const Tile kTiles[] = {
    {img::MemberCard, 0x2e7d32, u"+"},        {img::MemberSearch, 0x1565c0, u"?"},
    {img::MemberImport, 0x2e7d32, u"X"},      {img::MemberNumbering, 0x6a1b9a, u"#"},
    {img::TransferList, 0x00838f, u"\u21c4"}, {img::DuesList, 0xef6c00, u"\u20ba"},
    {img::ResignedMembers, 0xc62828, u"\u2212"}, {img::TreeNode, 0x1e4e8c, u"\u25b8"},
    {img::TreeNodeSelected, 0xd84315, u"\u25be"}, {img::MemberListPrint, 0x455a64, u"\u2261"},
    {img::StatisticsActive, 0x1565c0, u"%"},  {img::StatisticsResigned, 0xc62828, u"%"},
    {img::Institutions, 0x5d4037, u"K"},      {img::Workplaces, 0x5d4037, u"\u0130"},
    {img::WorkplaceTypes, 0x5d4037, u"T"},    {img::JobTitles, 0x5d4037, u"\u00dc"},
    {img::EducationLevels, 0x5d4037, u"\u00d6"}, {img::LawNumbers, 0x5d4037, u"\u00a7"},
    {img::SmsSingle, 0x00897b, u"\u2709"},    {img::SmsBulk, 0x00897b, u"\u2709"},
    {img::SmsReport, 0x00897b, u"R"},         {img::SmsCredit, 0x00897b, u"\u20ba"},
    {img::SmsAccount, 0x00897b, u"\u2699"},   {img::LogOff, 0xc62828, u"\u21e6"},
    {img::EditToolbar, 0x546e7a, u"\u270e"},  {img::ResetToolbar, 0x546e7a, u"\u21ba"},
    {img::Branches, 0x283593, u"\u015e"},     {img::Users, 0x283593, u"P"},
    {img::ProgramSettings, 0x283593, u"\u2699"}, {img::PasswordChange, 0x283593, u"*"},
    {img::Backup, 0x37474f, u"\u2193"},       {img::Restore, 0x37474f, u"\u2191"},
    {img::EditToolsMenu, 0x6d4c41, u"\u2692"}, {img::NewNote, 0xf9a825, u"+"},
    {img::ShowNotes, 0xf9a825, u"\u25a4"},    {img::HideNotes, 0xf9a825, u"\u25a1"},
    {img::Help, 0x1565c0, u"?"},              {img::ContactHelp, 0x1565c0, u"\u260e"},
    {img::About, 0x1565c0, u"i"},             {img::VersionImport, 0x4e342e, u"\u21e7"},
    {img::News, 0x1565c0, u"N"},              {img::WebSite, 0x1565c0, u"W"},
    {img::VersionCheck, 0x1565c0, u"\u2713"}, {img::Close, 0xb71c1c, u"\u2715"},
};

// For size 16 the corner radius is 3.2. The frame is inset half a pixel, so its 1-pixel pen falls
// on pixel centres. The scale is 16/64 = 0.25, so the font of int(64 * 0.62) = 39 points renders
// at about 10.
QPixmap tile(QColor colour, const QString& sign, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, size);
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour.darker(115));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
    p.fillPath(frame, shade);
    p.setPen(QPen(colour.darker(150), 1));
    p.drawPath(frame);
    // The sign is drawn at one size and scaled, so that every icon size
    // shares one font.
    constexpr int kDrawnSide = 64;
    // A static, so it is built on the first call and shared by every tile after that.
    static const QFont signFont = WindowFont({"DejaVu Sans"}, int(kDrawnSide * 0.62), true);
    p.scale(double(size) / kDrawnSide, double(size) / kDrawnSide);
    p.setFont(signFont);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, kDrawnSide, kDrawnSide), Qt::AlignCenter, sign);
    return pixmap;
}

// Draws its tile at the size asked for, when it is first asked for: the
// menu holds many icons and most are never shown at every size.
class TileIconEngine : public QIconEngine {
public:
    TileIconEngine(QColor colour, QString sign) : colour_(colour), sign_(std::move(sign)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Centres a square whose side is the shorter side of rect. For a 40x24 rect the side is 24
        // and the x offset is 8.
        const int side = std::min(rect.width(), rect.height());
        painter->drawPixmap(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                            pixmap(QSize(side, side), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        // Keyed by side and mode, for example "24/0". The state is ignored, so on and off share
        // one picture.
        const QString key = QStringLiteral("%1/%2").arg(side).arg(int(mode));
        auto found = cache_.find(key);
        if (found != cache_.end())
            return *found;
        // Disabled icons are drawn as a grey tile with the same sign.
        const QColor colour = mode == QIcon::Disabled ? QColor(0x9e9e9e) : colour_;
        return *cache_.insert(key, tile(colour, sign_, side));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Always square, so callers lay out exactly the side the pixmap will have.
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    // The copy has the same colour and sign but starts with an empty cache.
    QIconEngine* clone() const override { return new TileIconEngine(colour_, sign_); }

private:
    QColor colour_;
    QString sign_;
    QHash<QString, QPixmap> cache_;
};

// The tree's node picture: image 7, and image 8 while the node is selected.
class TreeNodeIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Always passes Normal, so a disabled tree node keeps its colours. Only Selected switches
        // the picture.
        iconFor(mode).paint(painter, rect, Qt::AlignCenter, QIcon::Normal, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(mode).pixmap(size, QIcon::Normal, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QIconEngine* clone() const override { return new TreeNodeIconEngine; }

private:
    // Fetched on every call; MenuIcon copies the icon out of the shared static list.
    static QIcon iconFor(QIcon::Mode mode)
    {
        return MenuIcon(mode == QIcon::Selected ? img::TreeNodeSelected : img::TreeNode);
    }
};

QIcon iconFor(QRgb colour, const char16_t* sign)
{
    // QIcon takes ownership of the engine it is given.
    return QIcon(new TileIconEngine(QColor(colour), QString::fromUtf16(sign)));
}

} // namespace

const QList<QIcon>& MenuImageList()
{
    // The lambda runs once, on first use. If two kTiles entries used the same index, the later one
    // would win.
    static const QList<QIcon> list = [] {
        QList<QIcon> icons(img::Count);
        for (const Tile& t : kTiles)
            icons[t.index] = iconFor(t.colour, t.sign);
        return icons;
    }();
    return list;
}

QIcon MenuIcon(int imageIndex)
{
    const QList<QIcon>& list = MenuImageList();
    // -1 or an index past the end gives a null icon.
    return imageIndex >= 0 && imageIndex < list.size() ? list.at(imageIndex) : QIcon();
}

QIcon TreeNodeIcon()
{
    return QIcon(new TreeNodeIconEngine);
}

QIcon ProgramIcon()
{
    // Drawn through the same tile engine as the menu icons and kept in a static for the whole run.
    static const QIcon icon = iconFor(0x1e4e8c, u"T");
    return icon;
}

QPixmap TitleStripPicture(int which, int height)
{
    // Left: the program's mark; right: a band of fading stripes.
    const int width = which == 1 ? height : height * 3;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (which == 1) {
        // The program's icon, inset 4 pixels on every side.
        p.drawPixmap(4, 4, ProgramIcon().pixmap(height - 8, height - 8));
    } else {
        for (int i = 0; i < 6; ++i) {
            // Six stripes with alpha going 90, 76, 62, 48, 34 and 20, moving 14 pixels left each
            // time, each rising towards the right by half the height.
            QColor c(255, 255, 255, 90 - i * 14);
            p.setPen(QPen(c, 3));
            const int x = width - 12 - i * 14;
            p.drawLine(x, height - 6, x + height / 2, 6);
        }
    }
    return pixmap;
}

QPixmap KeptTitleStripPicture(int which, int height, const QString& folder)
{
    // Whatever changes the drawing: which picture, its height, the face of
    // the letter, and the drawing code (its number goes up when it changes).
    QString key = QStringLiteral("title strip 1 Qt %1 picture %2 height %3")
                      .arg(QLatin1String(qVersion()))
                      .arg(which)
                      .arg(height);
    // Only picture 1 draws a letter, so only its key records whether "DejaVu Sans" is installed,
    // or "-" when it is not.
    if (which == 1)
        key += QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")) ? QStringLiteral(" DejaVu Sans")
                                                                                 : QStringLiteral(" -");
    // Must match the size TitleStripPicture produces for the same arguments.
    const QSize size(which == 1 ? height : height * 3, height);
    // The drawing is passed as a callback rather than done here, leaving CachedDrawnPicture to
    // decide whether to run it.
    return QPixmap::fromImage(
        CachedDrawnPicture(folder, key, size, [which, height] { return TitleStripPicture(which, height).toImage(); }));
}

} // namespace tervona
