// Every window the dispatcher can open, one line each, under its number.
// Windows that work on the current manifold, room or circuit take it from
// the main window, their parent.

#include "calc/ProjectCalculation.h"
#include "data/TDMPannNew.h"
#include "ui/DialogDispatcher.h"
#include "ui/FloorLibraryDialog.h"
#include "ui/HeatLossTableDialog.h"
#include "ui/TFMainNew.h"
#include "ui/TFFiltra_sistemi.h"
#include "ui/TF_29.h"
#include "ui/TFeditrotoli.h"
#include "ui/TFormcm.h"
#include "ui/TF_circmod.h"
#include "ui/TFamb_modifica.h"
#include "ui/TFlistpav.h"
#include "ui/TFtemp.h"

namespace lumivara::ui {
namespace {

template <class Window>
std::unique_ptr<QDialog> create(QWidget* parent) {
    return std::make_unique<Window>(parent);
}

TFMainNew* mainWindow(QWidget* parent) { return qobject_cast<TFMainNew*>(parent); }

std::unique_ptr<QDialog> supplyTemperatureWindow(QWidget* parent) {
    TFMainNew* window = mainWindow(parent);
    const std::string manifold = window ? window->currentManifoldCode().toStdString() : std::string();
    const bool chosen = dataModule().generalData().value_or(GeneralData{}).Temp_progetto != 0;
    return std::make_unique<TFtemp>(dataModule(), projectCalculationState(), manifold,
                                    chosen ? TFtemp::Mode::Review : TFtemp::Mode::TakeFirstSolution, parent);
}

std::unique_ptr<QDialog> roomOverridesWindow(QWidget* parent) {
    TFMainNew* window = mainWindow(parent);
    if (!window || !window->currentRoom())
        return nullptr;
    return std::make_unique<TFamb_modifica>(*window->currentRoom(), parent);
}

std::unique_ptr<QDialog> circuitOverridesWindow(QWidget* parent) {
    TFMainNew* window = mainWindow(parent);
    if (!window || !window->currentCircuit() || !window->currentRoom())
        return nullptr;
    return std::make_unique<TF_circmod>(*window->currentCircuit(), *window->currentRoom(), parent);
}

// The heat-loss table of the room the main window shows; it applies the losses to the room itself on OK.
std::unique_ptr<QDialog> roomHeatLossWindow(QWidget* parent) {
    TFMainNew* window = mainWindow(parent);
    const auto Amb = window ? window->currentRoomNumber() : std::nullopt;
    if (!Amb)
        return nullptr;
    return std::make_unique<HeatLossTableDialog>(*Amb, parent);
}

// The floor and ceiling library over the data database attached to the
// project, with the material archive beside it; it hands back the chosen
// structure's resistance on OK.
std::unique_ptr<QDialog> slabStructuresWindow(QWidget* parent) {
    auto library = std::make_unique<FloorLibraryDialog>(dataModule().connection(), parent);
    library->openMaterialArchiveOnShow();
    return library;
}

// The bill window opens on a computed bill; a failed command opens nothing.
// It opens its own windows the way the main window does: the roll stock by
// its number.
std::unique_ptr<QDialog> billWindow(QWidget* parent) {
    TFormcm::Hooks hooks;
    if (TFMainNew* main = mainWindow(parent)) {
        hooks.present = [main](QDialog& dialog) { main->presentChild(dialog); };
        hooks.showRollStock = [main](QWidget* over) { main->showNumberedOver(DialogNumber::RollStock, over); };
        hooks.choosePdfFile = [main](const QString& suggested) { return main->choosePdfFile(suggested); };
        hooks.runLong = [main](const std::function<bool()>& command) {
            return runInBackground(command, main, main->backgroundPresenter());
        };
    }
    auto window = std::make_unique<TFormcm>(std::move(hooks), parent);
    if (!window->runCommand())
        return nullptr;
    return window;
}

} // namespace

void registerDialogs(DialogDispatcher& dispatcher) {
    dispatcher.add(DialogNumber::SupplyTemperature, supplyTemperatureWindow);
    dispatcher.add(DialogNumber::RoomOverrides, roomOverridesWindow);
    dispatcher.add(DialogNumber::CircuitOverrides, circuitOverridesWindow);
    dispatcher.add(DialogNumber::SystemFilter, create<TFFiltra_sistemi>);
    dispatcher.add(DialogNumber::CoveringList, create<TFlistpav>);
    dispatcher.add(DialogNumber::FloorTemperature, create<TF_29>);
    dispatcher.add(DialogNumber::RollStock, create<TFeditrotoli>);
    dispatcher.add(DialogNumber::RoomHeatLoss, roomHeatLossWindow);
    dispatcher.add(DialogNumber::BillOfQuantities, billWindow);
    dispatcher.add(DialogNumber::SlabStructures, slabStructuresWindow);
}

} // namespace lumivara::ui
