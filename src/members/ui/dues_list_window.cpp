#include "members/ui/dues_list_window.h"

#include "common/ui/filter_form.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/helpers/dataset_sql_helpers.h"
#include "data/session_state.h"
#include "members/payment_months.h"
#include "members/ui/list_window_parts.h"
#include "members/ui/member_windows.h"
#include "members/ui/payment_windows.h"
#include "output/ui/list_grid.h"
#include "uicore/window_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tervona {

namespace {

bool isNumberField(const QString& field)
{
    static const QStringList numbers{QStringLiteral("UYENO"), QStringLiteral("KARARSAYISI"),
                                     QStringLiteral("ISTIFANO"), QStringLiteral("ISTIFAFORMNO"),
                                     QStringLiteral("OGRDURUMKODU"), QStringLiteral("YIL")};
    return numbers.contains(field);
}

int designWidth(const ListColumnDef& column, const QFontMetrics& metrics)
{
    static const QStringList wide{QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("SUBEADI"),
                                  QStringLiteral("KURUMADI"), QStringLiteral("ISYERIADI"),
                                  QStringLiteral("ISYERITIPI"), QStringLiteral("UNVANI"),
                                  QStringLiteral("EVADRESI"), QStringLiteral("NOTLAR"), QStringLiteral("OZELNOT")};
    const int caption = metrics.horizontalAdvance(column.caption) + 14;
    return std::max(wide.contains(column.field) ? 140 : 64, caption);
}

GridColumn gridColumn(const QString& field, const QString& caption, int width, DuesList& list)
{
    GridColumn column;
    column.fieldName = field;
    column.caption = caption;
    column.readOnly = true;
    column.width = width;
    if (IsDuesAmountField(field)) {
        column.alignment = ColumnAlignment::Right;
        column.displayText = [&list](const QVariant& v) { return list.amountText(v); };
    } else if (isNumberField(field)) {
        column.alignment = ColumnAlignment::Right;
    }
    return column;
}

GridLayout listLayout(DuesList& list, const QFontMetrics& metrics)
{
    GridLayout layout;
    for (const ListColumnDef& def : DuesListColumns())
        layout.columns.push_back(gridColumn(def.field, def.caption, designWidth(def, metrics), list));
    return layout;
}

GridLayout totalsLayout(DuesList& list)
{
    GridLayout layout;
    layout.columns.push_back(gridColumn(QStringLiteral("YIL"), QStringLiteral("Yıl"), 56, list));
    layout.columns.push_back(gridColumn(QStringLiteral("YILTOPLAM"), QStringLiteral("Yıl Toplamı"), 96, list));
    for (const PaymentMonth& month : PaymentMonths())
        layout.columns.push_back(gridColumn(month.sumName, month.sumCaption, 80, list));
    return layout;
}

QIcon toolIcon(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

} // namespace

DuesListWindow::DuesListWindow(PaymentWindows& windows, QWidget* parent)
    : QDialog(parent),
      windows_(windows),
      genel_(windows.members().genel()),
      list_(genel_),
      listRegistration_(list_.query())
{
    setObjectName(QLatin1String(kDuesListFormName));
    setWindowTitle(ProgramWindowCaption());
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(4);
    column->addWidget(MakePictureTitleStrip(QString::fromUtf8(kDuesListTitle), this));
    column->addWidget(makeToolBar());
    column->addWidget(makeFilterArea());
    column->addWidget(makeGrids(), 1);
    column->addWidget(statusBar_);
    bindKeys();
    resize(1200, 720);
    // A list is read best over the whole work area.
    setWindowState(windowState() | Qt::WindowMaximized);
}

DuesListWindow::~DuesListWindow()
{
    // The grids watch the result queries, which go before the children.
    delete grid_;
    delete totalsGrid_;
}

QWidget* DuesListWindow::makeToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AracCubugu"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto action = [&](const char* name, QStyle::StandardPixmap icon, const QString& text, const QString& hint,
                      std::function<void()> run) {
        QAction* a = bar->addAction(toolIcon(icon), text);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint.isEmpty() ? text : hint);
        connect(a, &QAction::triggered, this, std::move(run));
    };
    action("KartiniAc", QStyle::SP_FileDialogInfoView, QStringLiteral("Kartını Aç"),
           QStringLiteral("Üye kartını aç(F8)"), [this] { openMemberCard(); });
    action("SeciliCikti", QStyle::SP_FileDialogListView, QStringLiteral("Seçili Çıktı"), {},
           [this] { selectedOutput(); });
    action("Tablo", QStyle::SP_FileDialogContentsView, QStringLiteral("Tablo"),
           QStringLiteral("Tablo İşlemleri (Tablo üstünde sağ Click)"),
           [this] { ShowGridMenu(*grid_, grid_->mapToGlobal(grid_->rect().center())); });
    action("Kapat", QStyle::SP_DialogCloseButton, QStringLiteral("Kapat"), QStringLiteral("Kapat (Esc)"),
           [this] { reject(); });
    return bar;
}

QWidget* DuesListWindow::makeFilterArea()
{
    auto* area = new QWidget(this);
    auto* line = new QHBoxLayout(area);
    line->setContentsMargins(0, 0, 0, 0);
    form_ = new FilterForm(this);
    connect(form_, &FilterForm::submitted, this, [this] { runFilter(); });
    pages_ = new QTabWidget(area);
    pages_->setObjectName(QStringLiteral("FiltreSayfalari"));
    makePages();
    line->addWidget(pages_, 1);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* name, const QString& text, const QString& hint, std::function<void()> run) {
        auto* b = new QPushButton(text, area);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
    };
    button("Temizle", QStringLiteral("&Temizle"), QStringLiteral("Filtreyi temizle (Alt+T)"), [this] { clearFilter(); });
    button("Hepsi", QStringLiteral("Hepsi"), QStringLiteral("Yılın bütün kayıtlarını listele (F3)"), [this] { listAll(); });
    button("Filtrele", QStringLiteral("Filtrele"), QStringLiteral("Filtrele (F2)"), [this] { runFilter(); });
    buttons->addStretch(1);
    line->addLayout(buttons);
    return area;
}

QWidget* DuesListWindow::makeGrids()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    grid_ = new ListGrid(list_.query(), listLayout(list_, fontMetrics()), area);
    grid_->setObjectName(QStringLiteral("DBGridAidat"));
    grid_->setFormName(QLatin1String(kDuesListFormName));
    connect(grid_, &ListGrid::chosen, this, [this] { openMemberCard(); });
    connect(grid_, &ListGrid::customised, this, [this] { gridCustomised(); });

    totalsGrid_ = new ListGrid(list_.totals(), totalsLayout(list_), area);
    totalsGrid_->setObjectName(QStringLiteral("DBGridToplam"));
    // A year is always chosen: one line of sums, room for a few.
    const int totalsHeight = totalsGrid_->horizontalHeader()->sizeHint().height()
                             + 3 * totalsGrid_->verticalHeader()->defaultSectionSize()
                             + totalsGrid_->horizontalScrollBar()->sizeHint().height() + 2 * totalsGrid_->frameWidth();
    totalsGrid_->setFixedHeight(totalsHeight);
    column->addWidget(grid_, 1);
    column->addWidget(totalsGrid_);

    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    auto* firstPanel = new QLabel(QStringLiteral(" Listelenen Kayıt Sayısı"), statusBar_);
    firstPanel->setMinimumWidth(230);
    countPanel_ = new QLabel(statusBar_);
    countPanel_->setObjectName(QStringLiteral("KayitSayisi"));
    statusBar_->addWidget(firstPanel);
    statusBar_->addWidget(countPanel_, 1);
    grid_->setStatusBar(statusBar_, firstPanel, countPanel_);
    return area;
}

void DuesListWindow::bindKeys()
{
    auto key = [this](QKeySequence keys, std::function<void()> run) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(run));
    };
    key(QKeySequence(Qt::Key_F2), [this] { runFilter(); });
    key(QKeySequence(Qt::Key_F3), [this] { listAll(); });
    key(QKeySequence(Qt::Key_F8), [this] { openMemberCard(); });
}

void DuesListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RaporGridSakla(*grid_);
    pages_->setCurrentIndex(0);
    clearFilter();
    const bool headOffice = session().HeadOfficeUser;
    if (QWidget* focus = form_->widget(headOffice ? QStringLiteral("SUBEADI") : QStringLiteral("ADI")))
        focus->setFocus(Qt::OtherFocusReason);
    applySettingsCaptions();
}

void DuesListWindow::applySettingsCaptions()
{
    DataSet& settings = genel_.Ayar_Q;
    const struct {
        const char* setting;
        const char* column;
        const char* box;
    } captions[] = {
        {"MERNIS_NO", "TCKIMLIKNO", nullptr},
        {"FORM_NO", "FORMNO", nullptr},
        {"KONF_GYK", "KONFGYK_STR", "KONFGYK"},
        {"SENDIKA_GYK", "SENGYK_STR", "SENGYK"},
        {"SUBE_GYK", "SUBEGYK_STR", "SUBEGYK"},
    };
    GridLayout layout = grid_->gridLayout();
    for (const auto& c : captions) {
        const int at = layout.indexOf(QLatin1String(c.column));
        if (at >= 0)
            layout.columns[size_t(at)].caption =
                CurrentTextOr(settings, QLatin1String(c.setting), layout.columns[size_t(at)].caption);
        if (c.box) {
            if (auto* box = qobject_cast<QCheckBox*>(form_->widget(QLatin1String(c.box))))
                box->setText(CurrentTextOr(settings, QLatin1String(c.setting), box->text()));
        }
    }
    grid_->setGridLayout(layout);
}

QString DuesListWindow::paymentChoice() const
{
    QAbstractButton* checked = payment_->checkedButton();
    return checked ? checked->text() : kAllPayments;
}

void DuesListWindow::choosePayment(const QString& choice)
{
    for (QAbstractButton* b : payment_->buttons())
        if (b->text() == choice)
            b->setChecked(true);
    form_->setValue(dues_filter::kMonth, MonthForPaymentChoice(choice, QDate::currentDate()));
}

void DuesListWindow::clearFilter()
{
    form_->clear();
    const FilterValues preset = list_.clearedFilter(QDate::currentDate());
    for (auto it = preset.begin(); it != preset.end(); ++it)
        form_->setValue(it.key(), it.value());
    for (QAbstractButton* b : payment_->buttons())
        b->setChecked(b->text() == preset.value(dues_filter::kPayment).toString());
    const bool headOffice = session().HeadOfficeUser;
    for (const char* key : {"SUBEADI", "SUBEKODU"}) {
        if (QWidget* w = form_->widget(QLatin1String(key)))
            w->setEnabled(headOffice);
        if (QWidget* b = findChild<QWidget*>(QLatin1String(key) + QStringLiteral("_ARA")))
            b->setEnabled(headOffice);
    }
}

void DuesListWindow::runFilter()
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
    FilterValues values = form_->values();
    values.insert(dues_filter::kPayment, paymentChoice());
    if (DuesYear(values).isEmpty()) {
        InfoBox(QStringLiteral("Aidat yılını giriniz..."));
        pages_->setCurrentIndex(1);
        if (QWidget* year = form_->widget(dues_filter::kYear))
            year->setFocus(Qt::OtherFocusReason);
        return;
    }
    countPanel_->clear();
    {
        BusyScope busy(this);
        list_.open(values, sortBox_->currentIndex(), reverseBox_->isChecked());
    }
    // Summing and counting a large list take the server a while; the
    // first rows are on the screen by then.
    QTimer::singleShot(0, this, [this] {
        if (!list_.query().isActive())
            return;
        list_.openTotals();
        countPanel_->setText(QString::number(list_.countRows()));
    });
}

void DuesListWindow::listAll()
{
    clearFilter();
    runFilter();
}

void DuesListWindow::openMemberCard()
{
    if (!list_.hasCurrentMember()) {
        InfoBox(QStringLiteral(" Listelenmiş kayıt bulunamadı"));
        return;
    }
    windows_.members().showMemberCard(list_.currentMemberKey(), &list_.query(), this);
    // What the card (and its payment window) saved shows at once, on the
    // row the card left, with the sums to match.
    if (list_.query().isActive()) {
        list_.query().requeryKeepPosition();
        list_.openTotals();
        countPanel_->setText(QString::number(list_.countRows()));
    }
}

void DuesListWindow::selectedOutput()
{
    DataSet& q = list_.query();
    if (!q.isActive() || q.isEmpty()) {
        InfoBox(QStringLiteral("Listelenmiş Kayıt Bulunamadı.."));
        return;
    }
    SeciliCikti(*grid_);
}

void DuesListWindow::gridCustomised()
{
    RaporGridKaydet(*grid_);
    InfoBox(QStringLiteral("değişikliklerin geçerli olabilmesi için formu yeniden açınız..."));
    // The customisation dialog is still on its way out.
    QTimer::singleShot(0, this, [this] { reject(); });
}

void DuesListWindow::searchFor(const QString& key)
{
    if (!RunFilterSearch(windows_.members().reference(), *form_, key, this))
        return;
    if (QWidget* field = form_->widget(key)) {
        for (int page = 0; page < pages_->count(); ++page)
            if (pages_->widget(page)->isAncestorOf(field))
                pages_->setCurrentIndex(page);
    }
    runFilter();
}

} // namespace tervona
