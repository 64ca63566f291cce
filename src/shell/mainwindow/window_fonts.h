#pragma once

#include <QFont>
#include <initializer_list>

namespace tervona {

// A font of the first of the families this desktop has, else of the
// application's own. Choosing among installed families here spares the
// font system the slow search for a stand-in of a missing one.
QFont WindowFont(std::initializer_list<const char*> families, int pixelSize, bool bold);

} // namespace tervona
