#pragma once

#include <QString>

#include <memory>

// Plays wave files one at a time: a new sound replaces the one playing, and a
// file that cannot be played stays silent.
class SoundPlayer final {
public:
    static SoundPlayer &instance();
    void play(const QString &file);

private:
    SoundPlayer();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
