#pragma once

#include "dataui/field_binder.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tervona {
class D_Genel;
}

namespace tervona::settings {


// "Üye No ve Karar No": the member-number and decision-number counters and
// schemes.
class NumberSettingsPage : public QWidget {
public:
    NumberSettingsPage(D_Genel& genel, FieldBinder& binder, QWidget* parent = nullptr);

    // The counter boxes as the window opens: the numbers the next records
    // would get.
    void showCounters();
    // The decision-number groups as KARAR_KULSEKLI says: the counter group
    // for "Sayaç Sistemi", the fixed number and date for "Sabit Değer".
    void applyDecisionScheme();

private:
    QGroupBox* makeMemberCounterGroup();
    QGroupBox* makeDecisionCounterGroup();
    QGroupBox* makeDecisionSchemeGroup();
    QWidget* makeCounterRow(const QString& caption, const QString& name, QLineEdit*& box, const QString& counter);

    D_Genel& genel_;
    FieldBinder& binder_;
    QLineEdit* memberNumber_ = nullptr;
    QLineEdit* decisionNumber_ = nullptr;
    QGroupBox* decisionCounter_ = nullptr;
    QWidget* fixedDecision_ = nullptr;
};

} // namespace tervona::settings
