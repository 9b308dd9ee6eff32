/*
 * Tests RtfMerge, which fills the [[...]] tags of an RTF template from registered ReportDataset
 * tables. Tags cover field values with optional formats, band loops over a dataset's records,
 * if/else/endif conditions, and registered functions whose RTF result is inserted unchanged.
 * MergeFixture registers four datasets and a scan hook. Whenever Groups is scanned, the hook
 * filters Items to the current group's Name, and that filter is what limits a nested Items band to
 * one group. A broken tag throws MergeError naming the tag and its line, and mergeFile leaves an
 * existing output untouched unless the whole merge succeeds.
 */
#include "app/FileOps.h"
#include "app/Messages.h"
#include "reports/RtfMerge.h"
#include "reports/RtfPicture.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumivara;

namespace {

// Article groups and their articles, as the bill document nests them: the
// scan hook filters the articles by the group being printed.
struct MergeFixture {
    // Count is only printed. The hook filters by Name.
    ReportDataset groups{"Groups", {{"Name", FieldType::Text, 20}, {"Count", FieldType::Integer}}};
    ReportDataset items{"Items",
                        {{"Group", FieldType::Text, 20},
                         {"Code", FieldType::Text, 10},
                         {"Price", FieldType::Currency},
                         {"Quantity", FieldType::Double},
                         {"Notes", FieldType::Memo},
                         {"Day", FieldType::Date}}};
    ReportDataset options{"Options", {{"ShowPrices", FieldType::Boolean}, {"Kind", FieldType::Integer}}};
    // Nothing never gets a record, for the empty-band case and the false-condition case.
    ReportDataset nothing{"Nothing", {{"X", FieldType::Text}}};
    RtfMerge merge;
    // Dataset names in the order the hook saw them; the hook test compares this sequence.
    std::vector<std::string> scanned;

    MergeFixture() {
        groups.append({{"Name", "Pipes"}, {"Count", 2}});
        groups.append({{"Name", "Bagno d'ospiti"}, {"Count", 1}}); // an apostrophe in a filter value
        groups.append({{"Name", "Empty"}, {"Count", 0}});
        // This item's group is the lower-case "pipes", yet it prints in the Pipes band, so the
        // filter compares without case. Its Notes hold braces, a backslash and characters outside
        // the code page, to test escaping.
        items.append({{"Group", "pipes"}, {"Code", "P1"}, {"Price", 1234567.125}, {"Quantity", 2.5},
                      {"Notes", "Caldaia € {x} \\ m² Ω\r\nriga 2"}, {"Day", "2026-03-01 10:30:00"}});
        // -0.004 rounds to zero and must print without a minus sign.
        items.append({{"Group", "Pipes"}, {"Code", "P2"}, {"Price", -0.004}, {"Quantity", 3.0}});
        items.append({{"Group", "Bagno d'ospiti"}, {"Code", "B1"}, {"Price", 0.125}});
        options.append({{"ShowPrices", true}, {"Kind", 2}});
        // A tag naming a dataset that was never added fails with message 93001, as the error cases
        // show.
        for (ReportDataset* dataset : {&groups, &items, &options, &nothing})
            merge.addDataset(*dataset);
        // Setting the Items filter from the Groups record being printed is the only link between
        // the two bands.
        merge.setScanHook([this](ReportDataset& dataset) {
            scanned.push_back(dataset.name());
            if (dataset.name() == "Groups")
                items.setFilter({{"Group", dataset.value("Name")}});
        });
    }
};

} // namespace

TEST(RtfMerge, FillsTemplates) {
    struct Case {
        const char* name;
        const char* templateRtf;
        const char* expected;
    };
    // Worked trace of the conditions case. ShowPrices is true, so "P". Its negation prints
    // nothing. Kind = 2 gives "two", and Kind > 2 fails, so "small". With no Groups band, Items is
    // unfiltered, and 'p1' matches P1 regardless of case, so "first". Nothing has no record, so
    // its field is false and gives "none".
    const Case cases[] = {
        // Amounts round halves to even: 1234567.125 → 1234567.12, 0.125 → 0.12; -0.004 → 0.00, never "-0,00".
        {"formats", "[[Items.Price|currency]]|[[Items.Price|0.00]]\\tab |[[Items.Price|#,##0.0]]|[[Items.Quantity]]|"
                    "[[Items.Day|date]]|[[Items.Day|datetime]]|[[Groups.Count]]",
         "\\'80 1.234.567,12|1234567,12\\tab |1.234.567,1|2,5|01/03/2026|01/03/2026 10:30|2"},
        {"memo escaped", "{[[Items.Notes]]}", "{Caldaia \\'80 \\'7bx\\'7d \\'5c m\\'b2 \\u937?\\line riga 2}"},
        {"nested bands filtered by the hook",
         "[[band Groups]]{\\b [[Groups.Name]]}[[band Items]] [[Items.Code]]=[[Items.Price|0.00]][[end Items]]\\par "
         "[[end Groups]]",
         "{\\b Pipes} P1=1234567,12 P2=0,00\\par {\\b Bagno d'ospiti} B1=0,12\\par {\\b Empty}\\par "},
        {"empty band", "a[[band Nothing]]never [[Nothing.X]][[end Nothing]]b", "ab"},
        {"conditions",
         "[[if Options.ShowPrices]]P[[else]]-[[endif]][[if not Options.ShowPrices]]X[[endif]]"
         "[[if Options.Kind = 2]]two[[endif]][[if Options.Kind > 2]]big[[else]]small[[endif]]"
         "[[band Items]][[if Items.Code = 'p1']]first[[endif]][[end Items]][[if Nothing.X]]x[[else]]none[[endif]]",
         "Ptwosmallfirstnone"},
        // A word processor splits tags with formatting groups and bookmarks.
        {"split tags", "{\\b [[Items.Co}{\\i de]]}[{\\*\\bkmkstart m}[ Options.Kind ]{\\*\\bkmkend m}]",
         "{\\b P1}{\\i }2{\\*\\bkmkstart m}{\\*\\bkmkend m}"},
        {"single brackets and pictures stay", "[a] {\\pict\\bin3 [[]}[[Options.Kind]]", "[a] {\\pict\\bin3 [[]}2"},
    };
    // Each case gets a fresh fixture, so a filter the hook set in one case never reaches the next.
    for (const Case& c : cases) {
        MergeFixture fixture;
        EXPECT_EQ(fixture.merge.merge(c.templateRtf), c.expected) << c.name;
    }
}

TEST(RtfMerge, CallsTheHookBeforeEachRecordAndNeverRereadsFunctionResults) {
    MergeFixture fixture;
    std::vector<std::vector<FunctionArgument>> calls;
    // Picture bytes may hold anything that looks like RTF or a tag.
    const std::string bytes = std::string("\xFF\xD8{}\\[[Items.Code]]\0\xFF\xD9", 18);
    // The tag below calls JPEG while the function is registered as "jpeg", so function names match
    // without case.
    fixture.merge.setFunction("jpeg", [&](const std::vector<FunctionArgument>& arguments) {
        calls.push_back(arguments);
        return jpegPictureGroup(bytes);
    });
    // Three calls result: two items for Pipes, one for the apostrophe group, and none for Empty.
    const std::string out =
        fixture.merge.merge("[[band Groups]][[band Items]][[JPEG(\"computo1.jpg\", Items.Quantity, 7)]][[end Items]]"
                            "[[end Groups]]");
    // The hook runs before each record: Groups before Pipes, Items for P1 and P2, Groups again,
    // Items for B1, then Groups for Empty. Empty's filter leaves no Items record, so there is no
    // Items scan.
    EXPECT_EQ(fixture.scanned, (std::vector<std::string>{"Groups", "Items", "Items", "Groups", "Items", "Groups"}));
    const std::string group = "{\\pict\\picscalex100\\picscaley100\\jpegblip\\bin18 " + bytes + "}";
    // The returned bytes contain braces and a tag, yet each copy appears unchanged: function
    // output is not parsed again.
    EXPECT_EQ(out, group + group + group);
    ASSERT_EQ(calls.size(), 3u);
    // A quoted argument arrives as Text, and a dataset field as Field with its value as text.
    EXPECT_EQ(calls[0][0].kind, TagArgument::Kind::Text);
    EXPECT_EQ(calls[0][0].text, "computo1.jpg");
    EXPECT_EQ(calls[0][1].kind, TagArgument::Kind::Field);
    EXPECT_EQ(calls[0][1].text, "2.5"); // "." for functions whatever the document's language
    EXPECT_EQ(calls[0][2].text, "7");
    EXPECT_EQ(jpegPictureGroup("ab", "2000", "1500"),
              "{\\pict\\picscalex100\\picscaley100\\picwgoal2000\\pichgoal1500\\jpegblip\\bin2 ab}");
}

TEST(RtfMerge, RefusesBrokenTagsNamingThemAndTheirLine) {
    struct Case {
        const char* templateRtf;
        MessageId message;
        const char* tag;
    };
    const Case cases[] = {
        {"{\\rtf1\n\nx [[Items.Nope]]}", 93002_msg, "Items.Nope"},
        {"{\\rtf1\n\nx [[Nope.Code]]}", 93001_msg, "Nope.Code"},
        {"{\\rtf1\n\n[[band Nope]][[end Nope]]}", 93001_msg, "band Nope"},
        {"{\\rtf1\n\n[[if Options.Kind = Nope.X]][[endif]]}", 93001_msg, "if Options.Kind = Nope.X"},
        {"{\\rtf1\n\n[[picture(\"a\")]]}", 93003_msg, "picture(\"a\")"},
        {"{\\rtf1\n\n[[Items.Code|weird]]}", 93000_msg, "Items.Code|weird"},
        {"{\\rtf1\n\n[[Items.Co}", 93000_msg, "Items.Co"},               // never closed
        {"{\\rtf1\n\n[[band Items]]x}", 93000_msg, "band Items"},       // band left open
        {"{\\rtf1\n\n{[[band Items]]}[[end Items]]}", 93000_msg, "end Items"}, // crosses a group
        {"{\\rtf1\n\n[[band Items]][[end Groups]]}", 93000_msg, "end Groups"},
        {"{\\rtf1\n\n[[else]]}", 93000_msg, "else"},
        {"{\\rtf1\n\n[[Items.Code extra]]}", 93000_msg, "Items.Code extra"},
    };
    // A fresh fixture for each case, as in FillsTemplates.
    for (const Case& c : cases) {
        MergeFixture fixture;
        try {
            fixture.merge.merge(c.templateRtf);
            // Reaching this line means merge returned instead of throwing.
            ADD_FAILURE() << c.templateRtf << " merged";
        } catch (const MergeError& error) {
            // The message is built from the case's message, the tag as written inside [[ ]], and
            // then, in parentheses, message 93004 followed by the line.
            EXPECT_EQ(error.what(), msg(c.message) + " [[" + c.tag + "]] (" + msg(93004_msg) + " 3)") << c.templateRtf;
        }
    }
}

TEST(RtfMerge, WritesTheOutputWholeOrNotAtAll) {
    test::ScratchFolder folder;
    // The recorded interface collects every message the merge reports; they are checked at the
    // end.
    test::RecordedInterface ui;
    MergeFixture fixture;
    const std::string templatePath = folder.file("template.rtf");
    const std::string output = folder.file("out.rtf");

    EXPECT_FALSE(fixture.merge.mergeFile(templatePath, output)); // no template
    EXPECT_FALSE(fileExists(output));

    // An earlier output lets the test see that a failed merge never overwrites it.
    ASSERT_TRUE(writeFileAtomically(output, "earlier"));
    ASSERT_TRUE(writeFileAtomically(templatePath, "{\\rtf1 [[Items.Code]] [[Items.Nope]]}"));
    EXPECT_FALSE(fixture.merge.mergeFile(templatePath, output)); // a broken tag after a good one
    std::string content;
    ASSERT_TRUE(readFile(output, content));
    // The good first tag did not cause a partial write.
    EXPECT_EQ(content, "earlier");

    ASSERT_TRUE(writeFileAtomically(templatePath, "{\\rtf1 [[Items.Code]]}"));
    // The merge itself succeeds, but the missing directory makes writing fail, which gives the
    // third message.
    EXPECT_FALSE(fixture.merge.mergeFile(templatePath, folder.file("missing/out.rtf")));
    EXPECT_TRUE(fixture.merge.mergeFile(templatePath, output));
    ASSERT_TRUE(readFile(output, content));
    EXPECT_EQ(content, "{\\rtf1 P1}");

    // Three failures give three messages: 1506 with the template path, one naming the broken tag,
    // and 3650 with the unwritable path. The successful merge adds none.
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->messages[0], msg(1506_msg) + " " + templatePath);
    EXPECT_NE(ui->messages[1].find("[[Items.Nope]]"), std::string::npos);
    EXPECT_EQ(ui->messages[2], msg(3650_msg) + " " + folder.file("missing/out.rtf"));
}
