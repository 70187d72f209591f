#pragma once

#include <QString>

#include <memory>

// Plays wave files one at a time: a new sound replaces the one playing, and a
// file that cannot be played stays silent. Its owner must end before the
// application object does (the tray form owns it).
class SoundPlayer final {
public:
    SoundPlayer();
    ~SoundPlayer();
    void play(const QString &file);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl; // made on the first sound
};
