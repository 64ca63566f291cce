/*
 * Edits the message templates as a one-column list that is read from SmsTemplateFile() at
 * construction and written back once on close. Navigation buttons go through moveTo, which commits
 * an open edit before changing rows. TemplateDelegate caps the editor's length and remembers the
 * open editor, so cancelEdit can close it without committing. insertedRow_ marks a newly inserted
 * row until the edit is saved or cancelled, so cancelling can remove it if it is still empty.
 * transfer stores the current template in chosen_ and accepts.
 */
#include "messaging/ui/sms_template_window.h"

#include "common/user_dialogs.h"
#include "messaging/sms_list_file.h"
#include "messaging/sms_preview.h"
#include "messaging/sms_texts.h"
#include "uicore/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tervona {

namespace {

// A template is at most one message long.
class TemplateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Limits only QLineEdit editors to kSmsLength characters; other editor types are returned
    // without a limit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(kSmsLength);
        // Held in a QPointer, so the pointer becomes null once the editor is destroyed.
        openEditor = editor;
        return editor;
    }
    mutable QPointer<QWidget> openEditor;
};

// The grid, able to drop an edit without keeping what was typed.
class TemplateGrid : public QTableView {
public:
    using QTableView::QTableView;
    // RevertModelCache closes the editor without writing its text into the model.
    void dropEditor(QWidget* editor) { closeEditor(editor, QAbstractItemDelegate::RevertModelCache); }
    bool editing() const { return state() == EditingState; }
};

} // namespace

SmsTemplateWindow::SmsTemplateWindow(QWidget* parent) : QDialog(parent), file_(SmsTemplateFile())
{
    setObjectName(QLatin1String(kTemplateFormName));
    setWindowTitle(ProgramWindowCaption());
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(MakePictureTitleStrip(QStringLiteral("Mesaj Şablonları"), this));

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AracCubugu"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto action = [&](const char* name, QStyle::StandardPixmap icon, const QString& text, const QString& hint,
                      std::function<void()> run, bool textShown) {
        // Navigation and editing actions show only an icon, with the hint as their tooltip.
        QAction* a = bar->addAction(QApplication::style()->standardIcon(icon), textShown ? text : QString());
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    action("Ilk", QStyle::SP_MediaSkipBackward, {}, QStringLiteral("İlk kayıt"), [this] { first(); }, false);
    action("Onceki", QStyle::SP_MediaSeekBackward, {}, QStringLiteral("Önceki kayıt"), [this] { prior(); }, false);
    action("Sonraki", QStyle::SP_MediaSeekForward, {}, QStringLiteral("Sonraki kayıt"), [this] { next(); }, false);
    action("Son", QStyle::SP_MediaSkipForward, {}, QStringLiteral("Son kayıt"), [this] { last(); }, false);
    action("Ekle", QStyle::SP_FileDialogNewFolder, {}, QStringLiteral("Yeni şablon"), [this] { insertTemplate(); },
           false);
    action("Sil", QStyle::SP_TrashIcon, {}, QStringLiteral("Şablonu sil"), [this] { deleteTemplate(); }, false);
    action("Kaydet", QStyle::SP_DialogApplyButton, {}, QStringLiteral("Kaydet"), [this] { saveEdit(); }, false);
    action("Vazgec", QStyle::SP_DialogCancelButton, {}, QStringLiteral("Vazgeç"), [this] { cancelEdit(); }, false);
    bar->addSeparator();
    action("Aktar", QStyle::SP_ArrowRight, QStringLiteral("Aktar"), QStringLiteral("Şablonu mesaja aktar"),
           [this] { transfer(); }, true);
    action("Kapat", QStyle::SP_DialogCloseButton, QStringLiteral("Kapat"), QStringLiteral("Kapat (Esc)"),
           [this] { reject(); }, true);
    column->addWidget(bar);

    model_ = new QStandardItemModel(0, 1, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Mesaj")});
    grid_ = new TemplateGrid(this);
    grid_->setObjectName(QStringLiteral("SablonListesi"));
    grid_->setModel(model_);
    delegate_ = new TemplateDelegate(grid_);
    grid_->setItemDelegate(delegate_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // AnyKeyPressed lets typing on a row start editing it directly.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    column->addWidget(grid_, 1);
    resize(720, 420);
    // Runs last because load() calls moveTo, which needs the grid and model.
    load();
}

SmsTemplateWindow::~SmsTemplateWindow() = default;

void SmsTemplateWindow::load()
{
    // No file yet means an empty list, with no message.
    if (!QFileInfo::exists(file_))
        return;
    QStringList texts;
    const MemTableRead read = LoadSmsTemplates(texts, file_);
    // Rows that were read are kept even when reading failed partway.
    for (const QString& text : std::as_const(texts))
        model_->appendRow(new QStandardItem(text));
    if (!read.ok()) {
        // Closing writes the templates back; what could not be read is
        // kept aside instead of lost.
        const QString aside = file_ + QStringLiteral(".bozuk");
        // QFile::copy does not overwrite an existing file, so an older ".bozuk" copy is removed
        // first.
        QFile::remove(aside);
        QFile::copy(file_, aside);
        InfoBox(read.problem + QStringLiteral("\r\nDosyanın kendisi %1 olarak saklandı.")
                                   .arg(QDir::toNativeSeparators(aside)));
    }
    if (model_->rowCount() > 0)
        moveTo(0);
}

QStringList SmsTemplateWindow::templates() const
{
    QStringList texts;
    for (int row = 0; row < model_->rowCount(); ++row)
        texts << model_->item(row)->text();
    return texts;
}

int SmsTemplateWindow::currentRow() const
{
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SmsTemplateWindow::moveTo(int row)
{
    if (model_->rowCount() == 0)
        return;
    // Out-of-range targets are clamped. Prior from row 0 asks for -1 and stays at 0; next with no
    // current row asks for 0.
    row = std::clamp(row, 0, model_->rowCount() - 1);
    // Leaving the row commits its open edit first.
    if (row != currentRow())
        saveEdit();
    grid_->setCurrentIndex(model_->index(row, 0));
}

void SmsTemplateWindow::first()
{
    moveTo(0);
}

void SmsTemplateWindow::prior()
{
    moveTo(currentRow() - 1);
}

void SmsTemplateWindow::next()
{
    moveTo(currentRow() + 1);
}

void SmsTemplateWindow::last()
{
    moveTo(model_->rowCount() - 1);
}

void SmsTemplateWindow::insertTemplate()
{
    saveEdit();
    // With no current row the new template goes at the top; otherwise it is inserted above the
    // current one.
    const int row = currentRow() < 0 ? 0 : currentRow();
    model_->insertRow(row, new QStandardItem(QString()));
    insertedRow_ = row;
    grid_->setCurrentIndex(model_->index(row, 0));
    grid_->edit(model_->index(row, 0));
}

void SmsTemplateWindow::deleteTemplate()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // An open editor would write into the row after it is gone.
    grid_->closePersistentEditor(model_->index(row, 0));
    // The current index is cleared before the row is removed, then set to the same position, or to
    // the last row when the removed row was the last one.
    grid_->setCurrentIndex(QModelIndex());
    model_->removeRow(row);
    insertedRow_ = -1;
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
}

void SmsTemplateWindow::saveEdit()
{
    // Ends an edit in progress, keeping what was typed.
    if (static_cast<TemplateGrid*>(grid_)->editing()) {
        // Changing the current index makes the view commit and close the open editor. Setting it
        // back keeps the same row selected.
        const QModelIndex at = grid_->currentIndex();
        grid_->setCurrentIndex(QModelIndex());
        grid_->setCurrentIndex(at);
    }
    // Once saved, a newly inserted row is kept even if it was left empty.
    insertedRow_ = -1;
}

void SmsTemplateWindow::cancelEdit()
{
    const QModelIndex at = grid_->currentIndex();
    if (static_cast<TemplateGrid*>(grid_)->editing()) {
        // Dropping the editor without committing it keeps the old text.
        if (auto* open = static_cast<TemplateDelegate*>(delegate_)->openEditor.data())
            static_cast<TemplateGrid*>(grid_)->dropEditor(open);
    }
    // The inserted row is removed only while it is still empty. The editor was dropped without
    // committing, so an inserted row that was never saved still has empty text.
    if (insertedRow_ >= 0 && insertedRow_ < model_->rowCount() && model_->item(insertedRow_)->text().isEmpty()) {
        model_->removeRow(insertedRow_);
        if (model_->rowCount() > 0)
            grid_->setCurrentIndex(model_->index(std::min(insertedRow_, model_->rowCount() - 1), 0));
    } else if (at.isValid()) {
        grid_->setCurrentIndex(at);
    }
    insertedRow_ = -1;
}

void SmsTemplateWindow::transfer()
{
    saveEdit();
    const int row = currentRow();
    // No rows, or no current row, shows the module's no-templates message instead of closing.
    if (model_->rowCount() == 0 || row < 0) {
        InfoBox(sms_texts::kNoTemplates);
        return;
    }
    chosen_ = model_->item(row)->text();
    // accept() goes through done(), so the templates are written before the window closes.
    accept();
}

void SmsTemplateWindow::store()
{
    // stored_ limits writing to once per window, even if done() runs again.
    if (stored_)
        return;
    stored_ = true;
    saveEdit();
    if (!SaveSmsTemplates(templates(), file_))
        InfoBox(QStringLiteral("%1 dosyası yazılamadı.").arg(QDir::toNativeSeparators(file_)));
}

void SmsTemplateWindow::done(int result)
{
    // Every way of closing, whether accept, reject or Esc, passes through done(), so edits are
    // saved even when the window is cancelled.
    store();
    QDialog::done(result);
}

} // namespace tervona
