// The organisation settings: the read-only settings query, the AYAR row
// with its defaults and the money precision.
#include "data/d_genel.h"

#include "data/money_format.h"
#include "data/session_state.h"

namespace tervona {

// Reopening runs the select again, so callers read the AYAR row as it stands on the server now
// rather than a copy fetched earlier.
void D_Genel::RefreshSettingsQuery()
{
    Ayar_Q.close();
    Ayar_Q.setSelectSql(QStringList{
        QStringLiteral("SELECT BLAYARKODU, SENDIKAADI, PARABIRIMI, PARASIMGE, PARAKUCUKBIRIM, PARAKUCUKSIMGE, "
                       "PARAORAN, HASSASIYET, MERKEZNO_DRM,"),
        QStringLiteral("SENDIKAHIZMETKOLU,SENDIKADOSYANO,MERNIS_NO,FORM_NO,KONF_GYK,SENDIKA_GYK,SUBE_GYK, "
                       "PROG_SURUM, DOGUMUYAR, MRZKARARNO_DRM,"),
        QStringLiteral("KARAR_KULSEKLI,UYEOLUSTARIHI,KARARSAYISI FROM AYAR"),
    });
    Ayar_Q.open();
}

// Makes sure AYAR holds a row: an empty table gets one row with the defaults below, posted at
// once, while an existing row is left untouched. The money precision is then set from the editable
// data set in server mode and from the read-only query otherwise.
void D_Genel::Varsayilan()
{
    if (!Ayar_Ds.isActive())
        Ayar_Ds.open();
    if (Ayar_Ds.isEmpty()) {
        Ayar_Ds.append();
        const std::pair<const char*, QVariant> defaults[] = {
            {"BLAYARKODU", 1},
            {"PARABIRIMI", QStringLiteral("Türk Lirası")},
            {"PARASIMGE", QStringLiteral("TL")},
            {"PARAKUCUKBIRIM", QStringLiteral("Kuruş")},
            {"PARAKUCUKSIMGE", QStringLiteral("Kr")},
            {"PARAORAN", 1},
            {"HASSASIYET", 0},
            {"MERKEZNO_DRM", QStringLiteral("1")},
            {"MERNIS_NO", QStringLiteral("Mernis No")},
            {"FORM_NO", QStringLiteral("Form No")},
            {"KONF_GYK", QStringLiteral("KONFEREDASYON GYK")},
            {"SENDIKA_GYK", QStringLiteral("SENDİKA GYK")},
            {"SUBE_GYK", QStringLiteral("SUBE GYK")},
            {"DOGUMUYAR", 0},
            {"MRZKARARNO_DRM", 2},
            {"KARAR_KULSEKLI", 1},
        };
        for (const auto& [name, value] : defaults)
            Ayar_Ds.setValue(QLatin1String(name), value);
        Ayar_Ds.post();
    }
    HassasiyetAyarla(session().ServerMode);
}

void D_Genel::HassasiyetAyarla(bool fromEditable)
{
    DataSet& source = fromEditable ? Ayar_Ds : Ayar_Q;
    // A closed source is opened first: the editable data set directly, the query through
    // RefreshSettingsQuery, which also sets its select text.
    if (!source.isActive()) {
        if (fromEditable)
            source.open();
        else
            RefreshSettingsQuery();
    }
    // With no row the precision falls back to 0 decimals; a HASSASIYET of 2 gives MoneyDecimals 2
    // and the formats MoneyFormatsFor(2) returns.
    const int n = source.isEmpty() ? 0 : source.value(QStringLiteral("HASSASIYET")).toInt();
    const MoneyFormats f = MoneyFormatsFor(n);
    MoneyDecimals = n;
    MoneyDisplayFormat = f.display;
    MoneyEditFormat = f.edit;
}

} // namespace tervona
