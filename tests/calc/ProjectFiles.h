#pragma once
// Projects for the calculation tests and benchmarks: a copy of the demo
// project, and large generated projects with varied systems, coverings and
// overrides, optionally perturbed with absurd values.

#include "calc/RecalculationPass.h"
#include "data/ProjectOpen.h"
#include "data/ProjectRecords.h"
#include "data/TDMPannNew.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

namespace lumivara::test {

// Opens a copy of the demo project of the suite tree with the project calculation installed.
inline bool openDemoCopy(const std::string& suite, const std::string& path) {
    std::filesystem::copy_file(suite + "/projects/demo.CQVZ", path,
                               std::filesystem::copy_options::overwrite_existing);
    // A copy of an installed (read-only) demo is the designer's to change.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    installProjectCalculation();
    return openProject(path);
}

struct LargeProjectShape {
    int rooms = 500;
    int manifolds = 100;
    int circuitsPerRoom = 2;           // 1000 circuits
    bool perturbed = false;            // absurd values, missing systems, cycles
};

// Fills the open (new) project with a generated house block. Rooms of one
// manifold share a corridor that their supply runs cross.
inline void writeLargeProject(TDMPannNew& module, std::uint32_t randomSeed, const LargeProjectShape& shape = {}) {
    std::mt19937 random(randomSeed);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    const char* systems[] = {"B30P16C", "B50P16C", "B30P16A", "B50M16A", "L30P16C", "B50P20C"};
    const double coverings[] = {0.01, 0.015, 0.025, 0.05, 0.10, 0.15};
    auto absurd = [&](double value) {
        if (!shape.perturbed || !chance(0.03))
            return value;
        const double choices[] = {std::numeric_limits<double>::quiet_NaN(), -value, 0, 1e9, -1e9,
                                  std::numeric_limits<double>::infinity()};
        return choices[random() % 6];
    };
    Transaction transaction(module.connection());
    if (auto general = module.generalData()) {
        general->Temp_progetto = 0;
        general->Temp_pavimento = 29;
        module.postGeneralData(*general);
    }
    for (int m = 0; m < shape.manifolds; ++m) {
        Manifold manifold;
        manifold.Codice = "M" + std::to_string(m + 1);
        manifold.MaxPa = 2500;
        manifold.Th2o = chance(0.5) ? 40 : 0;
        module.writeManifold(manifold);
    }
    std::int64_t circuitId = 0;
    const int roomsPerManifold = std::max(1, shape.rooms / shape.manifolds);
    for (int r = 0; r < shape.rooms; ++r) {
        const int manifoldIndex = std::min(r / roomsPerManifold, shape.manifolds - 1);
        const int corridor = manifoldIndex * roomsPerManifold + 1; // first room of the manifold's group
        Room room;
        room.Amb = r + 1;
        room.Desc = "Room " + std::to_string(r + 1);
        room.Wc = chance(0.15);
        room.Temper_ambiente = room.Wc ? 24 : (chance(0.2) ? 18 : 20);
        room.SupT = absurd(uniform(6, 40));
        room.Suppan = absurd(room.SupT * uniform(0.75, 0.95));
        room.SupMarg = chance(0.3) ? absurd(uniform(2, 6)) : 0;
        room.PTot = absurd(room.SupT * uniform(40, 80));
        room.TSot = chance(0.5) ? 10 : 20;
        room.pavimento_su_terreno = room.TSot < 15;
        room.Spes_massetto = absurd(45);
        room.tipoPav = shape.perturbed && chance(0.02) ? "MISSING" : systems[random() % 6];
        room.rlambda = coverings[random() % 6];
        room.circ_separati = chance(0.3);
        room.Adduzione = uniform(0, 2);
        if (chance(0.1))
            room.FXResPasso = 100 + 50 * static_cast<int>(random() % 4);
        module.writeRoom(room);
        const int circuits = shape.circuitsPerRoom + (chance(0.2) ? 1 : 0) - (chance(0.2) ? 1 : 0);
        for (int c = 0; c < circuits; ++c) {
            Circuit circuit;
            circuit.id_circuito = ++circuitId;
            circuit.Codamb = r + 1;
            circuit.Codicecollettore = shape.perturbed && chance(0.02) ? "NOWHERE" : "M" + std::to_string(manifoldIndex + 1);
            circuit.cod_modifiche = "00000";
            if (chance(0.05)) {
                circuit.cod_modifiche = "01100";
                circuit.FXSupRicR = absurd(uniform(2, 10));
                circuit.FXResPasso = 150;
            }
            module.writeCircuit(circuit);
            if (r + 1 != corridor && chance(0.5)) {
                Passage passage;
                passage.Codcolle = circuit.Codicecollettore;
                passage.Codamb = corridor;
                passage.Lunghezza = absurd(uniform(0.5, 4));
                passage.Ad_amb = r + 1;
                passage.id_circuito = circuit.id_circuito;
                module.writePassage(passage);
            }
        }
        if (shape.perturbed && chance(0.05)) {
            // Two rooms whose runs cross each other.
            DefaultPassage there{r + 1, 0, r + 2, 1.5}, back{r + 2, 0, r + 1, 1.5};
            module.postDefaultPassage(there);
            module.postDefaultPassage(back);
        }
    }
    transaction.commit();
}

} // namespace lumivara::test
