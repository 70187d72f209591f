/*
 * Styles script text for QScintilla in whole lines. styleText fetches each line from the editor,
 * gets its spans from QTXLineStyles and hands their styles on in text order, while the colour and
 * font methods answer for the same QTXStyle numbers. Nothing is remembered from one line to the
 * next.
 */
#include "gui/editor/qtxlexer.h"

#include "core/editor/qtxsyntax.h"

#include <Qsci/qsciscintilla.h>

QTXLexer::QTXLexer(const QFont &font, QObject *parent) : QsciLexerCustom(parent), m_font(font)
{
    setDefaultFont(font);
}

const char *QTXLexer::language() const
{
    return "QTX";
}

QString QTXLexer::description(int style) const
{
    switch (QTXStyle(style)) {
    case QTXStyle::Default:
        return tr("Default");
    case QTXStyle::Comment:
        return tr("Comment");
    case QTXStyle::Label:
        return tr("Label");
    case QTXStyle::Command:
        return tr("Command");
    case QTXStyle::SubCommand:
        return tr("Sub-command");
    case QTXStyle::Unknown:
        return tr("Unknown command");
    case QTXStyle::Variable:
        return tr("Variable");
    case QTXStyle::Symbol:
        return tr("Symbol");
    }
    // A number outside QTXStyle gets an empty text, which QScintilla takes as a style not in use.
    return {};
}

QColor QTXLexer::defaultColor(int style) const
{
    switch (QTXStyle(style)) {
    case QTXStyle::Comment:
        return QColor(0x00, 0x80, 0x00);
    case QTXStyle::Label:
    case QTXStyle::Symbol:
        return QColor(0x80, 0x00, 0x00);
    case QTXStyle::Command:
    case QTXStyle::SubCommand:
        return QColor(0x00, 0x00, 0x80);
    case QTXStyle::Unknown:
        return QColor(0xFF, 0x00, 0x00);
    case QTXStyle::Variable:
        return QColor(0xC0, 0x00, 0x00);
    case QTXStyle::Default:
        break;
    }
    return QColor(Qt::black);
}

QFont QTXLexer::defaultFont(int style) const
{
    QFont font = m_font;
    font.setBold(style == int(QTXStyle::Command) || style == int(QTXStyle::Label));
    font.setItalic(style == int(QTXStyle::Comment));
    return font;
}

void QTXLexer::styleText(int start, int end)
{
    QsciScintilla *edit = editor();
    if (!edit)
        return;
    // Whole lines: a line's styles depend on all of it.
    const int firstLine = int(edit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start));
    const int lastLine = int(edit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, end));
    startStyling(int(edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, firstLine)));
    for (int line = firstLine; line <= lastLine; ++line) {
        const QString text = edit->text(line); // with its line break
        qsizetype done = 0;                    // characters styled so far
        const auto styleUpTo = [&](qsizetype to, QTXStyle style) {
            // Scintilla counts bytes where QString counts UTF-16 units, so the piece is measured
            // as UTF-8: "é=" is 2 characters but 3 bytes.
            if (to > done)
                setStyling(int(QStringView(text).sliced(done, to - done).toUtf8().size()), int(style));
            done = to;
        };
        // The spans must come in ascending order, as styling only runs forward. In a line of 10
        // characters, a span at 4 of length 3 gives 0-4 Default, 4-7 its own style and 7-10
        // Default.
        for (const QTXSpan &span : QTXLineStyles(text)) {
            styleUpTo(span.start, QTXStyle::Default);
            styleUpTo(span.start + span.length, span.style);
        }
        // The tail and line break need a style too: setStyling goes on where the last call ended,
        // so skipped characters would shift the next line's styles.
        styleUpTo(text.size(), QTXStyle::Default);
    }
}

// Its meta-object here, not in the library's common moc file, so that the
// tray program links no QScintilla: the editor module carries it.
#include "moc_qtxlexer.cpp"
