#pragma once
// A large building made of the demo house repeated side by side: copy k
// numbers its rooms, circuits and manifolds apart from the others (room 3
// becomes 10k + 3, manifold "PT" becomes "PT_k"). 500 copies make 5000
// rooms, 6500 circuits of one pipe and 1000 manifolds: a hotel or a
// residential complex. Generated here, never shipped.

#include "data/ProjectJson.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

namespace lumivara::bench {

inline nlohmann::ordered_json repeatedDemo(int copies) {
    using nlohmann::ordered_json;
    ordered_json demo = ordered_json::parse(std::ifstream(std::string(LUMIVARA_SOURCE_DIR) + "/suite/projects/demo.json"));
    std::int64_t rooms = 0, circuits = 0;
    for (const auto& room : demo["rooms"])
        rooms = std::max(rooms, room["Amb"].get<std::int64_t>());
    for (const auto& circuit : demo["circuits"])
        circuits = std::max(circuits, circuit["id_circuito"].get<std::int64_t>());
    ordered_json building = demo;
    for (const char* list : {"rooms", "manifolds", "circuits", "passages"})
        building[list] = ordered_json::array();
    for (int k = 0; k < copies; ++k) {
        const auto manifold = [k](const ordered_json& code) {
            return k == 0 ? code.get<std::string>() : code.get<std::string>() + "_" + std::to_string(k);
        };
        const auto shifted = [](ordered_json& number, std::int64_t by) { number = number.get<std::int64_t>() + by; };
        for (ordered_json room : demo["rooms"]) {
            shifted(room["Amb"], k * rooms);
            building["rooms"].push_back(room);
        }
        for (ordered_json m : demo["manifolds"]) {
            m["Codice"] = manifold(m["Codice"]);
            building["manifolds"].push_back(m);
        }
        for (ordered_json circuit : demo["circuits"]) {
            shifted(circuit["Codamb"], k * rooms);
            shifted(circuit["id_circuito"], k * circuits);
            circuit["Codicecollettore"] = manifold(circuit["Codicecollettore"]);
            building["circuits"].push_back(circuit);
        }
        for (ordered_json passage : demo["passages"]) {
            shifted(passage["Codamb"], k * rooms);
            shifted(passage["Ad_amb"], k * rooms);
            shifted(passage["id_circuito"], k * circuits);
            passage["Codcolle"] = manifold(passage["Codcolle"]);
            building["passages"].push_back(passage);
        }
    }
    return building;
}

// Writes the building as a new project file at `path` (the process started
// up) and closes it again; false when the project could not be created.
inline bool writeRepeatedDemo(const std::string& path, int copies) {
    if (!newProject(path))
        return false;
    importProject(dataModule(), repeatedDemo(copies));
    dataModule().disconnect();
    currentFile().clearProjectFile();
    return true;
}

} // namespace lumivara::bench
