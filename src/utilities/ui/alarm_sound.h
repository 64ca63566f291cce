#pragma once

#include <memory>

class QSoundEffect;

namespace tervona {

// The notes' alarm: a short bell of the program's own, played without
// waiting for it. A workstation without a sound device plays nothing and
// is not told so.
class AlarmSound {
public:
    AlarmSound();
    ~AlarmSound();
    AlarmSound(const AlarmSound&) = delete;
    AlarmSound& operator=(const AlarmSound&) = delete;

    void play();

private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace tervona
