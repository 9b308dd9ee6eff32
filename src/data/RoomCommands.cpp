// What the tree's room commands and the general data's reload commands do to
// the project: numbering, renaming and renumbering a room with everything
// attached to it, reloading general-data values into every room, and the
// room's own system. Each change runs in one transaction.

#include "data/SelectionLists.h"
#include "data/TDMPannNew.h"

#include "app/Numbers.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include "plan/FloorPlan.h"

namespace lumivara {

namespace {

constexpr std::size_t kDescLength = 40;

struct SystemSpacings {
    std::set<std::int64_t> occupied, perimeter;
};

SystemSpacings spacingsOf(Database& db, const std::string& CodPav) {
    const SpacingChoices choices = spacingChoices(db, CodPav, {});
    SystemSpacings result;
    // The lists start with "none" (0), which is never a fixed spacing.
    for (const SelectionEntry& entry : choices.occupied)
        result.occupied.insert(std::stoll(entry.value));
    for (const SelectionEntry& entry : choices.perimeter)
        result.perimeter.insert(std::stoll(entry.value));
    result.occupied.erase(0), result.perimeter.erase(0);
    return result;
}

// A fixed spacing the system no longer offers goes back to "none".
double keptSpacing(double spacing, const std::set<std::int64_t>& offered) {
    const auto rounded = static_cast<std::int64_t>(roundHalfToEven(spacing));
    return rounded > 0 && !offered.contains(rounded) ? 0 : spacing;
}

// A design spacing becomes the room's fixed spacing only when the room's system offers it.
double offeredSpacing(std::int64_t spacing, const std::set<std::int64_t>& offered) {
    return spacing != 0 && offered.contains(spacing) ? static_cast<double>(spacing) : 0;
}

std::optional<std::int64_t> wholeNumberAboveZero(const std::string& text) {
    const std::string trimmed = trimSpaces(text);
    std::int64_t value = 0;
    const char* end = trimmed.data() + trimmed.size();
    auto [last, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc() || last != end || value <= 0)
        return std::nullopt;
    return value;
}

// The progress window of a walk over the rooms: 10 per room, full at the end.
class RoomProgress {
public:
    RoomProgress() { userInterface().progress("Attendere ...", 0); }
    ~RoomProgress() { userInterface().progress({}, 100); }
    void advance() { userInterface().progress("Attendere ...", position_ = std::min(position_ + 10, 100)); }

private:
    int position_ = 0;
};

} // namespace

std::int64_t TDMPannNew::nextRoomNumber() {
    auto highest = connection_.scalar("SELECT MAX(Amb) FROM TXAmbienti");
    if (!highest || std::holds_alternative<std::nullptr_t>(*highest))
        return 1;
    return std::get<std::int64_t>(*highest) + 1;
}

bool TDMPannNew::roomDescriptionUsed(const std::string& Desc) {
    return connection_.scalar("SELECT 1 FROM TXAmbienti WHERE Desc = ? COLLATE NOCASE LIMIT 1",
                              {utf8Left(Desc, kDescLength)})
        .has_value();
}

bool TDMPannNew::renameRoom(std::int64_t Amb, const std::string& Desc) {
    const std::string name = utf8Left(Desc, kDescLength);
    const auto current = room(Amb);
    if (!current || trimSpaces(name).empty() || name == current->Desc || roomDescriptionUsed(name))
        return false;
    // By number: other rooms that share the old description keep it.
    connection_.exec("UPDATE TXAmbienti SET Desc = ? WHERE Amb = ?", {name, Amb});
    setRecalculationPending();
    return true;
}

bool TDMPannNew::renumberRoom(std::int64_t oldAmb, const std::string& newNumberText) {
    const auto newAmb = wholeNumberAboveZero(newNumberText);
    if (!newAmb || *newAmb == oldAmb || room(*newAmb) || !room(oldAmb))
        return false;
    {
        Transaction transaction(connection_);
        connection_.exec("UPDATE TXAmbienti SET Amb = ? WHERE Amb = ?", {*newAmb, oldAmb});
        connection_.exec("UPDATE TXCircuiti SET Codamb = ? WHERE Codamb = ?", {*newAmb, oldAmb});
        connection_.exec("UPDATE TXAmbcol SET Codamb = ? WHERE Codamb = ?", {*newAmb, oldAmb});
        connection_.exec("UPDATE TXAmbcol SET Ad_amb = ? WHERE Ad_amb = ?", {*newAmb, oldAmb});
        connection_.exec("UPDATE TXAmbCol_defa SET A1 = ? WHERE A1 = ?", {*newAmb, oldAmb});
        connection_.exec("UPDATE TXAmbCol_defa SET DA1 = ? WHERE DA1 = ?", {*newAmb, oldAmb});
        renumberRoomOutline(connection_, oldAmb, *newAmb);
        transaction.commit();
    }
    // The heat-loss rows live outside the project file: moved once the
    // project surely holds the new number.
    heatLoss_->renumberRoom(oldAmb, *newAmb);
    setRecalculationPending();
    return true;
}

bool TDMPannNew::reloadRooms(RoomReload what) {
    const GeneralData data = generalData().value_or(GeneralData{});
    std::optional<CatalogSystem> system;
    std::optional<FloorCovering> covering;
    SystemSpacings spacings;
    if (what == RoomReload::System) {
        system = catalog().system(data.cod_pav);
        if (!system)
            return false;
        spacings = spacingsOf(connection_, system->CodPav);
    } else if (what == RoomReload::Covering) {
        covering = catalog().covering(data.Codriv);
        if (!covering)
            return false;
    }
    // One commit for the rooms and the recalculation's write-back.
    Transaction command(connection_);
    {
        const RuleSuspension suspended(*this);
        RoomProgress progress;
        for (Room& room : rooms()) {
            switch (what) {
            case RoomReload::System:
                room.tipoPav = utf8Left(system->CodPav, 8);
                room.Codtubo = utf8Left(system->Codtubo, 20);
                room.CODPANN = utf8Left(system->Codpann, 20);
                room.FXResPasso = keptSpacing(room.FXResPasso, spacings.occupied);
                room.FxMarPasso = keptSpacing(room.FxMarPasso, spacings.perimeter);
                break;
            case RoomReload::Covering:
                room.Codriv = covering->codice;
                room.Pavimento = utf8Left(covering->Descrizione, 40);
                room.rlambda = covering->Valore;
                break;
            case RoomReload::Screed: room.Spes_massetto = data.Spes_massetto; break;
            case RoomReload::Spacings: {
                const SystemSpacings own = spacingsOf(connection_, utf8Left(room.tipoPav, 8));
                room.FXResPasso = offeredSpacing(data.PassoProgettoRes, own.occupied);
                room.FxMarPasso = offeredSpacing(data.PassoProgettoMar, own.perimeter);
                break;
            }
            }
            writeRoom(room);
            progress.advance();
        }
    }
    // The rooms' after-post rule, once for all, as from the general-data node.
    recalculate(true, true, true, true);
    command.commit();
    return true;
}

void TDMPannNew::setRoomSystem(std::int64_t Amb, const std::string& CodPav) {
    auto current = room(Amb);
    if (!current)
        return;
    current->tipoPav = CodPav;
    current->FXResPasso = 0;
    current->FxMarPasso = 0;
    roomChanged(*current, "tipoPav");
    // The after-post rule is held: the caller's pass recalculates.
    writeRoom(*current);
    setRecalculationPending();
}

void TDMPannNew::resetDesignSpacings() {
    auto data = generalData();
    if (!data)
        return;
    data->PassoProgettoRes = 0;
    data->PassoProgettoMar = 0;
    const RuleSuspension suspended(*this);
    postGeneralData(*data);
}

} // namespace lumivara
