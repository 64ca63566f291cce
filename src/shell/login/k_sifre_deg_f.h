#pragma once

#include <QDialog>

class QLineEdit;

namespace tervona {

class D_Genel;

// "Şifre Değiştirme": the administrator's password change. Accepted when
// the password was changed.
class K_SifreDegF : public QDialog {
public:
    explicit K_SifreDegF(D_Genel& genel, QWidget* parent = nullptr);

    // "Tamam".
    void changePassword();

    QLineEdit* EskiSifre = nullptr;
    QLineEdit* YeniSifre = nullptr;
    QLineEdit* SifreTekrari = nullptr;

private:
    D_Genel& genel_;
};

} // namespace tervona
