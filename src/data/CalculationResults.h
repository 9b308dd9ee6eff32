#pragma once
// The results of the last project calculation, as the data module's
// calculated values read them: one result per room number, per circuit key
// and per manifold code. The calculation defines what a result holds and
// implements the lookup; a record without a result shows empty values.

#include <cstdint>
#include <string>
#include <vector>

namespace lumivara {

// Values in the units the pages show: flows kg/h, pressure drops daPa,
// outputs W, lengths m, areas m², spacings mm.
struct RoomResult {
    std::int64_t V_ncirceff = 0;       // circuits drawn (after removals)
    double V_PRes = 0;                 // remaining output: output minus demand
    double V_Pcol = 0;                 // output acquired from supply runs crossing it
    double V_sup_di_pass = 0;          // area taken by those runs, at most "Suppan"
    double V_Lung_di_pass = 0;         // their pipe length
    std::string V_warner = " ";        // warning text, or a space
    std::int64_t V_XNcircric = 0;      // circuits the sizing requires
    std::int64_t V_Xrespasso = 0, V_XMarPasso = 0, V_xminpasso = 0;
    double V_Lungtot = 0;
    std::string V_XRespassoN, V_XMarpassoN;
    std::string V_Pabbat_pc;           // balance as a percentage text
    // Shown besides by the command-line tool and the reports.
    double V_DeltaT = 0;               // σ (K)
    double V_Tpavimento = 0;           // floor temperature (°C)
    double V_Tmandata = 0;             // supply temperature (°C)
    std::int64_t V_Codice = 0;         // highest circuit code, −1 when not calculated
    double V_TPavMax = 0;              // floor-temperature limit in force for the room (°C)
    std::vector<std::string> V_notes;  // what a designer must know beyond the warning; empty when none
};
struct CircuitResult {
    std::int64_t V_codxamb = 0;        // its room
    std::string V_warning = " ";       // note, or a space
    std::string V_Ambiente;            // room description
    std::int64_t V_Respasso = 0, V_MarPasso = 0;
    double V_ResDens = 0, V_ResTemp = 0, V_MarDens = 0, V_MarTemp = 0; // W/m², °C
    double V_SupRicT = 0, V_SupRicR = 0, V_SupRicM = 0;
    double V_lungtot = 0, V_lungCirc = 0, V_lungColl = 0;
    double V_tc = 0;                   // temperature drop σ (K)
    double V_Dp = 0;                   // daPa
    double V_Port_tot = 0, V_Port_alto = 0, V_Port_basso = 0; // with, without downward losses, their difference
    double V_pot_alto = 0, V_pot_tot = 0, V_pot_basso = 0;    // net output, heat drawn, downward losses
    std::string V_valv = " ";          // valve setting, or a space
    std::string V_RespassoN, V_MarPassoN;
    std::int64_t V_Codice = 0;
    double V_TPavMax = 0;              // floor-temperature limit in force for its room (°C)
    std::vector<std::string> V_notes;
};
struct ManifoldResult {
    double V_portata_alto = 0, V_portata_basso = 0;            // upward (without downward losses), downward
    double V_Potenza_tot = 0, V_potenza_alto = 0, V_Potenza_basso = 0; // heat drawn, net output, losses
    std::int64_t NAttacchiDoppiMaxCalc = 0;
    std::int64_t UsciteCollettoreCalc = 0;
    std::string warner = " ";          // a space, or why the manifold is out of bounds
    std::string V_CircuitoIndice;      // the index circuit
    std::vector<std::string> V_notes;  // which pressure-drop figures pass "MaxPa"
};

class CalculationResults {
public:
    virtual ~CalculationResults() = default;
    virtual const RoomResult* room(std::int64_t Amb) const = 0;
    virtual const CircuitResult* circuit(std::int64_t id_circuito) const = 0;
    virtual const ManifoldResult* manifold(const std::string& Codice) const = 0;
    virtual bool anyRoomResult() const = 0;
};

} // namespace lumivara
