#include "quantities/BillAlternatives.h"

#include "data/CatalogTexts.h"

namespace lumivara::quantities {

std::vector<AlternativeGroup> alternativeGroups(Database& project) {
    auto groups = project.prepare(
        "SELECT TX_CM_ALTERN_UTE.ALT1, TX_CM_ALTERN_UTE.ALTERN, TX_CM_ALTERN_UTE.ALT2, TX_CM_ALTERN_UTE.OGGETTO1, "
        "TX_CM_ALTERN_UTE.COD_CALCOLO\n"
        "FROM TX_CM_ALTERN_UTE\n"
        "WHERE (((TX_CM_ALTERN_UTE.ALTERN)>0) AND ((Exists (SELECT 1 FROM AQVZCALCOLO WHERE "
        "AQVZCALCOLO.OGGETTO1=TX_CM_ALTERN_UTE.OGGETTO1 AND AQVZCALCOLO.COD_CALCOLO=TX_CM_ALTERN_UTE.COD_CALCOLO AND "
        "AQVZCALCOLO.quantita>0))<>0));");
    auto choices = project.prepare(
        "SELECT ALTERN, DESC_ALTERN FROM AQVZALTERN WHERE OGGETTO1 = ? AND COD_CALCOLO = ? ORDER BY ALTERN");
    std::vector<AlternativeGroup> result;
    while (groups.step()) {
        AlternativeGroup group{groups.getText(3), groups.getText(4), groups.getText(0), groups.getInt(1),
                               groups.getText(2), {}};
        group.shownHeading = shownAlternativeHeading(group.OGGETTO1, group.COD_CALCOLO, group.ALT1);
        group.shownChoice = shownAlternative(group.OGGETTO1, group.COD_CALCOLO, group.ALTERN, group.ALT2);
        choices.bind(1, group.OGGETTO1).bind(2, group.COD_CALCOLO);
        while (choices.step()) {
            group.choices.push_back(choices.getText(1));
            group.shownChoices.push_back(
                shownAlternative(group.OGGETTO1, group.COD_CALCOLO, choices.getInt(0), group.choices.back()));
        }
        choices.reset();
        result.push_back(std::move(group));
    }
    return result;
}

bool chooseAlternative(Database& project, const AlternativeGroup& group, std::size_t index) {
    if (index >= group.choices.size())
        return false;
    // Bound values: a description with an apostrophe is text like any other.
    project.exec("UPDATE TX_CM_ALTERN_UTE SET ALTERN = ?, ALT2 = ? WHERE OGGETTO1 = ? AND COD_CALCOLO = ?",
                 {static_cast<std::int64_t>(index + 1), group.choices[index], group.OGGETTO1, group.COD_CALCOLO});
    return true;
}

} // namespace lumivara::quantities
