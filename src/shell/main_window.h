#pragma once

#include <QMainWindow>

class QLabel;

namespace tervona {

class D_Genel;

// The main window: the union's name in the title strip and the session
// labels.
class MainWindow : public QMainWindow {
public:
    MainWindow(D_Genel& genel, QWidget* parent = nullptr);
    void showSession();

private:
    D_Genel& genel_;
    QLabel* unionName_;
    QLabel* sessionLabel_;
    QLabel* branchLabel_;
};

} // namespace tervona
