#pragma once

#include <QString>

#include <memory>

class SoundOutput;

// Plays wave files one at a time: a new sound replaces the one playing, and a
// file that cannot be played stays silent. Its owner must end before the
// application object does (the tray form owns it).
class SoundPlayer final {
public:
    SoundPlayer();
    ~SoundPlayer();
    void play(const QString &file);

private:
    std::unique_ptr<SoundOutput> m_output; // made on the first sound
    bool m_unavailable = false;
};
