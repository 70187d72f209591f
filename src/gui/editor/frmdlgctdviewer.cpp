/*
 * Shows a CTD document as a list of section names beside the text of the current section.
 * LoadCTDDocument fills the list and makes the first row current; that change of row calls
 * lbSectionsClick, which reads the section's text from the file named by DocumentFileName. The
 * rows are drawn by the viewer itself: a small delegate passes painting and row height back to it,
 * so the delegate and the list must not outlive the viewer's own members.
 */
#include "gui/editor/frmdlgctdviewer.h"

#include "core/editor/ctddocument.h"
#include "gui/resources/pictures.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int kRowImageSize = 16;
const QColor kOddRowColor(0xF6, 0xF6, 0xF6);

QFont courier13()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    return font;
}

// Hands the painting and the height of each row back to the viewer.
class SectionRowDelegate final : public QStyledItemDelegate {
public:
    explicit SectionRowDelegate(const TfrmDLGCTDViewer *viewer)
        : QStyledItemDelegate(nullptr), m_viewer(viewer)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_viewer->lbSectionsDrawItem(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The width comes from the standard measurement of the text, the height from the row
        // picture alone.
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_viewer->lbSectionsMeasureItem()};
    }

private:
    const TfrmDLGCTDViewer *m_viewer;
};

} // namespace

TfrmDLGCTDViewer::TfrmDLGCTDViewer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDLGCTDViewer"));
    setWindowTitle(tr("CTD Viewer"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(953, 695);

    // Index 1 gets the variant used for the current row, index 0 the one for all others, as
    // lbSectionsDrawItem expects.
    for (int i = 0; i < 2; ++i)
        ilListbox[size_t(i)] = pictures::sectionPage(kRowImageSize, devicePixelRatioF(), i == 1);

    auto *buttons = new QDialogButtonBox(this);
    btnClose = buttons->addButton(QDialogButtonBox::Close);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAccessibleName(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    lbSections = new QListWidget(this);
    lbSections->setObjectName(QStringLiteral("lbSections"));
    lbSections->setAccessibleName(tr("Sections"));
    lbSections->setFont(courier13());
    // Lets the view measure one row and use the result for all. This holds because the height
    // comes from the picture and not from the row's text.
    lbSections->setUniformItemSizes(true);
    lbSections->setItemDelegate(new SectionRowDelegate(this));
    // setItemDelegate does not take ownership and the delegate was made without a parent, so this
    // is what gets it deleted along with the list.
    lbSections->itemDelegate()->setParent(lbSections);
    QPalette listPalette = lbSections->palette();
    listPalette.setColor(QPalette::Text, QColor(Qt::darkBlue)); // navy
    lbSections->setPalette(listPalette);
    // The signal follows the current row however it changes: by mouse, by keyboard or by
    // setCurrentRow in LoadCTDDocument.
    connect(lbSections, &QListWidget::currentRowChanged, this, &TfrmDLGCTDViewer::lbSectionsClick);

    memView = new QPlainTextEdit(this);
    memView->setObjectName(QStringLiteral("memView"));
    memView->setAccessibleName(tr("Section text"));
    memView->setReadOnly(true);
    // A thin frame: it shows when the text has the keyboard focus.
    memView->setFrameShape(QFrame::StyledPanel);
    memView->setFont(courier13());
    memView->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(5);
    splitter->addWidget(lbSections);
    splitter->addWidget(memView);
    splitter->setStretchFactor(1, 1);
    // The list gets 290 pixels and the text 953 - 290 - 5 = 658, the 5 being the handle. On
    // resizing, the stretch factor gives the extra width to the text.
    splitter->setSizes({290, 953 - 290 - 5});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttons);
    layout->addWidget(splitter, 1);
}

TfrmDLGCTDViewer::~TfrmDLGCTDViewer()
{
    // The dialog hides itself on the way out, after this class's members
    // are gone; the section list must not call back into them then.
    delete lbSections;
}

void TfrmDLGCTDViewer::LoadCTDDocument(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    // Must be set before a row becomes current, because setCurrentRow below leads straight to
    // lbSectionsClick, which reads from this name.
    DocumentFileName = fileName;
    QStringList names;
    ReadCTDSectionNames(fileName, names);
    lbSections->clear();
    memView->clear();
    lbSections->addItems(names);
    if (!names.isEmpty())
        lbSections->setCurrentRow(0);
}

void TfrmDLGCTDViewer::lbSectionsClick()
{
    // There is no current item while the list is being emptied or when the document has no
    // sections; the text is then left as it is.
    const QListWidgetItem *item = lbSections->currentItem();
    if (!item)
        return;
    QStringList lines;
    // The section is asked for by the row's text, so the rows must show the names exactly as
    // ReadCTDSectionNames returned them.
    ReadCTDSection(DocumentFileName, item->text(), lines);
    memView->setPlainText(lines.join(u'\n'));
}

int TfrmDLGCTDViewer::lbSectionsMeasureItem() const
{
    // Measured in logical pixels: a picture 32 pixels high with a pixel ratio of 2 gives a row
    // height of 16.
    return qRound(ilListbox[0].deviceIndependentSize().height());
}

void TfrmDLGCTDViewer::lbSectionsDrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // Rows count from 0, so rows 0, 2 and 4 get the base colour and rows 1, 3 and 5 the grey. A
    // selected row overrides both.
    QColor background = index.row() % 2 == 0 ? option.palette.color(QPalette::Base) : kOddRowColor;
    if (selected)
        background = option.palette.color(QPalette::Highlight);
    // The view uses the same painter for other rows, so the font and pen set below have to be
    // undone at the end.
    painter->save();
    painter->fillRect(r, background);
    // Current and selected are separate states in Qt: the picture follows the current row, the
    // colours follow the selection.
    const bool current = index.row() == lbSections->currentRow();
    const QPixmap &image = ilListbox[current ? 1 : 0];
    painter->drawPixmap(r.left() + 4, r.top(), image);
    painter->setFont(lbSections->font());
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const int textHeight = painter->fontMetrics().height();
    const int imageWidth = qRound(image.deviceIndependentSize().width());
    // With a picture 16 wide, it covers 4 to 20 from the left edge and the text starts at 24.
    // drawText takes the baseline, hence the ascent: in a row 16 high, text 14 high with an ascent
    // of 11 has its baseline at 1 + 11 = 12.
    painter->drawText(QPoint(r.left() + imageWidth + 8,
                             r.top() + (r.height() - textHeight) / 2 + painter->fontMetrics().ascent()),
                      index.data().toString());
    painter->restore();
}

void ShowCTDDocument(const QString &fileName, const QString &title)
{
    TfrmDLGCTDViewer viewer;
    viewer.setWindowTitle(title);
    viewer.LoadCTDDocument(fileName);
    // The viewer opens maximised; the size set in the constructor is what it returns to when
    // restored.
    viewer.setWindowState(Qt::WindowMaximized);
    viewer.exec();
}
