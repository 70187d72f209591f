/*
 * Gives the menu and tree pictures by number. pictureFor() turns an index into a shape, label,
 * colour and theme name; MenuImageList::icon() prefers the desktop theme's icon of that name and
 * otherwise takes the drawn picture, keeping the result for later requests. The drawing functions
 * place everything as fractions of the square's side, so a picture keeps its proportions at any
 * size.
 */
#include "gui/resources/menuimages.h"

#include "gui/resources/drawnicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

enum class Shape {
    Sheet,
    OpenFolder,
    Folder,
    Windows,
    Gear,
    Power,
    Globe,
    SecureGlobe,
    Mail,
    Tile,
    Arrow,
    Line,
    Empty,
    Console,
    Diamond,
    SearchFolder,
    ZipFolder,
    Badge,
    Logo,
    MediaFolder,
    GearFolder
};

// Neither string may be null: the code reads the first character to see whether there is a text,
// so "" stands for none. The label shows only on the sheet, mail, tile, badge and console shapes;
// the others ignore it.
struct Picture {
    Shape shape;
    const char *label; // the text on a sheet or tile
    QRgb color;
    const char *themeName; // a freedesktop icon that fits, or empty
};

// What each index shows. Indices no rule names show a plain sheet.
Picture pictureFor(int index)
{
    // Colours are 0xAARRGGBB, so the leading FF makes them opaque. Where a theme name is given,
    // the label and colour show in MenuImageList only if the theme lacks that icon; index 10 has
    // no name and is drawn, while index 0 tries "folder-open" first.
    switch (index) {
    case 0:
        return {Shape::OpenFolder, "", 0xFFE8B830, "folder-open"};
    case 1:
        return {Shape::Folder, "", 0xFFE8B830, "folder"};
    case 2:
        return {Shape::Sheet, "01", 0xFF606060, "text-x-generic"};
    case 3:
        return {Shape::Windows, "", 0xFF3060C0, "window-new"};
    case 4: // a terminal prompt: shell scripts, not batch files
        return {Shape::Console, "$_", 0xFF1C3024, "application-x-shellscript"};
    case 5:
        return {Shape::Gear, "", 0xFF707070, "preferences-system"};
    case 6:
        return {Shape::Power, "", 0xFFD02020, "application-exit"};
    case 10:
        return {Shape::Sheet, "TAG", 0xFF4080A0, ""};
    case 11:
        return {Shape::Sheet, "CTD", 0xFF2070B0, ""};
    case 17:
        return {Shape::Windows, "", 0xFF20A060, "emblem-symbolic-link"};
    case 21:
        return {Shape::Sheet, "?", 0xFF3060C0, "help-contents"};
    // Needs its own entry to stay blank, since an index without one gets the plain sheet. The
    // colour 0 is not used, as nothing is drawn.
    case 22:
        return {Shape::Empty, "", 0, ""};
    case 23:
        return {Shape::Sheet, "IMG", 0xFF20A040, "image-x-generic"};
    case 24:
        return {Shape::MediaFolder, "", 0xFFE8B830, "video-x-generic"};
    case 29:
        return {Shape::Logo, "", 0xFF6030A0, ""};
    case 33:
        return {Shape::Line, "", 0xFF3070E0, ""};
    case 34:
        return {Shape::Badge, "S", 0xFF203050, ""};
    case 35:
        return {Shape::Globe, "", 0xFF2080D0, "text-html"};
    case 36:
        return {Shape::GearFolder, "", 0xFFE8B830, "folder-remote"};
    case 37:
        return {Shape::Mail, "@", 0xFFD03030, "mail-send"};
    case 38:
        return {Shape::SecureGlobe, "", 0xFF2080D0, ""};
    case 40:
        return {Shape::Windows, "", 0xFF8040C0, ""};
    case 41:
        return {Shape::Sheet, "ODS", 0xFF20A040, "x-office-spreadsheet"};
    case 42:
        return {Shape::Sheet, "ODT", 0xFF2060C0, "x-office-document"};
    case 43:
        return {Shape::Sheet, "TXT", 0xFF606060, "text-x-generic"};
    case 45:
        return {Shape::Sheet, "DOC", 0xFF2050B0, "x-office-document"};
    case 46:
        return {Shape::Sheet, "CFG", 0xFF8060A0, "text-x-script"};
    case 47:
        return {Shape::Sheet, "DOCX", 0xFF2050B0, "x-office-document"};
    case 48:
        return {Shape::Sheet, "XML", 0xFFC06020, "text-xml"};
    case 55:
        return {Shape::Sheet, "EXE", 0xFF505050, "application-x-executable"};
    case 56:
        return {Shape::Console, "C:", 0xFF202020, "utilities-terminal"};
    case 57:
        return {Shape::Sheet, "BAT", 0xFF404040, "text-x-script"};
    case 59:
        return {Shape::Tile, "x", 0xFFD02020, "window-close"};
    case 60:
        return {Shape::Arrow, "", 0xFF20A040, "view-refresh"};
    case 62:
        return {Shape::Console, ">", 0xFF305070, "text-x-script"};
    case 72:
        return {Shape::Diamond, "", 0xFFD02030, ""};
    case 73:
        return {Shape::SearchFolder, "", 0xFFE8B830, "folder-saved-search"};
    case 74:
        return {Shape::Badge, "L", 0xFF303030, ""};
    case 75:
        return {Shape::Sheet, "ePUB", 0xFF80A020, ""};
    case 78:
        return {Shape::Sheet, "azw", 0xFFE08020, ""};
    case 79:
        return {Shape::Sheet, "mobi", 0xFF4070A0, ""};
    case 84:
        return {Shape::Sheet, "?", 0xFFE0B000, "help-contents"};
    case 88:
        return {Shape::Arrow, "", 0xFF109030, "view-refresh"};
    case 93:
        return {Shape::Sheet, "WEB", 0xFF2080D0, ""};
    case 94:
        return {Shape::ZipFolder, "", 0xFFE8B830, "package-x-generic"};
    case 95:
        return {Shape::Sheet, "RTF", 0xFF2060A0, "text-rtf"};
    case 97:
        return {Shape::Badge, "P", 0xFF2060C0, ""};
    case 102:
        return {Shape::Badge, "7z", 0xFF202020, ""};
    default:
        return {Shape::Sheet, "", 0xFF808080, ""};
    }
}

// Draws a white page with a cut corner, and on it either a coloured band with the label or,
// without a label, four text lines in the colour.
void drawSheet(QPainter &p, const QRectF &r, const Picture &pic)
{
    // The rectangle is square, so its width serves for heights as well.
    const qreal s = r.width();
    QPainterPath sheet;
    sheet.moveTo(r.left() + s * 0.18, r.top() + s * 0.05);
    sheet.lineTo(r.left() + s * 0.62, r.top() + s * 0.05);
    // The cut runs 0.22 of the side both across and down, which makes it a 45 degree corner.
    sheet.lineTo(r.left() + s * 0.84, r.top() + s * 0.27);
    sheet.lineTo(r.left() + s * 0.84, r.top() + s * 0.95);
    sheet.lineTo(r.left() + s * 0.18, r.top() + s * 0.95);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), s / 22.0));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    if (*pic.label) {
        const QRectF band(r.left() + s * 0.02, r.top() + s * 0.5, s * 0.96, s * 0.36);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(pic.color));
        p.drawRoundedRect(band, s * 0.06, s * 0.06);
        QFont font;
        font.setBold(true);
        // Labels of more than three letters get a smaller font to fit the band. At a side of 22,
        // "TXT" gets 6 pixels and "DOCX" 5; at 16, "DOCX" would come to 3 and is held at 4. The
        // floor also keeps the size above zero, which setPixelSize() requires.
        font.setPixelSize(qMax(4, int(s * (qstrlen(pic.label) > 3 ? 0.24 : 0.3))));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(band, Qt::AlignCenter, QString::fromLatin1(pic.label));
    } else {
        p.setPen(QPen(QColor::fromRgba(pic.color), s / 22.0));
        // The lines lie at 0.40, 0.52, 0.64 and 0.76 of the height.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(r.left() + s * 0.3, r.top() + s * (0.4 + 0.12 * i)),
                       QPointF(r.left() + s * 0.72, r.top() + s * (0.4 + 0.12 * i)));
    }
}

// Paints from back to front: the tab, the darker back, then the front in the full colour. The
// order matters, as each layer hides part of the one before.
void drawFolder(QPainter &p, const QRectF &r, QColor color, bool open)
{
    const qreal s = r.width();
    p.setPen(QPen(color.darker(160), s / 22.0));
    p.setBrush(color.darker(115));
    p.drawRoundedRect(QRectF(r.left() + s * 0.06, r.top() + s * 0.2, s * 0.4, s * 0.2), s * 0.05, s * 0.05);
    // Starts at 0.28, above the tab's lower edge at 0.40, so the tab's rounded bottom corners are
    // covered.
    p.drawRect(QRectF(r.left() + s * 0.06, r.top() + s * 0.28, s * 0.88, s * 0.6));
    p.setBrush(color);
    if (open) {
        // The open front is a slanted flap: its top edge is shifted right against its bottom edge,
        // and it starts lower than the closed front, so more of the back shows.
        QPainterPath front;
        front.moveTo(r.left() + s * 0.2, r.top() + s * 0.45);
        front.lineTo(r.left() + s * 0.98, r.top() + s * 0.45);
        front.lineTo(r.left() + s * 0.86, r.top() + s * 0.88);
        front.lineTo(r.left() + s * 0.06, r.top() + s * 0.88);
        front.closeSubpath();
        p.drawPath(front);
    } else {
        p.drawRect(QRectF(r.left() + s * 0.06, r.top() + s * 0.38, s * 0.88, s * 0.5));
    }
}

// Draws one picture into the square. It leaves its pen, brush, font and render hints set on the
// painter, and relies on the caller to save and restore them, as DrawnIconEngine::paint() does.
void drawPicture(QPainter &p, const QRectF &r, const Picture &pic)
{
    const qreal s = r.width();
    const QColor color = QColor::fromRgba(pic.color);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A margin of 0.08 on each side leaves 0.84 of the square for the shapes that use it.
    const QRectF inner = r.adjusted(s * 0.08, s * 0.08, -s * 0.08, -s * 0.08);
    // A new Shape needs a case here; without one its picture stays blank.
    switch (pic.shape) {
    case Shape::Sheet:
        drawSheet(p, r, pic);
        break;
    case Shape::OpenFolder:
    case Shape::Folder:
        drawFolder(p, r, color, pic.shape == Shape::OpenFolder);
        break;
    case Shape::SearchFolder:
    case Shape::ZipFolder:
    case Shape::MediaFolder:
    case Shape::GearFolder: {
        drawFolder(p, r, color, false);
        // The mark goes over the folder's lower right part, from 0.45 to 0.95 both ways, so it
        // must be drawn after the folder.
        const QRectF mark(r.left() + s * 0.45, r.top() + s * 0.45, s * 0.5, s * 0.5);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), s / 12.0));
        p.setBrush(Qt::NoBrush);
        if (pic.shape == Shape::SearchFolder) {
            p.drawEllipse(mark.adjusted(0, 0, -s * 0.15, -s * 0.15));
            // The lens is a circle centred at 0.625 with radius 0.175, so its rim crosses the
            // diagonal at about 0.75. The handle starts there, at 0.70 plus 0.05, and runs to the
            // corner at 0.95.
            p.drawLine(mark.center() + QPointF(s * 0.05, s * 0.05), mark.bottomRight());
        } else if (pic.shape == Shape::ZipFolder) {
            // Four short strokes one below the other, from 0.35 to 0.74 of the height, form the
            // zip's teeth.
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(r.left() + s * 0.5, r.top() + s * (0.35 + 0.13 * i)),
                           QPointF(r.left() + s * 0.6, r.top() + s * (0.35 + 0.13 * i)));
        } else if (pic.shape == Shape::MediaFolder) {
            p.setBrush(QColor(0x30, 0x30, 0x30));
            p.drawRect(mark.adjusted(0, s * 0.1, 0, -s * 0.05));
        } else {
            p.drawEllipse(mark.adjusted(s * 0.08, s * 0.08, -s * 0.08, -s * 0.08));
        }
        break;
    }
    case Shape::Windows:
        p.setPen(QPen(color.darker(150), s / 22.0));
        // The second window is shifted by 0.28 right and down and painted over the first. The tops
        // lie at 0.10 and 0.38, so the first one's title strip stays visible.
        for (int i = 0; i < 2; ++i) {
            const QRectF w(r.left() + s * (0.08 + 0.28 * i), r.top() + s * (0.1 + 0.28 * i), s * 0.6,
                           s * 0.52);
            p.setBrush(Qt::white);
            p.drawRect(w);
            p.setBrush(color);
            p.drawRect(QRectF(w.left(), w.top(), w.width(), s * 0.12));
        }
        break;
    case Shape::Gear: {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // The teeth are drawn around the origin, moved to the square's centre. The restore() after
        // the loop is needed because the discs are placed in the original coordinates again.
        p.save();
        p.translate(r.center());
        // Eight teeth at steps of 45 degrees make the full turn.
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-s * 0.08, -s * 0.46, s * 0.16, s * 0.2));
            p.rotate(45);
        }
        p.restore();
        // Each tooth reaches from 0.26 to 0.46 of the side from the centre; the disc of radius
        // 0.32 comes afterwards and hides the inner ends.
        p.drawEllipse(r.center(), s * 0.32, s * 0.32);
        p.setBrush(Qt::white);
        p.drawEllipse(r.center(), s * 0.12, s * 0.12);
        break;
    }
    case Shape::Power:
        p.setPen(QPen(color, s * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // From 120 degrees a span of 300 ends at 420, which is 60, leaving a gap of 60 degrees at
        // the top for the upright stroke.
        p.drawArc(inner.adjusted(s * 0.05, s * 0.08, -s * 0.05, 0), 120 * 16, 300 * 16);
        p.drawLine(QPointF(r.center().x(), r.top() + s * 0.1), QPointF(r.center().x(), r.center().y()));
        break;
    case Shape::Globe:
    case Shape::SecureGlobe:
        p.setPen(QPen(color.darker(140), s / 18.0));
        p.setBrush(color.lighter(150));
        p.drawEllipse(inner);
        // The narrow ellipse stands for the meridians and the line below for the equator.
        p.drawEllipse(QRectF(inner.center().x() - inner.width() * 0.22, inner.top(), inner.width() * 0.44,
                             inner.height()));
        p.drawLine(QPointF(inner.left(), inner.center().y()), QPointF(inner.right(), inner.center().y()));
        if (pic.shape == Shape::SecureGlobe) {
            p.setBrush(QColor(0xE0, 0xB0, 0x20));
            p.setPen(QPen(QColor(0x60, 0x40, 0x00), s / 22.0));
            // The padlock is a plain gold block over the globe's lower right, drawn last to lie on
            // top.
            p.drawRect(QRectF(r.left() + s * 0.55, r.top() + s * 0.6, s * 0.38, s * 0.32));
        }
        break;
    case Shape::Mail:
    case Shape::Tile:
    case Shape::Badge:
    case Shape::Console: {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        if (pic.shape == Shape::Badge)
            p.drawEllipse(inner);
        else
            p.drawRoundedRect(inner, s * 0.12, s * 0.12);
        QFont font;
        font.setBold(true);
        // Half the side, so 11 pixels at a side of 22; the floor of 4 matters only for sides under
        // 10.
        font.setPixelSize(qMax(4, int(s * 0.5)));
        p.setFont(font);
        p.setPen(pic.shape == Shape::Console ? QColor(0x40, 0xFF, 0x40) : QColor(Qt::white));
        p.drawText(inner, Qt::AlignCenter, QString::fromLatin1(pic.label));
        break;
    }
    case Shape::Arrow: {
        p.setPen(QPen(color, s * 0.14, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Runs counter-clockwise from 60 to 340 degrees and leaves the gap at the right. The arrow
        // head sits on the end at 60 degrees and points right into the gap.
        p.drawArc(inner.adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06), 60 * 16, 280 * 16);
        QPainterPath head;
        head.moveTo(r.left() + s * 0.62, r.top() + s * 0.04);
        head.lineTo(r.left() + s * 0.92, r.top() + s * 0.22);
        head.lineTo(r.left() + s * 0.6, r.top() + s * 0.4);
        head.closeSubpath();
        // Without this the thick round pen of the arc would also outline the head and swell it.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(head);
        break;
    }
    case Shape::Line:
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), s / 22.0));
        p.drawLine(QPointF(r.left() + s * 0.2, r.center().y()), QPointF(r.right(), r.center().y()));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // The dot spans 0.03 to 0.21 of the width, so it covers the line's start at 0.20 and the
        // two join without a gap.
        p.drawEllipse(QPointF(r.left() + s * 0.12, r.center().y()), s * 0.09, s * 0.09);
        break;
    case Shape::Diamond: {
        QPainterPath d;
        // The corners are the midpoints of the inner square's sides.
        d.moveTo(r.center().x(), inner.top());
        d.lineTo(inner.right(), r.center().y());
        d.lineTo(r.center().x(), inner.bottom());
        d.lineTo(inner.left(), r.center().y());
        d.closeSubpath();
        p.setPen(QPen(color.darker(150), s / 22.0));
        p.setBrush(color);
        p.drawPath(d);
        break;
    }
    case Shape::Logo: {
        // A quill over a tray.
        p.setPen(Qt::NoPen);
        // The tray's colour is fixed; only the quill takes the colour of the table.
        p.setBrush(QColor(0x40, 0x40, 0x50));
        p.drawRoundedRect(QRectF(r.left() + s * 0.08, r.top() + s * 0.72, s * 0.84, s * 0.2), s * 0.05,
                          s * 0.05);
        QPainterPath quill;
        quill.moveTo(r.left() + s * 0.3, r.top() + s * 0.7);
        // One curve goes up from the tip at 0.30, 0.70 to the feather's end at 0.90, 0.05, and the
        // second returns to the tip, which closes the outline. The tip ends just above the tray's
        // top edge at 0.72.
        quill.cubicTo(r.left() + s * 0.35, r.top() + s * 0.3, r.left() + s * 0.7, r.top() + s * 0.1,
                      r.left() + s * 0.9, r.top() + s * 0.05);
        quill.cubicTo(r.left() + s * 0.8, r.top() + s * 0.35, r.left() + s * 0.6, r.top() + s * 0.55,
                      r.left() + s * 0.3, r.top() + s * 0.7);
        p.setBrush(color);
        p.drawPath(quill);
        break;
    }
    case Shape::Empty:
        // Nothing is painted, so the pixmap stays transparent and the item shows a blank space.
        break;
    }
}

} // namespace

QIcon drawnMenuImage(int index)
{
    // Numbers out of range are clamped: -1 gives index 0, the open folder, and 500 gives 103,
    // which has no entry and so shows the plain sheet.
    const int bounded = qBound(0, index, 103);
    return drawnIcon(
        [bounded](QPainter &p, const QRectF &square) { drawPicture(p, square, pictureFor(bounded)); });
}

int MenuImageList::count() const
{
    // One more than the highest index, 103, to which icon() and drawnMenuImage() clamp; the three
    // numbers must change together.
    return 104;
}

QIcon MenuImageList::icon(int index) const
{
    // Clamped before the cache is used, so numbers out of range share the entry of the nearest
    // end.
    index = qBound(0, index, 103);
    QIcon &cached = m_cache[index];
    // An entry is filled at its first request, and the choice between theme and drawn picture then
    // stands for the life of the list.
    if (cached.isNull()) {
        const Picture picture = pictureFor(index);
        const QIcon themed =
            *picture.themeName ? QIcon::fromTheme(QLatin1String(picture.themeName)) : QIcon();
        // The theme may not have the icon, and the drawn picture then takes its place.
        cached = themed.isNull() ? drawnMenuImage(index) : themed;
    }
    return cached;
}
