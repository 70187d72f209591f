#include "gui/common/formcolors.h"

namespace {

// The system colours by index, as the roles of a Qt palette.
QPalette::ColorRole roleOf(int index)
{
    switch (index) {
    case 5: // window (the background of text boxes)
        return QPalette::Base;
    case 7: // menu text
    case 8: // window text
        return QPalette::WindowText;
    case 9:  // caption text
    case 14: // highlight text
        return QPalette::HighlightedText;
    case 2:  // active caption
    case 13: // highlight
    case 29: // menu highlight
        return QPalette::Highlight;
    case 15: // button face
        return QPalette::Button;
    case 16: // button shadow
        return QPalette::Dark;
    case 18: // button text
        return QPalette::ButtonText;
    case 20: // button highlight
        return QPalette::Light;
    case 21: // 3D dark shadow
        return QPalette::Shadow;
    case 22: // 3D light
        return QPalette::Midlight;
    case 23: // tooltip text
        return QPalette::ToolTipText;
    case 24: // tooltip background
        return QPalette::ToolTipBase;
    case 26: // hot light (links)
        return QPalette::Link;
    default: // desktop, menus, borders, work spaces
        return QPalette::Window;
    }
}

} // namespace

QColor colorFromNumber(qint32 color, const QPalette &palette)
{
    const quint32 value = quint32(color);
    if (value & 0x80000000u) {
        const int index = int(value & 0xFFu);
        if (index == 17) // grey text
            return palette.color(QPalette::Disabled, QPalette::Text);
        return palette.color(QPalette::Active, roleOf(index));
    }
    if (value > 0xFFFFFFu) // "clNone", "clDefault"
        return {};
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
