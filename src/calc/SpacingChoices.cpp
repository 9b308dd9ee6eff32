/*
 * Maps between spacing labels and millimetre spacings through the catalog's spacing rules.
 * fixableSpacings finds the system's panel, keeps the rules of the system's firm whose spacing is
 * a whole multiple of the panel pitch and that allow fixing in the asked zone, and lists them by
 * spacing after the "0" entry. The other two functions look a rule up by spacing or by label, with
 * a fallback when none matches.
 */
#include "calc/SpacingChoices.h"

#include "app/Numbers.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

std::vector<SpacingChoice> fixableSpacings(const InMemoryCatalog& catalog, const std::string& systemCode,
                                           bool perimeter) {
    std::vector<SpacingChoice> choices{{"0", 0}};
    const tabTabxC* system = catalog.findSystem(systemCode);
    const Panel* panel = system ? catalog.findPanel(system->Codpann) : nullptr;
    // The pitch check also keeps the modulo below from dividing by zero.
    if (!panel || panel->Pas <= 0)
        return choices;
    std::vector<const TabTeoPra*> rules;
    for (const TabTeoPra& rule : catalog.spacingRules)
        if (rule.Pas % panel->Pas == 0 && rule.Ditta == system->codditta &&
            (perimeter ? rule.marg_manuale : rule.res_manuale))
            rules.push_back(&rule);
    // Stable, so rules with equal spacing keep catalog order.
    std::stable_sort(rules.begin(), rules.end(), [](const TabTeoPra* a, const TabTeoPra* b) { return a->Pas < b->Pas; });
    for (const TabTeoPra* rule : rules)
        choices.push_back({rule->Pasnom.empty() ? std::to_string(rule->Pas) : rule->Pasnom, rule->Pas});
    return choices;
}

double spacingLengthFactor(const InMemoryCatalog& catalog, int spacing) {
    double factor = 1;
    // No break: a later rule with the same spacing overrides an earlier one.
    for (const TabTeoPra& rule : catalog.spacingRules)
        if (rule.Pas == spacing)
            factor = rule.Pra / rule.Teo;
    return factor;
}

int spacingOfLabel(const InMemoryCatalog& catalog, const std::string& label) {
    for (const TabTeoPra& rule : catalog.spacingRules)
        if (rule.Pasnom == label)
            return rule.Pas;
    return static_cast<int>(std::lround(readNumberLenient(label)));
}

} // namespace lumivara
