#pragma once

#include "messaging/sms_recipients.h"

#include <QAbstractTableModel>

namespace tervona {

// The recipient list as the bulk SMS grid shows it: "X", "Üye No (#1)",
// "Adı (#2)", "Soyadı (#3)", "Gsm No", "Düzeltilmiş Gsm No"; a row with a
// valid number light green, one without light red.
class RecipientModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Mark, MemberNo, Name, Surname, Gsm, NormalisedGsm, ColumnCount };

    explicit RecipientModel(SmsRecipientList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // After the list was replaced or emptied as a whole.
    void reset();
    // After marks changed: one row, or every row (-1).
    void marksChanged(int row = -1);

    static QColor validColour();    // AE FF D7
    static QColor invalidColour();  // FF CA CA

private:
    SmsRecipientList& list_;
};

} // namespace tervona
