#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP (the session ends, the terminal goes away) reach the
// event loop as a signal of this object instead of ending the process at
// once. The handler only writes to a pipe, which is all a signal handler
// may safely do; one object per process. Implemented by the desktop's
// platform (linux/terminationsignals.cpp).
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
