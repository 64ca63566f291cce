#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tervona {

class DataSet;

// PlainUpper is the capital of every letter without the Turkish dotted
// one (i → I): for codes that name things in the database. Lower is for
// addresses, again without the Turkish rule (I → i).
enum class TextCase { AsTyped, TurkishUpper, PlainUpper, Lower };

// How typed text is stored. maxLength 0 takes the field's own size.
struct TextOptions {
    TextCase textCase = TextCase::AsTyped;
    int maxLength = 0;
    // An emptied box stores no value rather than an empty text.
    bool emptyIsNull = false;
    // Lines are stored with CR LF ends, as every workstation reads them.
    bool crLfLines = false;
};

// What a date box does with a date that does not exist: Refuse tells the
// user and stops the save until it is mended; Undo shows the stored date
// again when the box is left.
enum class BadDate { Refuse, Undo };

// Binds a card's widgets to the fields of one data set, in one place:
// the widgets show the current row, and typing into one puts the data
// set into edit state at once and gives the field its value, as
// data-aware controls do. A date goes in once it is whole; before the
// data set posts, a date box still holding an unfinished or impossible
// date stops the save with "Geçersiz tarih girdiniz." and takes the focus.
class FieldBinder : public QObject {
public:
    explicit FieldBinder(DataSet& dataSet, QObject* parent = nullptr);
    ~FieldBinder() override;

    // The message for a date that is no date.
    static QString invalidDateMessage() { return QStringLiteral("Geçersiz tarih girdiniz."); }

    // maxLength 0 takes the field's own size.
    void bind(QLineEdit* edit, const QString& field, TextCase textCase = TextCase::AsTyped, int maxLength = 0);
    void bind(QLineEdit* edit, const QString& field, const TextOptions& options);
    // Day.month.year.
    void bindDate(QLineEdit* edit, const QString& field, BadDate bad = BadDate::Refuse);
    // Digits with an optional fraction after "." or ","; empty is no value.
    void bindNumber(QLineEdit* edit, const QString& field);
    void bind(QPlainTextEdit* edit, const QString& field, TextCase textCase = TextCase::AsTyped, int maxLength = 0);
    void bind(QPlainTextEdit* edit, const QString& field, const TextOptions& options);
    void bind(QCheckBox* box, const QString& field, const QVariant& checkedValue = QStringLiteral("1"),
              const QVariant& uncheckedValue = QStringLiteral("0"));
    void bind(QComboBox* box, const QString& field, TextCase textCase = TextCase::AsTyped);
    void bind(QLabel* label, const QString& field);
    // The button with id i stands for values[i]; a value none stands for
    // checks none.
    void bind(QButtonGroup* group, const QString& field, const QList<QVariant>& values);

    // Shows the current row in every bound widget.
    void refresh();

    // True while a value the user typed goes into the data set, also while
    // the events that putting it into edit or insert state raise run.
    bool isWriting() const { return writing_; }

    DataSet& dataSet() const { return dataSet_; }
    // The widget that shows a field, for putting the focus there.
    QWidget* widgetFor(const QString& field) const;

    // After the widgets were filled from the row, and after the user
    // changed a field's value.
    std::function<void()> afterRefresh;
    std::function<void(const QString& field)> afterUserChange;

protected:
    // A widget of another kind: show puts the field's value into it; the
    // widget's own signals call write(). It is shown at once.
    void addBinding(QWidget* widget, const QString& field, std::function<void()> show);
    // The user's value into the record buffer, putting the data set into
    // edit first; nothing while the widgets are being filled.
    void write(const QString& field, const QVariant& value);
    // Runs a change of a widget that must not count as the user's.
    void showQuietly(const std::function<void()>& change);
    // The user began changing a field whose value is not known yet: the
    // data set goes into edit state.
    void beginEdit();

private:
    struct Binding {
        QWidget* widget;
        QString field;
        std::function<void()> show;
    };
    int fieldSize(const QString& field) const;
    // The field's value while there is a row to show, else no value.
    QVariant shownValue(const QString& field) const;
    void bindUndoingDate(QLineEdit* edit, const QString& field);
    // What a date box holds: nothing, a date, or something that is no date.
    enum class DateText { Empty, Valid, Invalid };
    static DateText readDate(const QString& text, QDate* date);
    // Gives the field what the date box shows; false, after telling the
    // user and putting the focus back there, when it is no date.
    bool takeDate(QLineEdit* edit, const QString& field);
    void takeTypedDates();

    struct DateBox {
        QPointer<QLineEdit> edit;
        QString field;
    };
    std::vector<DateBox> dates_;
    int commitId_ = 0;
    bool telling_ = false;

    DataSet& dataSet_;
    std::vector<Binding> bindings_;
    int subscription_ = 0;
    bool showing_ = false;
    bool writing_ = false;
};

} // namespace tervona
