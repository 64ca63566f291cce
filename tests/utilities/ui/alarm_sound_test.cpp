// The alarm's bell comes from a library opened when it first rings.
#include "utilities/ui/alarm_sound.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tervona;

namespace {

bool soundLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libtervona_alarm_sound.so");
}

} // namespace

TEST(AlarmSound, TheSoundLibraryIsOpenedAtTheFirstRing)
{
    AlarmSound sound;
    EXPECT_FALSE(soundLibraryMapped());
    sound.play();
    EXPECT_TRUE(soundLibraryMapped());
    sound.play();  // the same bell again, whether or not a device plays it
}
