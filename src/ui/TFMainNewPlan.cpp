// The floor plan opened from the Project menu: a window of its own beside
// the main one; what is drawn there is recalculated as any room edit is.

#include "ui/PlanPage.h"
#include "ui/TFMainNew.h"

#include "data/TDMPannNew.h"
#include "ui/Captions.h"

namespace lumivara::ui {

void TFMainNew::floorPlanCommand() {
    if (!dataModule().isConnected())
        return;
    if (!planWindow_) {
        planWindow_ = new PlanPage(dataModule(), this);
        planWindow_->setWindowFlag(Qt::Window);
        planWindow_->setAttribute(Qt::WA_DeleteOnClose);
        planWindow_->setWindowTitle(messageText(98547_msg));
        planWindow_->resize(1100, 750);
        connect(planWindow_, &PlanPage::planChanged, this, [this] {
            dataModule().setRecalculationPending();
            runRecalculationPass({false, true, true, false});
            showProjectAgain();
            showResultsState();
        });
    }
    planWindow_->show();
    planWindow_->showFloor(0);
    planWindow_->raise();
}

} // namespace lumivara::ui
