#pragma once

#include "output/field_choice.h"
#include "output/ui/list_report.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QListWidget;
class QPushButton;

namespace tervona {

class ListGrid;
class ReportJob;

// "Seçili Çıktı": the user picks fields of a grid's data set and previews
// them as the plain list report "Liste", columns as wide as they are in
// the grid.
class SelectedOutputForm : public QDialog {
    Q_OBJECT
public:
    explicit SelectedOutputForm(ListGrid& grid, QWidget* parent = nullptr);

    const FieldChoice& choice() const { return choice_; }
    // The chosen fields with their headings and display widths, in order.
    std::vector<ListReportColumn> chosenColumns() const;
    int displayWidth(const QString& field) const;

    // Shows the built report; the report preview unless replaced.
    std::function<void(ReportJob&)> showReport;

    static const QString kNote;

private:
    void refresh(int availableRow, int chosenRow);
    QList<int> selectedRows(QListWidget* list) const;
    void showPreview();

    ListGrid& grid_;
    FieldChoice choice_;
    QHash<QString, int> widths_;   // by field name in upper case
    QHash<QString, QString> captions_;
    QListWidget* available_;
    QListWidget* chosen_;
    QPushButton* chooseOne_;
    QPushButton* chooseAll_;
    QPushButton* giveBackOne_;
    QPushButton* giveBackAll_;
};

} // namespace tervona
