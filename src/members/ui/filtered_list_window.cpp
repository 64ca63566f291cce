#include "members/ui/filtered_list_window.h"

#include "common/folders.h"
#include "common/text_rules.h"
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
#include "uicore/wait_form.h"
#include "uicore/window_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

bool isNumberField(const QString& field)
{
    static const QStringList numbers{QStringLiteral("UYENO"), QStringLiteral("KARARSAYISI"),
                                     QStringLiteral("KABULSAYISI"), QStringLiteral("ISTIFANO"),
                                     QStringLiteral("ISTIFAFORMNO"), QStringLiteral("OGRDURUMKODU")};
    return numbers.contains(field);
}

int designWidth(const ListColumnDef& column, const QFontMetrics& metrics)
{
    static const QStringList wide{QStringLiteral("ADI"),      QStringLiteral("SOYADI"),    QStringLiteral("SUBEADI"),
                                  QStringLiteral("KURUMADI"), QStringLiteral("ISYERIADI"), QStringLiteral("ISYERITIPI"),
                                  QStringLiteral("UNVANI"),   QStringLiteral("ISADRES"),   QStringLiteral("EVADRESI"),
                                  QStringLiteral("NOTLAR"),   QStringLiteral("OZELNOT"),   QStringLiteral("TAYINYERI"),
                                  QStringLiteral("ACIKLAMA")};
    const int caption = metrics.horizontalAdvance(column.caption) + 14;
    if (column.width > 0)
        return std::max(column.width, caption);
    return std::max(wide.contains(column.field) ? 140 : 64, caption);
}

GridLayout designLayout(const std::vector<ListColumnDef>& columns, const QFontMetrics& metrics)
{
    GridLayout layout;
    for (const ListColumnDef& def : columns) {
        GridColumn column;
        column.fieldName = def.field;
        column.caption = def.caption;
        column.visible = !def.hidden;
        column.readOnly = true;
        column.width = designWidth(def, metrics);
        if (isNumberField(def.field))
            column.alignment = ColumnAlignment::Right;
        layout.columns.push_back(column);
    }
    return layout;
}

QIcon toolIcon(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

// The wait form and the hourglass while a filter runs, put away also when
// the database refuses the statement.
class BusyScope {
public:
    explicit BusyScope(QWidget* window) : window_(window), wasActive_(window->isActiveWindow())
    {
        ShowWaitForm();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyScope()
    {
        QApplication::restoreOverrideCursor();
        HideWaitForm();
        if (wasActive_)
            window_->activateWindow();
    }

private:
    QWidget* window_;
    bool wasActive_;
};

// What a search button fills: the field from a column of the chosen row,
// and for a branch the name field beside it.
struct SearchTarget {
    const char* key;
    LookupKind kind;
    const char* column;
    const char* pairKey;
    const char* pairColumn;
};

const SearchTarget kSearches[] = {
    {"SUBEKODU", LookupKind::Branch, "SUBEKODU", "SUBEADI", "SUBEADI"},
    {"TAYINYERKODU", LookupKind::Branch, "SUBEKODU", "TAYINYERI", "SUBEADI"},
    {"KURUMADI", LookupKind::Institution, "KURUMADI", nullptr, nullptr},
    {"ISYERIADI", LookupKind::Workplace, "ISYERIADI", nullptr, nullptr},
    {"ISYERIKODU", LookupKind::Workplace, "ISYERIKODU", nullptr, nullptr},
    {"ISYERITIPI", LookupKind::WorkplaceType, "ISYERITIPI", nullptr, nullptr},
    {"UNVANI", LookupKind::Title, "UNVAN", nullptr, nullptr},
    {"OGRENIMDURUMU", LookupKind::Education, "OGRENIM", nullptr, nullptr},
};

} // namespace

FilteredListWindow::FilteredListWindow(MemberWindows& windows, FilteredListDesign design, QWidget* parent)
    : QDialog(parent), windows_(windows), genel_(windows.genel()), design_(std::move(design))
{
    setObjectName(design_.formName);
    setWindowTitle(ProgramWindowCaption());
    setSizeGripEnabled(true);
}

FilteredListWindow::~FilteredListWindow() = default;

void FilteredListWindow::releaseGrid()
{
    // The grid watches the result query, which the subclass owns.
    delete grid_;
    grid_ = nullptr;
}

void FilteredListWindow::build(DataSet& query)
{
    query_ = &query;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(4);
    column->addWidget(MakePictureTitleStrip(design_.title, this, &titleLabel_));
    column->addWidget(makeToolBar());
    column->addWidget(makeFilterArea());
    column->addWidget(makeGrid(), 1);
    column->addWidget(statusBar_);
    bindKeys();
    resize(1200, 760);
    // A list is read best over the whole work area.
    setWindowState(windowState() | Qt::WindowMaximized);
}

QWidget* FilteredListWindow::makeToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AracCubugu"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto action = [&](const char* name, QStyle::StandardPixmap icon, const QString& text, const QString& hint,
                      std::function<void()> run) {
        QAction* a = bar->addAction(toolIcon(icon), text);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint.isEmpty() ? text : hint);
        if (run)
            connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    action("KartiniAc", QStyle::SP_FileDialogInfoView, QStringLiteral("Kartını Aç"), QStringLiteral("Üye kartını aç(F8)"),
           [this] { openMemberCard(); });
    action("SeciliCikti", QStyle::SP_FileDialogListView, QStringLiteral("Seçili Çıktı"), {}, [this] { selectedOutput(); });
    QAction* print = action("Yazdir", QStyle::SP_FileDialogDetailedView, QStringLiteral("Yazdır"),
                            QStringLiteral("Yazdır (F4)"), [this] { printList(); });
    // A list without a shipped layout prints through "Özel Rapor" only.
    print->setVisible(!design_.layoutFile.isEmpty());
    QAction* special = action("OzelRapor", QStyle::SP_FileDialogContentsView, QStringLiteral("Özel Rapor"), {}, {});
    special->setMenu(MakeOzelRaporMenu(this, genel_, design_.formName));
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(special)))
        button->setPopupMode(QToolButton::InstantPopup);
    action("Tablo", QStyle::SP_FileDialogContentsView, QStringLiteral("Tablo"),
           QStringLiteral("Tablo İşlemleri (Tablo üstünde sağ Click)"),
           [this] { ShowGridMenu(*grid_, grid_->mapToGlobal(grid_->rect().center())); });
    action("Kapat", QStyle::SP_DialogCloseButton, QStringLiteral("Kapat"), QStringLiteral("Kapat (Esc)"),
           [this] { reject(); });
    return bar;
}

QWidget* FilteredListWindow::makeFilterArea()
{
    filterArea_ = new QWidget(this);
    filterArea_->setObjectName(QStringLiteral("FiltrePaneli"));
    auto* line = new QHBoxLayout(filterArea_);
    line->setContentsMargins(0, 0, 0, 0);
    form_ = new FilterForm(this);
    connect(form_, &FilterForm::submitted, this, [this] { runFilter(); });
    pages_ = new QTabWidget(filterArea_);
    pages_->setObjectName(QStringLiteral("FiltreSayfalari"));
    makePages(*form_, pages_);
    line->addWidget(pages_, 1);
    filterArea_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* name, const QString& text, const QString& hint, std::function<void()> run) {
        auto* b = new QPushButton(text, filterArea_);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
    };
    button("Temizle", QStringLiteral("&Temizle"), QStringLiteral("Filtreyi temizle (Alt+T)"), [this] { clearFilter(); });
    button("Hepsi", QStringLiteral("Hepsi"), QStringLiteral("Bütün kayıtları listele (F3)"), [this] { listAll(); });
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
    grid_ = new ListGrid(*query_, designLayout(design_.columns, fontMetrics()), this);
    grid_->setObjectName(design_.gridName);
    grid_->setFormName(design_.formName);
    connect(grid_, &ListGrid::chosen, this, [this] { openMemberCard(); });
    connect(grid_, &ListGrid::customised, this, [this] { RaporGridKaydet(*grid_); });

    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    auto* firstPanel = new QLabel(QStringLiteral(" Listelenen Kayıt Sayısı"), statusBar_);
    firstPanel->setMinimumWidth(230);
    countPanel_ = new QLabel(statusBar_);
    countPanel_->setObjectName(QStringLiteral("KayitSayisi"));
    statusBar_->addWidget(firstPanel);
    statusBar_->addWidget(countPanel_, 1);
    grid_->setStatusBar(statusBar_, firstPanel, countPanel_);
    return grid_;
}

void FilteredListWindow::bindKeys()
{
    auto key = [this](QKeySequence keys, std::function<void()> run) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(run));
    };
    key(QKeySequence(Qt::Key_F2), [this] {
        if (filterArea_->isVisible())
            runFilter();
    });
    key(QKeySequence(Qt::Key_F3), [this] {
        if (filterArea_->isVisible())
            listAll();
    });
    key(QKeySequence(Qt::Key_F4), [this] { printList(); });
    key(QKeySequence(Qt::Key_F8), [this] { openMemberCard(); });
}

QWidget* FilteredListWindow::searchable(const QString& key, QWidget* parent)
{
    auto* pair = new QWidget(parent);
    auto* line = new QHBoxLayout(pair);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(1);
    QLineEdit* edit = form_->text(key, pair);
    if (key == QLatin1String("SUBEKODU") || key == QLatin1String("TAYINYERKODU")) {
        // Branch codes are stored in plain capitals: i gives I, as on the branch card.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const QString upper = CodeUpper(text);
            if (upper == text)
                return;
            const int at = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(at);
        });
    }
    auto* button = new QToolButton(pair);
    button->setObjectName(key + QStringLiteral("_ARA"));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Ara"));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, key] { searchFor(key); });
    line->addWidget(edit, 1);
    line->addWidget(button);
    return pair;
}

void FilteredListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RaporGridSakla(*grid_);
    pages_->setCurrentIndex(0);
    clearFilter();
    applySettingsCaptions();
    const bool headOffice = branchFieldsOpen();
    const QString focusKey = headOffice && !headOfficeKeys_.isEmpty() ? headOfficeKeys_.first() : QStringLiteral("ADI");
    if (QWidget* focus = form_->widget(focusKey))
        focus->setFocus(Qt::OtherFocusReason);
    firstShown();
}

void FilteredListWindow::applySettingsCaptions()
{
    GridLayout layout = grid_->gridLayout();
    for (const auto& [column, setting] : design_.settingsCaptions) {
        const int at = layout.indexOf(column);
        if (at >= 0)
            layout.columns[size_t(at)].caption = CurrentTextOr(genel_.Ayar_Q, setting, layout.columns[size_t(at)].caption);
    }
    grid_->setGridLayout(layout);
}

void FilteredListWindow::clearFilter()
{
    form_->clear();
    const FilterValues preset = clearedFilter();
    for (auto it = preset.begin(); it != preset.end(); ++it)
        form_->setValue(it.key(), it.value());
    const bool headOffice = branchFieldsOpen();
    for (const QString& key : std::as_const(headOfficeKeys_)) {
        if (QWidget* w = form_->widget(key))
            w->setEnabled(headOffice);
        if (QWidget* b = findChild<QWidget*>(key + QStringLiteral("_ARA")))
            b->setEnabled(headOffice);
    }
}

bool FilteredListWindow::branchFieldsOpen() const
{
    return session().HeadOfficeUser;
}

void FilteredListWindow::runFilter()
{
    const QString invalid = form_->firstInvalidDate();
    if (!invalid.isEmpty()) {
        // Nothing is listed by half a filter: the user is shown the box.
        QWidget* box = form_->widget(invalid);
        InfoBox(QStringLiteral("Geçersiz tarih girdiniz: ") + box->accessibleName());
        for (QWidget* page = box; page != nullptr; page = page->parentWidget()) {
            const int at = pages_->indexOf(page);
            if (at >= 0) {
                pages_->setCurrentIndex(at);
                break;
            }
        }
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int run = beginRun();
    countPanel_->clear();
    {
        BusyScope busy(this);
        openQuery(form_->values(), sortBox_ ? sortBox_->currentIndex() : 0, reverseBox_ && reverseBox_->isChecked());
    }
    showCountLater(run);
}

void FilteredListWindow::showCountLater(int run)
{
    // Counting a large list takes the server a while; the first rows are
    // on the screen by then. The count of a run that another has replaced
    // meanwhile is not shown.
    QTimer::singleShot(0, this, [this, run] {
        if (run == filterRuns_ && query_->isActive())
            countPanel_->setText(QString::number(countRows()));
    });
}

void FilteredListWindow::listAll()
{
    clearFilter();
    runFilter();
}

void FilteredListWindow::openMemberCard()
{
    const double key = currentMemberKey();
    if (!(key > 0)) {
        InfoBox(QStringLiteral(" Listelenmiş kayıt bulunamadı"));
        return;
    }
    windows_.showMemberCard(key, query_, this);
}

void FilteredListWindow::selectedOutput()
{
    if (!query_->isActive() || query_->isEmpty()) {
        InfoBox(QStringLiteral("Listelenmiş Kayıt Bulunamadı.."));
        return;
    }
    SeciliCikti(*grid_);
}

void FilteredListWindow::printList()
{
    if (design_.layoutFile.isEmpty())
        return;
    OzelRaporF report(genel_);
    if (reportPreview)
        report.preview = reportPreview;
    report.Yukle(DefaultLayoutsFolder() + design_.layoutFile);
}

void FilteredListWindow::searchFor(const QString& key)
{
    const SearchTarget* target = nullptr;
    for (const SearchTarget& t : kSearches)
        if (key == QLatin1String(t.key))
            target = &t;
    if (!target || !windows_.reference().runLookupSearch(target->kind, this))
        return;
    DataSet& chosen = windows_.reference().chosenRow(target->kind);
    form_->setValue(key, chosen.value(QLatin1String(target->column)).toString());
    if (target->pairKey)
        form_->setValue(QLatin1String(target->pairKey), chosen.value(QLatin1String(target->pairColumn)).toString());
    chosen.close();
    if (QWidget* field = form_->widget(key)) {
        for (int page = 0; page < pages_->count(); ++page)
            if (pages_->widget(page)->isAncestorOf(field))
                pages_->setCurrentIndex(page);
    }
    runFilter();
}

FilterPageGrid::FilterPageGrid(QWidget* page, int pairColumns) : grid_(new QGridLayout(page)), columns_(pairColumns)
{
    grid_->setContentsMargins(6, 6, 6, 6);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(4);
}

void FilterPageGrid::add(const QString& caption, QWidget* control)
{
    const int row = count_ / columns_;
    const int column = (count_ % columns_) * 2;
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    grid_->addWidget(label, row, column, Qt::AlignRight);
    grid_->addWidget(control, row, column + 1);
    ++count_;
}

void FilterPageGrid::span(QWidget* control)
{
    if (count_ % columns_ != 0)
        count_ += columns_ - count_ % columns_;
    grid_->addWidget(control, count_ / columns_, 0, 1, columns_ * 2);
    count_ += columns_;
}

void FilterPageGrid::finish()
{
    grid_->setRowStretch(count_ / columns_ + 1, 1);
    for (int c = 0; c < columns_; ++c)
        grid_->setColumnStretch(c * 2 + 1, 1);
}

QStringList FilterResignationReasons()
{
    return {QStringLiteral("DİĞER"), QStringLiteral("EMEKLİLİK"), QStringLiteral("HİZMET KOLU DEĞİŞİKLİĞİ"),
            QStringLiteral("İSTİFA FORMU YOK"), QStringLiteral("NAKİL"), QStringLiteral("ÖLÜM"),
            QStringLiteral("ÜNVAN DEĞİŞİKLİĞİ")};
}

QWidget* FilterRangePair(QWidget* parent, QWidget* from, QWidget* to, const QString& between)
{
    auto* pair = new QWidget(parent);
    auto* line = new QHBoxLayout(pair);
    line->setContentsMargins(0, 0, 0, 0);
    from->setParent(pair);
    to->setParent(pair);
    line->addWidget(from, 1);
    line->addWidget(new QLabel(between, pair));
    line->addWidget(to, 1);
    return pair;
}

QWidget* FilterRangeBox(QWidget* parent, const QString& title, QWidget* from, const QString& fromText, QWidget* to,
                        const QString& toText)
{
    auto* box = new QGroupBox(title, parent);
    auto* line = new QHBoxLayout(box);
    from->setParent(box);
    to->setParent(box);
    // named so, a box holding no date can be pointed out to the user
    from->setAccessibleName(title.trimmed() + QLatin1Char(' ') + fromText);
    to->setAccessibleName(title.trimmed() + QLatin1Char(' ') + toText);
    line->addWidget(from);
    line->addWidget(new QLabel(fromText, box));
    line->addWidget(to);
    line->addWidget(new QLabel(toText, box));
    line->addStretch(1);
    return box;
}

} // namespace tervona
