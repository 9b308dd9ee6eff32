#pragma once
// What the technical report prints: the project header, and the rooms,
// circuits, manifolds and supply runs with the results of the last
// calculation, in the order the calculation keeps them. Flows are in kg/s,
// pressure drops as the calculation holds them (printed times 100, daPa),
// powers in W, areas in m², lengths in m, temperatures in °C.

#include "data/ProjectRecords.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumivara {

struct ReportRoom {
    std::int64_t Amb = 0;
    std::string code; // printed in the code columns
    std::string Desc, Pavimento;
    double SupT = 0, suppan = 0, Supmarg = 0, PTot = 0;
    double Temper_Ambiente = 0, rlambda = 0, TSot = 0, Ru_sotto = 0, spes_massetto = 0;
    double powerBalance = 0;    // delivered minus PTot, negative when short
    double supplyRunGain = 0;   // gained from other rooms' supply runs
    std::string panelDescription, pipeDescription;
    double pipeOuterDiameter = 0, pipeWallThickness = 0; // mm
    std::string spacingText;    // the room's spacing when it has no circuit
};

struct ReportCircuit {
    std::int64_t Codamb = 0, Codxamb = 0, id_circuito = 0;
    std::string Codicecollettore;
    std::string manifoldModel; // description of the manifold's model
    std::string V_Respasso, V_MarPasso; // nominal spacing texts
    double V_ResDens = 0, V_ResTemp = 0, V_MarDens = 0, V_MarTemp = 0;
    double V_SupRicT = 0, V_SupRicR = 0, V_SupRicM = 0;
    double V_lungtot = 0, V_lungCirc = 0, V_lungColl = 0;
    double V_tc = 0, V_Dp = 0, V_Port_tot = 0;
    double V_pot_alto = 0, V_pot_basso = 0, V_pot_tot = 0;
    std::string V_valv;

    double occupiedZonePower() const { return V_ResDens * V_SupRicR; }
    double perimeterZonePower() const { return V_MarDens * V_SupRicM; }
};

struct ReportManifold {
    std::string Codice;
    double TH2O = 0;
    std::int64_t circuits = 0;
    double flow = 0, pressureDrop = 0;
    double powerUp = 0, powerDown = 0, powerTotal = 0;
};

struct ReportSupplyRun {
    std::int64_t circuitRoom = 0, crossedRoom = 0;
    double Lunghezza = 0;
    std::int64_t id_circuito = 0;
    bool throughRoom = true; // a run of the circuit itself, not a room default
};

struct ReportEdition {
    std::string code;                    // upper case
    bool manifoldFirst = false;          // firm setting Scelta_collettore_prima

    bool is(const char* name) const { return code == name; }
    // The three editions with the manifold table without surfaces.
    bool manifoldTableWithoutSurface() const;
    bool flowsPerMinute() const { return is("BRUNAX"); }
};

struct TechnicalReportData {
    ReportEdition edition;
    ProjectHeader header;
    std::string plantTypeDescription;
    std::vector<ReportRoom> rooms;
    std::vector<ReportCircuit> circuits;
    std::vector<ReportManifold> manifolds;
    std::vector<ReportSupplyRun> supplyRuns;

    const ReportRoom* room(std::int64_t Amb) const;
    const ReportManifold* manifold(const std::string& Codice) const;
};

// The circuits of each room in the calculation's order, gathered once per
// step: the pages of a large project look them up room by room.
class CircuitsByRoom {
public:
    explicit CircuitsByRoom(const TechnicalReportData& data);
    const std::vector<const ReportCircuit*>& of(std::int64_t Amb) const;

private:
    std::unordered_map<std::int64_t, std::vector<const ReportCircuit*>> byRoom_;
    std::vector<const ReportCircuit*> none_;
};

} // namespace lumivara
