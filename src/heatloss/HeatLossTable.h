#pragma once
// The heat-loss working table of the open project: the element rows of all
// its rooms, the shared archive and the project's exposure increments, with
// the edits the room table's commands make. One per process, as the
// project connection is.

#include "app/MessageId.h"
#include "heatloss/HeatLossCalculation.h"
#include "heatloss/HeatLossRecords.h"

#include <optional>
#include <vector>

namespace lumivara {

// Default sizes of the openings the commands add, m.
struct OpeningSize {
    double Altezza, Larghezza;
};

// Which structures an opening command offers, and the size it starts with.
struct OpeningKind {
    std::vector<std::int64_t> types; // TipoStr values; the first is the preset one
    OpeningSize size;
};
const OpeningKind& windowOpening();       // 7; 1.2 x 1.0
const OpeningKind& doorOpening();         // 8 or 9; 2.0 x 0.8
const OpeningKind& thermalBridgeOpening(); // 12; 1 x 1
const OpeningKind& secondaryWallOpening(); // 10 or 11; 1 x 1

// Why a typed height, length or k (`field` as the element file names it) is
// refused (not a number, outside its physical range), or nothing when it is fine.
std::optional<MessageId> elementValueProblem(const char* field, double value);

class HeatLossTable {
public:
    HeatLossArchive archive;
    std::vector<ExposureIncrement> increments;
    std::vector<ElementRow> elements;

    // The room's rows in tree order: each exposure, its structures, their openings.
    std::vector<ElementRow*> rowsOfRoom(std::int64_t Ambiente);
    ElementRow* row(std::int64_t ID);
    const Exposure* exposure(std::int64_t Codice) const;
    const Structure* structure(std::int64_t Codice) const;
    // The exposure row above a row (itself for an exposure row).
    ElementRow* exposureRowOf(const ElementRow& row);

    // Nothing when the room already has a row of this exposure (message 4381).
    std::optional<std::int64_t> addExposure(std::int64_t Ambiente, const Exposure& chosen);
    // Under the exposure of `current` (an exposure or structure row); the
    // room's height and the side of a square of its area as sizes.
    std::int64_t addStructure(const ElementRow& current, const Structure& chosen, double roomHeight, double roomArea);
    // Under the structure row `parent`.
    std::int64_t addOpening(const ElementRow& parent, const Structure& chosen, OpeningSize size);
    // Another structure for the row: its code, description and k.
    void replaceStructure(ElementRow& row, const Structure& chosen);
    // An exposure row takes every row of that exposure in the room with it;
    // a structure row its openings.
    void deleteRow(std::int64_t ID);

    void removeRoom(std::int64_t Ambiente);
    void renumberRoom(std::int64_t oldAmbiente, std::int64_t newAmbiente);

    LossConditions conditions(double roomTemperature, double Temp_esterna) const;
    // Recomputes the room's rows; returns its loss total.
    double computeRoom(std::int64_t Ambiente, double roomTemperature, double Temp_esterna);

private:
    std::int64_t nextId() const;
};

HeatLossTable& heatLossTable();

} // namespace lumivara
