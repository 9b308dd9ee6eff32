#pragma once
// Opens a finished document (a report, a bill) with the desktop's application
// for its type, through xdg-open, and tells the user why when the desktop
// cannot open it.

#include <QString>

namespace lumivara::ui {

// Starts the opener on the document's absolute path and returns at once; a
// failure the opener reports comes later as a message.
void openWithDesktop(const QString& path);

} // namespace lumivara::ui
