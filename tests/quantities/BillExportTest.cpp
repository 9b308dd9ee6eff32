// The bill's exports on a bill of two articles set by hand, one of them with
// every character that upsets a delimited file: the bytes written, the layout
// database filled, the workbook as a spreadsheet reads it, and failures that
// leave nothing behind.

#include "quantities/BillFixture.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/TranslatedTexts.h"
#include "data/InMemoryCatalog.h"
#include "quantities/BillExports.h"
#include "reports/PdfCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace fs = std::filesystem;

namespace lumivara::quantities {
namespace {

using test::BillFixture;
using test::RecordedInterface;
using test::ScratchFolder;

// Comma, quotes, CR LF, LF, lone CR, TAB, apostrophe, "€" and "m²".
const std::string kHostileDescription = "Pannello isolante, 30 mm\r\nFilm \"antiumidità\"\nm² 10\rda l'1\t€";

class BillExports : public ::testing::Test {
protected:
    void SetUp() override {
        process().language = 1;
        // The exports of the texts the catalog holds, as they are: no
        // translation of an earlier catalog's rows replaces them.
        translatedTexts().clear();
        fixture.attach();
        catalog().priceColumn = "PrezzoUN";
        // Nothing in the bill but PB30 (packaged: 140 units for a need of 133)
        // and TEL230 (13 units and 2 added, not packaged: 15 billed).
        fixture.project.exec("UPDATE catalog.AQVZCM SET selez = 0, QT = 0, AGGIUNTI = 0");
        fixture.project.exec(
            "UPDATE catalog.AQVZCM SET selez = -1, QT = 140, AGGIUNTI = 0, QUANT = 133, conf = 1, PrezzoUN = 9.8, "
            "multiplo_confezione = 1, iva = 22, um = 'm2', dbREVE = 'Pannello bugnato\tEPS 30', Descrizione = ? "
            "WHERE Codice = 'PB30'",
            {kHostileDescription});
        fixture.project.exec(
            "UPDATE catalog.AQVZCM SET selez = -1, QT = 13, AGGIUNTI = 2, QUANT = 13, conf = 1, PrezzoUN = 24.5, "
            "multiplo_confezione = 0, iva = 22, um = 'pz', dbREVE = 'Testina 230 V', Descrizione = 'Testina NC' "
            "WHERE Codice = 'TEL230'");
    }

    std::string bytesOf(const std::string& name) {
        std::string bytes;
        readFile(out.file(name), bytes);
        return bytes;
    }

    BillFixture fixture;
    ScratchFolder out;
};

TEST_F(BillExports, TextHasSevenColumnsPerArticleByteForByte) {
    ASSERT_TRUE(exportBillText(fixture.project, out.file("bill.txt")));
    // Levels 1 (panels) and 11 (actuators) in that order; need, content and
    // price as "%10.2f"; every break and TAB inside a field one blank.
    EXPECT_EQ(bytesOf("bill.txt"),
              "PB30\tPannello bugnato EPS 30\tm2\t133\t      1.00\t      9.80\t"
              "Pannello isolante, 30 mm Film \"antiumidità\" m² 10 da l'1 €\t\r\n"
              "TEL230\tTestina 230 V\tpz\t13\t      1.00\t     24.50\tTestina NC\t\r\n"
              "\r\n");
}

TEST_F(BillExports, CsvQuotesWhatNeedsItAndReplacesAnEarlierFile) {
    std::ofstream(out.file("bill.csv")) << "an older export, longer than nothing";
    ASSERT_TRUE(exportBillCsv(fixture.project, out.file("bill.csv")));
    // Costs: 140 x 1 x 9.80 = 1372.00; (13 + 2) x 1 x 24.50 = 367.50. The
    // panel comes in packs of 10 m2 (the catalog's CONFEZIONE): 140 m2 ordered
    // are 14 packs; the actuators one piece a package.
    EXPECT_EQ(bytesOf("bill.csv"),
              "\xEF\xBB\xBF"
              "Code,Short description,Category,Unit,Quantity needed,Quantity ordered,Content,Packages,Unit price,Cost,"
              "VAT %,Description\r\n"
              "PB30,Pannello bugnato\tEPS 30,Pannelli isolanti,m2,133,140,10,14,9.80,1372.00,22,"
              "\"Pannello isolante, 30 mm\r\nFilm \"\"antiumidità\"\"\nm² 10\rda l'1\t€\"\r\n"
              "TEL230,Testina 230 V,Teste elettrotermiche,pz,13,15,1,15,24.50,367.50,22,Testina NC\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(BillExports, LayoutDatabaseIsTheTemplateFilledWithTheLines) {
    ASSERT_TRUE(exportBillLayoutDatabase(fixture.project, out.file("layout.db"), layoutTemplatePath()));
    Database layout(out.file("layout.db"), Database::OpenMode::ReadOnly);
    auto rows = layout.prepare(
        "SELECT Codigo, \"Descripciónbreve\", um, Cantidad, \"Elaboración\", Precio, \"Descripción\" FROM Layout "
        "ORDER BY rowid");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.getText(0), "PB30");
    EXPECT_EQ(rows.getText(1), "Pannello bugnato\tEPS 30");
    EXPECT_EQ(rows.getInt(3), 140);
    EXPECT_DOUBLE_EQ(rows.getDouble(5), 9.8);
    EXPECT_EQ(rows.getText(6), kHostileDescription);
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.getText(0), "TEL230");
    EXPECT_EQ(rows.getText(2), "pz");
    EXPECT_EQ(rows.getInt(3), 15); // units billed, additions included
    EXPECT_DOUBLE_EQ(rows.getDouble(4), 1);
    EXPECT_FALSE(rows.step());
}

TEST_F(BillExports, LayoutWithoutItsTemplateIsAProblemAndWritesNothing) {
    RecordedInterface ui;
    EXPECT_FALSE(exportBillLayoutDatabase(fixture.project, out.file("layout.db"), out.file("Layout.db")));
    EXPECT_EQ(ui->messages, std::vector<std::string>{"Problem has occured!"});
    EXPECT_TRUE(fs::is_empty(out.path()));
}

// Every export, by the extension its file name asks for.
const std::vector<std::string> kExtensions = {"txt", "db", "csv", "xlsx"};

bool exportByName(Database& project, const std::string& path) {
    const auto format = billExportFormatForPath(path);
    return format && exportBill(project, path, *format);
}

TEST_F(BillExports, AFailedWriteLeavesNoFileAndNamesThePath) {
    std::ofstream(out.file("notes")) << "a file, not a folder";
    std::string projectBefore, catalogBefore;
    readFile(fixture.project.path(), projectBefore);
    readFile(fixture.catalogPath, catalogBefore);
    fs::create_directory(out.file("folder.csv"));
    struct Case {
        const char* what;
        std::function<std::string(const std::string& extension)> target;
        MessageId message;
    };
    const std::vector<Case> cases = {
        {"folder missing", [&](const std::string& e) { return out.file("missing/bill." + e); }, 3650_msg},
        {"parent is a file", [&](const std::string& e) { return out.file("notes/bill." + e); }, 3650_msg},
        {"open project", [&](const std::string&) { return fixture.project.path(); }, 95050_msg},
        {"working catalog", [&](const std::string&) { return fixture.catalogPath; }, 95050_msg},
        {"data database", [&](const std::string&) { return fixture.dataPath; }, 95050_msg},
    };
    for (const auto& extension : kExtensions)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " ." + extension);
            RecordedInterface ui;
            const std::string target = c.target(extension);
            const auto format = billExportFormatForPath("bill." + extension);
            EXPECT_FALSE(exportBill(fixture.project, target, *format));
            EXPECT_EQ(ui->messages, std::vector<std::string>{msg(c.message) + " " + target});
        }
    {
        SCOPED_TRACE("target is a folder");
        RecordedInterface ui;
        EXPECT_FALSE(exportByName(fixture.project, out.file("folder.csv")));
        EXPECT_EQ(ui->messages, std::vector<std::string>{msg(99101_msg) + " " + out.file("folder.csv")});
        EXPECT_TRUE(fs::is_empty(out.file("folder.csv")));
    }
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(out.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"notes", "folder.csv"}));
    std::string projectAfter, catalogAfter;
    readFile(fixture.project.path(), projectAfter);
    readFile(fixture.catalogPath, catalogAfter);
    EXPECT_TRUE(projectAfter == projectBefore && catalogAfter == catalogBefore);
}

TEST(BillExportsWithoutCatalog, EachSays52248AndWritesNothing) {
    BillFixture fixture; // the catalog never attached
    ScratchFolder out;
    for (const auto& extension : kExtensions) {
        SCOPED_TRACE(extension);
        RecordedInterface ui;
        EXPECT_FALSE(exportByName(fixture.project, out.file("bill." + extension)));
        EXPECT_EQ(ui->messages, std::vector<std::string>{messageBoxText(52248_msg)});
    }
    EXPECT_TRUE(fs::is_empty(out.path()));
}

TEST(BillExportFormat, ChosenByTheExtensionInAnyLetterCase) {
    const std::vector<std::pair<std::string, std::optional<BillExportFormat>>> cases = {
        {"a/bill.csv", BillExportFormat::Csv},       {"BILL.XLSX", BillExportFormat::Xlsx},
        {"bill.Txt", BillExportFormat::Text},        {"layout.db", BillExportFormat::LayoutDatabase},
        {"bill.rtf", std::nullopt},                  {"bill.csv.bak", std::nullopt},
        {"csv", std::nullopt},                       {"bill.xls", std::nullopt},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(billExportFormatForPath(path), format) << path;
}

// A spreadsheet program reads the workbook back: converted to CSV by
// LibreOffice it is the CSV export, plus the total row. Runs only where
// LibreOffice with its spreadsheet is installed.
TEST_F(BillExports, WorkbookReadBySpreadsheetIsTheCsvWithItsTotal) {
    const std::string office = findPdfConverter();
    if (office.empty())
        GTEST_SKIP() << "LibreOffice is not installed";
    if (!fs::exists(fs::canonical(office).parent_path() / "libsclo.so"))
        GTEST_SKIP() << "LibreOffice's spreadsheet is not installed";
    ASSERT_TRUE(exportBillXlsx(fixture.project, out.file("bill.xlsx")));
    ASSERT_TRUE(exportBillCsv(fixture.project, out.file("bill.csv")));
    // Field separator 44 (comma), text delimiter 34 ("), UTF-8 (76), cells as shown.
    const std::string command = "cd '" + out.path().string() + "' && '" + office +
                                "' -env:UserInstallation=file://" + out.file("profile") +
                                " --headless --norestore --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,"
                                "false,true,true' --outdir converted bill.xlsx >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Cells keep line breaks as LF, and so does the spreadsheet's CSV
    // between rows: compare with every break made LF.
    auto normalized = [](std::string text) {
        if (text.rfind("\xEF\xBB\xBF", 0) == 0)
            text.erase(0, 3);
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                out += text[i] == '\r' ? '\n' : text[i];
        return out;
    };
    const std::string read = normalized(bytesOf("converted/bill.csv"));
    const std::string written = normalized(bytesOf("bill.csv"));
    ASSERT_EQ(read.substr(0, written.size()), written);
    // 1372.00 + 367.50 = 1739.50 under the cost column, labelled beside it.
    EXPECT_EQ(read.substr(written.size()), ",,,,,,,,Net total,1739.50,,\n");
}

// A price list with more than cents: the workbook's price cell holds the
// price the bill shows (9.8049 -> 9.80), not the catalog's.
TEST_F(BillExports, WorkbookPricesAreTheBillsRoundedPrices) {
    fixture.project.exec("UPDATE catalog.AQVZCM SET PrezzoUN = 9.8049 WHERE Codice = 'PB30'");
    ASSERT_TRUE(exportBillXlsx(fixture.project, out.file("bill.xlsx")));
    // The unit price is the ninth column (I); PB30 the first article (row 2).
    const std::string command = "python3 -c \"import re, sys, zipfile; "
                                "x = zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml').decode(); "
                                "print(re.search(r'<c r=.I2.[^>]*><v>([^<]*)</v>', x).group(1))\" '" +
                                out.file("bill.xlsx") + "' > '" + out.file("price.txt") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_DOUBLE_EQ(std::stod(bytesOf("price.txt")), 9.80);
}

} // namespace
} // namespace lumivara::quantities
