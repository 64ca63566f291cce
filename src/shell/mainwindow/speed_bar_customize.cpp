/*
 * Lets the user choose and order the toolbar's buttons by changing the SpeedBar directly. Picking
 * a section fills the right-hand list through showSection, and ticking an item calls
 * setButtonShown. Up and Down move the current button through moveButton. filling_ keeps the
 * list's own filling from being read as ticks, and the dialog reads sections and shown names from
 * the bar each time instead of keeping a copy.
 */
#include "shell/mainwindow/speed_bar_customize.h"

#include "shell/mainwindow/menu_icons.h"
#include "shell/mainwindow/speed_bar.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

SpeedBarCustomizeDialog::SpeedBarCustomizeDialog(SpeedBar& bar, QWidget* parent) : QDialog(parent), bar_(bar)
{
    setObjectName(QStringLiteral("SpeedBarCustomizeF"));
    setWindowTitle(QStringLiteral("Araç Çubuğunu Düzenle"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Bölümler"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Düğmeler (işaretliler araç çubuğunda)"), this), 0, 1);
    sections_ = new QListWidget(this);
    sections_->setObjectName(QStringLiteral("SectionList"));
    buttons_ = new QListWidget(this);
    buttons_->setObjectName(QStringLiteral("ButtonList"));
    buttons_->setIconSize(QSize(24, 24));
    // room above and below each line for the marks of İ, Ü, Ö and Ş
    sections_->setSpacing(3);
    buttons_->setSpacing(2);
    grid->addWidget(sections_, 1, 0);
    grid->addWidget(buttons_, 1, 1);
    grid->setColumnStretch(1, 2);

    auto* side = new QVBoxLayout;
    auto* up = new QPushButton(QStringLiteral("Yukarı"), this);
    up->setObjectName(QStringLiteral("UpButton"));
    auto* down = new QPushButton(QStringLiteral("Aşağı"), this);
    down->setObjectName(QStringLiteral("DownButton"));
    auto* reset = new QPushButton(QStringLiteral("Orjinal durumuna getir"), this);
    reset->setObjectName(QStringLiteral("ResetButton"));
    side->addWidget(up);
    side->addWidget(down);
    side->addStretch();
    side->addWidget(reset);
    grid->addLayout(side, 1, 2);
    auto* close = new QDialogButtonBox(this);
    close->addButton(QStringLiteral("Kapat"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CloseButton"));
    grid->addWidget(close, 2, 0, 1, 3);
    resize(640, 420);

    for (const SpeedSection& section : bar_.sections())
        sections_->addItem(section.caption);
    connect(sections_, &QListWidget::currentRowChanged, this, [this](int row) { showSection(row); });
    connect(buttons_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Checks set while the list is being filled are not taken as the user's choice, so showing
        // a section never changes the bar.
        if (!filling_)
            bar_.setButtonShown(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
    });
    connect(up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(reset, &QPushButton::clicked, this, [this] {
        if (onReset)
            onReset();
        // After the reset handler runs, the ticks are read again from the bar's shown list,
        // keeping the selected row.
        refreshButtons();
    });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Selecting the first row emits currentRowChanged, which fills the buttons list; the
    // connection above is already in place to see it.
    if (sections_->count() > 0)
        sections_->setCurrentRow(0);
}

void SpeedBarCustomizeDialog::showSection(int row)
{
    filling_ = true;
    buttons_->clear();
    // Row -1, meaning no section is selected, leaves the list empty.
    if (row >= 0 && row < int(bar_.sections().size())) {
        const QStringList shown = bar_.shownButtons();
        for (const SpeedButton& b : bar_.sections().at(row).buttons) {
            auto* item = new QListWidgetItem(MenuIcon(b.imageIndex), b.caption);
            // The item carries the button name ending in "_SP", which is the form the bar's shown
            // list holds.
            item->setData(Qt::UserRole, b.name);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(shown.contains(b.name) ? Qt::Checked : Qt::Unchecked);
            buttons_->addItem(item);
        }
    }
    filling_ = false;
}

void SpeedBarCustomizeDialog::refreshButtons()
{
    // Clearing the list loses the current row, so it is remembered and set again to keep the
    // selection on the same line.
    const int row = buttons_->currentRow();
    showSection(sections_->currentRow());
    buttons_->setCurrentRow(row);
}

void SpeedBarCustomizeDialog::moveCurrent(int steps)
{
    // The move happens in the bar's shown order while the list stays in menu order; a button that
    // is not shown does not move.
    if (QListWidgetItem* item = buttons_->currentItem())
        bar_.moveButton(item->data(Qt::UserRole).toString(), steps);
}

} // namespace tervona
