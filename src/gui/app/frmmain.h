#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Platform;
class QMenu;
class QSystemTrayIcon;

// The tray form: owns the tray icon and its menu. It is never shown itself.
class TfrmMain final : public QObject {
    Q_OBJECT
public:
    TfrmMain(Platform &platform, QString configFile, QStringList scripts, QObject *parent = nullptr);
    ~TfrmMain() override;

    QSystemTrayIcon *sysTray = nullptr;
    QMenu *popTray = nullptr;

private:
    void mnuExitClick();

    Platform &m_platform;
    QString m_configFile;
    QStringList m_scripts;
};
