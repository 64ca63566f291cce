/*
 * Imports members from a spreadsheet, one row at a time, into the member data set of the general
 * data module. run checks the options and opens a SpreadsheetReader to get the row count. plan
 * then resolves the marked mapping rows once into member field indexes and column numbers. Each
 * data row is either only converted and checked (dry run) or appended, filled and posted. Posting
 * runs under KeptMessages, so information from the member rules becomes error lines. The first
 * refused post stops the import. The progress and finishing callbacks and one closing InfoBox
 * report the outcome.
 */
#include "output/member_import.h"

#include "common/error_table.h"
#include "common/silent_abort.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/dataset.h"
#include "data/fb/fb_error.h"
#include "output/member_import_texts.h"
#include "output/member_import_values.h"
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_reader.h"

#include <QFileInfo>

#include <algorithm>

namespace tervona {

namespace {

namespace texts = member_import_texts;

// Message texts are stored as UTF-8 char arrays and decoded here.
QString tr8(const char* text)
{
    return QString::fromUtf8(text);
}

// What the member rules tell while a row is saved is kept for the
// import's own message instead of being shown box by box; questions still
// reach the clerk.
class KeptMessages : public UserDialogs {
public:
    explicit KeptMessages(UserDialogs& inner) : inner_(inner) {}
    // Information texts in the order they arrived. run turns each into an error line for the row,
    // and may first take the last one as the stop reason.
    QStringList told;

    // Only information is captured, and its caption is dropped. Every question method forwards to
    // the wrapped dialogs, so the clerk still answers them.
    void information(const QString&, const QString& text) override { told << text; }
    DialogAnswer askYesNo(const QString& caption, const QString& text, DialogAnswer preselected) override
    {
        return inner_.askYesNo(caption, text, preselected);
    }
    DialogAnswer askYesNoCancel(const QString& caption, const QString& text) override
    {
        return inner_.askYesNoCancel(caption, text);
    }
    DialogAnswer askOkCancel(const QString& caption, const QString& text) override
    {
        return inner_.askOkCancel(caption, text);
    }
    std::optional<QString> inputText(const QString& caption, const QString& prompt, const QString& initial) override
    {
        return inner_.inputText(caption, prompt, initial);
    }

private:
    UserDialogs& inner_;
};

// One marked line of the mapping, resolved against the member data set.
struct PlannedField {
    // The letters as typed, trimmed and upper-cased. They are kept for the error lines even when
    // they are unusable.
    QString letters;
    int column = 0;       // 0: no usable column
    int field = -1;       // index in Uye_Ds; -1: no such column
    QString problem;      // why every row gets an error line for it
};

// Unmarked rows are left out. Problems are tested in order: no such field or a calculated field,
// then no letters, then a column number outside 1 to 104. A row therefore carries only the first
// problem it meets. Rows with a problem are still kept, so that every data row reports them.
std::vector<PlannedField> plan(DataSet& members, const ImportMapping& mapping)
{
    std::vector<PlannedField> fields;
    for (const ImportMappingRow& row : mapping) {
        if (!row.transfer)
            continue;
        PlannedField f;
        f.letters = row.column.trimmed().toUpper();
        f.field = members.fieldIndex(row.field);
        // A calculated field cannot take a value, so it is treated as an absent field.
        if (f.field >= 0 && members.fieldDef(f.field).isCalculated())
            f.field = -1;
        f.column = ColumnNumber(f.letters);
        if (f.field < 0)
            f.problem = row.field + QLatin1Char(' ') + tr8(texts::kNoSuchField);
        else if (f.letters.isEmpty())
            f.problem = row.field + QLatin1Char(' ') + tr8(texts::kNoColumn);
        else if (f.column < 1 || f.column > 104)
            f.problem = QLatin1Char('\'') + f.letters + QStringLiteral("' ") + tr8(texts::kBadColumn);
        fields.push_back(f);
    }
    return fields;
}

// errorLine(7, "F", text) gives "7.Satir : F text". Row-level errors pass empty letters, which
// leaves two spaces before the text.
QString errorLine(int row, const QString& letters, const QString& error)
{
    return QString::number(row) + QStringLiteral(".Satir : ") + letters + QLatin1Char(' ') + error;
}

// Controls are disabled for the lifetime of the object and enabled again on every exit from its
// scope, including exits by exception.
class ControlsOff {
public:
    explicit ControlsOff(DataSet& d) : d_(d) { d_.disableControls(); }
    ~ControlsOff() { d_.enableControls(); }

private:
    DataSet& d_;
};

// The member data set on no rows, ready for new members.
void openEmpty(DataSet& members)
{
    members.setSelectSql(QStringList{QStringLiteral("SELECT * FROM UYE"), QStringLiteral("WHERE BLUYEKODU IS NULL")});
    members.open();
}

// Passes the database error's message and facts through the error table, which gives the text
// shown to the clerk.
QString databaseErrorText(const fb::FbError& e)
{
    return LookUpErrorTable({e.message(), e.facts(), {}}).text;
}

} // namespace

MemberImport::MemberImport(D_Genel& genel) : genel_(genel) {}

MemberImportResult MemberImport::run(const MemberImportOptions& options, const ImportMapping& mapping)
{
    MemberImportResult result;
    const QString unfinished = tr8(options.openOffice ? texts::kOpenOfficeUnfinished : texts::kExcelUnfinished);
    // These three early returns leave the outcome NotStarted and call neither callback.
    if (options.fileName.trimmed().isEmpty()) {
        InfoBox(tr8(options.openOffice ? texts::kOpenOfficeName : texts::kExcelName));
        return result;
    }
    if (!QFileInfo(options.fileName).isFile()) {
        InfoBox(options.fileName + QStringLiteral("\r\n") + tr8(texts::kFileMissing));
        return result;
    }
    if (std::none_of(mapping.begin(), mapping.end(), [](const ImportMappingRow& r) { return r.transfer; })) {
        InfoBox(unfinished + QStringLiteral("\r\n") + tr8(texts::kMarkFields));
        return result;
    }

    // Row numbers are 1-based, and a heading row moves the first data row to 2.
    result.firstRow = options.firstRowHeadings ? 2 : 1;
    SpreadsheetReader reader(options.openOffice ? SpreadsheetKind::OpenOffice : SpreadsheetKind::Excel,
                             options.fileName, options.sheet);
    try {
        reader.open();
        // A sheet holding only its heading row gives firstRow 2 and lastRow 1. The loop then runs
        // zero times and the result is Finished with nothing saved.
        result.lastRow = reader.usedRows();
    } catch (const SpreadsheetError& e) {
        result.outcome = MemberImportResult::Outcome::Unreadable;
        result.reason = e.message();
        // Unlike the early returns, an unreadable file reaches finishing, with outcome Unreadable,
        // before the message box.
        if (finishing)
            finishing(result);
        InfoBox(unfinished + QStringLiteral("\r\n") + e.message());
        return result;
    }

    DataSet& members = genel_.Uye_Ds;
    // A closed member set is opened empty; an already open set is appended to as it stands.
    if (!members.isActive())
        openEmpty(members);
    const std::vector<PlannedField> fields = plan(members, mapping);
    // These two indexes let the dry run check the values a member must have without posting.
    const int nameField = members.fieldIndex(QStringLiteral("ADI"));
    const int surnameField = members.fieldIndex(QStringLiteral("SOYADI"));
    // Set before the loop; only a refused post changes it.
    result.outcome = MemberImportResult::Outcome::Finished;
    {
        ControlsOff quiet(members);
        for (int row = result.firstRow; row <= result.lastRow; ++row) {
            // A dry run converts each cell exactly as a real run would. Nothing is appended or
            // posted, so the member rules never run. saved counts every checked row, with or
            // without errors.
            if (options.dryRun) {
                QString name, surname;
                for (const PlannedField& f : fields) {
                    if (!f.problem.isEmpty()) {
                        result.errors << errorLine(row, f.letters, f.problem);
                        continue;
                    }
                    const ConvertedCell c = ConvertCellText(members.fieldDef(f.field), reader.cellText(f.column, row));
                    if (!c.ok())
                        result.errors << errorLine(row, f.letters, c.error);
                    else if (f.field == nameField)
                        name = c.value.toString();
                    else if (f.field == surnameField)
                        surname = c.value.toString();
                }
                // Only the first of the two missing values is reported. A row whose name column is
                // unmarked, has a problem or failed to convert also counts as missing.
                if (name.trimmed().isEmpty())
                    result.errors << errorLine(row, QString(), QStringLiteral("Üyenin adını girmediniz."));
                else if (surname.trimmed().isEmpty())
                    result.errors << errorLine(row, QString(), QStringLiteral("Üyenin soyadını girmediniz."));
                ++result.saved;
            } else {
                // A cell that fails to convert is only reported, and its field keeps the value it
                // had after append. The row is still posted.
                members.append();
                for (const PlannedField& f : fields) {
                    if (!f.problem.isEmpty()) {
                        result.errors << errorLine(row, f.letters, f.problem);
                        continue;
                    }
                    const ConvertedCell c = ConvertCellText(members.fieldDef(f.field), reader.cellText(f.column, row));
                    if (c.ok())
                        members.field(f.field).setValue(c.value);
                    else
                        result.errors << errorLine(row, f.letters, c.error);
                }
                // KeptMessages wraps the current dialogs and is installed only around the post, so
                // information raised while posting is collected instead of shown.
                KeptMessages kept(userDialogs());
                QString stop;
                try {
                    ScopedUserDialogs keep(kept);
                    // The post runs only while the set is still inserting.
                    if (members.state() == DataSetState::Insert)
                        members.post();
                } catch (const SilentAbort&) {
                    // A silent abort carries no text of its own. The last information message is
                    // taken as the reason and removed, so it is not listed twice. Without one, a
                    // fixed text is used.
                    stop = kept.told.isEmpty() ? QStringLiteral("Kayıt yapılamadı.") : kept.told.takeLast();
                } catch (const fb::FbError& e) {
                    stop = databaseErrorText(e);
                } catch (const DataError& e) {
                    stop = e.message();
                }
                // The remaining information messages become row errors even when the post
                // succeeded.
                for (const QString& told : kept.told)
                    result.errors << errorLine(row, QString(), told);
                // Any stop reason ends the whole import at this row. An unposted insert is
                // cancelled, later rows are never read, and saved counts only the rows posted
                // before this one.
                if (!stop.isEmpty()) {
                    result.outcome = MemberImportResult::Outcome::Stopped;
                    result.stoppedAtRow = row;
                    result.reason = stop;
                    result.errors << errorLine(row, QString(), stop);
                    if (members.isEditing())
                        members.cancel();
                    break;
                }
                ++result.saved;
                // the saved rows need not stay in memory: a long sheet would
                // hold every member it made
                if (result.saved % 1000 == 0 && members.state() == DataSetState::Browse)
                    openEmpty(members);
            }
            // Reported in both modes; a stopped row breaks out of the loop before reaching it.
            if (progress)
                progress(row, result.lastRow);
        }
    }
    // By this point the scope of ControlsOff has ended, so the data set's controls are already
    // back on.
    reader.close();
    if (finishing)
        finishing(result);

    // Exactly one closing message is shown: the dry-run summary, the stop report with row, reason
    // and saved count, the done text, or a pointer to the error page.
    if (options.dryRun) {
        InfoBox(result.errors.isEmpty()
                    ? tr8(texts::kCheckClean).arg(result.saved)
                    : tr8(texts::kCheckProblems).arg(result.saved).arg(result.errors.size()));
    } else if (result.outcome == MemberImportResult::Outcome::Stopped) {
        InfoBox(tr8(texts::kStopped).arg(result.stoppedAtRow).arg(result.reason).arg(result.saved));
    } else if (result.errors.isEmpty()) {
        InfoBox(tr8(options.openOffice ? texts::kOpenOfficeDone : texts::kExcelDone));
    } else {
        InfoBox(tr8(texts::kProblems));
    }
    return result;
}

} // namespace tervona
