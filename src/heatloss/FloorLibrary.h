#pragma once
// The floor and ceiling library of the data database: structures (`elenco`)
// in categories (`CATARC`) and their layers (`tabcalc`), whose
// transmittance `KNORM` follows from the layers as for the archived
// structures. Every change is one transaction.

#include "heatloss/HeatLossCalculation.h"
#include "heatloss/HeatLossRecords.h"
#include "heatloss/LayerEditing.h"

#include <optional>
#include <string>
#include <vector>

namespace lumivara {

class Database;

// The layers of library structure `NFILE`, in `posiz` order.
std::vector<Layer> libraryLayers(Database& data, const std::string& NFILE);

// Recomputes the structure's layers (`r`, `rv`, `ds`) and its `KNORM` from
// them (or from its ALFA/BETA), stored in one transaction.
Transmittance RecomputeLibraryStructure(Database& data, const std::string& NFILE);

// `resistenza`: 1 / KNORM, or 0 for a structure that lets nothing through.
double libraryResistance(double KNORM);

struct LibraryStructure {
    std::string NFILE, DESCR, Categoria;
    double KNORM = 0;
};

// The structures by code; those of one category only when it is given.
std::vector<LibraryStructure> libraryStructures(Database& data, const std::optional<std::string>& Categoria);
std::optional<LibraryStructure> libraryStructure(Database& data, const std::string& NFILE);

// An empty structure in the category under a code of its own; returns the code.
std::string addLibraryStructure(Database& data, const std::string& Categoria);

// The structure's layers, then the structure.
void deleteLibraryStructure(Database& data, const std::string& NFILE);

void setLibraryDescription(Database& data, const std::string& NFILE, const std::string& DESCR);
void setLibraryCategory(Database& data, const std::string& NFILE, const std::string& Categoria);

class LibraryLayerStore : public LayerStore {
public:
    LibraryLayerStore(Database& data, std::string NFILE) : data_(data), NFILE_(std::move(NFILE)) {}

    std::vector<Layer> layers() override { return libraryLayers(data_, NFILE_); }
    void add(const Layer& layer) override;
    void replace(const Layer& layer) override;
    void remove(std::int64_t posiz) override;
    // Stored in the structure's `KNORM`.
    Transmittance recompute() override { return RecomputeLibraryStructure(data_, NFILE_); }
    void atomically(const std::function<void()>& change) override;

private:
    Database& data_;
    std::string NFILE_;
};

} // namespace lumivara
