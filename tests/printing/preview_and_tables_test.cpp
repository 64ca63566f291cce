// The preview window, and what table names stand for in the program.
#include "printing_fixture.h"

#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "printing/report_preview.h"
#include "common/folders.h"
#include "temp_program_folder.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace tervona;
using namespace tervona::test;
using ld::Band;

class ReportPreviewWindow : public PrintingFixture {};

TEST_F(ReportPreviewWindow, PagesZoomAndPdf)
{
    // Inserts 100 members in one statement block; with a 30-pixel detail band they are expected to
    // fill three pages.
    db.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INT = 1; BEGIN WHILE (I <= 100) DO BEGIN "
                           "INSERT INTO UYE (BLUYEKODU, ADI) VALUES (:I, 'ÜYE' || :I); I = I + 1; END END"));
    table(QStringLiteral("Üye Listesi"), query(QStringLiteral("SELECT * FROM UYE")));
    ld::LayoutDocument d;
    d.page.table = QStringLiteral("Üye Listesi");
    d.setBandPresent(Band::Detail, true, 30);
    d.items = {dataItem(Band::Detail, d.page.table, QStringLiteral("ADI-Adı"))};
    auto b = builder();
    std::unique_ptr<ReportJob> job = b->load(writeLayout(QStringLiteral("p.rap"), d));
    ASSERT_TRUE(job);
    ASSERT_EQ(job->pageCount(), 3);

    // Declared after the job, so it is destroyed before the job it shows.
    ReportPreview preview(*job);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Baskı Önizleme"));
    auto* label = preview.findChild<QLabel*>(QStringLiteral("PageLabel"));
    auto* next = preview.findChild<QToolButton*>(QStringLiteral("NextPage"));
    auto* last = preview.findChild<QToolButton*>(QStringLiteral("LastPage"));
    auto* prior = preview.findChild<QToolButton*>(QStringLiteral("PriorPage"));
    auto* image = preview.findChild<QLabel*>(QStringLiteral("PageImage"));
    ASSERT_TRUE(label && next && last && prior && image);
    // The label counts pages from 1, but currentPage counts from 0, so the last of three pages is
    // 2.
    EXPECT_EQ(label->text(), QStringLiteral("Sayfa 1 / 3"));
    EXPECT_FALSE(prior->isEnabled());
    next->click();
    EXPECT_EQ(label->text(), QStringLiteral("Sayfa 2 / 3"));
    last->click();
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(next->isEnabled());
    // Doubling the zoom doubles the pixmap width within 2 pixels for rounding, and the combo shows
    // the percentage.
    const int width = image->pixmap().width();
    preview.setZoom(2.0);
    EXPECT_NEAR(image->pixmap().width(), 2 * width, 2);
    EXPECT_EQ(preview.findChild<QComboBox*>(QStringLiteral("Zoom"))->currentText(), QStringLiteral("%200"));

    const QString pdf = layouts.filePath(QStringLiteral("kayit.pdf"));
    // The saved PDF holds all three pages, and the last member is found on page 3.
    ASSERT_TRUE(preview.saveAsPdf(pdf));
    EXPECT_EQ(pdfPageCount(pdf), 3);
    EXPECT_TRUE(containsText(pdfLines(pdf, 3, 3), QStringLiteral("ÜYE100")));
}

TEST(ReportProgramTables, NamesStandForTheProgramsDataSets)
{
    D_Dosya dosya;
    D_Genel genel(dosya);
    // Names match exactly, so the lowercase "üye kartı" is unknown, while an empty name and "Özel
    // Değerler" need no data set.
    auto resolve = [&](const QString& n) { return resolveProgramTable(n, genel); };
    EXPECT_EQ(resolve(QStringLiteral("Üye Kartı")).dataSet, &genel.Uye_Ds);
    EXPECT_EQ(resolve(QStringLiteral("Genel Bilgiler")).dataSet, &genel.Ayar_Q);
    EXPECT_EQ(resolve(QStringLiteral("Kurs Bilgileri")).dataSet, &genel.Ayar_Q);
    EXPECT_EQ(resolve(QString()).kind, ResolvedTable::Empty);
    EXPECT_EQ(resolve(QStringLiteral("Özel Değerler")).kind, ResolvedTable::Empty);
    for (const char* unknown : {"Personel Bilgileri", "Bakiyeler Listesi Alt Tpl.", "üye kartı", "X"})
        EXPECT_EQ(resolve(QString::fromUtf8(unknown)).kind, ResolvedTable::Unknown) << unknown;
    for (const QString& list : {report_tables::kUyeListesi, report_tables::kBakiyelerListesi,
                                report_tables::kTayinBilgileri, report_tables::kDegisiklikBilgileri}) {
        EXPECT_EQ(resolve(list).kind, ResolvedTable::WindowNotOpen) << list.toStdString();
        {
            OpenReportTable open(list, genel.UyeListesiQ);
            EXPECT_EQ(resolve(list).dataSet, &genel.UyeListesiQ);
            {
                OpenReportTable inner(list, genel.Genel_Q);
                EXPECT_EQ(resolve(list).dataSet, &genel.Genel_Q) << "the latest window";
            }
            EXPECT_EQ(resolve(list).dataSet, &genel.UyeListesiQ);
        }
        EXPECT_EQ(resolve(list).kind, ResolvedTable::WindowNotOpen);
    }
}

// The program's builder shows the message for a list whose window is
// closed, and cancels silently for a name it cannot print.
TEST(ReportProgramTables, BuilderMessages)
{
    TempProgramFolder folder;
    // The program's builder works under the program folder, so it is pointed at a temporary folder
    // and cleared at the end.
    setProgramFolder(folder.path());
    D_Dosya dosya;
    D_Genel genel(dosya);
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    OzelRaporF builder(genel);
    // Each call is checked against the messages so far, so the one message is tied to the list
    // whose window is closed.
    EXPECT_EQ(builder.DataSetBul(QStringLiteral("Personel Bilgileri")), nullptr);
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(builder.DataSetBul(QStringLiteral("Üye Listesi")), nullptr);
    EXPECT_EQ(dialogs.texts(), QStringList{IncompatibleLayoutMessage()});
    EXPECT_NE(builder.DataSetBul(QStringLiteral("Üye Kartı")), nullptr);
    setProgramFolder(QString());
}
