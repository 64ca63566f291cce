#include "startup/font_stand_ins.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace tervona {

namespace {

const QString kLiberationSans = QStringLiteral("Liberation Sans");
const QString kLiberationSerif = QStringLiteral("Liberation Serif");
const QString kLiberationMono = QStringLiteral("Liberation Mono");

// Wine's own drawing of Tahoma, with the same widths, regular and bold.
const char* const kWineTahoma[] = {"tahoma.ttf", "tahomabd.ttf"};

void addWineTahoma(const QString& folder)
{
    // A Tahoma the workstation has, as its own or added before, is left
    // alone.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    for (const char* file : kWineTahoma) {
        const QString path = QDir(folder).filePath(QLatin1String(file));
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

const std::vector<FontStandIn>& WindowsFontStandIns()
{
    // The Liberation, Croscore and URW families are drawn to the widths of
    // the Windows ones; Carlito and Caladea to those of Calibri and Cambria.
    // MS Sans Serif, and Tahoma where Wine's is missing, have no free twin:
    // Liberation Sans comes nearest to their widths.
    static const std::vector<FontStandIn> list = {
        {QStringLiteral("Arial"), {kLiberationSans, QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")}},
        {QStringLiteral("Helvetica"), {kLiberationSans, QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")}},
        {QStringLiteral("Times New Roman"), {kLiberationSerif, QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman")}},
        {QStringLiteral("Times"), {kLiberationSerif, QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman")}},
        {QStringLiteral("Courier New"), {kLiberationMono, QStringLiteral("Cousine"), QStringLiteral("Nimbus Mono PS")}},
        {QStringLiteral("Courier"), {kLiberationMono, QStringLiteral("Cousine"), QStringLiteral("Nimbus Mono PS")}},
        {QStringLiteral("MS Sans Serif"), {kLiberationSans}},
        {QStringLiteral("Microsoft Sans Serif"), {kLiberationSans}},
        {QStringLiteral("Tahoma"), {kLiberationSans}},
        {QStringLiteral("Calibri"), {QStringLiteral("Carlito")}},
        {QStringLiteral("Cambria"), {QStringLiteral("Caladea")}},
    };
    return list;
}

void UseWindowsFontStandIns(const QString& wineFontsFolder)
{
    addWineTahoma(wineFontsFolder);
    // Qt adds a stand-in a family has already only once.
    for (const FontStandIn& s : WindowsFontStandIns())
        QFont::insertSubstitutions(s.family, s.standIns);
}

} // namespace tervona
