#include "calc/CalculationResultsView.h"

#include "calc/ProjectCalculation.h"

#include <map>

namespace lumivara {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kDaPaPerKPa = 100;

const ProjectCalculation& state() { return projectCalculationState(); }

// The result of `key`, made on first use; nothing when the key has no record.
template <class Key, class Result, class Make>
const Result* cachedResult(std::map<Key, Result>& cache, const Key& key, bool exists, Make make) {
    if (!exists)
        return nullptr;
    auto [it, inserted] = cache.try_emplace(key);
    if (inserted)
        it->second = make(state().arrays, key);
    return &it->second;
}

// Results by key, built on first use after each calculation.
class ResultsView : public CalculationResults {
public:
    const RoomResult* room(std::int64_t Amb) const override {
        refresh();
        return cachedResult(rooms_, Amb, state().arrays.room(Amb) != nullptr, roomResult);
    }
    const CircuitResult* circuit(std::int64_t id) const override {
        refresh();
        return cachedResult(circuits_, id, state().arrays.circuit(id) != nullptr, circuitResult);
    }
    const ManifoldResult* manifold(const std::string& code) const override {
        refresh();
        return cachedResult(manifolds_, code, state().arrays.manifold(code) != nullptr, manifoldResult);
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
    }
    mutable unsigned generation_ = 0;
    mutable std::map<std::int64_t, RoomResult> rooms_;
    mutable std::map<std::int64_t, CircuitResult> circuits_;
    mutable std::map<std::string, ManifoldResult> manifolds_;
};

} // namespace

RoomResult roomResult(const WorkingArrays& arrays, std::int64_t Amb) {
    RoomResult out;
    const WorkRoom* room = arrays.room(Amb);
    if (!room)
        return out;
    const RoomResults& r = room->results();
    out.V_ncircuiti = r.circuits;
    out.V_ncirc_perim = r.perimeterCircuits;
    for (const WorkCircuit& c : arrays.circuits)
        if (c.Amb == Amb && c.lengthComputed && c.length > 0) {
            out.V_PassoR = c.occupiedLabel;
            out.V_PassoM = c.perimeterLabel;
            break;
        }
    out.V_DeltaT = r.sigma;
    out.V_Tpavimento = r.floorTemperature;
    out.V_Tmandata = room->supplyTemperature;
    out.V_LungMedia = r.meanCircuitLength;
    out.V_Bilancio = room->balance;
    out.V_BilancioPerc = room->balancePercent;
    out.V_Avviso = room->warning;
    out.V_Codice = room->code;
    return out;
}

CircuitResult circuitResult(const WorkingArrays& arrays, std::int64_t id) {
    CircuitResult out;
    const WorkCircuit* c = arrays.circuit(id);
    if (!c)
        return out;
    out.V_Sequenza = c->sequence;
    out.V_PassoR = c->occupiedLabel;
    out.V_PassoM = c->perimeterLabel;
    out.V_SupR = c->occupiedArea;
    out.V_SupM = c->perimeterArea;
    out.V_SupTot = c->area;
    out.V_LungSpirale = c->fieldLength;
    out.V_LungAdduzione = c->supplyLength;
    out.V_Lungtot = c->length;
    out.V_DeltaT = c->sigma;
    out.V_Potenza = c->output;
    out.V_Portata = c->flow * kSecondsPerHour;
    out.V_Perdita = c->pressureDrop * kDaPaPerKPa;
    out.V_Taratura = c->valveSetting;
    out.V_Nota = c->note;
    out.V_Codice = c->code;
    return out;
}

ManifoldResult manifoldResult(const WorkingArrays& arrays, const std::string& code) {
    ManifoldResult out;
    const WorkManifold* m = arrays.manifold(code);
    if (!m)
        return out;
    out.V_Tmandata = m->TH2O;
    out.V_Tipo = m->TipoCollettore;
    out.V_Portata = m->flow * kSecondsPerHour;
    out.V_DaPa = m->indexTotalDrop * kDaPaPerKPa;
    out.V_Dpcirc = m->indexPipeDrop * kDaPaPerKPa;
    out.V_Ncircuiti = m->circuits;
    out.V_CircuitoIndice = m->indexCircuit;
    return out;
}

const CalculationResults& calculationResultsView() {
    static const ResultsView view;
    return view;
}

} // namespace lumivara
