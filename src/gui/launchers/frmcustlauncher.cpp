/*
 * Builds a launcher form from its configuration section and runs it until it closes. The
 * constructor makes the fixed parts, and BuildLauncherForm then fills them; a refresh runs it
 * again on the same window. Form buttons and menu entries carry their item line and meet in
 * launch, which differs between them only by the rules passed. Dragging the caption text goes
 * through eventFilter, which moves the window and sets m_movedByUser; SaveFormPosition writes the
 * place only while that flag is set, on the drop or in the close event.
 */
#include "gui/launchers/frmcustlauncher.h"

#include "core/app/fileimages.h"
#include "core/common/apperror.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/config/modifyconfig.h"
#include "core/dialogs/dialogservice.h"
#include "core/launch/dispatch.h"
#include "core/launchers/launcherform.h"
#include "gui/common/formcolors.h"
#include "gui/common/traywindows.h"
#include "gui/resources/itemicons.h"
#include "gui/resources/menuimages.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <chrono>

namespace {

// Holds the 20-pixel caption buttons and the layout's margins of 1 pixel above and below them.
constexpr int kCaptionHeight = 24;
// Strip left free around the panels, where the form's own background shows.
constexpr int kBorder = 1;

// A number that yields no valid colour leaves the widget's palette as it was.
void setColor(QWidget *widget, QPalette::ColorRole role, qint32 number)
{
    QPalette palette = widget->palette();
    const QColor color = colorFromNumber(number, palette);
    if (!color.isValid())
        return;
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// Where the display server keeps window positions to itself (Wayland), the
// program never learns where a window is.
bool placesAreSeen()
{
    // A prefix test, because Qt has several Wayland platform names, "wayland-egl" among them.
    return !QGuiApplication::platformName().startsWith(u"wayland");
}

QList<QRect> availableScreenAreas()
{
    // Available geometry leaves out task bars and panels, so a form is not placed under them.
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

// Makes the empty window without showing it. The services are kept by reference, so the struct
// must outlive the form.
TfrmCustLauncher::TfrmCustLauncher(const LauncherFormServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_services(services)
{
    // Closing deletes the window, so a plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    renewObjectName();

    pnlCaption = new QFrame(this);
    pnlCaption->setObjectName(QStringLiteral("pnlCaption"));
    pnlCaption->setAccessibleName(tr("Caption bar"));
    pnlCaption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlCaption->setAutoFillBackground(true);
    stCaption = new QLabel(pnlCaption);
    stCaption->setObjectName(QStringLiteral("stCaption"));
    stCaption->setToolTip(tr("Click here and drag to move"));
    stCaption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stCaption->setIndent(2);
    // The label takes the mouse events of a drag, so the form watches them through eventFilter.
    stCaption->installEventFilter(this);
    btnMenu = captionButton(QStringLiteral("btnMenu"), images::LauncherForms, QString());
    btnMenu->setAccessibleName(tr("Menu"));
    btnRefresh = captionButton(QStringLiteral("btnRefresh"), images::ReloadForm, tr("Click to Refresh"));
    btnClose = captionButton(QStringLiteral("btnClose"), images::CloseForm,
                             tr("Click to close and free this launcher form"));
    auto *bar = new QHBoxLayout(pnlCaption);
    bar->setContentsMargins(2, 1, 2, 1);
    bar->setSpacing(0);
    bar->addWidget(stCaption, 1);
    bar->addWidget(btnMenu);
    bar->addWidget(btnRefresh);
    bar->addWidget(btnClose);
    connect(btnClose, &QToolButton::clicked, this, &TfrmCustLauncher::btnCloseClick);
    connect(btnRefresh, &QToolButton::clicked, this, &TfrmCustLauncher::btnRefreshClick);
    connect(btnMenu, &QToolButton::clicked, this, &TfrmCustLauncher::btnMenuClick);

    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setAccessibleName(tr("Buttons"));

    popCustom = new QMenu(this);
    popCustom->setObjectName(QStringLiteral("popCustom"));
    popCustom->setAccessibleName(tr("Launcher form menu"));
}

QToolButton *TfrmCustLauncher::captionButton(const QString &name, int image, const QString &hint)
{
    auto *button = new QToolButton(pnlCaption);
    button->setObjectName(name);
    // Without a hint the name less its "btn" prefix serves: "btnMenu" becomes "Menu".
    button->setAccessibleName(hint.isEmpty() ? name.mid(3) : hint);
    button->setToolTip(hint);
    button->setIcon(m_services.images.icon(image));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(20, 20);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void TfrmCustLauncher::renewObjectName()
{
    // Several windows of one form may be open: each has a name of its own.
    static qint64 last = 0;
    const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    // The time alone could repeat within a millisecond. Two calls at 5000 give 5000 and 5001,
    // since the number must exceed the last one.
    last = qMax(now, last + 1);
    setObjectName(QStringLiteral("frmCustLauncher_") + LauncherName + QString::number(last));
}

void TfrmCustLauncher::BuildLauncherForm(const QString &name)
{
    LauncherName = name;
    // The name contains LauncherName, so it is made again now that this is known.
    renewObjectName();
    setAccessibleName(name);
    // A blank name has no section to read: the window is shown as it stands.
    if (name.trimmed().isEmpty()) {
        show();
        return;
    }
    // Read in full before any widget changes: if the reading throws, the window keeps its earlier
    // contents. The store is gone before the form is filled.
    LauncherFormDefinition form;
    {
        TIniStore store(m_services.configFile);
        form = readLauncherForm(m_services.platform, store, name);
    }

    setWindowTitle(form.caption);
    stCaption->setText(form.caption);
    stCaption->setAccessibleName(form.caption);
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (form.stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (!form.showTaskBar)
        flags |= Qt::Tool; // a tool window has no task-bar button
    // setWindowFlags hides a visible window, so it is called only on a real change; the show() at
    // the end brings the window back.
    if (windowFlags() != flags)
        setWindowFlags(flags);
    pnlCaption->setVisible(!form.hideCaption);
    btnClose->setVisible(form.showCloseButton);
    btnRefresh->setVisible(form.showReloadButton);
    btnMenu->setVisible(form.showMenuButton);
    setColor(this, QPalette::Window, form.bgColor);
    setColor(pnlCaption, QPalette::Window, form.captionBgColor);
    setColor(stCaption, QPalette::WindowText, form.captionFontColor);
    setColor(this, QPalette::WindowText, form.color);
    setColor(this, QPalette::ButtonText, form.color);
    // A size of 0 or less keeps the present size. Child widgets without a font of their own
    // inherit this one.
    QFont font = this->font();
    if (form.fontSize > 0)
        font.setPointSize(form.fontSize);
    setFont(font);

    // The buttons, rebuilt from scratch.
    qDeleteAll(pnlButtons->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    // This also removes the fixed entries, which are added again below; otherwise each refresh
    // would double them.
    popCustom->clear();
    if (form.buttonCount == 0) {
        // Nothing to show: the form closes, saving its place, once this event is over.
        m_closing = true;
        // Only the deletion is put off, so the rest of this method still runs on a live window.
        close();
    }
    // A form 200 wide leaves 198 for the panels.
    const int innerWidth = form.width - 2 * kBorder;
    int y = 0;
    int index = 0;
    for (const LauncherFormButton &definition : form.buttons) {
        auto *button = new QToolButton(pnlButtons);
        button->setObjectName(QStringLiteral("btnItem") + QString::number(index++));
        button->setText(definition.caption);
        button->setAccessibleName(definition.caption);
        const QIcon icon = itemLineIcon(m_services.images, definition.line, definition.image);
        button->setIcon(icon);
        button->setIconSize(QSize(MenuImageList::kSize, MenuImageList::kSize));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(form.flatButtons);
        button->setCursor(Qt::PointingHandCursor);
        setColor(button, QPalette::Button, form.bgColor);
        // Buttons stack without gaps: at a height of 26 they start at 0, 26 and 52.
        button->setGeometry(0, y, innerWidth, form.buttonHeight);
        button->show();
        y += form.buttonHeight;
        // Copied for the lambdas, because the form definition ends with this call while the
        // buttons live on.
        const QString line = definition.line;
        connect(button, &QToolButton::clicked, this, [this, line] { formButtonClick(line); });
        QAction *entry = popCustom->addAction(icon, definition.caption);
        entry->setData(line);
        connect(entry, &QAction::triggered, this, [this, line] { popupEntryClick(line); });
    }

    // Place and size: counted definitions without a command still take room.
    const int captionHeight = form.hideCaption ? 0 : kCaptionHeight;
    // The saved place is fitted to the screens there are now, so the result may differ from the
    // saved one.
    const QRect placed =
        placeLauncherForm(QRect(form.left, form.top, form.width, form.height()), availableScreenAreas());
    // For a placed height of 300 with a caption, the button area starts at 25 and is 300 - 24 - 2
    // = 274 high. With the caption hidden it starts at 1 and is 298 high. qMax keeps a very low
    // form from giving a negative height.
    pnlCaption->setGeometry(kBorder, kBorder, innerWidth, captionHeight);
    pnlButtons->setGeometry(kBorder, kBorder + captionHeight, innerWidth,
                            qMax(0, placed.height() - captionHeight - 2 * kBorder));
    setFixedSize(placed.size());
    // This move does not set m_movedByUser, so a place corrected for the screens is not written
    // back.
    move(placed.topLeft());

    popCustom->addSeparator();
    QAction *configure =
        popCustom->addAction(m_services.images.icon(images::Configuration), tr("&Configuration"));
    configure->setObjectName(QStringLiteral("mnuConfiguration"));
    connect(configure, &QAction::triggered, this, [this] { m_services.windows.showConfiguration(); });
    popCustom->addSeparator();
    QAction *reload = popCustom->addAction(m_services.images.icon(images::ReloadForm), tr("&Reload Form"));
    reload->setObjectName(QStringLiteral("mnuReloadForm"));
    connect(reload, &QAction::triggered, this, &TfrmCustLauncher::btnRefreshClick);
    QAction *closeForm = popCustom->addAction(m_services.images.icon(images::CloseForm), tr("&Close Form"));
    closeForm->setObjectName(QStringLiteral("mnuCloseForm"));
    connect(closeForm, &QAction::triggered, this, &TfrmCustLauncher::btnCloseClick);

    // After an empty build, show() would bring the closed window back.
    if (!m_closing)
        show();
}

void TfrmCustLauncher::SaveFormPosition()
{
    if (!m_movedByUser || !placesAreSeen())
        return;
    // Cleared before the write: closing after a drop does not write again, and a failed write is
    // reported once and not retried until the next drag.
    m_movedByUser = false;
    const QString section = schema::formSection(LauncherName);
    const QPoint at = pos();
    try {
        modifyConfig(m_services.configFile, [&](TIniStore &store) {
            store.WriteInteger(section, schema::form::Top.key, at.y());
            store.WriteInteger(section, schema::form::Left.key, at.x());
        });
    } catch (const AppError &error) {
        m_services.dialogs.showError(error.message());
    }
}

void TfrmCustLauncher::btnCloseClick()
{
    close(); // the close event saves the place
}

void TfrmCustLauncher::btnRefreshClick()
{
    // Without a name no section was ever loaded, so there is nothing to read again.
    if (LauncherName.isEmpty())
        return;
    // Errors end here because an exception must not travel through Qt's event loop, which called
    // this slot.
    try {
        BuildLauncherForm(LauncherName);
    } catch (const AppError &error) {
        m_services.dialogs.showError(error.message());
    }
}

void TfrmCustLauncher::btnMenuClick()
{
    // popup() returns at once; the chosen entry arrives later through its triggered signal.
    popCustom->popup(QCursor::pos());
}

void TfrmCustLauncher::formButtonClick(const QString &hint)
{
    launch(hint, launchrules::FormButton);
}

void TfrmCustLauncher::popupEntryClick(const QString &hint)
{
    launch(hint, launchrules::FormMenuEntry);
}

void TfrmCustLauncher::launch(const QString &hint, const LaunchRules &rules)
{
    // A failed launch is shown to the user and leaves the form open.
    try {
        dispatchLaunchLine(rules, hint, m_services.platform, m_services.host);
    } catch (const AppError &error) {
        m_services.dialogs.showError(error.message());
    }
}

void TfrmCustLauncher::closeEvent(QCloseEvent *event)
{
    // A drop already saved the place; a drag the close cut short did not.
    if (!LauncherName.isEmpty())
        SaveFormPosition();
    // Set for every close, whatever started it, so closing() is true from here on.
    m_closing = true;
    QWidget::closeEvent(event);
}

void TfrmCustLauncher::contextMenuEvent(QContextMenuEvent *event)
{
    // The caption bar, its text and buttons, the button area and every
    // button leave their right click to the form.
    popCustom->popup(event->globalPos());
}

void TfrmCustLauncher::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the form as its close button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnCloseClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TfrmCustLauncher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != stCaption)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the left button drags. When the display server takes over the move, m_dragging
        // stays false and the cases below do nothing; if it refuses, the form tries the move
        // itself.
        if (mouse->button() == Qt::LeftButton) {
            // Without positions the display server moves the window itself.
            if (!placesAreSeen() && windowHandle() && windowHandle()->startSystemMove())
                break;
            m_dragging = true;
            m_dragStart = mouse->position();
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            // Positions are relative to the label, which travels with the window. Pressed at (10,
            // 8) and now at (15, 8), the window moves 5 to the right, which puts the pointer back
            // at (10, 8) in the label. So m_dragStart stays the same throughout the drag.
            const QPoint moved = (static_cast<QMouseEvent *>(event)->position() - m_dragStart).toPoint();
            // Mouse movement that rounds to nothing does not count as a drag, so a mere click
            // never rewrites the saved place.
            if (!moved.isNull()) {
                move(pos() + moved);
                m_movedByUser = true;
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            // Ended before saving, so that mouse moves handled while an error message is open do
            // not drag the form.
            m_dragging = false;
            if (!LauncherName.isEmpty())
                SaveFormPosition();
        }
        break;
    default:
        break;
    }
    // The label still gets its events: the filter only watches them.
    return QWidget::eventFilter(watched, event);
}
