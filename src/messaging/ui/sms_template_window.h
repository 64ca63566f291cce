#pragma once

#include <QDialog>
#include <QStringList>

class QStandardItemModel;
class QStyledItemDelegate;
class QTableView;

namespace tervona {

// K_MesajSablonF: the message templates in a one-column grid ("Mesaj")
// with a record navigator. Reads the template file when it opens and
// writes every template back when it closes; "Aktar" hands the current
// template to the bulk SMS window and closes.
class SmsTemplateWindow : public QDialog {
    Q_OBJECT
public:
    explicit SmsTemplateWindow(QWidget* parent = nullptr);
    ~SmsTemplateWindow() override;

    QTableView* grid() const { return grid_; }
    QStringList templates() const;
    // The template "Aktar" chose; empty when the window closed otherwise.
    QString chosen() const { return chosen_; }

    // The navigator.
    void first();
    void prior();
    void next();
    void last();
    void insertTemplate();
    void deleteTemplate();
    void saveEdit();
    void cancelEdit();
    void transfer();  // "Aktar"

    void done(int result) override;

private:
    void load();
    void store();
    void moveTo(int row);
    int currentRow() const;

    QTableView* grid_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QStyledItemDelegate* delegate_ = nullptr;
    QString file_;
    QString chosen_;
    int insertedRow_ = -1;
    bool stored_ = false;
};

inline constexpr char kTemplateFormName[] = "K_MesajSablonF";

} // namespace tervona
