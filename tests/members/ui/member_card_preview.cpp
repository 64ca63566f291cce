// Shows the member card on a sample database, for looking at it:
//   member_card_preview [show] [page] [head]   a saved member on page 0..4; "head" logs in a head-office user
//   member_card_preview new                    a new member of a branch user
//   member_card_preview list|birthdays [head]  the member list, the birthday list
//   member_card_preview grab <folder> [WxH]    every page into <folder>/K_UyeF_<page>.png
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
#include "data/session_state.h"
#include "members/documents_module.h"
#include "members/ui/member_card.h"
#include "members/member_list_filter.h"
#include "members/ui/member_list_window.h"
#include "members/ui/member_windows.h"
#include "reference/ui/reference_windows.h"
#include "uicore/form_registry.h"
#include "shell/tervona_application.h"
#include "uicore/widget_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace tervona;

namespace {

// Run in order by fillSample; generators are created before they are set, and the two members use
// keys 1 and 2, matching UYE_GEN and UYENO_GEN at 2.
const char* const kSample[] = {
    "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, UYENOYETKI) VALUES (1, 'ANK', 'ANKARA', 'A', '1')",
    "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, UYENOYETKI) VALUES (2, 'IST', 'İSTANBUL', 'I', '0')",
    "CREATE GENERATOR SUBE_ANK_GEN", "SET GENERATOR SUBE_ANK_GEN TO 1284", "CREATE GENERATOR SUBE_IST_GEN",
    "SET GENERATOR UYE_GEN TO 2", "SET GENERATOR UYENO_GEN TO 2", "SET GENERATOR MRZKARARNO_GEN TO 4415",
    "INSERT INTO KURUM (BLKURUMKODU, KURUMADI, KURUMKODU) VALUES (1, 'MİLLİ EĞİTİM BAKANLIĞI', 'MEB')",
    "INSERT INTO KURUM (BLKURUMKODU, KURUMADI, KURUMKODU) VALUES (2, 'SAĞLIK BAKANLIĞI', 'SB')",
    "INSERT INTO ISYERI (BLISYERIKODU, ISYERIADI, ISYERIKODU) VALUES (1, 'ÇANKAYA ATATÜRK ANADOLU LİSESİ', 'AL01')",
    "INSERT INTO ISYERITIPI (BLISTIPKODU, ISYERITIPI) VALUES (1, 'OKUL')",
    "INSERT INTO UNVAN (BLUNVANKODU, UNVAN, UNVANKODU) VALUES (1, 'ÖĞRETMEN', 'ÖĞR')",
    "INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (1, 'LİSANS', 3)",
    "INSERT INTO YASANO (BLYNKODU, YASA_NO) VALUES (1, '4688')",
    "INSERT INTO UYE (BLUYEKODU, UYENO, SUBEKODU, SUBEADI, SUBEUYENO, FORMNO, TCKIMLIKNO, SOSYALGUVENLIK, SOSGUVKODU, "
    "SOSGUVNO, ADI, SOYADI, KURUMKODU, KURUMADI, ISYERIADI, ISYERIKODU, ISYERITIPI, UNVANKODU, UNVANI, BRANSI, ILCEKODU, "
    "ILCE, ILTRAFIKKODU, IL, GRVBASTARIHI, UYEOLUSTARIHI, SENGOREVKODU, UYEDURUMKODU, SENALCEZAKODU, ISTEL, ISTEL2, "
    "KARARSAYISI, SENGOREVI, SENGOREVI2, UYEDURUMU, UYEDURUMSEBEP, SENALDIGICEZA, EVADRESI, EVTEL, POSTAKODU, O_ILCE, "
    "O_IL, ULKE, DOGUMYER, DOGUMTARIHI, ANAADI, BABAADI, OGRENIMDURUMU, OGRDURUMKODU, MEDENIDURUM, MDNDURUMKODU, MEZOKUL, "
    "CESINGOREVI, WEB, EMAIL, FAX, CEPTEL, CAGRI, ICQ, NICKNAME, CINSIYET, CINSIYETKODU, KANGRUBU, COCUKSAYISI, NOTLAR, "
    "EMEKSICILNO, ISILCEKODU, FORMIMZATARIHI, TAYINYERKODU, TAYINYERI, KONFGYK, SENGYK, SUBEGYK, ISTIFANO, ISTIFAFORMNO, "
    "ISTIFATARIHI, YASANO, ISADRES, KURUMSICILNO, DEGISIKLIKACIKLAMA, OZELKOD1, OZELKOD2) VALUES (1, 1, 'ANK', 'ANKARA', "
    "'A1284', 'F-2291', '12345678901', 'EM', '1', '0655443322', 'GÜLŞEN ŞÜKRİYE', 'ÇAĞLAYANGİL ÖZDEMİR', 'MEB', "
    "'MİLLİ EĞİTİM BAKANLIĞI', 'ÇANKAYA ATATÜRK ANADOLU LİSESİ', 'AL01', 'OKUL', 'ÖĞR', 'ÖĞRETMEN', 'TÜRK DİLİ VE EDEBİYATI', "
    "'0601', 'ÇANKAYA', '06', 'ANKARA', '1998-09-14', '2003-05-20', '2', '6', '1', '0312 555 44 33', '0312 555 44 34', "
    "4415, 'İŞYERİ TEMSİLCİSİ', 'ÜYE', 'İSTİFA', 'ÜNVAN DEĞİŞİKLİĞİ', 'UYARI', "
    "'Meşrutiyet Cad. Güzeltepe Sok. No:18/4' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Kızılay / ANKARA', "
    "'0312 444 11 22', '06420', 'ÇANKAYA', 'ANKARA', 'TÜRKİYE', 'ŞEBİNKARAHİSAR', '1974-02-28', 'ŞÜKRAN', 'İSMAİL', "
    "'LİSANS', 3, 'EVLİ', '1', 'GAZİ ÜNİVERSİTESİ', 'HEMŞİRE', 'www.ornek-sendika.org.tr', 'gulsen@ornek.org.tr', "
    "'0312 555 44 35', '0532 111 22 33', '', '', 'GÜLŞEN', 'KADIN', '2', 'A Rh+', '2', "
    "'Aidatlarını düzenli öder. İletişim için öğleden sonra aranmalı.', 'EMK-99812', '0601', '2003-05-02', 'IST', "
    "'İSTANBUL', '1', '0', '1', 77, 1203, '2024-11-30', '4688', 'Cinnah Cad. No:12 Çankaya', 'SCL-44120', "
    "'Karar sayısı düzeltildi', 'ÖZEL-1', 'KOD-2')",
    "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, UYEDURUMKODU) VALUES (2, 'AHMET', 'YILMAZ', "
    "'IST', 'İSTANBUL', 'AKTİF', '1')",
};

// Each statement runs in its own transaction and is committed before the next starts, so later
// statements see what earlier ones created.
void fillSample(D_Genel& genel)
{
    for (const char* sql : kSample) {
        fb::Transaction t(genel.Tervona_DB);
        fb::Statement::run(genel.Tervona_DB, t, QString::fromUtf8(sql));
        t.commit();
    }
}

void grabAll(MemberWindows& windows, const QString& folder, const QSize& size)
{
    // Names are indexed by tab page, so page 0 is saved as K_UyeF_genel and page 4 as
    // K_UyeF_dosya.
    static const char* const names[] = {"genel", "ozel", "uye", "notlar", "dosya"};
    for (int page = 0; page < 5; ++page) {
        // A fresh scope and card for each page; the card, declared after the scope, is destroyed
        // before it at the end of each pass.
        OpenFormScope open{QLatin1String(kMemberCardFormName)};
        MemberCard card(windows);
        card.setMember(1, nullptr);
        // The size comes from the command line; without one it is 0 by 0.
        card.resize(size);
        card.show();
        card.pages()->setCurrentIndex(page);
        // Processing events after the page switch lets the new page paint before the screenshot.
        QApplication::processEvents();
        tervona::test::SaveScreenshot(&card, QStringLiteral("K_UyeF_") + QLatin1String(names[page]), folder);
        // Closes the card with result 0 before the next pass.
        card.done(0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    TervonaApplication application(argc, argv);
    const QStringList args = application.arguments();
    // Without arguments the preview shows the saved member.
    const QString which = args.value(1, QStringLiteral("show"));

    PreviewSession preview;
    D_Genel& genel = preview.genel;
    // The card's layout file is copied into the Defdizayn folder under the program folder;
    // QFile::copy does not overwrite, so a copy already there is kept.
    const QString layouts = ProgramFolder() + QStringLiteral("Defdizayn/");
    QDir().mkpath(layouts);
    QFile::copy(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/UYEKART.RAP"), layouts + QStringLiteral("UYEKART.RAP"));
    // The reference windows and both modules are built before memberWindows, which takes them all;
    // the sample rows are filled in afterwards.
    ReferenceModule reference(genel);
    ReferenceWindows referenceWindows(reference);
    MembersModule members(genel);
    DocumentsModule documents(genel);
    MemberWindows memberWindows(members, referenceWindows, &documents);
    fillSample(genel);

    SessionState& s = session();
    // "head" may appear anywhere among the arguments.
    const bool headOffice = args.contains(QStringLiteral("head"));
    s.HeadOfficeUser = headOffice;
    s.AuthorisedUser = true;
    s.UserBranchCode = headOffice ? QString() : QStringLiteral("ANK");
    s.UserBranchName = headOffice ? QString() : QStringLiteral("ANKARA");

    if (which == QLatin1String("grab")) {
        // The size argument is split at x, so "1200x800" gives 1200 and 800; a missing part turns
        // into 0.
        const QStringList size = args.value(3, QStringLiteral("0x0")).split(QLatin1Char('x'));
        grabAll(memberWindows, args.value(2, QStringLiteral(".")), QSize(size.value(0).toInt(), size.value(1).toInt()));
    } else if (which == QLatin1String("new")) {
        memberWindows.showNewMemberCard(nullptr);
    } else if (which == QLatin1String("list")) {
        memberWindows.showMemberList(kMemberListTitle, nullptr);
    } else if (which == QLatin1String("birthdays")) {
        memberWindows.showBirthdayList(nullptr);
    } else {
        auto* card = new MemberCard(memberWindows);
        card->setMember(1, nullptr);
        // The page is the second argument; anything that is not a number gives page 0.
        const int page = args.value(2).toInt();
        // The page is chosen from the event loop, once ShowFormModal has started showing the card,
        // not before it.
        QTimer::singleShot(0, card, [card, page] { card->pages()->setCurrentIndex(page); });
        ShowFormModal(card);
    }
    // Returns 0 in every mode.
    return 0;
}
