#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace tervona {

class AmountFieldBinder;
class ListGrid;
class PaymentsModule;
class RecordNavigator;

// K_OdemeF, "Ödemeler": the payment rows of the member card's member,
// newest year first, in a read-only grid above the edit panel of the
// current row, with the "*" button that copies January into the other
// months and the record navigator.
class PaymentWindow : public QDialog {
    Q_OBJECT
public:
    explicit PaymentWindow(PaymentsModule& payments, QWidget* parent = nullptr);
    ~PaymentWindow() override;

    ListGrid* grid() const { return grid_; }
    RecordNavigator* navigator() const { return navigator_; }
    QLineEdit* yearField() const { return year_; }

    // Where the rules put the focus before a new row.
    void focusYear();
    // "*"
    void spreadJanuary();

    // Closing settles a pending edit first (Cancel, or a save that fails,
    // keeps the window open); then the payment rows are closed.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeEditPanel();
    QWidget* makeBottomBar();

    PaymentsModule& payments_;
    AmountFieldBinder* binder_ = nullptr;
    ListGrid* grid_ = nullptr;
    RecordNavigator* navigator_ = nullptr;
    QLineEdit* year_ = nullptr;
    bool shown_ = false;
    std::function<void()> previousFocusYear_;
};

} // namespace tervona
