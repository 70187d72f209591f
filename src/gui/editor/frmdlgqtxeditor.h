#pragma once

#include "core/dialogs/dialogservice.h"

#include <QDialog>
#include <QStringConverter>

#include <optional>

class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QTXLexer;
class QsciScintilla;
class TrayWindows;

// The script editor: a QTX script in a text editor with the script colours,
// a ribbon of the editor's commands, a main menu and a context menu. The
// caller creates it, sets EditedFileName and loads the text (LoadFromFile),
// shows it modally and reads EditedFileName back; the text is stored only
// by the editor's own Save and Save As.
//
// Changed text is never dropped without asking: Open and every way of
// closing the window (OK, Exit, Cancel, the close box) ask whether to save
// it first.
class TfrmDLGQTXEditor final : public QDialog {
    Q_OBJECT
public:
    // `dataFolder` holds the help pages and the script-format description.
    TfrmDLGQTXEditor(DialogService &dialogs, TrayWindows &windows, QString dataFolder,
                     QWidget *parent = nullptr);

    // Replaces the text by the file's and makes it the edited file. A file
    // that cannot be read is reported and leaves everything as it was.
    bool LoadFromFile(const QString &fileName);
    // Writes the text to the file (the old file stays whole until the new
    // one is complete). A failure is reported; false then.
    bool SaveToFile(const QString &fileName);

    QString EditedFileName;
    // Set when the caller saves on OK (a script edited from a list): OK then
    // writes the text to EditedFileName without asking, and stays open when
    // that fails.
    bool SaveOnOk = false;

    QsciScintilla *synEdit = nullptr;
    QTXLexer *synQTX = nullptr;
    QTabWidget *spkQTXEditor = nullptr; // the ribbon, tab "General"
    QMenuBar *mnuMain = nullptr;
    QMenu *popEditor = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QTimer *tmrUpdate = nullptr;

    // The file choosers, as the dialog service shows them. A caller may
    // preset dlgSave.fileName before it runs Save As.
    FileChoice dlgOpen{QStringLiteral("dlgOpen"), tr("Open"), tr("quillTray Files (*.qtx)"), QString()};
    FileChoice dlgSave{QStringLiteral("dlgSave"), tr("Save As"), tr("quillTray Files (*.qtx)"),
                       QStringLiteral("qtx")};
    FileChoice dlgAny{QStringLiteral("dlgAny"), tr("Insert File Name(s)"), tr("Any File (*)"), QString()};
    FileChoice dlgInsert{QStringLiteral("dlgInsert"), tr("Insert from File..."),
                         tr("Text Files (*.txt *.log *.lst *.qtx)"), QString()};
    QString dlgDirTitle = tr("Insert Directory Name");

    void mnuExitClick();
    void bntNewClick();
    void btnOpenClick();
    bool btnSaveClick(); // false when nothing was saved
    bool btnSaveAsClick();
    void btnCutClick();
    void btnCopyClick();
    void btnPasteClick();
    void mnuUndoClick();
    void mnuRedoClick();
    void btnInsertDirClick();
    void btnInsertFilesClick();
    void mnuFromFileClick();
    void mnuHelpAboutClick();
    void mnuHelpContentsClick();
    void mnuCTDFileClick();
    void tmrUpdateTimer();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEditor();
    void buildCommands();
    QToolButton *ribbonButton(const QString &name, const QString &text, const QIcon &icon);
    // True when the text may go: unchanged, saved, or discarded by the user.
    bool changesSettled();
    QString lineBreak() const;
    // The file's bytes, or nothing after showing `failure` (with %1 the file, %2 why).
    std::optional<QByteArray> readFile(const QString &fileName, const QString &failure);
    void updateLineNumbers();
    void markChangedLines(int position, int modificationType, int linesAdded);
    void markChangesSaved();

    DialogService &m_dialogs;
    TrayWindows &m_windows;
    QString m_dataFolder;
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    bool m_byteOrderMark = false;
    bool m_loading = false;
    int m_numberedFrom = -1;  // the lines whose numbers are shown: first,
    int m_numberedCount = -1; // how many,
    int m_numberedTotal = -1; // and of how many
};
