#include "shell/mainwindow/menu_icons.h"

#include "shell/mainwindow/menu_images.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tervona {

namespace {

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
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(size * 0.62));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, sign);
    return pixmap;
}

QIcon iconFor(const Tile& t)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(tile(QColor(t.colour), QString::fromUtf16(t.sign), size));
    return icon;
}

} // namespace

const QList<QIcon>& MenuImageList()
{
    static const QList<QIcon> list = [] {
        QList<QIcon> icons(img::Count);
        for (const Tile& t : kTiles)
            icons[t.index] = iconFor(t);
        return icons;
    }();
    return list;
}

QIcon MenuIcon(int imageIndex)
{
    const QList<QIcon>& list = MenuImageList();
    return imageIndex >= 0 && imageIndex < list.size() ? list.at(imageIndex) : QIcon();
}

QIcon ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48, 64})
            i.addPixmap(tile(QColor(0x1e4e8c), QStringLiteral("T"), size));
        return i;
    }();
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
        p.drawPixmap(4, 4, ProgramIcon().pixmap(height - 8, height - 8));
    } else {
        for (int i = 0; i < 6; ++i) {
            QColor c(255, 255, 255, 90 - i * 14);
            p.setPen(QPen(c, 3));
            const int x = width - 12 - i * 14;
            p.drawLine(x, height - 6, x + height / 2, 6);
        }
    }
    return pixmap;
}

} // namespace tervona
