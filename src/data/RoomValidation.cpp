/*
 * Checks a room's fields in a fixed order and gives the text of the first failure only; it also
 * estimates a perimeter from the room's areas.
 */
#include "data/RoomValidation.h"

#include "app/Numbers.h"
#include "app/UserInterface.h"

#include <cmath>

namespace lumivara {

namespace {

std::string forgotten(const char* what) { return std::string("Hai dimenticato ") + what; }

std::optional<std::string> firstFailure(const Room& room) {
    if (!room.Amb)
        return forgotten("il codice");
    // This is a string comparison, so an empty description, a single space, or one starting with a
    // character below a space counts as missing.
    if (room.Desc < "  ")
        return forgotten("la descrizione");
    // Written as !(x > 0) so that NaN fails too.
    if (!(room.SupT > 0))
        return forgotten("la superfice");
    if (!(room.Suppan > 0))
        return forgotten("la superficie pannellabile");
    if (room.SupT < room.Suppan)
        return messageBoxText(3727_msg);
    if (room.Suppan < room.SupMarg)
        return messageBoxText(3728_msg);
    if (!(room.Temper_ambiente > 0))
        return forgotten("la temperatura");
    if (room.Temper_ambiente > 33)
        return std::string("Temperatura interna >33[°C]");
    if (room.tipoPav < " ")
        return forgotten("il sistema");
    return std::nullopt;
}

} // namespace

RoomCheck checkRoom(Room& room) {
    RoomCheck check;
    check.failure = firstFailure(room);
    room.RU_sotto = std::fabs(room.RU_sotto);
    check.coveringMissing = room.Codriv == 0;
    return check;
}

std::string coveringMissingText() { return forgotten("il rivestimento"); }

std::int64_t estimatedPerimeter(double Suppan, double SupT) {
    const double area = Suppan > 0 ? Suppan : SupT;
    if (!(area > 0))
        return 0;
    // side is the long side, with side² = 1.5·area; e.g. area 24 gives sides 6 and 4 and a
    // perimeter of 2·(6+4) = 20.
    const double side = std::sqrt(1.5 * area);
    return static_cast<std::int64_t>(roundHalfToEven(2 * (side + area / side)));
}

} // namespace lumivara
