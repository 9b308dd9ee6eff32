/*
 * Checks attaching the catalog and data databases to a project connection. Attaching twice works,
 * and tables of both are then reached by unqualified names. A missing, non-SQLite or incomplete
 * file is refused with a message that starts with its own text, names the file, table or column,
 * and leaves nothing attached. An older catalog lacking only the columns the upgrade adds is
 * accepted.
 */
#include "CatalogFixture.h"

#include "app/Messages.h"
#include "data/CatalogAccess.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace lumivara;
using lumivara::test::CatalogFixture;

namespace {

// The message of the refusal, or an empty text when the files were attached.
std::string refusal(CatalogFixture& fixture) {
    // A successful attach gives an empty text. A DatabaseError gives its text, after checking that
    // neither schema stayed attached.
    try {
        fixture.attach();
        return {};
    } catch (const DatabaseError& error) {
        EXPECT_FALSE(fixture.project.isAttached("catalog")) << "nothing stays attached";
        EXPECT_FALSE(fixture.project.isAttached("data"));
        return error.what();
    }
}

} // namespace

TEST(CatalogAttach, AttachesCatalogAndDataAnewAtEveryOpen) {
    CatalogFixture fixture;
    fixture.attach();
    // The second attach runs on a connection that already has both schemas and must succeed.
    fixture.attach();
    EXPECT_TRUE(fixture.project.isAttached("catalog"));
    EXPECT_TRUE(fixture.project.isAttached("data"));
    // The catalog's tables and the project's are seen by unqualified names.
    EXPECT_EQ(std::get<std::int64_t>(*fixture.project.scalar(
                  "SELECT count(*) FROM AQVYSistema S LEFT JOIN TXAmbienti A ON A.tipoPav = S.CodPav")),
              8);
    EXPECT_EQ(std::get<std::int64_t>(*fixture.project.scalar("SELECT count(*) FROM pavimenti")), 8);
}

TEST(CatalogAttach, RefusesMissingForeignAndIncompleteFilesNamingWhatIsMissing) {
    struct Case {
        const char* what;
        std::function<void(CatalogFixture&)> spoil;
        MessageId message;
        std::string named;
    };
    // Each case spoils a fresh fixture. The message must be a prefix of the error, and the named
    // file, table or column may appear anywhere in it.
    const std::vector<Case> cases = {
        {"missing catalog", [](CatalogFixture& f) { f.catalogPath += ".gone"; }, 80001_msg, ".db.gone"},
        {"catalog not SQLite",
         [](CatalogFixture& f) { std::ofstream(f.catalogPath, std::ios::trunc) << "Standard Jet DB, not ours\n"; },
         80002_msg, "CQVZ.db"},
        {"table missing", [](CatalogFixture& f) { f.changeCatalog("DROP TABLE AQVY_filtri"); }, 80003_msg,
         "AQVY_filtri"},
        {"column missing", [](CatalogFixture& f) { f.changeCatalog("ALTER TABLE AQVYSistema DROP COLUMN LambdaE"); },
         80004_msg, "AQVYSistema.LambdaE"},
        {"data database missing a table",
         [](CatalogFixture& f) { Database(f.dataPath).exec("DROP TABLE pavimenti"); }, 80003_msg, "data.db"},
    };
    for (const auto& c : cases) {
        CatalogFixture fixture;
        c.spoil(fixture);
        std::string text = refusal(fixture);
        EXPECT_EQ(text.rfind(msg(c.message), 0), 0u) << c.what << ": " << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << c.what << ": " << text;
    }
}

TEST(CatalogAttach, AcceptsAnOlderCatalogLackingOnlyTheColumnsTheUpgradeAdds) {
    CatalogFixture fixture;
    fixture.changeCatalog("ALTER TABLE AQVYELDITTE DROP COLUMN filtra_impianti;"
                          "ALTER TABLE AQVYDATI_colle DROP COLUMN Nome;");
    EXPECT_EQ(refusal(fixture), "");
}
