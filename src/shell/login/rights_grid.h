#pragma once

#include "shell/login/user_rights.h"

#include <QTableWidget>

#include <functional>

namespace tervona {
enum class RightsColumn;
}

namespace tervona::login {

// The rights view of the users window: one row "Sendika" with the columns
// "Veri Tablosu", "Ekleme", "Düzenleme" and "Silme". A right shows as "Var"
// in red, its absence as "Yok" in blue; a click on a right asks for it to
// be flipped.
class RightsGrid : public QTableWidget {
public:
    explicit RightsGrid(QWidget* parent = nullptr);

    void showRights(const Rights& rights);
    QString cellText(int column) const;

    std::function<void(RightsColumn)> onToggle;
};

} // namespace tervona::login
