#pragma once
// What a user reads of the catalog's and the data database's rows, in the
// current language: one function per shown column, naming the row as the
// translations of the catalog (table "Traduzioni") do. The stored text stays
// the data; these are for pages, documents and exports only.

#include <cstdint>
#include <string>

namespace lumivara {

std::string shownArticleName(const std::string& code, const std::string& shipped);
std::string shownArticleDescription(const std::string& code, const std::string& shipped);
std::string shownUnit(const std::string& shipped);
std::string shownLevelName(const std::string& shipped);
std::string shownRuleWarning(const std::string& shipped);
std::string shownAlternativeHeading(const std::string& object, const std::string& group, const std::string& shipped);
std::string shownAlternative(const std::string& object, const std::string& group, std::int64_t alternative,
                             const std::string& shipped);

std::string shownSystemName(const std::string& code, const std::string& shipped);
std::string shownPanelName(const std::string& code, const std::string& shipped);
std::string shownPipeName(const std::string& code, const std::string& shipped);
std::string shownRollName(const std::string& pipe, int length, const std::string& shipped);
std::string shownManifoldTypeName(const std::string& type, const std::string& shipped);
std::string shownManifoldTypeWarning(const std::string& type, const std::string& shipped);
std::string shownValvePosition(const std::string& shipped);
std::string shownBuildingType(const std::string& code, const std::string& shipped);
// A floor covering of the data database ("pavimenti"); rooms keep its text.
std::string shownCovering(const std::string& shipped);
// An exposure or structure of the heat-loss archive; heat-loss files keep its text.
std::string shownArchiveText(const std::string& shipped);
// An increment of the exposures ("TXincr_esp") beyond the orientations.
std::string shownExposureIncrement(const std::string& shipped);

} // namespace lumivara
