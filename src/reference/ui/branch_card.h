#pragma once

#include "reference/reference_module.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QTabWidget;
class QToolButton;

namespace tervona {

class D_Genel;
class FieldBinder;
class RecordNavigator;

// K_SubeF, "Şube Kayıtları": the branches on three pages ("Şube Genel",
// "Şube Özel", "Şube Üye No") over Sube_Ds, the branch code editable only
// for a new branch, and the branch's last member number with the button
// that moves the counter.
class BranchCard : public QDialog {
    Q_OBJECT
public:
    explicit BranchCard(ReferenceModule& reference, QWidget* parent = nullptr);
    ~BranchCard() override;

    enum Page { General, Special, MemberNumbers };
    QTabWidget* pages() const { return pages_; }

    // The button beside "En Son Verilen Şube Üye No".
    void changeCounter();

    // Closing asks about a pending edit first (Cancel, or a save that
    // fails, keeps the card open); then Sube_Ds is closed and SubeAra_Q
    // read again, so that lists opened later see the changes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeGeneralPage();
    QWidget* makeSpecialPage();
    QWidget* makeMemberNumberPage();
    QWidget* makeToolBar();
    void focusCodeField();
    void showCounter(bool inserting, const QString& lastNumber);

    ReferenceModule& reference_;
    D_Genel& genel_;
    FieldBinder* binder_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* counter_ = nullptr;
    QToolButton* counterButton_ = nullptr;
    RecordNavigator* navigator_ = nullptr;
    bool codeFocusWanted_ = false;
    bool shown_ = false;
    std::unique_ptr<ReferenceModule::CardRegistration> registration_;
};

} // namespace tervona
