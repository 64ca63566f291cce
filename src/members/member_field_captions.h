#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tervona {

class DataSet;

// The captions the member card shows for the columns of UYE, without the
// trailing " : ", for telling a user which field a change was made to.
// The identity number, form number and the three board memberships carry
// the organisation's own captions (AYAR.MERNIS_NO, FORM_NO, KONF_GYK,
// SENDIKA_GYK, SUBE_GYK) when it has set them.
class MemberFieldCaptions {
public:
    MemberFieldCaptions() = default;
    // The organisation's captions from the settings row (Ayar_Q or
    // Ayar_Ds, open on it); empty ones keep the card's own.
    static MemberFieldCaptions fromSettings(DataSet& settings);

    void setSettingCaption(const QString& column, const QString& caption);

    // The column itself when the card has no caption for it.
    QString caption(const QString& column) const;

    // Every column of UYE but the key, in the order of the table.
    static QStringList columns();

    // The settings columns that rename a member column: member column,
    // AYAR column.
    static const QList<QPair<QString, QString>>& settingColumns();

private:
    QHash<QString, QString> fromSettings_;
};

} // namespace tervona
