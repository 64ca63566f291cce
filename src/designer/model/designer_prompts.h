#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tervona::designer {

// An item's font as a layout stores it.
struct ItemFont {
    QString name;
    qint32 size = 10;     // points
    quint32 colour = 0;
    quint8 style = 0;     // bold, italic, underline, strike-out bits
    friend bool operator==(const ItemFont&, const ItemFont&) = default;
};

// Everything the designer asks of the user: message boxes and the file,
// font and colour dialogs. The windows answer with real dialogs, tests
// from a script. An empty file name or no value means cancelled.
class DesignerPrompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~DesignerPrompts() = default;
    virtual void information(const QString& caption, const QString& text) = 0;
    virtual void warning(const QString& caption, const QString& text) = 0;
    virtual Answer askYesNoCancel(const QString& caption, const QString& text) = 0;
    virtual QString openFileName(const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& folder, const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString pictureFileName(const QString& folder) = 0;
    virtual std::optional<ItemFont> chooseFont(const ItemFont& initial) = 0;
    virtual std::optional<quint32> chooseColour(quint32 initial) = 0;
};

} // namespace tervona::designer
