#include "reports/TechnicalReportLoader.h"

#include "data/CatalogTexts.h"
#include "data/Tdati_file.h"
#include "app/TextOps.h"
#include "calc/ManifoldWriteBack.h"
#include "calc/ProjectCalculation.h"
#include "calc/WorkingArraysIndex.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace lumivara {

namespace {

std::string plantTypeDescription(Database& db, const std::string& impianto) {
    if (!db.tableExists("AqvyTipo_impianto", "catalog"))
        return "";
    Statement query = db.prepare("SELECT descrizione FROM catalog.AqvyTipo_impianto WHERE impianto = ?");
    query.bind(1, impianto);
    return query.step() ? shownBuildingType(impianto, query.getText(0)) : "";
}

std::string manifoldModel(const std::string& TipoCollettore) {
    for (const TDati_tecnici_collettore& type : catalog().manifoldTypes)
        if (!type.c1.empty() && type.c1 == TipoCollettore)
            return type.Nome.empty() ? type.c1 : shownManifoldTypeName(type.c1, type.Nome);
    return TipoCollettore;
}

ReportRoom reportRoom(const Room& r, CatalogLookups lookups, const WorkingArraysIndex& results) {
    ReportRoom room;
    room.Amb = r.Amb.value_or(0);
    room.code = std::to_string(room.Amb);
    room.Desc = r.Desc;
    room.Pavimento = shownCovering(r.Pavimento);
    room.SupT = r.SupT;
    room.suppan = r.Suppan;
    room.Supmarg = r.SupMarg;
    room.PTot = r.PTot.value_or(0);
    room.Temper_Ambiente = r.Temper_ambiente;
    room.rlambda = r.rlambda;
    room.TSot = r.TSot;
    room.Ru_sotto = r.RU_sotto;
    room.spes_massetto = r.Spes_massetto;
    // A room names its panel and pipe itself or through its system.
    const tabTabxC* system = catalog().findSystem(r.tipoPav);
    const std::string panelCode = r.CODPANN.empty() && system ? system->Codpann : r.CODPANN;
    const std::string pipeCode = r.Codtubo.empty() && system ? system->Codtubo : r.Codtubo;
    if (const Panel* panel = catalog().findPanel(panelCode))
        room.panelDescription = shownPanelName(panel->cod_calcolo, panel->desc);
    if (const Pipe* pipe = catalog().findPipe(pipeCode)) {
        room.pipeDescription = shownPipeName(pipe->cod_calcolo, pipe->desc);
        room.pipeOuterDiameter = pipe->diame;
        room.pipeWallThickness = pipe->spess;
    }
    room.spacingText = lookups.spacingLabel(r.FXResPasso);
    if (const WorkRoom* calculated = results.room(room.Amb)) {
        room.powerBalance = calculated->balance;
        room.supplyRunGain = calculated->crossingHeat;
        room.spacingText = lookups.spacingLabel(calculated->results().occupiedSpacing);
    }
    return room;
}

// The calculation holds a circuit's output into its room and the flow with and
// without the losses downwards; the heat drawn from the manifold grows with
// the flow, and its part beyond the room's output goes down.
void takeCircuitResults(ReportCircuit& circuit, const WorkCircuit& c) {
    circuit.V_Respasso = c.occupiedLabel.empty() ? "0" : c.occupiedLabel;
    circuit.V_MarPasso = c.perimeterLabel.empty() ? "0" : c.perimeterLabel;
    circuit.V_ResDens = c.qOccupied;
    circuit.V_ResTemp = c.floorTemperatureOccupied;
    circuit.V_MarDens = c.qPerimeter;
    circuit.V_MarTemp = c.floorTemperaturePerimeter;
    circuit.V_SupRicT = c.area;
    circuit.V_SupRicR = c.occupiedArea;
    circuit.V_SupRicM = c.perimeterArea;
    circuit.V_lungtot = c.length;
    circuit.V_lungCirc = c.fieldLength;
    circuit.V_lungColl = c.supplyLength;
    circuit.V_tc = c.sigma;
    circuit.V_Dp = c.pressureDrop;
    circuit.V_Port_tot = c.flow;
    circuit.V_pot_alto = c.output;
    circuit.V_pot_tot = c.flowWithout > 0 ? c.output * c.flow / c.flowWithout : c.output;
    circuit.V_pot_basso = circuit.V_pot_tot - circuit.V_pot_alto;
    circuit.V_valv = shownValvePosition(c.valveSetting);
}

// The model shown for each manifold code (of repeated codes, the last).
std::map<std::string, std::string> manifoldModels(const std::vector<Manifold>& manifolds) {
    std::map<std::string, std::string> models;
    for (const Manifold& m : manifolds)
        models[m.Codice] = manifoldModel(m.TipoCollettore);
    return models;
}

ReportCircuit reportCircuit(const Circuit& c, const std::map<std::string, std::string>& models,
                            const WorkingArraysIndex& results) {
    ReportCircuit circuit;
    circuit.Codamb = c.Codamb;
    circuit.Codxamb = c.Codxamb;
    circuit.id_circuito = c.id_circuito;
    circuit.Codicecollettore = c.Codicecollettore;
    circuit.V_Respasso = circuit.V_MarPasso = "0";
    circuit.V_lungColl = c.Adduzione;
    circuit.V_lungtot = c.Lungtot;
    if (const auto model = models.find(c.Codicecollettore); model != models.end())
        circuit.manifoldModel = model->second;
    if (const WorkCircuit* calculated = results.circuit(c.id_circuito))
        takeCircuitResults(circuit, *calculated);
    return circuit;
}

// Ordinals repeated within a room (an insertion numbers from the room's
// count, so files that lost circuits can hold them): the room's circuits are
// then numbered 1, 2, … in the calculation's order, so the report tells them apart.
void distinctOrdinals(std::vector<ReportCircuit>& circuits) {
    for (auto first = circuits.begin(); first != circuits.end();) {
        auto last = std::find_if(first, circuits.end(), [&](const ReportCircuit& c) { return c.Codamb != first->Codamb; });
        std::set<std::int64_t> seen;
        const bool repeated = std::any_of(first, last, [&](const ReportCircuit& c) { return !seen.insert(c.Codxamb).second; });
        if (repeated) {
            std::int64_t ordinal = 0;
            for (auto c = first; c != last; ++c)
                c->Codxamb = ++ordinal;
        }
        first = last;
    }
}

// How many circuits name each manifold code.
std::map<std::string, int> circuitCounts(const std::vector<Circuit>& circuits) {
    std::map<std::string, int> counts;
    for (const Circuit& c : circuits)
        ++counts[c.Codicecollettore];
    return counts;
}

// A manifold the calculation has no result for keeps its stored results,
// brought to the calculation's units (kg/s, kPa without the edition's margin).
ReportManifold reportManifold(const Manifold& m, const std::map<std::string, int>& circuitsOfManifold,
                              const WorkingArraysIndex& results, const std::string& edition) {
    ReportManifold manifold;
    manifold.Codice = m.Codice;
    manifold.TH2O = m.Th2o;
    if (const auto count = circuitsOfManifold.find(m.Codice); count != circuitsOfManifold.end())
        manifold.circuits = count->second;
    manifold.flow = m.Portata / 3600;
    manifold.pressureDrop = std::max(0.0, m.DaPa / 100 - manifoldDropMargin(edition));
    manifold.powerTotal = m.PotenzaTotale;
    if (const WorkManifold* calculated = results.manifold(m.Codice)) {
        manifold.TH2O = calculated->TH2O;
        manifold.circuits = calculated->circuits;
        manifold.flow = calculated->flow;
        manifold.pressureDrop = calculated->indexTotalDrop;
        manifold.powerUp = calculated->netOutput;
        manifold.powerDown = calculated->losses;
        manifold.powerTotal = calculated->heatDrawn;
    }
    return manifold;
}

} // namespace

TechnicalReportData loadTechnicalReportData(TDMPannNew& project) {
    TechnicalReportData data;
    data.edition.code = upperAscii(currentFile().editionCode);
    data.edition.manifoldFirst = catalog().firm.Scelta_collettore_prima;
    data.header = project.header().value_or(ProjectHeader{});
    if (const auto general = project.generalData())
        data.plantTypeDescription = plantTypeDescription(project.connection(), general->impianto);

    // The calculation's order: manifolds by code, rooms by number, circuits
    // by room, manifold and key.
    std::vector<Manifold> manifolds = project.manifolds();
    std::ranges::sort(manifolds, {}, &Manifold::Codice);
    std::vector<Room> rooms = project.rooms();
    std::ranges::sort(rooms, {}, [](const Room& r) { return r.Amb.value_or(0); });
    std::vector<Circuit> circuits = project.circuits();
    std::ranges::sort(circuits, {}, [](const Circuit& c) { return std::tie(c.Codamb, c.Codicecollettore, c.id_circuito); });
    // Every room, circuit and manifold is looked up: through an index, not a walk each.
    const WorkingArraysIndex results(projectCalculationState().arrays);
    for (const Room& r : rooms)
        data.rooms.push_back(reportRoom(r, project.catalog(), results));
    const auto models = manifoldModels(manifolds);
    for (const Circuit& c : circuits)
        data.circuits.push_back(reportCircuit(c, models, results));
    distinctOrdinals(data.circuits);
    const auto counts = circuitCounts(circuits);
    for (const Manifold& m : manifolds)
        data.manifolds.push_back(reportManifold(m, counts, results, data.edition.code));
    for (const Passage& p : project.passages())
        data.supplyRuns.push_back({p.Ad_amb, p.Codamb, p.Lunghezza, p.id_circuito, true});
    return data;
}

} // namespace lumivara
