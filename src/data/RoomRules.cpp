// The rules of rooms: defaults of a new room, the checks and derived values
// of a room being stored, and what follows a change of its fields.

#include "data/ProjectTables.h"
#include "data/RoomValidation.h"
#include "data/TDMPannNew.h"

#include "app/FixedTexts.h"
#include "app/UserInterface.h"
#include "plan/FloorPlan.h"
#include "plan/OutlineSizing.h"

namespace lumivara {

std::vector<Room> TDMPannNew::rooms() { return selectRecords<Room>(connection_, "ORDER BY Amb, rowid"); }

std::optional<Room> TDMPannNew::room(std::int64_t Amb) {
    auto found = selectRecords<Room>(connection_, "WHERE Amb = ? ORDER BY rowid LIMIT 1", {Amb});
    if (found.empty())
        return std::nullopt;
    return found.front();
}

Room TDMPannNew::newRoom() {
    const GeneralData data = generalData().value_or(GeneralData{});
    Room room;
    room.pavimento_su_terreno = false;
    room.Adduzione = 1;
    room.Temper_ambiente = data.TempAmb;
    room.Codriv = data.Codriv;
    room.TSot = data.Tsot;
    room.Spes_massetto = data.Spes_massetto;
    room.RU_sotto = data.Ru_sotto;
    room.tipoPav = data.cod_pav;
    if (auto system = catalog().system(room.tipoPav)) {
        room.Codtubo = system->Codtubo;
        room.CODPANN = system->Codpann;
    }
    room.circ_separati = catalog().firm().circ_separati;
    room.cambia_rivestimento = true;
    setRecalculationPending();
    return room;
}

void TDMPannNew::roomChanged(Room& room, std::string_view column) {
    if (rulesSuspended())
        return;
    if (column == "tipoPav") {
        if (auto system = catalog().system(room.tipoPav)) {
            room.Codtubo = system->Codtubo;
            room.CODPANN = system->Codpann;
        }
    } else if (column == "FXResPasso" || column == "FxMarPasso" || column == "FxTemp") {
        setRecalculationPending();
    }
}

void TDMPannNew::completeRoom(Room& room) {
    setRecalculationPending();
    // The description is what the lookup shows: nothing for a code not found.
    room.Pavimento.clear();
    if (auto covering = catalog().covering(room.Codriv)) {
        room.rlambda = covering->Valore;
        room.Pavimento = covering->Descrizione;
    }
    room.PERIMETRO = estimatedPerimeter(room.Suppan, room.SupT);
    // A drawn room is measured, not estimated.
    if (room.Amb)
        if (auto outline = roomOutline(connection_, *room.Amb))
            sizeRoomFromOutline(room, *outline);
    if (room.incrintermittenza == 0)
        room.incrintermittenza = generalData().value_or(GeneralData{}).IncrIntermittenza;
    // Both fields go by the occupied-zone permission.
    if (room.FXResPasso > 0 && !catalog().manualSpacingAllowed(room.tipoPav, room.FXResPasso))
        room.FXResPasso = 0;
    if (room.FxMarPasso > 0 && !catalog().manualSpacingAllowed(room.tipoPav, room.FxMarPasso))
        room.FxMarPasso = 0;
}

std::optional<std::string> TDMPannNew::prepareRoom(Room& room) {
    RoomCheck check = checkRoom(room);
    if (!check.failure)
        completeRoom(room);
    return check.failure;
}

bool TDMPannNew::postRoom(Room& room, std::optional<int> focusedNodeImage) {
    if (rulesSuspended()) {
        writeRoom(room);
        return true;
    }
    RoomCheck check = checkRoom(room);
    if (check.failure)
        userInterface().showMessageText(displayText(*check.failure));
    if (check.coveringMissing)
        userInterface().showMessageText(displayText(coveringMissingText()));
    if (check.failure)
        return false;
    completeRoom(room);
    writeRoom(room);
    // Editing on a rooms-folder or room node waits for the tree's own pass.
    if (focusedNodeImage == 2 || focusedNodeImage == 3)
        setRecalculationPending();
    else
        recalculate(true, true, true, true);
    return true;
}

void TDMPannNew::writeRoom(Room& room) { storeRecord(connection_, room); }

} // namespace lumivara
