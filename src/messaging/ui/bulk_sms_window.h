#pragma once

#include "messaging/sms_recipients.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace tervona {

class FilterForm;
class MessagingModule;
class MessagingWindows;
class RecipientModel;

// TopluMesaj_F: members chosen by the filter pages on the left ("Aktar"),
// listed on the right with their mobile numbers, a message with the
// placeholders #1 (member number), #2 (first name) and #3 (surname) below,
// its preview for the current row, and "Gönder", which hands the marked
// rows to the SMS gateway.
class BulkSmsWindow : public QDialog {
    Q_OBJECT
public:
    explicit BulkSmsWindow(MessagingWindows& windows, QWidget* parent = nullptr);
    ~BulkSmsWindow() override;

    // Callers: only these members ("0,k1,k2,…") until the window is shown.
    void setPresetMembers(const QString& memberKeys);
    void setMessage(const QString& text);
    QString message() const;

    const SmsRecipientList& recipients() const { return list_; }
    FilterForm* filterForm() const { return form_; }
    QTabWidget* filterPages() const { return pages_; }
    QTableView* grid() const { return grid_; }

    // The buttons.
    void select();       // "Aktar", F2, Enter in a filter field
    void listAll();      // "Hepsi", F3
    void clearFilter();  // the clear button, Alt+T
    void send();         // "Gönder"
    void saveList();     // "Listeyi Kaydet"
    void loadList();     // "Liste Yükle"
    void clearList();    // "Listeyi Temizle"
    void showTemplates();  // "Şablonlar"
    void markAll(bool send);  // "Hepsini İşaretle", "Hepsini Kaldır"
    void toggleMark(int row);  // double click on "X"

    QString messageCounter() const;
    QString preview() const;
    QString previewCounter() const;

    // The file dialogs of "Listeyi Kaydet" and "Liste Yükle"; an empty
    // answer is a cancel. Tests answer them.
    std::function<QString(QWidget* parent)> chooseSaveFile;
    std::function<QString(QWidget* parent)> chooseOpenFile;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeToolBar();
    QWidget* makeFilterArea();
    void makePages();
    QWidget* makeGrid();
    QWidget* makeMessageArea();
    void bindKeys();
    void searchFor(const QString& key);
    void listReplaced();
    void updateCounters();
    void showCount(int count);
    QWidget* searchable(const QString& key, QWidget* parent);

    MessagingWindows& windows_;
    MessagingModule& module_;
    SmsRecipientList list_;
    QString presetMembers_;
    bool hasPreset_ = false;
    bool shown_ = false;
    FilterForm* form_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QComboBox* sortBox_ = nullptr;
    QCheckBox* reverseBox_ = nullptr;
    QTableView* grid_ = nullptr;
    RecipientModel* model_ = nullptr;
    QPlainTextEdit* messageEdit_ = nullptr;
    QPlainTextEdit* previewEdit_ = nullptr;
    QLabel* messageCounter_ = nullptr;
    QLabel* previewCounter_ = nullptr;
    QLabel* countPanel_ = nullptr;
};

inline constexpr char kBulkSmsFormName[] = "TopluMesaj_F";

} // namespace tervona
