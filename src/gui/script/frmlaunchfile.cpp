/*
 * Builds the window of one script run and joins the run's log to a list view. The window holds the
 * log itself, and LogModel reads it by reference and hears of changes through the log's callback.
 * Cancel only raises a flag that the run has to poll, so a click counts once events are processed
 * during the run. Clearing and saving act on the log directly after asking through the dialog
 * service.
 */
#include "gui/script/frmlaunchfile.h"

#include "core/common/apperror.h"
#include "core/dialogs/dialogservice.h"
#include "gui/resources/pictures.h"
#include "gui/script/logmodel.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The size of every row is the size of the widest one (the view asks one
// row only, as all rows have the same size).
class WidestRowDelegate final : public QStyledItemDelegate {
public:
    WidestRowDelegate(const LogModel &model, QObject *parent) : QStyledItemDelegate(parent), m_model(model) {}

    // Swaps the asked row for the widest one: asked about row 0 while row 37 is the longest, it
    // returns the size of row 37.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index.siblingAtRow(m_model.widestRow()));
    }

private:
    // A reference, so each size request sees the model's current widest row.
    const LogModel &m_model;
};

} // namespace

TfrmLaunchFile::TfrmLaunchFile(DialogService &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmLaunchFile"));
    setWindowTitle(tr("quillTray File"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(593, 403);

    auto *toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(22, 22));
    btnClearLog = new QToolButton(toolBar);
    btnClearLog->setObjectName(QStringLiteral("btnClearLog"));
    btnClearLog->setToolTip(tr("Clear Log"));
    // Drawn at the toolbar's icon size for the pixel ratio the window has at construction.
    btnClearLog->setIcon(QIcon(pictures::clearLog(22, devicePixelRatioF())));
    btnSaveLog = new QToolButton(toolBar);
    btnSaveLog->setObjectName(QStringLiteral("btnSaveLog"));
    btnSaveLog->setToolTip(tr("Save Log"));
    btnSaveLog->setIcon(QIcon(pictures::saveLog(22, devicePixelRatioF())));
    toolBar->addWidget(btnClearLog);
    toolBar->addSeparator();
    toolBar->addWidget(btnSaveLog);
    connect(btnClearLog, &QToolButton::clicked, this, &TfrmLaunchFile::btnClearLogClick);
    connect(btnSaveLog, &QToolButton::clicked, this, &TfrmLaunchFile::btnSaveLogClick);

    // The model hooks itself into m_log here, which works because members are constructed before
    // this body runs.
    m_model = new LogModel(m_log, this);
    lbLog = new QListView(this);
    lbLog->setObjectName(QStringLiteral("lbLog"));
    lbLog->setModel(m_model);
    // Every row is as wide as the widest entry, so the log scrolls sideways
    // to the end of its longest line instead of eliding it.
    lbLog->setUniformItemSizes(true);
    // The view does not take ownership of a delegate, so it is also given as the parent.
    lbLog->setItemDelegate(new WidestRowDelegate(*m_model, lbLog));
    lbLog->setTextElideMode(Qt::ElideNone);
    // Rows are laid out in batches with events handled in between, so a long log does not block
    // the window.
    lbLog->setLayoutMode(QListView::Batched);
    lbLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The widest row is found by counting characters, which matches its width in pixels only with
    // a fixed-pitch font. The style hint asks for one where the named family is not installed.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    lbLog->setFont(mono);
    lbLog->setStyleSheet(QStringLiteral("color: navy;"));

    stStatus = new QLabel(this);
    stStatus->setObjectName(QStringLiteral("stStatus"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The flag is never lowered again, so a window serves a single run.
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        showStatus(tr("Stopping after the current line…"));
    });

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(stStatus, 1);
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 4, 4);
    layout->addWidget(toolBar);
    layout->addWidget(lbLog, 1);
    layout->addLayout(bottom);

    // Centred on the screen, as the window is meant to open.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TfrmLaunchFile::~TfrmLaunchFile()
{
    // The callback holds a pointer to the model, so it is cut while both still exist. After this
    // body m_log is destroyed first, and the model goes later as a child in QWidget's destructor;
    // it must not read the log in between.
    m_log.changed = nullptr;
}

void TfrmLaunchFile::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window as its close box does; the script runs on
    // (its Cancel button stops it).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The window does not set WA_DeleteOnClose, so this only hides it and the run can go on
        // using its log.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmLaunchFile::showStatus(const QString &text)
{
    stStatus->setText(text);
}

void TfrmLaunchFile::btnClearLogClick()
{
    if (m_dialogs.askYesNo(tr("Clear Log?")) == DialogService::Yes)
        m_log.clear();
}

void TfrmLaunchFile::btnSaveLogClick()
{
    // An empty name means no file was chosen, and nothing is written.
    const QString file = m_dialogs.chooseSaveFile(dlgSave);
    if (file.isEmpty())
        return;
    // Caught here because an exception must not travel out of a slot through Qt's signal delivery.
    try {
        m_log.saveTo(file);
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
    }
}
