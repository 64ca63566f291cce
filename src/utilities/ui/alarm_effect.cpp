/*
 * Exported C entry points of the separately loaded sound library: create makes a QSoundEffect from
 * a source URL and hands it out as an opaque pointer, play skips an effect in error, destroy
 * deletes it.
 */
#include "utilities/ui/alarm_effect.h"

#include <QSoundEffect>
#include <QUrl>

extern "C" {

Q_DECL_EXPORT void* tervona_alarm_effect_create(const char* source)
{
    auto* effect = new QSoundEffect;
    effect->setSource(QUrl(QString::fromUtf8(source)));
    return effect;
}

Q_DECL_EXPORT void tervona_alarm_effect_play(void* effect)
{
    auto* sound = static_cast<QSoundEffect*>(effect);
    if (sound->status() != QSoundEffect::Error)
        sound->play();
}

Q_DECL_EXPORT void tervona_alarm_effect_destroy(void* effect)
{
    delete static_cast<QSoundEffect*>(effect);
}

} // extern "C"
