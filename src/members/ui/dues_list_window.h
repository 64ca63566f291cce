#pragma once

#include "data/helpers/record_navigation.h"
#include "members/dues_list.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QTabWidget;

namespace tervona {

class FilterForm;
class ListGrid;
class PaymentWindows;

// F_UyeAidatF, "Aidat Listesi": members with their payment rows of one
// year, filtered like the member list and by paid or unpaid month, and
// below them the monthly totals of exactly the listed rows.
class DuesListWindow : public QDialog {
    Q_OBJECT
public:
    explicit DuesListWindow(PaymentWindows& windows, QWidget* parent = nullptr);
    ~DuesListWindow() override;

    DuesList& list() { return list_; }
    ListGrid* grid() const { return grid_; }
    ListGrid* totalsGrid() const { return totalsGrid_; }
    FilterForm* filterForm() const { return form_; }
    QTabWidget* filterPages() const { return pages_; }

    // " Ödeme ": "Hepsi", "Ödenenler" or "Ödenmenyeler".
    QString paymentChoice() const;
    void choosePayment(const QString& choice);

    // The buttons.
    void clearFilter();      // "Temizle", Alt+T
    void runFilter();        // "Filtrele", F2, Enter
    void listAll();          // "Hepsi", F3
    void openMemberCard();   // "Kartını Aç", F8, Enter or double click
    void selectedOutput();   // "Seçili Çıktı"

    void searchFor(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeToolBar();
    QWidget* makeFilterArea();
    void makePages();
    QWidget* makePaymentGroup(QWidget* parent);
    QWidget* makeGrids();
    void bindKeys();
    void applySettingsCaptions();
    void gridCustomised();

    PaymentWindows& windows_;
    D_Genel& genel_;
    DuesList list_;
    ListDataSetRegistration listRegistration_;
    FilterForm* form_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QButtonGroup* payment_ = nullptr;
    QComboBox* sortBox_ = nullptr;
    QCheckBox* reverseBox_ = nullptr;
    ListGrid* grid_ = nullptr;
    ListGrid* totalsGrid_ = nullptr;
    QLabel* countPanel_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    bool shown_ = false;
};

inline constexpr char kDuesListFormName[] = "F_UyeAidatF";
inline constexpr char kDuesListTitle[] = "Aidat Listesi";

} // namespace tervona
