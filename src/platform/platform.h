#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// How the program's core reaches the desktop it runs on. One implementation
// per desktop (linux/), and a recording fake for tests (fake/).
class Platform {
public:
    virtual ~Platform() = default;

    // A user folder by its shell name ("AppData", "Desktop", "Personal", …),
    // without a trailing separator; nothing when this desktop has no such folder.
    virtual std::optional<QString> userFolder(QStringView shellName) = 0;
};

// The implementation for the desktop this program was built for.
std::unique_ptr<Platform> createPlatform();
