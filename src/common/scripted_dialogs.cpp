/*
 * Implements UserDialogs for tests. Every box is appended to shown_ before any answer is taken, so
 * a box that throws UnexpectedDialog is still recorded. Yes/no, yes/no/cancel and OK/Cancel
 * questions all draw from the one answers_ queue in the order they are asked. Text inputs draw
 * from inputs_, and information boxes take nothing.
 */
#include "common/scripted_dialogs.h"

#include <QStringList>

namespace tervona {

void ScriptedDialogs::answer(DialogAnswer answer)
{
    answers_.enqueue(answer);
}

void ScriptedDialogs::answerInput(std::optional<QString> text)
{
    inputs_.enqueue(std::move(text));
}

QStringList ScriptedDialogs::texts() const
{
    QStringList all;
    for (const Shown& box : shown_)
        all.append(box.text);
    return all;
}

void ScriptedDialogs::clear()
{
    // Empties the recorded boxes and both queues, so allAnswersUsed is true afterwards.
    shown_.clear();
    answers_.clear();
    inputs_.clear();
}

void ScriptedDialogs::information(const QString& caption, const QString& text)
{
    shown_.append({Kind::Information, caption, text, DialogAnswer::Ok, QString()});
}

DialogAnswer ScriptedDialogs::askYesNo(const QString& caption, const QString& text, DialogAnswer defaultAnswer)
{
    shown_.append({Kind::YesNo, caption, text, defaultAnswer, QString()});
    return nextAnswer(text, false);
}

DialogAnswer ScriptedDialogs::askYesNoCancel(const QString& caption, const QString& text)
{
    shown_.append({Kind::YesNoCancel, caption, text, DialogAnswer::Yes, QString()});
    return nextAnswer(text, true);
}

DialogAnswer ScriptedDialogs::askOkCancel(const QString& caption, const QString& text)
{
    shown_.append({Kind::OkCancel, caption, text, DialogAnswer::Ok, QString()});
    if (answers_.isEmpty())
        throw UnexpectedDialog("unexpected question: " + text.toStdString());
    // The answer leaves the queue before it is checked, so an answer the box cannot give is used
    // up even though the call throws.
    const DialogAnswer given = answers_.dequeue();
    if (given != DialogAnswer::Ok && given != DialogAnswer::Cancel)
        throw UnexpectedDialog("answer the box cannot give to: " + text.toStdString());
    return given;
}

std::optional<QString> ScriptedDialogs::inputText(const QString& caption, const QString& prompt,
                                                  const QString& initial)
{
    // The initial text is recorded along with the prompt; the answer given does not depend on it.
    shown_.append({Kind::TextInput, caption, prompt, DialogAnswer::Ok, initial});
    if (inputs_.isEmpty())
        throw UnexpectedDialog("unexpected text input: " + prompt.toStdString());
    return inputs_.dequeue();
}

DialogAnswer ScriptedDialogs::nextAnswer(const QString& text, bool cancelAllowed)
{
    if (answers_.isEmpty())
        throw UnexpectedDialog("unexpected question: " + text.toStdString());
    const DialogAnswer given = answers_.dequeue();
    // Yes and No suit both question kinds; Cancel suits only yes/no/cancel, so a Cancel queued for
    // askYesNo throws.
    const bool possible = given == DialogAnswer::Yes || given == DialogAnswer::No
        || (cancelAllowed && given == DialogAnswer::Cancel);
    if (!possible)
        throw UnexpectedDialog("answer the box cannot give to: " + text.toStdString());
    return given;
}

} // namespace tervona
