#pragma once

#include "data/dataset.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_transaction.h"
#include "data/key_generation.h"

#include <QString>
#include <functional>
#include <memory>

namespace tervona {

class D_Dosya;

enum class ConnectMode { Server, Client };

// The main database session and the data sets many windows share.
// Connecting opens the documents database of D_Dosya as well.
class D_Genel {
public:
    explicit D_Genel(D_Dosya& dosya);
    ~D_Genel();
    D_Genel(const D_Genel&) = delete;
    D_Genel& operator=(const D_Genel&) = delete;

    fb::Connection Tervona_DB;
    fb::Transaction Tervona_Tr{Tervona_DB};
    fb::Transaction NewKodu_Tr{Tervona_DB};
    fb::Transaction Uye_Tr{Tervona_DB};
    fb::Transaction Odeme_Tr{Tervona_DB};
    fb::Transaction Update_Tr{Tervona_DB};

    DataSet Ayar_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Ayar_Ds")};
    DataSet Ayar_Q{Tervona_DB, Tervona_Tr, QStringLiteral("Ayar_Q")};
    DataSet Personel_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Personel_Ds")};
    DataSet Personel_Q{Tervona_DB, Tervona_Tr, QStringLiteral("Personel_Q")};
    DataSet Pers_Q{Tervona_DB, Tervona_Tr, QStringLiteral("Pers_Q")};
    DataSet PersonelAra_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("PersonelAra_Ds")};
    DataSet Sube_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Sube_Ds")};
    DataSet Sube_Q{Tervona_DB, Tervona_Tr, QStringLiteral("Sube_Q")};
    DataSet SubeAra_Q{Tervona_DB, Tervona_Tr, QStringLiteral("SubeAra_Q")};
    DataSet Kurum_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Kurum_Ds")};
    DataSet IsyeriTipi_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("IsyeriTipi_Ds")};
    DataSet Unvan_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Unvan_Ds")};
    DataSet Isyeri_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Isyeri_Ds")};
    DataSet Ogrenim_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Ogrenim_Ds")};
    DataSet YasaNo_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("YasaNo_Ds")};
    DataSet KurumAra_Q{Tervona_DB, Tervona_Tr, QStringLiteral("KurumAra_Q")};
    DataSet IsyeriTipiAra_Q{Tervona_DB, Tervona_Tr, QStringLiteral("IsyeriTipiAra_Q")};
    DataSet UnvanAra_Q{Tervona_DB, Tervona_Tr, QStringLiteral("UnvanAra_Q")};
    DataSet IsyeriAra_Q{Tervona_DB, Tervona_Tr, QStringLiteral("IsyeriAra_Q")};
    DataSet OgrenimAra_Q{Tervona_DB, Tervona_Tr, QStringLiteral("OgrenimAra_Q")};
    DataSet YasaNoAra_Q{Tervona_DB, Tervona_Tr, QStringLiteral("YasaNoAra_Q")};
    DataSet Uye_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Uye_Ds")};
    DataSet UyeAra2_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("UyeAra2_Ds")};
    DataSet Odeme_Ds{Tervona_DB, Tervona_Tr, QStringLiteral("Odeme_Ds")};
    DataSet UyeListesiQ{Tervona_DB, Tervona_Tr, QStringLiteral("UyeListesiQ")};
    DataSet IstatistikQ{Tervona_DB, Tervona_Tr, QStringLiteral("IstatistikQ")};
    DataSet Genel_Q{Tervona_DB, Tervona_Tr, QStringLiteral("Genel_Q")};
    DataSet Tpl_Q{Tervona_DB, Tervona_Tr, QStringLiteral("Tpl_Q")};

    // Opens both databases for the mode; errors reach the caller as they
    // come from the server. In server mode the data folder is checked
    // first and, on the embedded engine, the administrator password.
    void Connect(ConnectMode mode, const QString& userName, const QString& password);
    void Disconnect();
    bool isConnected() const { return Tervona_DB.isConnected(); }

    // Key generation on the main database: moves the generator by
    // increment and returns its new value. A failure raises the database's
    // error, which stops the save it was drawn for.
    int NewKodu(int increment, const QString& generator);
    // A generator's current value for a display; -1 when it cannot be read.
    int CurrentKodu(const QString& generator);

    // Re-reads the organisation settings into Ayar_Q.
    void RefreshSettingsQuery();
    // Brings an older main database up to the current structure.
    void UpdateKontrol();
    // Makes sure the AYAR row exists, then applies the money precision.
    void Varsayilan();
    void HassasiyetAyarla(bool fromEditable);

    int MoneyDecimals = 0;
    QString MoneyDisplayFormat = QStringLiteral(",0.;-,0.");
    QString MoneyEditFormat = QStringLiteral("0.;-0.");

    // Ran after each connection when the database's on-disk structure is
    // older than 11.1: the backup feature's maintenance (BackupModule).
    std::function<void(int odsMajor, int odsMinor, bool serverMode)> onNeedsMaintenance;
    // Asks the desktop to open a file (the list of database files that
    // could not be renamed).
    std::function<void(const QString& file)> openFile;

    D_Dosya& dosya() { return dosya_; }

private:
    void afterConnect();
    void openServerMode(const QString& password);
    void openThroughLocalServer(const QString& password);
    void openClientMode(const QString& userName, const QString& password);
    void closeTransactions();

    D_Dosya& dosya_;
    KeyGenerator keys_{Tervona_DB};
};

// Thrown when the program has to end at once (a database file that could
// not be renamed); the message has been shown already.
struct ProgramMustEnd {};

} // namespace tervona
