/*
 * Edits a grid layout through a ColumnCustomisation working copy, shown as a check list with
 * buttons to move, restyle, check all, search and set fixed columns. Each user change goes to
 * work_, and fillList and showSelection then show work_ again. filling_ keeps the list's own
 * signals, raised by those redraws, from feeding back into work_. accept passes the spin box value
 * to work_ and closes only when work_.accept takes result_ successfully.
 */
#include "output/ui/customize_form.h"

#include "common/ui/dialog_button.h"
#include "output/ui/grid_style.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tervona {

// Empty by default. chooseFont and chooseColour then use the standard dialogs.
CustomizeForm::FontPicker CustomizeForm::pickFont;
CustomizeForm::ColourPicker CustomizeForm::pickColour;

namespace {

std::optional<QFont> StandardFontDialog(const QFont& initial, QWidget* parent)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    // A cancelled dialog gives no font.
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> StandardColourDialog(const QColor& initial, QWidget* parent)
{
    const QColor colour = QColorDialog::getColor(initial, parent);
    // QColorDialog gives an invalid colour on cancel, which becomes no colour.
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

} // namespace

CustomizeForm::CustomizeForm(const GridLayout& layout, QWidget* parent)
    : QDialog(parent), work_(layout), result_(layout)
{
    setObjectName(QStringLiteral("CustomizeForm"));
    setWindowTitle(QStringLiteral("Tablo Özelleştirme"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("CheckListBox1"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    up_ = DialogButton(QStringLiteral("BtnYukari"), QStringLiteral("Yukarı"), this);
    down_ = DialogButton(QStringLiteral("BtnAsagi"), QStringLiteral("Aşağı"), this);
    font_ = DialogButton(QStringLiteral("BtnFont"), QStringLiteral("Font"), this);
    colour_ = DialogButton(QStringLiteral("BtnRenk"), QStringLiteral("Renk"), this);

    checkAll_ = new QCheckBox(ColumnCustomisation::checkAllCaption(true), this);
    checkAll_->setObjectName(QStringLiteral("CheckHepsi"));
    checkAll_->setChecked(true);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("EditArama"));
    auto* searchLabel = new QLabel(QStringLiteral("Arama"), this);
    searchLabel->setBuddy(search_);

    fixed_ = new QSpinBox(this);
    fixed_->setObjectName(QStringLiteral("SpinSabitSutun"));
    // The range runs from 0 to the column count. The stored value is clamped into it, so a count
    // beyond the columns shows as the column count.
    fixed_->setRange(0, std::max(0, work_.count()));
    fixed_->setValue(std::clamp(work_.fixedColumns(), 0, work_.count()));
    auto* fixedLabel = new QLabel(QStringLiteral("Sabit Sutun Sayisi"), this);
    fixedLabel->setBuddy(fixed_);

    auto* ok = DialogButton(QStringLiteral("BtnTamam"), QStringLiteral("Tamam"), this);
    ok->setDefault(true);
    auto* cancel = DialogButton(QStringLiteral("BtnVazgec"), QStringLiteral("Vazgeç"), this);

    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    auto* total = new QLabel(work_.totalText(), status_);
    total->setObjectName(QStringLiteral("totalColumns"));
    status_->addWidget(total);

    auto* side = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(up_), static_cast<QWidget*>(down_), static_cast<QWidget*>(font_),
                       static_cast<QWidget*>(colour_)})
        side->addWidget(w);
    side->addSpacing(12);
    side->addWidget(checkAll_);
    side->addSpacing(12);
    side->addWidget(searchLabel);
    side->addWidget(search_);
    side->addWidget(fixedLabel);
    side->addWidget(fixed_);
    side->addStretch();
    side->addWidget(ok);
    side->addWidget(cancel);

    auto* body = new QHBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(side);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addWidget(status_);
    outer->setContentsMargins(8, 8, 8, 0);
    resize(460, 420);

    // Runs before the connections below, so building the first list sends nothing into work_.
    fillList();
    showSelection();

    // Ignored while filling_, because clearing the list and setting its current row emit this
    // signal too.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_)
            return;
        work_.select(row);
        showSelection();
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // setCheckState in fillList emits itemChanged, which filling_ keeps out. A list row
        // matches a work_ line because fillList adds the lines in order.
        if (!filling_)
            work_.setChecked(list_->row(item), item->checkState() == Qt::Checked);
    });
    connect(up_, &QPushButton::clicked, this, [this] { moveSelected(true); });
    connect(down_, &QPushButton::clicked, this, [this] { moveSelected(false); });
    connect(font_, &QPushButton::clicked, this, &CustomizeForm::chooseFont);
    connect(colour_, &QPushButton::clicked, this, &CustomizeForm::chooseColour);
    connect(checkAll_, &QCheckBox::toggled, this, [this](bool checked) {
        work_.setAllChecked(checked);
        checkAll_->setText(ColumnCustomisation::checkAllCaption(checked));
        // Rebuilt so that every item's check mark follows work_.
        fillList();
    });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        work_.search(text);
        showSelection();
    });
    connect(ok, &QPushButton::clicked, this, &CustomizeForm::accept);
    connect(cancel, &QPushButton::clicked, this, &CustomizeForm::reject);
}

void CustomizeForm::fillList()
{
    filling_ = true;
    list_->clear();
    for (int line = 0; line < work_.count(); ++line) {
        auto* item = new QListWidgetItem(work_.lineText(line), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(work_.isChecked(line) ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    showSelection();
}

// The current row is set under filling_, so the currentRowChanged it causes does not call
// work_.select again. The four buttons are enabled only while work_ has a selection.
void CustomizeForm::showSelection()
{
    filling_ = true;
    list_->setCurrentRow(work_.selected());
    filling_ = false;
    const bool selected = work_.hasSelection();
    for (QPushButton* button : {up_, down_, font_, colour_})
        button->setEnabled(selected);
}

void CustomizeForm::moveSelected(bool up)
{
    if (up)
        work_.moveUp();
    else
        work_.moveDown();
    // The whole list is rebuilt because the order of the lines changed.
    fillList();
}

// Only the selected column changes, and only when a font is picked. The font's stored colour is
// kept when it is converted back.
void CustomizeForm::chooseFont()
{
    GridColumn* column = work_.selectedColumn();
    if (!column)
        return;
    const FontPicker& pick = pickFont ? pickFont : FontPicker(&StandardFontDialog);
    if (const std::optional<QFont> font = pick(ScreenFont(column->font), this))
        column->font = GridFontOf(*font, column->font.colour);
}

void CustomizeForm::chooseColour()
{
    GridColumn* column = work_.selectedColumn();
    if (!column)
        return;
    const ColourPicker& pick = pickColour ? pickColour : ColourPicker(&StandardColourDialog);
    // The stored colour is turned into a screen colour against the dialog's palette before it is
    // offered. A cancelled pick leaves the column unchanged.
    if (const std::optional<QColor> colour = pick(ScreenColour(column->colour, palette()), this))
        column->colour = StoredColourOf(*colour);
}

void CustomizeForm::accept()
{
    work_.setFixedColumns(fixed_->value());
    // When work_.accept returns false, the dialog stays open.
    if (work_.accept(result_))
        QDialog::accept();
}

} // namespace tervona
