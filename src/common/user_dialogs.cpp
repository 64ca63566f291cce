/*
 * Routes every message and question through one UserDialogs chosen at run time, with a headless
 * fallback when none is installed. The installed object sits in an atomic pointer that
 * setUserDialogs and ScopedUserDialogs replace and userDialogs() reads on each call. The pointer
 * is not owned, so the object must outlive its installation. The application title is shared state
 * behind a mutex and feeds the information caption. The Ask and Info helpers only build captions
 * and preselections and forward them to the current object.
 */
#include "common/user_dialogs.h"

#include "common/silent_abort.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace tervona {
namespace {

// Information is printed, and questions throw because no answer can be given; askOkCancel is not
// overridden, so its inherited version reaches askYesNo and throws too.
class HeadlessDialogs final : public UserDialogs {
public:
    void information(const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
    }
    DialogAnswer askYesNo(const QString&, const QString& text, DialogAnswer) override
    {
        throw std::logic_error("question without user dialogs: " + text.toStdString());
    }
    DialogAnswer askYesNoCancel(const QString&, const QString& text) override
    {
        throw std::logic_error("question without user dialogs: " + text.toStdString());
    }
    std::optional<QString> inputText(const QString&, const QString& prompt, const QString&) override
    {
        throw std::logic_error("text input without user dialogs: " + prompt.toStdString());
    }
};

HeadlessDialogs headless;
std::atomic<UserDialogs*> current{nullptr};

QMutex titleMutex;
QString title = QStringLiteral("Kavrelon Tervona");

} // namespace

void setUserDialogs(UserDialogs* dialogs)
{
    current.store(dialogs);
}

UserDialogs& userDialogs()
{
    UserDialogs* dialogs = current.load();
    // The pointer is read again on every call, so a change of dialogs takes effect from the next
    // message on.
    return dialogs != nullptr ? *dialogs : headless;
}

// exchange stores the new dialogs and returns the old pointer in one step. Nested scopes must end
// in reverse order, since each destructor restores the pointer that its own constructor replaced.
ScopedUserDialogs::ScopedUserDialogs(UserDialogs& dialogs)
    : previous_(current.exchange(&dialogs))
{
}

ScopedUserDialogs::~ScopedUserDialogs()
{
    current.store(previous_);
}

void setApplicationTitle(const QString& newTitle)
{
    QMutexLocker lock(&titleMutex);
    title = newTitle;
}

QString applicationTitle()
{
    QMutexLocker lock(&titleMutex);
    return title;
}

QString InfoCaption()
{
    return applicationTitle() + QStringLiteral(" - Bilgi");
}

QString QuestionCaption()
{
    return QStringLiteral("Soru");
}

void InfoBox(const QString& text)
{
    userDialogs().information(InfoCaption(), text);
}

void AbortWithInfo(bool condition, const QString& text)
{
    if (!condition)
        return;
    InfoBox(text);
    // Thrown once information() has returned, so the text is shown before the current action
    // unwinds.
    throw SilentAbort{};
}

DialogAnswer AskYesNo(const QString& text, int extra)
{
    // Only exactly kNoPreselected selects No; 0 and every other value preselect Yes.
    const DialogAnswer preselected = extra == kNoPreselected ? DialogAnswer::No : DialogAnswer::Yes;
    return userDialogs().askYesNo(QuestionCaption(), text, preselected);
}

DialogAnswer AskOkCancel(const QString& text)
{
    return userDialogs().askOkCancel(QuestionCaption(), text);
}

DialogAnswer AskDeleteRecord()
{
    return userDialogs().askYesNo(QuestionCaption(),
                                  QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"),
                                  DialogAnswer::No);
}

DialogAnswer AskSaveCardChanges()
{
    return userDialogs().askYesNoCancel(
        QuestionCaption(), QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"));
}

int AskRecord(int kind)
{
    switch (kind) {
    case 1: return int(AskDeleteRecord());
    case 2: return int(AskSaveCardChanges());
    // Kind 1 returns 6 or 7 and kind 2 returns 6, 7 or 2; kind 5, for example, returns 5 and shows
    // no dialog.
    default: return kind;
    }
}

} // namespace tervona
