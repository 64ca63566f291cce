/*
 * Plays the notes' alarm through the sound library, opened on demand. Its three functions are
 * looked up once per process and shared by every AlarmSound. Each AlarmSound creates its own
 * effect on its first play and destroys it in its destructor.
 */
#include "utilities/ui/alarm_sound.h"

#include "common/on_demand_library.h"
#include "utilities/ui/alarm_effect.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace tervona {

struct AlarmEffectFunctions {
    AlarmEffectCreate create = nullptr;
    AlarmEffectPlay play = nullptr;
    AlarmEffectDestroy destroy = nullptr;
};

namespace {

const AlarmEffectFunctions* alarmEffectFunctions()
{
    static OnDemandLibrary library(
        QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kAlarmSoundLibrary)));
    // Resolved once, on the first call. If any of the three names cannot be resolved, the whole
    // set is treated as missing, and every later play returns without sound.
    static const std::optional<AlarmEffectFunctions> functions = []() -> std::optional<AlarmEffectFunctions> {
        AlarmEffectFunctions f;
        if (library.resolve("tervona_alarm_effect_create", f.create)
            && library.resolve("tervona_alarm_effect_play", f.play)
            && library.resolve("tervona_alarm_effect_destroy", f.destroy))
            return f;
        return std::nullopt;
    }();
    return functions ? &*functions : nullptr;
}

} // namespace

AlarmSound::AlarmSound() = default;

AlarmSound::~AlarmSound()
{
    if (effect_)
        functions_->destroy(effect_);
}

void AlarmSound::play()
{
    // made on first use, so a program that never rings never opens a device
    if (!effect_) {
        functions_ = alarmEffectFunctions();
        if (!functions_)
            return;
        effect_ = functions_->create("qrc:/tervona/notes/alarm.wav");
        // A failed create leaves effect_ null, so the next play runs this branch again and retries
        // the create.
        if (!effect_)
            return;
    }
    functions_->play(effect_);
}

} // namespace tervona
