#include "calc/CalculationResultsView.h"

#include "app/Messages.h"
#include "calc/DesignerNotes.h"
#include "calc/ProjectCalculation.h"
#include "calc/TableCache.h"
#include "calc/WorkingArraysIndex.h"
#include "data/CatalogTexts.h"
#include "data/InMemoryCatalog.h"

#include <map>
#include <optional>

namespace lumivara {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kDaPaPerKPa = 100;

const ProjectCalculation& state() { return projectCalculationState(); }

std::string orSpace(const std::string& text) { return text.empty() ? std::string(" ") : text; }

// The result of `key`, made from its record on first use; nothing when the
// key has no record.
template <class Key, class Result, class Record, class Make>
const Result* cachedResult(std::map<Key, Result>& cache, const Key& key, const Record* record, Make make) {
    if (!record)
        return nullptr;
    auto [it, inserted] = cache.try_emplace(key);
    if (inserted)
        it->second = make(*record);
    return &it->second;
}

RoomResult roomResultOf(const ProjectCalculation& calc, const WorkRoom& room);
CircuitResult circuitResultOf(const ProjectCalculation& calc, const WorkCircuit& c, const WorkRoom* room);
ManifoldResult manifoldResultOf(const ProjectCalculation& calc, const WorkManifold& m, const WorkingArraysIndex& index);

// Results by key, built on first use after each calculation.
class ResultsView : public CalculationResults {
public:
    const RoomResult* room(std::int64_t Amb) const override {
        refresh();
        return cachedResult(rooms_, Amb, index().room(Amb), [](const WorkRoom& r) { return roomResultOf(state(), r); });
    }
    const CircuitResult* circuit(std::int64_t id) const override {
        refresh();
        return cachedResult(circuits_, id, index().circuit(id),
                            [&](const WorkCircuit& c) { return circuitResultOf(state(), c, index().room(c.Amb)); });
    }
    const ManifoldResult* manifold(const std::string& code) const override {
        refresh();
        return cachedResult(manifolds_, code, index().manifold(code),
                            [&](const WorkManifold& m) { return manifoldResultOf(state(), m, index()); });
    }
    bool anyRoomResult() const override {
        for (const WorkRoom& r : state().arrays.rooms)
            if (r.results().circuits > 0)
                return true;
        return false;
    }

private:
    void refresh() const {
        if (generation_ == state().generation)
            return;
        generation_ = state().generation;
        rooms_.clear();
        circuits_.clear();
        manifolds_.clear();
        index_.reset();
    }
    const WorkingArraysIndex& index() const {
        if (!index_)
            index_.emplace(state().arrays);
        return *index_;
    }
    mutable unsigned generation_ = 0;
    mutable std::optional<WorkingArraysIndex> index_;
    mutable std::map<std::int64_t, RoomResult> rooms_;
    mutable std::map<std::int64_t, CircuitResult> circuits_;
    mutable std::map<std::string, ManifoldResult> manifolds_;
};

// Double outlets the manifold's circuits allow: in each run of consecutive
// circuits of one room, half of those on this manifold whose panel takes
// double connections.
std::int64_t doubleOutletsAllowed(const ProjectCalculation& calc, const WorkManifold& manifold,
                                  const WorkingArraysIndex& index) {
    std::int64_t total = 0, count = 0, room = 0;
    bool first = true;
    for (const WorkCircuit& c : calc.arrays.circuits) {
        if (first || c.Amb != room) {
            total += count / 2;
            count = 0;
            room = c.Amb;
            first = false;
        }
        // The manifold first: finding the room is a search, done only for its own circuits.
        if (calc.arrays.manifoldOf(c) != &manifold)
            continue;
        const WorkRoom* r = index.room(c.Amb);
        if (!r)
            continue;
        const Panel* panel = findSystemRecords(*calc.environment().catalog, r->sizing.input.TipoPav).panel;
        if (panel && panel->doppioAttacco)
            ++count;
    }
    return total + count / 2;
}

RoomResult roomResultOf(const ProjectCalculation& calc, const WorkRoom& room) {
    RoomResult out;
    const RoomInput& in = room.sizing.input;
    const RoomResults& r = room.results();
    out.V_ncirceff = room.circuitsEntered;
    out.V_PRes = room.balance;
    out.V_Pcol = room.crossingHeat;
    out.V_sup_di_pass = std::min(room.crossingArea, in.suppan);
    out.V_Lung_di_pass = room.crossingLength;
    out.V_warner = orSpace(room.warning);
    out.V_XNcircric = r.circuits;
    out.V_Xrespasso = r.occupiedSpacing;
    out.V_XMarPasso = r.perimeterSpacing;
    out.V_xminpasso = r.smallestSpacing;
    out.V_Lungtot = r.meanCircuitLength * r.circuits;
    out.V_XRespassoN = calc.spacingLabel(in.FxResPasso > 0 ? in.FxResPasso : r.occupiedSpacing);
    out.V_XMarpassoN = in.FxMarPasso > 0 ? calc.spacingLabel(in.FxMarPasso)
                       : in.Supmarg <= 0.1 ? "0"
                                           : calc.spacingLabel(r.perimeterSpacing);
    out.V_Pabbat_pc = room.balancePercent;
    out.V_DeltaT = r.sigma;
    out.V_Tpavimento = r.floorTemperature;
    out.V_Tmandata = room.supplyTemperature;
    out.V_Codice = room.code;
    out.V_TPavMax = floorLimitInForce(calc, room);
    out.V_notes = roomNotes(calc, room);
    return out;
}

CircuitResult circuitResultOf(const ProjectCalculation& calc, const WorkCircuit& c, const WorkRoom* room) {
    CircuitResult out;
    out.V_codxamb = c.Amb;
    out.V_warning = orSpace(c.note);
    out.V_Ambiente = room ? room->sizing.input.desc : std::string();
    out.V_Respasso = c.occupiedSpacing;
    out.V_ResDens = c.qOccupied;
    out.V_ResTemp = c.floorTemperatureOccupied;
    out.V_MarPasso = c.perimeterSpacing;
    out.V_MarDens = c.qPerimeter;
    out.V_MarTemp = c.floorTemperaturePerimeter;
    out.V_SupRicT = c.area;
    out.V_SupRicR = c.occupiedArea;
    out.V_SupRicM = c.perimeterArea;
    out.V_lungtot = c.length;
    out.V_lungCirc = c.fieldLength;
    out.V_lungColl = c.supplyLength;
    out.V_tc = c.sigma;
    out.V_Dp = c.pressureDrop * kDaPaPerKPa;
    out.V_Port_tot = c.flow * kSecondsPerHour;
    out.V_Port_alto = c.flowWithout * kSecondsPerHour;
    out.V_Port_basso = out.V_Port_tot - out.V_Port_alto;
    out.V_pot_alto = c.output;
    out.V_pot_tot = c.flowWithout > 0 ? c.output * c.flow / c.flowWithout : c.output;
    out.V_pot_basso = out.V_pot_tot - out.V_pot_alto;
    out.V_valv = orSpace(shownValvePosition(c.valveSetting));
    out.V_RespassoN = c.occupiedLabel;
    out.V_MarPassoN = c.perimeterLabel;
    out.V_Codice = c.code;
    out.V_TPavMax = room ? floorLimitInForce(calc, *room) : 0;
    out.V_notes = circuitNotes(calc, c);
    return out;
}

ManifoldResult manifoldResultOf(const ProjectCalculation& calc, const WorkManifold& m,
                                const WorkingArraysIndex& index) {
    ManifoldResult out;
    // As for a circuit: the total ("Portata") is the upward flow plus the downward one.
    out.V_portata_alto = m.flowWithout * kSecondsPerHour;
    out.V_portata_basso = m.flowDifference * kSecondsPerHour;
    out.V_Potenza_tot = m.heatDrawn;
    out.V_potenza_alto = m.netOutput;
    out.V_Potenza_basso = m.losses;
    out.V_CircuitoIndice = m.indexCircuit;
    out.V_notes = manifoldNotes(m);
    if (m.indexPipeDrop * kDaPaPerKPa > m.MaxPa)
        out.warner = msg(3723_msg);
    out.NAttacchiDoppiMaxCalc = doubleOutletsAllowed(calc, m, index);
    if (out.NAttacchiDoppiMaxCalc < m.NattacchiDoppi) {
        out.warner = msg(66704_msg) + " = " + std::to_string(out.NAttacchiDoppiMaxCalc);
        out.UsciteCollettoreCalc = m.circuits - out.NAttacchiDoppiMaxCalc + m.NattacchiBassaTemperatura;
    } else {
        out.UsciteCollettoreCalc = m.circuits - m.NattacchiDoppi + m.NattacchiBassaTemperatura;
    }
    if (out.UsciteCollettoreCalc > calc.general().usc_colle)
        out.warner = msg(10002_msg);
    return out;
}

} // namespace

RoomResult roomResult(const ProjectCalculation& calc, std::int64_t Amb) {
    const WorkRoom* room = calc.arrays.room(Amb);
    return room ? roomResultOf(calc, *room) : RoomResult{};
}

CircuitResult circuitResult(const ProjectCalculation& calc, std::int64_t id) {
    const WorkCircuit* c = calc.arrays.circuit(id);
    return c ? circuitResultOf(calc, *c, calc.arrays.room(c->Amb)) : CircuitResult{};
}

ManifoldResult manifoldResult(const ProjectCalculation& calc, const std::string& code) {
    const WorkManifold* m = calc.arrays.manifold(code);
    return m ? manifoldResultOf(calc, *m, WorkingArraysIndex(calc.arrays)) : ManifoldResult{};
}

const CalculationResults& calculationResultsView() {
    static const ResultsView view;
    return view;
}

} // namespace lumivara
