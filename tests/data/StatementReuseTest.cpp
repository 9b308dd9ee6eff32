// A connection keeps its compiled statements for reuse: what a reused one
// gives must never depend on how it was last used.
#include "TestSupport.h"

#include "data/Database.h"

#include <gtest/gtest.h>

using namespace lumivara;
using lumivara::test::ScratchFolder;

namespace {

std::vector<std::int64_t> column(Statement& st) {
    std::vector<std::int64_t> values;
    while (st.step())
        values.push_back(st.getInt(0));
    return values;
}

Database numbers(const std::string& path, std::initializer_list<int> values) {
    Database db(path, Database::OpenMode::Create);
    db.exec("CREATE TABLE n (v INTEGER)");
    for (int v : values)
        db.exec("INSERT INTO n VALUES (?)", {std::int64_t{v}});
    return db;
}

} // namespace

TEST(StatementReuse, AStatementComesBackFreshWhateverItsLastUseLeft) {
    ScratchFolder folder;
    Database db = numbers(folder.file("a.db"), {1, 2, 3});
    const std::string sql = "SELECT v FROM n WHERE v >= coalesce(?, 0) ORDER BY v";
    {
        Statement half = db.prepare(sql);
        half.bind(1, 2);
        ASSERT_TRUE(half.step()); // given up on its first row, its parameter bound
    }
    Statement again = db.prepare(sql);
    EXPECT_EQ(column(again), (std::vector<std::int64_t>{1, 2, 3})) << "first row and no parameter left over";

    // Two of one text at once are two statements: nested loops do not disturb each other.
    Statement outer = db.prepare("SELECT v FROM n ORDER BY v");
    std::vector<std::int64_t> pairs;
    while (outer.step()) {
        Statement inner = db.prepare("SELECT v FROM n ORDER BY v");
        pairs.push_back(outer.getInt(0) * 10 + static_cast<std::int64_t>(column(inner).size()));
    }
    EXPECT_EQ(pairs, (std::vector<std::int64_t>{13, 23, 33}));

    // A write that failed leaves nothing half done for its next use.
    db.exec("CREATE UNIQUE INDEX one_each ON n (v)");
    EXPECT_THROW(db.exec("INSERT INTO n VALUES (?)", {std::int64_t{2}}), DatabaseError);
    db.exec("INSERT INTO n VALUES (?)", {std::int64_t{4}});
    Statement all = db.prepare("SELECT v FROM n ORDER BY v");
    EXPECT_EQ(column(all), (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST(StatementReuse, AnotherFileUnderTheSameAliasIsReadAfresh) {
    ScratchFolder folder;
    Database db = numbers(folder.file("main.db"), {});
    numbers(folder.file("first.db"), {1});
    numbers(folder.file("second.db"), {7, 8});
    const std::string sql = "SELECT v FROM other.n ORDER BY v";
    db.attach(folder.file("first.db"), "other");
    {
        Statement st = db.prepare(sql);
        EXPECT_EQ(column(st), (std::vector<std::int64_t>{1}));
    }
    db.detach("other");
    db.attach(folder.file("second.db"), "other");
    Statement st = db.prepare(sql);
    EXPECT_EQ(column(st), (std::vector<std::int64_t>{7, 8}));
}

TEST(StatementReuse, AStatementMayOutliveItsConnection) {
    ScratchFolder folder;
    Statement survivor;
    {
        Database db = numbers(folder.file("a.db"), {5});
        survivor = db.prepare("SELECT v FROM n");
        ASSERT_TRUE(survivor.step());
        EXPECT_EQ(survivor.getInt(0), 5);
    }
    // The connection closed under it: giving it up must neither crash nor
    // hand it to a later connection (the sanitizer build shows a misuse).
    survivor = Statement();
    Database reopened(folder.file("a.db"));
    Statement st = reopened.prepare("SELECT v FROM n");
    EXPECT_EQ(column(st), (std::vector<std::int64_t>{5}));
}
