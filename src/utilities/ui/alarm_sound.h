#pragma once

namespace tervona {

struct AlarmEffectFunctions;

// The notes' alarm: a short bell of the program's own, played without
// waiting for it. A workstation without a sound device, or without the
// sound library beside the program, plays nothing and is not told so.
class AlarmSound {
public:
    AlarmSound();
    ~AlarmSound();
    AlarmSound(const AlarmSound&) = delete;
    AlarmSound& operator=(const AlarmSound&) = delete;

    void play();

private:
    const AlarmEffectFunctions* functions_ = nullptr;
    void* effect_ = nullptr;
};

} // namespace tervona
