/*
 * Builds and runs the context menu that all list grids share. There is one GridMenu, made on first
 * use. Before each popup, prepareFor points it at the grid and shows or hides the layout entries
 * and the side margin. Each command is a free function that takes the target grid. The two exports
 * go through ExportAndTell, which shows the outcome message. paintEvent draws the margin's
 * gradient with the program name written upwards.
 */
#include "output/ui/grid_menu.h"

#include "common/program_version.h"
#include "common/user_dialogs.h"
#include "data/dataset.h"
#include "output/ui/list_grid.h"
#include "output/window_layouts.h"
#include "common/program_version.h"

#include <QLinearGradient>
#include <QPainter>

namespace tervona {

namespace {

// These three commands do nothing for a grid without a form name, since the stored layout names
// come from it.
void SaveLayout(ListGrid& grid)
{
    if (!grid.formName().isEmpty())
        GridYerlesimKaydet(grid, SavedLayoutName(grid.formName()));
}

void LoadSavedLayout(ListGrid& grid)
{
    if (!grid.formName().isEmpty())
        GridYerlesimYukle(grid, SavedLayoutName(grid.formName()));
}

void LoadDesignLayout(ListGrid& grid)
{
    if (!grid.formName().isEmpty())
        GridYerlesimYukle(grid, DesignLayoutName(grid.formName()));
}

// The user is told where the export went only when a file was written,
// and that it failed when the list was open but no file could be made.
void ExportAndTell(ListGrid& grid, QString (*exportGrid)(ListGrid&, const QString&, bool*))
{
    // With an inactive data set no export runs and no message is shown.
    if (!grid.dataSet().isActive())
        return;
    bool opened = false;
    const QString file = exportGrid(grid, ExportBaseName(), &opened);
    userDialogs().information(applicationTitle(), ExportOutcomeMessage(ExportBaseName(), file, opened));
}

} // namespace

QString ExportFailedMessage()
{
    // The empty file name selects the failure text of ExportOutcomeMessage.
    return ExportOutcomeMessage(ExportBaseName(), QString(), false);
}

void ExportTextFromMenu(ListGrid& grid)
{
    ExportAndTell(grid, &GridMetinAktar);
}

void ExportHtmlFromMenu(ListGrid& grid)
{
    ExportAndTell(grid, &GridHTMLAktar);
}

// Held in a QPointer, so a menu that has been deleted is made again on the next call.
GridMenu& GridMenu::shared()
{
    // made once, on first use, and kept for the life of the program
    static QPointer<GridMenu> menu;
    if (!menu)
        menu = new GridMenu;
    return *menu;
}

GridMenu::GridMenu()
{
    setObjectName(QStringLiteral("PopupGrid1"));
    // Entries put in layoutEntries_ and separators_ are hidden on the statistics grid; the two
    // exports are kept out of these lists, so they always show.
    layoutEntries_ << addCommand(QStringLiteral("TabloYerlesiminiKaydet"), QStringLiteral("Tablo Yerleşimini Kaydet"),
                                 &SaveLayout)
                   << addCommand(QStringLiteral("KayitliYerlesimiYukle"),
                                 QStringLiteral("Kayıtlı Tablo Yerleşimini Yükle"), &LoadSavedLayout);
    separators_ << addSeparator();
    layoutEntries_ << addCommand(QStringLiteral("OrjinalYerlesimiYukle"),
                                 QStringLiteral("Orjinal Tablo Yerleşimini Yükle"), &LoadDesignLayout);
    separators_ << addSeparator();
    addCommand(QStringLiteral("ExceleAktar"), QStringLiteral("Excel' e Aktar"), &ExportTextFromMenu);
    addCommand(QStringLiteral("HtmlyeAktar"), QStringLiteral("HTML' ye Aktar"), &ExportHtmlFromMenu);
    separators_ << addSeparator();
    layoutEntries_ << addCommand(QStringLiteral("Ozellestir"), QStringLiteral("Özelleştir"), &GridOzellestir)
                   << addCommand(QStringLiteral("TamEkran"), QStringLiteral("Tam Ekran"), &ShowGridFullScreen);
    setContentsMargins(kMarginWidth, 0, 0, 0);
    // rows high enough for the name and version on the margin
    setStyleSheet(QStringLiteral("QMenu::item { padding: 5px 28px 5px 14px; }"
                                 "QMenu::item:selected { background: palette(highlight);"
                                 " color: palette(highlighted-text); }"
                                 "QMenu::separator { height: 1px; background: palette(mid); margin: 4px 6px; }"));
}

QAction* GridMenu::addCommand(const QString& objectName, const QString& caption, void (*command)(ListGrid&))
{
    QAction* action = addAction(caption);
    action->setObjectName(objectName);
    // target_ is a QPointer, so a command picked after its grid was destroyed does nothing.
    connect(action, &QAction::triggered, this, [this, command] {
        if (target_)
            command(*target_);
    });
    return action;
}

void GridMenu::prepareFor(ListGrid& grid)
{
    target_ = &grid;
    // The statistics grid is recognised only by its object name.
    const bool statistics = grid.objectName() == kStatisticsGridName;
    for (QAction* action : std::as_const(layoutEntries_))
        action->setVisible(!statistics);
    for (QAction* separator : std::as_const(separators_))
        separator->setVisible(!statistics);
    margin_ = !statistics;
    // adjustSize is needed because hiding entries and the margin changes the menu's size before it
    // pops up.
    setContentsMargins(margin_ ? kMarginWidth : 0, 0, 0, 0);
    adjustSize();
}

QString GridMenu::marginText() const
{
    return kProgramName + QLatin1Char(' ') + ProgramVersion();
}

void GridMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);
    if (!margin_)
        return;
    QPainter painter(this);
    // The margin is the left kMarginWidth pixels over the full height, shaded from blue at the top
    // to green at the bottom.
    const QRect side(0, 0, kMarginWidth, height());
    QLinearGradient gradient(side.topLeft(), side.bottomLeft());
    gradient.setColorAt(0, Qt::blue);
    gradient.setColorAt(1, Qt::green);
    painter.fillRect(side, gradient);

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font);
    // written upwards, starting 20 pixels above the bottom
    painter.translate((kMarginWidth - metrics.height()) / 2, height() - 20);
    // Turning by -90 degrees makes the text run from bottom to top.
    painter.rotate(-90);
    // Drawing at the ascent puts the top of the glyphs at the margin's left edge after the turn.
    painter.drawText(0, metrics.ascent(), marginText());
}

QMenu* GridMenuFor(ListGrid& grid)
{
    GridMenu& menu = GridMenu::shared();
    menu.prepareFor(grid);
    return &menu;
}

void ShowGridMenu(ListGrid& grid, const QPoint& globalPos)
{
    // The menu is prepared for this grid before every popup, so its entries match the grid it
    // opens on.
    GridMenuFor(grid)->popup(globalPos);
}

} // namespace tervona
