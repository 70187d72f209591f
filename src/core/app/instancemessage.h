#pragma once

#include "platform/instancemessage.h"

#include <QByteArrayView>

// What a later start hands the running instance, read from one message's
// arguments: one window request, or the scripts to run (absolute paths
// where they exist). Anything else (an option that is no request, an empty
// word, more words than any start sends) is refused whole, so a message
// stuffed with words costs one refusal, not a run and a notification each.

// The most scripts one start may hand over.
inline constexpr qsizetype kMaxHandedScripts = 256;

InstanceMessage decodeInstanceMessage(QByteArrayView payload);
