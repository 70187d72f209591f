#include "gui/app/singleinstance.h"

#include "core/app/instancemessage.h"

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{}

// The listener stops serving before this object goes: nothing is delivered
// to it half destroyed.
SingleInstance::~SingleInstance() = default;

SingleInstance::Listen SingleInstance::listen()
{
    // The tray runs the arguments from its own event loop, never on the
    // serving thread.
    return m_listener.listen(decodeInstanceMessage, [this](const QStringList &arguments) {
        QMetaObject::invokeMethod(
            this, [this, arguments] { emit argumentsReceived(arguments); }, Qt::QueuedConnection);
    });
}
