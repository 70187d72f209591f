#pragma once

#include "core/update/aboutaddresses.h"
#include "platform/download.h"

#include <QDialog>

class DialogService;
class LinkLabel;
class Platform;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class UpdateCheck;
struct UpdateCheckResult;

// The about box: the program's description, its version details, a feedback
// mail composer and the update check, each on a page chosen in the tree on
// the left. The update check runs by itself when the box is first shown; it
// downloads in the background, so the box stays usable meanwhile.
class TfrmDLGAbout final : public QDialog {
    Q_OBJECT
public:
    // Pages of nbAbout, in the order of the tree.
    enum Page { AboutPage, DetailsPage, FeedbackPage, ThanksPage, UpdatesPage, LinksPage };

    TfrmDLGAbout(Platform &platform, DialogService &dialogs, const QString &configFile,
                 DownloadLimits downloadLimits = {}, QWidget *parent = nullptr);
    ~TfrmDLGAbout() override;

    QLabel *stHeading = nullptr;
    QTreeWidget *tvAbout = nullptr;
    QStackedWidget *nbAbout = nullptr;
    QPlainTextEdit *memAbout = nullptr;
    QTableWidget *vlApp = nullptr;
    QLineEdit *txtFeedbackSubject = nullptr;
    QPlainTextEdit *memMessage = nullptr;
    QPushButton *SpeedButton1 = nullptr; // "Send Message using default E-Mail handler"
    QLineEdit *txtCurrentVersion = nullptr;
    QLineEdit *txtInternetVersion = nullptr;
    QLineEdit *txtDownloadURL = nullptr;
    QToolButton *btnDirectDownload = nullptr;
    QLineEdit *txtAppURL = nullptr;
    QToolButton *btnAppURL = nullptr;
    QPlainTextEdit *memReleaseNotes = nullptr;
    QLabel *stUpdateStatus = nullptr;
    QPushButton *SpeedButton3 = nullptr; // "Check for New Version"
    QPushButton *btnDownload = nullptr;  // "Go to Download Page  "
    QPushButton *btnOK = nullptr;
    QList<LinkLabel *> linkLabels;

    void tvAboutClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void btnDownloadClick();
    void btnDirectDownloadClick();
    void btnAppURLClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    QWidget *makeAboutPage();
    QWidget *makeDetailsPage();
    QWidget *makeFeedbackPage();
    QWidget *makeThanksPage();
    QWidget *makeUpdatesPage();
    QWidget *makeLinksPage();
    LinkLabel *linkLabel(const QString &text, const QString &address);
    void updateChecked(const UpdateCheckResult &result);
    void openWebAddress(const QString &address);

    Platform &m_platform;
    DialogService &m_dialogs;
    QString m_configFile;
    AboutAddresses m_addresses;
    QString m_settingsError; // why the addresses could not be read; empty when they were
    UpdateCheck *m_check = nullptr;
    bool m_notShownYet = true;
};
