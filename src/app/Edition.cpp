/*
 * Chooses the edition code from three sources in order, stopping at the first non-empty one.
 */
#include "app/Edition.h"

#include "app/FileOps.h"
#include "app/TextOps.h"

#include <cstdlib>
#include <sstream>

namespace lumivara {

std::string editionCode(const std::string& programFolder) {
    if (const char* fromEnvironment = std::getenv("LUMIVARA_EDITION"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    std::string content;
    if (readFile(programFolder + "/edition.conf", content)) {
        std::istringstream lines(content);
        std::string line;
        while (std::getline(lines, line)) {
            // Strips a trailing carriage return, so an edition.conf saved with CRLF line ends
            // still matches.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            auto eq = line.find('=');
            if (eq != std::string::npos && trimSpaces(line.substr(0, eq)) == "Edition") {
                std::string value = trimSpaces(line.substr(eq + 1));
                // An empty value does not stop the search, so "Edition=" followed by "Edition=X"
                // yields X.
                if (!value.empty())
                    return value;
            }
        }
    }
    return "CQVZ";
}

} // namespace lumivara
