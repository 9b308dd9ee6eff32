/*
 * Helpers for the report tests. ReportPages points the print engine at a template folder: either
 * the suite's demo templates or a prints.sta file of probe sections it writes into its own scratch
 * folder. print then runs the given page steps between BeginPrintRun and EndPrintRun and returns
 * the stampe.lst text that the run leaves in that folder. blocksNamed and blockNames read that
 * text back by searching for its MSK directives. groupsBalanced checks the brace nesting of
 * finished RTF. sampleReportData builds the fixed dataset whose numbers the page tests compare
 * against. The template folder and print language are engine-wide settings, so one of the two use…
 * methods must run before print.
 */
#include "reports/ReportPagesSupport.h"

#include "app/FileOps.h"
#include "app/TextOps.h"
#include "reports/PrintEngine.h"
#include "reports/PrintTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumivara::test {

ReportPages::ReportPages() = default;

void ReportPages::useDemoTemplates() {
    // Both settings stay in force for later runs until they are changed again. Language 2 is the
    // one the header calls English.
    SetTemplateBaseFolder(suiteDir() + "/WORD/CQVZ/");
    SetPrintLanguage(2);
}

void ReportPages::useProbeSections(const std::vector<std::pair<std::string, std::string>>& sections) {
    // The probe template lives under this object's scratch folder, so a test can rewrite it for
    // each case without touching the suite tree.
    SetTemplateBaseFolder(folder.file("WORD/PROBE/"));
    SetPrintLanguage(2);
    // The folder must exist before the ofstream below opens prints.sta, because the write's result
    // is never checked.
    std::filesystem::create_directories(TemplateFolder());
    std::string sta;
    for (const auto& [name, fields] : sections) {
        // Each section is a '#' line with its page name, followed by one block named P. For
        // {"AMBIENTI.PRN", "$40 I5"} this writes the heading, <MSK(P)>, two field lines and
        // <FINEMASK>.
        sta += "#" + name + "\r\n<MSK(P)>\r\n";
        std::istringstream in(fields);
        std::string field;
        // Fields are split on whitespace, so "$30 I3 R6:1" gives three field lines in that order.
        // An empty string gives a block with no field lines.
        while (in >> field)
            sta += "|\x9D" + field + std::string(60, ' ') + "|\r\n";
        sta += "<FINEMASK>\r\n";
    }
    // Binary mode keeps the \r\n line ends exactly as written. The stream is a temporary, so the
    // file is flushed and closed at the end of this statement.
    std::ofstream(TemplatePath("prints.sta"), std::ios::binary) << sta;
}

std::string ReportPages::print(const std::function<void()>& steps) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(BeginPrintRun(folder.path().string()));
    steps();
    EXPECT_TRUE(EndPrintRun());
    std::string list;
    // The engine writes stampe.lst into the folder passed to BeginPrintRun. It is read back whole
    // and becomes the result.
    EXPECT_TRUE(readFile(folder.file("stampe.lst"), list));
    return list;
}

std::vector<BlockValues> blocksNamed(const std::string& list, const std::string& name) {
    std::vector<BlockValues> blocks;
    const std::string directive = "<MSK(" + name + ")>";
    // Restarting the search at at + 1 visits every occurrence of the directive exactly once, in
    // list order.
    for (std::size_t at = list.find(directive); at != std::string::npos; at = list.find(directive, at + 1)) {
        // If no <FINEMASK> follows, end is npos, and the value scan below runs to the end of the
        // list.
        const std::size_t end = list.find("<FINEMASK>", at);
        BlockValues values;
        // Values are taken from pipe pairs: after each closing pipe the next search starts one
        // past it. So "|a||b|" gives "a" and "b", and any text between two pairs is skipped.
        for (std::size_t open = list.find('|', at); open < end;) {
            const std::size_t close = list.find('|', open + 1);
            // Trimming removes the 60-space padding of probe fields, and any spaces the engine
            // adds around a value.
            values.push_back(trimSpaces(list.substr(open + 1, close - open - 1)));
            open = list.find('|', close + 1);
        }
        // A block with no pipes before its <FINEMASK> still adds an empty entry, so the result has
        // one entry per block.
        blocks.push_back(values);
    }
    return blocks;
}

std::vector<std::string> blockNames(const std::string& list) {
    std::vector<std::string> names;
    for (std::size_t at = list.find("<MSK("); at != std::string::npos; at = list.find("<MSK(", at + 1))
        names.push_back(list.substr(at + 5, list.find(')', at) - at - 5));
    return names;
}

bool groupsBalanced(const std::string& rtf) {
    int depth = 0;
    // Skipping the character after a backslash keeps \{ and \} out of the count. A backslash in
    // the last position moves i past the end, which ends the loop.
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i; // an escaped character or the first letter of a control word
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    // A group left open also fails: "{a{b}" ends at depth 1.
    return depth == 0;
}

TechnicalReportData sampleReportData(const std::string& edition) {
    TechnicalReportData data;
    data.edition.code = edition;
    data.header.Progetto = "Villa Rossi";
    // The '&' here lets the page tests check that user text reaches the printout list escaped as
    // \'26.
    data.header.Committente = "Rossi & Figli";
    data.header.Progettista = "Ing. Bianchi";
    data.header.Revisione = "B";
    data.header.Data = "2026-11-20";
    data.header.DataRevisione = "2026-12-01";
    data.header.Realizzato1 = "Studio Bianchi";
    data.header.Realizzato2 = "A. B.";
    data.header.Direttoredellopera = "Geom. Verdi";
    data.header.Tipodiopera = "Nuova costruzione";
    data.plantTypeDescription = "Residenziale";

    // All rooms share the same area, panel and pipe values. They differ only in key, description,
    // total output and power balance.
    auto room = [](std::int64_t Amb, const char* desc, double PTot, double balance) {
        ReportRoom r;
        r.Amb = Amb;
        r.code = std::to_string(Amb);
        r.Desc = desc;
        r.Pavimento = "Parquet";
        r.SupT = 20;
        r.suppan = 16;
        r.Supmarg = 2;
        r.PTot = PTot;
        r.powerBalance = balance;
        r.supplyRunGain = 35;
        r.Temper_Ambiente = 20;
        r.rlambda = 0.05;
        r.TSot = 15;
        r.Ru_sotto = 0.75;
        r.spes_massetto = 45;
        r.panelDescription = "Pannello 30";
        r.pipeDescription = "PE-Xa 16x2";
        r.pipeOuterDiameter = 16;
        r.pipeWallThickness = 2;
        r.spacingText = "15";
        return r;
    };
    // Room 3 gets no circuits below, for the "without circuits" paths. Its balance of -100 on 300
    // is a third short, while room 1's -40 on 1000 is 4 %.
    data.rooms = {room(1, "Soggiorno", 1000, -40), room(2, "Bagno", 500, 0), room(3, "Ripostiglio", 300, -100)};

    auto circuit = [](std::int64_t room, std::int64_t ordinal, std::int64_t id, const char* manifold) {
        ReportCircuit c;
        c.Codamb = room;
        c.Codxamb = ordinal;
        c.id_circuito = id;
        c.Codicecollettore = manifold;
        c.manifoldModel = std::string("Modello ") + manifold;
        c.V_Respasso = "15";
        c.V_MarPasso = "10";
        c.V_ResDens = 62.5;
        c.V_ResTemp = 26.4;
        c.V_MarDens = 90;
        c.V_MarTemp = 29;
        c.V_SupRicT = 8;
        c.V_SupRicR = 7;
        c.V_SupRicM = 1;
        c.V_lungtot = 60;
        c.V_lungCirc = 54;
        c.V_lungColl = 6;
        c.V_tc = 5;
        c.V_Dp = 12.34;
        c.V_Port_tot = 0.025;
        c.V_pot_alto = 480;
        c.V_pot_basso = 60;
        c.V_pot_tot = 540;
        c.V_valv = "3.5";
        return c;
    };
    // Room 1 has one circuit on C1 and one on C2, and room 2 has two on C1. That gives C1 three
    // circuits and C2 one, matching the manifolds below.
    data.circuits = {circuit(1, 1, 11, "C1"), circuit(1, 2, 12, "C2"), circuit(2, 1, 21, "C1"),
                     circuit(2, 2, 22, "C1")};

    auto manifold = [](const char* code, std::int64_t circuits, double flow) {
        ReportManifold m;
        m.Codice = code;
        m.TH2O = 40;
        m.circuits = circuits;
        m.flow = flow;
        m.pressureDrop = 15.5;
        m.powerUp = 1440;
        m.powerDown = 180;
        m.powerTotal = 1620;
        return m;
    };
    // Each flow is the sum of its circuits' V_Port_tot: 3 × 0.025 = 0.075 for C1, and 0.025 for
    // C2.
    data.manifolds = {manifold("C1", 3, 0.075), manifold("C2", 1, 0.025)};
    data.supplyRuns = {{1, 3, 2.5, 11, true}, {2, 3, 1.5, 21, true}};
    return data;
}

} // namespace lumivara::test
