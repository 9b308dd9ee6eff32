#include "heatloss/HeatLossTable.h"

#include "app/Numbers.h"
#include "heatloss/ElementChecks.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

const OpeningKind& windowOpening() {
    static const OpeningKind kind{{7}, {1.2, 1.0}};
    return kind;
}
const OpeningKind& doorOpening() {
    static const OpeningKind kind{{8, 9}, {2.0, 0.8}};
    return kind;
}
const OpeningKind& thermalBridgeOpening() {
    static const OpeningKind kind{{kThermalBridge}, {1, 1}};
    return kind;
}
const OpeningKind& secondaryWallOpening() {
    static const OpeningKind kind{{10, 11}, {1, 1}};
    return kind;
}

std::optional<MessageId> elementValueProblem(const char* field, double value) {
    const ElementFieldRange* range = elementFieldRange(field);
    if (!std::isfinite(value) || (range && (value < range->lowest || value > range->highest)))
        return 91001_msg;
    return std::nullopt;
}

std::vector<ElementRow*> HeatLossTable::rowsOfRoom(std::int64_t Ambiente) {
    std::vector<ElementRow*> ordered;
    auto childrenOf = [&](std::int64_t parent) {
        std::vector<ElementRow*> children;
        for (ElementRow& row : elements)
            if (row.Ambiente == Ambiente && row.idFiglio == parent)
                children.push_back(&row);
        return children;
    };
    for (ElementRow* exposureRow : childrenOf(kTopLevel)) {
        ordered.push_back(exposureRow);
        for (ElementRow* structureRow : childrenOf(exposureRow->ID)) {
            ordered.push_back(structureRow);
            for (ElementRow* opening : childrenOf(structureRow->ID))
                ordered.push_back(opening);
        }
    }
    return ordered;
}

ElementRow* HeatLossTable::row(std::int64_t ID) {
    auto found = std::find_if(elements.begin(), elements.end(), [&](const ElementRow& r) { return r.ID == ID; });
    return found == elements.end() ? nullptr : &*found;
}

const Exposure* HeatLossTable::exposure(std::int64_t Codice) const {
    for (const Exposure& candidate : archive.exposures)
        if (candidate.Codice == Codice)
            return &candidate;
    return nullptr;
}

const Structure* HeatLossTable::structure(std::int64_t Codice) const {
    for (const Structure& candidate : archive.structures)
        if (candidate.Codice == Codice)
            return &candidate;
    return nullptr;
}

ElementRow* HeatLossTable::exposureRowOf(const ElementRow& start) {
    ElementRow* current = row(start.ID);
    while (current && !current->isExposure())
        current = row(current->idFiglio);
    return current;
}

std::int64_t HeatLossTable::nextId() const {
    std::int64_t highest = 0;
    for (const ElementRow& row : elements)
        highest = std::max(highest, row.ID);
    return highest + 1;
}

std::optional<std::int64_t> HeatLossTable::addExposure(std::int64_t Ambiente, const Exposure& chosen) {
    for (const ElementRow& row : elements)
        if (row.Ambiente == Ambiente && row.isExposure() && row.CodiceEsp == chosen.Codice)
            return std::nullopt;
    ElementRow row;
    row.ID = nextId();
    row.Ambiente = Ambiente;
    row.idFiglio = kTopLevel;
    row.CodiceEsp = chosen.Codice;
    row.Descrizione = chosen.Descrizione;
    elements.push_back(row);
    return row.ID;
}

std::int64_t HeatLossTable::addStructure(const ElementRow& current, const Structure& chosen, double roomHeight,
                                         double roomArea) {
    const ElementRow* parent = exposureRowOf(current);
    ElementRow row;
    row.ID = nextId();
    row.Ambiente = current.Ambiente;
    row.idFiglio = parent ? parent->ID : current.ID;
    row.CodiceEsp = parent ? parent->CodiceEsp : current.CodiceEsp;
    row.idTipo = 0;
    row.Altezza = roomHeight;
    // The side of a square room of that area, to the centimetre.
    row.Larghezza = roundHalfToEven(std::sqrt(std::max(roomArea, 0.0)) * 100) / 100;
    replaceStructure(row, chosen);
    elements.push_back(row);
    return row.ID;
}

std::int64_t HeatLossTable::addOpening(const ElementRow& parent, const Structure& chosen, OpeningSize size) {
    ElementRow row;
    row.ID = nextId();
    row.Ambiente = parent.Ambiente;
    row.idFiglio = parent.ID;
    row.CodiceEsp = parent.CodiceEsp;
    row.idTipo = chosen.TipoStr;
    row.Altezza = size.Altezza;
    row.Larghezza = size.Larghezza;
    replaceStructure(row, chosen);
    elements.push_back(row);
    return row.ID;
}

void HeatLossTable::replaceStructure(ElementRow& row, const Structure& chosen) {
    row.CodiceStr = chosen.Codice;
    row.Descrizione = chosen.Descrizione;
    row.k = chosen.k;
}

void HeatLossTable::deleteRow(std::int64_t ID) {
    const ElementRow* target = row(ID);
    if (!target)
        return;
    const ElementRow doomed = *target;
    std::erase_if(elements, [&](const ElementRow& r) {
        if (doomed.isExposure())
            return r.Ambiente == doomed.Ambiente && r.CodiceEsp == doomed.CodiceEsp;
        return r.ID == doomed.ID || (doomed.isStructure() && r.idFiglio == doomed.ID && r.isOpening());
    });
}

void HeatLossTable::removeRoom(std::int64_t Ambiente) {
    std::erase_if(elements, [&](const ElementRow& r) { return r.Ambiente == Ambiente; });
}

void HeatLossTable::renumberRoom(std::int64_t oldAmbiente, std::int64_t newAmbiente) {
    if (oldAmbiente == newAmbiente)
        return;
    // Rows left under the new number belong to no room: never inherit them.
    removeRoom(newAmbiente);
    for (ElementRow& row : elements)
        if (row.Ambiente == oldAmbiente)
            row.Ambiente = newAmbiente;
}

LossConditions HeatLossTable::conditions(double roomTemperature, double Temp_esterna) const {
    return {roomTemperature, Temp_esterna, &archive.exposures, &increments};
}

double HeatLossTable::computeRoom(std::int64_t Ambiente, double roomTemperature, double Temp_esterna) {
    return lumivara::computeRoom(elements, Ambiente, conditions(roomTemperature, Temp_esterna));
}

HeatLossTable& heatLossTable() {
    static HeatLossTable table;
    return table;
}

} // namespace lumivara
