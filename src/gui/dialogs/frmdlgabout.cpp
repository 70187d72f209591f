/*
 * Shows the About box: a tree of pages beside a stack, with program details, feedback by mail,
 * thanks, an update check and links. The constructor reads the addresses, builds the pages and
 * calls FormCreate to fill them in. Choosing a tree node runs tvAboutClick, which switches the
 * stack. The first show starts an update check through SpeedButton3Click, and its result comes
 * back to updateChecked, which fills the fields and enables the buttons. Web addresses from the
 * link labels and from the update page are opened through openWebAddress.
 */
#include "gui/dialogs/frmdlgabout.h"

#include "core/app/fileimages.h"
#include "core/common/apperror.h"
#include "core/config/configschema.h"
#include "core/dialogs/dialogservice.h"
#include "core/update/feedbackmail.h"
#include "core/update/productinfo.h"
#include "core/update/updatecheck.h"
#include "gui/common/lazymodule.h"
#include "gui/dialogs/linklabel.h"
#include "gui/resources/menuimages.h"
#include "platform/platform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Hands back the widget it was given, with its concrete type, so a control can be created, named
// and stored in one expression.
template <typename W> W *named(W *widget, const QString &name, const QString &accessibleName)
{
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    return widget;
}

// The control has no parent yet; the layout it is later added to gives it one, and with that an
// owner.
QPlainTextEdit *readOnlyText(const QString &name, const QString &accessibleName, const QString &text)
{
    auto *edit = named(new QPlainTextEdit(text), name, accessibleName);
    edit->setReadOnly(true);
    return edit;
}

QLineEdit *readOnlyField(const QString &name, const QString &accessibleName)
{
    auto *edit = named(new QLineEdit, name, accessibleName);
    edit->setReadOnly(true);
    return edit;
}

// Works on copies of the palette and font and sets them back, so only the text colour and weight
// change. QPalette::Text is the role a line edit draws its contents with.
void setTextStyle(QWidget *widget, const QColor &color, bool bold)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

// Scales the default font, so titles follow the user's font size: 10 points become 13.
QLabel *pageTitle(const QString &text)
{
    auto *title = new QLabel(text);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    return title;
}

// A page of a title above one control that takes the rest.
QWidget *titledPage(const QString &title, QWidget *content)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(title));
    layout->addWidget(content, 1);
    return page;
}

// Only marks the text for translation; makeUpdatesPage translates it with tr() at run time. The
// context named here must stay that of the class, or the lookup finds nothing.
const char *const kReleaseNotesHint =
    QT_TRANSLATE_NOOP("TfrmDLGAbout", "Press \"Check for New Version\" to look for a new version "
                                      "of quillTray on the internet. The release notes "
                                      "of the published version will appear here. When a newer "
                                      "version than yours is published, its number turns "
                                      "red and \"Go to Download Page\" is enabled.");

} // namespace

// The order of the steps matters. The addresses are read before makeLinksPage uses them, the pages
// exist before FormCreate fills their controls, and the finished signal is connected before
// showEvent can start a check.
TfrmDLGAbout::TfrmDLGAbout(Platform &platform, DialogService &dialogs, const QString &configFile,
                           DownloadLimits downloadLimits, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_dialogs(dialogs), m_configFile(configFile)
{
    QString unavailable;
    // The text goes in by address and then on to UpdateCheck with the download, so this call has
    // to come before UpdateCheck is made.
    std::unique_ptr<Download> download(MakeFromModule<Download>("download", &downloadLimits, &unavailable));
    m_check = new UpdateCheck(std::move(download), unavailable, this);
    try {
        m_addresses = readAboutAddresses(m_configFile);
    } catch (const AppError &e) {
        // The box still opens; the update check says why it cannot run.
        m_settingsError = e.message();
        // The website and the feedback address fall back to the schema's defaults, so the Links
        // page and the feedback button still have values to work with. SpeedButton3Click looks at
        // m_settingsError before it looks at the update address.
        m_addresses = {QString(), schema::AppURL.defaultValue.toString(),
                       schema::FeedbackMail.defaultValue.toString()};
    }

    setObjectName(QStringLiteral("frmDLGAbout"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(687, 414);
    setAutoFillBackground(true);

    stHeading = named(new QLabel(tr("About quillTray")), QStringLiteral("stHeading"), tr("About quillTray"));
    QFont heading(QStringLiteral("serif"));
    heading.setBold(true);
    heading.setPixelSize(35);
    stHeading->setFont(heading);
    stHeading->setStyleSheet(QStringLiteral("color: navy;"));

    tvAbout = named(new QTreeWidget, QStringLiteral("tvAbout"), tr("Pages"));
    tvAbout->setFixedWidth(194);
    tvAbout->setIndentation(12); // room for the longest caption
    tvAbout->setHeaderHidden(true);
    tvAbout->setIconSize(QSize(32, 32));
    tvAbout->setMouseTracking(true); // hot-tracking
    tvAbout->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvAbout->setAllColumnsShowFocus(true);
    // A null parentNode makes a top-level node. The page number stored under Qt::UserRole is the
    // link to the stack, so captions and node order can change freely.
    const auto node = [this](QTreeWidgetItem *parentNode, const QString &caption, int imageIndex, Page page) {
        auto *item = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(tvAbout);
        item->setText(0, caption);
        item->setIcon(0, drawnMenuImage(imageIndex));
        item->setData(0, Qt::UserRole, int(page)); // the page this node shows
        return item;
    };
    QTreeWidgetItem *top = node(nullptr, tr("About quillTray"), images::About, AboutPage);
    node(top, tr("Application Details"), images::HelpContents, DetailsPage);
    node(nullptr, tr("Feedback"), FileTypeImageIndex(QStringLiteral("mailto:x")), FeedbackPage);
    node(nullptr, tr("With Thanks"), images::LauncherForms, ThanksPage);
    node(nullptr, tr("Updates"), images::RebuildMenu, UpdatesPage);
    node(nullptr, tr("Links"), FileTypeImageIndex(QStringLiteral("https://x")), LinksPage);
    tvAbout->expandAll();
    // Selecting a node uses nbAbout, which is created just below. That works because no node
    // becomes current until FormCreate selects the first one.
    connect(tvAbout, &QTreeWidget::currentItemChanged, this, &TfrmDLGAbout::tvAboutClick);

    nbAbout = named(new QStackedWidget, QStringLiteral("nbAbout"), tr("Page"));
    // The order of these calls must match the Page values, as tvAboutClick uses the stored number
    // as the stack index. Index 2, for example, is the feedback page. A new page needs its value,
    // its node and its place here to agree.
    nbAbout->addWidget(makeAboutPage());
    nbAbout->addWidget(makeDetailsPage());
    nbAbout->addWidget(makeFeedbackPage());
    nbAbout->addWidget(makeThanksPage());
    nbAbout->addWidget(makeUpdatesPage());
    nbAbout->addWidget(makeLinksPage());

    btnOK = named(new QPushButton(tr("OK")), QStringLiteral("btnOK"), tr("OK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *body = new QHBoxLayout;
    body->addWidget(tvAbout);
    body->addWidget(nbAbout, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(stHeading);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    // Connected ahead of any check, so a result can't arrive with nobody listening.
    connect(m_check, &UpdateCheck::finished, this, &TfrmDLGAbout::updateChecked);
    FormCreate();
}

TfrmDLGAbout::~TfrmDLGAbout() = default;

// Fills in what depends on the running program and the machine. It writes to txtCurrentVersion and
// vlApp, which belong to two different pages, so every page must have been built before it runs.
void TfrmDLGAbout::FormCreate()
{
    const ProductInfo product = productInfo();
    setWindowTitle(tr("About quillTray %1").arg(product.fileVersion));
    txtCurrentVersion->setText(product.fileVersion);
    // Pairs of caption and value, one for each table row. The row count is taken from the array,
    // so adding a pair is enough to show it: the seven pairs here give seven rows.
    const QString rows[][2] = {
        {tr("Version"), product.fileVersion},         {tr("Product Version"), product.productVersion},
        {tr("Description"), product.description},     {tr("Comments"), product.comments},
        {tr("Copyright"), product.copyright},         {tr("Current Username"), m_platform.userLoginName()},
        {tr("Computer Name"), m_platform.hostName()},
    };
    vlApp->setRowCount(int(std::size(rows)));
    for (int row = 0; row < vlApp->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            auto *cell = new QTableWidgetItem(rows[row][column]);
            // Leaves out Qt::ItemIsEditable, so the cells can be selected but not changed.
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            vlApp->setItem(row, column, cell);
        }
    }

    // Making the first node current emits currentItemChanged, and that brings the matching page to
    // the front through tvAboutClick.
    tvAbout->setCurrentItem(tvAbout->topLevelItem(0));
    // Lets the next showEvent start the automatic update check. Nothing is checked while the
    // dialog is only constructed.
    m_notShownYet = true;
}

QWidget *TfrmDLGAbout::makeAboutPage()
{
    memAbout = readOnlyText(
        QStringLiteral("memAbout"), tr("About quillTray"),
        tr("quillTray lives in the system tray of your desktop and keeps your programs, documents, folders "
           "and "
           "web links one click away.\n\n"
           "A right click on its icon opens a popup menu of your categories of launch items and of the "
           "files "
           "dropped into its scan folder; a left click opens the launcher window, a middle click the "
           "configuration dialog. Launcher forms float on the desktop as columns of buttons.\n\n"
           "QTX launch scripts start programs, wait for them, copy, move and archive files and folders, and "
           "log every step; run lists start items when quillTray starts, when it exits and every hour."));
    return titledPage(tr("quillTray - a popup launcher in the tray"), memAbout);
}

// Sets up an empty table of two columns; FormCreate adds the rows. The last column takes the spare
// width, so long values get the most room.
QWidget *TfrmDLGAbout::makeDetailsPage()
{
    vlApp = named(new QTableWidget(0, 2), QStringLiteral("vlApp"), tr("Application Details"));
    vlApp->setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    vlApp->verticalHeader()->hide();
    vlApp->horizontalHeader()->setStretchLastSection(true);
    vlApp->setColumnWidth(0, 140);
    vlApp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vlApp->setSelectionBehavior(QAbstractItemView::SelectRows);
    return titledPage(tr("Application Details"), vlApp);
}

// Only collects a subject and a message. SpeedButton1Click builds the mail link from them when the
// button is pressed.
QWidget *TfrmDLGAbout::makeFeedbackPage()
{
    auto *page = new QWidget;
    txtFeedbackSubject = named(new QLineEdit, QStringLiteral("txtFeedbackSubject"), tr("Subject"));
    txtFeedbackSubject->setPlaceholderText(tr("Enter your additional subject here"));
    memMessage = named(new QPlainTextEdit, QStringLiteral("memMessage"), tr("Message"));
    memMessage->setTabChangesFocus(false); // tab characters belong to the message
    SpeedButton1 = named(new QPushButton(tr("Send Message using default E-Mail handler")),
                         QStringLiteral("SpeedButton1"), tr("Send Message using default E-Mail handler"));
    connect(SpeedButton1, &QPushButton::clicked, this, &TfrmDLGAbout::SpeedButton1Click);

    auto *subject = new QHBoxLayout;
    subject->addWidget(new QLabel(tr("Feedback on quillTray   ")));
    subject->addWidget(txtFeedbackSubject, 1);
    auto *form = new QFormLayout;
    form->addRow(tr("Subject : "), subject);
    form->addRow(tr("Message : "), memMessage);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(tr("Sending feedback")));
    layout->addLayout(form, 1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);
    return page;
}

// The label carries its own address and passes it to openWebAddress when clicked, so callers need
// no handler of their own. Each label is also added to linkLabels.
LinkLabel *TfrmDLGAbout::linkLabel(const QString &text, const QString &address)
{
    auto *label = new LinkLabel(text, address);
    connect(label, &LinkLabel::clicked, this, &TfrmDLGAbout::openWebAddress);
    linkLabels << label;
    return label;
}

// The names and addresses are paired with the notes by index, and the loop runs over the length of
// thanks. An entry added to one array needs its partner at the same place in the other: i = 1
// joins libzip with the note on ZIP archives.
QWidget *TfrmDLGAbout::makeThanksPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(tr("With Thanks")));
    const QString thanks[][3] = {
        {QStringLiteral("lblThanksQt"), QStringLiteral("Qt"), QStringLiteral("https://www.qt.io/")},
        {QStringLiteral("lblThanksLibzip"), QStringLiteral("libzip"), QStringLiteral("https://libzip.org/")},
        {QStringLiteral("lblThanksQScintilla"), QStringLiteral("QScintilla"),
         QStringLiteral("https://www.riverbankcomputing.com/software/qscintilla/")},
    };
    const QString notes[] = {
        tr("the toolkit every window, the tray icon and the downloads are built with."),
        tr("reads and writes the ZIP archives of launch scripts."),
        tr("the text editor of the script editor, with its colouring and line numbers."),
    };
    for (size_t i = 0; i < std::size(thanks); ++i) {
        LinkLabel *label = linkLabel(thanks[i][1], thanks[i][2]);
        label->setObjectName(thanks[i][0]);
        // A longer language wraps the note instead of cutting it.
        auto *note = new QLabel(QStringLiteral(" - ") + notes[i]);
        note->setWordWrap(true);
        auto *row = new QHBoxLayout;
        row->addWidget(label, 0, Qt::AlignTop);
        row->addWidget(note, 1);
        layout->addLayout(row);
    }
    layout->addStretch(1);
    return page;
}

// Builds the update page in its state before any check: no internet version, and the three buttons
// that open addresses disabled. updateChecked later fills the fields and decides which of those
// buttons to enable.
QWidget *TfrmDLGAbout::makeUpdatesPage()
{
    auto *page = new QWidget;
    txtCurrentVersion = readOnlyField(QStringLiteral("txtCurrentVersion"), tr("Current Application Version"));
    setTextStyle(txtCurrentVersion, Qt::blue, true);
    txtInternetVersion = readOnlyField(QStringLiteral("txtInternetVersion"), tr("Internet Version"));
    // No version is claimed before one was read from the update address.
    txtInternetVersion->setText(tr("not checked"));
    setTextStyle(txtInternetVersion, Qt::black, true);
    txtDownloadURL = readOnlyField(QStringLiteral("txtDownloadURL"), tr("Direct Download URL"));
    txtDownloadURL->setPlaceholderText(
        tr("Direct Download Link will appear here, if available.  Click button to launch"));
    // The field is narrower than its hint and than most addresses: the
    // tooltip shows either whole.
    const auto showWhole = [this](const QString &text) {
        txtDownloadURL->setToolTip(text.isEmpty() ? txtDownloadURL->placeholderText() : text);
    };
    // The field starts empty, and textChanged reports only changes, so the first tooltip has to be
    // set by hand.
    showWhole(QString());
    // Catches the address that updateChecked puts in the field, and keeps the tooltip in step with
    // it.
    connect(txtDownloadURL, &QLineEdit::textChanged, this, showWhole);
    btnDirectDownload =
        named(new QToolButton, QStringLiteral("btnDirectDownload"), tr("Open the direct download URL"));
    btnDirectDownload->setText(QStringLiteral("..."));
    btnDirectDownload->setToolTip(
        tr("Click to directly launch the direct download URL in your default browser"));
    // Stays off until a successful check says that there is a direct download.
    btnDirectDownload->setEnabled(false);
    connect(btnDirectDownload, &QToolButton::clicked, this, &TfrmDLGAbout::btnDirectDownloadClick);
    txtAppURL = readOnlyField(QStringLiteral("txtAppURL"), tr("Application Website"));
    btnAppURL = named(new QToolButton, QStringLiteral("btnAppURL"), tr("Open the application website"));
    btnAppURL->setText(QStringLiteral("..."));
    btnAppURL->setToolTip(tr("Click to open the application website in your default browser"));
    btnAppURL->setEnabled(false);
    connect(btnAppURL, &QToolButton::clicked, this, &TfrmDLGAbout::btnAppURLClick);
    // The same control shows this hint first, then either the release notes or the explanation
    // that no update address is set.
    memReleaseNotes =
        readOnlyText(QStringLiteral("memReleaseNotes"), tr("Release Notes"), tr(kReleaseNotesHint));
    memReleaseNotes->setFont(QFont(QStringLiteral("Courier New")));
    memReleaseNotes->setStyleSheet(QStringLiteral("QPlainTextEdit { color: lime; background: black; }"));
    stUpdateStatus = named(new QLabel, QStringLiteral("stUpdateStatus"), tr("Update status"));
    stUpdateStatus->setWordWrap(true);
    SpeedButton3 = named(new QPushButton(tr("Check for New Version")), QStringLiteral("SpeedButton3"),
                         tr("Check for New Version"));
    connect(SpeedButton3, &QPushButton::clicked, this, &TfrmDLGAbout::SpeedButton3Click);
    btnDownload = named(new QPushButton(tr("Go to Download Page  ")), QStringLiteral("btnDownload"),
                        tr("Go to Download Page"));
    btnDownload->setEnabled(false);
    connect(btnDownload, &QPushButton::clicked, this, &TfrmDLGAbout::btnDownloadClick);

    // Puts a field and its small button in one row, with the field taking the spare width. The row
    // has no parent until the form takes it over.
    const auto withButton = [](QLineEdit *edit, QToolButton *button) {
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(button);
        return row;
    };
    auto *form = new QFormLayout;
    form->addRow(tr("Current Application Version : "), txtCurrentVersion);
    form->addRow(tr("Internet Version : "), txtInternetVersion);
    form->addRow(tr("Direct Download URL : "), withButton(txtDownloadURL, btnDirectDownload));
    form->addRow(tr("Application Website : "), withButton(txtAppURL, btnAppURL));
    form->addRow(tr("Release Notes : "), memReleaseNotes);
    // The status has the page's whole width: a long reason (the configuration
    // file's path, a longer language) would not fit beside the buttons.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton3);
    buttons->addWidget(btnDownload);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form, 1);
    layout->addWidget(stUpdateStatus);
    layout->addLayout(buttons);
    return page;
}

// The website address is the one read when the dialog was constructed, or the schema's default if
// reading failed. That is why the constructor loads m_addresses before it builds the pages.
QWidget *TfrmDLGAbout::makeLinksPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(tr("Links")));
    LinkLabel *site = linkLabel(tr("quillTray on the web"), m_addresses.appUrl);
    site->setObjectName(QStringLiteral("lblAppWebsite"));
    layout->addWidget(site);
    layout->addWidget(new QLabel(tr("News, releases and the help pages of quillTray.")));
    LinkLabel *tray =
        linkLabel(tr("The system tray on Linux desktops"),
                  QStringLiteral("https://specifications.freedesktop.org/systemtray-spec/latest/"));
    tray->setObjectName(QStringLiteral("lblTraySpec"));
    layout->addWidget(tray);
    layout->addWidget(new QLabel(tr("quillTray needs a tray on the panel; this describes how desktops "
                                    "provide one.")));
    layout->addStretch(1);
    return page;
}

// With no current node the page on show stays as it is.
void TfrmDLGAbout::tvAboutClick()
{
    if (const QTreeWidgetItem *item = tvAbout->currentItem())
        nbAbout->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
}

// Runs the same check as the button, but only the first time the dialog is shown. Hiding and
// showing it again doesn't repeat the check.
void TfrmDLGAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_notShownYet) {
        m_notShownYet = false;
        SpeedButton3Click();
    }
}

// Starts a check unless something stands in its way, tested in this order: a check already
// running, settings that could not be read, no update address. The first returns silently; the
// other two give the reason in the status line. The running test is needed because showEvent calls
// this too, not just the button.
void TfrmDLGAbout::SpeedButton3Click()
{
    if (m_check->isRunning())
        return;
    if (!m_settingsError.isEmpty()) {
        stUpdateStatus->setText(tr("No update check: %1").arg(m_settingsError));
        return;
    }
    if (m_addresses.updateUrl.isEmpty()) {
        stUpdateStatus->setText(
            tr("No update address is set, so quillTray does not check for updates (key UpdateURL "
               "of section [About] in %1).")
                .arg(m_configFile));
        // The addresses are read in the constructor, so another press in this dialog would only
        // give the same answer.
        SpeedButton3->setEnabled(false);
        // The usual hint points at the button just disabled.
        memReleaseNotes->setPlainText(tr("Release notes are shown after an update check, which needs an "
                                         "update address (key UpdateURL of section [About])."));
        return;
    }
    // Disabled before start() is called. If a result came back during that call, disabling the
    // button afterwards would undo what updateChecked had just enabled.
    SpeedButton3->setEnabled(false);
    stUpdateStatus->setText(tr("Checking for a new version..."));
    m_check->start(m_addresses.updateUrl, txtCurrentVersion->text(), m_addresses.appUrl);
}

// Receives the outcome of a check. On failure the version, addresses, notes and buttons keep what
// an earlier check left there; on success they are all replaced together, so they describe the
// same published version.
void TfrmDLGAbout::updateChecked(const UpdateCheckResult &result)
{
    // Comes before the failure test, so that the user can try again after an error too.
    SpeedButton3->setEnabled(true);
    if (!result.ok) {
        // The form keeps what it showed before the check.
        stUpdateStatus->setText(tr("The update check failed."));
        m_dialogs.showWarning(tr("Download Error!"), result.error);
        return;
    }
    const UpdateDescription &d = result.description;
    txtInternetVersion->setText(d.version);
    txtDownloadURL->setText(d.downloadUrl);
    txtAppURL->setText(d.appUrl);
    // Red marks a version newer than the running one, green the same or an older one. An
    // unreadable version goes back to black, which also clears the colour left by an earlier
    // check.
    switch (result.verdict.order) {
    case VersionOrder::Newer:
        setTextStyle(txtInternetVersion, Qt::red, true);
        break;
    case VersionOrder::Same:
    case VersionOrder::Older:
        setTextStyle(txtInternetVersion, Qt::darkGreen, true);
        break;
    case VersionOrder::Unreadable:
        setTextStyle(txtInternetVersion, Qt::black, true);
        break;
    }
    // Each button follows its own flag in the verdict, so a published version may offer the
    // website without a direct download. The flags are set on every success, which also turns off
    // a button that an earlier check enabled.
    btnDownload->setEnabled(result.verdict.offerDownload);
    btnDirectDownload->setEnabled(result.verdict.directDownload);
    btnAppURL->setEnabled(result.verdict.appPage);
    // The notes arrive as separate lines and replace the whole text: two lines become one text
    // with a single line break between them.
    memReleaseNotes->setPlainText(d.releaseNotes.join(u'\n'));
    stUpdateStatus->setText(result.verdict.summary);
}

// Surrounding spaces are removed before both the test and the opening. Text that is not a web
// address is dropped without a message. The test belongs here because openDocument takes other
// things too, such as the mail link of SpeedButton1Click, while these addresses can come from the
// settings or from an update description.
void TfrmDLGAbout::openWebAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (isWebAddress(text))
        m_platform.openDocument(text);
}

// Opens the website address from the last successful check, not the direct download;
// btnAppURLClick uses the same field. The two buttons differ only in the verdict flag that enables
// them.
void TfrmDLGAbout::btnDownloadClick()
{
    openWebAddress(txtAppURL->text());
}

void TfrmDLGAbout::btnAppURLClick()
{
    openWebAddress(txtAppURL->text());
}

// The field is read-only, so it holds what updateChecked wrote there and nothing typed by the
// user.
void TfrmDLGAbout::btnDirectDownloadClick()
{
    openWebAddress(txtDownloadURL->text());
}

// Hands a mail link to the desktop instead of sending anything itself, so the user still sees the
// message in the mail program. It calls openDocument directly, since openWebAddress lets only web
// addresses through. The recipient comes from the settings or, if they could not be read, from the
// schema's default.
void TfrmDLGAbout::SpeedButton1Click()
{
    m_platform.openDocument(feedbackMailLink(m_addresses.feedbackMail, txtFeedbackSubject->text(),
                                             messageLines(memMessage->toPlainText())));
}
