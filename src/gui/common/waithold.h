#pragma once

class QWidget;

// While a script waits (SHELL.WAIT, SLEEP, the pauses of a long run) its
// windows keep painting, but nothing new may start inside the wait: the
// hourly check and requests of a second start hold back until it is over,
// and input reaches only the run's own window (for Cancel), if any.
class WaitHold final {
public:
    explicit WaitHold(QWidget *inputWindow = nullptr);
    ~WaitHold();
    WaitHold(const WaitHold &) = delete;
    WaitHold &operator=(const WaitHold &) = delete;

    // True while any wait is in progress.
    static bool active();

private:
    class InputFilter;
    InputFilter *m_filter = nullptr;
};
