#include "members/ui/member_list_window.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "common/folders.h"
#include "common/ui/filter_form.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "members/member_list_columns.h"
#include "members/ui/list_window_parts.h"
#include "members/ui/member_windows.h"
#include "output/ui/list_grid.h"
#include "printing/ozel_rapor.h"
#include "printing/rapor_sec.h"
#include "uicore/window_parts.h"
#include "uicore/form_registry.h"
#include "uicore/wait_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

bool isNumberField(const QString& field)
{
    static const QStringList numbers{QStringLiteral("UYENO"), QStringLiteral("KARARSAYISI"),
                                     QStringLiteral("ISTIFANO"), QStringLiteral("ISTIFAFORMNO"),
                                     QStringLiteral("OGRDURUMKODU")};
    return numbers.contains(field);
}

int designWidth(const ListColumnDef& column, const QFontMetrics& metrics)
{
    static const QStringList wide{QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("SUBEADI"),
                                  QStringLiteral("KURUMADI"), QStringLiteral("ISYERIADI"),
                                  QStringLiteral("ISYERITIPI"), QStringLiteral("UNVANI"),
                                  QStringLiteral("ISADRES"), QStringLiteral("EVADRESI"), QStringLiteral("NOTLAR"),
                                  QStringLiteral("OZELNOT"), QStringLiteral("SENDIKAADI_C")};
    const int caption = metrics.horizontalAdvance(column.caption) + 14;
    return std::max(wide.contains(column.field) ? 140 : 64, caption);
}

GridLayout designLayout(const QFontMetrics& metrics)
{
    GridLayout layout;
    for (const ListColumnDef& def : MemberListColumns()) {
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

QIcon toolIcon(const char* action)
{
    const std::pair<const char*, QStyle::StandardPixmap> icons[] = {
        {"KartiniAc", QStyle::SP_FileDialogInfoView},   {"SeciliCikti", QStyle::SP_FileDialogListView},
        {"Yazdir", QStyle::SP_FileDialogDetailedView},  {"OzelRapor", QStyle::SP_FileDialogContentsView},
        {"ExcelCiktisi", QStyle::SP_DialogSaveButton},  {"IstifaExcel", QStyle::SP_DialogSaveButton},
        {"TopluSms", QStyle::SP_MessageBoxInformation}, {"Tablo", QStyle::SP_FileDialogContentsView},
        {"Kapat", QStyle::SP_DialogCloseButton},
    };
    for (const auto& [name, pixmap] : icons)
        if (qstrcmp(name, action) == 0)
            return QApplication::style()->standardIcon(pixmap);
    return {};
}

} // namespace

MemberListWindow::MemberListWindow(MemberWindows& windows, QString listTitle, bool birthdayMode, QWidget* parent)
    : QDialog(parent),
      windows_(windows),
      genel_(windows.genel()),
      listTitle_(std::move(listTitle)),
      birthdayMode_(birthdayMode),
      list_(genel_),
      listRegistration_(list_.query()),
      reportTable_(report_tables::kUyeListesi, list_.query())
{
    setObjectName(QLatin1String(kMemberListFormName));
    setWindowTitle(ProgramWindowCaption());
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(4);
    column->addWidget(makeTitleStrip());
    column->addWidget(makeToolBar());
    column->addWidget(makeFilterArea());
    column->addWidget(makeGrid(), 1);
    column->addWidget(statusBar_);
    bindKeys();
    resize(1200, 760);
    // A list is read best over the whole work area.
    setWindowState(windowState() | Qt::WindowMaximized);
}

MemberListWindow::~MemberListWindow()
{
    // The grid watches the result query, which goes before the children.
    delete grid_;
}

QWidget* MemberListWindow::makeTitleStrip()
{
    return MakePictureTitleStrip(listTitle_, this, &titleLabel_);
}

QToolBar* MemberListWindow::makeToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AracCubugu"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto action = [&](const char* name, const QString& text, const QString& hint, std::function<void()> run) {
        QAction* a = bar->addAction(toolIcon(name), text);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint.isEmpty() ? text : hint);
        if (run)
            connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    action("KartiniAc", QStringLiteral("Kartını Aç"), QStringLiteral("Üye kartını aç(F8)"), [this] { openMemberCard(); });
    action("SeciliCikti", QStringLiteral("Seçili Çıktı"), {}, [this] { selectedOutput(); });
    action("Yazdir", QStringLiteral("Yazdır"), QStringLiteral("Yazdır (F4)"), [this] { printList(); });
    QAction* special = action("OzelRapor", QStringLiteral("Özel Rapor"), {}, {});
    special->setMenu(MakeOzelRaporMenu(this, genel_, QLatin1String(kMemberListFormName)));
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(special)))
        button->setPopupMode(QToolButton::InstantPopup);
    excelAction_ = action("ExcelCiktisi", QStringLiteral("Excel Çıktısı"), {}, [this] {
        exportSet(QStringLiteral("Excel"), QStringLiteral("TEMP/Excell"));
    });
    resignedExcelAction_ = action("IstifaExcel", QStringLiteral("İstifa Excel"), {}, [this] {
        exportSet(QStringLiteral("Istifa"), QStringLiteral("TEMP/Istifa"));
    });
    smsAction_ = action("TopluSms", QStringLiteral("Toplu SMS"), {}, [this] { sendBulkSms(); });
    smsAction_->setEnabled(bool(windows_.openBulkSms));
    action("Tablo", QStringLiteral("Tablo"), QStringLiteral("Tablo İşlemleri (Tablo üstünde sağ Click)"), [this] {
        ShowGridMenu(*grid_, grid_->mapToGlobal(grid_->rect().center()));
    });
    action("Kapat", QStringLiteral("Kapat"), QStringLiteral("Kapat (Esc)"), [this] { reject(); });
    return bar;
}

QWidget* MemberListWindow::makeFilterArea()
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
    button("Hepsi", QStringLiteral("Hepsi"), QStringLiteral("Bütün üyeleri listele (F3)"), [this] { listAll(); });
    button("Filtrele", QStringLiteral("Filtrele"), QStringLiteral("Filtrele (F2)"), [this] { runFilter(); });
    buttons->addStretch(1);
    line->addLayout(buttons);
    return area;
}

QWidget* MemberListWindow::makeGrid()
{
    grid_ = new ListGrid(list_.query(), designLayout(fontMetrics()), this);
    grid_->setObjectName(QStringLiteral("DBGridUye"));
    grid_->setFormName(QLatin1String(kMemberListFormName));
    connect(grid_, &ListGrid::chosen, this, [this] { openMemberCard(); });
    connect(grid_, &ListGrid::customised, this, [this] { RaporGridKaydet(*grid_); });

    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    firstPanel_ = new QLabel(QStringLiteral(" Listelenen Kayıt Sayısı"), statusBar_);
    firstPanel_->setMinimumWidth(230);
    countPanel_ = new QLabel(statusBar_);
    countPanel_->setObjectName(QStringLiteral("KayitSayisi"));
    statusBar_->addWidget(firstPanel_);
    statusBar_->addWidget(countPanel_, 1);
    grid_->setStatusBar(statusBar_, firstPanel_, countPanel_);
    return grid_;
}

void MemberListWindow::bindKeys()
{
    auto key = [this](QKeySequence keys, std::function<void()> run) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(run));
    };
    key(QKeySequence(Qt::Key_F2), [this] { runFilter(); });
    key(QKeySequence(Qt::Key_F3), [this] { listAll(); });
    key(QKeySequence(Qt::Key_F4), [this] { printList(); });
    key(QKeySequence(Qt::Key_F8), [this] { openMemberCard(); });
}

void MemberListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RaporGridSakla(*grid_);
    pages_->setCurrentIndex(0);
    clearFilter();
    const bool headOffice = session().HeadOfficeUser;
    QWidget* focus = form_->widget(headOffice ? QStringLiteral("SUBEADI") : QStringLiteral("ADI"));
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    excelAction_->setVisible(listTitle_ == kMemberListTitle);
    resignedExcelAction_->setVisible(listTitle_ == kResignedListTitle);
    applySettingsCaptions();
    if (birthdayMode_) {
        clearFilter();
        form_->setValue(member_filter::kBirthdayToday, true);
        titleLabel_->setText(kBirthdayListTitle);
        runFilter();
    }
}

void MemberListWindow::applySettingsCaptions()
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
            layout.columns[size_t(at)].caption = CurrentTextOr(settings, QLatin1String(c.setting), layout.columns[size_t(at)].caption);
        if (c.box) {
            if (auto* box = qobject_cast<QCheckBox*>(form_->widget(QLatin1String(c.box))))
                box->setText(CurrentTextOr(settings, QLatin1String(c.setting), box->text()));
        }
    }
    grid_->setGridLayout(layout);
}

void MemberListWindow::clearFilter()
{
    form_->clear();
    const FilterValues preset = list_.clearedFilter(listTitle_);
    for (auto it = preset.begin(); it != preset.end(); ++it)
        form_->setValue(it.key(), it.value());
    const bool headOffice = session().HeadOfficeUser;
    for (const char* key : {"SUBEADI", "SUBEKODU"}) {
        if (QWidget* w = form_->widget(QLatin1String(key)))
            w->setEnabled(headOffice);
        if (QWidget* b = findChild<QWidget*>(QLatin1String(key) + QStringLiteral("_ARA")))
            b->setEnabled(headOffice);
    }
}

void MemberListWindow::runFilter()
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
    countPanel_->clear();
    {
        BusyScope busy(this);
        list_.open(form_->values(), sortBox_->currentIndex(), reverseBox_->isChecked());
    }
    // Counting a large list takes the server a while; the first rows are
    // on the screen by then.
    QTimer::singleShot(0, this, [this] {
        if (list_.query().isActive())
            showCount(list_.countRows());
    });
}

void MemberListWindow::listAll()
{
    clearFilter();
    runFilter();
}

void MemberListWindow::showCount(int count)
{
    countPanel_->setText(QString::number(count));
}

void MemberListWindow::openMemberCard()
{
    if (!list_.hasCurrentMember()) {
        InfoBox(QStringLiteral(" Listelenmiş kayıt bulunamadı"));
        return;
    }
    windows_.showMemberCard(list_.currentMemberKey(), &list_.query(), this);
    // What the card saved or deleted shows at once, on the row the card left.
    if (list_.query().isActive()) {
        list_.query().requeryKeepPosition();
        showCount(list_.countRows());
    }
}

void MemberListWindow::selectedOutput()
{
    DataSet& q = list_.query();
    if (!q.isActive() || q.isEmpty()) {
        InfoBox(QStringLiteral("Listelenmiş Kayıt Bulunamadı.."));
        return;
    }
    SeciliCikti(*grid_);
}

void MemberListWindow::printList()
{
    OzelRaporF report(genel_);
    if (reportPreview)
        report.preview = reportPreview;
    report.Yukle(DefaultLayoutsFolder() + QStringLiteral("UYELER.RAP"));
}

void MemberListWindow::exportSet(const QString& setName, const QString& baseName)
{
    const QStringList& fields = ExportSet(setName);
    for (const GridColumn& column : grid_->gridLayout().columns)
        grid_->SetGridColumnVisible(column.fieldName, fields.contains(column.fieldName));
    const QString base = ProgramFolder() + QDir::toNativeSeparators(baseName);
    bool opened = false;
    const QString file = GridMetinAktar(*grid_, base, &opened);
    userDialogs().information(applicationTitle(), ExportOutcomeMessage(base, file, opened));
}

void MemberListWindow::sendBulkSms()
{
    if (!windows_.openBulkSms)
        return;
    const QString keys = list_.memberKeysForSms();
    windows_.openBulkSms(this, keys, birthdayMode_);
}

} // namespace tervona
