/*
 * Runs the bulk SMS send as a command. parse turns the arguments into Options, and RunSmsCommand
 * then opens the program's databases with the password. Inside them send builds the recipient
 * list, either from a saved list file or from a member selection built from the filters, with
 * every selected member marked. It then writes the request file directly (--no-gateway) or hands
 * it to MessagingModule to write and start the gateway. Each failure ends with kFailed, and kDone
 * means the file was written and any requested gateway start succeeded.
 */
#include "maintenance/sms_command.h"

#include "maintenance/command_frame.h"
#include "maintenance/exit_status.h"

#include "common/folders.h"
#include "common/list_filter.h"
#include "data/d_genel.h"
#include "messaging/messaging_module.h"
#include "messaging/sms_list_file.h"
#include "messaging/sms_recipient_filter.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace tervona {

namespace {

// Shown by ReadCommandOptions when the arguments are refused.
const char* const kUsage =
    "Kullanım:\n"
    "  tervona-admin send-sms --message METİN --list LİSTE.sms\n"
    "  tervona-admin send-sms --message METİN [--filter ALAN=DEĞER ...] [--members K1,K2,...]\n"
    "                         [--sort SIRA] [--reverse]\n"
    "Her biri ayrıca: --program-folder KLASÖR --password PAROLA [--no-gateway]\n"
    "Alanlar: SUBEADI, SUBEKODU, ADI, SOYADI, IL, UYENO_BAS, UYENO_SON, SADECECEP=1,\n"
    "         DOGUMTARIHI_BAS=GG.AA.YYYY ... (Toplu SMS penceresinin alanları)\n";

// What the rules would tell the clerk goes to the error stream; a question
// is answered No, so nothing is sent that the window would have asked about.
struct Options {
    QString programFolder;
    QString password;
    QString message;
    QString list;
    // Typed values keyed by filter name: a QDate for date keys, a bool for flag keys, text
    // otherwise.
    FilterValues filter;
    QString members;
    // Set whenever --members is given, so the selection is limited to the listed member keys.
    bool restricted = false;
    // Zero-based index into SmsSortEntries; the command line gives it one-based.
    int sort = 0;
    bool reverse = false;
    bool noGateway = false;
};

bool isDateKey(const QString& key)
{
    // Any key containing "TARIHI" is a date, so DOGUMTARIHI_BAS takes the date path before the
    // _BAS range check below.
    return key.contains(QLatin1String("TARIHI"));
}

bool isFlagKey(const QString& key)
{
    // Flag keys become bools: "1" or "evet" in any case is true, any other value false.
    return key == sms_filter::kMobileOnly || key == QLatin1String("KONFGYK") || key == QLatin1String("SENGYK")
           || key == QLatin1String("SUBEGYK");
}

bool addFilter(const QString& pair, FilterValues& values, QString& problem)
{
    // Split at the first '='. The key is trimmed and uppercased, while the value is kept as typed.
    // For example "uyeno_bas=12" gives UYENO_BAS and "12".
    const qsizetype eq = pair.indexOf(u'=');
    const QString key = eq < 0 ? pair.toUpper() : pair.left(eq).trimmed().toUpper();
    const QString value = eq < 0 ? QString() : pair.mid(eq + 1);
    const bool branch = key == QLatin1String("SUBEADI") || key == QLatin1String("SUBEKODU");
    // A pair without '=' is refused. SUBEADI and SUBEKODU are accepted even though they are not in
    // SmsFilterKeys.
    if (eq < 0 || (!branch && !SmsFilterKeys().contains(key))) {
        problem = QStringLiteral("Bilinmeyen filtre: %1").arg(pair);
        return false;
    }
    if (isDateKey(key)) {
        const QDate day = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
        // For example "31.02.2020" is not a valid day and is refused with the key and value in the
        // message.
        if (!day.isValid()) {
            problem = QStringLiteral("%1 GG.AA.YYYY biçiminde bir gün olmalı: %2").arg(key, value);
            return false;
        }
        values.insert(key, day);
    } else if (isFlagKey(key)) {
        values.insert(key, value == QLatin1String("1") || value.compare(QLatin1String("evet"), Qt::CaseInsensitive) == 0);
    } else if (key.endsWith(QLatin1String("_BAS")) || key.endsWith(QLatin1String("_SON"))) {
        // Keys ending _BAS or _SON that are not dates must pass IsFilterNumber; "12a" for
        // UYENO_BAS is refused.
        if (!IsFilterNumber(value)) {
            problem = QStringLiteral("%1 bir sayı olmalı: %2").arg(key, value);
            return false;
        }
        values.insert(key, value);
    } else {
        values.insert(key, value);
    }
    return true;
}

bool parse(const QStringList& arguments, Options& o, QString& problem)
{
    QCommandLineParser p;
    for (const char* name : {"program-folder", "password", "message", "list", "filter", "members", "sort"})
        p.addOption({QLatin1String(name), QString(), QStringLiteral("value")});
    p.addOption({QStringLiteral("reverse"), QString()});
    p.addOption({QStringLiteral("no-gateway"), QString()});
    // QCommandLineParser takes the first element as the program name, so one is put in front of
    // the real arguments.
    if (!p.parse(QStringList{QStringLiteral("tervona-admin send-sms")} + arguments)) {
        problem = p.errorText();
        return false;
    }
    if (!p.positionalArguments().isEmpty()) {
        problem = QStringLiteral("Fazla argüman: %1").arg(p.positionalArguments().join(u' '));
        return false;
    }
    o.programFolder = ProgramFolderOption(p);
    o.password = p.value(QStringLiteral("password"));
    o.message = p.value(QStringLiteral("message"));
    o.list = p.value(QStringLiteral("list"));
    o.reverse = p.isSet(QStringLiteral("reverse"));
    o.noGateway = p.isSet(QStringLiteral("no-gateway"));
    if (o.programFolder.isEmpty() || o.password.isEmpty()) {
        problem = QStringLiteral("--program-folder ve --password verilmeli.");
        return false;
    }
    // A --message of only blanks is treated as missing.
    if (!p.isSet(QStringLiteral("message")) || o.message.trimmed().isEmpty()) {
        problem = QStringLiteral("--message ile gönderilecek mesaj verilmeli.");
        return false;
    }
    // The limit counts QString characters (UTF-16 units), e.g. a 161-character text is refused
    // with its length.
    if (o.message.size() > 160) {
        problem = QStringLiteral("Mesaj en çok 160 karakter olabilir (%1 karakter verildi).").arg(o.message.size());
        return false;
    }
    // --reverse counts as a selection option too, so "--list x.sms --reverse" is refused.
    const bool filtered = p.isSet(QStringLiteral("filter")) || p.isSet(QStringLiteral("members"))
                          || p.isSet(QStringLiteral("sort")) || o.reverse;
    if (!o.list.isEmpty() && filtered) {
        problem = QStringLiteral("--list ile filtre birlikte verilemez.");
        return false;
    }
    // Each --filter is applied in order; the first bad pair stops parsing with its problem set.
    for (const QString& pair : p.values(QStringLiteral("filter")))
        if (!addFilter(pair, o.filter, problem))
            return false;
    if (p.isSet(QStringLiteral("members"))) {
        o.members = p.value(QStringLiteral("members"));
        o.restricted = true;
        // The keys ParseMemberKeySet returns must match the number of non-empty comma pieces. For
        // example "1,,2" has two pieces, and any piece it does not turn into its own key makes the
        // counts differ.
        if (ParseMemberKeySet(o.members).size() != o.members.split(u',', Qt::SkipEmptyParts).size()) {
            problem = QStringLiteral("--members virgülle ayrılmış üye kodları olmalı: %1").arg(o.members);
            return false;
        }
    }
    if (p.isSet(QStringLiteral("sort"))) {
        bool number = false;
        // One-based on the command line: "--sort 3" becomes index 2. Text that is not a number
        // sets `number` to false and is refused.
        o.sort = p.value(QStringLiteral("sort")).toInt(&number) - 1;
        if (!number || o.sort < 0 || o.sort >= int(SmsSortEntries().size())) {
            problem = QStringLiteral("--sort 1 ile %1 arasında olmalı.").arg(SmsSortEntries().size());
            return false;
        }
    }
    return true;
}

int send(D_Genel& genel, const Options& o, QTextStream& out, QTextStream& err)
{
    MessagingModule messaging(genel);
    SmsRecipientList list;
    // A saved list keeps its own marks; the file must exist before it is loaded.
    if (!o.list.isEmpty()) {
        if (!QFileInfo(o.list).isFile()) {
            err << "Liste dosyası bulunamadı: " << o.list << "\n";
            return kFailed;
        }
        const MemTableRead read = LoadSmsList(list, o.list);
        if (!read.ok()) {
            err << read.problem << "\n";
            return kFailed;
        }
    } else {
        SmsSelection selection;
        selection.values = o.filter;
        // The selection runs with the head-office scope and no branch code of its own.
        selection.scope = {true, QString()};
        selection.restricted = o.restricted;
        selection.memberKeys = ParseMemberKeySet(o.members);
        selection.sortIndex = o.sort;
        selection.reverse = o.reverse;
        const MessagingModule::Selected selected = messaging.selectRecipients(selection, list);
        // No message is written here when the selection lists nothing usable.
        if (!selected.listed)
            return kFailed;
        // Every selected member is marked, since there is no window for the clerk to untick
        // anyone.
        list.markAll(true);
    }
    // The listed count and the sendable count are printed separately, since they can differ.
    out << list.size() << " kayıt listelendi, " << list.sendableCount() << " alıcı yazılacak.\n";
    if (o.noGateway) {
        // Without the gateway the request file is written straight into the SMS folder, named from
        // the current time, and the module's send is not used.
        const SmsRequestWrite file =
            WriteSmsRequestFile(SmsFolder(), SmsRequestContent(o.message, list), QDateTime::currentDateTime());
        if (!file.ok()) {
            err << file.problem << "\n";
            return kFailed;
        }
        out << QDir::toNativeSeparators(file.path) << " yazıldı.\n";
        return kDone;
    }
    // The module writes the file and starts the gateway. A failed write and a failed start both
    // end in kFailed, the latter after the file path was printed.
    const MessagingModule::Sent sent = messaging.send(o.message, list);
    if (!sent.file.ok())
        return kFailed;
    out << QDir::toNativeSeparators(sent.file.path) << " yazıldı.\n";
    if (!sent.gatewayStarted)
        return kFailed;
    out << "SMS programı başlatıldı.\n";
    return kDone;
}

} // namespace

int RunSmsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options o;
    // A set optional means the arguments were refused or only help was asked for; its value is the
    // exit status.
    if (const std::optional<int> refused = ReadCommandOptions(arguments, parse, kUsage, o, err))
        return *refused;
    // Questions the data code would ask go to err through this object, and are answered No.
    CommandDialogs dialogs(err);
    return RunOnProgramDatabases(o.password, dialogs, out, err,
                                 [&](D_Genel& genel) { return send(genel, o, out, err); });
}

} // namespace tervona
