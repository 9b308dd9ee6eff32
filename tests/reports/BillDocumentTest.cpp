// The bill of quantities document of the demo project: its datasets as the
// bill queries and the options fill them, the groups the scan hook makes,
// the pictures and attachments, and the failures that write nothing.

#include "TestSupport.h"

#include "app/FileOps.h"
#include "app/FirmDetails.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "calc/RecalculationPass.h"
#include "data/InMemoryCatalog.h"
#include "data/OfferHeader.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "quantities/BillComputation.h"
#include "reports/RtfPicture.h"
#include "reports/TdPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace lumivara::test {
namespace {

namespace fs = std::filesystem;

class BillDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        startUpOnSuite();
        installProjectCalculation();
        currentFile().stateFolder = scratch.path().string();
        // The bill writes the working catalog: one of the test's own, beside other test processes.
        currentFile().catalogFile = scratch.file("CQVZ.db");
        fs::copy_file(suiteDir() + "/projects/demo.CQVZ", scratch.file("demo.CQVZ"));
        ASSERT_TRUE(openProject(scratch.file("demo.CQVZ")));
        TDMPannNew& module = dataModule();
        module.setRecalculationPending();
        module.calculation().recalculate({.chooseSupplyTemperature = true, .writeManifoldResults = true, .allowTreeRebuild = true, .rebuildTreeOnDeletion = false});
        quantities::runBillCommand(module.connection(), quantities::billInputFromCalculation(module));
        // The edition's pictures in a folder of the test's own.
        places = billDocumentPlaces(0);
        fs::copy(places.pictures.pictures, scratch.file("images"), fs::copy_options::recursive);
        places.pictures = {scratch.file("images"), scratch.file("images/Allegati")};
        places.attachmentFolders = {places.pictures.attachments};
        places.outputPath = scratch.file("demo_CM.rtf");
        repeatedPictures = catalog().firm.Stampa_immagini_ripetute;
    }
    void TearDown() override {
        catalog().firm.Stampa_immagini_ripetute = repeatedPictures;
        dataModule().disconnect();
        currentFile().clearProjectFile();
    }

    std::string merged(const std::string& templateRtf, const BillPrintOptions& options = {}) {
        places.templatePath = scratch.file("template.rtf");
        EXPECT_TRUE(writeFileAtomically(places.templatePath, templateRtf));
        TdPrint print(dataModule(), places);
        EXPECT_TRUE(print.PrintBillOfQuantities(options));
        std::string rtf;
        EXPECT_TRUE(readFile(places.outputPath, rtf));
        return rtf;
    }

    ScratchFolder scratch;
    RecordedInterface ui;
    BillDocumentPlaces places;
    bool repeatedPictures = false;
};

const ReportDataset* rowsOf(BillDatasets& datasets, bool repeated) {
    return repeated ? &datasets.TabPanComputo : &datasets.TabPanComputoMS;
}

TEST_F(BillDocumentTest, PrintedLinesAddUpToThePrintedTotals) {
    for (const bool packs : {true, false}) {
        TdPrint print(dataModule(), places);
        BillPrintOptions options;
        options.executiveQuantities = packs;
        print.fillDatasets(options);
        BillDatasets& d = print.datasets();
        const ReportDataset& lines = *rowsOf(d, repeatedPictures);
        ASSERT_GT(lines.rowCount(), 5u);
        double sum = 0;
        for (std::size_t row : lines.visibleRows()) {
            const auto value = [&](const char* field) { return numberOf(lines.valueAt(row, lines.fieldIndex(field))); };
            // Whole packs: units x content (3 units of 100 m are 300 m whatever the need); otherwise
            // the need plus the designer's additions in content units.
            const double expected = packs ? value("N") * value("conf") : value("conf") * value("AGGIUNTI") + value("QUANT");
            EXPECT_DOUBLE_EQ(value("QuantReal"), expected);
            EXPECT_DOUBLE_EQ(value("TotPrezzo"), value("Prezzo") * value("QuantReal"));
            sum += std::round(value("TotPrezzo") * 100) / 100;
        }
        double groups = 0;
        for (std::size_t row : d.TabPanTotaliFiltri.visibleRows())
            groups += numberOf(d.TabPanTotaliFiltri.valueAt(row, d.TabPanTotaliFiltri.fieldIndex("Tnetto")));
        const double total = numberOf(d.TabPanTotali.value("TNetto_"));
        EXPECT_NEAR(sum, total, 0.005) << packs;
        EXPECT_NEAR(groups, total, 0.005) << packs;
        EXPECT_DOUBLE_EQ(numberOf(d.TabProgPann.value("prezzoTot")), total);
        EXPECT_GT(total, 0);
    }
}

TEST_F(BillDocumentTest, PicturesNotRepeatedGroupArticlesUnderTheirPictureEvenWhenItIsMissing) {
    catalog().firm.Stampa_immagini_ripetute = false;
    fs::remove(places.pictures.pictures + "/tubo_pex.jpg");
    const std::string rtf = merged(
        "{\\rtf1 [[band TabPanTotaliFiltri]]<[[TabPanTotaliFiltri.NomeFiltro]]>[[band TabPanComputo1]]"
        "([[TabPanComputo1.cod_immagine]]:[[band TabPanComputoMS]] [[TabPanComputoMS.Codice]]"
        "[[if TabPanComputoMS.NoImmagine]]*[[endif]][[end TabPanComputoMS]])[[end TabPanComputo1]]"
        "[[end TabPanTotaliFiltri]]}");
    // The demo house is laid with PE-Xa 16 from rolls of 240 and 600 m: both under
    // the pipe picture, marked as without a picture of their own. The levels
    // are named in the document's language (English here), their articles
    // still found under them.
    EXPECT_NE(rtf.find("<Pipes>(tubo_pex: PEX16-240* PEX16-600*)"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("<Insulation panels>(pannello_bugnato: PB30)"), std::string::npos) << rtf;
}

TEST_F(BillDocumentTest, ChosenSheetsArePagesAndPicturesTheirBytes) {
    fs::create_directories(places.pictures.attachments);
    ASSERT_TRUE(writeFileAtomically(places.pictures.attachments + "/sheet.jpeg", "sheet{\\}bytes"));
    BillPrintOptions options;
    options.attachments = {"gone", "sheet"};
    const std::string rtf = merged("{\\rtf1 [[band TabPanInfoTecniche]]<[[TabPanInfoTecniche.Filtro]]>"
                                   "[[jpeg(\"allegato.jpg\")]][[end TabPanInfoTecniche]][[jpeg(\"intestazione.jpg\")]]}",
                                   options);
    std::string letterhead;
    ASSERT_TRUE(readFile(places.pictures.pictures + "/intestazione.jpg", letterhead));
    EXPECT_EQ(rtf, "{\\rtf1 <1>" + jpegPictureGroup("sheet{\\}bytes") + jpegPictureGroup(letterhead) + "}");
    EXPECT_EQ(ui->questions, std::vector<std::string>{msg(199_msg) + " " + places.outputPath + "?"});
    EXPECT_EQ(ui->documents, std::vector<std::string>{places.outputPath});
}

TEST_F(BillDocumentTest, FailuresWriteNoDocument) {
    places.templatePath = scratch.file("none.rtf");
    TdPrint print(dataModule(), places);
    const std::size_t before = ui->messages.size(); // the opening's own messages aside
    EXPECT_FALSE(print.PrintBillOfQuantities({}));
    EXPECT_FALSE(fileExists(places.outputPath));
    ASSERT_EQ(ui->messages.size(), before + 1);
    EXPECT_EQ(ui->messages.back(), msg(1506_msg) + " " + places.templatePath);

    // Without the placeholder an article without its picture cannot be shown.
    fs::remove(places.pictures.pictures + "/vuota.jpg");
    fs::remove(places.pictures.pictures + "/tubo_pex.jpg");
    places.templatePath = scratch.file("template.rtf");
    ASSERT_TRUE(writeFileAtomically(places.templatePath,
                                    "{\\rtf1 [[band TabPanComputo]][[jpeg(\"computo2.jpg\")]][[end TabPanComputo]]"
                                    "[[band TabPanComputoMS]][[jpeg(\"computo1.jpg\")]][[end TabPanComputoMS]]}"));
    TdPrint withoutPlaceholder(dataModule(), places);
    EXPECT_FALSE(withoutPlaceholder.PrintBillOfQuantities({}));
    EXPECT_FALSE(fileExists(places.outputPath));
    EXPECT_EQ(ui->messages.back(), "Error: file " + places.pictures.pictures + "/vuota.jpg not found.");
}

TEST_F(BillDocumentTest, MiradorHeadingCarriesTheDesignFigures) {
    // The project calculated under the edition that prints the heading: its
    // stored manifold drops carry the edition's 5 kPa margin.
    const std::string edition = currentFile().editionCode, processEdition = process().editionCode;
    currentFile().editionCode = process().editionCode = "MIRADOR_ESP";
    dataModule().setRecalculationPending();
    dataModule().calculation().recalculate({.chooseSupplyTemperature = true, .writeManifoldResults = true, .allowTreeRebuild = true, .rebuildTreeOnDeletion = false});
    TdPrint print(dataModule(), places);
    print.fillDatasets({});
    currentFile().editionCode = edition;
    process().editionCode = processEdition;
    const ReportDataset& heading = print.datasets().TabProgPann;
    const auto number = [&](const char* field) { return numberOf(heading.value(field)); };
    // Heated areas of the ten demo rooms: 32 + 12.5 + 4.5 + 11 + 14 + 15.5 + 12 + 9.5 + 6 + 9 = 126 m2;
    // manifolds PT and P1 with 8 + 5 circuits.
    EXPECT_DOUBLE_EQ(number("Sup_calefacta"), 126.0);
    EXPECT_EQ(number("ncolle"), 2);
    EXPECT_EQ(number("n_circ"), 13);
    EXPECT_DOUBLE_EQ(number("T_mand"), std::round(dataModule().generalData()->Temp_progetto * 10) / 10);
    // kcal/h from the watts: W / 1.163, whole.
    EXPECT_GT(number("cargas_term1"), 0);
    EXPECT_DOUBLE_EQ(number("cargas_term2"), std::round(number("cargas_term1") / 1.163));
    // The largest drop x 100 + 500: what this edition stores in daPa, margin
    // included (the calculated drop alone would be 500 less).
    double largest = 0;
    for (const Manifold& m : dataModule().manifolds())
        largest = std::max(largest, m.DaPa);
    EXPECT_GT(largest, 500);
    EXPECT_NEAR(number("deltaP_tot_en_circuitos"), largest, 0.5 + 1e-9);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(heading.value("REVISIONE"))); // the other editions' field
}

// The shipped English template as the customer gets it: the firm's
// letterhead from its settings, the customer and the offer, no empty heading
// rows, column headings that repeat on every page, the VAT rate, no rolls page.
TEST_F(BillDocumentTest, TheOfferCarriesFirmCustomerAndRepeatedHeadings) {
    FirmDetails firm;
    firm.name = "Idrotermica Rossi";
    firm.address = "Via Roma 1\n20100 Milano";
    firm.vatNumber = "IT01234567890";
    ASSERT_TRUE(writeFirmDetails(firm));
    OfferHeader offer;
    offer.Indirizzo_committente = "Via Verdi 7";
    offer.Numero_offerta = "2026/118";
    offer.Data_offerta = "2026-12-10";
    offer.Validita_offerta = 30;
    offer.Pagamento_offerta = "Bonifico a 30 giorni";
    writeOfferHeader(dataModule().connection(), offer);
    places.languageCode = 1;
    places.templatePath = billTemplatePath(process().suiteRoot, "CQVZ", 1);
    TdPrint print(dataModule(), places);
    ASSERT_TRUE(print.PrintBillOfQuantities({}));
    writeFirmDetails(FirmDetails{});
    std::string rtf;
    ASSERT_TRUE(readFile(places.outputPath, rtf));

    for (const char* text : {"Idrotermica Rossi", "Via Roma 1\\line 20100 Milano", "IT01234567890",
                             // the demo's customer, the offer; 10/12/2026 + 30 days = 09/01/2027
                             "Famiglia Bellini", "Via Verdi 7", "2026/118", "10/12/2026", "30 days (until 09/01/2027)",
                             "Bonifico a 30 giorni", "VAT 22 %"})
        EXPECT_NE(rtf.find(text), std::string::npos) << text;
    // The demo has no works director, revision or author: no such rows; the
    // installer's rolls page only when asked for.
    for (const char* text : {"Works director", "Revision", "Prepared by", "Pipe rolls"})
        EXPECT_EQ(rtf.find(text), std::string::npos) << text;
    // One heading row to repeat for each level's table of articles.
    std::size_t repeated = 0;
    for (std::size_t at = rtf.find("\\trhdr"); at != std::string::npos; at = rtf.find("\\trhdr", at + 1))
        ++repeated;
    EXPECT_GT(print.datasets().TabPanTotaliFiltri.rowCount(), 3u);
    EXPECT_EQ(repeated, print.datasets().TabPanTotaliFiltri.rowCount());
    // One article ends each level's table, kept with the level's subtotal.
    const ReportDataset& articles = *rowsOf(print.datasets(), repeatedPictures);
    std::size_t ends = 0;
    for (std::size_t r = 0; r < articles.rowCount(); ++r)
        ends += isTrue(articles.valueAt(r, articles.fieldIndex("UltimaRiga"))) ? 1 : 0;
    EXPECT_EQ(ends, print.datasets().TabPanTotaliFiltri.rowCount());
}

// 10 % off the net, 50 of transport on it: the VAT of the lines loses a
// tenth, the transport bears the bill's 22 %.
TEST_F(BillDocumentTest, DiscountAndTransportComeOffAndOnTheNet) {
    ProjectHeader header = dataModule().header().value_or(ProjectHeader{});
    for (const auto& [discount, transport] : {std::pair{0.0, 0.0}, std::pair{10.0, 50.0}}) {
        SCOPED_TRACE(discount);
        header.Sconto = discount;
        header.Trasporto = transport;
        dataModule().postHeader(header);
        TdPrint print(dataModule(), places);
        print.fillDatasets({});
        const ReportDataset& totals = print.datasets().TabPanTotali;
        const auto number = [&](const char* field) { return numberOf(totals.value(field)); };
        const auto cents = [](double value) { return std::round(value * 100) / 100; };
        const double net = number("TNetto_"), vat = number("TIVA");
        const double off = cents(net * discount / 100);
        const double taxable = net - off + transport;
        const double offerVat = vat - cents(vat * discount / 100) + cents(transport * 0.22);
        EXPECT_EQ(std::get<std::string>(totals.value("AliquotaIVA")), "22 %");
        EXPECT_NEAR(number("Imponibile"), taxable, 0.005);
        EXPECT_NEAR(number("IVAOfferta"), offerVat, 0.005);
        EXPECT_NEAR(number("TotaleOfferta"), taxable + offerVat, 0.005);
        EXPECT_EQ(isTrue(totals.value("Variazioni")), discount > 0);
        if (discount == 0) {
            EXPECT_NEAR(number("TotaleOfferta"), number("TLordo"), 0.005); // the bill's own total
        }
    }
}

TEST(BillTemplatePath, LanguagesCountFromOneInTheSuffix) {
    const struct {
        int language;
        const char* file;
    } cases[] = {{0, "/r/prototypes/TepidoraBillCQVZ_ita.rtf"}, {1, "/r/prototypes/TepidoraBillCQVZ_eng.rtf"},
                 {2, "/r/prototypes/TepidoraBillCQVZ_esp.rtf"}, {3, "/r/prototypes/TepidoraBillCQVZ_fra.rtf"},
                 {4, "/r/prototypes/TepidoraBillCQVZ_ger.rtf"}, {5, "/r/prototypes/TepidoraBillCQVZ_por.rtf"},
                 {9, "/r/prototypes/TepidoraBillCQVZ_eng.rtf"}};
    for (const auto& c : cases)
        EXPECT_EQ(billTemplatePath("/r", "CQVZ", c.language), c.file);
}

} // namespace
} // namespace lumivara::test
