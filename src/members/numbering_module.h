#pragma once

#include <QString>
#include <functional>

namespace tervona {

class D_Genel;
class DataSet;

namespace fb {
class Statement;
}

// What the numbering asks of its window while it runs.
struct NumberingHooks {
    // After each row: rows done of rows listed. The window keeps painting
    // here.
    std::function<void(int done, int total)> progress;
    // Asked before each row; true ends the run there.
    std::function<bool()> stopRequested;
};

struct NumberingOutcome {
    bool ran = false;      // the clerk said yes and rows were walked
    int numbered = 0;      // rows given a number by this run
    int skipped = 0;       // rows that had a number by then
    bool stopped = false;  // ended by the stop button before the last row
};

// Bulk head-office numbers (UYENO from UYENO_GEN) for the listed members,
// one after another in the list's order, each committed at once. A number
// is written only where the row still has none in the database at that
// moment, so a number already given (by an earlier run, a card or another
// workstation numbering an overlapping list) is never replaced; such rows
// are skipped and counted. Messages go through the message interface.
class NumberingModule {
public:
    explicit NumberingModule(D_Genel& genel);
    NumberingModule(const NumberingModule&) = delete;
    NumberingModule& operator=(const NumberingModule&) = delete;

    D_Genel& genel() const { return genel_; }

    // "Üye No Ver" over the listed set (UyeNo_Ds): the question, the run
    // from its first row and the closing message. total is the number of
    // rows listed, for the progress (the rows themselves decide the end).
    // A database error ends the run with the error; the numbers given
    // before it stay.
    NumberingOutcome numberListed(DataSet& listed, int total);

    // The same without the question and the messages, for the command
    // line; a dry run counts what would be numbered and writes nothing.
    NumberingOutcome run(DataSet& listed, int total, bool dryRun = false);

    NumberingHooks hooks;

private:
    bool numberCurrent(DataSet& listed, fb::Statement& update);

    D_Genel& genel_;
};

namespace numbering_texts {
inline const QString kNothingListed = QStringLiteral("Listelenmiş kayıt bulunamadı...");
inline const QString kQuestion =
    QStringLiteral("Listelenmiş kayıtları üye numarası verilecektir. \nDevam etmek istiyor musunuz?");
inline const QString kDone = QStringLiteral("Üye No verme işlemi tamamlandı...");
inline const QString kStopped = QStringLiteral("Üye No verme işlemi durduruldu...");
// The closing message: done or stopped, how many were numbered when
// stopped, and how many were skipped.
QString ClosingMessage(const NumberingOutcome& outcome);
} // namespace numbering_texts

} // namespace tervona
