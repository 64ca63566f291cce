/*
 * Shows one statistics query in a grid window. The constructor closes the general data's shared
 * statistics query and gives it SQL built from the entry and the session's head-office flag and
 * branch code. The query runs only when the user asks: showResult opens and fetches it, builds
 * read-only grid columns sized to the result, and enables printing and charting. printResult and
 * showChart do nothing while their actions are disabled. The destructor closes the shared query
 * again. StatisticsWindows picks an entry by menu index, builds the window and shows it modally.
 */
#include "output/ui/statistics_window.h"

#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "output/ui/chart_window_library.h"
#include "output/ui/list_grid.h"
#include "output/ui/grid_menu.h"
#include "output/ui/list_report.h"
#include "printing/report_job.h"
#include "printing/report_preview.h"
#include "uicore/form_registry.h"
#include "uicore/wait_form.h"
#include "uicore/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace tervona {

namespace {

// Characters a column of the printed list takes: its longest value or its
// title, whichever is longer, within reason.
int printWidth(DataSet& data, int column)
{
    // Starts from the field name's length and grows to the longest fetched value's text, then adds
    // one and clamps to 6..60. For example, a name "ADET" with values up to 3 characters gives 5,
    // which becomes 6.
    int width = data.fieldDef(column).name.size();
    for (int row = 0; row < data.fetchedCount(); ++row)
        width = std::max(width, int(data.valueAt(row, column).toString().size()));
    return std::clamp(width + 1, 6, 60);
}

} // namespace

StatisticsWindow::StatisticsWindow(D_Genel& genel, const StatisticsEntry& entry, QWidget* parent)
    : QDialog(parent), genel_(genel), entry_(entry)
{
    setObjectName(QLatin1String(kStatisticsFormName));
    setWindowTitle(ProgramWindowCaption());
    setSizeGripEnabled(true);

    // The query is shared through the general data, so it is closed first and holds no earlier
    // result while its SQL is replaced.
    DataSet& query = genel_.IstatistikQ;
    query.close();
    const SessionState& s = session();
    query.setSelectSql(StatisticsQuery(entry_, s.HeadOfficeUser, s.UserBranchCode));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(4);
    QLabel* title = nullptr;
    // The strip hands back its title label through the out pointer, and the entry's title replaces
    // the text.
    column->addWidget(MakePictureTitleStrip(QStringLiteral("İstatistik Raporu"), this, &title));
    title->setText(entry_.title);
    column->addWidget(makeToolBar());
    // The grid starts with an empty layout; showResult gives it one column per result field.
    grid_ = new ListGrid(query, GridLayout{}, this);
    grid_->setObjectName(kStatisticsGridName);
    column->addWidget(grid_, 1);
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    auto* first = new QLabel(QStringLiteral(" Kayıt Sayısı"), bar);
    first->setMinimumWidth(160);
    countPanel_ = new QLabel(bar);
    countPanel_->setObjectName(QStringLiteral("KayitSayisi"));
    bar->addWidget(first);
    bar->addWidget(countPanel_, 1);
    grid_->setStatusBar(bar, first, countPanel_);
    column->addWidget(bar);
    resize(760, 560);
}

// The grid goes before the shared query closes, so no grid is left showing a closed data set.
StatisticsWindow::~StatisticsWindow()
{
    delete grid_;
    genel_.IstatistikQ.close();
}

QWidget* StatisticsWindow::makeToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("AracCubugu"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds a toolbar action with a standard icon and connects it to the member function. A
    // window-wide shortcut calls the same function, but only while the action is enabled.
    auto action = [&](const char* name, QStyle::StandardPixmap icon, const QString& text, const QString& hint,
                      const QKeySequence& keys, void (StatisticsWindow::*run)()) {
        QAction* a = bar->addAction(QApplication::style()->standardIcon(icon), text);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, run);
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, a, run] {
            // a disabled button's key does nothing either
            if (a->isEnabled())
                (this->*run)();
        });
        return a;
    };
    print_ = action("Yazdir", QStyle::SP_FileDialogDetailedView, QStringLiteral("Yazdır"), QStringLiteral("Yazdır (F4)"),
                    QKeySequence(Qt::Key_F4), &StatisticsWindow::printResult);
    action("Goster", QStyle::SP_BrowserReload, QStringLiteral("Göster"), QStringLiteral("Sonuçları göster(F2)"),
           QKeySequence(Qt::Key_F2), &StatisticsWindow::showResult);
    chart_ = action("Grafik", QStyle::SP_FileDialogContentsView, QStringLiteral("Grafik"),
                    QStringLiteral("Grafik olarak göster"), QKeySequence(Qt::ALT | Qt::Key_G), &StatisticsWindow::showChart);
    // The close action has no shortcut of its own; Esc reaches the dialog's reject.
    QAction* close = bar->addAction(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton),
                                    QStringLiteral("Kapat"));
    close->setObjectName(QStringLiteral("Kapat"));
    close->setToolTip(QStringLiteral("Kapat (Esc)"));
    connect(close, &QAction::triggered, this, &QDialog::reject);
    // Print and chart stay off until a result has been shown.
    print_->setEnabled(false);
    chart_->setEnabled(false);
    return bar;
}

void StatisticsWindow::showResult()
{
    DataSet& query = genel_.IstatistikQ;
    {
        // Activation is captured before the wait form takes it, so it can be handed back only if
        // the window had it.
        const bool wasActive = isActiveWindow();
        ShowWaitForm();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // the wait form takes the activation; the window's keys come back
        const auto done = [this, wasActive] {
            QApplication::restoreOverrideCursor();
            HideWaitForm();
            if (wasActive)
                activateWindow();
        };
        // If the query fails, the cursor and the wait form are restored, print and chart are
        // disabled, and the exception goes on to the caller; the grid keeps its previous layout.
        try {
            query.close();
            query.open();
            query.fetchAll();
        } catch (...) {
            done();
            print_->setEnabled(false);
            chart_->setEnabled(false);
            throw;
        }
        done();
    }
    GridLayout layout;
    const QFontMetrics metrics(grid_->font());
    for (int i = 0; i < query.fieldCount(); ++i) {
        GridColumn column;
        column.fieldName = query.fieldDef(i).name;
        column.caption = column.fieldName;
        column.readOnly = true;
        // as wide as the widest label of the result, within reason
        int widest = metrics.horizontalAdvance(column.caption);
        // Only the first 2000 rows are measured. The width is widest plus 24, clamped to 120..420,
        // or 70..420 for the last column. For example, a last column 30 pixels wide becomes 70,
        // and a 500-pixel label becomes 420.
        for (int row = 0; row < query.fetchedCount() && row < 2000; ++row)
            widest = std::max(widest, metrics.horizontalAdvance(query.valueAt(row, i).toString()));
        column.width = std::clamp(widest + 24, i + 1 == query.fieldCount() ? 70 : 120, 420);
        // Only the last column is right-aligned.
        if (i + 1 == query.fieldCount())
            column.alignment = ColumnAlignment::Right;
        layout.columns.push_back(column);
    }
    grid_->setGridLayout(layout);
    countPanel_->setText(QString::number(query.fetchedCount()));
    // Printing needs an open query; charting depends on ChartOffered's test of the result.
    print_->setEnabled(query.isActive());
    chart_->setEnabled(ChartOffered(query));
    // Leaves the query on its first row once the grid is laid out.
    query.first();
}

void StatisticsWindow::printResult()
{
    // The methods are public, so they check the action themselves and do not rely on its button
    // being disabled.
    if (!print_->isEnabled())
        return;
    DataSet& query = genel_.IstatistikQ;
    // A result without fields gives a message instead of an empty report.
    if (query.fieldCount() == 0) {
        InfoBox(QStringLiteral("Seçili çıktı için en az 1 alan seçilmelidir"));
        return;
    }
    std::vector<ListReportColumn> columns;
    for (int i = 0; i < query.fieldCount(); ++i)
        columns.push_back({query.fieldDef(i).name, query.fieldDef(i).name, printWidth(query, i)});
    // Every field prints under its own name, and the report is titled with the entry's title. The
    // job is destroyed after the preview call returns.
    std::unique_ptr<ReportJob> job = BuildListReport(query, columns, entry_.title);
    if (reportPreview)
        reportPreview(*job);
    else
        ShowReportPreview(*job);
}

void StatisticsWindow::showChart()
{
    if (!chart_->isEnabled())
        return;
    DataSet& query = genel_.IstatistikQ;
    QString error;
    // MakeChartWindow gets the title, the bars from the query, the caption with a message
    // callback, and this window as parent. On failure it returns null and fills error.
    const std::unique_ptr<QDialog> chart = MakeChartWindow(
        {entry_.title, ChartBars(query), {ProgramWindowCaption(), [](const QString& text) { InfoBox(text); }}, this},
        error);
    if (!chart) {
        InfoBox(QStringLiteral("Grafik penceresi açılamadı: ") + error);
        return;
    }
    // The chart window is owned here and destroyed when this method returns, after the hook or the
    // modal exec.
    if (showChartWindow)
        showChartWindow(*chart);
    else
        chart->exec();
}

// An index outside the entries list opens nothing and shows no message.
void StatisticsWindows::showStatistics(int entry, QWidget* parent)
{
    const auto& entries = StatisticsEntries();
    if (entry < 0 || entry >= int(entries.size()))
        return;
    const StatisticsEntry& chosen = entries[size_t(entry)];
    auto* window = new StatisticsWindow(genel_, chosen, parent);
    // Without a dress hook the window only gets the program caption; the hook also receives the
    // entry's resigned flag.
    DressWindow(window, [this, &chosen](QWidget* w) {
        if (dress)
            dress(w, chosen.resigned);
        else
            w->setWindowTitle(ProgramWindowCaption());
    });
    ShowFormModal(window);
}

} // namespace tervona
