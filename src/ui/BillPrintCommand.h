#pragma once
// The bill's print command: the print options (and attachments) dialog, then
// the bill document of the open project in the current language, offered to
// open. The bill must have been computed.

class QWidget;

namespace lumivara::ui {

// False when the options were cancelled or the document was not written
// (its message shown).
bool runBillPrintCommand(QWidget* parent);

} // namespace lumivara::ui
