/*
 * Opens no window: a call becomes a tag, followed in some cases by tab-separated arguments,
 * appended to the caller's list. That list is held by reference, so it must outlive this object,
 * and whatever else appends to it shares one order of events.
 */
#pragma once

#include "gui/common/traywindows.h"

#include <QPoint>
#include <QString>
#include <QStringList>

// The tray's windows for tests: each call is recorded as one line.
class RecordingTrayWindows final : public TrayWindows {
public:
    explicit RecordingTrayWindows(QStringList &calls) : m_calls(calls) {}
    // The position arguments are dropped, so tests see only that the window was asked for.
    void showLauncherWindow(const QPoint &, const QRect &) override
    {
        m_calls << QStringLiteral("launcher-window");
    }
    void openLauncherForm(const QString &formName) override { m_calls << "form\t" + formName; }
    bool openAutoForm(const QString &formName, int top, int left) override
    {
        // Top precedes left: "Main", 10, 20 ends in "Main", 10, 20, tab-separated.
        m_calls << QStringLiteral("auto-form\t%1\t%2\t%3").arg(formName).arg(top).arg(left);
        // Callers always see success.
        return true;
    }
    void createConfigDialog() override { m_calls << QStringLiteral("create-configuration"); }
    void showConfiguration() override { m_calls << QStringLiteral("configuration"); }
    void showHelp(const QString &helpFile, const QString &title) override
    {
        m_calls << "help\t" + helpFile + "\t" + title;
    }
    void showAbout() override { m_calls << QStringLiteral("about"); }
    void openLauncherFormFromMenu(const QString &formName) override { m_calls << "menu-form\t" + formName; }
    void closeLauncherForms() override { m_calls << QStringLiteral("close-forms"); }

private:
    QStringList &m_calls;
};
