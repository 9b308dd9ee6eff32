#pragma once
// The bill's print command: the print options (and attachments) dialog, then
// the bill document of the open project in the current language, offered to
// open. The bill must have been computed.

#include <string>

class QWidget;

namespace lumivara::ui {

// False when the options were cancelled or the document was not written
// (its message shown). The document goes to `output`, or beside the project
// when it is empty.
bool runBillPrintCommand(QWidget* parent, const std::string& output = {});

} // namespace lumivara::ui
