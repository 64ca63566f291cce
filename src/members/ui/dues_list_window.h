#pragma once

#include "data/helpers/record_navigation.h"
#include "members/dues_list.h"
#include "members/ui/filtered_list_window.h"

class QButtonGroup;

namespace tervona {

class PaymentWindows;

// F_UyeAidatF, "Aidat Listesi": members with their payment rows of one
// year, filtered like the member list and by paid or unpaid month, and
// below them the monthly totals of exactly the listed rows.
class DuesListWindow : public FilteredListWindow {
    Q_OBJECT
public:
    explicit DuesListWindow(PaymentWindows& windows, QWidget* parent = nullptr);
    ~DuesListWindow() override;

    DuesList& list() { return list_; }
    ListGrid* totalsGrid() const { return totalsGrid_; }

    // " Ödeme ": "Hepsi", "Ödenenler" or "Ödenmenyeler".
    QString paymentChoice() const;
    void choosePayment(const QString& choice);

protected:
    void makePages(FilterForm& form, QTabWidget* pages) override;
    FilterValues clearedFilter() override { return list_.clearedFilter(QDate::currentDate()); }
    void filterCleared(const FilterValues& preset) override;
    bool acceptFilter(FilterValues& values) override;
    void openQuery(const FilterValues& values, int sortIndex, bool reverse) override
    {
        list_.open(values, sortIndex, reverse);
    }
    int countRows() override;
    double currentMemberKey() override { return list_.hasCurrentMember() ? list_.currentMemberKey() : 0; }
    void memberCardClosed() override;
    GridLayout listLayout(const QFontMetrics& metrics) override;
    QWidget* gridArea(ListGrid* grid) override;
    void gridCustomised() override;

private:
    QWidget* makePaymentGroup(FilterForm& form, QWidget* parent);

    DuesList list_;
    ListDataSetRegistration listRegistration_;
    QButtonGroup* payment_ = nullptr;
    ListGrid* totalsGrid_ = nullptr;
};

inline constexpr char kDuesListFormName[] = "F_UyeAidatF";
inline constexpr char kDuesListTitle[] = "Aidat Listesi";

} // namespace tervona
