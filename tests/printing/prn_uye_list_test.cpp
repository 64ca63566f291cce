// The fixed member list of "Üye Listesi".
#include "printing_fixture.h"

#include "data/session_state.h"
#include "printing/prn_uye_list.h"

using namespace tervona;
using namespace tervona::test;

// selectSql builds the query text from the session alone: a head-office user gets every member,
// any other user gets a WHERE on the upper-cased branch code, and both share the ORDER BY
// SUBEADI,ISYERIADI,ADI,SOYADI.
TEST(PrnUyeListSql, BranchUsersSeeTheirOwnBranch)
{
    SessionState head;
    head.HeadOfficeUser = true;
    EXPECT_EQ(PrnUyeListF::selectSql(head),
              QStringLiteral("SELECT SUBEADI,ISYERIADI,UYENO,ADI,SOYADI,ISTEL,UNVANKODU FROM UYE "
                             "ORDER BY SUBEADI,ISYERIADI,ADI,SOYADI"));
    SessionState branch;
    branch.HeadOfficeUser = false;
    // The code "iz'1" has a lower-case i and a quote. The expected text shows it upper-cased by
    // Turkish rules to İZ and the quote doubled, so the value stays inside the SQL string literal.
    branch.UserBranchCode = QStringLiteral("iz'1");
    EXPECT_EQ(PrnUyeListF::selectSql(branch),
              QStringLiteral("SELECT SUBEADI,ISYERIADI,UYENO,ADI,SOYADI,ISTEL,UNVANKODU FROM UYE "
                             "WHERE UPPER(SUBEKODU)='İZ''1' ORDER BY SUBEADI,ISYERIADI,ADI,SOYADI"));
}

TEST(PrnUyeListHeadings, ShownOnlyWhereBranchOrWorkplaceChanges)
{
    using H = PrnUyeListF::Heading;
    struct Case {
        const char* branch;
        const char* workplace;
        const char* previousBranch;
        const char* previousWorkplace;
        H expected;
    };
    // An empty previous pair counts as a branch change, which covers the first row. "izmir"/"okul"
    // against "İZMİR"/"OKUL" is expected to give None, so case does not count under Turkish
    // casing. A new workplace in the same branch gives WorkplaceChanged. A new branch gives
    // BranchChanged even when the workplace name repeats.
    const Case cases[] = {
        {"İZMİR", "OKUL", "", "", H::BranchChanged},
        {"İZMİR", "OKUL", "izmir", "okul", H::None},
        {"İZMİR", "HASTANE", "İZMİR", "OKUL", H::WorkplaceChanged},
        {"ANKARA", "OKUL", "İZMİR", "OKUL", H::BranchChanged},
        {"", "", "", "", H::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrnUyeListF::headingBefore(QString::fromUtf8(c.branch), QString::fromUtf8(c.workplace),
                                             QString::fromUtf8(c.previousBranch), QString::fromUtf8(c.previousWorkplace)),
                  c.expected)
            << c.branch << " " << c.workplace;
}

class PrnUyeList : public PrintingFixture {};

TEST_F(PrnUyeList, HeadingsAppearOnlyWhenTheyChange)
{
    addMember(1, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), QStringLiteral("İZMİR"), QStringLiteral("OKUL"));
    addMember(2, QStringLiteral("BURAK"), QStringLiteral("ÖZ"), QStringLiteral("İZMİR"), QStringLiteral("OKUL"));
    addMember(3, QStringLiteral("CEM"), QStringLiteral("AK"), QStringLiteral("İZMİR"), QStringLiteral("HASTANE"));
    addMember(4, QStringLiteral("DENİZ"), QStringLiteral("SU"), QStringLiteral("ANKARA"), QStringLiteral("OKUL"));
    // Only member 4 gets branch code S2; the branch-user run at the end relies on this.
    db.exec(QStringLiteral("UPDATE UYE SET SUBEKODU = 'S2' WHERE BLUYEKODU = 4"));

    PrnUyeListF list(db.connection, *db.transaction);
    QString pdf;
    // Goster hands the built job to preview. The test saves the job as a PDF here and checks the
    // row heights before the job goes away.
    list.preview = [&](ReportJob& job) {
        pdf = layouts.filePath(QStringLiteral("liste.pdf"));
        ASSERT_TRUE(saveJobAsPdf(job, pdf));
        // sorted: ANKARA/OKUL DENİZ, İZMİR/HASTANE CEM, İZMİR/OKUL AYŞE, İZMİR/OKUL BURAK
        const ReportDefinition& r = job.report(0);
        // Row by row: DENİZ opens ANKARA and CEM opens İZMİR, both branch changes, so both are 66.
        // AYŞE is a workplace change (HASTANE to OKUL), so 52. BURAK repeats both, so it has the
        // plain height 23.
        EXPECT_EQ(r.detail(0).height, 66);
        EXPECT_EQ(r.detail(1).height, 66);
        EXPECT_EQ(r.detail(2).height, 52);
        EXPECT_EQ(r.detail(3).height, 23);
    };
    SessionState head;
    head.HeadOfficeUser = true;
    list.Goster(head);
    EXPECT_FALSE(list.Uye_Q.isActive()) << "the query is closed after the preview";
    if (qEnvironmentVariableIsSet("TERVONA_KEEP_RENDERS"))
        QFile::copy(pdf, qEnvironmentVariable("TERVONA_KEEP_RENDERS") + QStringLiteral("/UyeListesi.pdf"));
    const QString text = pdfLines(pdf).join(QLatin1Char('\n'));
    // Three rows are in İZMİR, yet the word prints once because headings print only on a change.
    // OKUL prints twice, once under ANKARA and once under İZMİR.
    EXPECT_EQ(text.count(QStringLiteral("İZMİR")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("ANKARA")), 1);
    EXPECT_EQ(text.count(QStringLiteral("OKUL")), 2);
    EXPECT_EQ(text.count(QStringLiteral("HASTANE")), 1);
    EXPECT_TRUE(containsText(pdfLines(pdf), QStringLiteral("Şube - İşyeri Sıralı Üye Listesi")));
    EXPECT_TRUE(containsText(pdfLines(pdf), QStringLiteral("Kadro Ünvan Kodu")));
    EXPECT_TRUE(containsText(pdfLines(pdf), QStringLiteral("Sayfa 1")));
    const qsizetype order[] = {text.indexOf(QStringLiteral("ANKARA")), text.indexOf(QStringLiteral("DENİZ")),
                               text.indexOf(QStringLiteral("HASTANE")), text.indexOf(QStringLiteral("CEM")),
                               text.indexOf(QStringLiteral("AYŞE")), text.indexOf(QStringLiteral("BURAK"))};
    // The first positions of these names must rise in the sort order of the query.
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));

    // a branch user lists the own branch only
    SessionState branch;
    branch.HeadOfficeUser = false;
    // The lower-case "s2" still finds the row stored as 'S2', because the code is upper-cased into
    // the WHERE literal.
    branch.UserBranchCode = QStringLiteral("s2");
    int rows = -1;
    // This preview only reads the master row count, so the branch filter is checked without
    // rendering.
    list.preview = [&](ReportJob& job) { rows = job.report(0).master->rowCount(); };
    list.Goster(branch);
    EXPECT_EQ(rows, 1);
}
