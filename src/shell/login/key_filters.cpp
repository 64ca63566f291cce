/*
 * Installs validators on line edits that rewrite typed or pasted text character by character
 * instead of rejecting it. Both filters share CharacterFilter, which maps each character through a
 * per-field function and drops every character that function returns as a null QChar.
 */
#include "shell/login/key_filters.h"

#include "common/text_rules.h"

#include <QLineEdit>
#include <QValidator>

#include <functional>

namespace tervona::login {

namespace {

// A validator that mends what is typed or pasted instead of refusing it:
// the box takes the mended text, and textEdited carries it.
class CharacterFilter : public QValidator {
public:
    CharacterFilter(std::function<QChar(QChar)> keep, QObject* parent) : QValidator(parent), keep_(std::move(keep)) {}

    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int cursor = pos;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = keep_(input[i]);
            if (c.isNull()) {
                // Each dropped character before the cursor moves it one place left. Pasting "a-b"
                // into the password box with the cursor at 3 leaves "ab" with the cursor at 2.
                if (i < pos)
                    --cursor;
                continue;
            }
            kept += c;
        }
        input = kept;
        pos = std::max(0, cursor);
        // The result is always Acceptable, so the edit keeps the mended text rather than refusing
        // the keystroke.
        return Acceptable;
    }

private:
    std::function<QChar(QChar)> keep_;
};

} // namespace

void FilterAsUserName(QLineEdit* edit)
{
    edit->setValidator(new CharacterFilter(
        [](QChar c) {
            const QChar mapped = TrUpperKey(c);
            // A character that TrUpperKey maps to the backspace code is dropped rather than
            // inserted into the text.
            return mapped.unicode() == kBackspaceKey ? QChar() : mapped;
        },
        edit));
}

void FilterAsPassword(QLineEdit* edit)
{
    edit->setValidator(new CharacterFilter(
        [](QChar c) {
            const char16_t u = c.unicode();
            return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') ? c : QChar();
        },
        edit));
}

} // namespace tervona::login
