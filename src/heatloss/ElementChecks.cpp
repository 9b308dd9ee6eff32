#include "heatloss/ElementChecks.h"

#include "app/Messages.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <type_traits>
#include <unordered_map>

namespace lumivara {

namespace {

// Codes and numbers of rooms and rows are kept in 32-bit columns elsewhere.
constexpr double kHighestCode = 2147483647;
// Sizes of a single wall, floor or opening, m; transmittances, W/(m² K).
constexpr double kLongestSide = 1000, kHighestTransmittance = 100;
// Areas and losses are computed again at every use: only kept finite here.
constexpr double kComputedBound = 1e9;
// Openings may match their wall to the last rounding.
constexpr double kAreaTolerance = 1e-9;

const std::vector<ElementFieldRange>& ranges() {
    static const std::vector<ElementFieldRange> table{
        {"ID", 1, kHighestCode},
        {"Ambiente", 1, kHighestCode},
        {"CodiceEsp", 0, kHighestCode},
        {"CodiceStr", 0, kHighestCode},
        {"Altezza", 0, kLongestSide},
        {"Larghezza", 0, kLongestSide},
        {"Superficie", -kComputedBound, kComputedBound},
        {"k", 0, kHighestTransmittance},
        {"Dispersioni", -kComputedBound, kComputedBound},
        {"idFiglio", kTopLevel, kHighestCode},
        {"idTipo", 0, 99}, // structure types are two-digit codes
        {"Superficie_da_togliere", -kComputedBound, kComputedBound},
    };
    return table;
}

std::string located(const ElementRow& row, const std::string& field, MessageId problem) {
    return elementLocation(std::to_string(row.Ambiente), std::to_string(row.ID), row.Descrizione, field) + ": " +
           msg(problem);
}

std::optional<std::string> fieldProblem(const ElementRow& row) {
    for (const auto& field : ElementRow::fields()) {
        const ElementFieldRange* range = elementFieldRange(field.name);
        if (!range)
            continue;
        double value = 0;
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(row.*member)>, std::string>)
                    value = static_cast<double>(row.*member);
            },
            field.member);
        if (!(value >= range->lowest && value <= range->highest))
            return located(row, field.name, 99002_msg) + " (" + nlohmann::json(value).dump() + ")";
    }
    return std::nullopt;
}

// Every row below the top has a parent in its room one level up: structures
// under exposures, openings under structures. That rules out cycles too.
bool parentFits(const ElementRow& row, const ElementRow* parent) {
    if (row.isExposure())
        return true;
    if (!parent || parent->Ambiente != row.Ambiente)
        return false;
    return row.isStructure() ? parent->isExposure() : parent->isStructure();
}

} // namespace

const ElementFieldRange* elementFieldRange(std::string_view field) {
    for (const ElementFieldRange& range : ranges())
        if (field == range.field)
            return &range;
    return nullptr;
}

std::string elementLocation(const std::string& room, const std::string& ID, const std::string& description,
                            const std::string& field) {
    return msg(99009_msg) + " " + room + ", " + msg(99010_msg) + " " + ID + " (" + description + "), " +
           msg(99011_msg) + " " + field;
}

std::optional<std::string> elementTableProblem(const std::vector<ElementRow>& rows) {
    std::unordered_map<std::int64_t, const ElementRow*> byId;
    for (const ElementRow& row : rows) {
        if (auto problem = fieldProblem(row))
            return problem;
        if (!byId.emplace(row.ID, &row).second)
            return located(row, "ID", 99005_msg);
    }
    std::unordered_map<std::int64_t, double> openingArea;
    for (const ElementRow& row : rows) {
        const auto parent = byId.find(row.idFiglio);
        if (!parentFits(row, parent == byId.end() ? nullptr : parent->second))
            return located(row, "idFiglio", 99006_msg);
        if (row.isOpening() && row.idTipo != kThermalBridge)
            openingArea[row.idFiglio] += row.Altezza * row.Larghezza;
    }
    for (const auto& [wallId, area] : openingArea) {
        const ElementRow& wall = *byId.at(wallId);
        if (area > wall.Altezza * wall.Larghezza + kAreaTolerance)
            return located(wall, "Superficie", 99004_msg);
    }
    return std::nullopt;
}

} // namespace lumivara
