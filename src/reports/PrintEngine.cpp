#include "reports/PrintEngine.h"

#include "app/FileOps.h"
#include "app/TextOps.h"
#include "reports/FieldMarkers.h"
#include "reports/PrintTemplates.h"
#include "reports/ReportText.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace lumivara {

namespace {

constexpr std::size_t kRecordLineLength = 256;
constexpr std::size_t kHeaderLineLength = 248;
constexpr std::size_t kPadding = 60;

struct PrintRun {
    std::ofstream list;
    std::string folder;
    TemplateSections recordSections;
    TemplateSections headerSections;
};

std::optional<PrintRun>& currentRun() {
    static std::optional<PrintRun> run;
    return run;
}

void appendLine(std::string_view line) {
    currentRun()->list << line << "\r\n";
}

// The section of the page within the current run (none outside a run),
// loading the template file on first use. A missing file or section is
// reported in the list itself, and the run goes on.
std::optional<std::span<const std::string>> sectionToPrint(TemplateSections PrintRun::*cache,
                                                           std::string_view pageName) {
    auto& run = currentRun();
    if (!run)
        return std::nullopt;
    TemplateSections& sections = *run.*cache;
    const std::string name = reducedPageName(pageName);
    const std::string path = TemplatePath(kTemplateFileName);
    if (!fileExists(path)) {
        appendLine("non esiste " + toWindows1252(path));
        return std::nullopt;
    }
    if (!sections.loaded())
        sections.load(path);
    auto section = sections.section(name);
    if (!section)
        appendLine("non trovo " + name + " in " + toWindows1252(path));
    return section;
}

// Cut, then padded with at most 60 blanks, never beyond the cut length.
std::string paddedRecordLine(const std::string& line) {
    std::string padded = line.substr(0, kRecordLineLength);
    padded.append(std::min(kPadding, kRecordLineLength - padded.size()), ' ');
    return padded;
}

} // namespace

bool BeginPrintRun(const std::string& folder) {
    auto& run = currentRun();
    run.reset();
    run.emplace();
    run->folder = folder;
    run->list.open(std::filesystem::path(folder) / kPrintoutListName, std::ios::binary | std::ios::trunc);
    if (!run->list) {
        run.reset();
        return false;
    }
    return true;
}

bool EndPrintRun() {
    auto& run = currentRun();
    if (!run)
        return false;
    run->list.close();
    const bool written = !run->list.fail();
    run.reset();
    return written;
}

void PrintRecord(const PrintRecordBuffer& record, std::string_view pageName, bool blankZeros) {
    auto section = sectionToPrint(&PrintRun::recordSections, pageName);
    if (!section)
        return;
    const auto& run = currentRun();
    RecordCursor cursor(record);
    const MarkerOptions options{blankZeros, run->folder};
    for (const std::string& line : *section) {
        if (line.empty())
            continue;
        appendLine(fillRecordLine(paddedRecordLine(line), cursor, options));
    }
}

void PrintHeader(std::string_view pageName) {
    auto section = sectionToPrint(&PrintRun::headerSections, pageName);
    if (!section)
        return;
    for (const std::string& line : *section)
        appendLine(trimRight(blankUnitLabels(line.substr(0, kHeaderLineLength))));
}

void PrintFormFeed() {
    if (currentRun())
        appendLine("\x0C");
}

} // namespace lumivara
