#include "gui/script/soundplayer.h"

#include "gui/common/lazymodule.h"
#include "gui/script/soundoutput.h"

#include <QDebug>

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString &file)
{
    if (!m_output && !m_unavailable) {
        QString error;
        m_output.reset(MakeFromModule<SoundOutput>("sound", nullptr, &error));
        // Sounds stay silent then; said once, where a user who wonders finds it.
        m_unavailable = !m_output;
        if (m_unavailable)
            qWarning().noquote() << error;
    }
    if (m_output)
        m_output->play(file);
}
