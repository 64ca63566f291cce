// Shows the reference windows on a sample database, for looking at them:
//   reference_preview branch [page]
//   reference_preview card <0..5> [all]      institution, workplace, type, title, education, law number
//   reference_preview search <0..5> [text]   branch, institution, workplace, type, title, education
//   reference_preview grab <folder>          every window into <folder>/<form name>.png
// Run it through tests/support/fbtest-launch.sh with the embedded-engine
// folder the test fixture prepared.
#include "screenshots.h"
#include "preview_session.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "reference/ui/branch_card.h"
#include "reference/ui/lookup_card.h"
#include "reference/ui/lookup_search_dialog.h"
#include "reference/ui/reference_windows.h"
#include "uicore/form_registry.h"
#include "shell/tervona_application.h"
#include "uicore/widget_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

using namespace tervona;

namespace {

// The statements run in array order. SUBE_GEN is set to 4, the highest seeded key, and
// SUBE_ANK_GEN is created before it is set to 1284, which the ANK card then shows as its counter.
// The address uses ASCII_CHAR 13 and 10 to span two lines, and '' writes a quote inside a literal.
const char* const kSample[] = {
    "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, SUBEUZUNADI, KURULUSTARIHI, TELEFON1, TELEFON2, "
    "FAX, ADRES, ACIKLAMA, HESAPNO1, HESAPNO2, EMAIL, WEB, UYENOYETKI) VALUES (1, 'ANK', 'Ankara', 'AN', "
    "'ANKARA 1 NOLU ŞUBE', '2001-03-05', '0312 555 44 33', '0312 555 44 35', '0312 555 44 34', "
    "'Meşrutiyet Cad. Güzeltepe Sok. No:18' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Çankaya / ANKARA', "
    "'Şubenin ilk kuruluş toplantısı Kızılay''da yapıldı', 'ZİRAAT BANKASI KIZILAY TR12 0001 0000 0000 1234 5678 90', "
    "'HALKBANK ÇANKAYA TR33 0001 2000 0000 9876 5432 10', 'ankara@ornek-sendika.org.tr', "
    "'www.ornek-sendika.org.tr/ankara', '1')",
    "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, SUBEUZUNADI) VALUES (2, 'IST', 'İstanbul', "
    "'IS', 'İSTANBUL ANADOLU YAKASI ŞUBESİ')",
    "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, SUBEUZUNADI) VALUES (3, 'IZM', 'İzmir', "
    "'IZ', 'İZMİR ÇİĞLİ ŞUBESİ')",
    "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, SUBEUZUNADI) VALUES (4, 'GENELMRK', "
    "'Genel Merkez', 'GM', 'GENEL MERKEZ')",
    "SET GENERATOR SUBE_GEN TO 4",
    "CREATE GENERATOR SUBE_ANK_GEN",
    "SET GENERATOR SUBE_ANK_GEN TO 1284",
    "INSERT INTO KURUM (BLKURUMKODU, KURUMADI, HIZMETKOLU, KURUMKODU, ILKODU, ILCEKODU, ACIKLAMA) VALUES "
    "(1, 'MİLLİ EĞİTİM BAKANLIĞI', '12', 'MEB', '06', '0601', 'ÖĞRETMENLER VE İDARİ PERSONEL')",
    "INSERT INTO KURUM (BLKURUMKODU, KURUMADI, HIZMETKOLU, KURUMKODU, ILKODU, ILCEKODU) VALUES "
    "(2, 'SAĞLIK BAKANLIĞI', '12', 'SB', '06', '0602')",
    "INSERT INTO KURUM (BLKURUMKODU, KURUMADI, HIZMETKOLU, KURUMKODU, ILKODU, ILCEKODU) VALUES "
    "(3, 'ÇANKAYA BELEDİYESİ', '12', 'ÇBL', '06', '0603')",
    "INSERT INTO ISYERI (BLISYERIKODU, ISYERIADI, ISYERIKODU) VALUES (1, 'ATATÜRK LİSESİ', 'AL01')",
    "INSERT INTO ISYERI (BLISYERIKODU, ISYERIADI, ISYERIKODU) VALUES (2, 'GAZİ ÜNİVERSİTESİ HASTANESİ', 'GH02')",
    "INSERT INTO ISYERITIPI (BLISTIPKODU, ISYERITIPI, ACIKLAMA) VALUES (1, 'OKUL', 'İLK VE ORTA ÖĞRETİM')",
    "INSERT INTO ISYERITIPI (BLISTIPKODU, ISYERITIPI, ACIKLAMA) VALUES (2, 'HASTANE', 'DEVLET VE ÜNİVERSİTE')",
    "INSERT INTO UNVAN (BLUNVANKODU, UNVAN, UNVANKODU) VALUES (1, 'ÖĞRETMEN', 'ÖĞR')",
    "INSERT INTO UNVAN (BLUNVANKODU, UNVAN, UNVANKODU) VALUES (2, 'HEMŞİRE', 'HEM')",
    "INSERT INTO UNVAN (BLUNVANKODU, UNVAN, UNVANKODU) VALUES (3, 'İŞ GÜVENLİĞİ UZMANI', 'İGU')",
    "INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (1, 'İLKOKUL', 1)",
    "INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (2, 'LİSE', 3)",
    "INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (3, 'LİSANS', 5)",
    "INSERT INTO YASANO (BLYNKODU, YASA_NO, ACIKLAMA) VALUES (1, '4688', 'KAMU GÖREVLİLERİ SENDİKALARI KANUNU')",
    "INSERT INTO YASANO (BLYNKODU, YASA_NO, ACIKLAMA) VALUES (2, '657', 'DEVLET MEMURLARI KANUNU')",
};

// Each statement runs in its own transaction and is committed before the next one starts.
void fillSample(D_Genel& genel)
{
    for (const char* sql : kSample) {
        fb::Transaction t(genel.Tervona_DB);
        fb::Statement::run(genel.Tervona_DB, t, QString::fromUtf8(sql));
        t.commit();
    }
}

// Builds the window a name stands for; "all" lists a card's rows.
std::unique_ptr<QDialog> makeWindow(ReferenceModule& reference, const QString& which, int kind, const QString& extra)
{
    // A branch card opens on the page given in `extra`, and toInt gives page 0 when `extra` is
    // empty. Any word other than "branch" or "card" builds a search dialog, and `kind` is cast to
    // the enum unchecked.
    if (which == QLatin1String("branch")) {
        auto card = std::make_unique<BranchCard>(reference);
        card->pages()->setCurrentIndex(extra.toInt());
        return card;
    }
    if (which == QLatin1String("card"))
        return std::make_unique<LookupCard>(reference, LookupCardKind(kind));
    return std::make_unique<LookupSearchDialog>(reference, LookupKind(kind));
}

// Applies the steps that need a shown window: the branch page again, listing a card's rows for
// "all", and a search text that is filtered at once.
void afterShow(QDialog* window, const QString& which, const QString& extra)
{
    if (which == QLatin1String("branch"))
        static_cast<BranchCard*>(window)->pages()->setCurrentIndex(extra.toInt());
    if (which == QLatin1String("card") && extra == QLatin1String("all"))
        static_cast<LookupCard*>(window)->showAllRecords();
    if (which == QLatin1String("search") && !extra.isEmpty()) {
        window->findChild<QLineEdit*>(QStringLiteral("AramaBilgisi"))->setText(extra);
        static_cast<LookupSearchDialog*>(window)->filter();
    }
}

// Each shot builds its window, counts the form as open, shows it, and processes pending events
// before the screenshot is saved under the shot's file name. Rejecting the window afterwards
// closes it before the next shot.
void grabAll(ReferenceModule& reference, const QString& folder)
{
    struct Shot {
        const char* which;
        int kind;
        const char* extra;
        const char* file;
    };
    const Shot shots[] = {
        {"branch", 0, "0", "K_SubeF_genel"}, {"branch", 0, "1", "K_SubeF_ozel"}, {"branch", 0, "2", "K_SubeF_uyeno"},
        {"card", 0, "all", "K_KurumKayitF"}, {"card", 1, "all", "K_IsyeriF"}, {"card", 2, "all", "K_IsyeriTipiF"},
        {"card", 3, "all", "K_UnvanF"},      {"card", 4, "all", "K_OgrenimF"}, {"card", 5, "all", "K_YasaNoF"},
        {"search", 0, "", "A_SubeAraF"},     {"search", 1, "", "A_KurumAra_F"}, {"search", 2, "", "A_IsyeriAramaF"},
        {"search", 3, "", "A_IsyeriTipiAraF"}, {"search", 4, "", "A_UnvanAraF"}, {"search", 5, "", "A_OgrenimAraF"},
    };
    for (const Shot& s : shots) {
        const QString which = QLatin1String(s.which);
        std::unique_ptr<QDialog> w = makeWindow(reference, which, s.kind, QLatin1String(s.extra));
        OpenFormScope open(w->objectName());
        w->show();
        afterShow(w.get(), which, QLatin1String(s.extra));
        QApplication::processEvents();
        tervona::test::SaveScreenshot(w.get(), QLatin1String(s.file), folder);
        w->reject();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Errors out of a button reach the program's own handler.
    TervonaApplication application(argc, argv);
    const QStringList args = application.arguments();
    // With no arguments, the preview shows the branch card.
    const QString which = args.value(1, QStringLiteral("branch"));

    PreviewSession preview;
    D_Genel& genel = preview.genel;
    ReferenceModule reference(genel);
    // The sample rows are inserted after the session and the reference module exist, and before
    // any window is built.
    fillSample(genel);

    int result = 0;
    if (which == QLatin1String("grab")) {
        grabAll(reference, args.value(2, QStringLiteral(".")));
    } else {
        // For a branch, the page is argument 2. For a card or search window, argument 2 is the
        // kind and argument 3 is the extra. A missing argument reads as an empty string, which
        // gives kind 0.
        const QString extra = args.value(which == QLatin1String("branch") ? 2 : 3);
        std::unique_ptr<QDialog> w = makeWindow(reference, which, args.value(2).toInt(), extra);
        OpenFormScope open(w->objectName());
        w->show();
        afterShow(w.get(), which, extra);
        // Closing the window in any way ends the event loop, and exec's result becomes the exit
        // code.
        QObject::connect(w.get(), &QDialog::finished, &application, &QApplication::quit);
        result = application.exec();
    }
    return result;
}
