/*
 * Turns an update conflict into the Turkish message the clerk sees and asks about it.
 * UpdateConflictText builds either the deleted-row notice or one block per conflicting column,
 * with shown() rendering each value. AskAboutUpdateConflict shows a deleted row only as
 * information and returns Reload. Otherwise it asks yes/no with No preselected: Yes maps to
 * Overwrite, anything else to Reload.
 */
#include "data/update_conflict_question.h"

#include "common/user_dialogs.h"

#include <QDate>
#include <QDateTime>

namespace tervona {

namespace {

// Message lines are joined with CR LF.
const QString kCrLf = QStringLiteral("\r\n");

QString shown(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("(boş)");
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Whole numbers drop the fraction and others get two decimals: 3.0 shows "3", 2.5 shows
        // "2.50".
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d, 'f', 2);
    }
    default:
        // Text is trimmed and quoted, so an empty string shows as "" while a null shows as (boş).
        return QLatin1Char('"') + v.toString().trimmed() + QLatin1Char('"');
    }
}

} // namespace

QString UpdateConflictText(const UpdateConflict& conflict)
{
    if (conflict.rowGone)
        return QStringLiteral("Bu kayıt siz düzenlerken başka bir kullanıcı tarafından silindi.") + kCrLf
            + QStringLiteral("Yaptığınız değişiklikler kaydedilmedi.");
    QString text = QStringLiteral("Bu kayıt siz düzenlerken başka bir kullanıcı tarafından değiştirildi.") + kCrLf + kCrLf;
    for (const UpdateConflict::Column& c : conflict.columns) {
        text += c.field + QStringLiteral(" :") + kCrLf + QStringLiteral("    Sizin girdiğiniz : ") + shown(c.mine) + kCrLf
            + QStringLiteral("    Kayıttaki değer  : ") + shown(c.theirs) + kCrLf;
    }
    text += kCrLf + QStringLiteral("Kendi değerlerinizi kaydetmek (diğer değişikliğin üzerine yazmak) için \"Evet\",") + kCrLf
        + QStringLiteral("kayıttaki değerleri yüklemek için \"Hayır\" seçiniz.");
    return text;
}

UpdateConflictChoice AskAboutUpdateConflict(DataSet&, const UpdateConflict& conflict)
{
    if (conflict.rowGone) {
        InfoBox(UpdateConflictText(conflict));
        return UpdateConflictChoice::Reload;
    }
    return AskYesNo(UpdateConflictText(conflict), kNoPreselected) == DialogAnswer::Yes ? UpdateConflictChoice::Overwrite
                                                                                      : UpdateConflictChoice::Reload;
}

} // namespace tervona
