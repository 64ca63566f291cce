#pragma once

class QWidget;

namespace tervona {

class D_Genel;
class D_Dosya;

// The objects every window of the program reaches: the two data modules
// and the main window. Set once at start-up.
struct AppContext {
    D_Genel* genel = nullptr;
    D_Dosya* dosya = nullptr;
    QWidget* mainWindow = nullptr;
};

AppContext& app();

} // namespace tervona
