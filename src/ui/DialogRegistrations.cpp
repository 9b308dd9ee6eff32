// Every window the dispatcher can open, one line each, under its number.

#include "ui/DialogDispatcher.h"
#include "ui/HeatLossTableDialog.h"
#include "ui/TFMainNew.h"
#include "ui/TFFiltra_sistemi.h"
#include "ui/TF_29.h"
#include "ui/TFeditrotoli.h"
#include "ui/TFlistpav.h"

namespace lumivara::ui {
namespace {

template <class Window>
std::unique_ptr<QDialog> create(QWidget* parent) {
    return std::make_unique<Window>(parent);
}

} // namespace

void registerDialogs(DialogDispatcher& dispatcher) {
    dispatcher.add(DialogNumber::SystemFilter, create<TFFiltra_sistemi>);
    dispatcher.add(DialogNumber::CoveringList, create<TFlistpav>);
    dispatcher.add(DialogNumber::FloorTemperature, create<TF_29>);
    dispatcher.add(DialogNumber::RollStock, create<TFeditrotoli>);
    // The heat-loss table of the room the main window shows.
    dispatcher.add(DialogNumber::RoomHeatLoss, [](QWidget* parent) -> std::unique_ptr<QDialog> {
        const auto* window = qobject_cast<TFMainNew*>(parent);
        const auto Amb = window ? window->currentRoomNumber() : std::nullopt;
        if (!Amb)
            return nullptr;
        return std::make_unique<HeatLossTableDialog>(*Amb, parent);
    });
}

} // namespace lumivara::ui
