#pragma once
// One row of a system's output table: the equivalent heat transmission
// coefficient K_H of the floor at one pipe spacing and covering resistance,
// with the limit heat flux and limit water temperature difference per zone
// (EN 1264-2, pipes embedded in the screed).

namespace lumivara {

class TFMax;

// Inputs of one system table, lengths in metres.
struct SystemInputs {
    double pipeDiameter = 0;          // D
    double pipeWall = 0;              // s_R
    double pipeConductivity = 0;      // λ_R
    double screedThickness = 0;       // s_u, above the pipe
    double screedConductivity = 0;    // λ_E
    int panelPitch = 0;               // Pas (mm): every spacing is a multiple of it
    double studConductivity = 0;      // λ_B
    double studHeight = 0;            // h_B
    double screedBelowPipe = 0;       // h_M
    double studShare = 0;             // p_B, fraction of the layer taken by studs
};

struct SystemRow {
    int tableNumber = 0;
    double coveringResistance = 0;    // R_λ of the row: 0, 0.05, 0.10 or 0.15
    int spacing = 0;                  // mm
    double kH = 0;                    // W/m²K
    double qGOccupied = 0;            // W/m²
    double deltaThetaGOccupied = 0;   // K
    double qGPerimeter = 0;
    double deltaThetaGPerimeter = 0;
};

// The factors behind K_H, listed by the yields table.
struct PowerFactor {
    double factor = 0;
    double exponent = 0;
    double power = 0; // factor^exponent
};

struct DetailedRow {
    SystemRow row;
    double pipeFactor = 0;     // B
    double surfaceFactor = 0;  // a_B
    PowerFactor spacing;       // a_T, m_T
    PowerFactor covering;      // a_u, m_u
    PowerFactor diameter;      // a_D, m_D
};

// The system's screed conductivity, 1.2 W/mK when the catalog has none.
double screedConductivityOrDefault(double conductivity);
// λ_E of the screed with the panel's studs mixed in.
double effectiveScreedConductivity(const SystemInputs& inputs);

// One row for spacing T (m, at most 0.375) and one of the four table
// resistances; `inputs.screedConductivity` is the effective one. The limits
// come from the current fields of `limits`. The spacing and table number of
// the row are left to the caller.
DetailedRow ComputeRow(const SystemInputs& inputs, double spacing, double coveringResistance, const TFMax& limits);

} // namespace lumivara
