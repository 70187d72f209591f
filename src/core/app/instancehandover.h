#pragma once

#include "platform/instancechannel.h"

#include <QString>
#include <QStringList>

// The words a tray start hands over: a window request's, or else the
// scripts as absolute paths (none asks for the launcher window).
QStringList handOverWords(const QStringList &scripts, const QStringList &windowRequest);

// Hands a tray start to the running instance over `channel`. NoAnswer, with
// `error` saying why, when it did not answer or a script cannot be found
// while it runs (nothing is handed over then); NoInstance when none runs.
InstanceChannel::Forward handOver(InstanceChannel &channel, const QStringList &scripts,
                                  const QStringList &windowRequest, QString *error);
