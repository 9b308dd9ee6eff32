/*
 * Keeps one process-wide template folder, builds template paths from it, shortens page names to
 * section names, and splits a template file into lines indexed by their "#" headers. The base
 * folder and the language sub-folder stay empty until their setter is called; section only slices
 * the lines the last load kept.
 */
#include "reports/PrintTemplates.h"

#include "app/FileOps.h"
#include "app/TextOps.h"

#include <array>

namespace lumivara {

namespace {

struct TemplateFolderState {
    std::string baseFolder;
    std::string languageFolder;
};

// A function-local static is built on first call, so the initialization order of other statics
// does not matter.
TemplateFolderState& folders() {
    static TemplateFolderState state;
    return state;
}

} // namespace

void SetTemplateBaseFolder(const std::string& folder) { folders().baseFolder = folder; }

void SetPrintLanguage(int languageNumber) {
    // Number n picks entry n - 1, so 2 gives "/PRINTENG/"; each entry carries its own slashes for
    // TemplatePath to join.
    static const std::array<const char*, 6> subFolders = {"/PRINTITA/", "/PRINTENG/", "/PRINTESP/",
                                                          "/PRINTFRA/", "/PRINTGER/", "/PRINTPOR/"};
    if (languageNumber >= 1 && languageNumber <= 6)
        folders().languageFolder = subFolders[static_cast<std::size_t>(languageNumber - 1)];
}

std::string TemplateFolder() { return folders().baseFolder + folders().languageFolder; }

std::string TemplatePath(std::string_view name) { return TemplateFolder() + fileNameOfPath(name); }

std::string reducedPageName(std::string_view pageName) {
    std::string name = fileNameOfPath(pageName);
    // For example, "PIPESIZINGLIST01" has 16 characters and keeps "PIPESIZI" and "ST01", giving
    // "PIPESIZIST01"; names of 12 or fewer stay whole.
    if (name.size() > 12)
        name = name.substr(0, 8) + name.substr(name.size() - 4);
    return upperAscii(name);
}

void TemplateSections::load(const std::string& path) {
    // Both are cleared first so that a second load does not mix in the sections of the earlier
    // file.
    lines_.clear();
    firstLineOf_.clear();
    std::string content;
    loaded_ = readFile(path, content);
    std::string line;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // A CR LF pair ends a single line, while "a\r\rb" gives "a", "" and "b". Empty lines are
        // kept because they belong to sections.
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            ++i;
        lines_.push_back(std::move(line));
        line.clear();
    }
    // A last line without a line end still counts, and a final line end adds no empty line.
    if (!line.empty())
        lines_.push_back(std::move(line));
    // try_emplace keeps the first of repeated headers. The key is everything after "#", with case
    // and blanks included.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].empty() && lines_[i][0] == '#')
            firstLineOf_.try_emplace(lines_[i].substr(1), i);
}

std::optional<std::span<const std::string>> TemplateSections::section(const std::string& name) const {
    auto found = firstLineOf_.find(name);
    if (found == firstLineOf_.end())
        return std::nullopt;
    // A header with no lines under it gives an empty span, not nothing.
    const std::size_t first = found->second + 1;
    std::size_t end = first;
    while (end < lines_.size() && (lines_[end].empty() || lines_[end][0] != '#'))
        ++end;
    return std::span<const std::string>(lines_).subspan(first, end - first);
}

} // namespace lumivara
