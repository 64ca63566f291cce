/*
 * Builds the bulk SMS dialog: a toolbar, a filter area beside the recipient grid, a message editor
 * with a preview of it, and a status bar that shows the listed count. "Aktar" gathers the filter
 * values into an SmsSelection, and the module refills list_ in place. listReplaced then resets the
 * model, which views list_ by reference, and makes the first row current. After every change the
 * message is cut back to kSmsLength, and updateCounters rebuilds the preview for the current row
 * through SmsPreview. Preset member keys restrict selections only until the first show, when
 * showEvent drops them.
 */
#include "messaging/ui/bulk_sms_window.h"

#include "common/ui/file_dialog_texts.h"
#include "common/ui/filter_form.h"
#include "common/user_dialogs.h"
#include "data/session_state.h"
#include "members/ui/list_window_parts.h"
#include "messaging/messaging_module.h"
#include "messaging/sms_list_file.h"
#include "messaging/sms_preview.h"
#include "messaging/sms_recipient_filter.h"
#include "messaging/ui/messaging_windows.h"
#include "messaging/ui/recipient_model.h"
#include "uicore/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace tervona {

namespace {

const QString kListFilter = QStringLiteral("SMS Listesi (*.sms)");

// Serves both list buttons. Saving uses AcceptSave with AnyFile so a new name can be typed, and
// the "sms" suffix is added to a name typed without one. Opening requires an existing file. A
// cancelled dialog or an empty selection returns an empty string, which the callers treat as a
// cancel.
QString askListFile(QWidget* parent, bool save)
{
    QFileDialog dialog(parent, save ? QStringLiteral("Listeyi Kaydet") : QStringLiteral("Liste Yükle"));
    UseTurkishFileColumns(dialog);
    dialog.setNameFilter(kListFilter);
    dialog.setDefaultSuffix(QStringLiteral("sms"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Klasör:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dosya türü:"));
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Kaydet") : QStringLiteral("Aç"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Vazgeç"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// The message with its line breaks as CR LF, as it is counted and sent.
QString messageText(const QPlainTextEdit* edit)
{
    // QPlainTextEdit holds line breaks as a single '\n'. Each one becomes two characters here, so
    // "ab\ncd" counts 6, not 5.
    return edit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// The message holds at most 160 characters (a line break counting two),
// pasted text too.
void keepShort(QPlainTextEdit* edit)
{
    // Works on the counted CR LF form, so a message of 150 letters and 6 line breaks (162
    // characters) is over the limit even though the edit shows only 156 characters.
    QString text = messageText(edit);
    if (text.size() <= kSmsLength)
        return;
    text.truncate(kSmsLength);
    // The cut can split a CR LF pair and leave a lone '\r' at the end. Dropping it gives 159
    // characters instead of a stray CR.
    if (text.endsWith(u'\r'))
        text.chop(1);
    // Turns the text back into the '\n' form the edit holds. This form can only be shorter than
    // the counted one, so it fits.
    const QString shortened = text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Remembers where the caret was and clamps it to the new length, because setPlainText puts the
    // caret back at the start.
    const int at = std::min(edit->textCursor().position(), int(shortened.size()));
    // This emits textChanged again and re-enters keepShort through the connection in
    // makeMessageArea. The text now fits, so that call returns at the size check.
    edit->setPlainText(shortened);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(at);
    edit->setTextCursor(cursor);
}

} // namespace

// module_ is taken from windows once and held by reference, so the dialog depends on both
// outliving it.
BulkSmsWindow::BulkSmsWindow(MessagingWindows& windows, QWidget* parent)
    : QDialog(parent), windows_(windows), module_(windows.module())
{
    setObjectName(QLatin1String(kBulkSmsFormName));
    setWindowTitle(ProgramWindowCaption());
    setSizeGripEnabled(true);
    // Default choosers open the real file dialogs; saveList and loadList call these members, never
    // askListFile directly.
    chooseSaveFile = [](QWidget* p) { return askListFile(p, true); };
    chooseOpenFile = [](QWidget* p) { return askListFile(p, false); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(4);
    column->addWidget(MakePictureTitleStrip(QStringLiteral("Toplu Sms Gönderimi"), this));
    column->addWidget(makeToolBar());
    // Filter area and grid side by side. Neither can be collapsed to nothing, and only the grid
    // takes extra width (stretch 1 against 0).
    auto* middle = new QSplitter(Qt::Horizontal, this);
    middle->setObjectName(QStringLiteral("Bolucu"));
    middle->setChildrenCollapsible(false);
    middle->addWidget(makeFilterArea());
    // makeGrid must run before makeMessageArea, because the message edit's textChanged handler
    // calls updateCounters, which reads grid_ and the model.
    middle->addWidget(makeGrid());
    middle->setStretchFactor(0, 0);
    middle->setStretchFactor(1, 1);
    // Stretch 1 gives all extra height to the middle row. The toolbar, message area and status bar
    // keep their natural height.
    column->addWidget(middle, 1);
    column->addWidget(makeMessageArea());
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    auto* first = new QLabel(QStringLiteral(" Listelenen Kayıt Sayısı"), status);
    first->setMinimumWidth(230);
    countPanel_ = new QLabel(status);
    countPanel_->setObjectName(QStringLiteral("KayitSayisi"));
    status->addWidget(first);
    status->addWidget(countPanel_, 1);
    column->addWidget(status);
    bindKeys();
    resize(1200, 760);
    // Opens maximized. The 1200×760 size applies when the window is restored.
    setWindowState(windowState() | Qt::WindowMaximized);
}

BulkSmsWindow::~BulkSmsWindow() = default;

QWidget* BulkSmsWindow::makeToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AracCubugu"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds one toolbar action. An empty hint falls back to the button text as the tooltip.
    // Connecting with this as context stops the handler once the dialog is destroyed.
    auto action = [&](const char* name, QStyle::StandardPixmap icon, const QString& text, const QString& hint,
                      std::function<void()> run) {
        QAction* a = bar->addAction(QApplication::style()->standardIcon(icon), text);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint.isEmpty() ? text : hint);
        connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    action("ListeyiKaydet", QStyle::SP_DialogSaveButton, QStringLiteral("Listeyi Kaydet"), {}, [this] { saveList(); });
    action("ListeYukle", QStyle::SP_DialogOpenButton, QStringLiteral("Liste Yükle"), {}, [this] { loadList(); });
    action("ListeyiTemizle", QStyle::SP_DialogResetButton, QStringLiteral("Listeyi Temizle"), {},
           [this] { clearList(); });
    bar->addSeparator();
    action("Sablonlar", QStyle::SP_FileDialogDetailedView, QStringLiteral("Şablonlar"),
           QStringLiteral("Mesaj şablonları"), [this] { showTemplates(); });
    bar->addSeparator();
    action("HepsiniIsaretle", QStyle::SP_DialogApplyButton, QStringLiteral("Hepsini İşaretle"), {},
           [this] { markAll(true); });
    action("HepsiniKaldir", QStyle::SP_DialogCancelButton, QStringLiteral("Hepsini Kaldır"), {},
           [this] { markAll(false); });
    bar->addSeparator();
    // "Kapat" closes through reject(), the same path as Esc.
    action("Kapat", QStyle::SP_DialogCloseButton, QStringLiteral("Kapat"), QStringLiteral("Kapat (Esc)"),
           [this] { reject(); });
    return bar;
}

QWidget* BulkSmsWindow::makeFilterArea()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("FiltrePaneli"));
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    // The form's submitted signal runs the same select() as "Aktar" and F2.
    form_ = new FilterForm(this);
    connect(form_, &FilterForm::submitted, this, [this] { select(); });
    pages_ = new QTabWidget(area);
    pages_->setObjectName(QStringLiteral("FiltreSayfalari"));
    makePages();
    column->addWidget(pages_);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text, const QString& hint, std::function<void()> run) {
        auto* b = new QPushButton(text, area);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        // Without autoDefault these buttons never become the dialog's default, so Enter does not
        // click them.
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
    };
    // The leading stretch pushes the three buttons to the right edge.
    buttons->addStretch(1);
    button("Temizle", QStringLiteral("&Temizle"), QStringLiteral("Temizle (Alt+T)"), [this] { clearFilter(); });
    button("Hepsi", QStringLiteral("Hepsi"), QStringLiteral("Kayıtları göster (F3)"), [this] { listAll(); });
    button("Aktar", QStringLiteral("Aktar"), QStringLiteral("Filtrele (F2)"), [this] { select(); });
    column->addLayout(buttons);
    // The trailing stretch keeps the pages and buttons at the top when the area is taller.
    column->addStretch(1);
    return area;
}

QWidget* BulkSmsWindow::makeGrid()
{
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("AliciListesi"));
    // The model reads list_ through a reference and copies nothing, so every change to list_ here
    // must be followed by reset() or marksChanged().
    model_ = new RecipientModel(list_, grid_);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // One width per column, in RecipientModel's Column order. The loop reads ColumnCount (6)
    // entries, so this array needs an entry for every column.
    const int widths[] = {28, 80, 130, 130, 120, 130};
    for (int c = 0; c < RecipientModel::ColumnCount; ++c)
        grid_->setColumnWidth(c, widths[c]);
    // Only a double click on the "X" column toggles the mark; double clicks on other columns do
    // nothing.
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == RecipientModel::Mark)
            toggleMark(index.row());
    });
    // The selection model exists only after setModel, so this connection has to follow it. Moving
    // to another row shows that recipient's preview.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { updateCounters(); });
    return grid_;
}

QWidget* BulkSmsWindow::makeMessageArea()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    const int lines = 4;
    auto box = [&](const char* name) {
        auto* edit = new QPlainTextEdit(area);
        edit->setObjectName(QLatin1String(name));
        edit->setTabChangesFocus(true);
        // Four text lines plus 12 px of frame. With a line spacing of 16 px that is 4 × 16 + 12 =
        // 76 px.
        edit->setFixedHeight(fontMetrics().lineSpacing() * lines + 12);
        return edit;
    };
    messageEdit_ = box("MesajMetni");
    previewEdit_ = box("OrnekMesaj");
    previewEdit_->setReadOnly(true);
    previewEdit_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: palette(window); }"));
    messageCounter_ = new QLabel(area);
    messageCounter_->setObjectName(QStringLiteral("MesajSayaci"));
    previewCounter_ = new QLabel(area);
    previewCounter_->setObjectName(QStringLiteral("OrnekSayaci"));
    auto* sendButton = new QPushButton(QStringLiteral("Gönder"), area);
    sendButton->setObjectName(QStringLiteral("Gonder"));
    // Keeps Enter in the message edit from pressing "Gönder".
    sendButton->setAutoDefault(false);
    sendButton->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowRight));
    sendButton->setMinimumSize(110, 48);
    connect(sendButton, &QPushButton::clicked, this, [this] { send(); });
    // Shortens first, so the counters and the preview always see the text that will be sent.
    connect(messageEdit_, &QPlainTextEdit::textChanged, this, [this] {
        keepShort(messageEdit_);
        updateCounters();
    });

    grid->addWidget(new QLabel(QStringLiteral("Mesaj Metni"), area), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Örnek Mesaj"), area), 0, 1);
    grid->addWidget(messageEdit_, 1, 0);
    grid->addWidget(previewEdit_, 1, 1);
    grid->addWidget(sendButton, 1, 2, Qt::AlignBottom);
    grid->addWidget(messageCounter_, 2, 0, Qt::AlignRight);
    grid->addWidget(previewCounter_, 2, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return area;
}

void BulkSmsWindow::bindKeys()
{
    auto key = [this](QKeySequence keys, std::function<void()> run) {
        auto* s = new QShortcut(keys, this);
        // WindowShortcut makes F2 and F3 work from any widget in this dialog, not only the focused
        // one.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(run));
    };
    key(QKeySequence(Qt::Key_F2), [this] { select(); });
    key(QKeySequence(Qt::Key_F3), [this] { listAll(); });
}

void BulkSmsWindow::setPresetMembers(const QString& memberKeys)
{
    // Only stored here. select() parses the keys and passes them on while hasPreset_ is true.
    presetMembers_ = memberKeys;
    hasPreset_ = true;
}

void BulkSmsWindow::setMessage(const QString& text)
{
    QString plain = text;
    // Text in CR LF form, for example from a template, is stored with plain '\n'. The textChanged
    // handler then cuts it to the limit if it is longer.
    messageEdit_->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString BulkSmsWindow::message() const
{
    // Returns the CR LF form, the one counted and passed to send().
    return messageText(messageEdit_);
}

void BulkSmsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show sets up the form; later shows, such as after a restore, leave it alone.
    if (shown_)
        return;
    shown_ = true;
    // Fills the counters and an empty-recipient preview before any selection has been made.
    updateCounters();
    pages_->setCurrentIndex(0);
    const bool headOffice = MessagingModule::currentScope().headOffice;
    // The branch name and branch code fields are enabled only for the head office scope.
    EnableFilterFields(*form_, this, {QStringLiteral("SUBEADI"), QStringLiteral("SUBEKODU")}, headOffice);
    // With a preset, the form keeps the values the caller set before showing, such as the
    // mobile-only flag from showBulkSmsFor.
    if (!hasPreset_)
        clearFilter();
    // Later presses select among all members again.
    hasPreset_ = false;
    presetMembers_.clear();
    // Head office users start in the branch name field, others in the first name field. If the
    // form has no such widget, focus is left where it is.
    if (QWidget* focus = form_->widget(headOffice ? QStringLiteral("SUBEADI") : QStringLiteral("ADI")))
        focus->setFocus(Qt::OtherFocusReason);
}

void BulkSmsWindow::clearFilter()
{
    form_->clear();
    // Empties the form, then applies the module's default values key by key. A cleared form is
    // therefore not necessarily blank.
    const FilterValues preset = module_.clearedFilter();
    for (auto it = preset.begin(); it != preset.end(); ++it)
        form_->setValue(it.key(), it.value());
}

void BulkSmsWindow::select()
{
    // When PointOutInvalidDate reports a bad date, nothing is selected.
    if (PointOutInvalidDate(*form_, pages_))
        return;
    SmsSelection selection;
    selection.values = form_->values();
    selection.scope = MessagingModule::currentScope();
    // The member keys narrow the selection only while a preset is pending; after the first show
    // hasPreset_ is false and every member can be selected.
    selection.restricted = hasPreset_;
    selection.memberKeys = ParseMemberKeySet(presetMembers_);
    selection.sortIndex = sortBox_->currentIndex();
    selection.reverse = reverseBox_->isChecked();
    // The module fills list_ directly. When it reports nothing listed, the count panel and grid
    // are not refreshed.
    const MessagingModule::Selected selected = module_.selectRecipients(selection, list_);
    if (!selected.listed)
        return;
    showCount(selected.count);
    listReplaced();
}

void BulkSmsWindow::listAll()
{
    // "Hepsi" and F3: back to the module's default filter, then a normal selection.
    clearFilter();
    select();
}

void BulkSmsWindow::listReplaced()
{
    // The whole list may have changed, so the view reloads every row.
    model_->reset();
    // Making row 0 current fires currentRowChanged, so the preview shows the first recipient. The
    // explicit updateCounters call still covers an empty list, where no row becomes current.
    if (!list_.isEmpty())
        grid_->setCurrentIndex(model_->index(0, RecipientModel::Name));
    updateCounters();
}

void BulkSmsWindow::showCount(int count)
{
    countPanel_->setText(QString::number(count));
}

void BulkSmsWindow::send()
{
    // Sends the CR LF text, the same text the counters measure, together with the whole list.
    module_.send(message(), list_);
}

void BulkSmsWindow::saveList()
{
    // An empty list opens no dialog at all.
    if (list_.isEmpty())
        return;
    // A missing chooser counts as a cancel.
    const QString file = chooseSaveFile ? chooseSaveFile(this) : QString();
    if (file.isEmpty())
        return;
    // The failing path is shown with native separators, for example backslashes on Windows.
    if (!SaveSmsList(list_, file))
        InfoBox(QStringLiteral("%1 dosyası yazılamadı.").arg(QDir::toNativeSeparators(file)));
}

void BulkSmsWindow::loadList()
{
    const QString file = chooseOpenFile ? chooseOpenFile(this) : QString();
    // A cancel, or a name that no longer exists, leaves the current list as it is.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    // The grid and count are refreshed even when reading failed, so whatever rows were read are
    // shown before the problem is reported.
    const MemTableRead read = LoadSmsList(list_, file);
    showCount(list_.size());
    listReplaced();
    if (!read.ok())
        InfoBox(read.problem);
}

void BulkSmsWindow::clearList()
{
    // Emptied in place; the model still refers to the same list_ object.
    list_.clear();
    showCount(0);
    listReplaced();
}

void BulkSmsWindow::showTemplates()
{
    // A cancelled template window returns nullopt and leaves the message untouched.
    if (const std::optional<QString> chosen = windows_.chooseTemplate(this))
        setMessage(*chosen);
}

void BulkSmsWindow::markAll(bool send)
{
    // marksChanged() with no row repaints the mark column for every row.
    list_.markAll(send);
    model_->marksChanged();
}

void BulkSmsWindow::toggleMark(int row)
{
    // Repaints only that row's mark cell.
    list_.toggle(row);
    model_->marksChanged(row);
}

QString BulkSmsWindow::messageCounter() const
{
    return messageCounter_->text();
}

QString BulkSmsWindow::preview() const
{
    return previewEdit_->toPlainText();
}

QString BulkSmsWindow::previewCounter() const
{
    return previewCounter_->text();
}

void BulkSmsWindow::updateCounters()
{
    const QString text = message();
    // -1 when no row is current, for example on an empty list.
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : -1;
    SmsRecipient current;
    // Checks the row against the list, since the current index can outlive a list change. Out of
    // range, an empty SmsRecipient is used, so the placeholders are filled with empty values.
    if (row >= 0 && row < list_.size())
        current = list_.at(row);
    const QString shown = SmsPreview(text, current.memberNo, current.name, current.surname);
    // The preview is rewritten only when it differs from what is shown.
    if (previewEdit_->toPlainText() != shown)
        previewEdit_->setPlainText(shown);
    messageCounter_->setText(SmsCounter(text));
    // Both texts are counted, because placeholders expand differently per recipient; a long
    // surname can push the preview past one message while the template fits.
    previewCounter_->setText(SmsCounter(shown));
}

} // namespace tervona
