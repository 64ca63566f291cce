/*
 * Builds the main menu as a tree of MenuItem values and walks it. BuildMainMenu joins nine
 * top-level groups, each made by its own builder from the small item, separator, restricted and
 * top helpers. ApplyVisibilityRules then decides which restricted items the session's user sees.
 * find and forEach reach an item at any depth by the same depth-first walk. Items are looked up by
 * name, so each name string here must stay unique to be found.
 */
#include "shell/mainwindow/main_menu.h"

#include "shell/mainwindow/menu_images.h"

namespace tervona {

namespace {

// Makes an actionable entry with tag 0 unless one is given; every field not set here keeps
// MenuItem's own default, so its visibility and visible stay as MenuItem has them unless
// restricted changes them.
MenuItem item(const char* name, const QString& caption, const QString& hint, MenuAction action, int image,
              int tag = 0)
{
    MenuItem m;
    m.name = QString::fromLatin1(name);
    m.caption = caption;
    m.hint = hint;
    m.action = action;
    m.imageIndex = image;
    m.tag = tag;
    return m;
}

// A separator is told apart only by its caption "-"; it gets no action, image or hint, so those
// keep MenuItem's defaults.
MenuItem separator(const char* name)
{
    MenuItem m;
    m.name = QString::fromLatin1(name);
    m.caption = QStringLiteral("-");
    return m;
}

// Takes the item by value and returns the changed copy, so it can wrap an item() call inline.
// Every restricted item starts hidden until ApplyVisibilityRules decides for the user.
MenuItem restricted(MenuItem m, Visibility visibility)
{
    m.visibility = visibility;
    m.visible = false;  // the login shows it to those it is meant for
    return m;
}

// A group node sets only name, caption, tag and children, with no action or image. Every group
// except the tools group passes kTreeNodeTag.
MenuItem top(const char* name, const QString& caption, int tag, std::vector<MenuItem> children)
{
    MenuItem m;
    m.name = QString::fromLatin1(name);
    m.caption = caption;
    m.tag = tag;
    m.children = std::move(children);
    return m;
}

// Two of the six entries are restricted: member numbering for authorised users and the change-log
// search for head-office users. The transfer list and the change-log search share one image.
MenuItem memberItems()
{
    return top("UyeIslemleri1", QStringLiteral("Üye İşlemleri"), kTreeNodeTag,
               {
                   item("UyeKayit1", QStringLiteral("Yeni Kayıt Ekle"), QStringLiteral("Üye Kayıt"),
                        MenuAction::MemberCard, img::MemberCard),
                   item("UyeArama1", QStringLiteral("Üye Arama"), QStringLiteral("Üye Arama"),
                        MenuAction::MemberSearch, img::MemberSearch),
                   item("Excel1", QStringLiteral("Excelden Üye Bilgisi Al"), QString(), MenuAction::MemberImport,
                        img::MemberImport),
                   restricted(item("yeNumarasVer1", QStringLiteral("Üye Numarası Ver"), QStringLiteral("Üye Nm.Vr."),
                                   MenuAction::MemberNumbering, img::MemberNumbering, kReportColumnTag),
                              Visibility::AuthorisedUsers),
                   item("ayinOlanlarnListesi1", QStringLiteral("Tayin Listesi"), QString(), MenuAction::TransferList,
                        img::TransferList, kReportColumnTag),
                   restricted(item("DegisiklikListesi1", QStringLiteral("Değişiklik Listesi"), QStringLiteral("Değ.List."),
                                   MenuAction::ChangeLogSearch, img::TransferList, kReportColumnTag),
                              Visibility::HeadOfficeUsers),
               });
}

// The first two entries share the dues-list image, and only the last three carry kReportColumnTag.
MenuItem reportItems()
{
    return top("Raporlar1", QStringLiteral("Raporlar"), kTreeNodeTag,
               {
                   item("AidatListesi1", QStringLiteral("Aidat Listesi"), QString(), MenuAction::DuesList,
                        img::DuesList),
                   item("KesintiListesiAktar1", QStringLiteral("Kesinti Listesi Aktar"), QString(),
                        MenuAction::DeductionImport, img::DuesList),
                   item("TayinOlanUyeler1", QStringLiteral("İstifa Eden Üyeler"), QStringLiteral("İst.Ed.Üy."),
                        MenuAction::ResignedMembers, img::ResignedMembers, kReportColumnTag),
                   item("UyeListesi1", QStringLiteral("Üye Listesi"), QStringLiteral("Üye List."),
                        MenuAction::MemberListPrint, img::MemberListPrint, kReportColumnTag),
                   item("DegisiklikGecmisi1", QStringLiteral("Değişiklik Geçmişi"), QStringLiteral("Değ.Geçm."),
                        MenuAction::MemberHistory, img::TransferList, kReportColumnTag),
               });
}

MenuItem statisticsItems()
{
    struct Entry {
        const char* name;
        QString caption;
    };
    const Entry active[] = {
        {"KurumlaraGoreMeslek1", QStringLiteral("Kurumlara Göre Meslek Dağılımları")},
        {"CinsiyeteGoreMeslek1", QStringLiteral("Cinsiyete Göre Meslek Dağılımı")},
        {"CinsiyeteGoreOgrenim1", QStringLiteral("Cinsiyete Göre Öğrenim Durumları")},
        {"MeslekGruplarinaGore1", QStringLiteral("Meslek Gruplarına Göre Üyelerimiz")},
        {"CinsiyeteGoreDagilim1", QStringLiteral("Cinsiyete Göre Dağılım")},
        {"OgrenimDurumunaGore1", QStringLiteral("Öğrenim Durumuna Göre Dağılım")},
        {"KurumlaraGoreUye1", QStringLiteral("Kurumlara Göre Üye Dağılımı")},
        {"SubelereGoreUye1", QStringLiteral("Şubelere Göre Üye Sayısı")},
    };
    const Entry resigned[] = {
        {"KurumlaraGoreIstifaDag1", QStringLiteral("Kurumlara Göre İstifa Dağılımları")},
        {"KurumlaraGoreIstifaSay1", QStringLiteral("Kurumlara Göre İstifa Sayısı")},
        {"CinsiyeteGoreIstifaDag1", QStringLiteral("Cinsiyete Göre İstifa Dağılımları")},
        {"CinsiyeteGoreIstifaSay1", QStringLiteral("Cinsiyete Göre İstifa Sayısı")},
        {"MeslekGrplIstifaDag1", QStringLiteral("Meslek Grpl.Göre İstifa Dağılımı")},
        {"MeslekGrplIstifaSay1", QStringLiteral("Meslek Grpl.Göre İstifa Sayısı")},
        {"SubelereGoreIstifa1", QStringLiteral("Şubelere Göre İstifa Sayısı")},
    };
    std::vector<MenuItem> children;
    // One counter runs across both lists, so each statistic gets its own actionArgument: the eight
    // active-member entries take 0 to 7 and the seven resignation entries 8 to 14, while the
    // separator between them takes no number. Inserting or moving an entry shifts every number
    // after it.
    int place = 0;
    for (const Entry& e : active) {
        MenuItem m = item(e.name, e.caption, QString(), MenuAction::Statistics, img::StatisticsActive);
        m.actionArgument = place++;
        children.push_back(m);
    }
    children.push_back(separator("N3"));
    for (const Entry& e : resigned) {
        // Only the resignation entries carry kReportColumnTag and the resigned image.
        MenuItem m = item(e.name, e.caption, QString(), MenuAction::Statistics, img::StatisticsResigned,
                          kReportColumnTag);
        m.actionArgument = place++;
        children.push_back(m);
    }
    return top("Istatistik1", QStringLiteral("İstatistik"), kTreeNodeTag, std::move(children));
}

MenuItem lookupItems()
{
    return top("Sabitler1", QStringLiteral("Sabitler"), kTreeNodeTag,
               {
                   item("KurumKaytlar1", QStringLiteral("Kurum Kayıtları"), QStringLiteral("Kurum Ky."),
                        MenuAction::Institutions, img::Institutions),
                   item("yeriBilgileri1", QStringLiteral("İşyeri Bilgileri"), QStringLiteral("İşy.Blg."),
                        MenuAction::Workplaces, img::Workplaces),
                   item("yeriTipleri1", QStringLiteral("İşyeri Tipi Bilgileri"), QStringLiteral("İş.Tp.Bilg."),
                        MenuAction::WorkplaceTypes, img::WorkplaceTypes),
                   item("nvanlar1", QStringLiteral("Ünvanlar"), QStringLiteral("Ünvanlar"), MenuAction::JobTitles,
                        img::JobTitles),
                   item("renimDurumKaytlar1", QStringLiteral("Öğrenim Durum Kayıtları"), QStringLiteral("Öğr.Dr.Ky."),
                        MenuAction::EducationLevels, img::EducationLevels),
                   item("YasaNoKayt1", QStringLiteral("Yasa No Kayıt"), QStringLiteral("Yasa No"),
                        MenuAction::LawNumbers, img::LawNumbers),
               });
}

MenuItem smsItems()
{
    struct Entry {
        const char* name;
        QString caption;
        int image;
    };
    const Entry entries[] = {
        {"TekSmsGonder1", QStringLiteral("Tek SMS Gönder"), img::SmsSingle},
        {"TopluSmsGonder1", QStringLiteral("Toplu SMS Gönder"), img::SmsBulk},
        {"TopluSmsRapor1", QStringLiteral("Toplu SMS İletim Raporu Al"), img::SmsReport},
        {"KalanKontor1", QStringLiteral("Kalan Kontör Bilgisini Al"), img::SmsCredit},
        {"SmsHesabi1", QStringLiteral("SMS Hesabı"), img::SmsAccount},
    };
    std::vector<MenuItem> children;
    // The five SMS entries share MenuAction::Sms and differ in actionArgument 0 to 4, given in
    // list order, so the order of the list is the numbering.
    int place = 0;
    for (const Entry& e : entries) {
        MenuItem m = item(e.name, e.caption, QString(), MenuAction::Sms, e.image);
        m.actionArgument = place++;
        children.push_back(m);
    }
    return top("SMS1", QStringLiteral("SMS"), kTreeNodeTag, std::move(children));
}

MenuItem administrationItems()
{
    // The backup node is restricted to the administrator and has MenuAction::None; its two
    // children are made by item() alone, with no restriction of their own.
    MenuItem backup = restricted(item("Yedek2", QStringLiteral("Yedekleme"), QStringLiteral("Yedekleme"),
                                      MenuAction::None, img::Backup),
                                 Visibility::Administrator);
    backup.children = {
        item("Yedekleme1", QStringLiteral("Yedekleme"), QStringLiteral("Yedekleme"), MenuAction::Backup, img::Backup),
        item("GeriYukle", QStringLiteral("Geri Yükleme"), QStringLiteral("Geri Yukle"), MenuAction::Restore,
             img::Restore),
    };
    return top("YetkiliKisi1", QStringLiteral("Yetkili K&işi"), kTreeNodeTag,
               {
                   item("OturumuKapat", QStringLiteral("Oturumu Kapat"), QStringLiteral("Otrm. Kapat"),
                        MenuAction::LogOff, img::LogOff, kHiddenFromPanelTag),
                   item("AraubuunuDzenle1", QStringLiteral("Araç Çubuğunu Düzenle"), QStringLiteral("Ar.Çb.Dz."),
                        MenuAction::EditToolbar, img::EditToolbar),
                   item("AraubuunuSfrla1", QStringLiteral("Araç Çubuğunu Sıfırla"), QStringLiteral("Ar.Çb.Sf."),
                        MenuAction::ResetToolbar, img::ResetToolbar),
                   restricted(item("ubeKayt1", QStringLiteral("Şube Kayıt"), QStringLiteral("Şube Kyt."),
                                   MenuAction::Branches, img::Branches),
                              Visibility::AuthorisedUsers),
                   restricted(item("PersonelKayt1", QStringLiteral("Personel Kayıt"), QStringLiteral("Per. Kayıt"),
                                   MenuAction::Users, img::Users),
                              Visibility::Administrator),
                   restricted(item("GenelAyarlar1", QStringLiteral("Genel Ayarlar"), QStringLiteral("Gen. Ayar"),
                                   MenuAction::ProgramSettings, img::ProgramSettings),
                              Visibility::Administrator),
                   restricted(item("ifreAyarlar2", QStringLiteral("Şifre Değiştirme"), QStringLiteral("Sif. Değ."),
                                   MenuAction::PasswordChange, img::PasswordChange),
                              Visibility::Administrator),
                   backup,
               });
}

// The only group whose tag is 0 rather than kTreeNodeTag.
MenuItem toolsItems()
{
    // The tools themselves are added after the separator by the tools menu.
    return top("Araclar1", QStringLiteral("Araçlar"), 0,
               {
                   item("AralarMensnDzenle1", QStringLiteral("Araçlar Menüsünü Düzenle"), QStringLiteral("Arç.Mn.Dz."),
                        MenuAction::EditToolsMenu, img::EditToolsMenu),
                   separator("N4"),
               });
}

MenuItem noteItems()
{
    return top("Notlar1", QStringLiteral("Notlar"), kTreeNodeTag,
               {
                   item("YeniNotEkle1", QStringLiteral("Yeni Not Ekle"), QString(), MenuAction::NewNote,
                        img::NewNote),
                   item("NotlarGster1", QStringLiteral("Notları Göster"), QString(), MenuAction::ShowNotes,
                        img::ShowNotes),
                   item("NotlarGizle1", QStringLiteral("Notları Gizle"), QString(), MenuAction::HideNotes,
                        img::HideNotes),
               });
}

// webAddress becomes the caption of the web-site entry, so BuildMainMenu's argument appears in the
// menu as given. Kapat, after the last separator, is the only item in the whole menu given a
// shortcut, Esc.
MenuItem helpItems(const QString& webAddress)
{
    MenuItem close = item("Kapat1", QStringLiteral("Kapat"), QStringLiteral("Kapat"), MenuAction::Close, img::Close);
    close.shortcut = QStringLiteral("Esc");
    return top("Yardm1", QStringLiteral("Yardım"), kTreeNodeTag,
               {
                   item("Yardim1", QStringLiteral("Tervona Yardım"), QStringLiteral("Yardım"), MenuAction::Help,
                        img::Help),
                   item("rtibat1", QStringLiteral("İrtibat"), QString(), MenuAction::ContactHelp, img::ContactHelp),
                   item("Hakkinda1", QStringLiteral("Hakkında"), QStringLiteral("Hakkında"), MenuAction::About,
                        img::About),
                   restricted(item("Upgrade1", QStringLiteral("Sendika Upgrade"), QString(),
                                   MenuAction::VersionImport, img::VersionImport),
                              Visibility::Administrator),
                   item("Haberler1", QStringLiteral("Kavrelon tan Haberler"), QString(), MenuAction::News, img::News),
                   item("WebSitesi1", webAddress, QStringLiteral("WWW"), MenuAction::WebSite, img::WebSite),
                   item("ProgramSrmnKontrolEt1", QStringLiteral("Program Sürümünü Kontrol Et"),
                        QStringLiteral("Sürüm Knt."), MenuAction::VersionCheck, img::VersionCheck),
                   separator("N5"),
                   close,
               });
}

// Pre-order walk: each item is visited before its children. m.children is read after visit
// returns, so the walk follows whatever children the visitor leaves.
template <typename Item, typename Visit>
void visitAll(std::vector<Item>& items, const Visit& visit)
{
    for (Item& m : items) {
        visit(m);
        visitAll(m.children, visit);
    }
}

// Returns the first item with that name in the same pre-order as visitAll, so with duplicate names
// the first in that order wins, or nullptr when none matches. The pointer stays valid only while
// no vector on its path is resized.
template <typename Item>
Item* findIn(std::vector<Item>& items, const QString& name)
{
    for (Item& m : items) {
        if (m.name == name)
            return &m;
        if (Item* found = findIn(m.children, name))
            return found;
    }
    return nullptr;
}

} // namespace

MenuItem* MainMenu::find(const QString& name)
{
    return findIn(items, name);
}

// Reuses the mutable search and hands back a const pointer; the search itself changes nothing.
const MenuItem* MainMenu::find(const QString& name) const
{
    return findIn(const_cast<std::vector<MenuItem>&>(items), name);
}

void MainMenu::forEach(const std::function<void(MenuItem&)>& visit)
{
    visitAll(items, visit);
}

// Wraps the const visitor so the mutable walk can call it; the visitor sees each item only as
// const.
void MainMenu::forEach(const std::function<void(const MenuItem&)>& visit) const
{
    visitAll(const_cast<std::vector<MenuItem>&>(items), [&](MenuItem& m) { visit(m); });
}

// The nine groups go into items in this order, which is the menu order.
MainMenu BuildMainMenu(const QString& webAddress)
{
    MainMenu menu;
    menu.items = {memberItems(),       reportItems(), statisticsItems(), lookupItems(),          smsItems(),
                  administrationItems(), toolsItems(), noteItems(),     helpItems(webAddress)};
    return menu;
}

// Sets visible for every restricted item on each call, so a later call for another user overrides
// an earlier one; items with Visibility::Everyone are left alone. Example: an authorised user who
// is not the administrator gets member numbering and branches, while backup, users, settings,
// password change, upgrade and the change-log search stay hidden.
void ApplyVisibilityRules(MainMenu& menu, bool administrator, bool authorisedUser)
{
    menu.forEach([&](MenuItem& m) {
        switch (m.visibility) {
        case Visibility::Everyone:
            break;
        case Visibility::AuthorisedUsers:
            m.visible = administrator || authorisedUser;
            break;
        case Visibility::Administrator:
        case Visibility::HeadOfficeUsers:  // the login shows it to the others of the head office
            m.visible = administrator;
            break;
        }
    });
}

} // namespace tervona
