#include "common/scripted_dialogs.h"

#include <QStringList>

namespace tervona {

void ScriptedDialogs::answer(DialogAnswer answer)
{
    m_answers.enqueue(answer);
}

void ScriptedDialogs::answerInput(std::optional<QString> text)
{
    m_inputs.enqueue(std::move(text));
}

QStringList ScriptedDialogs::texts() const
{
    QStringList all;
    for (const Shown& box : m_shown)
        all.append(box.text);
    return all;
}

void ScriptedDialogs::clear()
{
    m_shown.clear();
    m_answers.clear();
    m_inputs.clear();
}

void ScriptedDialogs::information(const QString& caption, const QString& text)
{
    m_shown.append({Kind::Information, caption, text, DialogAnswer::Ok, QString()});
}

DialogAnswer ScriptedDialogs::askYesNo(const QString& caption, const QString& text, DialogAnswer defaultAnswer)
{
    m_shown.append({Kind::YesNo, caption, text, defaultAnswer, QString()});
    return nextAnswer(text, false);
}

DialogAnswer ScriptedDialogs::askYesNoCancel(const QString& caption, const QString& text)
{
    m_shown.append({Kind::YesNoCancel, caption, text, DialogAnswer::Yes, QString()});
    return nextAnswer(text, true);
}

DialogAnswer ScriptedDialogs::askOkCancel(const QString& caption, const QString& text)
{
    m_shown.append({Kind::OkCancel, caption, text, DialogAnswer::Ok, QString()});
    if (m_answers.isEmpty())
        throw UnexpectedDialog("unexpected question: " + text.toStdString());
    const DialogAnswer given = m_answers.dequeue();
    if (given != DialogAnswer::Ok && given != DialogAnswer::Cancel)
        throw UnexpectedDialog("answer the box cannot give to: " + text.toStdString());
    return given;
}

std::optional<QString> ScriptedDialogs::inputText(const QString& caption, const QString& prompt,
                                                  const QString& initial)
{
    m_shown.append({Kind::TextInput, caption, prompt, DialogAnswer::Ok, initial});
    if (m_inputs.isEmpty())
        throw UnexpectedDialog("unexpected text input: " + prompt.toStdString());
    return m_inputs.dequeue();
}

DialogAnswer ScriptedDialogs::nextAnswer(const QString& text, bool cancelAllowed)
{
    if (m_answers.isEmpty())
        throw UnexpectedDialog("unexpected question: " + text.toStdString());
    const DialogAnswer given = m_answers.dequeue();
    const bool possible = given == DialogAnswer::Yes || given == DialogAnswer::No
        || (cancelAllowed && given == DialogAnswer::Cancel);
    if (!possible)
        throw UnexpectedDialog("answer the box cannot give to: " + text.toStdString());
    return given;
}

} // namespace tervona
