// Builds a heat-loss file of the suite (the shared archive, the demo's
// element file) from its JSON text: {"blocks": [dataset, ...]}, each block
// framed as the program reads it. The result is read back as the program
// would, so a fault in the text stops the build.

#include "app/FileOps.h"
#include "heatloss/HeatLossFiles.h"

#include <nlohmann/json.hpp>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lumivara-mkheatloss SOURCE.json TARGET.dat\n";
        return 2;
    }
    std::string text;
    if (!lumivara::readFile(argv[1], text)) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const nlohmann::json source = nlohmann::json::parse(text, nullptr, false);
    if (source.is_discarded() || !source.contains("blocks") || !source["blocks"].is_array()) {
        std::cerr << argv[1] << ": no \"blocks\" array\n";
        return 1;
    }
    std::string out;
    for (const auto& block : source["blocks"])
        out += lumivara::frameBlock(block.dump());
    if (!lumivara::writeFileAtomically(argv[2], out)) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    try {
        if (source["blocks"].size() == 3)
            lumivara::readArchiveFile(argv[2]);
        else
            lumivara::readElementFile(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
