#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

namespace bench {

// An Xvfb display of the benchmark's own, and what runs beside it (a tray
// host); all of it ends with the object.
class VirtualDisplay final {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;
    ~VirtualDisplay();

    // Starts Xvfb, which picks a free display number; `screen` as Xvfb's
    // "-screen 0" takes it ("1024x768x24"), empty for its default. Returns
    // the display number, empty when it did not start.
    QString start(const QString &dir, const QString &screen = QString());

    // Starts a program beside the display, its output discarded.
    bool startBeside(const QString &program, const QStringList &args, const QProcessEnvironment &env);

private:
    std::vector<qint64> m_pids;
};

} // namespace bench
