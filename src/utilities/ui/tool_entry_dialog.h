#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace tervona {

class ShortcutField;

// "Menü Ekle/Düzenle": the name, program path and shortcut of one tool.
// "Tamam" hands them to accepted and closes the dialog whatever it says;
// "İptal" and Esc close it without change.
class ToolEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolEntryDialog(QWidget* parent = nullptr);

    void fill(const QString& caption, const QString& fileName, const QString& shortCut, bool captionEditable);

    std::function<void(const QString& caption, const QString& fileName, const QString& shortCut)> accepted;
    // Picks a program file; the desktop's file dialog unless a test gives one.
    std::function<QString(QWidget* parent)> chooseFile;

private:
    void browse();

    QLineEdit* caption_ = nullptr;
    QLineEdit* path_ = nullptr;
    ShortcutField* shortcut_ = nullptr;
};

} // namespace tervona
