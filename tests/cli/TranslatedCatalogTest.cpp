// With the program in another language, the demo's bill and technical report
// show the catalog in that language: no article, unit, level, alternative,
// system, manifold, valve position, building type or covering in Italian.
#include "cli/CliRun.h"
#include "cli/PrivateSuite.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace lumivara::test;

namespace {

// Words of the demo catalog's Italian texts that no translation keeps.
const char* const kItalianWords[] = {
    "Pannell", "bugnato", "rotolo", "Collettore", "detentori", "flussimetri", "Cassett", "incasso",
    "Fascia", "Testin", "elettrotermic", "Raccordi", "Tubi", "massetto", "cementizio", "Aperto",
    "Piastrelle", "Residenziale", "Nessuna", "Regolazione", "Varie", "confezione", "Prezzo al metro"};

struct LanguageCase {
    const char* code;
    const char* manifoldLevel; // the demo's manifolds head a level of the bill
    const char* pieces;        // the unit of counted articles
    const char* openValve;     // a valve left fully open in the report
};

const LanguageCase kLanguages[] = {
    {"en", "Manifolds", "pcs", "Open"},
    {"es", "Colectores", "ud", "Abierto"},
    {"fr", "Collecteurs", "pce", "Ouvert"},
    {"de", "Heizkreisverteiler", "Stk", "Offen"},
    {"pt", "Coletores", "un", "Aberto"},
};

void expectNoItalian(const std::string& text, const std::string& where) {
    for (const char* word : kItalianWords)
        EXPECT_EQ(text.find(word), std::string::npos) << where << " shows \"" << word << "\"";
}

TEST(TranslatedCatalog, TheDemosBillAndReportSpeakTheChosenLanguage) {
    ScratchFolder folder;
    const PrivateSuite suite(folder, PrivateSuite::Layout::installed);
    const std::string project = folder.file("demo.CQVZ");
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    for (const LanguageCase& language : kLanguages) {
        SCOPED_TRACE(language.code);
        const CliResult run = suite.run("bill '" + project + "' --json --lang " + language.code);
        ASSERT_EQ(run.status, 0) << run.err;
        expectNoItalian(run.out, "the bill");
        const auto bill = nlohmann::json::parse(run.out);
        bool manifolds = false;
        for (const auto& article : bill["articles"]) {
            const std::string unit = article["um"].get<std::string>();
            EXPECT_TRUE(unit == "m" || unit == "m²" || unit == "kg" || unit == language.pieces) << unit;
            manifolds = manifolds || article["NomeFiltro"] == language.manifoldLevel;
        }
        EXPECT_TRUE(manifolds) << "no level named " << language.manifoldLevel;

        const std::string report = folder.file(std::string("report-") + language.code + ".rtf");
        const CliResult written = suite.run("report '" + project + "' -o '" + report + "' --lang " + language.code);
        ASSERT_EQ(written.status, 0) << written.err;
        const std::string rtf = fileBytes(report);
        expectNoItalian(rtf, "the report");
        EXPECT_NE(rtf.find(language.openValve), std::string::npos);
    }
}

// The shipped texts stay the data: in Italian the bill reads as the catalog.
TEST(TranslatedCatalog, ItalianShowsTheCatalogsOwnTexts) {
    ScratchFolder folder;
    const PrivateSuite suite(folder, PrivateSuite::Layout::installed);
    const std::string project = folder.file("demo.CQVZ");
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    const CliResult run = suite.run("bill '" + project + "' --json --lang it");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto bill = nlohmann::json::parse(run.out);
    bool found = false;
    for (const auto& article : bill["articles"])
        if (article["Codice"] == "PB30") {
            found = true;
            EXPECT_EQ(article["dbREVE"], "Pannello bugnato EPS 30 mm");
            EXPECT_EQ(article["um"], "m²");
            EXPECT_EQ(article["NomeFiltro"], "Pannelli isolanti");
        }
    EXPECT_TRUE(found);
}

} // namespace
