#pragma once
// What the desktop knows the program's windows by: the name of its menu entry
// (docks and Wayland compositors group windows under it) and its icon.

namespace lumivara::ui {

// The menu entry's file name, without ".desktop".
inline constexpr const char* kDesktopFileName = "org.lumivara.lumivara";

// Sets both on the running application; call after creating it.
void applyWindowIdentity();

} // namespace lumivara::ui
