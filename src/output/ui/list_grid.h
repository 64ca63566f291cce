#pragma once

#include "output/grid_layout.h"
#include "output/ui/list_grid_model.h"

#include <QTableView>

class QLabel;
class QMenu;
class QStatusBar;

namespace tervona {

class DataSet;

// The grid every list window shows its result query in: read-only, rows
// fetched from the server only as the user scrolls to them, columns laid
// out by a GridLayout (order, captions, widths, visibility, fonts, colours,
// fixed columns). The data set's current row and the grid's selected row
// follow each other. The shared context menu opens on a right click.
class ListGrid : public QTableView {
    Q_OBJECT
public:
    ListGrid(DataSet& dataSet, GridLayout design, QWidget* parent = nullptr);
    ~ListGrid() override;

    DataSet& dataSet() const;

    const GridLayout& gridLayout() const;
    // Takes a new layout and shows it (order, widths, visibility, styles).
    void setGridLayout(const GridLayout& layout);

    // Names the window's layout files: "<form>.agr" and "<form>_o.agr" in
    // the INI folder.
    void setFormName(const QString& formName);
    QString formName() const;

    // A linked status bar: its second panel shows the row count, and an
    // export shows its progress bar on it.
    void setStatusBar(QStatusBar* bar, QLabel* firstPanel, QLabel* countPanel);
    QStatusBar* statusBar() const;
    QLabel* firstPanel() const;
    QLabel* countPanel() const;

    // -1 when no column shows the field; hiding or showing a column the
    // grid lacks does nothing.
    int GridColumnIndex(const QString& fieldName) const;
    void SetGridColumnVisible(const QString& fieldName, bool visible);

    ListGridModel* gridModel() const;
    // Lets the window colour single cells (the full-screen copy keeps it).
    void setCellStyler(CellStyler styler);
    const CellStyler& cellStyler() const;

signals:
    void chosen();      // Enter or a double click on a row
    void customised();  // "Tablo Özelleştirme" closed with "Tamam"
    void titleClicked(const QString& fieldName);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void applyLayout();
    void queueFetch();
    void fetchWhatShows();
    void followDataSet(int row);

    struct Private;
    Private* d;
};

// Layout files of a grid; fileName is given with the ".ini" extension of
// the older form (INI folder + form name + ".ini" or "_o.ini").
void GridYerlesimKaydet(ListGrid& grid, const QString& fileName);
void GridYerlesimYukle(ListGrid& grid, const QString& fileName);
// When a list window opens: store the design layout, apply the saved one.
void RaporGridSakla(ListGrid& grid);
// After "Tablo Özelleştirme": the grid's layout becomes the saved one.
void RaporGridKaydet(ListGrid& grid);

// Exports of the visible columns, opened with the desktop's spreadsheet
// program or browser; each gives the file written (empty when nothing was)
// and, through opened, whether a program could be started for it.
QString GridMetinAktar(ListGrid& grid, const QString& base, bool* opened = nullptr);
QString GridHTMLAktar(ListGrid& grid, const QString& base, bool* opened = nullptr);
// What the user is told after an export to base: where it went, that it
// failed, or that the file was written but nothing could open it.
QString ExportOutcomeMessage(const QString& base, const QString& file, bool opened);

void GridOzellestir(ListGrid& grid);      // "Tablo Özelleştirme"
void SeciliCikti(ListGrid& grid);         // "Seçili Çıktı"
void ShowGridFullScreen(ListGrid& grid);  // Esc closes it

// Opens the shared context menu for the grid at a global position (the
// list windows' "Tablo" button uses it too).
void ShowGridMenu(ListGrid& grid, const QPoint& globalPos);
// The shared menu made ready for the grid, not shown yet.
QMenu* GridMenuFor(ListGrid& grid);

} // namespace tervona
