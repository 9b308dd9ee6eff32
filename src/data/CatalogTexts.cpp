/*
 * Each function gives the text shown for one column of one catalog or data table by passing the
 * table, the column and the stored text to shownText. Functions for rows identified by a code also
 * pass a key, made from the code itself or from several parts joined with "|". Functions without a
 * code pass only table, column and stored text. These functions only build the key; the choice of
 * text is left to shownText.
 */
#include "data/CatalogTexts.h"

#include "app/TranslatedTexts.h"

namespace lumivara {

std::string shownArticleName(const std::string& code, const std::string& shipped) {
    return shownText("AQVZCM", "dbREVE", code, shipped);
}

std::string shownArticleDescription(const std::string& code, const std::string& shipped) {
    return shownText("AQVZCM", "Descrizione", code, shipped);
}

// No row key is passed; shownText gets only the table, the column and the stored text.
std::string shownUnit(const std::string& shipped) { return shownText("AQVZCM", "um", shipped); }

std::string shownLevelName(const std::string& shipped) { return shownText("AQVY_filtri", "LivelloT", shipped); }

std::string shownRuleWarning(const std::string& shipped) { return shownText("AQVZCASI", "Nwarning", shipped); }

std::string shownAlternativeHeading(const std::string& object, const std::string& group, const std::string& shipped) {
    // The key joins object and group with "|": object "W" and group "2" give "W|2".
    return shownText("AQVZALTERN", "DESC_GRUPPO", object + "|" + group, shipped);
}

std::string shownAlternative(const std::string& object, const std::string& group, std::int64_t alternative,
                             const std::string& shipped) {
    // The alternative number is appended as a third part: "W", "2" and 3 give "W|2|3".
    return shownText("AQVZALTERN", "DESC_ALTERN", object + "|" + group + "|" + std::to_string(alternative), shipped);
}

std::string shownSystemName(const std::string& code, const std::string& shipped) {
    return shownText("AQVYSistema", "Descr", code, shipped);
}

std::string shownPanelName(const std::string& code, const std::string& shipped) {
    return shownText("AQVYArtpann", "desc", code, shipped);
}

std::string shownPipeName(const std::string& code, const std::string& shipped) {
    return shownText("AQVYArttubi", "desc", code, shipped);
}

std::string shownRollName(const std::string& pipe, int length, const std::string& shipped) {
    // The key joins the pipe code and the roll length: "P16" and 200 give "P16|200".
    return shownText("AQVYarttubi_rotoli", "Descrizione", pipe + "|" + std::to_string(length), shipped);
}

std::string shownManifoldTypeName(const std::string& type, const std::string& shipped) {
    return shownText("AQVYDATI_colle", "Nome", type, shipped);
}

std::string shownManifoldTypeWarning(const std::string& type, const std::string& shipped) {
    return shownText("AQVYDATI_colle", "Warning", type, shipped);
}

std::string shownValvePosition(const std::string& shipped) { return shownText("AQVYDATIVALV", "Posiz", shipped); }

std::string shownBuildingType(const std::string& code, const std::string& shipped) {
    return shownText("AqvyTipo_impianto", "descrizione", code, shipped);
}

std::string shownCovering(const std::string& shipped) { return shownText("pavimenti", "Descrizione", shipped); }

std::string shownArchiveText(const std::string& shipped) { return shownText("archivio", "Descrizione", shipped); }

std::string shownExposureIncrement(const std::string& shipped) {
    return shownText("TXincr_esp", "Descrizione", shipped);
}

} // namespace lumivara
