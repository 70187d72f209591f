/*
 * Converts colour numbers to configuration text and back through one fixed table of names. Writing
 * looks a number up with nameOf and falls back to hexadecimal; reading tries the names first and
 * then parseInteger. Numbers are compared or stored as quint32 but handed out as qint32, so system
 * colours appear negative to callers.
 */
#include "core/config/colornames.h"

#include "core/config/integertext.h"

namespace colornames {
namespace {

struct NamedColor {
    const char *name;
    quint32 value;
};

constexpr quint32 kSystem = 0x80000000u;

// Red is the lowest byte, so clRed is 0x0000FF and clBlue 0xFF0000. Lookups scan from the top and
// take the first hit, so if two names shared a value, the earlier one would be written.
constexpr NamedColor kNamedColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", kSystem + 0},
    {"clBackground", kSystem + 1},
    {"clActiveCaption", kSystem + 2},
    {"clInactiveCaption", kSystem + 3},
    {"clMenu", kSystem + 4},
    {"clMenuBar", kSystem + 30},
    {"clMenuHighlight", kSystem + 29},
    {"clMenuText", kSystem + 7},
    {"clWindow", kSystem + 5},
    {"clWindowFrame", kSystem + 6},
    {"clWindowText", kSystem + 8},
    {"clCaptionText", kSystem + 9},
    {"clActiveBorder", kSystem + 10},
    {"clInactiveBorder", kSystem + 11},
    {"clAppWorkspace", kSystem + 12},
    {"clHighlight", kSystem + 13},
    {"clHighlightText", kSystem + 14},
    {"clBtnFace", kSystem + 15},
    {"clBtnShadow", kSystem + 16},
    {"clGrayText", kSystem + 17},
    {"clBtnText", kSystem + 18},
    {"clInactiveCaptionText", kSystem + 19},
    {"clBtnHighlight", kSystem + 20},
    {"cl3DDkShadow", kSystem + 21},
    {"cl3DLight", kSystem + 22},
    {"clInfoText", kSystem + 23},
    {"clInfoBk", kSystem + 24},
    {"clHotLight", kSystem + 26},
    {"clGradientActiveCaption", kSystem + 27},
    {"clGradientInactiveCaption", kSystem + 28},
    {"clForm", kSystem + 31},
};

} // namespace

QString nameOf(qint32 color)
{
    for (const NamedColor &c : kNamedColors) {
        if (c.value == quint32(color))
            return QString::fromLatin1(c.name);
    }
    return {};
}

QString toText(qint32 color)
{
    const QString name = nameOf(color);
    if (!name.isEmpty())
        return name;
    // The cast keeps the bit pattern of negative numbers, and the width pads with zeros: 0x123456
    // becomes "$00123456". Upper-casing is needed because arg writes lower-case digits.
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<qint32> fromText(QByteArrayView text)
{
    for (const NamedColor &c : kNamedColors) {
        // "CLBTNFACE" matches clBtnFace and gives 0x8000000F, which is -2147483633 as a qint32.
        if (QByteArrayView(c.name).compare(text, Qt::CaseInsensitive) == 0)
            return qint32(c.value);
    }
    return parseInteger(text);
}

} // namespace colornames
