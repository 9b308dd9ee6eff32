// The ellipsis buttons of the general-data and room pages, the general
// data's building type and system choices, and the covering check that ends
// the opening of a project. Windows of other parts of the program are opened
// by number through the dispatcher; their buttons stay disabled while none
// is registered.

#include "ui/TFMainNew.h"

#include "data/DialogTables.h"
#include "data/InMemoryCatalog.h"
#include "ui/GuardedCommand.h"
#include "ui/TFCoerenza_pavimenti.h"
#include "ui/TFFiltra_sistemi.h"

#include <QToolButton>

namespace lumivara::ui {
namespace {

TDMPannNew& module() { return dataModule(); }

// Looks up the inspector's tool button named after the field with "Button" appended, so "rotoli"
// finds "rotoliButton". A field with no such button is left alone.
void enableButton(PropertyInspector* inspector, const char* field, bool enabled) {
    if (auto* button = inspector->findChild<QToolButton*>(QString::fromLatin1(field) + QStringLiteral("Button")))
        button->setEnabled(enabled);
}

} // namespace

// Routes ellipsis clicks from the general-data and room inspectors to their handlers by field
// name. It enables each numbered window's button only while the dispatcher has that number
// registered. Both slab-structure buttons, the general one and the room one, hang on the same
// check.
void TFMainNew::connectCommandButtons() {
    connect(pages_.dxDBInspector7, &PropertyInspector::buttonClicked, this, &TFMainNew::generalDataButton);
    connect(pages_.dxDBInspector4, &PropertyInspector::buttonClicked, this, &TFMainNew::roomButton);
    const bool structures = dialogs_.has(DialogNumber::SlabStructures);
    enableButton(pages_.dxDBInspector7, "rotoli", dialogs_.has(DialogNumber::RollStock));
    enableButton(pages_.dxDBInspector7, "Ru_sotto", structures);
    enableButton(pages_.dxDBInspector4, "RU_sotto", structures);
    enableButton(pages_.dxDBInspector7, "cod_pav", dialogs_.has(DialogNumber::SystemFilter));
    enableButton(pages_.dxDBInspector7, "Codriv", dialogs_.has(DialogNumber::CoveringList));
    enableButton(pages_.dxDBInspector7, "Temp_pavimento", dialogs_.has(DialogNumber::FloorTemperature));
}

// Each branch opens its window or runs its own command. Whichever branch ran, the window's copy of
// the general data is then reloaded from the module and the page is redrawn, because the opened
// window may have written the general data itself.
void TFMainNew::generalDataButton(const QString& field) {
    if (field == QLatin1String("rotoli")) {
        showNumbered(DialogNumber::RollStock);
    } else if (field == QLatin1String("cod_pav")) {
        QString chosen;
        // The callback runs on the dialog before it is destroyed. The system is read only if the
        // dialog really is the system filter, so any other dialog leaves the choice empty.
        showNumbered(DialogNumber::SystemFilter, [&](QDialog& dialog) {
            if (auto* filter = qobject_cast<TFFiltra_sistemi*>(&dialog))
                chosen = filter->chosenSystem();
        });
        fillSelectionLists();
        // The choice is posted only when the firm does not filter systems by building type and a
        // system was actually chosen. designSystemChanged runs only when the post succeeded.
        if (!catalog().firm.filtra_impianti && !chosen.isEmpty()) {
            general_.cod_pav = chosen.toStdString();
            if (runGuarded([&] { return module().postGeneralData(general_); }))
                designSystemChanged();
        }
    } else if (field == QLatin1String("Codriv")) {
        showNumbered(DialogNumber::CoveringList);
        fillSelectionLists();
    } else if (field == QLatin1String("Temp_pavimento")) {
        showNumbered(DialogNumber::FloorTemperature);
    } else if (field == QLatin1String("Ru_sotto")) {
        slabStructuresButton(SlabResistanceTarget::GeneralData);
    }
    if (auto stored = module().generalData())
        general_ = *stored;
    showGeneralData();
}

void TFMainNew::roomButton(const QString& field) {
    if (field == QLatin1String("PTot")) {
        totalPowerCommand();
        showRoom();
    } else if (field == QLatin1String("SupT") || field == QLatin1String("Suppan") || field == QLatin1String("Densita")) {
        editRoomCommand();
    } else if (field == QLatin1String("RU_sotto")) {
        slabStructuresButton(SlabResistanceTarget::CurrentRoom);
        showRoom();
    }
}

// Cancelling the window returns before anything is written. The current room, or null when there
// is none, goes to the module together with the target. The room copy is then re-read, so that
// showRoom displays the stored resistance.
void TFMainNew::slabStructuresButton(SlabResistanceTarget target) {
    QString resistance;
    const bool accepted = showNumbered(DialogNumber::SlabStructures, [&](QDialog& dialog) {
        resistance = dialog.property("resistenza").toString();
    });
    if (!accepted)
        return;
    runGuarded([&] {
        module().setSlabResistance(resistance.toStdString(), target, room_ ? &*room_ : nullptr);
    });
    if (room_ && room_->Amb)
        room_ = module().room(*room_->Amb);
}

void TFMainNew::designSystemChanged() {
    // The design spacings of the old system mean nothing in the new one.
    fillSpacingLists();
    runGuarded([] { module().resetDesignSpacings(); });
    if (auto stored = module().generalData())
        general_ = *stored;
}

// A failing query leaves the list empty, which counts the same as having no incoherent rooms: no
// window opens.
void TFMainNew::checkCoveringCoherence() {
    std::vector<IncoherentCovering> rooms;
    runGuarded([&] { rooms = roomsWithUnknownCovering(module().connection()); });
    if (rooms.empty())
        return;
    TFCoerenza_pavimenti report(rooms, this);
    present(report);
}

} // namespace lumivara::ui
