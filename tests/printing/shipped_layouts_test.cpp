// The layouts shipped in Defdizayn/: the committed files are what the
// project's writer makes of them, and each prints its table.
#include "printing_fixture.h"

#include "shipped_layouts.h"

#include <QFile>

using namespace tervona;
using namespace tervona::test;

// Each shipped layout's committed bytes must equal what encodeLayout produces from its document.
// On a mismatch, the message names the generator to run.
TEST(ShippedLayouts, CommittedFilesAreTheWritersOutput)
{
    for (const ShippedLayout& l : ShippedLayouts()) {
        QFile f(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/") + l.fileName);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << l.fileName.toStdString();
        EXPECT_EQ(f.readAll(), ld::encodeLayout(l.document))
            << l.fileName.toStdString() << ": run make_shipped_layouts Defdizayn";
        // and the programs find them next to themselves
        EXPECT_TRUE(QFile::exists(QStringLiteral(TERVONA_BINARY_DIR "/bin/Defdizayn/") + l.fileName));
    }
}

class ShippedRender : public PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        // One settings row supplies the union name that the layouts print.
        db.exec(QStringLiteral("INSERT INTO AYAR (BLAYARKODU, SENDIKAADI) VALUES (1, 'TÜM ÇALIŞANLAR SENDİKASI')"));
        // 45 members, each with a transfer date, so the transfer list holds all 45. The identity
        // number varies through MOD(:I, 10). The home address is a long line.
        db.exec(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INT = 1; BEGIN WHILE (I <= 45) DO BEGIN "
            "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, SUBEADI, SUBEKODU, TCKIMLIKNO, ISYERIADI, UNVANI, "
            "CEPTEL, UYEOLUSTARIHI, TAYINYERI, NAKILTARIHI, SUBEUYENO, EVADRESI) VALUES (:I, 1000 + :I, "
            "'GÜLŞEN' || :I, 'ÖZTÜRK', 'İZMİR', 'S35', '1234567890' || MOD(:I, 10), 'ATATÜRK LİSESİ', "
            "'ÖĞRETMEN', '05321234567', DATE '2010-03-05', 'MANİSA', DATE '2023-09-01', 'S35-' || :I, "
            "'ÇAMLIK MAH. İNÖNÜ CAD. NO 5 KARŞIYAKA İZMİR, ÇOK UZUN BİR ADRES SATIRI DAHA'); I = I + 1; END END"));
        // One change record points at member 3 (BLUYKODU = 3).
        db.exec(QStringLiteral("INSERT INTO DEGISTIRLENLER (BLDGKODU, TARIHI, BLUYKODU, KABULTARIHI, KABULSAYISI, "
                               "ACIKLAMA) VALUES (1, DATE '2024-02-29', 3, DATE '2024-02-01', 77, 'YANLIŞ GİRİLMİŞ')"));
        DataSet& settings = query(QStringLiteral("SELECT * FROM AYAR"));
        table(QStringLiteral("Genel Bilgiler"), settings);
        table(QStringLiteral("Üye Listesi"), query(QStringLiteral("SELECT * FROM UYE ORDER BY BLUYEKODU")));
        table(QStringLiteral("Tayin Bilgileri"),
              query(QStringLiteral("SELECT * FROM UYE WHERE NAKILTARIHI IS NOT NULL ORDER BY BLUYEKODU")));
        // The member card is bound to member 7 only, so it prints one card on one page.
        table(QStringLiteral("Üye Kartı"), query(QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU = 7")));
        // The LEFT JOIN brings member 3's fields into the change row, so the list can print
        // GÜLŞEN3.
        table(QStringLiteral("Kabul Tarihi ve Karar Sayisi Degisiklik Bilgileri"),
              query(QStringLiteral("SELECT DEGISTIRLENLER.*, UYE.* FROM DEGISTIRLENLER "
                                   "LEFT JOIN UYE ON (UYE.BLUYEKODU = DEGISTIRLENLER.BLUYKODU)")));
    }

    QString print(const QString& file)
    {
        // Layouts are read from the source tree, so the committed files are the ones checked.
        builder()->Yukle(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/") + file);
        // Every file must yield exactly one preview; otherwise the dialog texts tell why.
        EXPECT_EQ(previewed.size(), 1) << file.toStdString() << dialogs.texts().join('|').toStdString();
        return previewed.isEmpty() ? QString() : previewed.takeLast();
    }
};

TEST_F(ShippedRender, EachLayoutPrintsItsData)
{
    struct Case {
        const char* file;
        int pages;
        QStringList expected;
    };
    // 45 members fill two pages in the member and transfer lists. Dates print as dd.MM.yyyy, so
    // DATE '2010-03-05' shows as "05.03.2010". "S35-1" is the first member's branch member number.
    const Case cases[] = {
        {"UYELER.RAP", 2, {"ÜYE LİSTESİ", "TÜM ÇALIŞANLAR SENDİKASI", "29.02.2024", "GÜLŞEN45", "Listelenen Kayıt Adedi : 45", "Sayfa : 2", "05.03.2010"}},
        {"NAKILLISTESI.rap", 2, {"TAYİN LİSTESİ", "MANİSA", "01.09.2023", "S35-1", "Sayfa : 1"}},
        {"DEGISIKLIKLISTESI.rap", 1, {"DEĞİŞİKLİK LİSTESİ", "YANLIŞ GİRİLMİŞ", "01.02.2024", "GÜLŞEN3", "Kayıt Adedi : 1"}},
        {"UYEKART.RAP", 1, {"ÜYE KARTI", "GÜLŞEN7", "ÖZTÜRK", "ATATÜRK LİSESİ", "İNÖNÜ", "Üyenin İmzası", "29.02.2024"}},
    };
    for (const Case& c : cases) {
        const QString pdf = print(QString::fromLatin1(c.file));
        EXPECT_EQ(pdfPageCount(pdf), c.pages) << c.file;
        const QStringList text = pdfLines(pdf);
        for (const QString& e : c.expected)
            EXPECT_TRUE(containsText(text, e)) << c.file << ": " << e.toStdString() << "\n"
                                               << text.join('\n').toStdString();
        // Setting TERVONA_KEEP_RENDERS keeps a copy of each PDF under the layout's file name.
        if (qEnvironmentVariableIsSet("TERVONA_KEEP_RENDERS"))
            QFile::copy(pdf, qEnvironmentVariable("TERVONA_KEEP_RENDERS") + QLatin1Char('/') + c.file + ".pdf");
    }
}
