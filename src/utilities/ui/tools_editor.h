#pragma once

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace tervona {

class ToolsModule;
class ToolEntryDialog;

// "Araçlar Menüsünü Düzenle": the built-in tools and the user's tools in
// one list, with "Ekle", "Düzenle", "Kaldır" and "Kapat". Changes go
// straight into the module's lists; whoever opened the editor writes them
// when it closes.
class ToolsEditor : public QDialog {
    Q_OBJECT
public:
    ToolsEditor(ToolsModule& tools, QWidget* parent = nullptr);

    // Shows the entry dialog modally and deletes it.
    std::function<int(ToolEntryDialog*)> runEntryDialog;
    std::function<void(QWidget*)> dress;

    void addEntry();
    void editEntry();
    void removeEntry();

private:
    void refill();
    void selectionChanged();
    void runEntry(int row);

    ToolsModule& tools_;
    QListWidget* list_ = nullptr;
    QPushButton* remove_ = nullptr;
};

} // namespace tervona
