/*
 * Implements the calc command: opens and calculates a project, then turns each room, circuit and
 * manifold of the data module, paired with its calculation result, into JSON, together with the
 * circuits the recalculation deleted and any supply temperature it set. The JSON is printed either
 * as indented text or as three fixed-layout text sections. Figures are rounded half to even before
 * they go into the JSON.
 */
#include "app/JsonText.h"
#include "app/FixedTexts.h"
#include "app/Numbers.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "data/TDMPannNew.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iomanip>
#include <iostream>

namespace lumivara::cli {

namespace {

using nlohmann::ordered_json;

// Rounded for printing: one decimal, two for flows below 10.
double shown(double value, int decimals = 1) {
    // Rounds half to even at the given decimals, e.g. 21.25 with one decimal scales to 212.5,
    // rounds to 212 and gives 21.2.
    const double scale = std::pow(10.0, decimals);
    return roundHalfToEven(value * scale) / scale;
}

// Lets an item with no result be printed with a default-constructed result instead of being
// skipped.
template <class Result>
const Result& orEmpty(const Result* result, const Result& empty) {
    return result ? *result : empty;
}

ordered_json roomJson(const Room& room, const RoomResult& r) {
    // A room without a number shows 0, as does a missing total power.
    return {{"Amb", room.Amb.value_or(0)},
            {"Desc", room.Desc},
            {"Wc", room.Wc},
            {"Temper_ambiente", room.Temper_ambiente},
            {"Suppan", room.Suppan},
            {"SupMarg", room.SupMarg},
            {"PTot", room.PTot.value_or(0)},
            {"V_XNcircric", r.V_XNcircric},
            {"V_ncirceff", r.V_ncirceff},
            {"V_XRespassoN", r.V_XRespassoN},
            {"V_XMarpassoN", r.V_XMarpassoN},
            {"V_Lungtot", shown(r.V_Lungtot)},
            {"V_DeltaT", shown(r.V_DeltaT)},
            {"V_Tpavimento", shown(r.V_Tpavimento)},
            {"V_Tmandata", shown(r.V_Tmandata)},
            {"V_Pcol", shown(r.V_Pcol, 0)},
            {"V_sup_di_pass", shown(r.V_sup_di_pass)},
            {"V_PRes", r.V_PRes},
            {"V_Pabbat_pc", r.V_Pabbat_pc},
            {"V_warner", r.V_warner},
            {"V_Codice", r.V_Codice},
            {"V_TPavMax", shown(r.V_TPavMax)},
            {"V_notes", r.V_notes}};
}

ordered_json circuitJson(const Circuit& circuit, const CircuitResult& c) {
    return {{"id_circuito", circuit.id_circuito},
            {"Codamb", circuit.Codamb},
            {"Codicecollettore", circuit.Codicecollettore},
            {"V_Ambiente", c.V_Ambiente},
            {"V_RespassoN", c.V_RespassoN},
            {"V_MarPassoN", c.V_MarPassoN},
            {"V_SupRicR", c.V_SupRicR},
            {"V_SupRicM", c.V_SupRicM},
            {"V_SupRicT", c.V_SupRicT},
            {"V_lungCirc", c.V_lungCirc},
            {"V_lungColl", c.V_lungColl},
            {"V_lungtot", c.V_lungtot},
            {"V_tc", shown(c.V_tc)},
            {"V_pot_alto", shown(c.V_pot_alto, 0)},
            {"V_Port_tot", shown(c.V_Port_tot)},
            {"V_Dp", shown(c.V_Dp)},
            {"V_valv", c.V_valv},
            {"V_warning", c.V_warning},
            {"V_Codice", c.V_Codice},
            {"V_notes", c.V_notes}};
}

ordered_json manifoldJson(const Manifold& manifold, const ManifoldResult& m) {
    return {{"Codice", manifold.Codice},
            {"Th2o", manifold.Th2o},
            {"TipoCollettore", manifold.TipoCollettore},
            {"Portata", shown(manifold.Portata)},
            {"V_portata_alto", shown(m.V_portata_alto)},
            {"V_portata_basso", shown(m.V_portata_basso)},
            {"DaPa", shown(manifold.DaPa)},
            {"Dpcirc", shown(manifold.Dpcirc)},
            {"Ncircuiti", manifold.Ncircuiti},
            {"V_Potenza_tot", shown(m.V_Potenza_tot, 0)},
            {"V_potenza_alto", shown(m.V_potenza_alto, 0)},
            {"V_Potenza_basso", shown(m.V_Potenza_basso, 0)},
            {"V_CircuitoIndice", m.V_CircuitoIndice},
            {"UsciteCollettoreCalc", m.UsciteCollettoreCalc},
            {"warner", m.warner},
            {"V_notes", m.V_notes}};
}

// Items are listed in the data module's order, so every room, circuit and manifold appears even
// when the calculation has no result for it.
ordered_json resultsJson(const RecalculationOutcome& outcome) {
    TDMPannNew& module = dataModule();
    const CalculationResults& results = module.calculation().results();
    // Defaults for items without a result; they live until the JSON is built, so the references
    // orEmpty returns stay valid.
    const RoomResult noRoom;
    const CircuitResult noCircuit;
    const ManifoldResult noManifold;
    ordered_json out{{"rooms", ordered_json::array()}, {"circuits", ordered_json::array()},
                     {"manifolds", ordered_json::array()}};
    for (const Room& room : module.rooms())
        out["rooms"].push_back(roomJson(room, orEmpty(results.room(room.Amb.value_or(0)), noRoom)));
    for (const Circuit& circuit : module.circuits())
        out["circuits"].push_back(circuitJson(circuit, orEmpty(results.circuit(circuit.id_circuito), noCircuit)));
    for (const Manifold& manifold : module.manifolds())
        out["manifolds"].push_back(manifoldJson(manifold, orEmpty(results.manifold(manifold.Codice), noManifold)));
    // This key is always present, as an empty array when nothing was deleted, while
    // supply_temperature_set appears only when the recalculation changed it.
    out["deleted_circuits"] = ordered_json::array();
    for (const DeletedCircuitsRow& row : outcome.deletedCircuits)
        out["deleted_circuits"].push_back({{"Amb", row.Amb}, {"Desc", row.description}, {"count", row.count}});
    if (outcome.changedSupplyTemperature)
        out["supply_temperature_set"] = *outcome.changedSupplyTemperature;
    return out;
}

// The notes of a room, circuit or manifold, one indented line each.
void printNotes(const ordered_json& entry) {
    // An empty notes array prints no lines.
    for (const auto& note : entry["V_notes"])
        std::cout << "        " << note.get<std::string>() << '\n';
}

// A figure of the results with the decimals its page row shows.
std::string figure(const ordered_json& value, int decimals) { return shownNumber(value.get<double>(), decimals); }

void printText(const ordered_json& results) {
    // Only the text form uses figure(), which formats with the page's decimals; the JSON keeps the
    // numbers as shown() rounded them.
    std::cout << "Rooms\n";
    for (const auto& r : results["rooms"]) {
        // The number is right-aligned in four characters and the description left-aligned in 24;
        // std::right is restored before the figures so later setw fields align right again.
        std::cout << std::setw(4) << r["Amb"].get<long long>() << "  " << std::left << std::setw(24)
                  << r["Desc"].get<std::string>() << std::right << "  P " << figure(r["PTot"], 0) << " W  circuits "
                  << r["V_XNcircric"] << "  spacing " << r["V_XRespassoN"].get<std::string>() << "/"
                  << r["V_XMarpassoN"].get<std::string>() << "  sigma " << figure(r["V_DeltaT"], 1) << " K  floor "
                  << figure(r["V_Tpavimento"], 1) << " C  balance " << figure(r["V_PRes"], 0) << " W "
                  << r["V_Pabbat_pc"].get<std::string>() << "  "
                  << displayText(r["V_warner"].get<std::string>()) << '\n';
        printNotes(r);
    }
    std::cout << "Circuits\n";
    for (const auto& c : results["circuits"]) {
        // Room numbers and circuit counts are streamed as JSON values, not converted, so they
        // print as JSON text.
        std::cout << std::setw(6) << c["id_circuito"].get<long long>() << "  room " << c["Codamb"] << "  "
                  << c["Codicecollettore"].get<std::string>() << "  " << c["V_RespassoN"].get<std::string>() << "/"
                  << c["V_MarPassoN"].get<std::string>() << "  " << figure(c["V_SupRicT"], 2) << " m2  "
                  << figure(c["V_lungtot"], 1) << " m  sigma " << figure(c["V_tc"], 1) << " K  "
                  << figure(c["V_Port_tot"], 0) << " kg/h  " << figure(c["V_Dp"], 0) << " daPa  valve "
                  << c["V_valv"].get<std::string>() << "  " << displayText(c["V_warning"].get<std::string>()) << '\n';
        printNotes(c);
    }
    std::cout << "Manifolds\n";
    for (const auto& m : results["manifolds"]) {
        std::cout << "  " << m["Codice"].get<std::string>() << "  " << figure(m["Th2o"], 1) << " C  "
                  << m["TipoCollettore"].get<std::string>() << "  " << figure(m["Portata"], 0) << " kg/h  "
                  << figure(m["DaPa"], 0) << " daPa  circuits " << m["Ncircuiti"] << "  index "
                  << m["V_CircuitoIndice"].get<std::string>() << "  " << m["warner"].get<std::string>() << '\n';
        printNotes(m);
    }
}

int runCalc(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool json = arguments.flag("--json");
    auto positional = arguments.positional(1, 1);
    // Nothing is printed when opening or calculating fails; the exit status is 1.
    auto outcome = openAndCalculate(positional[0]);
    if (!outcome)
        return 1;
    // The JSON is built once and feeds both outputs.
    ordered_json results = resultsJson(*outcome);
    if (json)
        std::cout << jsonText(results, 2) << '\n';
    else
        printText(results);
    return 0;
}

const RegisterCommand registration{{"calc", "PROJECT [--json]",
                                    "opens and calculates the project; prints rooms, circuits and manifolds",
                                    runCalc}};

} // namespace

} // namespace lumivara::cli
