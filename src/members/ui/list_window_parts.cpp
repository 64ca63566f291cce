/*
 * Helpers for the filter windows. FilterPageGrid places caption and control pairs into a
 * QGridLayout by a running count, and the range helpers move two given widgets into a row or a
 * titled group box. ListGridLayout turns column definitions into a read-only grid layout.
 * SearchableFilterField puts a search button named key plus "_ARA" beside a form field, and
 * EnableFilterFields later finds the buttons by that name. RunFilterSearch uses a fixed key table
 * to pick the lookup and copy the chosen row into the form, and PointOutInvalidDate names a bad
 * date box by the accessible name FilterRangeBox gave it.
 */
#include "members/ui/list_window_parts.h"

#include "common/text_rules.h"
#include "common/ui/filter_form.h"
#include "common/user_dialogs.h"
#include "data/dataset.h"
#include "members/member_list_columns.h"
#include "reference/ui/reference_windows.h"
#include "uicore/wait_form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

namespace tervona {

// Each pair takes two layout columns, caption then control. count_ counts the pairs placed so far,
// and a spanning control counts as a full row.
FilterPageGrid::FilterPageGrid(QWidget* page, int pairColumns) : grid_(new QGridLayout(page)), columns_(pairColumns)
{
    grid_->setContentsMargins(6, 6, 6, 6);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(4);
}

void FilterPageGrid::add(const QString& caption, QWidget* control)
{
    // With 2 pair columns, count_ 4 lands on row 2 in grid columns 0 and 1, and count_ 5 lands on
    // row 2 in grid columns 2 and 3.
    const int row = count_ / columns_;
    const int column = (count_ % columns_) * 2;
    // The caption is parented to the control's parent, so the control needs a parent already. The
    // buddy lets the caption's mnemonic focus the control.
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    grid_->addWidget(label, row, column, Qt::AlignRight);
    grid_->addWidget(control, row, column + 1);
    ++count_;
}

void FilterPageGrid::span(QWidget* control)
{
    // A half-filled row is skipped first. With 3 pair columns and count_ 4, count_ becomes 6, the
    // control fills row 2 across 6 grid columns, and count_ ends at 9.
    if (count_ % columns_ != 0)
        count_ += columns_ - count_ % columns_;
    grid_->addWidget(control, count_ / columns_, 0, 1, columns_ * 2);
    count_ += columns_;
}

void FilterPageGrid::finish()
{
    // The stretch goes to a row below the pairs, which pushes them to the top. Only the control
    // columns (odd indices) widen.
    grid_->setRowStretch(count_ / columns_ + 1, 1);
    for (int c = 0; c < columns_; ++c)
        grid_->setColumnStretch(c * 2 + 1, 1);
}

QWidget* FilterRangePair(QWidget* parent, QWidget* from, QWidget* to, const QString& between)
{
    auto* pair = new QWidget(parent);
    auto* line = new QHBoxLayout(pair);
    line->setContentsMargins(0, 0, 0, 0);
    // The widgets are reparented into the container whatever their parent was. Stretch 1 on each
    // makes them share the width while the between label keeps its size.
    from->setParent(pair);
    to->setParent(pair);
    line->addWidget(from, 1);
    line->addWidget(new QLabel(between, pair));
    line->addWidget(to, 1);
    return pair;
}

QWidget* FilterRangeBox(QWidget* parent, const QString& title, QWidget* from, const QString& fromText, QWidget* to,
                        const QString& toText)
{
    auto* box = new QGroupBox(title, parent);
    auto* line = new QHBoxLayout(box);
    from->setParent(box);
    to->setParent(box);
    // named so, a box holding no date can be pointed out to the user
    from->setAccessibleName(title.trimmed() + QLatin1Char(' ') + fromText);
    to->setAccessibleName(title.trimmed() + QLatin1Char(' ') + toText);
    line->addWidget(from);
    line->addWidget(new QLabel(fromText, box));
    line->addWidget(to);
    line->addWidget(new QLabel(toText, box));
    line->addStretch(1);
    return box;
}

QStringList FilterResignationReasons()
{
    return {QStringLiteral("DİĞER"), QStringLiteral("EMEKLİLİK"), QStringLiteral("HİZMET KOLU DEĞİŞİKLİĞİ"),
            QStringLiteral("İSTİFA FORMU YOK"), QStringLiteral("NAKİL"), QStringLiteral("ÖLÜM"),
            QStringLiteral("ÜNVAN DEĞİŞİKLİĞİ")};
}

// wasActive_ is read before ShowWaitForm, so it records the window's state from before the wait
// form appeared.
BusyScope::BusyScope(QWidget* window) : window_(window), wasActive_(window->isActiveWindow())
{
    ShowWaitForm();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyScope::~BusyScope()
{
    // Qt keeps override cursors on a stack, so each scope pops the one it pushed.
    QApplication::restoreOverrideCursor();
    HideWaitForm();
    // The keys go back to the list, not to whatever the wait form's going
    // left active.
    if (wasActive_)
        window_->activateWindow();
}

int ListColumnWidth(const ListColumnDef& column, const QFontMetrics& metrics, const QStringList& wideFields)
{
    // 14 pixels of margin are added to the caption text. For example, a caption measuring 80
    // pixels gives 94, so an unset ordinary column gets 94 rather than 64.
    const int caption = metrics.horizontalAdvance(column.caption) + 14;
    if (column.width > 0)
        return std::max(column.width, caption);
    return std::max(wideFields.contains(column.field) ? 140 : 64, caption);
}

GridLayout ListGridLayout(const std::vector<ListColumnDef>& columns, const QFontMetrics& metrics,
                          const QStringList& wideFields, const QStringList& numberFields)
{
    GridLayout layout;
    for (const ListColumnDef& def : columns) {
        GridColumn column;
        column.fieldName = def.field;
        column.caption = def.caption;
        column.visible = !def.hidden;
        column.readOnly = true;
        column.width = ListColumnWidth(def, metrics, wideFields);
        if (numberFields.contains(def.field))
            column.alignment = ColumnAlignment::Right;
        layout.columns.push_back(column);
    }
    return layout;
}

namespace {

struct SearchTarget {
    const char* key;
    LookupKind kind;
    const char* column;      // of the row chosen in the search dialog
    const char* pairKey;     // the field filled beside it, if any
    const char* pairColumn;
};

// column names the field read from the chosen lookup row and may differ from the key. Both branch
// keys read SUBEKODU, and only the branch entries fill a second field.
const SearchTarget kSearches[] = {
    {"SUBEKODU", LookupKind::Branch, "SUBEKODU", "SUBEADI", "SUBEADI"},
    {"TAYINYERKODU", LookupKind::Branch, "SUBEKODU", "TAYINYERI", "SUBEADI"},
    {"KURUMADI", LookupKind::Institution, "KURUMADI", nullptr, nullptr},
    {"ISYERIADI", LookupKind::Workplace, "ISYERIADI", nullptr, nullptr},
    {"ISYERIKODU", LookupKind::Workplace, "ISYERIKODU", nullptr, nullptr},
    {"ISYERITIPI", LookupKind::WorkplaceType, "ISYERITIPI", nullptr, nullptr},
    {"UNVANI", LookupKind::Title, "UNVAN", nullptr, nullptr},
    {"OGRENIMDURUMU", LookupKind::Education, "OGRENIM", nullptr, nullptr},
};

const SearchTarget* searchFor(const QString& key)
{
    for (const SearchTarget& t : kSearches)
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

} // namespace

QWidget* SearchableFilterField(FilterForm& form, const QString& key, QWidget* parent, std::function<void()> search)
{
    auto* pair = new QWidget(parent);
    auto* line = new QHBoxLayout(pair);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(1);
    QLineEdit* edit = form.text(key, pair);
    // textEdited fires on typing but not on setText, so the rewrite below does not re-enter this
    // handler.
    if (key == QLatin1String("SUBEKODU") || key == QLatin1String("TAYINYERKODU")) {
        // Branch codes are stored in plain capitals: i gives I, as on the branch card.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const QString upper = CodeUpper(text);
            if (upper == text)
                return;
            const int at = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(at);
        });
    }
    auto* button = new QToolButton(pair);
    // EnableFilterFields finds the button by this name. NoFocus keeps tabbing from stopping on it.
    button->setObjectName(key + QStringLiteral("_ARA"));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Ara"));
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, button, std::move(search));
    line->addWidget(edit, 1);
    line->addWidget(button);
    return pair;
}

bool RunFilterSearch(ReferenceWindows& reference, FilterForm& form, const QString& key, QWidget* parent)
{
    // An unknown key and a cancelled lookup both return false and leave the form unchanged.
    const SearchTarget* target = searchFor(key);
    if (!target || !reference.runLookupSearch(target->kind, parent))
        return false;
    DataSet& chosen = reference.chosenRow(target->kind);
    form.setValue(key, chosen.value(QLatin1String(target->column)).toString());
    if (target->pairKey)
        form.setValue(QLatin1String(target->pairKey), chosen.value(QLatin1String(target->pairColumn)).toString());
    chosen.close();
    return true;
}

void ShowFilterPageOf(QTabWidget* pages, QWidget* field)
{
    for (int page = 0; page < pages->count(); ++page)
        if (pages->widget(page)->isAncestorOf(field))
            pages->setCurrentIndex(page);
}

bool PointOutInvalidDate(FilterForm& form, QTabWidget* pages)
{
    // An empty name means every date box holds a valid date or nothing.
    const QString invalid = form.firstInvalidDate();
    if (invalid.isEmpty())
        return false;
    QWidget* box = form.widget(invalid);
    InfoBox(QStringLiteral("Geçersiz tarih girdiniz: ") + box->accessibleName());
    ShowFilterPageOf(pages, box);
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

// A key with no form widget or no button is skipped, so one list can mix plain and searchable
// fields.
void EnableFilterFields(FilterForm& form, QWidget* window, const QStringList& keys, bool enabled)
{
    for (const QString& key : keys) {
        if (QWidget* w = form.widget(key))
            w->setEnabled(enabled);
        if (QWidget* b = window->findChild<QWidget*>(key + QStringLiteral("_ARA")))
            b->setEnabled(enabled);
    }
}

} // namespace tervona
