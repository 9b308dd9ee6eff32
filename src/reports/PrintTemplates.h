#pragma once
// Where the page templates of an edition and language lie, and the sections
// of its template file "prints.sta".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumivara {

// The edition's template base folder: suite root, "WORD", edition code.
void SetTemplateBaseFolder(const std::string& folder);
// Language number 1–6 (Italian … Portuguese) chooses the language sub-folder;
// any other number leaves it as it was.
void SetPrintLanguage(int languageNumber);
// Base folder + language sub-folder + the bare file name of `name`.
std::string TemplatePath(std::string_view name);
// The folder TemplatePath puts files in.
std::string TemplateFolder();

// The page name as the template file spells its section: the bare name,
// names over 12 characters shortened to their first 8 and last 4, upper case.
std::string reducedPageName(std::string_view pageName);

// The lines of one template file, read once per print run.
class TemplateSections {
public:
    bool loaded() const { return loaded_; }
    // Reads every line (CR LF, LF or a lone CR ends a line).
    void load(const std::string& path);
    // The lines after "#" + name up to the next line beginning with "#" or the
    // end of the file; nothing when no line reads "#" + name.
    std::optional<std::span<const std::string>> section(const std::string& name) const;

private:
    bool loaded_ = false;
    std::vector<std::string> lines_;
    std::unordered_map<std::string, std::size_t> firstLineOf_;
};

} // namespace lumivara
