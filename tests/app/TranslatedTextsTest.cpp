// Translations of catalog rows: a database's "Traduzioni" table, the shipped
// text wherever a row, a language or the whole table is missing, and the
// names compared without regard to case, as the data compares them.
#include "TestSupport.h"

#include "app/TranslatedTexts.h"
#include "data/Database.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

namespace {

constexpr int kItalian = 0, kEnglish = 1, kGerman = 4, kPortuguese = 5;

TEST(TranslatedTexts, ATableGivesTheTextOfItsLanguageAndTheShippedTextElsewhere) {
    ScratchFolder folder;
    Database db(folder.file("catalog.db"), Database::OpenMode::Create);
    db.exec("CREATE TABLE Traduzioni (Tabella TEXT, Colonna TEXT, Chiave TEXT, Lingua TEXT, Testo TEXT)");
    db.exec("INSERT INTO Traduzioni VALUES ('AQVZCM', 'dbREVE', 'PB30', 'de', 'Noppenplatte EPS 30 mm'),"
            " ('AQVZCM', 'dbREVE', 'PB30', 'EN', 'Studded EPS panel 30 mm'),"
            " ('AQVZCM', 'um', 'm2', 'it', 'm²'),"
            " ('AQVZCM', 'dbREVE', 'PB50', 'de', ''),"
            " ('AQVZCM', 'dbREVE', 'PB50', 'xx', 'Unknown language')");
    TranslatedTexts texts;
    texts.load(db);
    const std::string shipped = "Pannello bugnato EPS 30 mm";
    struct Case {
        const char *table, *column, *key;
        int language;
        std::string expected;
    };
    const Case cases[] = {
        {"AQVZCM", "dbREVE", "PB30", kGerman, "Noppenplatte EPS 30 mm"},
        {"aqvzcm", "DBREVE", "pb30", kEnglish, "Studded EPS panel 30 mm"}, // any letter case, "EN" too
        {"AQVZCM", "dbREVE", "PB30", kPortuguese, shipped},                // no Portuguese row
        {"AQVZCM", "dbREVE", "PB30", kItalian, shipped},
        {"AQVZCM", "Descrizione", "PB30", kGerman, shipped},              // another column
        {"AQVZCM", "dbREVE", "PB50", kGerman, shipped},                   // an empty text is none
        {"AQVZCM", "dbREVE", "PB30", 42, "Studded EPS panel 30 mm"},      // a code of no language reads as English
        {"AQVZCM", "um", "m2", kItalian, "m²"},                            // Italian may be given too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.key + " " + std::to_string(c.language));
        EXPECT_EQ(texts.text(c.table, c.column, c.key, c.language, shipped), c.expected);
    }
}

// A firm's catalog with only Italian after the demo's: none of the demo's
// translations stays, those of the program data do.
TEST(TranslatedTexts, AnotherCatalogReplacesTheTextsOfTheOneBefore) {
    ScratchFolder folder;
    Database demo(folder.file("demo.db"), Database::OpenMode::Create);
    demo.exec("CREATE TABLE Traduzioni (Tabella TEXT, Colonna TEXT, Chiave TEXT, Lingua TEXT, Testo TEXT)");
    demo.exec("INSERT INTO Traduzioni VALUES ('AQVZCM', 'dbREVE', 'X1', 'de', 'Artikel der Vorlage')");
    Database firm(folder.file("firm.db"), Database::OpenMode::Create);
    firm.exec("CREATE TABLE AQVZCM (Codice TEXT, dbREVE TEXT)");
    TranslatedTexts texts;
    texts.set("AQVYDATIVALV", "Posiz", "Aperto", kGerman, "Offen"); // not the catalog's
    texts.load(demo);
    EXPECT_EQ(texts.text("AQVZCM", "dbREVE", "X1", kGerman, "Articolo della ditta"), "Artikel der Vorlage");
    texts.load(firm);
    EXPECT_EQ(texts.text("AQVZCM", "dbREVE", "X1", kGerman, "Articolo della ditta"), "Articolo della ditta");
    EXPECT_EQ(texts.text("AQVYDATIVALV", "Posiz", "Aperto", kGerman, "Aperto"), "Offen");
}

} // namespace
