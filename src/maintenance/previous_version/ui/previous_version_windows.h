#pragma once

#include <functional>

class QWidget;

namespace tervona {

class D_Genel;

// The import window as the main window reaches it.
class PreviousVersionWindows {
public:
    explicit PreviousVersionWindows(D_Genel& genel) : genel_(genel) {}
    PreviousVersionWindows(const PreviousVersionWindows&) = delete;
    PreviousVersionWindows& operator=(const PreviousVersionWindows&) = delete;

    void showUpgrade(QWidget* parent);

    // Dresses the window before it is shown; by default nothing.
    std::function<void(QWidget* window)> dress;

private:
    D_Genel& genel_;
};

} // namespace tervona
