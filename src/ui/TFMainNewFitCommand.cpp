// "Fit circuits to the sizing" of the tree menu: on a room, a manifold or the
// project node the circuits are fitted against results brought up to date
// first, in one transaction with the recalculations it needs, and the
// designer reads what changed, room by room.

#include "ui/TFMainNew.h"

#include "app/Messages.h"
#include "app/UserInterface.h"
#include "calc/CircuitFitting.h"
#include "data/InMemoryCatalog.h"
#include "ui/GuardedCommand.h"

#include <QTreeView>

namespace lumivara::ui {
namespace {

TDMPannNew& module() { return dataModule(); }

// Before: the counts asked come from a calculation with the supply
// temperature chosen; after: the insertion's pass, the temperature kept.
constexpr RecalculationOptions kPassBeforeFit{true, true, true, false};
constexpr RecalculationOptions kPassAfterFit{false, true, true, false};

std::string reportText(const CircuitFit& fit) {
    std::string text = msg(99504_msg);
    for (const std::string& line : fitReportLines(fit))
        text += "\n" + line;
    return text;
}

} // namespace

void TFMainNew::fitCircuitsCommand() {
    const std::optional<NodeKind> kind = currentNodeKind();
    FitScope scope;
    if (kind == NodeKind::Room && room_ && room_->Amb)
        scope.room = *room_->Amb;
    else if (kind == NodeKind::Manifold)
        scope.manifold = currentManifoldCode().toStdString();
    else if (kind != NodeKind::Root)
        return;
    postPendingEdits();
    module().setRecalculationPending();
    runRecalculationPass(kPassBeforeFit);
    CircuitFit fit;
    const bool done = runGuarded([&] {
        fit = fitCircuitsToSizing(module(), catalog(), scope,
                                  [] { module().calculation().recalculate(kPassAfterFit); });
    });
    // A failed fit is rolled back: the results are those of the project as it was.
    if (!done) {
        module().setRecalculationPending();
        runRecalculationPass(kPassAfterFit);
    }
    rebuildTree();
    if (scope.room)
        selectNode(NodeKind::Room, QString::number(*scope.room));
    else if (scope.manifold)
        showManifoldNode(QString::fromStdString(*scope.manifold));
    else
        selectNode(NodeKind::Root);
    if (done)
        userInterface().showMessageText(reportText(fit));
}

} // namespace lumivara::ui
