#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>

class QListWidget;
class QModelIndex;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QStyleOptionViewItem;

// A CTD document, section by section: the section names on the left, the
// chosen section's text on the right. Every choice reads the document again.
class TfrmDLGCTDViewer final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGCTDViewer(QWidget *parent = nullptr);
    ~TfrmDLGCTDViewer() override;

    // Shows the document's section names and its first section. A missing
    // file leaves the viewer empty.
    void LoadCTDDocument(const QString &fileName);

    QString DocumentFileName;
    QPushButton *btnClose = nullptr;
    QListWidget *lbSections = nullptr;
    QPlainTextEdit *memView = nullptr;
    // The row pictures: 0 for every row, 1 for the current one.
    std::array<QPixmap, 2> ilListbox;

    void lbSectionsClick();
    void lbSectionsDrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const;
    int lbSectionsMeasureItem() const;
};

// Opens the viewer on a document, with `title` as its caption, and returns
// when it is closed.
void ShowCTDDocument(const QString &fileName, const QString &title);
