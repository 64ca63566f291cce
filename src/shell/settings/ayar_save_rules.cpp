/*
 * Checks run before the AYAR row is posted: with the settings window open, a fixed decision number
 * needs its count and date, and the union's name, telephone and address must be filled; BLAYARKODU
 * gets 1 when null.
 */
#include "shell/settings/ayar_save_rules.h"

#include "common/silent_abort.h"
#include "common/user_dialogs.h"
#include "data/dataset.h"

namespace tervona {

namespace {

bool isBlank(DataSet& ayar, const QString& field)
{
    // Whitespace alone counts as blank.
    return ayar.fieldByName(field).asString().trimmed().isEmpty();
}

void checkFixedDecisionNumber(DataSet& ayar)
{
    // Only usage mode 2 is checked; any other value passes.
    if (ayar.fieldByName(QStringLiteral("KARAR_KULSEKLI")).asInteger() != 2)
        return;
    const QString why = QStringLiteral("Karar No Sayaç Sistemi Kullanım Şekli Sabit Değer olduğu için.\r\n");
    // Written as !(x > 0) so that zero, negative and NaN counts are all caught.
    AbortWithInfo(!(ayar.fieldByName(QStringLiteral("KARARSAYISI")).asFloat() > 0),
                  why + QStringLiteral("Bir sabit Karar Sayısı girmek zorundasınız."));
    AbortWithInfo(!ayar.fieldByName(QStringLiteral("UYEOLUSTARIHI")).asDate().isValid(),
                  why + QStringLiteral("Bir sabit Karar Tarihi girmek zorundasınız."));
}

void checkUnionFields(DataSet& ayar, const std::function<void(const QString&)>& unionFieldMissing)
{
    static const std::pair<const char*, const char*> required[] = {
        {"SENDIKAADI", "Sendika Adı"},
        {"TEL", "Telefon No"},
        {"ADRES1", "Adresi"},
    };
    // Fields are checked in this order and only the first blank one is reported: TEL and ADRES1
    // both empty reports TEL.
    for (const auto& [field, caption] : required) {
        if (!isBlank(ayar, QLatin1String(field)))
            continue;
        InfoBox(QStringLiteral("Bu alana veri girmelisiniz : \r\n") + QString::fromUtf8(caption));
        // Called after the message and before the throw, so the window can turn to that field's
        // page.
        if (unionFieldMissing)
            unionFieldMissing(QLatin1String(field));
        throw SilentAbort{};
    }
}

} // namespace

void AyarBeforePost(DataSet& ayar, bool settingsFormOpen,
                    const std::function<void(const QString& field)>& unionFieldMissing)
{
    if (settingsFormOpen) {
        checkFixedDecisionNumber(ayar);
        checkUnionFields(ayar, unionFieldMissing);
    }
    if (ayar.fieldByName(QStringLiteral("BLAYARKODU")).isNull())
        ayar.setValue(QStringLiteral("BLAYARKODU"), 1);
}

} // namespace tervona
