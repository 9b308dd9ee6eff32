// --lang: a code of no language reads as English, however large; what is not
// a number nor a language's letters is bad usage.
#include "CliRun.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

TEST(LanguageOption, UnknownCodesReadAsEnglishAndOtherTextIsBadUsage) {
    ScratchFolder folder;
    for (const char* code : {"9", "-1", "2147483647", "99999999999999999999999"}) {
        SCOPED_TRACE(code);
        const CliResult result = runCli(folder, std::string("msg 90001 --lang ") + code);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "The file is not a project\n");
    }
    EXPECT_EQ(runCli(folder, "msg 90001 --lang de").out, "Die Datei ist kein Projekt\n");
    EXPECT_EQ(runCli(folder, "msg 90001 --lang 9x").status, 2);

    // The report picks its templates by language: an unknown code takes the English ones.
    const std::string project = folder.file("house.CQVZ"), report = folder.file("house.rtf");
    ASSERT_EQ(runCli(folder, "new '" + project + "'").status, 0);
    ASSERT_EQ(runCli(folder, "import '" + sourceDir() + "/suite/projects/demo.json' '" + project + "'").status, 0);
    const CliResult result = runCli(folder, "report '" + project + "' -o '" + report + "' --lang 2147483647");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(fileBytes(report).rfind("{\\rtf", 0), 0u);
}
