// Filling the working arrays from the project's tables. Values that are not
// finite numbers read as 0, so a damaged file cannot poison the calculation.
#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"
#include "calc/ProjectCalculation.h"
#include "calc/TFMax.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>
#include <unordered_map>

namespace lumivara {

namespace {

// NaN and infinities read 0.
double finite(double value) { return std::isfinite(value) ? value : 0.0; }
// Areas, demands, lengths and thicknesses below 0 mean nothing.
double nonNegative(double value) { return std::max(0.0, finite(value)); }

// Codes compare without surrounding spaces and ignore ASCII case, so " c1" and "C1" name one
// manifold.
std::string manifoldKey(const std::string& code) { return upperAscii(trimSpaces(code)); }

// Converts one room record: a missing room number reads 0, and every negative area, demand,
// resistance, thickness or length reads 0.
RoomInput roomInput(const Room& room) {
    RoomInput in;
    in.Amb = static_cast<int>(room.Amb.value_or(0));
    in.desc = room.Desc;
    in.SupT = nonNegative(room.SupT);
    // A zero panelled area falls back to the total area.
    in.suppan = nonNegative(room.Suppan) == 0 ? in.SupT : nonNegative(room.Suppan);
    in.Supmarg = nonNegative(room.SupMarg);
    in.PTot = nonNegative(room.PTot.value_or(0));
    in.wc = room.Wc;
    in.rlambda = nonNegative(room.rlambda);
    in.Temper_Ambiente = finite(room.Temper_ambiente);
    in.TSot = finite(room.TSot);
    in.TipoPav = room.tipoPav;
    in.spes_massetto = nonNegative(room.Spes_massetto);
    in.Ru_sotto = nonNegative(room.RU_sotto);
    in.adduzione = nonNegative(room.Adduzione);
    in.cambia_rivestimento = room.cambia_rivestimento;
    // A fixed spacing of a zone the room does not have is dropped.
    in.FxResPasso = in.suppan - in.Supmarg < 0.1 ? 0 : static_cast<int>(roundHalfToEven(finite(room.FXResPasso)));
    // Likewise, a room with under 0.1 m² of perimeter area drops its fixed perimeter spacing.
    // Spacings round halves to even, so 12.5 becomes 12.
    in.FxMarPasso = in.Supmarg < 0.1 ? 0 : static_cast<int>(roundHalfToEven(finite(room.FxMarPasso)));
    in.Fxtemp = finite(room.FxTemp);
    in.Fxtempm = finite(room.FxTempM);
    in.circ_separati = room.circ_separati;
    in.pavimento_su_terreno = room.pavimento_su_terreno;
    return in;
}

// The new floor limit the warmest room asks for: its temperature rounded
// (halves to even) plus 1, one more when it lies above that rounded value.
std::int64_t floorLimitFor(double warmest) {
    // For example, 24.5 rounds to 24 and asks for 26; 24.0 asks for 25; 25.5 rounds to 26 and asks
    // for 28.
    double rounded = roundHalfToEven(warmest);
    return static_cast<std::int64_t>(rounded) + 1 + (warmest > rounded ? 1 : 0);
}

} // namespace

ProjectData ProjectData::read(TDMPannNew& module) {
    ProjectData data;
    // A project without a general record reads the defaults; removedCircuits starts empty.
    data.general = module.generalData().value_or(GeneralData{});
    data.rooms = module.rooms();
    data.manifolds = module.manifolds();
    data.circuits = module.circuits();
    data.passages = module.passages();
    data.defaultPassages = module.defaultPassages();
    return data;
}

void ProjectData::dropRemovedCircuits() {
    // Drops the removed circuits and their passages, then empties the set, so a second call
    // changes nothing.
    std::erase_if(circuits, [&](const Circuit& c) { return removedCircuits.contains(c.id_circuito); });
    std::erase_if(passages, [&](const Passage& p) { return removedCircuits.contains(p.id_circuito); });
    removedCircuits.clear();
}

void ProjectCalculation::LoadManifolds(const std::vector<Manifold>& manifolds) {
    // Pointers are sorted, so the records are not copied; the stable sort keeps file order among
    // equal keys.
    std::vector<const Manifold*> ordered;
    for (const Manifold& m : manifolds)
        ordered.push_back(&m);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Manifold* a, const Manifold* b) {
        return manifoldKey(a->Codice) < manifoldKey(b->Codice);
    });
    // When the firm chooses the type first, the manifold's type name is matched case-insensitively
    // against catalog types 1 to manifoldTypeCount. The first match gives typeIndex; an empty name
    // never matches, and with no match typeIndex keeps its default.
    const bool typeChosenFirst = env_.catalog->firm.Scelta_collettore_prima;
    for (const Manifold* m : ordered) {
        WorkManifold work;
        work.code = m->Codice;
        work.TH2O = finite(m->Th2o);
        work.MaxPa = finite(m->MaxPa);
        work.TipoCollettore = m->TipoCollettore;
        work.NattacchiDoppi = m->NattacchiDoppi;
        work.NattacchiBassaTemperatura = m->NattacchiBassaTemperatura;
        if (typeChosenFirst)
            for (int j = 1; j <= InMemoryCatalog::manifoldTypeCount; ++j)
                if (upperAscii(env_.catalog->manifoldType(j)->Nome) == upperAscii(work.TipoCollettore) &&
                    !work.TipoCollettore.empty()) {
                    work.typeIndex = j;
                    break;
                }
        // Kept as the maximum of its previous value and each loaded manifold's temperature.
        arrays.highestManifoldTemperature = std::max(arrays.highestManifoldTemperature, work.TH2O);
        arrays.manifolds.push_back(std::move(work));
    }
}

// Appends the rooms and sorts them stably by room number. Among rooms of equal temperature, the
// first one in that order counts as warmest, because the comparison is strict.
std::optional<std::int64_t> ProjectCalculation::LoadRooms(const std::vector<Room>& rooms, double floorLimit) {
    const WorkRoom* warmest = nullptr;
    for (const Room& room : rooms) {
        WorkRoom work;
        work.sizing.input = roomInput(room);
        arrays.rooms.push_back(std::move(work));
    }
    std::stable_sort(arrays.rooms.begin(), arrays.rooms.end(),
                     [](const WorkRoom& a, const WorkRoom& b) { return a.Amb() < b.Amb(); });
    for (const WorkRoom& room : arrays.rooms)
        if (!warmest || room.sizing.input.Temper_Ambiente > warmest->sizing.input.Temper_Ambiente)
            warmest = &room;
    // The floor limit is a temperature only when absolute limits are in use;
    // as a rise over the room it cannot be compared with a room temperature.
    if (!warmest || !env_.limits->absoluteModeInUse())
        return std::nullopt;
    const double theta = warmest->sizing.input.Temper_Ambiente;
    // A limit is asked for only when the warmest room is above floorLimit − 1. For example, a
    // limit of 29 and a room at 28.5 give a request for 28+1+1 = 30.
    if (!(theta > floorLimit - 1))
        return std::nullopt;
    const std::int64_t limit = floorLimitFor(theta);
    std::ostringstream text;
    text << msg(97010_msg) << ' ' << warmest->Amb() << "(" << warmest->sizing.input.desc << ") " << msg(97011_msg)
         << ' ' << formatFixed(theta, 1) << "[°C]. " << msg(97012_msg) << ' ' << limit << "[°C]";
    // The designer is told, and the caller gets the new limit to store.
    userInterface().showMessageText(text.str());
    return limit;
}

void ProjectCalculation::LoadCircuits(const std::vector<Circuit>& circuits) {
    // Room, manifold key and id, the key worked out once per circuit.
    struct Ordered {
        std::int64_t Amb;
        std::string manifold;
        std::int64_t id;
        const Circuit* circuit;
    };
    std::vector<Ordered> ordered;
    ordered.reserve(circuits.size());
    for (const Circuit& c : circuits)
        ordered.push_back({c.Codamb, manifoldKey(c.Codicecollettore), c.id_circuito, &c});
    // Circuits are ordered by room, manifold key and id; the numbering, the counting and
    // LoadWithoutCircuit's early stop rely on circuits of one room lying together in room order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
        return std::tie(a.Amb, a.manifold, a.id) < std::tie(b.Amb, b.manifold, b.id);
    });
    std::map<std::string, int> manifoldByKey;
    // The map is filled from the last manifold to the first, so with duplicate keys the lowest
    // index wins. A circuit whose code matches no manifold keeps its default manifoldIndex.
    for (std::size_t i = arrays.manifolds.size(); i-- > 0;)
        manifoldByKey[manifoldKey(arrays.manifolds[i].code)] = static_cast<int>(i);
    for (const auto& [Amb, key, id, c] : ordered) {
        WorkCircuit work;
        work.Amb = c->Codamb;
        work.id_circuito = c->id_circuito;
        work.Codicecollettore = c->Codicecollettore;
        if (auto found = manifoldByKey.find(key); found != manifoldByKey.end())
            work.manifoldIndex = found->second;
        work.adduzione = nonNegative(c->Adduzione);
        work.cod_modifiche = c->cod_modifiche;
        work.FXSupRicR = nonNegative(c->FXSupRicR);
        work.FXSupRicM = nonNegative(c->FXSupRicM);
        work.FXSupRic = work.FXSupRicR + work.FXSupRicM;
        work.FXRespasso = static_cast<int>(roundHalfToEven(finite(c->FXResPasso)));
        work.FXMarpasso = static_cast<int>(roundHalfToEven(finite(c->FXMarPasso)));
        arrays.circuits.push_back(std::move(work));
    }
    numberCircuits();
    countRoomCircuits();
}

// A circuit's number within its room, from 1, in the order of the circuits.
void ProjectCalculation::numberCircuits() {
    // Dropped circuits are skipped and keep their old number. For example, rooms 3, 3, 5 get 1, 2,
    // 1.
    std::int64_t previousRoom = 0;
    int sequence = 0;
    for (WorkCircuit& c : arrays.circuits) {
        if (c.dropped)
            continue;
        sequence = c.Amb == previousRoom ? sequence + 1 : 1;
        previousRoom = c.Amb;
        c.sequence = sequence;
    }
}

void ProjectCalculation::countRoomCircuits() {
    // Counts each room's circuits as arrays.circuitsOfRoom gives them.
    for (WorkRoom& room : arrays.rooms)
        room.circuitsEntered = static_cast<int>(arrays.circuitsOfRoom(room.Amb()).size());
}

void ProjectCalculation::AssignRoomSupplyTemperatures() {
    // One flag per manifold, reused for every room.
    std::vector<char> feeding(arrays.manifolds.size());
    for (WorkRoom& room : arrays.rooms) {
        room.supplyTemperature = room.secondSupplyTemperature = 0;
        // The manifolds feeding the room, in manifold order.
        std::fill(feeding.begin(), feeding.end(), 0);
        for (const WorkCircuit& c : arrays.circuitsOfRoom(room.Amb()))
            if (c.manifoldIndex >= 0)
                feeding[static_cast<std::size_t>(c.manifoldIndex)] = 1;
        // The first feeding manifold in manifold order gives supplyTemperature. Each later one at
        // a different temperature overwrites the second, so manifolds at 35, 40 and 45 give 35 and
        // 45. A room without fed circuits keeps 0 for both.
        bool first = true;
        for (std::size_t index = 0; index < feeding.size(); ++index) {
            if (!feeding[index])
                continue;
            const double temperature = arrays.manifolds[index].TH2O;
            if (first)
                room.supplyTemperature = temperature;
            else if (temperature != room.supplyTemperature)
                room.secondSupplyTemperature = temperature;
            first = false;
        }
    }
}

void ProjectCalculation::LoadSupplyRuns(const std::vector<Passage>& passages, const std::vector<Circuit>& circuits,
                                        const std::vector<DefaultPassage>& defaults) {
    // The first circuit of each id, as a search from the front finds it.
    std::unordered_map<std::int64_t, const Circuit*> circuitById;
    // emplace keeps the first circuit of a repeated id.
    for (const Circuit& c : circuits)
        circuitById.emplace(c.id_circuito, &c);
    for (const Passage& p : passages) {
        auto found = circuitById.find(p.id_circuito);
        // Passages of an unknown circuit are skipped.
        if (found == circuitById.end())
            continue;
        const Circuit* circuit = found->second;
        SupplyRun run;
        run.manifold = circuit->Codicecollettore;
        run.crossedRoom = p.Codamb;
        run.servedRoom = circuit->Codamb;
        run.L = nonNegative(p.Lunghezza);
        run.id_circuito = p.id_circuito;
        run.Dis = true;
        arrays.supplyRuns.push_back(run);
    }
    for (const DefaultPassage& d : defaults) {
        SupplyRun run;
        // Default runs carry manifold "X" and no circuit id.
        run.manifold = "X";
        run.crossedRoom = d.DA1;
        run.servedRoom = d.A1;
        run.L = nonNegative(d.LL);
        arrays.supplyRuns.push_back(run);
    }
    // Runs are grouped by served room, with the designer's runs (Dis) ahead of default ones in
    // each room; the stable sort keeps their read order otherwise.
    std::stable_sort(arrays.supplyRuns.begin(), arrays.supplyRuns.end(), [](const SupplyRun& a, const SupplyRun& b) {
        if (a.servedRoom != b.servedRoom)
            return a.servedRoom < b.servedRoom;
        return a.Dis > b.Dis;
    });
    for (SupplyRun& run : arrays.supplyRuns)
        run = run.asLoaded();
    // The index is built after the sort, since sorting moves the runs.
    arrays.indexSupplyRuns();
}

std::optional<std::int64_t> ProjectCalculation::loadRoomsAndManifolds(const ProjectData& data) {
    // Each load counts as a new generation and forgets any stopped distribution.
    ++generation;
    stoppedAtCircuit_.reset();
    general_ = data.general;
    LoadManifolds(data.manifolds);
    return LoadRooms(data.rooms, static_cast<double>(data.general.Temp_pavimento));
}

std::optional<std::int64_t> ProjectCalculation::Load(const ProjectData& data) {
    // Pending removals load a copy without them, leaving the caller's data as it is. The copy's
    // set is empty, so the recursion goes one level deep.
    if (!data.removedCircuits.empty()) {
        ProjectData remaining = data;
        remaining.dropRemovedCircuits();
        return Load(remaining);
    }
    arrays.clear();
    auto newLimit = loadRoomsAndManifolds(data);
    LoadCircuits(data.circuits);
    AssignRoomSupplyTemperatures();
    LoadSupplyRuns(data.passages, data.circuits, data.defaultPassages);
    return newLimit;
}

std::optional<std::int64_t> ProjectCalculation::LoadWithoutCircuit(const ProjectData& data, std::int64_t id_circuito) {
    // Falls back to a full load unless the last distribution stopped at this very circuit after
    // reaching at least one room.
    if (stoppedAtCircuit_ != id_circuito || nextRoomToDistribute_ == 0)
        return Load(data);
    // Only the rooms up to the one the distribution stopped at touched their circuits.
    const std::int64_t reached = arrays.rooms[nextRoomToDistribute_ - 1].Amb();
    // The old arrays are moved aside and the moved-from object is cleared before rooms and
    // manifolds reload.
    WorkingArrays kept = std::move(arrays);
    arrays.clear();
    auto newLimit = loadRoomsAndManifolds(data);
    arrays.circuits = std::move(kept.circuits);
    arrays.dropCircuit(id_circuito);
    // Circuits are in room order, so the loop stops at the first circuit past the reached room;
    // later ones are left as they are.
    for (WorkCircuit& c : arrays.circuits) {
        if (c.Amb > reached)
            break;
        if (!c.dropped)
            c.resetToLoaded();
    }
    numberCircuits();
    countRoomCircuits();
    AssignRoomSupplyTemperatures();
    // The run indexes move with the runs; then the dropped circuit's designer runs are erased and
    // every run is set back to its loaded values.
    arrays.supplyRuns = std::move(kept.supplyRuns);
    arrays.runsOfCircuit = std::move(kept.runsOfCircuit);
    arrays.defaultRunsOfRoom = std::move(kept.defaultRunsOfRoom);
    arrays.runsCrossingRoom = std::move(kept.runsCrossingRoom);
    arrays.eraseSupplyRuns([&](const SupplyRun& run) { return run.Dis && run.id_circuito == id_circuito; });
    for (SupplyRun& run : arrays.supplyRuns)
        run = run.asLoaded();
    return newLimit;
}

} // namespace lumivara
