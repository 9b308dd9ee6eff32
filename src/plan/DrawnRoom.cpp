#include "plan/DrawnRoom.h"

#include "app/FixedTexts.h"
#include "app/Messages.h"
#include "data/TDMPannNew.h"

namespace lumivara {

namespace {

void storeSized(TDMPannNew& module, Room& room, const PlanPolygon& polygon) {
    storeRoomOutline(module.connection(), *room.Amb, polygon);
    // Storing completes the room, which measures it from the outline.
    if (auto failure = module.prepareRoom(room))
        throw PlanGeometryError(displayText(*failure));
    module.writeRoom(room);
}

} // namespace

std::int64_t addDrawnRoom(TDMPannNew& module, const Floor& floor, const PlanPolygon& polygon) {
    const GeneralData general = module.generalData().value_or(GeneralData{});
    Room room = module.newRoom();
    room.Amb = module.nextRoomNumber();
    room.idfiglio = -1;
    room.Desc = msg(98521_msg) + " " + std::to_string(*room.Amb);
    room.IdPiano = floor.IdPiano;
    room.FXResPasso = static_cast<double>(general.PassoProgettoRes);
    room.FxMarPasso = static_cast<double>(general.PassoProgettoMar);
    // The checks want the sizes before the room is completed.
    room.SupT = room.Suppan = polygonArea(polygon);
    storeSized(module, room, polygon);
    return *room.Amb;
}

void redrawRoom(TDMPannNew& module, std::int64_t Amb, const PlanPolygon& polygon) {
    std::optional<Room> room = module.room(Amb);
    if (!room)
        return;
    room->SupT = room->Suppan = polygonArea(polygon);
    room->SupMarg = std::min(room->SupMarg, room->Suppan);
    storeSized(module, *room, polygon);
}

} // namespace lumivara
