// The sound module: wave files played through Qt Multimedia, loaded by the
// tray on its first sound.
#include "gui/script/soundoutput.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

class EffectOutput final : public SoundOutput {
public:
    void play(const QString &file) override
    {
        m_effect.stop();
        m_effect.setSource(QUrl::fromLocalFile(file));
        m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

} // namespace

extern "C" Q_DECL_EXPORT void *quilltray_module_entry(const void *)
{
    return static_cast<SoundOutput *>(new EffectOutput);
}
