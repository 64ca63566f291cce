#pragma once

#include "printing/report_job.h"
#include "printing/report_table_names.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace tervona {

class D_Genel;

// The layout report builder: reads a layout (.rap) or a merged layout
// (.brp) and builds its reports over the program's open data sets, then
// previews or prints them. A caller creates one builder, calls Yukle or
// YukleYaz once, and lets it go.
class OzelRaporF {
public:
    using TableResolver = std::function<ResolvedTable(const QString& tableName)>;

    // The program's builder (with the windows, in ozel_rapor_program.cpp):
    // tables of D_Genel and of the open list windows, the layouts folder of
    // the program folder, black and white when the workstation settings say
    // so (RENKLER); it previews in the program's window and prints on the
    // default printer.
    explicit OzelRaporF(D_Genel& genel);
    // A builder without windows: what Yukle and YukleYaz do is left to the
    // caller (preview, print).
    OzelRaporF(TableResolver resolver, QString layoutsFolder, bool blackAndWhite);
    ~OzelRaporF();

    // Preview, or print without preview. Nothing happens when the job was
    // cancelled.
    void Yukle(const QString& path);
    void YukleYaz(const QString& path);

    // The reports of a layout or merged layout, ready to be shown; empty
    // when the job was cancelled (any message has been shown).
    std::unique_ptr<ReportJob> load(const QString& path);

    enum class LoadResult { Built, FileMissing, Cancelled };
    // Builds report number `report` (0 to 3) of the job from one layout.
    LoadResult YukleGenel(int report, const QString& path);

    // The table a name stands for; nullptr when the report cannot be built.
    ReportTable* DataSetBul(const QString& tableName);

    // What Yukle and YukleYaz do with a built job; unset, nothing.
    std::function<void(ReportJob&)> preview;
    std::function<void(ReportJob&)> print;

    // The time the special values print; now by default.
    QDateTime printedAt = QDateTime::currentDateTime();

    static constexpr int kMaxReports = 4;

private:
    void loadInto(const QString& path);
    void loadMerged(const QString& path);

    TableResolver resolver_;
    QString layoutsFolder_;
    bool blackAndWhite_;
    QString mergedFolder_;  // set while the lines of a merged layout load
    bool cancelled_ = false;
    std::unique_ptr<ReportJob> job_ = std::make_unique<ReportJob>();
    QHash<DataSet*, ReportTable*> tables_;
    ReportTable* emptyTable_ = nullptr;
};

// What the print buttons of the lists and the member card do: a fresh
// builder previews a layout of Defdizayn/ ("UYELER.RAP", "UYEKART.RAP",
// "NAKILLISTESI.rap", "DEGISIKLIKLISTESI.rap").
void PreviewShippedLayout(D_Genel& genel, const QString& fileName);

// The message when a layout file is missing, and when a layout does not
// fit the window or report it is printed from.
QString MissingLayoutMessage();      // "Özel rapor dosyası bulunamadı"
QString IncompatibleLayoutMessage();

} // namespace tervona
