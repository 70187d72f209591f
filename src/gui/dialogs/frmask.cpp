/*
 * Asks one question in a small fixed-size window and reports the answer as the result code of
 * exec(). AskYesNo builds the window, fills in the text and blocks until it closes. The buttons,
 * Escape and the close box each end it through done() with a DialogService code, and a timer
 * brings the window forward once more after a second.
 */
#include "gui/dialogs/frmask.h"

#include "core/dialogs/dialogservice.h"
#include "gui/common/forceforeground.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmAsk::TfrmAsk(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAsk"));
    setWindowTitle(tr("Question"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(457, 122);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Without focus the text can't take keys away from the buttons, so Enter and Escape keep
    // working.
    Memo1->setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    Memo1->setFont(font);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setBackgroundVisible(false);

    btnYes = new QPushButton(tr("&Yes"), this);
    btnYes->setObjectName(QStringLiteral("btnYes"));
    btnYes->setFixedSize(75, 30);
    btnYes->setDefault(true);
    btnNo = new QPushButton(tr("&No"), this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    btnNo->setFixedSize(75, 30);
    connect(btnYes, &QPushButton::clicked, this, [this] { done(DialogService::Yes); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(DialogService::No); });

    auto *strip = new QFrame(this);
    strip->setFrameShape(QFrame::Box);
    strip->setFixedHeight(34);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(2, 1, 2, 1);
    stripLayout->addWidget(btnYes);
    stripLayout->addStretch();
    stripLayout->addWidget(btnNo);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1, 1);
    layout->addWidget(strip);

    tmrBringtoFront = new QTimer(this);
    tmrBringtoFront->setObjectName(QStringLiteral("tmrBringtoFront"));
    // One second after construction, counted in milliseconds. The tick arrives once exec() runs
    // the event loop.
    tmrBringtoFront->setInterval(1000);
    connect(tmrBringtoFront, &QTimer::timeout, this, &TfrmAsk::tmrBringtoFrontTimer);
    tmrBringtoFront->start();
}

// QDialog would answer Escape with its own Rejected code, 0, which is not one of this dialog's
// answers.
void TfrmAsk::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        done(DialogService::No);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Reports Cancel, so that closing the window can be told apart from pressing No.
void TfrmAsk::closeEvent(QCloseEvent *event)
{
    event->accept();
    done(DialogService::Cancel);
}

void TfrmAsk::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
    btnYes->setFocus();
}

// Stops the timer first, so the window comes forward once and not every second.
void TfrmAsk::tmrBringtoFrontTimer()
{
    tmrBringtoFront->stop();
    raise();
    ForceForeground(this);
}

int AskYesNo(const QString &question)
{
    TfrmAsk dialog;
    dialog.Memo1->setPlainText(question);
    // Centre the text as the window shows it.
    QTextOption option = dialog.Memo1->document()->defaultTextOption();
    // The alignment belongs to the document's default option, which is read, changed and written
    // back to keep its other settings.
    option.setAlignment(Qt::AlignHCenter);
    dialog.Memo1->document()->setDefaultTextOption(option);
    return dialog.exec();
}
