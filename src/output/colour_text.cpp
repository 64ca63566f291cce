/*
 * Converts stored colours to and from their layout-file text, with both directions searching one
 * name table in order. ColourToText gives the first table name whose value matches, and otherwise
 * a hexadecimal form. TextToColour tries every name before it reads a number, so a name always
 * wins over digits.
 */
#include "output/colour_text.h"

#include <array>

namespace tervona {

namespace {

struct NamedColour {
    const char* name;
    StoredColour value;
};

// The first name of a value is the one written.
constexpr std::array<NamedColour, 52> kNamedColours{{
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000}, {"clPurple", 0x800080},
    {"clTeal", 0x808000}, {"clGray", 0x808080}, {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clScrollBar", 0xFF000000}, {"clBackground", 0xFF000001},
    {"clActiveCaption", 0xFF000002}, {"clInactiveCaption", 0xFF000003},
    {"clMenu", 0xFF000004}, {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006}, {"clMenuText", 0xFF000007},
    {"clWindowText", 0xFF000008}, {"clCaptionText", 0xFF000009},
    {"clActiveBorder", 0xFF00000A}, {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C}, {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E}, {"clBtnFace", 0xFF00000F},
    {"clBtnShadow", 0xFF000010}, {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012}, {"clInactiveCaptionText", 0xFF000013},
    {"clBtnHighlight", 0xFF000014}, {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016}, {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018}, {"clHotLight", 0xFF00001A},
    {"clGradientActiveCaption", 0xFF00001B}, {"clGradientInactiveCaption", 0xFF00001C},
    {"clMenuHighlight", 0xFF00001D}, {"clMenuBar", 0xFF00001E},
    {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
}};

} // namespace

QString ColourToText(StoredColour colour)
{
    for (const NamedColour& named : kNamedColours) {
        if (named.value == colour)
            return QString::fromLatin1(named.name);
    }
    // When no name matches, the colour is padded to eight hexadecimal digits and the whole text is
    // upper-cased, so 0xABCDEF gives "$00ABCDEF".
    return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

bool TextToColour(const QString& text, StoredColour& colour)
{
    // Blanks around the text are ignored for both names and numbers.
    const QString trimmed = text.trimmed();
    for (const NamedColour& named : kNamedColours) {
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            colour = named.value;
            return true;
        }
    }
    bool ok = false;
    qlonglong number = 0;
    // A "$" with nothing after it, or any character that is not a digit of the base, leaves ok
    // false and the colour untouched.
    if (trimmed.startsWith(QLatin1Char('$')))
        number = trimmed.mid(1).toLongLong(&ok, 16);
    else
        number = trimmed.toLongLong(&ok, 10);
    // Negative decimals down to INT32_MIN are accepted and wrap through the quint32 cast, so "-1"
    // stores 0xFFFFFFFF; anything above UINT32_MAX is refused.
    if (!ok || number < INT32_MIN || number > qlonglong(UINT32_MAX))
        return false;
    colour = StoredColour(quint32(number));
    return true;
}

} // namespace tervona
