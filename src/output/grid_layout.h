#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace tervona {

// Colours are kept as the stored 00BBGGRR numbers; the high byte 0xFF marks
// a system colour (0xFF000005 is the window background).
using StoredColour = quint32;

enum class ColumnAlignment { Left, Right, Center };

struct GridFont {
    QString name = QStringLiteral("MS Sans Serif");
    int size = 8;
    StoredColour colour = 0xFF000008;  // clWindowText
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// One column of a list grid: the data set field it shows and how.
struct GridColumn {
    QString fieldName;
    QString caption;
    GridFont titleFont;
    StoredColour titleColour = 0xFF00000F;  // clBtnFace
    GridFont font;
    StoredColour colour = 0xFF000005;       // clWindow
    int width = 64;
    bool visible = true;
    bool readOnly = false;
    int buttonStyle = 0;
    ColumnAlignment alignment = ColumnAlignment::Left;
    // Text shown for a value; when empty the value's own text is shown.
    std::function<QString(const QVariant&)> displayText;

    QString textOf(const QVariant& value) const
    {
        if (displayText)
            return displayText(value);
        return value.isNull() ? QString() : value.toString();
    }
};

struct GridLayout {
    std::vector<GridColumn> columns;
    int fixedColumns = 0;

    // -1 when no column shows the field (names compared without case).
    int indexOf(const QString& fieldName) const;
    // Moves the column at from to position to, shifting the others.
    void moveColumn(int from, int to);
};

} // namespace tervona
