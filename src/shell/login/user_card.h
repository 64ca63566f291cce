#pragma once

#include "shell/login/users_module.h"

#include <QDialog>
#include <QHash>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tervona {

class D_Genel;
struct LoginHooks;
class FieldBinder;
class RecordNavigator;
namespace login {
class RightsGrid;
}

// "Personel Kayıt": the program's users, their database accounts and
// rights, on Personel_Ds. The administrator's window.
class UserCard : public QDialog {
public:
    UserCard(D_Genel& genel, UsersModule& users, const LoginHooks& hooks, QWidget* parent = nullptr);
    ~UserCard() override;

    UsersModule& rules() { return rules_; }
    // The box of a field, by the field's name (USERNAME, ADI, …).
    QLineEdit* box(const QString& field) const { return boxes_.value(field); }
    QTabWidget* pages() const { return pages_; }
    login::RightsGrid* rightsGrid() const { return rightsGrid_; }
    RecordNavigator* navigator() const { return navigator_; }

    // "Yetkileri Düzenle", "Şube Kodu Bul", "Şube kodunu temizle", "Mail yaz".
    void editRights();
    void findBranch();
    void clearBranch();
    void writeMail();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGeneralPage();
    QWidget* buildPrivatePage();
    QWidget* buildRightsPage();
    QLineEdit* textBox(const QString& field, QWidget* parent, void (*filter)(QLineEdit*) = nullptr);
    QLineEdit* passwordBox(QWidget* parent);
    bool mayClose();
    void showState();
    void startNewRecord();
    void showUserType();
    void chooseUserType(int id);

    D_Genel& genel_;
    const LoginHooks& hooks_;
    UsersModule& rules_;
    FieldBinder* binder_ = nullptr;
    QHash<QString, QLineEdit*> boxes_;
    QTabWidget* pages_ = nullptr;
    login::RightsGrid* rightsGrid_ = nullptr;
    RecordNavigator* navigator_ = nullptr;
    QLineEdit* password_ = nullptr;
    QButtonGroup* userType_ = nullptr;  // SUBEMERKEZ: "1" Şube, "2" Merkez
    int subscription_ = 0;
    bool shownOnce_ = false;
};

} // namespace tervona
