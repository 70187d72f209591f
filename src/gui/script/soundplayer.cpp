#include "gui/script/soundplayer.h"

#include <QSoundEffect>
#include <QUrl>

struct SoundPlayer::Impl {
    QSoundEffect effect;
};

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString &file)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    m_impl->effect.stop();
    m_impl->effect.setSource(QUrl::fromLocalFile(file));
    m_impl->effect.play();
}
