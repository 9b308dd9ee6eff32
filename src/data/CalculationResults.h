#pragma once
// The results of the last project calculation, as the data module's
// calculated values read them: one result per room number, per circuit key
// and per manifold code. The calculation defines what a result holds and
// implements the lookup; a record without a result shows empty values.

#include <cstdint>
#include <string>

namespace lumivara {

// Values in the units the pages show: flows kg/h, pressure drops daPa.
struct RoomResult {
    std::int64_t V_ncircuiti = 0;      // circuits of the sizing
    std::int64_t V_ncirc_perim = 0;    // of which perimeter circuits
    std::string V_PassoR, V_PassoM;    // spacing labels
    double V_DeltaT = 0;               // σ (K)
    double V_Tpavimento = 0;           // floor temperature (°C)
    double V_Tmandata = 0;             // supply temperature (°C)
    double V_LungMedia = 0;            // mean circuit length (m)
    double V_Bilancio = 0;             // W, output minus demand
    std::string V_BilancioPerc;        // "3%"
    std::string V_Avviso;              // the room's warning
    std::int64_t V_Codice = 0;         // highest circuit code, −1 when not calculated
};
struct CircuitResult {
    std::int64_t V_Sequenza = 0;       // within its room
    std::string V_PassoR, V_PassoM;
    double V_SupR = 0, V_SupM = 0, V_SupTot = 0;     // m²
    double V_LungSpirale = 0, V_LungAdduzione = 0, V_Lungtot = 0; // m
    double V_DeltaT = 0;               // K
    double V_Potenza = 0;              // W
    double V_Portata = 0;              // kg/h
    double V_Perdita = 0;              // daPa
    std::string V_Taratura;            // valve setting
    std::string V_Nota;
    std::int64_t V_Codice = 0;
};
struct ManifoldResult {
    double V_Tmandata = 0;             // °C
    std::string V_Tipo;                // type name
    double V_Portata = 0;              // kg/h
    double V_DaPa = 0;                 // index circuit, daPa
    double V_Dpcirc = 0;               // its pipe drop, daPa
    std::int64_t V_Ncircuiti = 0;
    std::string V_CircuitoIndice;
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
