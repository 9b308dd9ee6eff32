#pragma once
// The toolkit's own texts (standard buttons, file dialogs, context menus) in
// the program's language: the toolkit's translations as the system installs
// them, one translator at a time, replaced when the language changes.

namespace lumivara::ui {

// Loads the toolkit's translation of the language (0 it, 1 en, 2 es, 3 fr,
// 4 de, 5 pt); English, the toolkit's own, needs none. False when the
// language needs one and none was found (the toolkit then speaks English).
bool installToolkitTranslation(int languageCode);

} // namespace lumivara::ui
