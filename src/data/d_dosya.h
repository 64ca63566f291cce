#pragma once

#include "data/dataset.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_transaction.h"
#include "data/key_generation.h"

namespace tervona {

// The documents database session: member documents and pictures.
class D_Dosya {
public:
    D_Dosya();
    ~D_Dosya();
    D_Dosya(const D_Dosya&) = delete;
    D_Dosya& operator=(const D_Dosya&) = delete;

    fb::Connection Dosya_DB;
    fb::Transaction Dosya_Tr{Dosya_DB};
    fb::Transaction NewKodu_Tr{Dosya_DB};
    // The current member's documents and one of them read in full with its
    // FILEDATA; Dosya2_Ds and DosyaKayit2_Ds the same for its photo.
    DataSet Dosya_Ds{Dosya_DB, Dosya_Tr, QStringLiteral("Dosya_Ds")};
    DataSet DosyaKayit_Ds{Dosya_DB, Dosya_Tr, QStringLiteral("DosyaKayit_Ds")};
    DataSet Dosya2_Ds{Dosya_DB, Dosya_Tr, QStringLiteral("Dosya2_Ds")};
    DataSet DosyaKayit2_Ds{Dosya_DB, Dosya_Tr, QStringLiteral("DosyaKayit2_Ds")};

    void Disconnect();
    // Key generation on the documents database; a failure raises the
    // database's error, as NewKodu does.
    int NewKoduRs(int increment, const QString& generator);

private:
    KeyGenerator keys_{Dosya_DB};
};

} // namespace tervona
