#include "calc/CircuitOverride.h"

namespace lumivara {

namespace {

// Metres of pipe per m² of a zone laid at `spacing` mm.
double pipePerArea(double spacing, double factor) { return spacing > 0 ? factor * 1000 / spacing : 0; }

} // namespace

CircuitOverrideResult recomputeCircuit(const CircuitOverrideInput& in) {
    CircuitOverrideResult out;
    // A circuit of one zone keeps only that zone.
    double So = in.kind == CircuitKind::Perimeter ? 0 : in.occupiedArea;
    double Sp = in.kind == CircuitKind::Occupied ? 0 : in.perimeterArea;
    const double po = pipePerArea(in.occupiedSpacing, in.occupiedFactor);
    const double pp = pipePerArea(in.perimeterSpacing, in.perimeterFactor);

    if (in.fixed == FixedCircuitValue::Surface) {
        out.occupiedArea = So, out.perimeterArea = Sp;
        out.coilLength = po * So + pp * Sp;
        out.totalLength = in.supplyLength + out.coilLength;
        return out;
    }
    const double coil = in.totalLength - in.supplyLength;
    if (coil < 0) {
        out.refusal = 86040_msg;
        return out;
    }
    auto areaFor = [](double length, double perArea) { return perArea > 0 ? length / perArea : 0; };
    switch (in.kind) {
    case CircuitKind::Occupied: So = areaFor(coil, po); break;
    case CircuitKind::Perimeter: Sp = areaFor(coil, pp); break;
    case CircuitKind::Mixed:
        if (in.share == LengthShare::OccupiedOnly) {
            So = areaFor(coil - pp * Sp, po);
            // Not even the perimeter surface fits: all of the coil goes there.
            if (So < 0)
                So = 0, Sp = areaFor(coil, pp);
        } else if (in.share == LengthShare::PerimeterOnly) {
            Sp = areaFor(coil - po * So, pp);
        } else {
            // Both surfaces change so that their coil lengths keep their ratio.
            const double occupiedCoil = po * So, perimeterCoil = pp * Sp;
            const double whole = occupiedCoil + perimeterCoil;
            const double occupiedShare = whole > 0 ? occupiedCoil / whole : (po > 0 ? 0.5 : 0);
            So = areaFor(coil * occupiedShare, po);
            Sp = areaFor(coil * (1 - occupiedShare), pp);
        }
        break;
    }
    if (So < 0 || Sp < 0) {
        out.refusal = 86041_msg;
        return out;
    }
    out.occupiedArea = So, out.perimeterArea = Sp;
    out.coilLength = coil;
    out.totalLength = in.totalLength;
    return out;
}

std::string fixedCircuitFlags(std::string flags) {
    if (flags.size() < 5)
        flags.resize(5, '0');
    flags.replace(1, 4, "1100");
    return flags;
}

} // namespace lumivara
