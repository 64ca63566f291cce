#pragma once

#include "common/user_dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tervona {

// Thrown by ScriptedDialogs when the code asks something the test did not
// expect, or is given an answer its box cannot produce.
class UnexpectedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// UserDialogs for tests: records every box shown and answers questions from
// queues the test fills beforehand.
//
//   ScriptedDialogs dialogs;
//   ScopedUserDialogs use(dialogs);
//   dialogs.answer(DialogAnswer::No);
//   ... code under test ...
//   EXPECT_TRUE(dialogs.allAnswersUsed());
class ScriptedDialogs : public UserDialogs {
public:
    enum class Kind { Information, YesNo, YesNoCancel, OkCancel, TextInput };

    struct Shown {
        Kind kind;
        QString caption;
        QString text;                       // the prompt for text input
        DialogAnswer preselected = DialogAnswer::Ok;
        QString initial;                    // text input only
    };

    void answer(DialogAnswer answer);               // for the next yes/no(/cancel) or OK/Cancel question
    void answerInput(std::optional<QString> text);  // for the next text input; empty = cancel

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;                      // the text of every box, in order
    bool allAnswersUsed() const { return answers_.isEmpty() && inputs_.isEmpty(); }
    void clear();

    void information(const QString& caption, const QString& text) override;
    DialogAnswer askYesNo(const QString& caption, const QString& text, DialogAnswer defaultAnswer) override;
    DialogAnswer askYesNoCancel(const QString& caption, const QString& text) override;
    DialogAnswer askOkCancel(const QString& caption, const QString& text) override;
    std::optional<QString> inputText(const QString& caption, const QString& prompt,
                                     const QString& initial) override;

private:
    DialogAnswer nextAnswer(const QString& text, bool cancelAllowed);

    QList<Shown> shown_;
    QQueue<DialogAnswer> answers_;
    QQueue<std::optional<QString>> inputs_;
};

} // namespace tervona
