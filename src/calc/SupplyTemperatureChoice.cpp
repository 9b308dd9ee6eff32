// The design supply temperature: the design room (highest specific demand,
// bathrooms excluded), the supply temperature each allowed pair of its
// spacings needs, and the automatic change of the manifolds' temperature.
#include "app/DecimalRules.h"
#include "app/Numbers.h"
#include "calc/CalculationSheet.h"
#include "calc/CoveringPresets.h"
#include "calc/ProjectCalculation.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

namespace {

constexpr double kLowestDesignResistance = 0.1;

// One occupied/perimeter spacing pair of the design room; balance is heat output minus demand at a
// given Δθ, each zone's flux Δθ·K_H capped at its limit flux. For example A=20, Am=4, P=1500, K_H
// 6 and 7, Δθ=10 with high limits: 4·70 + 16·60 − 1500 = −260 W.
struct PairFluxes {
    double A, Am, P;
    const RoomCurveRow& occupied;
    const RoomCurveRow& perimeter;
    double balance(double deltaTheta) const {
        const double d = tenthsForBisection(deltaTheta);
        return Am * std::min(d * perimeter.kH, perimeter.qGPerimeter) +
               (A - Am) * std::min(d * occupied.kH, occupied.qGOccupied) - P;
    }
};

// The smallest difference covering the demand, to the Part's bisection.
double coveringDifference(const PairFluxes& pair) {
    // The upper bound is the occupied limit difference in tenths; if even that leaves a deficit,
    // no smaller Δθ can cover the demand and it is returned unchanged.
    double hi = roundHalfToEven(pair.occupied.deltaThetaGOccupied * 10) / 10, lo = 0;
    if (pair.balance(hi) < 0)
        return hi;
    // hi stays on the covering side throughout; the search stops when the bracket is narrower than
    // 0.11 K, after 64 steps, or earlier at a surplus within 0.5% of P.
    for (int guard = 0; guard < 64 && hi - lo >= 0.11; ++guard) {
        const double mid = (lo + hi) / 2;
        const double b = pair.balance(mid);
        if (b >= 0)
            hi = mid;
        else
            lo = mid;
        if (b >= 0 && b <= 0.005 * pair.P)
            break;
    }
    return hi;
}

} // namespace

// Rounds down to tenths unless more than 0.02 K above them, then up: 3.42 gives 3.4, 3.43 gives
// 3.5. The 1e-9 terms absorb binary error, so 3.4 itself cannot drift to 3.3.
double tenthsForBisection(double deltaTheta) {
    double tenths = std::floor(deltaTheta * 10 + 1e-9) / 10;
    return deltaTheta - tenths <= 0.02 + 1e-9 ? tenths : tenths + 0.1;
}

// Returns 0 when no room qualifies. With >=, a tie in P/suppan goes to the later room. The
// resistance is the highest rlambda over every room, bathrooms and skipped rooms included, and is
// written to the sheet for the curve preparation.
std::int64_t ProjectCalculation::FindDesignRoom() {
    double resistance = 0, highest = -1;
    std::int64_t designRoom = 0;
    for (const WorkRoom& room : arrays.rooms) {
        const RoomInput& in = room.sizing.input;
        resistance = std::max(resistance, in.rlambda);
        if (in.wc || in.suppan <= 0 || in.Amb <= 0)
            continue;
        const double q = in.PTot / in.suppan;
        if (q >= highest) {
            highest = q;
            designRoom = in.Amb;
        }
    }
    // A chosen theoretical category may only raise the design resistance;
    // without one, EN 1264 sizes for at least 0.1 m² K/W.
    if (auto preset = coveringPresetResistance(general_.Rlambda_preventivo))
        resistance = std::max(resistance, *preset);
    else
        resistance = std::max(resistance, kLowestDesignResistance);
    calculationSheet().environment.designCoveringResistance = resistance;
    return designRoom;
}

void ProjectCalculation::DesignSolutions() {
    const std::int64_t designRoom = FindDesignRoom();
    WorkRoom* room = arrays.room(designRoom);
    // On this early return solutions and design stay as the previous call left them.
    if (!room || !prepareRoom(*room, false))
        return;
    solutions.clear();
    OBJrette& sheet = calculationSheet();
    const RoomInput& in = room->sizing.input;
    const double A = in.suppan, Am = in.Supmarg, P = in.PTot, theta = in.Temper_Ambiente;
    const double qDes = P / A;
    const double sigma = general_.Maxdtls;
    const FirmSettings& firm = env_.catalog->firm;
    // A range of 0 or less from the window falls back to the firm's range.
    const double low = supplyRangeLow > 0 ? supplyRangeLow : firm.Tmandata1;
    const double high = supplyRangeHigh > 0 ? supplyRangeHigh : firm.Tmandata2;

    auto evaluate = [&](int r, int p) {
        const RoomCurveRow& occupied = sheet.row(r);
        const RoomCurveRow& perimeter = sheet.row(p);
        PairFluxes pair{A, Am, P, occupied, perimeter};
        const double covering = coveringDifference(pair);
        // Demand over the pair's combined conductance, then held under the occupied limit
        // difference and within the supply range; the low bound is applied last, so it wins if the
        // two cross. Example: P=1500, A=20, Am=4, K_H 6 and 7 give 1500/124 = 12.1 K; with θi=20
        // and σ=5, supply = 34.6 °C.
        double dt = qDes * A / ((A - Am) * occupied.kH + Am * perimeter.kH);
        dt = std::min(dt, occupied.deltaThetaGOccupied);
        dt = std::min(dt, high - sigma / 2 - theta);
        dt = std::max(dt, low - sigma / 2 - theta);
        if (dt * occupied.kH > occupied.qGOccupied)
            dt = occupied.qGOccupied / occupied.kH;
        double supply = theta + dt + sigma / 2;
        // Above σ/Δθ = 0.5 the arithmetic mean no longer fits and the EN 1264 term σ²/(12·Δθ) is
        // added.
        if (dt > 0 && sigma / dt > 0.5)
            supply += sigma * sigma / (12 * dt);
        SupplySolution s;
        s.occupiedSpacing = occupied.spacing;
        // A perimeter zone of 0.1 m² or less counts as none.
        s.perimeterSpacing = Am > 0.1 ? perimeter.spacing : 0;
        s.occupiedLabel = spacingLabel(occupied.spacing);
        s.perimeterLabel = s.perimeterSpacing > 0 ? spacingLabel(perimeter.spacing) : "0";
        s.supplyTemperature = roundHalfToEven(supply * 10) / 10;
        // Balance at the covering difference, shown as output over demand: +75 W on 1500 W gives
        // 105 − 100, "5%".
        const double balance = pair.balance(covering);
        s.balancePercent = P > 0 ? std::to_string(static_cast<long long>(roundHalfToEven((P + balance) * 100 / P - 100))) + "%"
                                 : std::string();
        return s;
    };
    auto allowed = [&](int r, int p) {
        return sheet.row(r).allowedOccupied && (r == p || sheet.row(p).allowedPerimeter);
    };
    // With one zone only pairs with p equal to r are tried.
    const bool singleZone = Am <= 0.1 || A - Am <= 0.1;
    for (int r = 1; r <= sheet.rowCount(); ++r)
        for (int p = singleZone ? r : 1; p <= r; ++p)
            if (allowed(r, p)) {
                SupplySolution s = evaluate(r, p);
                // Solutions may lie up to 0.1 K outside the range.
                if (s.supplyTemperature >= low - 0.1 - 1e-9 && s.supplyTemperature <= high + 0.1 + 1e-9)
                    solutions.push_back(s);
            }
    // Nothing in range: the first allowed pair of each occupied row is taken instead, whatever its
    // temperature.
    if (solutions.empty())
        for (int r = 1; r <= sheet.rowCount(); ++r)
            for (int p = singleZone ? r : 1; p <= r; ++p)
                if (allowed(r, p)) {
                    solutions.push_back(evaluate(r, p));
                    break;
                }
    if (solutions.empty())
        return;
    design = {designRoom, qDes, sheet.environment.designCoveringResistance, solutions.front().supplyTemperature};
    arrays.highestManifoldTemperature = design.supplyTemperature;
    // A project temperature is kept only above 20 °C and only while it still equals the general
    // data's design temperature.
    if (!(projectSupplyTemperature > 20 && projectSupplyTemperature == general_.Temp_progetto))
        projectSupplyTemperature = design.supplyTemperature;
}

void ProjectCalculation::TakeDesignRoomSpacings() {
    OBJrette& sheet = calculationSheet();
    sheet.environment.designOccupiedSpacing = sheet.environment.designPerimeterSpacing = 0;
    // Ties keep the earliest solution because of the strict <; with no solutions both spacings
    // stay 0.
    const double inUse = projectSupplyTemperature > 0 ? projectSupplyTemperature : design.supplyTemperature;
    const SupplySolution* nearest = nullptr;
    for (const SupplySolution& s : solutions)
        if (!nearest || std::abs(s.supplyTemperature - inUse) < std::abs(nearest->supplyTemperature - inUse))
            nearest = &s;
    if (nearest) {
        sheet.environment.designOccupiedSpacing = nearest->occupiedSpacing;
        sheet.environment.designPerimeterSpacing = nearest->perimeterSpacing;
    }
}

std::optional<double> ProjectCalculation::AutoChangeSupplyTemperature() {
    DesignSolutions();
    // previousDesign is updated before any early return, so the next call compares against this
    // design.
    const bool changed = !(design == previousDesign);
    // A temperature restored from the file was chosen for the design stored
    // with it; another design's own temperature takes its place, as at an
    // opening without one.
    if (changed && choiceRestored_)
        projectSupplyTemperature = design.supplyTemperature;
    choiceRestored_ = false;
    previousDesign = design;
    const FirmSettings& firm = env_.catalog->firm;
    supplyWindowWanted = changed && firm.vis_form_u_temp;
    // No change applied when the design is unchanged, there is no design room, the firm disables
    // automatic change, or the window is to be shown instead (supplyWindowWanted).
    if (!changed || design.room == 0 || !firm.Cambia_temp_auto || firm.vis_form_u_temp)
        return std::nullopt;
    bool matched = false;
    for (WorkManifold& manifold : arrays.manifolds) {
        // A manifold qualifies if any circuit not dropped feeds it; with
        // Cambia_temp_auto_solo_sfav only the design room's circuits count.
        bool feeds = std::any_of(arrays.circuits.begin(), arrays.circuits.end(), [&](const WorkCircuit& c) {
            return !c.dropped && (!firm.Cambia_temp_auto_solo_sfav || c.Amb == design.room) &&
                   arrays.manifoldOf(c) == &manifold;
        });
        if (feeds) {
            manifold.TH2O = design.supplyTemperature;
            matched = true;
        }
    }
    // When no manifold qualifies, every manifold takes the new temperature.
    if (!matched)
        for (WorkManifold& manifold : arrays.manifolds)
            manifold.TH2O = design.supplyTemperature;
    general_.Temp_progetto = design.supplyTemperature;
    AssignRoomSupplyTemperatures();
    return design.supplyTemperature;
}

} // namespace lumivara
