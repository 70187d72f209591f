#include "gui/app/singleinstance.h"

#include "core/app/instancemessage.h"
#include "core/common/translation.h"

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{}

// The listener stops serving before this object goes: nothing is delivered
// to it half destroyed.
SingleInstance::~SingleInstance() = default;

SingleInstance::Listen SingleInstance::listen(InstanceChannel &channel)
{
    m_listener = channel.makeListener();
    // The tray runs the arguments from its own event loop, never on the
    // serving thread.
    return m_listener->listen(decodeInstanceMessage, [this](const QStringList &arguments) {
        QMetaObject::invokeMethod(
            this, [this, arguments] { emit argumentsReceived(arguments); }, Qt::QueuedConnection);
    });
}

namespace {

void say(FILE *err, const QString &text)
{
    std::fprintf(err, "quilltray: %s\n", qPrintable(text));
}

} // namespace

std::optional<int> becomeTheInstance(SingleInstance &unique, InstanceChannel &channel,
                                     const QStringList &forwarded, FILE *err,
                                     const std::function<void()> &pause)
{
    switch (unique.listen(channel)) {
    case SingleInstance::Listen::Listening:
        return std::nullopt;
    case SingleInstance::Listen::AnotherInstance:
        // Two starts at the same moment: the other one is the instance and
        // listens as soon as it has started.
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (channel.forwardToRunning(forwarded, 10000) == InstanceChannel::Forward::Delivered)
                return 0;
            pause();
        }
        say(err, QStringLiteral("another quillTray holds %1.lock but does not answer; end it first")
                     .arg(channel.path()));
        return 1;
    case SingleInstance::Listen::Failed: {
        const QString path = channel.path();
        say(err,
            path.isEmpty()
                ? Tr("TrayApplication", "no private folder for the single-instance socket "
                                        "(set XDG_RUNTIME_DIR); a second start will run on its own")
                : Tr("TrayApplication", "cannot listen on %1; a second start will run on its own").arg(path));
        return std::nullopt;
    }
    }
    return std::nullopt;
}
