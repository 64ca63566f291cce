#pragma once

#include "dataui/field_binder.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class QLineEdit;

namespace tervona {

// A field binder that also binds amount boxes: an amount shows by the
// money display picture ("1.250,50") while the box is left and by the
// edit picture ("1250,50") while the clerk is in it. A box takes only an
// optional minus, digits and a decimal comma with the settings' number of
// decimals (a full stop counts as the comma); anything else is refused as
// it is typed, so a value reaching the data set is always a number or
// empty.
class AmountFieldBinder : public FieldBinder {
public:
    using Picture = std::function<QString(const QVariant&)>;
    AmountFieldBinder(DataSet& dataSet, Picture display, Picture edit, int decimals, QObject* parent = nullptr);

    void bindAmount(QLineEdit* edit, const QString& field);
    // An amount the clerk does not type (a total): always the display
    // picture, re-shown after every change the clerk makes.
    void bindShownAmount(QLineEdit* edit, const QString& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAmount(QLineEdit* edit, const QString& field);

    Picture display_;
    Picture edit_;
    int decimals_;
    QHash<QLineEdit*, QString> amounts_;
    QHash<QLineEdit*, QString> shownOnly_;
};

} // namespace tervona
