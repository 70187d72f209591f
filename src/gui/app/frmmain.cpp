#include "gui/app/frmmain.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

TfrmMain::TfrmMain(Platform &platform, QString configFile, QStringList scripts, QObject *parent)
    : QObject(parent), m_platform(platform), m_configFile(std::move(configFile)), m_scripts(std::move(scripts))
{
    setObjectName(QStringLiteral("frmMain"));
    popTray = new QMenu();
    popTray->setObjectName(QStringLiteral("popTray"));
    QAction *exit = popTray->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &TfrmMain::mnuExitClick);

    sysTray = new QSystemTrayIcon(this);
    sysTray->setObjectName(QStringLiteral("sysTray"));
    sysTray->setIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    sysTray->setToolTip(QStringLiteral("quillTray"));
    sysTray->setContextMenu(popTray);
    sysTray->show();
}

TfrmMain::~TfrmMain()
{
    delete popTray;
}

void TfrmMain::mnuExitClick()
{
    QApplication::quit();
}
