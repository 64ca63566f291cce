/*
 * Maps window object names to guide pages and turns a topic into a file path or browser address.
 * The kWindowPages table is read by HelpTopicOf, HasHelpTopic and HelpTopicWindows alike. A listed
 * window gets its page with its own name as the anchor; any other name gets the index page without
 * an anchor.
 */
#include "shell/help/help_topics.h"

#include "common/folders.h"

#include <QDir>
#include <QUrl>

#include <array>

namespace tervona {

namespace {

// Plain character pointers keep the table constexpr; they are wrapped as QLatin1String only when
// compared or returned.
struct WindowPage {
    const char* window;
    const char* page;
};

// Window program names and the guide page that tells about them; each page
// has a place with the window's name as its id.
constexpr std::array kWindowPages{
    // Getting started: the login, the main window and its own small windows.
    WindowPage{"AnaF", "baslarken.html"},
    WindowPage{"K_PasswordF", "baslarken.html"},
    WindowPage{"K_YardimF", "baslarken.html"},
    WindowPage{"HakkindaF", "baslarken.html"},
    WindowPage{"SpeedBarCustomizeF", "baslarken.html"},
    WindowPage{"IslemF", "baslarken.html"},
    // Members and the member card.
    WindowPage{"K_UyeF", "uye-karti.html"},
    WindowPage{"OzelNotlarF", "uye-karti.html"},
    WindowPage{"ResimGosterF", "uye-karti.html"},
    WindowPage{"F_UyeGecmisF", "uye-karti.html"},
    // Lists and their filters.
    WindowPage{"F_UyeF", "listeler.html"},
    WindowPage{"F_GecmisF", "listeler.html"},
    WindowPage{"Ze_SecCiktiF", "listeler.html"},
    WindowPage{"CustomizeForm", "listeler.html"},
    WindowPage{"FullScreenGrid", "listeler.html"},
    // Reference data and branches.
    WindowPage{"K_KurumKayitF", "sabitler.html"},
    WindowPage{"K_IsyeriF", "sabitler.html"},
    WindowPage{"K_IsyeriTipiF", "sabitler.html"},
    WindowPage{"K_UnvanF", "sabitler.html"},
    WindowPage{"K_OgrenimF", "sabitler.html"},
    WindowPage{"K_YasaNoF", "sabitler.html"},
    WindowPage{"K_SubeF", "sabitler.html"},
    WindowPage{"A_SubeAraF", "sabitler.html"},
    WindowPage{"A_IsyeriAramaF", "sabitler.html"},
    WindowPage{"A_IsyeriTipiAraF", "sabitler.html"},
    WindowPage{"A_UnvanAraF", "sabitler.html"},
    WindowPage{"A_OgrenimAraF", "sabitler.html"},
    WindowPage{"A_KurumAra_F", "sabitler.html"},
    // Users and rights.
    WindowPage{"K_PersonelF", "kullanicilar.html"},
    WindowPage{"K_SifreDegF", "kullanicilar.html"},
    // Settings.
    WindowPage{"K_PrgAyarF", "ayarlar.html"},
    WindowPage{"K_IBAyarF", "ayarlar.html"},
    // Printing and layouts.
    WindowPage{"K_RaporSecF", "yazdirma.html"},
    WindowPage{"ReportPreview", "yazdirma.html"},
    // Dues.
    WindowPage{"F_UyeAidatF", "aidat.html"},
    WindowPage{"K_OdemeF", "aidat.html"},
    WindowPage{"K_KesintiAktarF", "aidat.html"},
    // Transfers and the change list.
    WindowPage{"F_NakilListesiF", "nakil.html"},
    WindowPage{"K_TayinF", "nakil.html"},
    WindowPage{"F_DegisF", "nakil.html"},
    // Member numbers.
    WindowPage{"F_UyeNoVerF", "numaralama.html"},
    // Statistics.
    WindowPage{"F_IstatistikF", "istatistik.html"},
    WindowPage{"Grafik_F", "istatistik.html"},
    // SMS.
    WindowPage{"TopluMesaj_F", "sms.html"},
    WindowPage{"K_MesajSablonF", "sms.html"},
    // Backup, restore and database upkeep.
    WindowPage{"YedekF", "yedekleme.html"},
    WindowPage{"OtoYedekF", "yedekleme.html"},
    WindowPage{"GeriYukleF", "yedekleme.html"},
    WindowPage{"BakimF", "yedekleme.html"},
    // Imports.
    WindowPage{"K_ExcelAktarF", "aktarim.html"},
    WindowPage{"TUpgradeF", "aktarim.html"},
    WindowPage{"TUpgradeYardimF", "aktarim.html"},
    // Notes and tools.
    WindowPage{"ZeNot1F", "notlar-araclar.html"},
    WindowPage{"ZeNot2F", "notlar-araclar.html"},
};

// Linear search in table order with an exact, case-sensitive comparison; a name listed twice would
// resolve to its first entry.
const WindowPage* find(const QString& windowName)
{
    for (const WindowPage& entry : kWindowPages) {
        if (windowName == QLatin1String(entry.window))
            return &entry;
    }
    return nullptr;
}

} // namespace

HelpTopic HelpTopicOf(const QString& windowName)
{
    // For example, "K_OgrenimF" gives the page "sabitler.html" with the anchor "K_OgrenimF".
    if (const WindowPage* entry = find(windowName))
        return {QLatin1String(entry->page), QLatin1String(entry->window)};
    // The empty anchor makes HelpAddress return the plain file path of the index.
    return {QLatin1String(kHelpIndexPage), {}};
}

bool HasHelpTopic(const QString& windowName)
{
    return find(windowName) != nullptr;
}

QStringList HelpTopicWindows()
{
    QStringList names;
    for (const WindowPage& entry : kWindowPages)
        names << QLatin1String(entry.window);
    return names;
}

QString HelpFolder()
{
    return InstalledFolder(QLatin1String(kHelpFolderName));
}

QString HelpPageFile(const HelpTopic& topic, const QString& folder)
{
    // The folder may use either separator. It is normalised for QDir and the result comes back in
    // native form, so on Windows "C:\Prog\Yardim" and "aidat.html" give
    // "C:\Prog\Yardim\aidat.html".
    return QDir::toNativeSeparators(QDir(QDir::fromNativeSeparators(folder)).filePath(topic.page));
}

QString HelpAddress(const HelpTopic& topic, const QString& folder)
{
    const QString file = HelpPageFile(topic, folder);
    // With no anchor the plain path is enough. A fragment exists only in a URL, so a topic with an
    // anchor is turned into a file URL.
    if (topic.anchor.isEmpty())
        return file;
    QUrl address = QUrl::fromLocalFile(QDir::fromNativeSeparators(file));
    address.setFragment(topic.anchor);
    // FullyEncoded percent-encodes characters such as spaces in the path, so the address reaches
    // the browser intact.
    return address.toString(QUrl::FullyEncoded);
}

} // namespace tervona
