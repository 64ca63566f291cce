/*
 * Binds line edits to amount columns on top of FieldBinder. A typed box gets a validator and this
 * binder as its event filter; each edit writes the parsed amount to its column. Gaining or losing
 * focus redraws the box with the edit or display picture. Shown-only boxes are read-only and are
 * redrawn through afterUserChange after each change the clerk makes. Both kinds draw through
 * showAmount.
 */
#include "members/ui/amount_field_binder.h"

#include "data/dataset.h"
#include "members/payment_amounts.h"

#include <QEvent>
#include <QLineEdit>
#include <QValidator>

namespace tervona {

namespace {

class AmountValidator : public QValidator {
public:
    AmountValidator(int decimals, QObject* parent) : QValidator(parent), decimals_(decimals) {}

    // AcceptedAmountInput returns a null string to refuse the text; otherwise its normalised text
    // replaces the input. Non-empty text with no amount value yet stays Intermediate, so typing
    // can go on.
    State validate(QString& input, int&) const override
    {
        const QString accepted = AcceptedAmountInput(input, decimals_);
        if (accepted.isNull())
            return Invalid;
        input = accepted;
        return AmountValue(accepted).isNull() && !accepted.isEmpty() ? Intermediate : Acceptable;
    }

private:
    int decimals_;
};

} // namespace

AmountFieldBinder::AmountFieldBinder(DataSet& dataSet, Picture display, Picture edit, int decimals, QObject* parent)
    : FieldBinder(dataSet, parent), display_(std::move(display)), edit_(std::move(edit)), decimals_(decimals)
{
    // Runs after each change the clerk makes and redraws every shown-only box from the data set.
    afterUserChange = [this](const QString&) {
        for (auto it = shownOnly_.cbegin(); it != shownOnly_.cend(); ++it)
            showAmount(it.key(), it.value());
    };
}

void AmountFieldBinder::showAmount(QLineEdit* edit, const QString& field)
{
    DataSet& ds = dataSet();
    // There is no value when the data set is closed, lacks the column, or is empty and not being
    // edited; the pictures then get an invalid QVariant.
    const QVariant value = ds.isActive() && ds.hasField(field) && (ds.isEditing() || !ds.isEmpty()) ? ds.value(field)
                                                                                                     : QVariant();
    // The edit picture is used only while a typed box has focus; shown-only boxes always get the
    // display picture.
    const bool typing = edit->hasFocus() && amounts_.contains(edit);
    const QString text = typing ? edit_(value) : display_(value);
    // Setting only a text that differs leaves the cursor where it is while the clerk types.
    if (edit->text() != text)
        showQuietly([&] { edit->setText(text); });
}

void AmountFieldBinder::bindAmount(QLineEdit* edit, const QString& field)
{
    edit->setValidator(new AmountValidator(decimals_, edit));
    edit->setAlignment(Qt::AlignRight);
    edit->installEventFilter(this);
    amounts_.insert(edit, field);
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        // textEdited fires only for the clerk's edits, so a redraw through setText does not write
        // back.
        write(field, AmountValue(text));
    });
    addBinding(edit, field, [this, edit, field] { showAmount(edit, field); });
}

void AmountFieldBinder::bindShownAmount(QLineEdit* edit, const QString& field)
{
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    shownOnly_.insert(edit, field);
    addBinding(edit, field, [this, edit, field] { showAmount(edit, field); });
}

bool AmountFieldBinder::eventFilter(QObject* watched, QEvent* event)
{
    // The focus has moved already when the box hears of it.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Only bindAmount installs this filter, and the lookup skips any watched object not in
        // amounts_.
        auto* edit = static_cast<QLineEdit*>(watched);
        const auto it = amounts_.constFind(edit);
        if (it != amounts_.cend())
            showAmount(edit, *it);
    }
    // Every event is passed on, so the base binder still sees focus changes.
    return FieldBinder::eventFilter(watched, event);
}

} // namespace tervona
