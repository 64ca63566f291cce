#pragma once

#include <QDialog>

class QTableWidget;

namespace tervona {

class MemberHistoryModule;

// F_UyeGecmisF, "Üye Geçmişi": one member's changes, the latest first:
// when, by whom, which field, from what to what, and from which
// workstation. Opened by "Geçmiş" on the member card.
class MemberHistoryWindow : public QDialog {
    Q_OBJECT
public:
    MemberHistoryWindow(MemberHistoryModule& module, double memberKey, const QString& memberName,
                        QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

    // Reads the member's history again.
    void reload();

private:
    MemberHistoryModule& module_;
    double memberKey_;
    QTableWidget* table_ = nullptr;
};

inline constexpr char kMemberHistoryFormName[] = "F_UyeGecmisF";

} // namespace tervona
