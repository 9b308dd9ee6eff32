#pragma once
// Changes to the archive's exposures and the project's exposure increments,
// as the exposure window makes them.

#include "app/MessageId.h"
#include "heatloss/HeatLossRecords.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumivara {

class Database;

// What the user filled in for a new exposure; empty fields are missing.
struct ExposureInput {
    std::string Descrizione;
    std::optional<std::int64_t> Tipo;
    std::optional<std::int64_t> Incremento; // ID of a TXincr_esp row
    std::optional<double> TConf;
};

// Testerna of a new exposure (kept for the archive's other readers).
inline constexpr double kNewExposureTesterna = 5;

// Appends the exposure and returns its Codice, or the message refusing it:
// 4378 when a field is missing, 4377 when the description is already there.
// The new exposure's code is never one given before.
std::variant<std::int64_t, MessageId> addArchiveExposure(HeatLossArchive& archive, const ExposureInput& input);

void deleteArchiveExposure(HeatLossArchive& archive, std::int64_t Codice);

// Appends a row to the project's `TXincr_esp`; returns its ID.
std::int64_t appendExposureIncrement(Database& project, const std::string& Descrizione, double Valore);

} // namespace lumivara
