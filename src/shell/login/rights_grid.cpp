/*
 * Shows one read-only row of rights as coloured "Var"/"Yok" cells. A click on a right's column
 * becomes an onToggle call, and the caller repaints the cells through showRights when the rights
 * change.
 */
#include "shell/login/rights_grid.h"

#include "shell/login/users_module.h"

#include <QHeaderView>

namespace tervona::login {

namespace {

QTableWidgetItem* flagItem(bool on)
{
    auto* item = new QTableWidgetItem(on ? QStringLiteral("Var") : QStringLiteral("Yok"));
    item->setForeground(on ? QColor(Qt::red) : QColor(Qt::blue));
    item->setTextAlignment(Qt::AlignCenter);
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    // The cell is enabled only, not selectable or editable, so a click reports the cell without
    // entering it.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

RightsGrid::RightsGrid(QWidget* parent) : QTableWidget(1, 4, parent)
{
    setObjectName(QStringLiteral("YetkiGrid"));
    setHorizontalHeaderLabels({QStringLiteral("Veri Tablosu"), QStringLiteral("Ekleme"), QStringLiteral("Düzenleme"),
                               QStringLiteral("Silme")});
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    auto* data = new QTableWidgetItem(QStringLiteral("Sendika"));
    data->setFlags(Qt::ItemIsEnabled);
    setItem(0, 0, data);
    // The right cells are filled before the height is measured, because the measure reads row 0.
    showRights({});
    // The fixed height covers the header, the one row and the frame on both sides, so the grid
    // never scrolls vertically.
    const int height = horizontalHeader()->sizeHint().height() + rowHeight(0) + 2 * frameWidth();
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(this, &QTableWidget::cellClicked, this, [this](int, int column) {
        // Columns 1 to 3 map to Insert, Edit and Delete. A click on column 0, or a click while
        // onToggle is unset, does nothing.
        static const RightsColumn columns[] = {RightsColumn::Insert, RightsColumn::Edit, RightsColumn::Delete};
        if (column >= 1 && column <= 3 && onToggle)
            onToggle(columns[column - 1]);
    });
}

void RightsGrid::showRights(const Rights& rights)
{
    setItem(0, 1, flagItem(rights.insert));
    setItem(0, 2, flagItem(rights.update));
    setItem(0, 3, flagItem(rights.remove));
}

QString RightsGrid::cellText(int column) const
{
    const QTableWidgetItem* i = item(0, column);
    // A column with no item gives an empty string.
    return i ? i->text() : QString();
}

} // namespace tervona::login
