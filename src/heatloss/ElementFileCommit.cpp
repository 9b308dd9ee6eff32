#include "heatloss/ElementFileCommit.h"

#include "app/FileOps.h"
#include "app/RegularFile.h"
#include "data/Database.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace lumivara {

namespace {

// One row: the fingerprint of the element file the project last committed
// to. Earlier releases pass the table over.
constexpr const char* kFingerprintTable = "TXheatloss_file";

// FNV-1a over the bytes, with their count: tells two versions of one file apart.
std::string fingerprintOf(const std::string& content) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : content)
        hash = (hash ^ byte) * 1099511628211ull;
    char text[48];
    std::snprintf(text, sizeof text, "%zu:%016llx", content.size(), static_cast<unsigned long long>(hash));
    return text;
}

std::optional<std::string> committedFingerprint(Database& project) {
    if (!project.tableExists(kFingerprintTable))
        return std::nullopt;
    const auto value = project.scalar(std::string("SELECT Fingerprint FROM ") + kFingerprintTable + " WHERE ID = 1");
    if (!value || !std::holds_alternative<std::string>(*value))
        return std::nullopt;
    return std::get<std::string>(*value);
}

std::optional<std::string> fingerprintOfFile(const std::string& path) {
    std::string content;
    if (readRegularFile(path, content) != RegularFileRead::Read)
        return std::nullopt;
    return fingerprintOf(content);
}

} // namespace

std::string committedElementFingerprint(Database& project) { return committedFingerprint(project).value_or(""); }

std::string pendingElementFile(const std::string& companion) { return companion + ".pending"; }

bool prepareElementFile(Database& project, const std::string& companion, const std::string& content) {
    if (!writeFileAtomically(pendingElementFile(companion), content))
        return false;
    project.exec(std::string("CREATE TABLE IF NOT EXISTS ") + kFingerprintTable +
                 " (ID INTEGER PRIMARY KEY, Fingerprint TEXT)");
    project.exec(std::string("INSERT OR REPLACE INTO ") + kFingerprintTable + " (ID, Fingerprint) VALUES (1, ?)",
                 {fingerprintOf(content)});
    return true;
}

bool publishElementFile(const std::string& companion) {
    std::error_code error;
    std::filesystem::rename(pendingElementFile(companion), companion, error);
    return !error;
}

void settleElementFile(Database& project, const std::string& companion) {
    const std::string pending = pendingElementFile(companion);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(pending, error)))
        return;
    const auto committed = committedFingerprint(project);
    if (committed && fingerprintOfFile(pending) == committed && fingerprintOfFile(companion) != committed)
        publishElementFile(companion);
    else
        std::filesystem::remove(pending, error);
}

void settleElementFileOf(const std::string& projectPath, const std::string& companion) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(pendingElementFile(companion), error)))
        return;
    Database project(projectPath);
    settleElementFile(project, companion);
}

} // namespace lumivara
