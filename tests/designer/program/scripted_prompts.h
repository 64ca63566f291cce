/*
 * Implements DesignerPrompts without any dialog. Each question and chooser pops its reply from a
 * queue that the test fills beforehand. Every message text, starting folder, filter and initial
 * font or colour is appended to a record that the test checks afterwards. The open, save and
 * picture dialogs all draw from the one files queue, so their replies must be queued in the order
 * the code under test asks for them. A question or dialog whose queue is empty throws
 * std::logic_error, which fails the test at the unexpected call.
 */
#pragma once

// The designer's questions answered from a script, and every message and
// question kept so tests can compare them.

#include "designer/model/designer_prompts.h"

#include <QStringList>

#include <deque>
#include <stdexcept>

namespace tervona::designer::test {

class ScriptedPrompts : public DesignerPrompts {
public:
    std::deque<Answer> answers;
    std::deque<QString> files;        // open, save and picture dialogs, in turn; "" cancels
    std::deque<std::optional<ItemFont>> fonts;
    std::deque<std::optional<quint32>> colours;

    QStringList shown;                // "caption|text" of every box and question
    QStringList folders;              // where each file dialog started
    QStringList filters;
    std::vector<ItemFont> fontsOffered;
    std::vector<quint32> coloursOffered;

    void information(const QString& caption, const QString& text) override { shown << caption + '|' + text; }
    void warning(const QString& caption, const QString& text) override { shown << caption + '|' + text; }
    Answer askYesNoCancel(const QString& caption, const QString& text) override
    {
        shown << caption + '|' + text;
        return take(answers, "question");
    }
    QString openFileName(const QString& folder, const QString& filter) override { return file(folder, filter); }
    // The third argument is ignored; only the folder and filter are recorded, as for an open
    // dialog.
    QString saveFileName(const QString& folder, const QString& filter, const QString&) override
    {
        return file(folder, filter);
    }
    // Picture dialogs record an empty filter so that filters stays aligned one to one with
    // folders.
    QString pictureFileName(const QString& folder) override { return file(folder, QString()); }
    std::optional<ItemFont> chooseFont(const ItemFont& initial) override
    {
        fontsOffered.push_back(initial);
        // An entry of std::nullopt in fonts is returned unchanged, just like a chosen font.
        return take(fonts, "font dialog");
    }
    std::optional<quint32> chooseColour(quint32 initial) override
    {
        coloursOffered.push_back(initial);
        return take(colours, "colour dialog");
    }

private:
    QString file(const QString& folder, const QString& filter)
    {
        folders << folder;
        filters << filter;
        return take(files, "file dialog");
    }

    // Copies the front before popping it, because front() refers into the deque and would dangle
    // after pop_front.
    template <typename T>
    static T take(std::deque<T>& queue, const char* what)
    {
        if (queue.empty())
            throw std::logic_error(std::string("unexpected ") + what);
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace tervona::designer::test
