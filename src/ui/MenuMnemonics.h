#pragma once
// Access keys (Alt + a letter) of the menu bar's menus and of a menu's items,
// chosen from each caption as it reads in the current language: its first
// letter when no earlier sibling has taken it, else its next free letter.
// So no two menus of one language share a key, whatever the translation.

class QMenu;
class QMenuBar;

namespace lumivara::ui {

void assignMnemonics(QMenuBar* bar);
// The menu's items (recent-file entries, whose captions are paths, excepted).
void assignMnemonics(QMenu* menu);

} // namespace lumivara::ui
