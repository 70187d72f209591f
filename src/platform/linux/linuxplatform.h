#pragma once

#include "platform/platform.h"

class LinuxPlatform final : public Platform {
public:
    std::optional<QString> userFolder(QStringView shellName) override;
};
