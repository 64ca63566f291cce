#pragma once

#include "members/transfers_module.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tervona {

class ReferenceWindows;

// K_TayinF, "Üye Tayin İşlemleri": moves the member shown on the card to
// another branch. The active branch is the member's; the target comes from
// the branch search; the transfer itself is the module's.
class TransferDialog : public QDialog {
    Q_OBJECT
public:
    TransferDialog(TransfersModule& module, ReferenceWindows& reference, QWidget* parent = nullptr);

    // The search button: the chosen branch's code, name, special code and
    // key are taken; the search query is closed afterwards.
    void chooseTarget();
    // "Tayin Et": closes when the member was transferred; a check, a No or
    // a failing save keeps the dialog open.
    void transfer();

    TransferBranch target() const { return target_; }
    QDate date() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTarget();

    TransfersModule& module_;
    ReferenceWindows& reference_;
    TransferBranch target_;
    QLineEdit* targetCode_ = nullptr;
    QLineEdit* targetName_ = nullptr;
    QLineEdit* targetSpecialCode_ = nullptr;
    QLineEdit* date_ = nullptr;
};

inline constexpr char kTransferDialogFormName[] = "K_TayinF";

} // namespace tervona
