/*
 * A dialog that lists the tool captions given by ToolsModule. List rows map directly to the
 * module's row numbers. "Ekle" runs the entry dialog for row -1 and "Düzenle" runs it for the
 * selected row; the entry's accepted callback writes into the module at once, and the list is then
 * refilled from the module. "Kaldır" is enabled only while a selected row is a user tool row.
 */
#include "utilities/ui/tools_editor.h"

#include "common/ui/dialog_button.h"
#include "uicore/form_registry.h"
#include "uicore/window_parts.h"
#include "utilities/tools_module.h"
#include "utilities/ui/tool_entry_dialog.h"

#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

ToolsEditor::ToolsEditor(ToolsModule& tools, QWidget* parent) : QDialog(parent), tools_(tools)
{
    setObjectName(QStringLiteral("AraclarDuzenleF"));
    setWindowTitle(ProgramWindowCaption());
    // By default the entry dialog is shown modally through the form registry. ToolsWindows
    // replaces this default with its own runDialog.
    runEntryDialog = [](ToolEntryDialog* dialog) { return ShowFormModal(dialog); };

    auto* group = new QGroupBox(QStringLiteral("Araçlar Menüsü Elemanları"), this);
    list_ = new QListWidget(group);
    list_->setObjectName(QStringLiteral("ElemanlarList"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);

    QPushButton* add = DialogButton(QStringLiteral("EkleBtn"), QStringLiteral("Ekle"), this);
    QPushButton* edit = DialogButton(QStringLiteral("DuzenleBtn"), QStringLiteral("Düzenle"), this);
    remove_ = DialogButton(QStringLiteral("KaldirBtn"), QStringLiteral("Kaldır"), this);
    QPushButton* close = DialogButton(QStringLiteral("KapatBtn"), QStringLiteral("Kapat"), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addWidget(remove_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addWidget(group, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(MakeTitleStrip(QStringLiteral("Araçlar Menüsünü Düzenle"), this));
    layout->addLayout(body);

    connect(add, &QPushButton::clicked, this, &ToolsEditor::addEntry);
    connect(edit, &QPushButton::clicked, this, &ToolsEditor::editEntry);
    connect(remove_, &QPushButton::clicked, this, &ToolsEditor::removeEntry);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Both signals are needed: clicking the already-current item does not change the row, so only
    // itemClicked refreshes the button in that case.
    connect(list_, &QListWidget::itemClicked, this, &ToolsEditor::selectionChanged);
    connect(list_, &QListWidget::currentRowChanged, this, &ToolsEditor::selectionChanged);
    connect(list_, &QListWidget::itemDoubleClicked, this, &ToolsEditor::editEntry);
    refill();
    resize(460, 320);
}

void ToolsEditor::refill()
{
    list_->clear();
    list_->addItems(tools_.editorCaptions());
    // Refilling leaves no row current, so "Kaldır" stays disabled until an entry is picked again.
    list_->setCurrentRow(-1);
    selectionChanged();
}

void ToolsEditor::selectionChanged()
{
    // A row counts only when the current item is also selected; otherwise -1 goes to
    // isUserToolRow.
    const int row = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    remove_->setEnabled(tools_.isUserToolRow(row));
}

void ToolsEditor::runEntry(int row)
{
    auto* dialog = new ToolEntryDialog(this);
    if (dress)
        dress(dialog);
    // When the module has no entry for the row, as for row -1, the dialog opens empty. The caption
    // can be edited only on user tool rows.
    if (const ToolEntry* entry = tools_.entryOfRow(row))
        dialog->fill(entry->caption, entry->fileName, entry->shortCut, tools_.isUserToolRow(row));
    dialog->accepted = [this, row](const QString& caption, const QString& file, const QString& shortcut) {
        // The change goes into the module's lists immediately. Writing the files is left to
        // whoever opened the editor.
        tools_.applyEntry(row, caption, file, shortcut);
    };
    runEntryDialog(dialog);
    // The list is refilled whatever the dialog's result, so a cancelled dialog only clears the
    // selection.
    refill();
}

void ToolsEditor::addEntry()
{
    runEntry(-1);
}

void ToolsEditor::editEntry()
{
    const int row = list_->currentRow();
    // currentItem() is non-null whenever currentRow() is not negative, so the selection test runs
    // only when a row is current.
    if (row < 0 || !list_->currentItem()->isSelected()) {
        ToolsModule::tellChooseEntry();
        return;
    }
    runEntry(row);
}

void ToolsEditor::removeEntry()
{
    const int row = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    if (row < 0) {
        ToolsModule::tellChooseEntry();
        return;
    }
    // The list is refilled only when askRemove reports true; a refused question leaves the list
    // and its selection as they were.
    if (tools_.askRemove(row))
        refill();
}

} // namespace tervona
