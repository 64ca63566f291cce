#pragma once

// The bell itself, played through Qt Multimedia from a library of its own
// (libtervona_alarm_sound.so beside the program): the program opens it the
// first time an alarm rings, so Qt Multimedia and the sound system's
// libraries weigh nothing on its start.
//
// The library's functions, by name:
//   void* tervona_alarm_effect_create(const char* source)   the effect, or null
//   void  tervona_alarm_effect_play(void* effect)           plays it, unless it cannot
//   void  tervona_alarm_effect_destroy(void* effect)

namespace tervona {

inline constexpr char kAlarmSoundLibrary[] = "libtervona_alarm_sound.so";

using AlarmEffectCreate = void* (*)(const char* source);
using AlarmEffectPlay = void (*)(void* effect);
using AlarmEffectDestroy = void (*)(void* effect);

} // namespace tervona
