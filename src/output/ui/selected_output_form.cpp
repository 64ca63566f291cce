/*
 * Shows a dialog where the user moves fields of a grid's data set between an available list and a
 * chosen list, then previews the chosen fields as a list report. The constructor fills a display
 * width and a caption for each field, keyed by upper-case field name. Widths come first from the
 * field's type and then from the grid's matching columns; chosenColumns reads them back in chosen
 * order. The field choice object holds both lists. Each move button changes it, and then refresh
 * rebuilds both list widgets from it and restores their current rows and the enabled state of the
 * buttons.
 */
#include "output/ui/selected_output_form.h"

#include "common/ui/dialog_button.h"
#include "common/user_dialogs.h"
#include "data/dataset.h"
#include "output/ui/list_grid.h"
#include "printing/report_job.h"
#include "printing/report_preview.h"
#include "uicore/window_parts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

const QString SelectedOutputForm::kNote =
    QStringLiteral("  Not Alan Uzunlukları, Tabloda ayarlanan uzunluktan \r\n  otomatik olarak alınır.");

namespace {

// How wide a field prints when the grid has no column for it.
int DefaultDisplayWidth(const FieldDef& field)
{
    // Strings print at their declared size, clamped to 1..60: a size of 80 prints 60 wide and a
    // size of 0 prints 1. Dates print 10 wide, date-times 19, and every other type 10.
    switch (field.type) {
    case QMetaType::QString: return std::clamp(field.size, 1, 60);
    case QMetaType::QDate: return 10;
    case QMetaType::QDateTime: return 19;
    default: return 10;
    }
}

} // namespace

SelectedOutputForm::SelectedOutputForm(ListGrid& grid, QWidget* parent)
    : QDialog(parent), showReport(ShowReportPreview), grid_(grid), choice_(grid.dataSet().fieldNames())
{
    setObjectName(QStringLiteral("Ze_SecCiktiF"));
    setWindowTitle(ProgramWindowCaption());

    DataSet& data = grid.dataSet();
    // Keys are upper case, so displayWidth and chosenColumns find a field whatever the case of its
    // name.
    for (int i = 0; i < data.fieldCount(); ++i)
        widths_[data.fieldDef(i).name.toUpper()] = DefaultDisplayWidth(data.fieldDef(i));
    const QFontMetrics metrics(grid.font());
    // Only columns whose field exists in the data set count. When several columns show the same
    // field, the last one sets the width and the first one sets the caption, even if that caption
    // is empty.
    for (const GridColumn& column : grid.gridLayout().columns) {
        const QString key = column.fieldName.toUpper();
        if (!widths_.contains(key))
            continue;
        // overhang: the extra width of synthesised italics, none for outline fonts
        widths_[key] = DisplayWidthInCharacters(column.width, metrics.averageCharWidth(), 0);
        if (!captions_.contains(key))
            captions_[key] = column.caption;
    }

    auto* header = new QLabel(QStringLiteral("Seçili Çıktı"), this);
    header->setObjectName(QStringLiteral("LabelBaslik"));
    QFont headerFont = header->font();
    headerFont.setPointSize(14);
    headerFont.setBold(true);
    header->setFont(headerFont);
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("QLabel { background: #1f4e8c; color: white; padding: 8px; }"));

    available_ = new QListWidget(this);
    available_->setObjectName(QStringLiteral("ListMevcut"));
    available_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosen_ = new QListWidget(this);
    chosen_->setObjectName(QStringLiteral("ListSecilen"));
    chosen_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    chooseOne_ = DialogButton(QStringLiteral("BtnSec"), QStringLiteral(">"), this);
    chooseAll_ = DialogButton(QStringLiteral("BtnHepsiniSec"), QStringLiteral(">>"), this);
    giveBackOne_ = DialogButton(QStringLiteral("BtnGeri"), QStringLiteral("<"), this);
    giveBackAll_ = DialogButton(QStringLiteral("BtnHepsiniGeri"), QStringLiteral("<<"), this);
    auto* previewButton = DialogButton(QStringLiteral("BtnOnIzleme"), QStringLiteral("Ön İzleme"), this);
    auto* close = DialogButton(QStringLiteral("BtnKapat"), QStringLiteral("Kapat"), this);
    auto* note = new QLabel(kNote, this);
    note->setObjectName(QStringLiteral("LabelNot"));

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    // All four move buttons share one fixed width and are centred vertically between the two lists
    // by the stretches.
    for (QPushButton* button : {chooseOne_, chooseAll_, giveBackOne_, giveBackAll_}) {
        button->setFixedWidth(40);
        moves->addWidget(button);
    }
    moves->addStretch();

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Mevcut Alanlar"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Seçilen alanlar"), this), 0, 2);
    lists->addWidget(available_, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(chosen_, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note, 1);
    buttons->addWidget(previewButton);
    buttons->addWidget(close);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    outer->addWidget(header);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addLayout(lists, 1);
    body->addLayout(buttons);
    outer->addLayout(body, 1);
    resize(520, 440);

    // choose returns the row that becomes current in the available list. chosen_->count() is read
    // before refresh rebuilds the widget, so it is the old count: the chosen list's current row
    // lands on the first newly added row, and refresh clamps it to the last row.
    connect(chooseOne_, &QPushButton::clicked, this, [this] {
        const int row = choice_.choose(selectedRows(available_));
        refresh(row, chosen_->count());
    });
    // The available list is now empty, so no row is asked for there; the chosen list's current row
    // goes to its last entry.
    connect(chooseAll_, &QPushButton::clicked, this, [this] {
        choice_.chooseAll();
        refresh(-1, int(choice_.chosen().size()) - 1);
    });
    // The available list keeps the index of its current row, and the chosen list moves to the row
    // that giveBack returns.
    connect(giveBackOne_, &QPushButton::clicked, this, [this] {
        const int row = choice_.giveBack(selectedRows(chosen_));
        refresh(available_->currentRow(), row);
    });
    // Everything is back in the available list: its first row becomes current and the empty chosen
    // list gets no row.
    connect(giveBackAll_, &QPushButton::clicked, this, [this] {
        choice_.giveBackAll();
        refresh(0, -1);
    });
    // A double click presses the matching button. click() does nothing on a disabled button, so
    // double clicks obey the same enabling rules.
    connect(available_, &QListWidget::itemDoubleClicked, chooseOne_, &QPushButton::click);
    connect(chosen_, &QListWidget::itemDoubleClicked, giveBackOne_, &QPushButton::click);
    connect(previewButton, &QPushButton::clicked, this, &SelectedOutputForm::showPreview);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Initial fill: every field is listed and the first available row is current.
    refresh(0, -1);
}

// Returns the rows of the selected items in the order selectedItems gives them. With no selection
// it falls back to the current row, and with neither it returns an empty list.
QList<int> SelectedOutputForm::selectedRows(QListWidget* list) const
{
    QList<int> rows;
    for (QListWidgetItem* item : list->selectedItems())
        rows << list->row(item);
    if (rows.isEmpty() && list->currentRow() >= 0)
        rows << list->currentRow();
    return rows;
}

// Both widgets are rebuilt from the choice. An in-range availableRow becomes current; otherwise
// the last available row does, if there is one. A chosenRow of zero or more is clamped to the last
// chosen row; for example, 7 with five rows gives row 4. A negative chosenRow leaves the chosen
// list without a current row.
void SelectedOutputForm::refresh(int availableRow, int chosenRow)
{
    available_->clear();
    available_->addItems(choice_.available());
    chosen_->clear();
    chosen_->addItems(choice_.chosen());
    if (availableRow >= 0 && availableRow < available_->count())
        available_->setCurrentRow(std::min(availableRow, available_->count() - 1));
    else if (available_->count() > 0)
        available_->setCurrentRow(available_->count() - 1);
    if (chosenRow >= 0 && chosen_->count() > 0)
        chosen_->setCurrentRow(std::min(chosenRow, chosen_->count() - 1));
    // One-field and all-field moves are enabled together, from the choice's own rules.
    chooseOne_->setEnabled(choice_.canChoose());
    chooseAll_->setEnabled(choice_.canChoose());
    giveBackOne_->setEnabled(choice_.canReturn());
    giveBackAll_->setEnabled(choice_.canReturn());
}

// Fields not in the data set print 10 wide.
int SelectedOutputForm::displayWidth(const QString& field) const
{
    return widths_.value(field.toUpper(), 10);
}

// A missing or empty caption falls back to the field name, so every column gets a heading.
std::vector<ListReportColumn> SelectedOutputForm::chosenColumns() const
{
    std::vector<ListReportColumn> columns;
    for (const QString& field : choice_.chosen()) {
        const QString caption = captions_.value(field.toUpper());
        columns.push_back({field, caption.isEmpty() ? field : caption, displayWidth(field)});
    }
    return columns;
}

// Does nothing until the choice reports it is ready. The report covers the whole data set, and the
// job is destroyed once showReport returns, so the hook must not keep it.
void SelectedOutputForm::showPreview()
{
    if (!choice_.readyForPreview())
        return;
    std::unique_ptr<ReportJob> job = BuildListReport(grid_.dataSet(), chosenColumns());
    showReport(*job);
}

} // namespace tervona
