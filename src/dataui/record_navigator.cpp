/*
 * Builds a row of tool buttons that move through, add, delete, edit, post, cancel and refresh one
 * data set, each press calling the matching data-set method. A button is made for every entry of
 * kButtons, in Button order. Only buttons listed as shown are visible and get keyboard shortcuts.
 * updateButtons sets which buttons are enabled from the data set's state; it runs after every
 * change the data set reports and after every press.
 */
#include "dataui/record_navigator.h"

#include "data/dataset.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace tervona {

namespace {

// Per button: object-name suffix, tooltip, standard icon, text and shortcut; an empty key sequence
// means no shortcut.
struct ButtonInfo {
    const char* objectName;
    const char* hint;
    QStyle::StandardPixmap icon;
    const char* text;
    QKeySequence keys;
};

// Entries are reached by Button value through press(Button(i)) and buttons_[First] and the like,
// so their order must follow Button.
const ButtonInfo kButtons[] = {
    {"First", "İlk kayıt (Ctrl+PgUp)", QStyle::SP_MediaSkipBackward, "|<", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
    {"Prior", "Önceki kayıt (PgUp)", QStyle::SP_MediaSeekBackward, "<", QKeySequence(Qt::Key_PageUp)},
    {"Next", "Sonraki kayıt (PgDn)", QStyle::SP_MediaSeekForward, ">", QKeySequence(Qt::Key_PageDown)},
    {"Last", "Son kayıt (Ctrl+PgDn)", QStyle::SP_MediaSkipForward, ">|", QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
    {"Insert", "Yeni kayıt ekle(Ctrl+F2)", QStyle::SP_FileDialogNewFolder, "+", QKeySequence(Qt::CTRL | Qt::Key_F2)},
    {"Delete", "Kaydı sil(Ctrl+F3)", QStyle::SP_TrashIcon, "-", QKeySequence(Qt::CTRL | Qt::Key_F3)},
    {"Edit", "Kaydı düzenle", QStyle::SP_FileDialogDetailedView, "^", QKeySequence()},
    {"Post", "Kaydet (Alt+F2)", QStyle::SP_DialogSaveButton, "✓", QKeySequence(Qt::ALT | Qt::Key_F2)},
    {"Cancel", "Değişikliği iptal et(F3)", QStyle::SP_DialogCancelButton, "✗", QKeySequence(Qt::Key_F3)},
    {"Refresh", "Bilgi Yenileme", QStyle::SP_BrowserReload, "↻", QKeySequence()},
};

} // namespace

RecordNavigator::RecordNavigator(DataSet& dataSet, QWidget* parent)
    : RecordNavigator(dataSet, {First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh}, parent)
{
}

RecordNavigator::RecordNavigator(DataSet& dataSet, std::initializer_list<Button> shown, QWidget* parent)
    : QWidget(parent), dataSet_(dataSet)
{
    for (Button b : shown)
        shown_[b] = true;
    setObjectName(QStringLiteral("Navigator"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Navigator") + QLatin1String(kButtons[i].objectName));
        b->setToolTip(QString::fromUtf8(kButtons[i].hint));
        b->setIcon(style()->standardIcon(kButtons[i].icon));
        b->setText(QString::fromUtf8(kButtons[i].text));
        b->setAutoRaise(false);
        b->setMinimumSize(32, 28);
        // i is captured by value, so each button presses its own entry.
        connect(b, &QToolButton::clicked, this, [this, i] { press(Button(i)); });
        if (!shown_[i])
            b->hide();
        layout->addWidget(b);
        buttons_[i] = b;
    }
    layout->addStretch();
    // Any change the data set reports, whatever its kind, re-evaluates the buttons.
    subscription_ = dataSet_.subscribe([this](const DataSetChange&) { updateButtons(); });
    updateButtons();
}

RecordNavigator::~RecordNavigator()
{
    dataSet_.unsubscribe(subscription_);
}

// Shortcuts belong to the given window with window context, so they work wherever the focus is in
// it; hidden buttons and buttons with no keys get none.
void RecordNavigator::bindKeys(QWidget* window)
{
    for (int i = 0; i < ButtonCount; ++i) {
        if (kButtons[i].keys.isEmpty() || !shown_[i])
            continue;
        auto* s = new QShortcut(kButtons[i].keys, window);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, i] {
            // A shortcut acts only while its button is enabled, so keys follow the same rules as
            // clicks.
            if (buttons_[i]->isEnabled())
                buttons_[i]->click();
        });
    }
}

void RecordNavigator::updateButtons()
{
    const bool active = dataSet_.isActive();
    const bool editing = dataSet_.isEditing();
    // Moving, deleting and editing need an open data set that has rows and is not editing; Post
    // and Cancel need editing. First and Prior are off at the beginning (bof), and Next and Last
    // at the end (eof).
    const bool rows = active && !dataSet_.isEmpty();
    const bool browse = active && !editing;
    buttons_[First]->setEnabled(browse && rows && !dataSet_.bof());
    buttons_[Prior]->setEnabled(browse && rows && !dataSet_.bof());
    buttons_[Next]->setEnabled(browse && rows && !dataSet_.eof());
    buttons_[Last]->setEnabled(browse && rows && !dataSet_.eof());
    buttons_[Insert]->setEnabled(active && !editing);
    buttons_[Delete]->setEnabled(browse && rows);
    buttons_[Edit]->setEnabled(browse && rows);
    buttons_[Post]->setEnabled(editing);
    buttons_[Cancel]->setEnabled(editing);
    buttons_[Refresh]->setEnabled(browse);
}

void RecordNavigator::press(Button b)
{
    switch (b) {
    case First: dataSet_.first(); break;
    case Prior: dataSet_.prior(); break;
    case Next: dataSet_.next(); break;
    case Last: dataSet_.last(); break;
    case Insert: dataSet_.insert(); break;
    case Delete: dataSet_.remove(); break;
    case Edit: dataSet_.edit(); break;
    case Post: dataSet_.post(); break;
    case Cancel: dataSet_.cancel(); break;
    case Refresh: dataSet_.refresh(); break;
    default: break;
    }
    // Enabled states are set again after the call, including when the data set reports no change.
    updateButtons();
}

} // namespace tervona
