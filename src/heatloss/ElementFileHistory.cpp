#include "heatloss/ElementFileHistory.h"

#include "app/RegularFile.h"
#include "data/Tdati_file.h"
#include "heatloss/ElementFileCommit.h"
#include "heatloss/HeatLossLifecycle.h"

#include <filesystem>

namespace lumivara {

std::string ElementFileHistory::version(Database& project) { return committedElementFingerprint(project); }

std::optional<std::string> ElementFileHistory::content() {
    std::string bytes;
    if (readRegularFile(currentFile().heatLossCompanion(), bytes) != RegularFileRead::Read)
        return std::nullopt;
    return bytes;
}

bool ElementFileHistory::prepare(Database& project, const std::optional<std::string>& content) {
    // A file the step created goes after the commit; its fingerprint row goes with the step's rows.
    return !content || prepareElementFile(project, currentFile().heatLossCompanion(), *content);
}

void ElementFileHistory::publish(const std::optional<std::string>& content) {
    const std::string companion = currentFile().heatLossCompanion();
    if (content) {
        publishElementFile(companion);
    } else {
        std::error_code ignored;
        std::filesystem::remove(companion, ignored);
    }
    reloadHeatLossElements();
}

} // namespace lumivara
