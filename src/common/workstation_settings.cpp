/*
 * Reads and writes the workstation's settings as keys of the [Ayar] section of an ini file found
 * in IniFolder(). Loading starts from a default-built WorkstationSettings and overlays each key,
 * passing the current field as the fallback, so any key that is missing or unreadable keeps its
 * default. Saving first loads the existing file so that keys and sections it does not set survive.
 * It then writes every field, RENKLER only when it has a value, and saves the file readable by its
 * owner only. The administrator password is kept in shifted form, and the two password helpers
 * convert it with ShiftText.
 */
#include "common/workstation_settings.h"

#include <QDir>

#include "common/folders.h"
#include "common/ini_file.h"
#include "common/text_rules.h"

namespace tervona {

QString DefaultBackupFolder()
{
    // homePath() uses '/', so the whole path is converted in one step; on Windows it ends in
    // \ZE_YEDEK\TERVONA5.
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/ZE_YEDEK/TERVONA5"));
}

namespace {

const QString kSection = QStringLiteral("Ayar");

namespace key {
// Changing one of these names makes existing files read that setting as its default.
const QString serverMode = QStringLiteral("ServerClient");
const QString serverName = QStringLiteral("ServerAdi");
const QString databaseFolder = QStringLiteral("DBYolu");
const QString protocol = QStringLiteral("IletisimPrt");
const QString autoBackup = QStringLiteral("OTOYEDEK");
const QString backupFolder = QStringLiteral("YEDEKDIZIN");
const QString backupPeriod = QStringLiteral("YEDEKTURU");
const QString lastUserName = QStringLiteral("USERNAME");
const QString rememberedPassword = QStringLiteral("USERPWD");
const QString rememberPassword = QStringLiteral("PWDHAT");
const QString administratorPassword = QStringLiteral("APWD");
const QString blackAndWhite = QStringLiteral("RENKLER");
} // namespace key

// A boolean that is present but unreadable counts as absent.
std::optional<bool> optionalBool(const IniFile& ini, const QString& name)
{
    // The value is read twice with opposite fallbacks. A readable "1" gives true both times, while
    // text such as "abc" gives true and then false, which shows that the reader fell back, so the
    // key counts as absent.
    if (!ini.contains(kSection, name))
        return std::nullopt;
    const bool asTrue = ini.boolValue(kSection, name, true);
    const bool asFalse = ini.boolValue(kSection, name, false);
    if (asTrue != asFalse)
        return std::nullopt;
    return asTrue;
}

} // namespace

QString WorkstationSettingsPath()
{
    // File names are compared without regard to case: a settings file
    // brought over as "AYAR.INI" is the one to read and to write.
    const QString folder = IniFolder();
    // Names are joined without a separator, so IniFolder() must end with one. Among names that
    // differ only in case, the first one listed wins; a missing folder lists nothing and gives the
    // default name.
    const QStringList existing = QDir(folder).entryList({QStringLiteral("*")}, QDir::Files);
    for (const QString& name : existing)
        if (name.compare(QStringLiteral("Ayar.Ini"), Qt::CaseInsensitive) == 0)
            return folder + name;
    return folder + QStringLiteral("Ayar.Ini");
}

WorkstationSettings LoadWorkstationSettings()
{
    return LoadWorkstationSettings(WorkstationSettingsPath());
}

WorkstationSettings LoadWorkstationSettings(const QString& path)
{
    WorkstationSettings s;
    IniFile ini;
    // A missing or unreadable file returns the defaults untouched.
    if (!ini.load(path))
        return s;
    s.serverMode = ini.boolValue(kSection, key::serverMode, s.serverMode);
    s.serverName = ini.value(kSection, key::serverName, s.serverName);
    s.databaseFolder = ini.value(kSection, key::databaseFolder, s.databaseFolder);
    s.protocol = ini.value(kSection, key::protocol, s.protocol);
    s.autoBackup = ini.boolValue(kSection, key::autoBackup, s.autoBackup);
    s.backupFolder = ini.value(kSection, key::backupFolder, s.backupFolder);
    s.backupPeriod = ini.intValue(kSection, key::backupPeriod, s.backupPeriod);
    s.lastUserName = ini.value(kSection, key::lastUserName, s.lastUserName);
    s.rememberedPassword = ini.value(kSection, key::rememberedPassword, s.rememberedPassword);
    s.rememberPassword = ini.boolValue(kSection, key::rememberPassword, s.rememberPassword);
    s.shiftedAdministratorPassword =
        ini.value(kSection, key::administratorPassword, s.shiftedAdministratorPassword);
    // RENKLER alone goes through optionalBool, so its absence stays visible instead of becoming
    // false.
    s.blackAndWhitePrinting = optionalBool(ini, key::blackAndWhite);
    return s;
}

bool SaveWorkstationSettings(const WorkstationSettings& settings)
{
    return SaveWorkstationSettings(settings, WorkstationSettingsPath());
}

bool SaveWorkstationSettings(const WorkstationSettings& settings, const QString& path)
{
    IniFile ini;
    ini.load(path); // keeps what others wrote; a missing file starts empty
    // Every field but RENKLER is written, defaults included, so a saved file holds the full set of
    // keys.
    ini.setBool(kSection, key::serverMode, settings.serverMode);
    ini.setValue(kSection, key::serverName, settings.serverName);
    ini.setValue(kSection, key::databaseFolder, settings.databaseFolder);
    ini.setValue(kSection, key::protocol, settings.protocol);
    ini.setBool(kSection, key::autoBackup, settings.autoBackup);
    ini.setValue(kSection, key::backupFolder, settings.backupFolder);
    ini.setInt(kSection, key::backupPeriod, settings.backupPeriod);
    ini.setValue(kSection, key::lastUserName, settings.lastUserName);
    ini.setValue(kSection, key::rememberedPassword, settings.rememberedPassword);
    ini.setBool(kSection, key::rememberPassword, settings.rememberPassword);
    ini.setValue(kSection, key::administratorPassword, settings.shiftedAdministratorPassword);
    // No window sets RENKLER; whatever the file holds stays unless a value is given.
    if (settings.blackAndWhitePrinting.has_value())
        ini.setBool(kSection, key::blackAndWhite, *settings.blackAndWhitePrinting);
    // This result is the only failure signal; a failed load above is not reported.
    return ini.save(path, IniFile::Access::OwnerOnly);
}

bool YaziciRenk(const WorkstationSettings& settings)
{
    return settings.blackAndWhitePrinting.value_or(false);
}

QString AdministratorPassword(const WorkstationSettings& settings)
{
    // Decode goes back through the code page, so a value set by SetAdministratorPassword comes
    // back as given for code-page text, and an empty value stays empty.
    return ShiftText(settings.shiftedAdministratorPassword, Shift::Decode);
}

void SetAdministratorPassword(WorkstationSettings& settings, const QString& password)
{
    settings.shiftedAdministratorPassword = ShiftText(password, Shift::Encode);
}

} // namespace tervona
