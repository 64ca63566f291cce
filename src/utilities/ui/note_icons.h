#pragma once

#include <QIcon>

namespace tervona {

// The small pictures of a note window, drawn rather than loaded.
QIcon NoteBellIcon(bool ringing);
QIcon NoteEditIcon();
QIcon NoteDeleteIcon();

} // namespace tervona
