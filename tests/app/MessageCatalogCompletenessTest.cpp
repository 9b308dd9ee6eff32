// Keeps the message catalog of the build complete: every number the code
// writes as `NNNN_msg` must have a text in all six languages, and the texts
// that fill fixed-size fields (print records, folder names, file filters)
// must fit them in every language. The texts the program keeps in Italian are
// shown through their messages, so those must be complete too.

#include "TestSupport.h"

#include "app/FixedTexts.h"
#include "app/TextOps.h"
#include "calc/ResultCodes.h"
#include "calc/TableCache.h"
#include "data/Database.h"
#include "data/RoomValidation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace lumivara;
using namespace lumivara::test;
namespace fs = std::filesystem;

namespace {

const std::array<const char*, 6> kLanguageColumns = {"WItalian", "WEnglish", "WSpanish",
                                                     "WFrench",  "WGerman",  "WPortuguese"};

using Catalog = std::map<int, std::array<std::string, 6>>;

Catalog readCatalog(const std::string& databasePath) {
    Database db(databasePath, Database::OpenMode::ReadOnly);
    std::string columns = "Wnumero";
    for (const char* column : kLanguageColumns)
        columns += std::string(", ") + column;
    Statement rows = db.prepare("SELECT " + columns + " FROM tabwm");
    Catalog catalog;
    while (rows.step()) {
        auto& texts = catalog[static_cast<int>(rows.getInt(0))];
        for (std::size_t language = 0; language < texts.size(); ++language)
            texts[language] = rows.isNull(static_cast<int>(language) + 1) ? "" : rows.getText(static_cast<int>(language) + 1);
    }
    return catalog;
}

// Message number → the first place in the sources that uses it.
std::map<int, std::string> messageNumbersUsedIn(const fs::path& sourceFolder) {
    static const std::regex literal(R"(\b([0-9]+)_msg\b)");
    std::map<int, std::string> used;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int lineNumber = 1; std::getline(in, line); ++lineNumber)
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match)
                used.emplace(std::stoi((*match)[1].str()),
                             fs::relative(entry.path(), sourceFolder).string() + ":" + std::to_string(lineNumber));
    }
    return used;
}

// What a user would see as a bare number or a blank: no row, or a text that
// is empty or only blanks, in any language.
std::vector<std::string> missingTexts(const Catalog& catalog, const std::map<int, std::string>& used) {
    std::vector<std::string> problems;
    for (const auto& [number, place] : used) {
        const auto row = catalog.find(number);
        if (row == catalog.end()) {
            problems.push_back(std::to_string(number) + " (used at " + place + "): no row");
            continue;
        }
        for (std::size_t language = 0; language < row->second.size(); ++language)
            if (trimSpaces(row->second[language]).empty())
                problems.push_back(std::to_string(number) + " (used at " + place + "): empty " + kLanguageColumns[language]);
    }
    return problems;
}

// Decodes UTF-8; nothing when the bytes are not valid UTF-8.
std::optional<std::u32string> decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0)
            return std::nullopt;
        char32_t codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size())
                return std::nullopt;
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        out.push_back(codePoint);
        i += extra + 1;
    }
    return out;
}

// Characters Windows-1252 has in 0x80–0x9F; everything else it holds is
// Latin-1 (below 0x80 or 0xA0–0xFF).
bool inWindows1252(char32_t c) {
    static const std::u32string extras = U"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || extras.find(c) != std::u32string::npos;
}

// Length in Windows-1252 bytes, or nothing when the text cannot be converted
// without loss (the print pipeline and the 8-bit files are Windows-1252).
std::optional<std::size_t> windows1252Length(const std::string& text) {
    const auto decoded = decodeUtf8(text);
    if (!decoded)
        return std::nullopt;
    for (char32_t c : *decoded)
        if (!inWindows1252(c))
            return std::nullopt;
    return decoded->size();
}

std::string where(int number, std::size_t language, const std::string& text) {
    return std::to_string(number) + " " + kLanguageColumns[language] + " \"" + text + "\"";
}

std::string joined(const std::vector<std::string>& problems) {
    std::ostringstream out;
    for (const auto& problem : problems)
        out << "\n  " << problem;
    return out.str();
}

Catalog builtCatalog() { return readCatalog(suiteDir() + "/programdata.db"); }

} // namespace

TEST(MessageCatalogCompleteness, EveryNumberTheCodeUsesHasSixTexts) {
    const auto used = messageNumbersUsedIn(fs::path(sourceDir()) / "src");
    ASSERT_TRUE(used.count(1506)) << "the scan of the sources found no message literal: is the pattern still NNNN_msg?";
    const auto problems = missingTexts(builtCatalog(), used);
    EXPECT_TRUE(problems.empty()) << "messages used by the code without a text in suite/db/programdata/tabwm.csv:"
                                  << joined(problems);
}

TEST(MessageCatalogCompleteness, EveryFixedItalianTextShownHasAMessageInSixLanguages) {
    // What the calculation and the room checks put on the pages.
    std::vector<std::string> shown{std::string(kTableErrorText), "ERRORE", "Temp.Ambiente + Min Dt > Temp.Mandata",
                                   coveringMissingText()};
    for (int code = kResultOk; code <= kResultUnsized; ++code)
        if (!resultCodeText(code).empty())
            shown.emplace_back(resultCodeText(code));
    Room nothing;
    shown.push_back(checkRoom(nothing).failure.value_or(""));

    std::map<int, std::string> used;
    for (const FixedText& fixed : fixedTexts())
        used.emplace(fixed.message.number, "fixed text \"" + std::string(fixed.text) + "\"");
    std::vector<std::string> problems = missingTexts(builtCatalog(), used);
    for (const std::string& text : shown) {
        const auto entries = fixedTexts();
        if (std::none_of(entries.begin(), entries.end(), [&](const FixedText& f) { return f.text == text; }))
            problems.push_back("\"" + text + "\" is shown but has no message in the table of fixed texts");
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(MessageCatalogCompleteness, FlagsMissingRowsAndEmptyTexts) {
    ScratchFolder scratch;
    fs::create_directories(scratch.path() / "src" / "ui");
    std::ofstream(scratch.path() / "src" / "ui" / "Window.cpp") << "show(1506_msg);\nsetCaption(2115_msg); x(77_msg)\n";
    const std::string dbPath = scratch.file("programdata.db");
    {
        Database db(dbPath, Database::OpenMode::Create);
        db.exec("CREATE TABLE tabwm (Wnumero INTEGER PRIMARY KEY, WItalian TEXT, WEnglish TEXT, WFrench TEXT,"
                " WSpanish TEXT, WGerman TEXT, WPortuguese TEXT)");
        db.exec("INSERT INTO tabwm VALUES (1506, 'a', 'b', 'c', 'd', 'e', 'f'), (2115, 'a', 'b', 'c', 'd', ' ', NULL)");
    }
    const auto used = messageNumbersUsedIn(scratch.path() / "src");
    EXPECT_EQ(used.size(), 3u);
    EXPECT_EQ(used.at(2115), "ui/Window.cpp:2");
    EXPECT_EQ(missingTexts(readCatalog(dbPath), used),
              (std::vector<std::string>{"77 (used at ui/Window.cpp:2): no row",
                                        "2115 (used at ui/Window.cpp:2): empty WGerman",
                                        "2115 (used at ui/Window.cpp:2): empty WPortuguese"}));
}

TEST(MessageCatalogCompleteness, EveryTextFitsTheColumnAndConvertsToWindows1252) {
    std::vector<std::string> problems;
    for (const auto& [number, texts] : builtCatalog())
        for (std::size_t language = 0; language < texts.size(); ++language) {
            if (utf8Length(texts[language]) > 120)
                problems.push_back(where(number, language, texts[language]) + ": longer than 120 characters");
            if (!windows1252Length(texts[language]))
                problems.push_back(where(number, language, texts[language]) + ": not convertible to Windows-1252");
        }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(MessageCatalogCompleteness, TextsWithAFixedRoleFitItInEveryLanguage) {
    // Print-record fields, in Windows-1252 bytes: the "no circuit" word of the
    // supply-run page, the "no room short" line, the totals word, the manifold
    // column of a room without circuits, the room line without circuits, the
    // room, circuit and manifold warnings (strings of 45) and the note of a
    // circuit whose system is missing (50).
    const std::map<int, std::size_t> fieldSize = {
        {2857, 8},  {1771, 30}, {1005, 40}, {3425, 40}, {10000, 70}, {3428, 45}, {3429, 45},
        {3709, 45}, {3710, 45}, {3711, 45}, {3712, 45}, {3713, 45},  {3714, 45}, {3715, 45},
        {3716, 45}, {3717, 45}, {3718, 45}, {3719, 45}, {3720, 45},  {3721, 45}, {3722, 45},
        {3723, 45}, {10002, 45}, {66704, 45}, {97000, 45}, {97001, 45}, {97002, 50}};
    const Catalog catalog = builtCatalog();
    std::vector<std::string> problems;
    for (const auto& [number, size] : fieldSize) {
        ASSERT_TRUE(catalog.count(number)) << number;
        const auto& texts = catalog.at(number);
        for (std::size_t language = 0; language < texts.size(); ++language)
            if (windows1252Length(texts[language]).value_or(size + 1) > size)
                problems.push_back(where(number, language, texts[language]) + ": more than " + std::to_string(size) + " bytes");
    }
    for (std::size_t language = 0; language < 6; ++language) {
        const std::string folder = catalog.at(1982)[language]; // the projects folder
        if (folder == "." || folder == ".." || folder.find_first_of("/\\:*?\"<>|") != std::string::npos)
            problems.push_back(where(1982, language, folder) + ": not a folder name");
        const std::string filter = catalog.at(3858)[language]; // file-dialog description before "|*.ext"
        if (filter.find('|') != std::string::npos)
            problems.push_back(where(3858, language, filter) + ": contains the filter separator");
        const std::string project = catalog.at(1209)[language]; // followed by ": " and the path
        if (project.empty() || project.back() == ':' || project.back() == ' ')
            problems.push_back(where(1209, language, project) + ": does not take \": \" and a path");
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}
