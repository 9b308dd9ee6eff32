#include "TestSupport.h"

#include "app/FixedTexts.h"
#include "app/Help.h"
#include "app/Messages.h"
#include "app/Process.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

TEST(MessageCatalog, LooksUpWithoutFallback) {
    MessageCatalog catalog;
    catalog.set(10, 0, "dieci");
    catalog.set(10, 1, "ten");
    catalog.set(10, 4, "zehn");
    EXPECT_EQ(catalog.text(999999_msg, 1), "999999");
    EXPECT_EQ(catalog.text(10_msg, 0), "dieci");
    EXPECT_EQ(catalog.text(10_msg, 4), "zehn");
    EXPECT_EQ(catalog.text(10_msg, 5), "10"); // empty Portuguese: the number, not another language
    EXPECT_EQ(catalog.text(10_msg, 7), "ten"); // codes outside 0–5 read English
    EXPECT_EQ(catalog.text(10_msg, -1), "ten");
}

TEST(MessageCatalog, LoadsTheBuiltProgramData) {
    startUpOnSuite();
    EXPECT_TRUE(messageCatalog().contains(1506));
    EXPECT_EQ(messageCatalog().text(999999_msg, 0), "999999");
}

TEST(Help, AddressesAndPages) {
    EXPECT_EQ(helpAddress("/opt/suite", 0, "mirador"), "/opt/suite/Helpitalian/Guida_Lumivara.chm::/mirador.htm");
    EXPECT_EQ(helpAddress("/s", 7, "&Stampe"), "/s/Helpenglish/Guida_Lumivara.chm::/Stampe.htm");
    EXPECT_EQ(helpAddress("/s", 5, "A&B&C"), "/s/Helpportuguese/Guida_Lumivara.chm::/AB&C.htm");
    EXPECT_EQ(helpFolderName(2), "Helpspanish");
    EXPECT_EQ(helpFileOfAddress("/s/Helpgerman/Guida_Lumivara.chm::/PR001500.htm"),
              "/s/Helpgerman/Guida_Lumivara/PR001500.htm");

    RecordedInterface ui;
    process().suiteRoot = "/s";
    process().language = 3;
    openHelp("&Collettori");
    ASSERT_EQ(ui->helpPages.size(), 1u);
    EXPECT_EQ(ui->helpPages[0], "/s/Helpfrench/Guida_Lumivara/Collettori.htm");
}

TEST(FixedTexts, ShownInTheUserLanguageAndUnchangedInItalian) {
    startUpOnSuite();
    const int before = process().language;
    // A circuit's note joins the texts of its codes; a longer fixed text wins
    // over one it contains; anything else is kept.
    const std::string note = "La perdita di carico supera i limitiCircuito Non necessario";
    struct Case {
        int language;
        std::string stored, shown;
    };
    const Case cases[] = {
        {0, note, note},
        {1, note, "Pressure drop exceeds the limitCircuit not needed"},
        {4, "ERROREMAXIM", "Fehler: System nicht im Katalog"},
        {4, "ERRORE", "FEHLER"},
        {1, "Hai dimenticato la superfice", "Enter the total area and the heated area"},
        {2, "Salón 12 %", "Salón 12 %"},
        {1, "", ""},
    };
    for (const Case& c : cases) {
        process().language = c.language;
        EXPECT_EQ(displayText(c.stored), c.shown) << c.language << " " << c.stored;
    }
    process().language = before;
}
