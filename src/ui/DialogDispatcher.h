#pragma once
// The numbered windows the main window opens from its pages and tree, as a
// registry: each window's own code registers a factory under its number
// (DialogRegistrations.cpp), and the commands show it by number. A number
// without a window leaves its buttons and menu items disabled.

#include <QDialog>

#include <functional>
#include <map>
#include <memory>

namespace lumivara::ui {

// Window numbers of the dispatcher, and the hooks of windows that other
// commands open.
enum class DialogNumber {
    MainWindow = 1,
    SupplyTemperature = 2,  // TFtemp
    RoomOverrides = 3,      // TFamb_modifica
    CircuitOverrides = 4,   // TF_circmod
    SystemFilter = 5,       // TFFiltra_sistemi
    CoveringList = 6,       // TFlistpav
    FloorTemperature = 7,   // TF_29
    RollStock = 8,          // TFeditrotoli
    BillOfQuantities = 9,   // TFormcm, after running the bill command
    // Hooks outside the numbered table:
    RoomHeatLoss = 101,     // EditRoomHeatLoss; applies the losses to the room itself on OK
    SlabStructures = 102,   // Tigro_pann with Tricarc; hands back its "resistenza" property on OK
};

class DialogDispatcher {
public:
    using Factory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;
    using Presenter = std::function<void(QDialog& dialog)>;
    // Kept windows (the main window, the supply temperature) live on after
    // closing; the others are created for each showing and freed after it.
    enum class Lifetime { PerShowing, Kept };

    void add(DialogNumber number, Factory create, Lifetime lifetime = Lifetime::PerShowing);
    bool has(DialogNumber number) const { return entries_.contains(number); }

    // Creates the window if needed and shows it through the presenter;
    // `readBack` sees the window before it is freed. False when no window is
    // registered, its factory had nothing to open it on (returned none), or
    // it was not accepted.
    bool show(DialogNumber number, QWidget* parent, const Presenter& present,
              const std::function<void(QDialog&)>& readBack = {});

private:
    struct Entry {
        Factory create;
        Lifetime lifetime;
        std::unique_ptr<QDialog> kept;
    };
    std::map<DialogNumber, Entry> entries_;
};

// Registers every window the program has.
void registerDialogs(DialogDispatcher& dispatcher);

} // namespace lumivara::ui
