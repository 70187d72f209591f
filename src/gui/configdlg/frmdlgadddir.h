#pragma once

#include <QDialog>

class DialogService;
class QLineEdit;
class QPushButton;
class QToolButton;

// Asks for a folder and a filter of file extensions; the caller adds the
// folder's files and keeps the filter.
class TfrmDLGAddDir final : public QDialog {
    Q_OBJECT
public:
    TfrmDLGAddDir(DialogService &dialogs, QWidget *parent);

    QLineEdit *deDirectory = nullptr;
    QToolButton *deDirectoryBrowse = nullptr;
    QLineEdit *txtFilter = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    void deDirectoryBrowseClick();

private:
    DialogService &m_dialogs;
};
