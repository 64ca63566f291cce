/*
 * Builds a modal card over one lookup table from the parameters lookupCard(kind) returns. Each
 * CardField becomes an editor bound to the kind's data set, and a grid and a record navigator are
 * built over the same data set. The first show opens that data set on a query that matches no row,
 * so the card starts ready for adding. The show-all button re-selects the whole table unless a row
 * is still in edit, and closing goes through done(), which settles a pending edit before closing
 * the data set. The card registers itself with the reference module under its form name, with an
 * action that focuses its first field.
 */
#include "reference/ui/lookup_card.h"

#include "data/helpers/dataset_sql_helpers.h"
#include "data/helpers/pending_edit.h"
#include "dataui/dataset_grid.h"
#include "dataui/field_binder.h"
#include "dataui/record_navigator.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "reference/ui/lookup_card_kinds.h"
#include "uicore/window_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tervona {

// params_ refers to an entry of a static table, and dataSet_ to a data set inside the module's
// D_Genel. params_ must be bound before dataSet_ is read through it, which the member order in the
// header gives.
LookupCard::LookupCard(ReferenceModule& reference, LookupCardKind kind, QWidget* parent)
    : QDialog(parent), params_(lookupCard(kind)), dataSet_(*params_.dataSet(reference.genel()))
{
    setObjectName(params_.formName);
    setWindowTitle(ProgramWindowCaption());
    // The binder has to exist before buildFields, which binds every editor through it.
    binder_ = new FieldBinder(dataSet_, this);

    auto* column = new QVBoxLayout(this);
    column->addWidget(MakeTitleStrip(params_.title, this));
    auto* fields = new QWidget(this);
    // buildFields also sets firstField_, which showEvent and focusFirstField use without a null
    // check, so every kind needs at least one field.
    buildFields(fields);
    column->addWidget(fields);

    auto* showAll = new QPushButton(QStringLiteral(" v  Kayıtları Göster  v"), this);
    showAll->setObjectName(QStringLiteral("KayitlariGosterBtn"));
    showAll->setAutoDefault(false);
    connect(showAll, &QPushButton::clicked, this, &LookupCard::showAllRecords);
    column->addWidget(showAll);

    // The grid, the binder and the navigator all work on the same dataSet_ object.
    grid_ = new DataSetGrid(dataSet_, params_.gridColumns, this);
    grid_->setObjectName(QStringLiteral("KayitlarGrid"));
    FitColumns(grid_);
    column->addWidget(grid_, 1);

    auto* bottom = new QHBoxLayout;
    navigator_ = new RecordNavigator(dataSet_, this);
    navigator_->bindKeys(this);
    bottom->addWidget(navigator_, 1);
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("KapatBtn"));
    close->setAutoDefault(false);
    close->setToolTip(QStringLiteral("Kapat (Esc)"));
    // reject() still ends in the overridden done(), so closing by this button or by Esc asks about
    // a pending edit too.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(close);
    column->addLayout(bottom);

    // Held by a unique_ptr, the registration ends with the card, and with it the lambda that
    // captures this.
    registration_ = std::make_unique<ReferenceModule::CardRegistration>(
        reference, params_.formName, ReferenceModule::CardActions{[this] { focusFirstField(); }, {}});
    resize(640, 480);
}

LookupCard::~LookupCard() = default;

void LookupCard::buildFields(QWidget* area)
{
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const CardField& f : params_.fields) {
        QLabel* label = MakePlainLabel(f.caption, area);
        QWidget* edit = nullptr;
        // Three lines high: for example, 16-pixel line spacing gives 16*3+12 = 60 pixels. Tab
        // leaves the note instead of inserting a tab character.
        if (f.kind == CardField::Note) {
            auto* note = new QPlainTextEdit(area);
            note->setTabChangesFocus(true);
            note->setFixedHeight(note->fontMetrics().lineSpacing() * 3 + 12);
            binder_->bind(note, f.field, TextCase::TurkishUpper, f.maxLength);
            edit = note;
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            auto* line = new QLineEdit(area);
            if (f.kind == CardField::Number) {
                // Accepts only the digits 0-9, or nothing. Digits have no case, so the text is
                // bound as typed.
                line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
                binder_->bind(line, f.field, TextCase::AsTyped, f.maxLength);
            } else {
                binder_->bind(line, f.field, TextCase::TurkishUpper, f.maxLength);
            }
            if (f.kind == CardField::Shown)
                MakeShownOnly(line);
            // Code, Number and Shown lines are narrowed; only Line keeps the full width.
            if (f.kind != CardField::Line)
                MakeNarrow(line, 12);
            edit = line;
        }
        // The editor takes its column's name as its object name.
        edit->setObjectName(f.field);
        label->setBuddy(edit);
        // Note editors get this too, so Enter leaves a note instead of adding a line break.
        EnterMovesFocus(edit);
        if (!firstField_)
            firstField_ = edit;
        grid->addWidget(label, row, 0);
        // Line and Note editors fill column 1, which takes all extra width; the narrowed ones sit
        // at the left.
        grid->addWidget(edit, row, 1, f.kind == CardField::Line || f.kind == CardField::Note ? Qt::Alignment() : Qt::AlignLeft);
        ++row;
    }
}

void LookupCard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show opens the data set; later shows, such as after a minimise, leave the
    // rows and the edit as they are.
    if (shown_)
        return;
    shown_ = true;
    // The card is for adding rows first: it opens on none.
    dataSet_.setSelectSql(QStringList{QStringLiteral("SELECT * FROM ") + params_.table,
                                      QStringLiteral("WHERE ") + params_.key + QStringLiteral(" IS NULL")});
    dataSet_.open();
    firstField_->setFocus(Qt::OtherFocusReason);
}

void LookupCard::showAllRecords()
{
    // A row still in edit is not re-selected under the user; the kind's message is shown and
    // nothing changes.
    if (dataSet_.isEditing()) {
        InfoBox(params_.unfinishedMessage);
        return;
    }
    SetSelectSQL(dataSet_, params_.table, QString(), params_.order);
}

void LookupCard::focusFirstField()
{
    // A row begun by typing into a field keeps the focus where the user types.
    if (binder_->isWriting())
        return;
    firstField_->setFocus(Qt::OtherFocusReason);
}

void LookupCard::done(int result)
{
    // A data set that never opened, because the card closed before its first show, asks nothing. A
    // false answer returns without closing.
    if (dataSet_.isActive() && !ConfirmPendingEdit(dataSet_))
        return;
    dataSet_.close();
    QDialog::done(result);
}

} // namespace tervona
