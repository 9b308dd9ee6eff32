#include "app/Numbers.h"
#include "calc/CalculationResultsView.h"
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
    const double scale = std::pow(10.0, decimals);
    return roundHalfToEven(value * scale) / scale;
}

ordered_json roomJson(const Room& room, const RoomResult& r) {
    return {{"Amb", room.Amb.value_or(0)},
            {"Desc", room.Desc},
            {"Wc", room.Wc},
            {"Temper_ambiente", room.Temper_ambiente},
            {"Suppan", room.Suppan},
            {"SupMarg", room.SupMarg},
            {"PTot", room.PTot.value_or(0)},
            {"V_ncircuiti", r.V_ncircuiti},
            {"V_ncirc_perim", r.V_ncirc_perim},
            {"V_PassoR", r.V_PassoR},
            {"V_PassoM", r.V_PassoM},
            {"V_DeltaT", shown(r.V_DeltaT)},
            {"V_Tpavimento", shown(r.V_Tpavimento)},
            {"V_Tmandata", shown(r.V_Tmandata)},
            {"V_LungMedia", shown(r.V_LungMedia)},
            {"V_Bilancio", r.V_Bilancio},
            {"V_BilancioPerc", r.V_BilancioPerc},
            {"V_Avviso", r.V_Avviso},
            {"V_Codice", r.V_Codice}};
}

ordered_json circuitJson(const Circuit& circuit, const CircuitResult& c) {
    return {{"id_circuito", circuit.id_circuito},
            {"Codamb", circuit.Codamb},
            {"Codicecollettore", circuit.Codicecollettore},
            {"V_Sequenza", c.V_Sequenza},
            {"V_PassoR", c.V_PassoR},
            {"V_PassoM", c.V_PassoM},
            {"V_SupR", c.V_SupR},
            {"V_SupM", c.V_SupM},
            {"V_SupTot", c.V_SupTot},
            {"V_LungSpirale", c.V_LungSpirale},
            {"V_LungAdduzione", c.V_LungAdduzione},
            {"V_Lungtot", c.V_Lungtot},
            {"V_DeltaT", shown(c.V_DeltaT)},
            {"V_Potenza", shown(c.V_Potenza, 0)},
            {"V_Portata", shown(c.V_Portata)},
            {"V_Perdita", shown(c.V_Perdita)},
            {"V_Taratura", c.V_Taratura},
            {"V_Nota", c.V_Nota},
            {"V_Codice", c.V_Codice}};
}

ordered_json manifoldJson(const Manifold& manifold, const ManifoldResult& m) {
    return {{"Codice", manifold.Codice},
            {"V_Tmandata", shown(m.V_Tmandata)},
            {"V_Tipo", m.V_Tipo},
            {"V_Portata", shown(m.V_Portata)},
            {"V_DaPa", shown(m.V_DaPa)},
            {"V_Dpcirc", shown(m.V_Dpcirc)},
            {"V_Ncircuiti", m.V_Ncircuiti},
            {"V_CircuitoIndice", m.V_CircuitoIndice}};
}

ordered_json resultsJson(const RecalculationOutcome& outcome) {
    TDMPannNew& module = dataModule();
    const WorkingArrays& arrays = workingArrays();
    ordered_json out{{"rooms", ordered_json::array()}, {"circuits", ordered_json::array()},
                     {"manifolds", ordered_json::array()}};
    for (const Room& room : module.rooms())
        out["rooms"].push_back(roomJson(room, roomResult(arrays, room.Amb.value_or(0))));
    for (const Circuit& circuit : module.circuits())
        out["circuits"].push_back(circuitJson(circuit, circuitResult(arrays, circuit.id_circuito)));
    for (const Manifold& manifold : module.manifolds())
        out["manifolds"].push_back(manifoldJson(manifold, manifoldResult(arrays, manifold.Codice)));
    out["deleted_circuits"] = ordered_json::array();
    for (const DeletedCircuitsRow& row : outcome.deletedCircuits)
        out["deleted_circuits"].push_back({{"Amb", row.Amb}, {"Desc", row.description}, {"count", row.count}});
    if (outcome.changedSupplyTemperature)
        out["supply_temperature_set"] = *outcome.changedSupplyTemperature;
    return out;
}

void printText(const ordered_json& results) {
    std::cout << "Rooms\n";
    for (const auto& r : results["rooms"])
        std::cout << std::setw(4) << r["Amb"].get<long long>() << "  " << std::left << std::setw(22)
                  << r["Desc"].get<std::string>() << std::right << "  P " << r["PTot"] << " W  circuits "
                  << r["V_ncircuiti"] << "  spacing " << r["V_PassoR"].get<std::string>() << "/"
                  << r["V_PassoM"].get<std::string>() << "  sigma " << r["V_DeltaT"] << " K  floor "
                  << r["V_Tpavimento"] << " C  balance " << r["V_Bilancio"] << " W "
                  << r["V_BilancioPerc"].get<std::string>() << "  " << r["V_Avviso"].get<std::string>() << '\n';
    std::cout << "Circuits\n";
    for (const auto& c : results["circuits"])
        std::cout << std::setw(6) << c["id_circuito"].get<long long>() << "  room " << c["Codamb"] << "  "
                  << c["Codicecollettore"].get<std::string>() << "  " << c["V_PassoR"].get<std::string>() << "/"
                  << c["V_PassoM"].get<std::string>() << "  " << c["V_SupTot"] << " m2  " << c["V_Lungtot"]
                  << " m  sigma " << c["V_DeltaT"] << " K  " << c["V_Portata"] << " kg/h  " << c["V_Perdita"]
                  << " daPa  valve " << c["V_Taratura"].get<std::string>() << "  "
                  << c["V_Nota"].get<std::string>() << '\n';
    std::cout << "Manifolds\n";
    for (const auto& m : results["manifolds"])
        std::cout << "  " << m["Codice"].get<std::string>() << "  " << m["V_Tmandata"] << " C  "
                  << m["V_Tipo"].get<std::string>() << "  " << m["V_Portata"] << " kg/h  " << m["V_DaPa"]
                  << " daPa  circuits " << m["V_Ncircuiti"] << "  index " << m["V_CircuitoIndice"].get<std::string>()
                  << '\n';
}

int runCalc(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool json = arguments.flag("--json");
    auto positional = arguments.positional(1, 1);
    auto outcome = openAndCalculate(positional[0]);
    if (!outcome)
        return 1;
    ordered_json results = resultsJson(*outcome);
    if (json)
        std::cout << results.dump(2) << '\n';
    else
        printText(results);
    return 0;
}

const RegisterCommand registration{{"calc", "PROJECT [--json]",
                                    "opens and calculates the project; prints rooms, circuits and manifolds",
                                    runCalc}};

} // namespace

} // namespace lumivara::cli
