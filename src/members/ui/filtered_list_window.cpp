/*
 * Base dialog for member lists with a filter form above a grid. Subclasses supply the filter
 * pages, the query to open, the row count and the current member key, and may replace the grid
 * layout, the area around the grid and the tools. build must be called from the subclass
 * constructor once its query exists; because of that, the virtual calls made while building reach
 * the subclass overrides. On the first show the filter is cleared to the subclass preset and
 * captions are taken from settings. runFilter checks the form, lets acceptFilter refuse or add
 * values, opens the query under a busy scope and shows the count one event-loop turn later,
 * skipping counts of runs that were replaced.
 */
#include "members/ui/filtered_list_window.h"

#include "common/folders.h"
#include "common/ui/filter_form.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/helpers/dataset_sql_helpers.h"
#include "data/session_state.h"
#include "members/ui/member_windows.h"
#include "output/ui/list_grid.h"
#include "printing/ozel_rapor.h"
#include "printing/rapor_sec.h"
#include "reference/ui/reference_windows.h"
#include "uicore/window_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

// The member columns shown wide and the numbers, where the design names none.
const QStringList& defaultWideFields()
{
    static const QStringList wide{QStringLiteral("ADI"),      QStringLiteral("SOYADI"),    QStringLiteral("SUBEADI"),
                                  QStringLiteral("KURUMADI"), QStringLiteral("ISYERIADI"), QStringLiteral("ISYERITIPI"),
                                  QStringLiteral("UNVANI"),   QStringLiteral("ISADRES"),   QStringLiteral("EVADRESI"),
                                  QStringLiteral("NOTLAR"),   QStringLiteral("OZELNOT"),   QStringLiteral("TAYINYERI"),
                                  QStringLiteral("ACIKLAMA")};
    return wide;
}

const QStringList& defaultNumberFields()
{
    static const QStringList numbers{QStringLiteral("UYENO"), QStringLiteral("KARARSAYISI"),
                                     QStringLiteral("KABULSAYISI"), QStringLiteral("ISTIFANO"),
                                     QStringLiteral("ISTIFAFORMNO"), QStringLiteral("OGRDURUMKODU")};
    return numbers;
}

// Icons come from the application style, so the helper needs no widget.
QIcon toolIcon(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

} // namespace

// Pairs of grid column and setting name: applySettingsCaptions gives the column the setting's text
// when one is found.
std::vector<std::pair<QString, QString>> MemberSettingsCaptions()
{
    return {{QStringLiteral("TCKIMLIKNO"), QStringLiteral("MERNIS_NO")},
            {QStringLiteral("FORMNO"), QStringLiteral("FORM_NO")},
            {QStringLiteral("KONFGYK_STR"), QStringLiteral("KONF_GYK")},
            {QStringLiteral("SENGYK_STR"), QStringLiteral("SENDIKA_GYK")},
            {QStringLiteral("SUBEGYK_STR"), QStringLiteral("SUBE_GYK")}};
}

// Same pairing for check boxes of the filter form, looked up by their filter key.
std::vector<std::pair<QString, QString>> DelegateSettingsCaptions()
{
    return {{QStringLiteral("KONFGYK"), QStringLiteral("KONF_GYK")},
            {QStringLiteral("SENGYK"), QStringLiteral("SENDIKA_GYK")},
            {QStringLiteral("SUBEGYK"), QStringLiteral("SUBE_GYK")}};
}

FilteredListWindow::FilteredListWindow(MemberWindows& windows, FilteredListDesign design, QWidget* parent)
    : QDialog(parent), windows_(windows), genel_(windows.genel()), design_(std::move(design))
{
    setObjectName(design_.formName);
    setWindowTitle(ProgramWindowCaption());
    setSizeGripEnabled(true);
}

FilteredListWindow::~FilteredListWindow() = default;

// Must be called by a subclass destructor while its query still exists; the null keeps later code
// from reaching the deleted grid.
void FilteredListWindow::releaseGrid()
{
    // The grid watches the result query, which the subclass owns.
    delete grid_;
    grid_ = nullptr;
}

void FilteredListWindow::build(DataSet& query)
{
    // Stored first, because makeGrid builds the grid on *query_.
    query_ = &query;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(4);
    column->addWidget(MakePictureTitleStrip(design_.title, this, &titleLabel_));
    column->addWidget(makeToolBar());
    column->addWidget(makeFilterArea());
    column->addWidget(makeGrid(), 1);
    // statusBar_ only exists once makeGrid has run, so it is added after the grid.
    column->addWidget(statusBar_);
    bindKeys();
    // The size the window returns to when it is no longer maximized.
    resize(design_.size);
    // A list is read best over the whole work area.
    setWindowState(windowState() | Qt::WindowMaximized);
}

QToolBar* FilteredListWindow::makeToolBar()
{
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("AracCubugu"));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addTool("KartiniAc", QStyle::SP_FileDialogInfoView, QStringLiteral("Kartını Aç"),
            QStringLiteral("Üye kartını aç(F8)"), [this] { openMemberCard(); });
    addTool("SeciliCikti", QStyle::SP_FileDialogListView, QStringLiteral("Seçili Çıktı"), {},
            [this] { selectedOutput(); });
    // Print and special report tools, like the F4 key in bindKeys, exist only when the design asks
    // for report tools.
    if (design_.reportTools) {
        QAction* print = addTool("Yazdir", QStyle::SP_FileDialogDetailedView, QStringLiteral("Yazdır"),
                                 QStringLiteral("Yazdır (F4)"), [this] { printList(); });
        // A list without a shipped layout prints through "Özel Rapor" only.
        print->setVisible(!design_.layoutFile.isEmpty());
        QAction* special = addTool("OzelRapor", QStyle::SP_FileDialogContentsView, QStringLiteral("Özel Rapor"), {}, {});
        special->setMenu(MakeOzelRaporMenu(this, genel_, design_.formName));
        // The special report action has no handler of its own, so its button opens the menu at
        // once on a click.
        if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(special)))
            button->setPopupMode(QToolButton::InstantPopup);
    }
    // The subclass hook for extra tools, placed between the report tools and the table tool.
    makeTools();
    addTool("Tablo", QStyle::SP_FileDialogContentsView, QStringLiteral("Tablo"),
            QStringLiteral("Tablo İşlemleri (Tablo üstünde sağ Click)"),
            [this] { ShowGridMenu(*grid_, grid_->mapToGlobal(grid_->rect().center())); });
    addTool("Kapat", QStyle::SP_DialogCloseButton, QStringLiteral("Kapat"), QStringLiteral("Kapat (Esc)"),
            [this] { reject(); });
    return toolBar_;
}

QAction* FilteredListWindow::addTool(const char* name, QStyle::StandardPixmap icon, const QString& text,
                                     const QString& hint, std::function<void()> run)
{
    QAction* a = toolBar_->addAction(toolIcon(icon), text);
    a->setObjectName(QLatin1String(name));
    // Without a hint the tooltip repeats the text; an empty run leaves the action unconnected, as
    // for the special report menu.
    a->setToolTip(hint.isEmpty() ? text : hint);
    if (run)
        connect(a, &QAction::triggered, this, std::move(run));
    return a;
}

QWidget* FilteredListWindow::makeFilterArea()
{
    filterArea_ = new QWidget(this);
    filterArea_->setObjectName(QStringLiteral("FiltrePaneli"));
    auto* line = new QHBoxLayout(filterArea_);
    line->setContentsMargins(0, 0, 0, 0);
    // The form is parented to the window, not the filter area; its submitted signal runs the
    // filter like the Filtrele button.
    form_ = new FilterForm(this);
    connect(form_, &FilterForm::submitted, this, [this] { runFilter(); });
    pages_ = new QTabWidget(filterArea_);
    pages_->setObjectName(QStringLiteral("FiltreSayfalari"));
    // The subclass fills the pages; if it never calls makeSortPage, sortBox_ and reverseBox_ stay
    // null and runFilter sorts by index 0, not reversed.
    makePages(*form_, pages_);
    line->addWidget(pages_, 1);
    // The filter area never grows in height, so extra height goes to the grid.
    filterArea_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* name, const QString& text, const QString& hint, std::function<void()> run) {
        auto* b = new QPushButton(text, filterArea_);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        // None of these buttons becomes the dialog's default button.
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
    };
    button("Temizle", QStringLiteral("&Temizle"), QStringLiteral("Filtreyi temizle (Alt+T)"), [this] { clearFilter(); });
    button("Hepsi", QStringLiteral("Hepsi"), design_.listAllHint, [this] { listAll(); });
    button("Filtrele", QStringLiteral("Filtrele"), QStringLiteral("Filtrele (F2)"), [this] { runFilter(); });
    buttons->addStretch(1);
    line->addLayout(buttons);
    return filterArea_;
}

QWidget* FilteredListWindow::makeSortPage(QTabWidget* pages, const std::vector<SortEntry>& entries)
{
    auto* sorting = new QWidget(pages);
    auto* sortGrid = new QGridLayout(sorting);
    sortBox_ = new QComboBox(sorting);
    sortBox_->setObjectName(QStringLiteral("Siralama"));
    for (const SortEntry& entry : entries)
        sortBox_->addItem(entry.caption);
    reverseBox_ = new QCheckBox(QStringLiteral("Sıralamayı ters çevir"), sorting);
    reverseBox_->setObjectName(QStringLiteral("TersSirala"));
    sortGrid->addWidget(new QLabel(QStringLiteral("Sıralama"), sorting), 0, 0);
    sortGrid->addWidget(sortBox_, 0, 1);
    sortGrid->addWidget(reverseBox_, 1, 1);
    sortGrid->setColumnStretch(2, 1);
    sortGrid->setRowStretch(2, 1);
    pages->addTab(sorting, QStringLiteral("Sıralama"));
    return sorting;
}

QWidget* FilteredListWindow::makeGrid()
{
    // The columns come from the listLayout hook, measured with this window's font.
    grid_ = new ListGrid(*query_, listLayout(fontMetrics()), this);
    grid_->setObjectName(design_.gridName);
    grid_->setFormName(design_.formName);
    connect(grid_, &ListGrid::chosen, this, [this] { openMemberCard(); });
    connect(grid_, &ListGrid::customised, this, [this] { gridCustomised(); });

    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    auto* firstPanel = new QLabel(QStringLiteral(" Listelenen Kayıt Sayısı"), statusBar_);
    firstPanel->setMinimumWidth(230);
    countPanel_ = new QLabel(statusBar_);
    countPanel_->setObjectName(QStringLiteral("KayitSayisi"));
    statusBar_->addWidget(firstPanel);
    statusBar_->addWidget(countPanel_, 1);
    // The grid is given both status panels as well as the bar.
    grid_->setStatusBar(statusBar_, firstPanel, countPanel_);
    // The gridArea hook may wrap the grid, as the dues list does with its totals grid; the base
    // returns the grid itself.
    return gridArea(grid_);
}

GridLayout FilteredListWindow::listLayout(const QFontMetrics& metrics)
{
    // Design lists win; an empty one falls back to the defaults above.
    return ListGridLayout(design_.columns, metrics,
                          design_.wideFields.isEmpty() ? defaultWideFields() : design_.wideFields,
                          design_.numberFields.isEmpty() ? defaultNumberFields() : design_.numberFields);
}

QWidget* FilteredListWindow::gridArea(ListGrid* grid)
{
    return grid;
}

void FilteredListWindow::gridCustomised()
{
    RaporGridKaydet(*grid_);
}

void FilteredListWindow::bindKeys()
{
    auto key = [this](QKeySequence keys, std::function<void()> run) {
        auto* s = new QShortcut(keys, this);
        // Active anywhere in this window, not only in the focused widget.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(run));
    };
    key(QKeySequence(Qt::Key_F2), [this] {
        // F2 and F3 do nothing while the filter area is hidden.
        if (filterArea_->isVisible())
            runFilter();
    });
    key(QKeySequence(Qt::Key_F3), [this] {
        if (filterArea_->isVisible())
            listAll();
    });
    if (design_.reportTools)
        key(QKeySequence(Qt::Key_F4), [this] { printList(); });
    key(QKeySequence(Qt::Key_F8), [this] { openMemberCard(); });
}

QWidget* FilteredListWindow::searchable(const QString& key, QWidget* parent)
{
    // The search button of the field runs searchFor with the same key.
    return SearchableFilterField(*form_, key, parent, [this, key] { searchFor(key); });
}

void FilteredListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The set-up below runs only on the first show; later shows keep the filter and the list as
    // they were.
    if (shown_)
        return;
    shown_ = true;
    RaporGridSakla(*grid_);
    pages_->setCurrentIndex(0);
    // Clearing applies the subclass preset before any query is opened.
    clearFilter();
    applySettingsCaptions();
    const bool headOffice = branchFieldsOpen();
    // Head-office users start in the first head-office key when the subclass named any; everyone
    // else starts in ADI.
    const QString focusKey = headOffice && !headOfficeKeys_.isEmpty() ? headOfficeKeys_.first() : QStringLiteral("ADI");
    if (QWidget* focus = form_->widget(focusKey))
        focus->setFocus(Qt::OtherFocusReason);
    // The subclass hook, called once all first-show set-up is done.
    firstShown();
}

void FilteredListWindow::applySettingsCaptions()
{
    GridLayout layout = grid_->gridLayout();
    for (const auto& [column, setting] : design_.settingsCaptions) {
        const int at = layout.indexOf(column);
        // Columns not in the current layout are skipped; when the setting has no text the present
        // caption stays.
        if (at >= 0)
            layout.columns[size_t(at)].caption = CurrentTextOr(genel_.Ayar_Q, setting, layout.columns[size_t(at)].caption);
    }
    grid_->setGridLayout(layout);
    for (const auto& [key, setting] : design_.settingsBoxCaptions) {
        if (auto* box = qobject_cast<QCheckBox*>(form_->widget(key)))
            box->setText(CurrentTextOr(genel_.Ayar_Q, setting, box->text()));
    }
}

void FilteredListWindow::clearFilter()
{
    form_->clear();
    const FilterValues preset = clearedFilter();
    for (auto it = preset.begin(); it != preset.end(); ++it)
        form_->setValue(it.key(), it.value());
    filterCleared(preset);
    // Head-office keys are enabled or disabled according to branchFieldsOpen, after the preset has
    // been written.
    EnableFilterFields(*form_, this, headOfficeKeys_, branchFieldsOpen());
}

bool FilteredListWindow::branchFieldsOpen() const
{
    return session().HeadOfficeUser;
}

void FilteredListWindow::runFilter()
{
    // An invalid date in the form stops the run before acceptFilter.
    if (PointOutInvalidDate(*form_, pages_))
        return;
    FilterValues values = form_->values();
    if (!acceptFilter(values))
        return;
    // The number returned here is what showCountLater compares with filterRuns_.
    const int run = beginRun();
    countPanel_->clear();
    {
        BusyScope busy(this);
        // Sort index 0 and no reversing are used when the subclass has no sort page.
        openQuery(values, sortBox_ ? sortBox_->currentIndex() : 0, reverseBox_ && reverseBox_->isChecked());
    }
    showCountLater(run);
}

void FilteredListWindow::showCountLater(int run)
{
    // Counting a large list takes the server a while; the first rows are
    // on the screen by then. The count of a run that another has replaced
    // meanwhile is not shown.
    QTimer::singleShot(0, this, [this, run] {
        // An inactive query, such as one that failed to open, gets no count either.
        if (run == filterRuns_ && query_->isActive())
            showCount(countRows());
    });
}

void FilteredListWindow::showCount(int count)
{
    countPanel_->setText(QString::number(count));
}

void FilteredListWindow::listAll()
{
    clearFilter();
    runFilter();
}

void FilteredListWindow::openMemberCard()
{
    const double key = currentMemberKey();
    // The negated test also rejects a NaN key as well as 0 or below.
    if (!(key > 0)) {
        InfoBox(QStringLiteral(" Listelenmiş kayıt bulunamadı"));
        return;
    }
    windows_.showMemberCard(key, query_, this);
    // Called when showMemberCard returns, so subclasses can refresh what the card changed.
    memberCardClosed();
}

void FilteredListWindow::selectedOutput()
{
    // An unopened or empty list gives a message instead of an output.
    if (!query_->isActive() || query_->isEmpty()) {
        InfoBox(QStringLiteral("Listelenmiş Kayıt Bulunamadı.."));
        return;
    }
    SeciliCikti(*grid_);
}

void FilteredListWindow::printList()
{
    // A list without a layout file prints nothing here; its tool is hidden too.
    if (design_.layoutFile.isEmpty())
        return;
    OzelRaporF report(genel_);
    // An assigned reportPreview replaces the report's own preview.
    if (reportPreview)
        report.preview = reportPreview;
    report.Yukle(DefaultLayoutsFolder() + design_.layoutFile);
}

void FilteredListWindow::searchFor(const QString& key)
{
    // When the search yields nothing the filter is left unrun; otherwise the page holding the
    // field is shown and the filter runs.
    if (!RunFilterSearch(windows_.reference(), *form_, key, this))
        return;
    if (QWidget* field = form_->widget(key))
        ShowFilterPageOf(pages_, field);
    runFilter();
}

} // namespace tervona
