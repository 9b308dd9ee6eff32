#pragma once
// The project tree's pop-up menu "PopupMenu1": its eleven items in their
// fixed order, then our own (fitting the circuits to the sizing), and which
// of them a node kind shows, with which caption.

#include "ui/ProjectTree.h"

#include <QMenu>

#include <array>

namespace lumivara::ui {

enum PopupItem {
    Nuovo1, Cancella1, Cancellacircuitiselezionati1, Cambiatemperaturadimandata1, RicaricaSistema1,
    RicaricaRivestimento1, RicaricaMassetto1, RicaricaPassi1, Separator, Raggruppaselezione1, Espandiselezione1,
    FitCircuits, PopupItemCount
};

// What decides the items beyond the node kind.
struct PopupState {
    bool projectHasRooms = false;
    bool supplyTemperatureSet = false;  // manifolds can be added
    bool manifoldTypeFirst = false;     // the edition's "Scelta_collettore_prima"
    bool supplyTemperatureWindow = false; // item 3 on a manifold without the type choice opens it
};

class TreePopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TreePopupMenu(QWidget* parent = nullptr);
    QAction* item(PopupItem index) const { return items_[index]; }
    // Shows, captions and enables the items for the node; false when none is visible.
    bool prepare(NodeKind kind, const PopupState& state);

private:
    std::array<QAction*, PopupItemCount> items_{};
};

} // namespace lumivara::ui
