#pragma once

#include <QMenu>
#include <QPointer>

namespace tervona {

class ListGrid;

// The context menu all list grids share. Each command acts on the grid the
// menu was last opened on. On the statistics grid only the two exports
// are offered; elsewhere a side margin carries the program's name and
// version.
class GridMenu : public QMenu {
    Q_OBJECT
public:
    static GridMenu& shared();

    // Makes the menu act on grid and shows the entries that fit it.
    void prepareFor(ListGrid& grid);
    ListGrid* target() const { return target_; }
    bool hasMargin() const { return margin_; }
    QString marginText() const;

    static constexpr int kMarginWidth = 24;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GridMenu();
    QAction* addCommand(const QString& objectName, const QString& caption, void (*command)(ListGrid&));

    QPointer<ListGrid> target_;
    QList<QAction*> layoutEntries_;
    QList<QAction*> separators_;
    bool margin_ = true;
};

// The grid on a statistics window; its menu offers the exports only.
inline const QString kStatisticsGridName = QStringLiteral("DBGridISTATISTIK");

// What the menu's export entries do: export with the program's base name
// "TEMP\Temp", then tell where the file went, or that none could be written.
void ExportTextFromMenu(ListGrid& grid);
void ExportHtmlFromMenu(ListGrid& grid);
QString ExportFailedMessage();

} // namespace tervona
