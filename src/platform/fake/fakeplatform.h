#pragma once

#include "platform/platform.h"

#include <QHash>
#include <QStringList>

// A platform for tests: answers from tables the test fills and records every
// call that would touch the desktop, one line each, in `calls`.
class FakePlatform final : public Platform {
public:
    std::optional<QString> userFolder(QStringView shellName) override;

    QHash<QString, QString> userFolders; // by lower-case shell name
    QStringList calls;
};
