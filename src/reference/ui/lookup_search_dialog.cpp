/*
 * Builds the search dialog of one lookup kind from lookupDialog(kind): a search line, up to seven
 * radio buttons naming the searchable fields, a list grid over the kind's query and a row of
 * buttons. Filtering passes the checked button and the search text to RunSearch and shows the
 * number it returns. Choosing sets LookupChosen() from whether the query holds rows, then accepts.
 * The checked button and the placement are read from the form's ini file when the dialog is built.
 * done() writes them back unless "..." turned storing off. The first show clears the text and runs
 * one filter.
 */
#include "reference/ui/lookup_search_dialog.h"

#include "data/d_genel.h"
#include "output/ui/list_grid.h"
#include "reference/ui/lookup_card.h"
#include "reference/ui/lookup_card_kinds.h"
#include "reference/ui/reference_windows.h"
#include "reference/ui/search_dialog_settings.h"
#include "reference/ui/search_grid_columns.h"
#include "uicore/window_parts.h"
#include "uicore/form_registry.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tervona {

namespace {

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter chooses, whichever button has the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// query_ is bound after params_, in member order, and refers to a data set in genel_; the dialog
// never closes it.
LookupSearchDialog::LookupSearchDialog(ReferenceModule& reference, LookupKind kind, QWidget* parent)
    : QDialog(parent), reference_(reference), genel_(reference.genel()), kind_(kind), params_(lookupDialog(kind)),
      query_(*params_.query(genel_))
{
    setObjectName(params_.formName);
    setWindowTitle(ProgramWindowCaption());

    auto* column = new QVBoxLayout(this);
    heading_ = MakeTitleStrip(params_.title, this);
    column->addWidget(heading_);
    column->addWidget(makeSearchLine());
    auto* middle = new QHBoxLayout;
    middle->addWidget(makeSlotButtons(), 0, Qt::AlignTop);
    // the list grid, for its context menu (exports, layouts, full screen)
    GridLayout columns;
    // SearchGridColumns pairs the kind's captions with field names up to the shorter of the two
    // lists.
    for (const DataSetModel::Column& c : SearchGridColumns(params_)) {
        GridColumn column;
        column.fieldName = c.field;
        column.caption = c.caption;
        columns.columns.push_back(column);
    }
    grid_ = new ListGrid(query_, columns, this);
    grid_->setObjectName(QStringLiteral("AramaGrid"));
    grid_->setFormName(params_.formName);
    FitColumns(grid_);
    // The grid's chosen signal takes the same path as "Tamam".
    connect(grid_, &ListGrid::chosen, this, &LookupSearchDialog::choose);
    middle->addWidget(grid_, 1);
    column->addLayout(middle, 1);
    column->addWidget(makeButtonRow());

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(true);
    QLabel* caption = MakePlainLabel(QStringLiteral(" Kayıt sayısı"), status);
    caption->setObjectName(QStringLiteral("KayitSayisiBaslik"));
    caption->setMinimumWidth(caption->sizeHint().width() + 16);
    count_ = MakePlainLabel(QString(), status);
    count_->setObjectName(QStringLiteral("KayitSayisi"));
    status->addWidget(caption);
    status->addWidget(count_, 1);
    grid_->setStatusBar(status, caption, count_);
    column->addWidget(status);
    column->setContentsMargins(6, 6, 6, 0);

    // F2 works anywhere in the dialog and runs the same filter as the "Filtrele (F2)" button.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &LookupSearchDialog::filter);
    resize(780, 460);
    // Must follow makeSlotButtons, because it checks a button in slots_, and follow resize, so
    // that a stored geometry wins over the default size.
    restoreSettings();
}

QWidget* LookupSearchDialog::makeSearchLine()
{
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    searchText_ = new QLineEdit(line);
    searchText_->setObjectName(QStringLiteral("AramaBilgisi"));
    searchText_->setToolTip(QStringLiteral("Arama Bilgisi"));
    row->addWidget(searchText_, 1);
    QPushButton* run = makeButton(QStringLiteral("Filtrele (F2)"), QStringLiteral("FiltreleBtn"), line);
    connect(run, &QPushButton::clicked, this, &LookupSearchDialog::filter);
    row->addWidget(run);
    return line;
}

QWidget* LookupSearchDialog::makeSlotButtons()
{
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("AramaAlanlari"));
    auto* list = new QVBoxLayout(box);
    slots_ = new QButtonGroup(box);
    // All seven buttons are made and the unused ones are hidden, so ids 0..6 always exist and a
    // stored slot is used directly as an id. With three search fields, for example, buttons 0-2
    // show and 3-6 stay hidden.
    for (int slot = 0; slot < kSearchSlotCount; ++slot) {
        const bool used = slot < int(params_.searchSlots.size());
        auto* radio = new QRadioButton(used ? params_.searchSlots[size_t(slot)].caption : QString(), box);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(slot + 1));
        radio->setVisible(used);
        slots_->addButton(radio, slot);
        list->addWidget(radio);
    }
    list->addStretch();
    return box;
}

QWidget* LookupSearchDialog::makeButtonRow()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // "Kayıt" appears only for kinds that name a record card.
    if (!params_.recordCard.isEmpty()) {
        QPushButton* card = makeButton(QStringLiteral("Kayıt"), QStringLiteral("KayitBtn"), bar);
        connect(card, &QPushButton::clicked, this, &LookupSearchDialog::openRecordCard);
        row->addWidget(card);
    }
    QPushButton* reset = makeButton(QStringLiteral("..."), QStringLiteral("VarsayilanBtn"), bar);
    reset->setToolTip(QStringLiteral("Varsayılan ,Yerleşim ve \r\nsıralamayı geri yükle"));
    // As wide as the text "...." plus 24 pixels at most.
    reset->setMaximumWidth(reset->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 24);
    connect(reset, &QPushButton::clicked, this, &LookupSearchDialog::forgetSettings);
    row->addWidget(reset);
    row->addStretch();
    QPushButton* ok = makeButton(QStringLiteral("Tamam"), QStringLiteral("TamamBtn"), bar);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &LookupSearchDialog::choose);
    QPushButton* cancel = makeButton(QStringLiteral("Vazgeç"), QStringLiteral("VazgecBtn"), bar);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    return bar;
}

void LookupSearchDialog::restoreSettings()
{
    // Passing the number of used buttons makes a stored check on a hidden button count as none.
    const SearchDialogSettings stored = LoadSearchDialogSettings(params_.formName, int(params_.searchSlots.size()));
    // With nothing stored, params_.defaultSlot is checked; it must be an id from 0 to 6, because
    // button() is not null-checked.
    slots_->button(stored.checkedSlot >= 0 ? stored.checkedSlot : params_.defaultSlot)->setChecked(true);
    // A placement from a screen that is no longer there is left aside.
    if (stored.geometry.isValid() && QGuiApplication::screenAt(stored.geometry.center()))
        setGeometry(stored.geometry);
    // The state is set after the geometry, so the stored normal rectangle is the one the dialog
    // returns to when it is un-maximized.
    if (stored.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void LookupSearchDialog::setHeading(const QString& heading)
{
    heading_->setText(heading);
}

int LookupSearchDialog::checkedSlot() const
{
    return slots_->checkedId();
}

void LookupSearchDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Only the first show clears the text and fills the grid; the flag is reset so that nothing
    // from before this showing counts as a choice.
    searchText_->clear();
    filter();
    searchText_->setFocus(Qt::OtherFocusReason);
    LookupChosen() = false;
}

void LookupSearchDialog::filter()
{
    // RunSearch returns the number of rows found. The text is then selected, so typing again
    // replaces it.
    const int found = RunSearch(genel_, params_, checkedSlot(), searchText_->text());
    count_->setText(QString::number(found));
    searchText_->selectAll();
}

void LookupSearchDialog::choose()
{
    // The dialog is accepted even over an empty or closed query; the flag then tells the caller
    // that nothing was chosen.
    LookupChosen() = query_.isActive() && !query_.isEmpty();
    accept();
}

void LookupSearchDialog::openRecordCard()
{
    LookupCardKind card;
    // A record-card name that matches no card kind does nothing.
    if (!lookupCardByFormName(params_.recordCard, &card))
        return;
    // The card is modal over this dialog. Afterwards, kinds that ask for it are searched again, so
    // that rows added on the card show in the grid.
    ShowFormModal(new LookupCard(reference_, card, this));
    if (params_.filterAgainAfterCard)
        filter();
}

void LookupSearchDialog::forgetSettings()
{
    // Storing stays off only for this dialog; the file is deleted now, so the next opening starts
    // from the defaults.
    storeSettings_ = false;
    RemoveSearchDialogSettings(params_.formName);
}

void LookupSearchDialog::done(int result)
{
    if (storeSettings_) {
        SearchDialogSettings s;
        s.checkedSlot = checkedSlot();
        s.maximized = isMaximized();
        // While maximized, the normal rectangle is stored with the flag, so that restoreSettings
        // can set both. This runs for accept and reject alike.
        s.geometry = s.maximized ? normalGeometry() : geometry();
        SaveSearchDialogSettings(params_.formName, s);
    }
    QDialog::done(result);
}

} // namespace tervona
