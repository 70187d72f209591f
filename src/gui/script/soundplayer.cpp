#include "gui/script/soundplayer.h"

#include <QSoundEffect>
#include <QUrl>

struct SoundPlayer::Impl {
    QSoundEffect effect;
};

SoundPlayer::SoundPlayer() : m_impl(std::make_unique<Impl>())
{}

SoundPlayer &SoundPlayer::instance()
{
    static SoundPlayer player;
    return player;
}

void SoundPlayer::play(const QString &file)
{
    m_impl->effect.stop();
    m_impl->effect.setSource(QUrl::fromLocalFile(file));
    m_impl->effect.play();
}
