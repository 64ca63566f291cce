/*
 * Keeps the deduction list window's settings in KesintiAktar.Ini, under the KesintiAktar section,
 * in the ini folder. Loading starts from the struct's defaults and returns them unchanged when the
 * file can't be loaded. Each value read is checked and falls back to its default when it is wrong.
 * Saving writes every remembered field back to the same path.
 */
#include "members/dues_import_settings.h"

#include "common/folders.h"
#include "common/ini_file.h"

#include <QDir>
#include <QRegularExpression>

namespace tervona {

namespace {

const QString kSection = QStringLiteral("KesintiAktar");

// A column letter as the grid offers it ("A" ... "CZ"), else the fallback.
QString columnOr(const QString& letters, const QString& fallback)
{
    // One letter, or A to C followed by a letter, so "A" to "Z" and "AA" to "CZ" pass; " b "
    // becomes "B", while "DA" or "1" gives the fallback.
    static const QRegularExpression column(QStringLiteral("^([A-Z]|[A-C][A-Z])$"));
    const QString upper = letters.trimmed().toUpper();
    return column.match(upper).hasMatch() ? upper : fallback;
}

} // namespace

QString DuesImportWindowStatePath()
{
    return QDir(IniFolder()).filePath(QStringLiteral("KesintiAktar.Ini"));
}

DuesImportWindowState LoadDuesImportWindowState()
{
    DuesImportWindowState state;
    IniFile ini;
    if (!ini.load(DuesImportWindowStatePath()))
        return state;
    state.fileName = ini.value(kSection, QStringLiteral("DosyaAdi"));
    // A missing or out-of-range sheet is held to 1 to 100, so 0 becomes 1 and 250 becomes 100.
    state.sheet = qBound(1, ini.intValue(kSection, QStringLiteral("Sayfa"), 1), 100);
    state.firstRowHeadings = ini.boolValue(kSection, QStringLiteral("IlkSatirBaslik"), true);
    // The key is set only when the word matches one of the three words, so an unknown or empty
    // word keeps the default, Tc.
    DuesKeyFromWord(ini.value(kSection, QStringLiteral("Kimlik")), state.key);
    state.keyColumn = columnOr(ini.value(kSection, QStringLiteral("KimlikSutunu")), state.keyColumn);
    state.amountColumn = columnOr(ini.value(kSection, QStringLiteral("TutarSutunu")), state.amountColumn);
    return state;
}

bool SaveDuesImportWindowState(const DuesImportWindowState& state)
{
    IniFile ini;
    // Whether the load worked is ignored, so the save goes ahead even when the file doesn't exist
    // yet.
    ini.load(DuesImportWindowStatePath());
    ini.setValue(kSection, QStringLiteral("DosyaAdi"), state.fileName);
    ini.setInt(kSection, QStringLiteral("Sayfa"), state.sheet);
    ini.setBool(kSection, QStringLiteral("IlkSatirBaslik"), state.firstRowHeadings);
    ini.setValue(kSection, QStringLiteral("Kimlik"), DuesKeyWord(state.key));
    ini.setValue(kSection, QStringLiteral("KimlikSutunu"), state.keyColumn);
    ini.setValue(kSection, QStringLiteral("TutarSutunu"), state.amountColumn);
    return ini.save(DuesImportWindowStatePath());
}

} // namespace tervona
