/*
 * Builds a small fixed-size warning window that stays on top of others, and runs it modally
 * through ShowWarningDialog. The constructor creates the widgets and starts a one-second timer;
 * showEvent raises the window as it appears, and the timer raises it again and then stops. The
 * Close button and a click on the picture or heading both end in reject(), and ShowWarningDialog
 * ignores the result, so its caller learns only that the window is gone.
 */
#include "gui/dialogs/frmdlgwarning.h"

#include "gui/common/forceforeground.h"
#include "gui/resources/pictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmDLGWarning::TfrmDLGWarning(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDLGWarning"));
    setWindowTitle(tr("Warning / Message"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(438, 170);
    setAutoFillBackground(true);

    imgWarning = new QLabel(this);
    imgWarning->setObjectName(QStringLiteral("imgWarning"));
    imgWarning->setFixedWidth(128);
    imgWarning->setAlignment(Qt::AlignCenter);
    // A 112-pixel picture centred in the 128-pixel label leaves 8 pixels free on each side.
    imgWarning->setPixmap(pictures::warningTriangle(112, devicePixelRatioF()));

    stTitle = new QLabel(tr("Warning!"), this);
    stTitle->setObjectName(QStringLiteral("stTitle"));
    stTitle->setAlignment(Qt::AlignCenter);
    QFont heading = stTitle->font();
    heading.setBold(true);
    heading.setPixelSize(21);
    stTitle->setFont(heading);
    stTitle->setStyleSheet(QStringLiteral("color: red;"));

    memMSG = new QPlainTextEdit(this);
    memMSG->setObjectName(QStringLiteral("memMSG"));
    memMSG->setReadOnly(true);
    memMSG->setFrameShape(QFrame::NoFrame);
    memMSG->setStyleSheet(QStringLiteral("background: white;"));

    chkDontShow = new QCheckBox(tr("Don't Show Again ? "), this);
    chkDontShow->setObjectName(QStringLiteral("chkDontShow"));
    chkDontShow->setChecked(true);
    chkDontShow->hide();

    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *right = new QVBoxLayout;
    right->addWidget(stTitle);
    right->addWidget(memMSG, 1);
    right->addWidget(chkDontShow);
    auto *top = new QHBoxLayout;
    top->addWidget(imgWarning);
    top->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    // A click on the picture or the heading closes the dialog too.
    imgWarning->installEventFilter(this);
    stTitle->installEventFilter(this);

    tmrBringToFront = new QTimer(this);
    tmrBringToFront->setObjectName(QStringLiteral("tmrBringToFront"));
    tmrBringToFront->setInterval(1000);
    connect(tmrBringToFront, &QTimer::timeout, this, &TfrmDLGWarning::tmrBringToFrontTimer);
    tmrBringToFront->start();
}

// The constructor installs this filter on the two labels only. It acts on the release of any mouse
// button and returns true so the label does not handle it as well; every other event takes the
// normal path.
bool TfrmDLGWarning::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == imgWarning || watched == stTitle) && event->type() == QEvent::MouseButtonRelease) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDLGWarning::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

void TfrmDLGWarning::tmrBringToFrontTimer()
{
    // A QTimer repeats by default. Without the stop the window would push itself forward every
    // second and disturb work elsewhere.
    tmrBringToFront->stop();
    raise();
    ForceForeground(this);
}

void ShowWarningDialog(const QString &title, const QString &message)
{
    TfrmDLGWarning dialog;
    dialog.setWindowTitle(title);
    dialog.chkDontShow->hide();
    dialog.stTitle->setText(title);
    dialog.memMSG->clear();
    dialog.memMSG->setPlainText(message);
    // With the focus on Close, the keyboard can dismiss the window at once instead of landing in
    // the read-only text.
    dialog.buttons->button(QDialogButtonBox::Close)->setFocus();
    dialog.exec();
}
