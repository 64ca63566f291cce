/*
 * Decides whether this program may work on the database by comparing its version with the one
 * stored in AYAR.PROG_SURUM, and words the message shown when they differ. SurumKontrol either
 * writes the program's version into Ayar_Ds (server mode or an administrator session) or reads it
 * from Ayar_Q and passes it to VersionDisagreementMessage. An empty message means the versions
 * agree.
 */
#include "shell/login/version_agreement.h"

#include "common/cp1254.h"
#include "common/program_version.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/session_state.h"

namespace tervona {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// "s5.05.03" → "5.05.03"
QString withoutFirstCharacter(const QString& version)
{
    return version.mid(1);
}

} // namespace

QString VersionDisagreementMessage(const QString& databaseVersion, const QString& programVersion)
{
    // The versions are compared as the bytes they are stored as.
    const int order = toCp1254(programVersion).compare(toCp1254(databaseVersion));
    // Equal bytes mean agreement, and the empty result lets SurumKontrol go on.
    if (order == 0)
        return {};
    const QString db = withoutFirstCharacter(databaseVersion);
    const QString program = withoutFirstCharacter(programVersion);
    QString text = QStringLiteral("Problem :") + kCrLf + QStringLiteral("    Server-Client sürüm uyuşmazlığı;") + kCrLf
        + QStringLiteral("    Server Bilgisayarda kullanılan sürüm : ") + db + kCrLf
        + QStringLiteral("    Client Bilgisayarda kullanılan sürüm : ") + program + kCrLf + kCrLf
        + QStringLiteral("Çözüm : ") + kCrLf;
    // A negative order means the program's bytes sort first. For example, program "s5.05.03"
    // against database "s5.05.04" asks this computer to install 5.05.04; a newer program is
    // offered both ways out.
    if (order < 0) {
        text += QStringLiteral("    Bilgisayarınıza ") + kProgramName + u' ' + db + QStringLiteral(" sürümünü yükleyiniz...");
    } else {
        text += QStringLiteral("    Server Bilgisayara ") + kProgramName + u' ' + program
            + QStringLiteral(" sürümünü yükleyiniz veya") + kCrLf + QStringLiteral("    Bilgisayarınıza ")
            + kProgramName + u' ' + db + QStringLiteral(" sürümünü yükleyiniz...");
    }
    return text;
}

bool SurumKontrol(D_Genel& genel, bool administratorSession)
{
    const QString program = ProgramVersion();
    const QString field = QStringLiteral("PROG_SURUM");
    if (session().ServerMode || administratorSession) {
        DataSet& ayar = genel.Ayar_Ds;
        if (!ayar.isActive())
            ayar.open();
        // Only an existing row is changed, and only when its value differs, so a repeated start
        // posts nothing; an empty AYAR table gets no row here.
        if (!ayar.isEmpty() && ayar.value(field).toString() != program) {
            ayar.edit();
            ayar.setValue(field, program);
            ayar.post();
        }
        return true;
    }
    DataSet& settings = genel.Ayar_Q;
    if (!settings.isActive())
        genel.RefreshSettingsQuery();
    // An empty settings query compares as an empty database version, so a nonempty program version
    // yields a message.
    const QString database = settings.isEmpty() ? QString() : settings.value(field).toString();
    const QString message = VersionDisagreementMessage(database, program);
    if (message.isEmpty())
        return true;
    InfoBox(message);
    return false;
}

} // namespace tervona
