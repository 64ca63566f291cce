#include "shell/settings/counter_change.h"

#include "common/user_dialogs.h"
#include "data/d_genel.h"

#include <limits>

namespace tervona::settings {

int NextCounterNumber(D_Genel& genel, const QString& counter)
{
    return genel.CurrentKodu(counter) + 1;
}

std::optional<int> ChangeCounter(D_Genel& genel, const QString& counter, const QString& shown,
                                 const QString& caption)
{
    const std::optional<QString> answer =
        userDialogs().inputText(caption, QStringLiteral("Yeni Üye No yu giriniz"), shown);
    if (!answer)
        return std::nullopt;
    bool isNumber = false;
    const int wanted = answer->trimmed().toInt(&isNumber);
    if (!isNumber) {
        InfoBox(QStringLiteral("Yanlış değer girdiniz"));
        return std::nullopt;
    }
    // Read only now: other workstations may have taken numbers while the
    // question was open, and the step must be measured from where the
    // counter really is.
    const qint64 current = genel.NewKodu(0, counter);
    const qint64 step = qint64(wanted) - current;
    if (step < std::numeric_limits<int>::min() || step > std::numeric_limits<int>::max()) {
        InfoBox(QStringLiteral("Yanlış değer girdiniz"));
        return std::nullopt;
    }
    return genel.NewKodu(int(step), counter);
}

} // namespace tervona::settings
