#pragma once

class QString;

// What plays the sounds: made by the sound module (Qt Multimedia), which
// the tray loads on its first sound.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Stops the sound playing, if any, and starts the file.
    virtual void play(const QString &file) = 0;
};
