/*
 * Builds the room's curve on the calculation sheet. The system, panel and pipe come from the table
 * entry's 1-based catalog indices. The entry's rows are filtered to those at the room's covering
 * resistance, or at the nearest table resistance, whose spacing is a multiple of the panel pitch.
 * Each kept row takes the firm's spacing rule (a K_H factor and per-zone allowance), and each
 * zone's limit flux and temperature difference are made consistent. When the room's resistance is
 * more than 0.01 from the nearest table value, every row's K_H is corrected by adding that
 * difference in series.
 */
#include "app/DecimalRules.h"
#include "calc/CalculationSheet.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"

#include <cmath>

namespace lumivara {

namespace {

// Among the entry's rows, the table resistance nearest to R (the first of
// equally near ones, so a value halfway between two uses the lower one).
double nearestTableResistance(const SystemRowStore& store, const Tabindice& entry, double R, double& difference) {
    // With no rows in the entry (firstRow above lastRow), the result is 0 and the difference
    // passed in is left untouched.
    double nearest = 0;
    double smallest = INFINITY;
    for (int r = entry.firstRow; r <= entry.lastRow; ++r) {
        // Row numbers are 1-based, hence the minus one.
        double e = R - store.rows[static_cast<std::size_t>(r - 1)].coveringResistance;
        if (isBelow(std::fabs(e), smallest)) {
            smallest = std::fabs(e);
            nearest = store.rows[static_cast<std::size_t>(r - 1)].coveringResistance;
            difference = e;
        }
    }
    return nearest;
}

// The first catalog rule for this spacing and firm, or nullptr. Without a rule, a row keeps its
// table K_H and both zones stay not allowed.
const TabTeoPra* firmRule(const InMemoryCatalog& catalog, int spacing, const std::string& firm) {
    for (const auto& rule : catalog.spacingRules)
        if (rule.Pas == spacing && rule.Ditta == firm)
            return &rule;
    return nullptr;
}

// q_G and Δθ_H,G of a zone describe one point: the lower of the two limits stands.
void makeConsistent(double kH, double& qG, double& deltaThetaG) {
    // Example: K_H 5, Δθ 20, q_G 90 gives 100 ≥ 90, so Δθ becomes 18. With Δθ 15 instead, 75 < 90,
    // so q_G becomes 75.
    if (kH * deltaThetaG >= qG)
        deltaThetaG = qG / kH;
    else
        qG = kH * deltaThetaG;
}

} // namespace

void OBJrette::BuildRoomCurve(const SizingRoom& room, const Tabindice& entry, const SystemRowStore& store,
                              bool roomSizing) {
    const InMemoryCatalog& catalog = *environment.catalog;
    system = &catalog.systems[static_cast<std::size_t>(entry.systemIndex - 1)];
    panel = &catalog.panels[static_cast<std::size_t>(entry.panelIndex - 1)];
    pipe = &catalog.pipes[static_cast<std::size_t>(entry.pipeIndex - 1)];
    panelPitch = panel->Pas;

    double R = room.input.rlambda;
    // Only outside room sizing is a resistance below 0.1 replaced by the design covering
    // resistance. During room sizing the room's own value stands, even zero.
    if (!roomSizing && R < 0.1)
        R = environment.designCoveringResistance;
    curveCoveringResistance = R;
    curve.clear();

    double e = 0;
    const double nearest = nearestTableResistance(store, entry, R, e);
    // Fixed spacings count only in room sizing. There they select the rule's manual allowance
    // instead of the program one.
    const bool fixedOccupied = room.input.FxResPasso != 0 && roomSizing;
    const bool fixedPerimeter = room.input.FxMarPasso != 0 && roomSizing;
    for (int r = entry.firstRow; r <= entry.lastRow; ++r) {
        const SystemRow& source = store.rows[static_cast<std::size_t>(r - 1)];
        // When R equals a table value, nearest equals R and only that resistance's rows pass. The
        // pitch test comes before the modulo, so a pitch of zero never divides.
        if ((source.coveringResistance != R && source.coveringResistance != nearest) || source.kH <= 0.1 ||
            panelPitch <= 0 || source.spacing % panelPitch != 0)
            continue;
        RoomCurveRow row{source.kH,         source.spacing,     source.qGOccupied, source.deltaThetaGOccupied,
                         source.qGPerimeter, source.deltaThetaGPerimeter, false, false};
        if (const TabTeoPra* rule = firmRule(catalog, row.spacing, system->codditta)) {
            row.kH *= rule->aumento_emissione;
            row.allowedOccupied = fixedOccupied ? rule->res_manuale : rule->res_prg;
            row.allowedPerimeter = fixedPerimeter ? rule->marg_manuale : rule->marg_prg;
        }
        makeConsistent(row.kH, row.qGOccupied, row.deltaThetaGOccupied);
        makeConsistent(row.kH, row.qGPerimeter, row.deltaThetaGPerimeter);
        curve.push_back(row);
    }
    // Example: e = 0.05 and K_H 6 give 1 / (0.05 + 0.1667) ≈ 4.62. q_G stays and Δθ rises to
    // match. A negative e, with R below the table value, raises K_H.
    if (isAbove(std::fabs(e), 0.01))
        for (RoomCurveRow& row : curve) {
            row.kH = 1 / (e + 1 / row.kH);
            row.deltaThetaGOccupied = row.qGOccupied / row.kH;
            row.deltaThetaGPerimeter = row.qGPerimeter / row.kH;
        }
}

} // namespace lumivara
