// Manifolds: the type of each, the totals and index circuit as circuits are
// added, and the balancing-valve setting of every circuit.
#include "app/Numbers.h"
#include "app/TextOps.h"
#include "calc/CalculationSheet.h"
#include "calc/ProjectCalculation.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

namespace {

// Lengths at which the index circuit's label and a circuit's valve-setting text are cut.
constexpr std::size_t kIndexLabelLength = 30;
constexpr std::size_t kValveSettingLength = 8;

// Unit factors of a type's coefficients: k turns kg/s into the type's flow
// unit, c turns its square law into kPa.
struct UnitFactors {
    double k = 0, c = 0;
};

// An unknown um gives zero factors. This makes the valve drop 0, and ComputeValveSettings then
// takes 1000000 as the required kv.
UnitFactors unitFactors(int um) {
    switch (um) {
    case 1: return {3.6, 100};
    case 2: return {1, 1};
    case 3: return {3600, 0.01};
    default: return {0, 0};
    }
}

// The last position with a name.
const ValvePosition* lastPosition(const TDati_tecnici_collettore& type) {
    // Walks back from the end so trailing unnamed positions are skipped. Returns nullptr when no
    // position has a name, and the valve drop is then 0.
    for (auto it = type.positions.rbegin(); it != type.positions.rend(); ++it)
        if (!it->Posiz.empty())
            return &*it;
    return nullptr;
}

// Only these three editions print the flow setting per minute; every other edition prints it per
// hour.
bool flowInLitresPerMinute(const std::string& edition) {
    return edition == "MIRADOR_ESP" || edition == "BRUNAX_ITA" || edition == "KORVEL";
}

std::string flowSetting(double flow, const std::string& edition) {
    // A value under 0.001 prints as empty, so a zero flow leaves only the unit, "l/m " or "l/h". A
    // flow of 0.05 gives "180.0l/h" or "l/m 3.00".
    auto number = [](double value, int decimals) {
        return std::abs(value) < 0.001 ? std::string() : trimSpaces(formatFixed(value, decimals));
    };
    if (flowInLitresPerMinute(edition))
        return "l/m " + number(flow * 60, 2);
    return number(flow * 3600, 1) + "l/h";
}

// The position whose kv is nearest the required one, walking from the first.
std::string valvePosition(const TDati_tecnici_collettore& type, double requiredKv) {
    // Stops at the first position whose next neighbour is no nearer, so the nearest is found only
    // when kv rises or falls steadily along the list. With required 0.5 and kv 0.2, 0.4, 0.7 it
    // returns the second. An unnamed next position also ends the walk, and an empty list returns
    // an empty string.
    const auto& positions = type.positions;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        bool last = i + 1 == positions.size() || positions[i + 1].Posiz.empty();
        if (last || std::abs(positions[i + 1].kv - requiredKv) > std::abs(positions[i].kv - requiredKv))
            return positions[i].Posiz;
    }
    return {};
}

} // namespace

// Each manifold takes the first non-empty catalog type whose tdmax holds its largest pipe
// diameter. When none fits, it keeps the last type's index, and the name is set only if that type
// is not empty.
void ProjectCalculation::ChooseManifoldTypes() {
    for (WorkManifold& manifold : arrays.manifolds)
        manifold.largestPipeDiameter = 0;
    // A room's pipe, looked up once, in the manifolds of its circuits; a
    // room number given twice is the first room's.
    for (std::size_t i = 0; i < arrays.rooms.size(); ++i) {
        const WorkRoom& room = arrays.rooms[i];
        auto circuits = arrays.circuitsOfRoom(room.Amb());
        // Only a repeat directly after the same number is caught; rooms without circuits are
        // skipped too.
        if (circuits.empty() || (i > 0 && arrays.rooms[i - 1].Amb() == room.Amb()))
            continue;
        const Pipe* pipe = findSystemRecords(*env_.catalog, room.sizing.input.TipoPav).pipe;
        if (!pipe)
            continue;
        for (const WorkCircuit& c : circuits)
            if (WorkManifold* manifold = arrays.manifoldOf(c))
                manifold->largestPipeDiameter = std::max(manifold->largestPipeDiameter, pipe->diame);
    }
    for (WorkManifold& manifold : arrays.manifolds) {
        // The list ends at the first manifold without a code, and later entries are not typed.
        if (manifold.code.empty())
            break;
        manifold.typeIndex = InMemoryCatalog::manifoldTypeCount;
        for (int j = 1; j <= InMemoryCatalog::manifoldTypeCount; ++j) {
            const TDati_tecnici_collettore* type = env_.catalog->manifoldType(j);
            if (!type->empty() && manifold.largestPipeDiameter <= type->tdmax) {
                manifold.typeIndex = j;
                break;
            }
        }
        const TDati_tecnici_collettore* chosen = env_.catalog->manifoldType(manifold.typeIndex);
        if (!chosen->empty())
            manifold.TipoCollettore = chosen->Nome;
    }
}

void ProjectCalculation::AddCircuitToManifold(const WorkRoom& room, const WorkCircuit& circuit) {
    WorkManifold* manifold = arrays.manifoldOf(circuit);
    if (!manifold)
        return;
    // G is the flow with losses and G0 the flow without. The heat drawn scales Q by G/G0: Q = 1000
    // W, G = 0.06 and G0 = 0.05 give 1200 W drawn and 200 W of losses. With G0 = 0 the heat drawn
    // is Q.
    const double G = circuit.flow, G0 = circuit.flowWithout, Q = circuit.output;
    manifold->flow += G;
    manifold->flowWithout += G0;
    manifold->flowDifference += G - G0;
    const double drawn = G0 > 0 ? Q * G / G0 : Q;
    manifold->heatDrawn += drawn;
    manifold->netOutput += Q;
    manifold->losses += drawn - Q;

    // When the catalog has no such type, a default-built type stands in, and the fallback formulas
    // below apply wherever its dpc1 or dpd1 is not positive.
    static const TDati_tecnici_collettore none;
    const TDati_tecnici_collettore* typePtr = env_.catalog->manifoldType(manifold->typeIndex);
    const TDati_tecnici_collettore& type = typePtr ? *typePtr : none;
    const UnitFactors u = unitFactors(type.um);
    // The manifold keeps the largest body drop of its circuits. A non-finite value, as when dpc2
    // is 0 with dpc1 positive, counts as 0.
    const double body = type.dpc1 > 0 ? std::pow(type.dpc1 * u.k * G / type.dpc2, 2) * u.c
                                      : std::pow(0.1 * G * 3600 / 1.1, 2) / 100;
    manifold->bodyPressureDrop = std::max(manifold->bodyPressureDrop, std::isfinite(body) ? body : 0.0);

    manifold->circuits += 1;
    // Every circuit writes the same design supply temperature.
    manifold->TH2O = calculationSheet().environment.design.supplyTemperature;

    // The circuit with the largest total of pipe, lockshield and last-position valve drop becomes
    // the index circuit. Its parts are kept for the notes and for the valve settings.
    const double lockshield =
        type.dpd1 > 0 ? type.dpd1 * std::pow(u.k * G, type.dpd3) * u.c : 0.0019 * std::pow(3600 * G, 1.9) / 100;
    const ValvePosition* open = lastPosition(type);
    const double valve = open && open->kv > 0 ? std::pow(u.k * G / open->kv, 2) * u.c : 0;
    const double total = circuit.pressureDrop + lockshield + valve;
    // Strictly greater, so on a tie the circuit added first stays the index circuit.
    if (total > manifold->indexTotalDrop) {
        manifold->indexTotalDrop = total;
        manifold->indexPipeDrop = circuit.pressureDrop;
        manifold->indexLockshieldDrop = lockshield;
        manifold->indexValveDrop = valve;
        manifold->indexCircuit = room.sizing.input.desc + "(" + std::to_string(circuit.sequence) + ")";
        if (manifold->indexCircuit.size() > kIndexLabelLength)
            manifold->indexCircuit.resize(kIndexLabelLength);
    }
}

void ProjectCalculation::ComputeValveSettings() {
    stoppedAtCircuit_.reset(); // every circuit changes
    for (WorkCircuit& c : arrays.circuits) {
        c.valveSetting.clear();
        c.requiredKv = c.smallestKv = 0;
        // Results are cleared before any skip, so a skipped circuit keeps nothing from an earlier
        // pass.
        if (c.Amb <= 0 || c.length <= 0)
            continue;
        const WorkManifold* manifold = arrays.manifoldOf(c);
        if (!manifold)
            continue;
        const TDati_tecnici_collettore* type = env_.catalog->manifoldType(manifold->typeIndex);
        if (!type || type->empty())
            continue;
        if (type->TipoTaratura == 0) {
            // The valve must take up the difference between the index circuit's pipe drop and this
            // one's. With um 2, flow 0.1 and d = 4 kPa, kv = 0.1/√4 = 0.05. A difference under
            // 0.001 counts as none and gives kv 1000000.
            double d = manifold->indexPipeDrop - c.pressureDrop;
            if (d < 0.001)
                d = 0;
            const UnitFactors u = unitFactors(type->um);
            const double required = d <= 0.0000001 || u.c == 0 ? 1000000 : u.k * c.flow / std::sqrt(d / u.c);
            c.valveSetting = valvePosition(*type, required);
            // The smallest setting still lets through more than the balance asks.
            const double smallest = type->positions.empty() ? 0 : type->positions.front().kv;
            // requiredKv and smallestKv stay 0 unless even the first position passes more than
            // required; circuitNotes reports only that case.
            if (required < smallest) {
                c.requiredKv = required;
                c.smallestKv = smallest;
            }
        } else {
            c.valveSetting = flowSetting(c.flow, env_.edition);
        }
        if (c.valveSetting.size() > kValveSettingLength)
            c.valveSetting.resize(kValveSettingLength);
    }
}

} // namespace lumivara
