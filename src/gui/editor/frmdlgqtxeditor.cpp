/*
 * Edits a script in a QScintilla widget inside a dialog, driven by one table of commands that
 * feeds a main menu, a ribbon and, through the main menu, a context menu. The constructor builds
 * the text widget before the commands, because the commands' layout and tab order refer to it.
 * Loading decodes the bytes and remembers their encoding and byte-order mark, and saving encodes
 * the text the same way. Scintilla's modified flag drives the star in the title and the question
 * asked before text is given up. Its change notifications drive the coloured bar beside the lines,
 * which a load clears and a save recolours.
 */
#include "gui/editor/frmdlgqtxeditor.h"

#include "core/common/texthelpers.h"
#include "gui/common/placement.h"
#include "gui/common/traywindows.h"
#include "gui/editor/frmdlgctdviewer.h"
#include "gui/editor/qtxlexer.h"

#include <Qsci/qsciscintilla.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// The change bar: lines changed since the last save, and lines saved since
// the file was opened.
constexpr int kChangedMarker = 1;
// Marker numbers serve as bit positions in Scintilla's masks: 1 << 1 is 2 for changed, 1 << 2 is 4
// for saved.
constexpr int kSavedMarker = 2;
constexpr int kNumberMargin = 0;
constexpr int kChangeMargin = 1;

// The size is 13 pixels turned into points: 13 * 72 / 96 = 9.75. The style hint matters where
// Courier New is not installed: the substitute is then looked for among the typewriter fonts.
QFont editorFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
    font.setFixedPitch(true);
    // 13 pixels at 96 dots per inch. Scintilla takes sizes in points only.
    font.setPointSizeF(9.75);
    return font;
}

// A script's text as the runner reads it: a byte-order mark chooses the
// encoding and is dropped, anything else is UTF-8. Bytes that are not UTF-8
// are taken as Latin-1, so that saving the text again loses none of them.
struct DecodedText {
    QString text;
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    // Kept so that SaveToFile can write the mark again; it stays false for text taken as Latin-1.
    bool byteOrderMark = false;
};

DecodedText decodeText(const QByteArray &bytes)
{
    DecodedText decoded;
    // Only a byte-order mark is recognised here; without one the result is empty and value_or
    // falls back to UTF-8.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    decoded.byteOrderMark = marked.has_value();
    decoded.encoding = marked.value_or(QStringConverter::Utf8);
    // Stateless makes an incomplete sequence at the end of the bytes an error instead of something
    // held back for a next call, so a text cut off inside a character also reaches the Latin-1
    // branch.
    QStringDecoder decoder(decoded.encoding, QStringConverter::Flag::Stateless);
    decoded.text = decoder.decode(bytes);
    // hasError is meaningful only after the assignment above has run the conversion. For example,
    // a lone byte E9 between ASCII letters is not valid UTF-8, so the whole text is read again as
    // Latin-1, where each byte is one character. A marked text is not tried again, since its mark
    // has settled the encoding.
    if (decoder.hasError() && !decoded.byteOrderMark) {
        decoded.encoding = QStringConverter::Latin1;
        decoded.text = QString::fromLatin1(bytes);
    }
    // The emptiness test must come first, as front() may not be called on an empty string.
    if (!decoded.text.isEmpty() && decoded.text.front() == QChar::ByteOrderMark)
        decoded.text.remove(0, 1);
    return decoded;
}

// Pads to at least four digits: 7 gives "0007", while 12345 keeps its five.
QString lineNumberText(int line)
{
    return QStringLiteral("%1").arg(line, 4, 10, QLatin1Char('0'));
}

} // namespace

TfrmDLGQTXEditor::TfrmDLGQTXEditor(DialogService &dialogs, TrayWindows &windows, QString dataFolder,
                                   QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_windows(windows), m_dataFolder(std::move(dataFolder))
{
    setObjectName(QStringLiteral("frmDLGQTXEditor"));
    setWindowTitle(tr("QTX Editor"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Only the starting size: buildCommands widens the window when the ribbon needs more room.
    resize(916, 619);

    buildEditor();
    buildCommands();

    tmrUpdate = new QTimer(this);
    tmrUpdate->setObjectName(QStringLiteral("tmrUpdate"));
    // EditedFileName is a public field that a caller can set without any signal, so the title is
    // brought up to date by polling, four times a second. The direct call below sets it at once
    // instead of after the first interval.
    tmrUpdate->setInterval(250);
    connect(tmrUpdate, &QTimer::timeout, this, &TfrmDLGQTXEditor::tmrUpdateTimer);
    tmrUpdate->start();
    tmrUpdateTimer();
}

void TfrmDLGQTXEditor::buildEditor()
{
    synEdit = new QsciScintilla(this);
    synEdit->setObjectName(QStringLiteral("synEdit"));
    synEdit->setAccessibleName(tr("Script text"));
    // Its frame is where the focus shows (the caret alone is a thin mark).
    synEdit->setFrameShape(QFrame::StyledPanel);
    // The widget holds the text as UTF-8 whatever encoding the file has; the file's own encoding
    // matters only in decodeText and SaveToFile.
    synEdit->setUtf8(true);
    // Holds for a script that was never loaded; LoadFromFile sets the mode to match the file.
    synEdit->setEolMode(QsciScintilla::EolUnix);
    synEdit->setIndentationWidth(4);
    synEdit->setTabWidth(4);
    synEdit->setAutoIndent(true);
    // Scintilla starts with a fixed scroll width far wider than a short script. Starting from 1
    // with tracking on, the width grows with the widest line displayed, so the horizontal bar
    // appears only when it is needed.
    synEdit->SendScintilla(QsciScintilla::SCI_SETSCROLLWIDTHTRACKING, 1);
    synEdit->SendScintilla(QsciScintilla::SCI_SETSCROLLWIDTH, 1);

    // The filter sees key presses before the widget does, which lets eventFilter take Escape and
    // Ctrl+Tab away from it.
    synEdit->installEventFilter(this);

    // setLexer does not take ownership, so the lexer is made a child of the text widget and is
    // deleted with it.
    synQTX = new QTXLexer(editorFont(), synEdit);
    synQTX->setObjectName(QStringLiteral("synQTX"));
    synEdit->setLexer(synQTX);

    synEdit->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    synEdit->SendScintilla(QsciScintilla::SCI_STYLESETBOLD, QsciScintillaBase::STYLE_BRACELIGHT, 1);

    // The gutter: line numbers counted from 0 as the runner's log counts
    // them, then the change bar.
    const QColor buttonFace = palette().color(QPalette::Button);
    synEdit->setMarginsBackgroundColor(buttonFace);
    // A text margin shows what setMarginText gives each line. Scintilla's own number margin would
    // count from 1, so updateLineNumbers supplies the texts.
    synEdit->setMarginType(kNumberMargin, QsciScintilla::TextMarginRightJustified);
    synEdit->setMarginWidth(kNumberMargin, 62);
    synEdit->setMarginType(kChangeMargin, QsciScintilla::SymbolMargin);
    synEdit->setMarginWidth(kChangeMargin, 6);
    // With no bits set, no marker is drawn among the numbers.
    synEdit->setMarginMarkerMask(kNumberMargin, 0);
    // The mask is 2 | 4 = 6. A marker that no margin accepts is shown by Scintilla as a background
    // colour across the whole line, so a new marker for the bar must be added here too.
    synEdit->setMarginMarkerMask(kChangeMargin, (1 << kChangedMarker) | (1 << kSavedMarker));
    synEdit->markerDefine(QsciScintilla::FullRectangle, kChangedMarker);
    synEdit->setMarkerBackgroundColor(QColor(0xFC, 0xE9, 0x00), kChangedMarker);
    synEdit->markerDefine(QsciScintilla::FullRectangle, kSavedMarker);
    synEdit->setMarkerBackgroundColor(QColor(0x00, 0xC0, 0x00), kSavedMarker);
    // This notification follows scrolling as well as changes of text or selection, so lines that
    // scroll into view get their numbers.
    connect(synEdit, &QsciScintillaBase::SCN_UPDATEUI, this, &TfrmDLGQTXEditor::updateLineNumbers);
    connect(synEdit, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modificationType, const char *, int, int linesAdded) {
                markChangedLines(position, modificationType, linesAdded);
            });
    // Shows or removes the title's star at once, without waiting for the timer.
    connect(synEdit, &QsciScintilla::modificationChanged, this, &TfrmDLGQTXEditor::tmrUpdateTimer);

    synEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    // popEditor does not exist yet; the lambda reads the field when a menu is asked for, and by
    // then buildCommands has set it.
    connect(synEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popEditor->popup(synEdit->mapToGlobal(pos)); });
}

// The button starts as a child of the dialog; adding it to a pane's layout moves it into that
// pane's box.
QToolButton *TfrmDLGQTXEditor::ribbonButton(const QString &name, const QString &text, const QIcon &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setAccessibleName(text);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    return button;
}

namespace {

// The ribbon's height: its tab, a pane's title and a row of buttons.
constexpr int kRibbonHeight = 112;

} // namespace

// Each table row becomes a menu action and a ribbon button with the same handler. Rows are taken
// in order, so a menu or pane appears where its first row stands, and its entries follow the order
// of their rows. The texts are only marked with QT_TR_NOOP in the table and translated by tr()
// when used.
void TfrmDLGQTXEditor::buildCommands()
{
    struct Command {
        const char *handlerName; // the menu entry's name
        const char *buttonName;
        const char *pane;
        const char *buttonText;
        const char *menu;
        const char *menuText;
        QKeySequence shortcut;
        QStyle::StandardPixmap icon;
        // connect copies the function, so the handlers outlive this local table.
        std::function<void()> handler;
    };
    const Command commands[] = {
        {"mnuExit", "btnExit", QT_TR_NOOP("QTX"), QT_TR_NOOP("Exit"), QT_TR_NOOP("&File"),
         QT_TR_NOOP("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_F4), QStyle::SP_DialogOkButton,
         [this] { mnuExitClick(); }},
        {"mnuNew", "btnNew", QT_TR_NOOP("File"), QT_TR_NOOP("New"), QT_TR_NOOP("&File"), QT_TR_NOOP("&New"),
         QKeySequence(Qt::CTRL | Qt::Key_N), QStyle::SP_FileIcon, [this] { bntNewClick(); }},
        {"mnuOpen", "btnOpen", QT_TR_NOOP("File"), QT_TR_NOOP("Open"), QT_TR_NOOP("&File"),
         QT_TR_NOOP("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), QStyle::SP_DialogOpenButton,
         [this] { btnOpenClick(); }},
        {"mnuSave", "btnSave", QT_TR_NOOP("File"), QT_TR_NOOP("Save"), QT_TR_NOOP("&File"),
         QT_TR_NOOP("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), QStyle::SP_DialogSaveButton,
         [this] { btnSaveClick(); }},
        {"mnuSaveAs", "btnSaveAs", QT_TR_NOOP("File"), QT_TR_NOOP("Save As"), QT_TR_NOOP("&File"),
         QT_TR_NOOP("Save &As..."), QKeySequence(Qt::Key_F12), QStyle::SP_DriveFDIcon,
         [this] { btnSaveAsClick(); }},
        {"mnuCut", "btnCut", QT_TR_NOOP("Clipboard"), QT_TR_NOOP("Cut"), QT_TR_NOOP("&Edit"),
         QT_TR_NOOP("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), QStyle::SP_DialogDiscardButton,
         [this] { btnCutClick(); }},
        {"mnuCopy", "btnCopy", QT_TR_NOOP("Clipboard"), QT_TR_NOOP("Copy"), QT_TR_NOOP("&Edit"),
         QT_TR_NOOP("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), QStyle::SP_FileDialogDetailedView,
         [this] { btnCopyClick(); }},
        {"mnuPaste", "btnPaste", QT_TR_NOOP("Clipboard"), QT_TR_NOOP("Paste"), QT_TR_NOOP("&Edit"),
         QT_TR_NOOP("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), QStyle::SP_DialogApplyButton,
         [this] { btnPasteClick(); }},
        {"mnuUndo", "btnUndo", QT_TR_NOOP("Edit"), QT_TR_NOOP("Undo"), QT_TR_NOOP("&Edit"),
         QT_TR_NOOP("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), QStyle::SP_ArrowBack,
         [this] { mnuUndoClick(); }},
        {"mnuRedo", "btnRedo", QT_TR_NOOP("Edit"), QT_TR_NOOP("Redo"), QT_TR_NOOP("&Edit"),
         QT_TR_NOOP("&Redo"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z), QStyle::SP_ArrowForward,
         [this] { mnuRedoClick(); }},
        {"mnuInsertDir", "btnInsertDir", QT_TR_NOOP("Insert"), QT_TR_NOOP("Directory"), QT_TR_NOOP("&Insert"),
         QT_TR_NOOP("Directory Name"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), QStyle::SP_DirIcon,
         [this] { btnInsertDirClick(); }},
        {"mnuInsertFiles", "btnInsertFiles", QT_TR_NOOP("Insert"), QT_TR_NOOP("File(s)"),
         QT_TR_NOOP("&Insert"), QT_TR_NOOP("File Name(s)"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F),
         QStyle::SP_FileLinkIcon, [this] { btnInsertFilesClick(); }},
        {"mnuFromFile", "btnFromFile", QT_TR_NOOP("Insert"), QT_TR_NOOP("From File..."),
         QT_TR_NOOP("&Insert"), QT_TR_NOOP("From File..."),
         QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_F), QStyle::SP_FileDialogContentsView,
         [this] { mnuFromFileClick(); }},
        {"mnuHelpContents", "btnHelpContents", QT_TR_NOOP("Help"), QT_TR_NOOP("Contents"),
         QT_TR_NOOP("&Help"), QT_TR_NOOP("Contents"), QKeySequence(Qt::Key_F1), QStyle::SP_DialogHelpButton,
         [this] { mnuHelpContentsClick(); }},
        {"mnuCTDFile", "btnCTDFile", QT_TR_NOOP("Help"), QT_TR_NOOP("QTX Info"), QT_TR_NOOP("&Help"),
         QT_TR_NOOP("&QTX File Description"), QKeySequence(Qt::ALT | Qt::Key_F1),
         QStyle::SP_FileDialogInfoView, [this] { mnuCTDFileClick(); }},
        {"mnuHelpAbout", "btnHelpAbout", QT_TR_NOOP("Help"), QT_TR_NOOP("About"), QT_TR_NOOP("&Help"),
         QT_TR_NOOP("About"), QKeySequence(Qt::CTRL | Qt::Key_F1), QStyle::SP_MessageBoxInformation,
         [this] { mnuHelpAboutClick(); }},
    };

    mnuMain = new QMenuBar(this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    spkQTXEditor = new QTabWidget(this);
    spkQTXEditor->setObjectName(QStringLiteral("spkQTXEditor"));
    spkQTXEditor->setFixedHeight(kRibbonHeight);
    // The ribbon scrolls sideways rather than widen the window past the
    // screen: its captions run longer in some languages.
    auto *scroller = new QScrollArea(spkQTXEditor);
    scroller->setObjectName(QStringLiteral("ribbonScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Tab goes to the ribbon's buttons, not to the area holding them.
    scroller->setFocusPolicy(Qt::NoFocus);
    // Lets the ribbon's content fill the visible area when there is room to spare; the stretch
    // after the last pane then takes up the excess.
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Room for the scroll bar only while it shows.
    connect(scroller->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this, scroller](int, int max) {
        // The range's maximum is above 0 only when the content is wider than the view. With a bar
        // 16 pixels high, the ribbon grows from 112 to 128 and shrinks back when the bar goes.
        const int bar = scroller->horizontalScrollBar()->sizeHint().height();
        spkQTXEditor->setFixedHeight(kRibbonHeight + (max > 0 ? bar : 0));
    });
    auto *general = new QWidget(scroller);
    auto *panes = new QHBoxLayout(general);
    panes->setContentsMargins(2, 0, 2, 0);
    // The content needs its layout before it is handed to the scroll area; with a layout added
    // later it would not be visible.
    scroller->setWidget(general);
    spkQTXEditor->addTab(scroller, tr("General"));

    QHash<QString, QMenu *> menus;
    QHash<QString, QHBoxLayout *> paneLayouts;
    QToolButton *lastRibbonButton = nullptr;
    for (const Command &c : commands) {
        // The untranslated title is the key, so grouping does not depend on the language, and the
        // File menu can be looked up by it below.
        const QString menuTitle = QString::fromLatin1(c.menu);
        // operator[] adds a null entry for a new title, and assigning through the reference stores
        // the new menu in the hash. The reference holds only until the next insertion into this
        // hash, so it must not be kept beyond this pass.
        QMenu *&menu = menus[menuTitle];
        if (!menu)
            menu = mnuMain->addMenu(tr(c.menu));
        QAction *action = menu->addAction(tr(c.menuText));
        // This name is the key by which findChild finds Exit and the context menu's counterparts
        // below.
        action->setObjectName(QString::fromLatin1(c.handlerName));
        // Only the menu action carries the shortcut. Were the button to claim the same keys, Qt
        // would treat them as ambiguous and trigger neither.
        action->setShortcut(c.shortcut);
        connect(action, &QAction::triggered, this, c.handler);

        const QString paneTitle = QString::fromLatin1(c.pane);
        QHBoxLayout *&paneLayout = paneLayouts[paneTitle];
        if (!paneLayout) {
            auto *pane = new QGroupBox(tr(c.pane), general);
            pane->setObjectName(QStringLiteral("pane") + paneTitle);
            paneLayout = new QHBoxLayout(pane);
            paneLayout->setContentsMargins(2, 0, 2, 0);
            panes->addWidget(pane);
        }
        QToolButton *button =
            ribbonButton(QString::fromLatin1(c.buttonName), tr(c.buttonText), style()->standardIcon(c.icon));
        // The menu text loses its mnemonic sign here: "Cu&t" with Ctrl+X reads "Cut (Ctrl+X)".
        // Both values go into one arg call, so a percent sign in the first is not taken for a
        // place to fill.
        button->setToolTip(QStringLiteral("%1 (%2)").arg(tr(c.menuText).remove(u'&'),
                                                         c.shortcut.toString(QKeySequence::NativeText)));
        connect(button, &QToolButton::clicked, this, c.handler);
        paneLayout->addWidget(button);
        lastRibbonButton = button;
    }
    panes->addStretch(1);
    // Exit ends the File menu, below a line, although its ribbon button
    // comes first.
    QMenu *file = menus.value(QStringLiteral("&File"));
    QAction *exit = mnuMain->findChild<QAction *>(QStringLiteral("mnuExit"));
    // Removing an action does not delete it, so the same object goes back in below with its
    // shortcut and connection intact.
    file->removeAction(exit);
    file->addSeparator();
    file->addAction(exit);

    // The context menu: the same handlers; its entries show the shortcuts
    // the main menu carries.
    popEditor = new QMenu(this);
    popEditor->setObjectName(QStringLiteral("popEditor"));
    const struct {
        const char *name;
        const char *text;
        // Must be the handlerName of a row in the command table: the loop below uses the action it
        // finds without a null check.
        const char *shortcutOf;
    } popEntries[] = {
        {"popCut", QT_TR_NOOP("Cu&t"), "mnuCut"},
        {"popCopy", QT_TR_NOOP("&Copy"), "mnuCopy"},
        {"popPaste", QT_TR_NOOP("&Paste"), "mnuPaste"},
        {"popInsertDir", QT_TR_NOOP("Insert - Directory"), "mnuInsertDir"},
        {"popInsertFiles", QT_TR_NOOP("Insert - File Name(s)"), "mnuInsertFiles"},
        {"popFromFile", QT_TR_NOOP("Insert - From File"), "mnuFromFile"},
    };
    for (const auto &entry : popEntries) {
        const QAction *main = mnuMain->findChild<QAction *>(QString::fromLatin1(entry.shortcutOf));
        // What follows the tab is shown in the shortcut column as plain text, so the keys are not
        // registered a second time.
        QAction *action = popEditor->addAction(tr(entry.text) + u'\t' +
                                               main->shortcut().toString(QKeySequence::NativeText));
        action->setObjectName(QString::fromLatin1(entry.name));
        // Triggers the main menu's action rather than the handler, so the two menus cannot come to
        // do different things.
        connect(action, &QAction::triggered, main, &QAction::trigger);
        if (qstrcmp(entry.name, "popPaste") == 0)
            popEditor->addSeparator();
    }

    auto *buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Tab goes down the window: the ribbon, the text, then OK and Cancel.
    QWidget *previous = lastRibbonButton;
    // The chain starts at the last ribbon button made, so Tab enters the text after the final
    // pane.
    for (QWidget *next : {static_cast<QWidget *>(synEdit), static_cast<QWidget *>(btnOK),
                          static_cast<QWidget *>(btnCancel)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(mnuMain);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(spkQTXEditor);
    layout->addWidget(synEdit, 1);
    layout->addWidget(buttons);

    // Wide enough to show the whole ribbon when the screen has room.
    const QRect area = availableAreaUnderPointer();
    // For example, a ribbon of 1100 pixels needs 1108 with the margins used here. On a screen area
    // 1366 wide the window gets 1108; on one 1024 wide it gets 992, and the ribbon scrolls.
    const int ribbonWidth = general->sizeHint().width() + layout->contentsMargins().left() +
                            layout->contentsMargins().right() + 8;
    if (ribbonWidth > width() && !area.isEmpty())
        resize(qMin(ribbonWidth, area.width() - 32), height()); // room for the frame
}

// Nothing is touched until the bytes have been read, so a failed read leaves the text, its
// encoding and EditedFileName as they were.
bool TfrmDLGQTXEditor::LoadFromFile(const QString &fileName)
{
    const std::optional<QByteArray> bytes = readFile(fileName, tr("Cannot open \"%1\": %2"));
    if (!bytes)
        return false;
    // Saved again as it came: the same encoding, with or without its mark.
    DecodedText decoded = decodeText(*bytes);
    m_encoding = decoded.encoding;
    m_byteOrderMark = decoded.byteOrderMark;
    const QString &text = decoded.text;

    // setText reports the new text as an insertion; without this flag markChangedLines would mark
    // every loaded line as changed.
    m_loading = true;
    // "\r\n" has to be tested first, since it also contains "\r". One such pair is enough:
    // "a\r\nb\nc" is taken as Windows text. The mode decides the breaks typed or inserted later
    // and does not convert those already present.
    synEdit->setEolMode(text.contains(u"\r\n") ? QsciScintilla::EolWindows
                        : text.contains(u'\r') ? QsciScintilla::EolMac
                                               : QsciScintilla::EolUnix);
    synEdit->setText(text);
    // Otherwise Undo could reach back into the text shown before the load.
    synEdit->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    synEdit->setModified(false);
    synEdit->markerDeleteAll();
    m_loading = false;
    EditedFileName = fileName;
    // The title may have been refreshed by setModified while EditedFileName still held the old
    // name.
    tmrUpdateTimer();
    return true;
}

// Leaves EditedFileName alone; Save As changes it itself once the write has succeeded.
bool TfrmDLGQTXEditor::SaveToFile(const QString &fileName)
{
    QStringEncoder encoder(m_encoding, m_byteOrderMark ? QStringConverter::Flag::WriteBom
                                                       : QStringConverter::Flag::Default);
    const QByteArray bytes = encoder.encode(synEdit->text());
    QSaveFile file(fileName);
    // The tests run in order, so commit, which puts the new file in place of the old, is reached
    // only when all bytes were accepted. On an earlier failure the QSaveFile is destroyed
    // uncommitted and the target keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_dialogs.showError(tr("Cannot save \"%1\": %2").arg(fileName, file.errorString()));
        return false;
    }
    // Sets Scintilla's save point: undoing past it makes the text count as modified again.
    synEdit->setModified(false);
    markChangesSaved();
    return true;
}

// Goes through OK, so Exit ends with Accepted and follows SaveOnOk as OK does.
void TfrmDLGQTXEditor::mnuExitClick()
{
    btnOK->click();
}

void TfrmDLGQTXEditor::bntNewClick()
{
    // Only Yes is consent: closing the question keeps the text too.
    if (m_dialogs.askYesNo(tr("This will clear the current editor, are you sure?")) == DialogService::Yes)
        synEdit->clear();
    synEdit->setFocus();
}

void TfrmDLGQTXEditor::btnOpenClick()
{
    // Asked before the chooser opens. After the answer No the text is still there and still
    // modified, so cancelling the chooser or failing to load loses nothing.
    if (!changesSettled())
        return;
    const QString fileName = m_dialogs.chooseOpenFile(dlgOpen);
    if (!fileName.isEmpty())
        LoadFromFile(fileName);
}

// changesSettled returns this result as its own, so a cancelled Save As or a failed write also
// stops the closing or opening that asked for it.
bool TfrmDLGQTXEditor::btnSaveClick()
{
    if (EditedFileName.isEmpty())
        return btnSaveAsClick();
    return SaveToFile(EditedFileName);
}

bool TfrmDLGQTXEditor::btnSaveAsClick()
{
    const QString fileName = m_dialogs.chooseSaveFile(dlgSave);
    if (fileName.isEmpty() || !SaveToFile(fileName))
        return false;
    // Set only after the write, so a failed Save As leaves the script tied to its former file. The
    // title is refreshed again because the save updated it under the old name.
    EditedFileName = fileName;
    tmrUpdateTimer();
    return true;
}

void TfrmDLGQTXEditor::btnCutClick()
{
    synEdit->cut();
    // A ribbon button pressed from the keyboard holds the focus; giving it back lets typing go on
    // in the text. The other editing commands do the same.
    synEdit->setFocus();
}

void TfrmDLGQTXEditor::btnCopyClick()
{
    synEdit->copy();
    synEdit->setFocus();
}

void TfrmDLGQTXEditor::btnPasteClick()
{
    synEdit->paste();
    synEdit->setFocus();
}

void TfrmDLGQTXEditor::mnuUndoClick()
{
    synEdit->undo();
    synEdit->setFocus();
}

void TfrmDLGQTXEditor::mnuRedoClick()
{
    synEdit->redo();
    synEdit->setFocus();
}

// The folder replaces the selection, or goes in at the caret when nothing is selected. An empty
// answer leaves the selection alone.
void TfrmDLGQTXEditor::btnInsertDirClick()
{
    const QString folder = m_dialogs.chooseFolder(dlgDirTitle);
    if (!folder.isEmpty())
        synEdit->replaceSelectedText(trimmed(AddTrailingBackslash(folder)) + lineBreak());
    synEdit->setFocus();
}

// Several files go in one to a line, with breaks in the text's own style. An empty list changes
// nothing, so a selection is not wiped.
void TfrmDLGQTXEditor::btnInsertFilesClick()
{
    const QStringList files = m_dialogs.chooseOpenFiles(dlgAny);
    if (!files.isEmpty()) {
        QString text;
        if (files.size() == 1) {
            text = files.first();
        } else {
            for (const QString &file : files)
                text += trimmed(file) + lineBreak();
        }
        synEdit->replaceSelectedText(trimmed(text) + lineBreak());
    }
    synEdit->setFocus();
}

void TfrmDLGQTXEditor::mnuFromFileClick()
{
    const QString fileName = m_dialogs.chooseOpenFile(dlgInsert);
    if (!fileName.isEmpty()) {
        if (const std::optional<QByteArray> bytes = readFile(fileName, tr("Cannot insert \"%1\": %2"))) {
            // Only the text is used; m_encoding stays that of the edited file, which decides how
            // the inserted lines are saved.
            const QString text = decodeText(*bytes).text;
            QString lines;
            // The pair comes first in the pattern so that "\r\n" is one break, not two. In Unix
            // mode "a\r\nb\r\n" splits into "a", "b" and an empty part, giving "a\nb\n\n"; the
            // chop below takes off the extra break. "a\r\nb" gives "a\nb\n", so the last line is
            // ended in either case.
            for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
                lines += line + lineBreak();
            // A final line break ends the last line; it starts no empty one.
            if (text.endsWith(u'\n') || text.endsWith(u'\r'))
                lines.chop(lineBreak().size());
            synEdit->replaceSelectedText(lines);
        }
    }
    synEdit->setFocus();
}

void TfrmDLGQTXEditor::mnuHelpAboutClick()
{
    m_windows.showAbout();
}

void TfrmDLGQTXEditor::mnuHelpContentsClick()
{
    // The folder and the name are simply joined, so m_dataFolder has to end with a separator.
    const QString help = m_dataFolder + QStringLiteral("help/index.html");
    if (QFileInfo::exists(help))
        m_windows.showHelp(help, tr("quillTray Help"));
    else
        m_dialogs.showWarning(QStringLiteral("quillTray"), tr("Help Pages Missing!\n") + help);
}

void TfrmDLGQTXEditor::mnuCTDFileClick()
{
    const QString path = m_dataFolder + QStringLiteral("QTX Files.ctd");
    if (QFileInfo::exists(path))
        ShowCTDDocument(path, tr("QTX File Format"));
    else
        m_dialogs.showWarning(QStringLiteral("quillTray"), tr("QTX File Description Missing!"));
}

void TfrmDLGQTXEditor::tmrUpdateTimer()
{
    QString title = tr("QTX Editor [%1]").arg(EditedFileName.isEmpty() ? tr("Untitled") : EditedFileName);
    if (synEdit->isModified())
        title += QStringLiteral(" - *");
    if (title != windowTitle())
        setWindowTitle(title);
}

bool TfrmDLGQTXEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == synEdit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The text keeps Escape only while a completion list or a call tip
        // is up; otherwise Escape is Cancel, with its question.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !synEdit->isListActive() &&
            !synEdit->isCallTipActive()) {
            // Ends in done(), which may ask and keep the window open; the key counts as handled
            // either way.
            reject();
            return true;
        }
        // Tab indents the text; Ctrl+Tab and Ctrl+Shift+Tab leave it.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            // Ctrl+Shift+Tab may arrive as Backtab or as Tab with Shift, so only Tab without Shift
            // moves forward.
            focusNextPrevChild(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog's accept, reject and close handling all lead here, which makes it the one place to hold
// the window open: returning without calling the base leaves the dialog running. SaveOnOk counts
// only for Accepted, so Cancel still asks about changes.
void TfrmDLGQTXEditor::done(int result)
{
    if (result == Accepted && SaveOnOk) {
        // Unmodified text is not written, so the file is not touched without need.
        if (synEdit->isModified() && !SaveToFile(EditedFileName))
            return; // it said why; the text stays to be saved elsewhere
    } else if (!changesSettled()) {
        return; // the user chose to go on editing
    }
    tmrUpdate->stop();
    QDialog::done(result);
}

bool TfrmDLGQTXEditor::changesSettled()
{
    if (!synEdit->isModified())
        return true;
    const QString question =
        EditedFileName.isEmpty()
            ? tr("The untitled script has changes that are not saved. Save them first?")
            : tr("The script \"%1\" has changes that are not saved. Save them first?").arg(EditedFileName);
    // No leaves the text and its modified flag as they are; the caller then replaces the text or
    // closes. Any answer other than Yes or No counts as staying.
    switch (m_dialogs.askSaveChanges(question)) {
    case DialogService::Yes:
        return btnSaveClick();
    case DialogService::No:
        return true;
    default:
        return false;
    }
}

QString TfrmDLGQTXEditor::lineBreak() const
{
    switch (synEdit->eolMode()) {
    case QsciScintilla::EolWindows:
        return QStringLiteral("\r\n");
    case QsciScintilla::EolMac:
        return QStringLiteral("\r");
    case QsciScintilla::EolUnix:
        break;
    }
    return QStringLiteral("\n");
}

// An empty file yields an empty array, which differs from the nullopt of a failure, so callers
// must test the optional and not the size.
std::optional<QByteArray> TfrmDLGQTXEditor::readFile(const QString &fileName, const QString &failure)
{
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Covers both a failed open and an error during the read, after which the bytes could be
    // incomplete.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        m_dialogs.showError(failure.arg(fileName, file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

void TfrmDLGQTXEditor::updateLineNumbers()
{
    const int first = synEdit->firstVisibleLine();
    // Scintilla counts only whole lines on screen; the extra one covers a line cut off at the
    // bottom edge.
    const int count = int(synEdit->SendScintilla(QsciScintilla::SCI_LINESONSCREEN)) + 1;
    const int total = synEdit->lines();
    // The notification also comes for mere caret moves, which need no new numbers. The total is
    // compared because a line added or removed shifts the numbers below it even when the view
    // stays put. The fields start at -1, so the first call always goes on.
    if (first == m_numberedFrom && count == m_numberedCount && total == m_numberedTotal)
        return;
    m_numberedFrom = first;
    m_numberedCount = count;
    m_numberedTotal = total;
    for (int line = first; line < qMin(first + count, total); ++line)
        synEdit->setMarginText(line, lineNumberText(line), QsciScintillaBase::STYLE_LINENUMBER);
}

void TfrmDLGQTXEditor::markChangedLines(int position, int modificationType, int linesAdded)
{
    // Adding or deleting a marker raises the same notification with another type. Letting only
    // text changes through keeps the marker calls below from starting this method again.
    if (m_loading ||
        !(modificationType & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT)))
        return;
    const int first = int(synEdit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, position));
    for (int line = first; line <= first + qMax(linesAdded, 0); ++line) {
        synEdit->markerDelete(line, kSavedMarker);
        // Scintilla stacks repeated markers on a line, and markerDelete removes one copy at a
        // time; a second copy would survive the single delete in markChangesSaved and keep the
        // line yellow after a save.
        if (!(synEdit->markersAtLine(line) & (1 << kChangedMarker)))
            synEdit->markerAdd(line, kChangedMarker);
    }
}

void TfrmDLGQTXEditor::markChangesSaved()
{
    const int mask = 1 << kChangedMarker;
    // markerFindNext returns the first line at or after its start that has a bit of the mask, or
    // -1 when there is none. Lines saved earlier do not match and stay green.
    for (int line = synEdit->markerFindNext(0, mask); line >= 0;
         line = synEdit->markerFindNext(line + 1, mask)) {
        synEdit->markerDelete(line, kChangedMarker);
        synEdit->markerAdd(line, kSavedMarker);
    }
}

// Its meta-object here, not in the library's common moc file, so that the
// tray program links no QScintilla: the editor module carries it.
#include "moc_frmdlgqtxeditor.cpp"
