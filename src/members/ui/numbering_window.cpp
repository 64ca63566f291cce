/*
 * A filtered list window that hands its listed rows to NumberingModule, which numbers them. The
 * module reports through two hooks that are set only for the length of a run. progress repaints a
 * status-bar progress bar at most every 80 ms. stopRequested reads the flag set by the stop
 * button, Esc, Kapat or the close box. During a run the tool bar, filter area, grid and enabled
 * shortcuts are disabled, and a scope guard restores them. Closing is refused until the run ends.
 */
#include "members/ui/numbering_window.h"

#include "common/ui/filter_form.h"
#include "output/ui/list_grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tervona {

namespace {

// Unlike the member list, this design sets no layout file and no wide or numeric fields.
FilteredListDesign design()
{
    FilteredListDesign d;
    d.formName = QLatin1String(kNumberingFormName);
    d.title = kNumberingTitle;
    d.gridName = QStringLiteral("DBGridUyeNo");
    d.columns = NumberingColumns();
    d.settingsCaptions = {{QStringLiteral("TCKIMLIKNO"), QStringLiteral("MERNIS_NO")},
                          {QStringLiteral("FORMNO"), QStringLiteral("FORM_NO")},
                          {QStringLiteral("KONFGYK_STR"), QStringLiteral("KONF_GYK")},
                          {QStringLiteral("SENGYK_STR"), QStringLiteral("SENDIKA_GYK")},
                          {QStringLiteral("SUBEGYK_STR"), QStringLiteral("SUBE_GYK")}};
    return d;
}

// The window repaints at most this often during a run.
constexpr qint64 kPaintEveryMs = 80;

} // namespace

NumberingWindow::NumberingWindow(NumberingModule& module, MemberWindows& windows, QWidget* parent)
    : FilteredListWindow(windows, design(), parent), module_(module), list_(genel_), listRegistration_(list_.query())
{
    setHeadOfficeKeys({numbering_filter::kBranchName, numbering_filter::kBranchCode});
    build(list_.query());
    arrangeToolBar();
    makeRunPanel();
}

NumberingWindow::~NumberingWindow()
{
    // The hooks capture this, so they are cleared here as well as at the end of each run.
    module_.hooks = {};
    releaseGrid();
}

void NumberingWindow::arrangeToolBar()
{
    // The base window's tool bar is found by its object name; the print tools are found by theirs.
    auto* bar = findChild<QToolBar*>(QStringLiteral("AracCubugu"));
    // This list prints nothing: its tool bar is "Kartını Aç", "Üye No Ver",
    // "Tablo" and "Kapat".
    for (const char* name : {"SeciliCikti", "Yazdir", "OzelRapor"})
        if (auto* a = bar->findChild<QAction*>(QLatin1String(name)))
            a->setVisible(false);
    auto* number = new QAction(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton),
                               QStringLiteral("Üye No Ver"), bar);
    number->setObjectName(QStringLiteral("UyeNoVer"));
    number->setToolTip(QStringLiteral("Filtrelenmiş kayıtlara üye numarası ver"));
    connect(number, &QAction::triggered, this, [this] { numberListed(); });
    // "Üye No Ver" is inserted before "Tablo". If no action has that name, the null position makes
    // insertAction append it at the end.
    bar->insertAction(bar->findChild<QAction*>(QStringLiteral("Tablo")), number);
}

void NumberingWindow::makeRunPanel()
{
    QStatusBar* bar = grid()->statusBar();
    progress_ = new QProgressBar(bar);
    progress_->setObjectName(QStringLiteral("NumaraIlerleme"));
    // The format shows the value over the maximum, for example "37 / 120".
    progress_->setFormat(QStringLiteral("%v / %m"));
    progress_->setMinimumWidth(260);
    stop_ = new QPushButton(QStringLiteral("Durdur"), bar);
    stop_->setObjectName(QStringLiteral("Durdur"));
    stop_->setToolTip(QStringLiteral("Üye numarası vermeyi bu kayıttan sonra durdur"));
    // Without this, the button could become the dialog's default and Enter would stop a run.
    stop_->setAutoDefault(false);
    connect(stop_, &QPushButton::clicked, this, [this] { stopRun(); });
    bar->addPermanentWidget(progress_);
    bar->addPermanentWidget(stop_);
    // Both widgets stay hidden until the first progress report shows them.
    progress_->hide();
    stop_->hide();
}

void NumberingWindow::makePages(FilterForm& f, QTabWidget* pages)
{
    auto* first = new QWidget(pages);
    auto* column = new QVBoxLayout(first);
    auto* fields = new QWidget(first);
    FilterPageGrid g(fields, 2);
    g.add(QStringLiteral("Şube Adı"), f.text(numbering_filter::kBranchName, fields));
    // Only the branch code gets a search box; the branch name is plain text.
    g.add(QStringLiteral("Şube Kodu"), searchable(numbering_filter::kBranchCode, fields));
    g.finish();
    column->addWidget(fields);
    auto* note = new QLabel(QStringLiteral("Üye Numarası verme işlemi, filtrelenmiş kayıtlara, sıralama kriterinde "
                                           "belirlenen sıraya göre ayarlarda belirtilen Uye Numarası artırılarak "
                                           "verilir."),
                            first);
    note->setObjectName(QStringLiteral("Aciklama"));
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch(1);
    pages->addTab(first, QStringLiteral("Filtre1"));

    auto* ranges = new QWidget(pages);
    auto* rangeGrid = new QGridLayout(ranges);
    rangeGrid->setContentsMargins(6, 6, 6, 6);
    const std::pair<const char*, const char*> dates[] = {
        {" Göreve Başlama Tarihi ", "GRVBASTARIHI"},
        {" Üye Oluş Tarihi ", "UYEOLUSTARIHI"},
        {" Doğum Tarihi ", "DOGUMTARIHI"},
        {" İstifa Tarihi ", "ISTIFATARIHI"},
    };
    int at = 0;
    for (const auto& [title, name] : dates) {
        const QString key = QLatin1String(name);
        // Each date gets a from/to pair keyed by its name plus "_BAS" and "_SON", for example
        // UYEOLUSTARIHI_BAS and UYEOLUSTARIHI_SON.
        rangeGrid->addWidget(FilterRangeBox(ranges, QString::fromUtf8(title), f.date(key + QStringLiteral("_BAS"), ranges),
                                            QStringLiteral("Tarihinden"), f.date(key + QStringLiteral("_SON"), ranges),
                                            QStringLiteral("Tarihine")),
                             at / 2, at % 2);
        ++at;
    }
    // After the loop at is 4, so row 3 takes the spare height and keeps the boxes at the top.
    rangeGrid->setRowStretch(at / 2 + 1, 1);
    pages->addTab(ranges, QStringLiteral("Aralıklar"));

    makeSortPage(pages, NumberingSortEntries());
}

void NumberingWindow::numberListed()
{
    // Blocks a second run that could start from inside the event processing in showProgress.
    if (running_)
        return;
    DataSet& listed = list_.query();
    // An inactive or empty query gives a count of 0, so countRows is called only on an open query
    // that has rows.
    const int counted = listed.isActive() && !listed.isEmpty() ? list_.countRows() : 0;
    running_ = true;
    // The stop flag and the paint timer are reset for each run, so a stop asked during an earlier
    // run does not end this one.
    stopAsked_ = false;
    lastPaint_ = 0;
    auto* bar = findChild<QToolBar*>(QStringLiteral("AracCubugu"));
    module_.hooks.progress = [this](int done, int total) { showProgress(done, total); };
    module_.hooks.stopRequested = [this] { return stopAsked_; };
    // While numbers are given the list stays as it is: the run walks its
    // rows, so neither a click on the grid nor a key may move or reopen it.
    // Only the stop button and the window's painting go on.
    QList<QShortcut*> keys;
    // Only the shortcuts enabled at this moment are collected. The guard re-enables exactly those
    // and leaves any that were already disabled off.
    for (QShortcut* key : findChildren<QShortcut*>())
        if (key->isEnabled())
            keys << key;
    // The guard runs on every exit from this method, including an exception thrown by the module,
    // so the hooks are cleared and the window is unlocked either way.
    const auto finish = qScopeGuard([this, bar, keys] {
        module_.hooks = {};
        running_ = false;
        for (QShortcut* key : keys)
            key->setEnabled(true);
        bar->setEnabled(true);
        filterArea()->setEnabled(true);
        grid()->setEnabled(true);
        progress_->hide();
        stop_->hide();
    });
    for (QShortcut* key : keys)
        key->setEnabled(false);
    bar->setEnabled(false);
    filterArea()->setEnabled(false);
    grid()->setEnabled(false);
    module_.numberListed(listed, counted);
}

void NumberingWindow::showProgress(int done, int total)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Reports within 80 ms of the last paint are skipped, except the final one where done equals
    // total. For example, reports at 0, 30, 60 and 90 ms paint at 0 and 90, because lastPaint_
    // starts at 0.
    if (done < total && now - lastPaint_ < kPaintEveryMs)
        return;
    lastPaint_ = now;
    if (!progress_->isVisible()) {
        progress_->show();
        stop_->show();
    }
    progress_->setMaximum(total);
    progress_->setValue(done);
    // Handling events here is what lets the stop button, Esc and the close box set stopAsked_
    // while the run is going.
    QApplication::processEvents();
}

void NumberingWindow::reject()
{
    // Esc or "Kapat" during a run asks it to stop; the window stays until
    // the current row is committed.
    if (running_) {
        stopRun();
        return;
    }
    FilteredListWindow::reject();
}

void NumberingWindow::closeEvent(QCloseEvent* event)
{
    if (running_) {
        stopRun();
        // Ignoring the event keeps the window open; the stop flag ends the run after the current
        // row.
        event->ignore();
        return;
    }
    FilteredListWindow::closeEvent(event);
}

} // namespace tervona
