#include "utilities/ui/alarm_sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace tervona {

AlarmSound::AlarmSound() = default;
AlarmSound::~AlarmSound() = default;

void AlarmSound::play()
{
    // made on first use, so a program that never rings never opens a device
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl(QStringLiteral("qrc:/tervona/notes/alarm.wav")));
    }
    if (effect_->status() == QSoundEffect::Error)
        return;
    effect_->play();
}

} // namespace tervona
