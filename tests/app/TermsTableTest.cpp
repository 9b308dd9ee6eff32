// The table of chosen terms (docs/terms.md) against what the user reads in
// each language: the message catalog, the help pages, the report templates
// and the bill document's templates. A term must be used there; none of its rivals may be.

#include "TestSupport.h"

#include "app/Help.h"
#include "app/Messages.h"
#include "app/TextOps.h"
#include "data/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace lumivara;
using namespace lumivara::test;
namespace fs = std::filesystem;

namespace {

// Each array is indexed by the same language number, 0 to kLanguageCount − 1. Index 4 therefore
// picks the code "de", the catalog column WGerman, the folder PRINTGER and the suffix ger
// together, so all four orders must stay the same.
const std::array<const char*, kLanguageCount> kCodes = {"it", "en", "es", "fr", "de", "pt"};
const std::array<const char*, kLanguageCount> kCatalogColumns = {"WItalian", "WEnglish", "WSpanish",
                                                                 "WFrench",  "WGerman",  "WPortuguese"};
const std::array<const char*, kLanguageCount> kReportFolders = {"PRINTITA", "PRINTENG", "PRINTESP",
                                                                "PRINTFRA", "PRINTGER", "PRINTPOR"};
const std::array<const char*, kLanguageCount> kBillSuffixes = {"ita", "eng", "esp", "fra", "ger", "por"};

// A word or phrase that must not appear. Exact rivals are matched byte for byte; the others are
// matched after case folding.
struct Rival {
    std::string text;
    bool exact; // letter case counts
};

// One table row. language is a code from kCodes or "all"; term must appear in some text of that
// language, and the rivals must appear in none.
struct TermRow {
    std::string meaning, language, term;
    std::vector<Rival> rivals;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits a table line on '|' after dropping its first character. The trailing '|' yields no extra
// cell, so "| a | b |" gives "a" and "b".
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');)
        out.push_back(trimSpaces(cell));
    return out;
}

std::vector<TermRow> parseTerms(const std::string& markdown) {
    std::vector<TermRow> rows;
    std::stringstream in(markdown);
    for (std::string line; std::getline(in, line);) {
        // Only lines starting with "| " are rows, which drops the "|---|" separator and any prose.
        // The header row is then skipped by its first cell.
        if (line.rfind("| ", 0) != 0 || line.rfind("| Concept", 0) == 0)
            continue;
        const auto c = cells(line);
        if (c.size() < 4)
            continue;
        TermRow row{c[0], c[1], c[2], {}};
        std::stringstream rivals(c[3]);
        for (std::string rival; std::getline(rivals, rival, ';');) {
            rival = trimSpaces(rival);
            // A rival wrapped in backticks, such as `DaPa`, is matched exactly with the backticks
            // removed. Empty pieces left by stray semicolons are dropped.
            const bool exact = rival.size() > 2 && rival.front() == '`' && rival.back() == '`';
            if (!rival.empty())
                row.rivals.push_back({exact ? rival.substr(1, rival.size() - 2) : rival, exact});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Lower case for ASCII and the Latin-1 capitals (À–Þ), enough for the six languages.
std::string folded(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto& c = reinterpret_cast<unsigned char&>(text[i]);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c + 32);
        else if (c == 0xC3 && i + 1 < text.size()) {
            auto& next = reinterpret_cast<unsigned char&>(text[i + 1]);
            // In UTF-8, À–Þ are 0xC3 followed by 0x80–0x9E, and their small letters differ by 0x20
            // in the second byte: É (C3 89) becomes é (C3 A9). 0x97, the multiplication sign, is
            // left alone.
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                next = static_cast<unsigned char>(next + 0x20);
        }
    }
    return text;
}

// Visible text of an HTML page: tags as blanks, runs of blanks as one.
std::string pageText(const std::string& html) {
    // Tags become blanks rather than nothing, so words in adjacent cells do not run together.
    static const std::regex tag("<[^>]*>"), blanks("\\s+");
    return std::regex_replace(std::regex_replace(html, tag, " "), blanks, " ");
}

// Text of an RTF template in UTF-8: \'hh are Windows-1252 bytes, \- a soft hyphen.
std::string rtfText(const std::string& rtf) {
    std::string out;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        // Skipping one character here and one more in the loop drops both characters of \-.
        if (rtf.compare(i, 2, "\\-") == 0) {
            ++i;
        } else if (rtf.compare(i, 2, "\\'") == 0 && i + 3 < rtf.size()) {
            // A byte of 0x80 or more becomes two UTF-8 bytes: \'e4 gives 0xC0 | 3 = C3 and 0x80 |
            // 0x24 = A4, which is ä.
            const auto byte = static_cast<unsigned char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
            // Latin-1 and Windows-1252 agree above 0x9F, where every letter of the six languages lies.
            out += byte < 0x80 ? static_cast<char>(byte) : static_cast<char>(0xC0 | (byte >> 6));
            if (byte >= 0x80)
                out += static_cast<char>(0x80 | (byte & 0x3F));
            i += 3;
        } else {
            out += rtf[i];
        }
    }
    return out;
}

// Everything a user of one language reads, one entry per source.
std::vector<std::pair<std::string, std::string>> textsOf(int language) {
    std::vector<std::pair<std::string, std::string>> texts;
    Database db(suiteDir() + "/programdata.db", Database::OpenMode::ReadOnly);
    // The column is picked from kCatalogColumns by language. A NULL cell counts as empty text,
    // which contains no term.
    Statement rows = db.prepare(std::string("SELECT Wnumero, ") + kCatalogColumns[language] + " FROM tabwm");
    while (rows.step())
        texts.emplace_back("message " + std::to_string(rows.getInt(0)), rows.isNull(1) ? "" : rows.getText(1));
    // Only .htm files in the language's help folder are read, and each page is reduced to its
    // visible text first.
    for (const auto& entry : fs::directory_iterator(fs::path(suiteDir()) / helpFolderName(language) / "Guida_Lumivara"))
        if (entry.path().extension() == ".htm")
            texts.emplace_back("help " + entry.path().filename().string(), pageText(readFile(entry.path())));
    const fs::path report = fs::path(suiteDir()) / "WORD" / "CQVZ" / kReportFolders[language];
    for (const char* file : {"LEGGE10.Rtf", "INT_REL.RTF"})
        texts.emplace_back(std::string("report ") + file, rtfText(readFile(report / file)));
    const std::string bill = std::string("TepidoraBillCQVZ_") + kBillSuffixes[language] + ".rtf";
    texts.emplace_back("bill " + bill, rtfText(readFile(fs::path(suiteDir()) / "prototypes" / bill)));
    return texts;
}

// Without exact, both sides are folded, so "Pitch" matches the rival "pitch".
bool contains(const std::string& text, const std::string& part, bool exact) {
    return exact ? text.find(part) != std::string::npos : folded(text).find(folded(part)) != std::string::npos;
}

} // namespace

TEST(TermsTable, EachLanguageUsesItsTermsAndNoneOfTheirRivals) {
    const auto rows = parseTerms(readFile(fs::path(sourceDir()) / "docs" / "terms.md"));
    // Guards against a table that parses to few rows, where the test below would pass with nothing
    // to check.
    ASSERT_GE(rows.size(), 20u) << "docs/terms.md: is the table still there?";
    std::vector<std::string> problems;
    for (int language = 0; language < kLanguageCount; ++language) {
        const auto texts = textsOf(language);
        for (const TermRow& row : rows) {
            // Rows marked "all" are checked in every language.
            if (row.language != "all" && row.language != kCodes[language])
                continue;
            const auto where = std::string(kCodes[language]) + " " + row.meaning + ": ";
            // The term is matched without regard to case and needs to appear in only one source of
            // the language.
            if (std::none_of(texts.begin(), texts.end(), [&](const auto& t) { return contains(t.second, row.term, false); }))
                problems.push_back(where + "\"" + row.term + "\" is used nowhere");
            // Each source holding a rival is reported on its own, so one rival can give several
            // problems.
            for (const Rival& rival : row.rivals)
                for (const auto& [source, text] : texts)
                    if (contains(text, rival.text, rival.exact))
                        problems.push_back(where + source + " says \"" + rival.text + "\", not \"" + row.term + "\"");
        }
    }
    std::ostringstream out;
    for (const auto& problem : problems)
        out << "\n  " << problem;
    // Problems are gathered first so that one run lists all of them, one per line.
    EXPECT_TRUE(problems.empty()) << "texts that leave the chosen terms of docs/terms.md:" << out.str();
}

// Checks the parser and the matchers on a one-row table: the plain rival matches in any case, the
// exact one only as written.
TEST(TermsTable, FlagsARivalButNotItsTermOrAnotherLanguage) {
    const auto rows = parseTerms("| Concept | Language | Term | Rivals |\n|---|---|---|---|\n"
                                 "| spacing | en | spacing | pitch; `DaPa` |\n");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].rivals.size(), 2u);
    EXPECT_TRUE(contains("Pipe Pitch [mm]", rows[0].rivals[0].text, rows[0].rivals[0].exact));
    EXPECT_FALSE(contains("Pipe spacing [mm]", rows[0].rivals[0].text, rows[0].rivals[0].exact));
    EXPECT_TRUE(contains("Dp [DaPa]", rows[0].rivals[1].text, rows[0].rivals[1].exact));
    EXPECT_FALSE(contains("Dp [daPa]", rows[0].rivals[1].text, rows[0].rivals[1].exact));
    EXPECT_TRUE(contains("ÁREA AQUECIDA", "área aquecida", false));
    EXPECT_EQ(rtfText("Beleg\\-fl\\'e4che"), "Belegfläche");
    EXPECT_EQ(pageText("<td>Neuer <b>Verteiler</b></td>"), " Neuer Verteiler ");
}
