#pragma once

#include <QString>

#include <optional>

namespace tervona {

// Every message box and question of the program goes through the current
// UserDialogs: the main program installs one built on message boxes, tests
// install ScriptedDialogs. Until one is installed, information goes to the
// standard error stream and a question throws std::logic_error, because
// nobody could answer it.

// The standard dialog results, with their usual numbers.
enum class DialogAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    virtual void information(const QString& caption, const QString& text) = 0;
    // defaultAnswer is Yes or No: the button preselected.
    virtual DialogAnswer askYesNo(const QString& caption, const QString& text,
                                  DialogAnswer defaultAnswer) = 0;
    // Yes is preselected.
    virtual DialogAnswer askYesNoCancel(const QString& caption, const QString& text) = 0;
    // OK is preselected; the answer is Ok or Cancel. Dialogs without OK and
    // Cancel buttons of their own ask yes or no instead.
    virtual DialogAnswer askOkCancel(const QString& caption, const QString& text)
    {
        return askYesNo(caption, text, DialogAnswer::Yes) == DialogAnswer::Yes ? DialogAnswer::Ok
                                                                                : DialogAnswer::Cancel;
    }
    // Empty when the user cancelled.
    virtual std::optional<QString> inputText(const QString& caption, const QString& prompt,
                                             const QString& initial) = 0;
};

void setUserDialogs(UserDialogs* dialogs); // nullptr goes back to the fallback
UserDialogs& userDialogs();

// Installs dialogs for the life of the object, then puts back the previous ones.
class ScopedUserDialogs {
public:
    explicit ScopedUserDialogs(UserDialogs& dialogs);
    ~ScopedUserDialogs();
    ScopedUserDialogs(const ScopedUserDialogs&) = delete;
    ScopedUserDialogs& operator=(const ScopedUserDialogs&) = delete;

private:
    UserDialogs* previous_;
};

void setApplicationTitle(const QString& title);
QString applicationTitle(); // "Kavrelon Tervona" until set

QString InfoCaption();      // applicationTitle() + " - Bilgi"
QString QuestionCaption();  // "Soru"

void InfoBox(const QString& text);

// When condition holds: the information box, then throw SilentAbort.
void AbortWithInfo(bool condition, const QString& text);

// extra = kNoPreselected makes No the preselected button.
inline constexpr int kNoPreselected = 256;
DialogAnswer AskYesNo(const QString& text, int extra = 0);
// A question with OK and Cancel, caption "Soru".
DialogAnswer AskOkCancel(const QString& text);

// Kind 1: the delete question (No preselected); kind 2: the save-changes
// question (Yes/No/Cancel). The answer comes back as its number; any other
// kind comes back unchanged and nothing is shown.
int AskRecord(int kind);
DialogAnswer AskDeleteRecord();     // AskRecord(1)
DialogAnswer AskSaveCardChanges();  // AskRecord(2)

} // namespace tervona
