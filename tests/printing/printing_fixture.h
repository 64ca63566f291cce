/*
 * SetUp creates the schema and a subfolder. A test then adds rows and registers named data sets,
 * and builder() returns a report builder whose table names go through resolve(). Preview and print
 * both end in keep(), which saves the job as a PDF, records its page count and adds the path to
 * previewed or printed for the test to read back.
 */
#pragma once

// Reports over a real main database on the embedded engine: the members,
// the settings row and the change log, layouts written to a temporary
// layouts folder, and the produced PDF read back as lines of words
// (pdf_text.h). Layouts print with the Windows fonts' stand-ins, as in the
// programs.

#include "embedded_database.h"
#include "pdf_text.h"

#include "common/scripted_dialogs.h"
#include "common/user_dialogs.h"
#include "data/dataset.h"
#include "data/schema/schema.h"
#include "designer/layoutdoc/rap_file.h"
#include "printing/ozel_rapor.h"
#include "printing/report_output.h"
#include "startup/font_stand_ins.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tervona::test {

namespace ld = layoutdoc;

// Runs pdfinfo, waits up to 30 seconds and reads the number after "Pages:". It gives -1 when no
// such line comes back, as when the tool is missing or fails.
inline int pdfPageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Layout pieces.
inline ld::LayoutItem textItem(ld::Band band, const QString& caption, int left = 0, int top = 0, int width = 300)
{
    ld::LayoutItem i;
    i.placement = ld::placementOf(band);
    i.caption = caption;
    i.left = left;
    i.top = top;
    i.width = width;
    return i;
}

inline ld::LayoutItem dataItem(ld::Band band, const QString& table, const QString& entry, int left = 0, int top = 0,
                               int width = 300)
{
    // Starts from a text item, so position and size follow the same defaults, then marks it as a
    // data field of the given table.
    ld::LayoutItem i = textItem(band, entry + QStringLiteral("_1"), left, top, width);
    i.kind = ld::kDataField;
    i.table = table;
    i.field = entry;
    return i;
}

class PrintingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseWindowsFontStandIns();
        for (const QString& sql : schema::mainDatabase())
            db.exec(sql);
        // The "alt" subfolder is where the name-resolution test writes a layout.
        ASSERT_TRUE(QDir(layouts.path()).mkpath(QStringLiteral("alt")));
    }

    void addMember(int key, const QString& name, const QString& surname, const QString& branch = QStringLiteral("MERKEZ"),
                   const QString& workplace = QStringLiteral("OKUL"))
    {
        // The key goes into both BLUYEKODU and UYENO, and SUBEKODU is S1 for every member.
        db.exec(QStringLiteral("INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, SUBEADI, SUBEKODU, ISYERIADI) "
                               "VALUES (%1, %1, '%2', '%3', '%4', 'S1', '%5')")
                    .arg(key)
                    .arg(name, surname, branch, workplace));
    }

    // An open data set of the test database.
    DataSet& query(const QString& sql)
    {
        // The fixture owns each data set through unique_ptr, so the returned reference, and the
        // pointer kept by table(), stay valid as the vector grows.
        dataSets.push_back(std::make_unique<DataSet>(db.connection, *db.transaction, QStringLiteral("Q")));
        dataSets.back()->setSelectSql(sql);
        dataSets.back()->open();
        return *dataSets.back();
    }

    // Table names of the layouts under test and what they stand for.
    void table(const QString& name, DataSet& dataSet) { tables[name] = &dataSet; }

    ResolvedTable resolve(const QString& name) const
    {
        // An empty name or "Özel Değerler" needs no data set, and "Kapalı Liste" plays a list
        // whose window is closed. A registered name is found, and anything else is unknown.
        if (name.isEmpty() || name == QStringLiteral("Özel Değerler"))
            return {ResolvedTable::Empty, nullptr};
        if (name == QStringLiteral("Kapalı Liste"))
            return {ResolvedTable::WindowNotOpen, nullptr};
        if (DataSet* ds = tables.value(name))
            return {ResolvedTable::Found, ds};
        return {ResolvedTable::Unknown, nullptr};
    }

    // A builder whose preview and print each keep the job as a PDF.
    std::unique_ptr<OzelRaporF> builder(bool blackAndWhite = false)
    {
        auto b = std::make_unique<OzelRaporF>([this](const QString& n) { return resolve(n); }, layouts.path(),
                                              blackAndWhite);
        // A fixed print time keeps dates and times on the page the same on every run.
        b->printedAt = QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7));
        b->preview = [this](ReportJob& job) { keep(job, previewed); };
        b->print = [this](ReportJob& job) { keep(job, printed); };
        return b;
    }

    void keep(ReportJob& job, QStringList& into)
    {
        // The file number is the count of jobs kept so far, so successive jobs get out0.pdf,
        // out1.pdf and so on, whichever list they join.
        const QString pdf = layouts.filePath(QStringLiteral("out%1.pdf").arg(previewed.size() + printed.size()));
        ASSERT_TRUE(saveJobAsPdf(job, pdf));
        pages.push_back(job.pageCount());
        into << pdf;
    }

    QString writeLayout(const QString& name, const ld::LayoutDocument& d)
    {
        const QString path = layouts.filePath(name);
        // EXPECT rather than ASSERT, so a failed write still returns the path and the test goes on
        // to its own checks.
        EXPECT_TRUE(ld::writeLayoutFile(path, d));
        return path;
    }

    // Members are destroyed in reverse order, so the dialogs recorder outlives the scope that
    // routes dialogs to it.
    EmbeddedDatabase db;
    ScriptedDialogs dialogs;
    ScopedUserDialogs useDialogs{dialogs};
    QTemporaryDir layouts;
    QMap<QString, DataSet*> tables;
    std::vector<std::unique_ptr<DataSet>> dataSets;
    QStringList previewed;
    QStringList printed;
    std::vector<int> pages;
};

} // namespace tervona::test
