// "Restore the shipped lists": the designer's coverings, floor and ceiling
// library, material archive, room descriptions and bill attachments become
// the ones shipped with the program again. The windows that show them read
// them afresh when they open, so nothing else needs redrawing.

#include "ui/TFMainNew.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "app/Startup.h"
#include "app/UserInterface.h"
#include "data/DesignerLists.h"
#include "ui/GuardedCommand.h"

namespace lumivara::ui {

void TFMainNew::restoreShippedListsCommand() {
    if (!designerListsAreCopies()) {
        showMessage(99403_msg);
        return;
    }
    const std::string folder = designerListsFolder(process().stateFolder);
    if (!userInterface().askYesNo(msg(99401_msg) + "\n\n" + folder, msg(99400_msg), false))
        return;
    if (runGuarded([] { resetDesignerListsToShipped(); }))
        showMessage(99402_msg);
}

} // namespace lumivara::ui
