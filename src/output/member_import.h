#pragma once

#include "output/member_import_mapping.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tervona {

class D_Genel;

struct MemberImportOptions {
    QString fileName;
    int sheet = 1;
    bool firstRowHeadings = true;  // "Ilk Satir Basliklari icerir"
    bool openOffice = false;       // "OpenOffice kullan": only the wording of messages
    // "Kontrol Et": every row read and converted and the names checked,
    // nothing saved.
    bool dryRun = false;
};

struct MemberImportResult {
    enum class Outcome {
        NotStarted,    // no file, a missing file or no marked field: told, nothing done
        Unreadable,    // the spreadsheet could not be read: told, nothing imported
        Finished,      // every row was taken (or checked)
        Stopped,       // a row the member rules refused, or the database, ended it
    };
    Outcome outcome = Outcome::NotStarted;
    int firstRow = 0;
    int lastRow = 0;
    int saved = 0;            // members saved; rows checked in a dry run
    int stoppedAtRow = 0;
    QString reason;           // why the import stopped or the file was unreadable
    QStringList errors;       // "7.Satir : F ..." lines, the page "Hatalar"
};

// The member import of a spreadsheet, without a window: one new member
// per data row through Uye_Ds, so the member rules apply in their
// spreadsheet import mode, which must be on while this runs (the import
// window is open, or an OpenFormScope stands for it). Messages go through
// the message interface; the error lines come back in the result.
class MemberImport {
public:
    explicit MemberImport(D_Genel& genel);

    // Told after each row: the row just done and the last data row.
    std::function<void(int row, int lastRow)> progress;
    // Told when the rows are done, before the closing message: the window
    // shows its error page then.
    std::function<void(const MemberImportResult&)> finishing;

    MemberImportResult run(const MemberImportOptions& options, const ImportMapping& mapping);

private:
    D_Genel& genel_;
};

} // namespace tervona
