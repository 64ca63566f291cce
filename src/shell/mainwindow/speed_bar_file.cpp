/*
 * Writes a SpeedBarArrangement to an ini file and reads it back through IniFile. The bar's dock,
 * size and floating position go under [SpeedBar], and each shown button goes under [Buttons] as
 * "left,top". Loading gives nothing only for a missing or unreadable file or one without the bar
 * section.
 */
#include "shell/mainwindow/speed_bar_file.h"

#include "common/ini_file.h"

#include <QFileInfo>

namespace tervona {

namespace {

const QString kBar = QStringLiteral("SpeedBar");
const QString kButtons = QStringLiteral("Buttons");

// One table serves both directions, so a new dock kind needs only one more row.
const std::pair<SpeedBarArrangement::Dock, const char*> kDockNames[] = {
    {SpeedBarArrangement::Dock::Left, "Left"},     {SpeedBarArrangement::Dock::Top, "Top"},
    {SpeedBarArrangement::Dock::Right, "Right"},   {SpeedBarArrangement::Dock::Bottom, "Bottom"},
    {SpeedBarArrangement::Dock::Floating, "Floating"},
};

QString dockName(SpeedBarArrangement::Dock dock)
{
    for (const auto& [d, name] : kDockNames)
        if (d == dock)
            return QString::fromLatin1(name);
    return QStringLiteral("Right");
}

SpeedBarArrangement::Dock dockOf(const QString& name)
{
    // Names match regardless of case, and an unknown or empty name docks the bar on the right.
    for (const auto& [d, text] : kDockNames)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return d;
    return SpeedBarArrangement::Dock::Right;
}

} // namespace

bool SaveSpeedBarFile(const QString& path, const SpeedBarArrangement& a)
{
    IniFile ini;
    // All five values are written even when they are zero, so a docked bar stores a zero size and
    // position.
    ini.setValue(kBar, QStringLiteral("Dock"), dockName(a.dock));
    ini.setInt(kBar, QStringLiteral("Width"), a.width);
    ini.setInt(kBar, QStringLiteral("Height"), a.height);
    ini.setInt(kBar, QStringLiteral("FloatLeft"), a.floatingLeft);
    ini.setInt(kBar, QStringLiteral("FloatTop"), a.floatingTop);
    for (const auto& p : a.shown)
        ini.setValue(kButtons, p.button, QStringLiteral("%1,%2").arg(p.left).arg(p.top));
    return ini.save(path);
}

std::optional<SpeedBarArrangement> LoadSpeedBarFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    IniFile ini;
    if (!ini.load(path) || !ini.sections().contains(kBar, Qt::CaseInsensitive))
        return std::nullopt;
    SpeedBarArrangement a;
    a.dock = dockOf(ini.value(kBar, QStringLiteral("Dock")));
    // Missing or unreadable numbers become 0, which applyArrangement takes as no stored size.
    a.width = ini.intValue(kBar, QStringLiteral("Width"), 0);
    a.height = ini.intValue(kBar, QStringLiteral("Height"), 0);
    a.floatingLeft = ini.intValue(kBar, QStringLiteral("FloatLeft"), 0);
    a.floatingTop = ini.intValue(kBar, QStringLiteral("FloatTop"), 0);
    for (const QString& button : ini.keys(kButtons)) {
        const QStringList place = ini.value(kButtons, button).split(QLatin1Char(','));
        bool leftOk = false;
        bool topOk = false;
        const int left = place.value(0).trimmed().toInt(&leftOk);
        const int top = place.value(1).trimmed().toInt(&topOk);
        // Entries that are not exactly two integers are skipped: "2,4" is kept, but "2", "2,4,6"
        // and "a,4" are not. KeepExistingButtons later sorts the kept entries by place.
        if (place.size() == 2 && leftOk && topOk)
            a.shown.push_back({button, left, top});
    }
    return a;
}

} // namespace tervona
