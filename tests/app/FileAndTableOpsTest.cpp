#include "TestSupport.h"

#include "app/DatabaseOps.h"
#include "app/FileOps.h"
#include "app/Messages.h"
#include "data/Database.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace lumivara;
using namespace lumivara::test;

TEST(FileOps, CopiesWholeFilesAndReportsAMissingSource) {
    ScratchFolder folder;
    RecordedInterface ui;
    std::string data;
    for (int i = 0; i < 5000; ++i)
        data += static_cast<char>(i * 7 % 256);
    std::ofstream(folder.file("a.bin"), std::ios::binary) << data;

    ASSERT_TRUE(copyFile(folder.file("a.bin"), folder.file("b.bin")));
    std::string copied;
    ASSERT_TRUE(readFile(folder.file("b.bin"), copied));
    EXPECT_EQ(copied, data);
    EXPECT_TRUE(ui->messages.empty());

    EXPECT_FALSE(copyFile(folder.file("missing.bin"), folder.file("b.bin")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0], msg(1506_msg) + " " + folder.file("missing.bin"));
    ASSERT_TRUE(readFile(folder.file("b.bin"), copied));
    EXPECT_EQ(copied, data); // the target is left alone

    EXPECT_FALSE(copyFile(folder.file("a.bin"), folder.file("no-such-folder/b.bin")));
}

TEST(FileOps, FileCanBeCreated) {
    ScratchFolder folder;
    EXPECT_TRUE(fileCanBeCreated(folder.file("new.txt")));
    EXPECT_FALSE(fileExists(folder.file("new.txt")));
    EXPECT_FALSE(fileCanBeCreated(""));
    EXPECT_FALSE(fileCanBeCreated(folder.file("no-such-folder/x.txt")));
}

TEST(DatabaseOps, CopiesATableIntoAnotherFileKeepingItsDefinition) {
    ScratchFolder folder;
    const std::string target = folder.file("it's target.db"); // a quote in the path must not break the SQL
    { Database(target, Database::OpenMode::Create); }
    Database source(folder.file("source.db"), Database::OpenMode::Create);
    source.exec("CREATE TABLE TXincr_esp (ID INTEGER PRIMARY KEY AUTOINCREMENT, Descrizione TEXT, Valore REAL);"
                "INSERT INTO TXincr_esp (Descrizione, Valore) VALUES ('Nord', 1.2), ('Sud', 1.0);");
    ASSERT_TRUE(source.tableExists("txincr_ESP"));

    copyTableIntoDatabase(source, "TXincr_esp", "TXincr_esp", target);

    Database copy(target);
    EXPECT_EQ(std::get<std::int64_t>(*copy.scalar("SELECT count(*) FROM TXincr_esp")), 2);
    copy.exec("INSERT INTO TXincr_esp (Descrizione, Valore) VALUES ('Est', 1.1)");
    EXPECT_EQ(copy.lastInsertId(), 3);
    EXPECT_FALSE(source.isAttached("copy_target"));

    // Copying again fails (the table exists) and leaves the connection usable.
    EXPECT_THROW(copyTableIntoDatabase(source, "TXincr_esp", "TXincr_esp", target), DatabaseError);
    EXPECT_FALSE(source.isAttached("copy_target"));
    emptyTable(source, "TXincr_esp");
    EXPECT_EQ(std::get<std::int64_t>(*source.scalar("SELECT count(*) FROM TXincr_esp")), 0);
}

TEST(Database, RefusesMissingAndForeignFiles) {
    ScratchFolder folder;
    EXPECT_THROW(Database(folder.file("missing.db")), DatabaseError);
    EXPECT_FALSE(fileExists(folder.file("missing.db"))); // opening never creates
    std::ofstream(folder.file("text.db")) << "this is not a database, just some text that is long enough";
    EXPECT_THROW(Database(folder.file("text.db")), DatabaseError);
}
