/*
 * Tests the lookup of bill pictures and the JPEG and JPEGEX report functions built on it.
 * PictureFixture makes a scratch pictures folder holding one article picture, the placeholder
 * "vuota.jpg" and a heading picture, plus one attachment, and three datasets whose image columns
 * feed the functions. Each test appends rows to those datasets and then calls the functions. It
 * compares the result with jpegPictureGroup of the expected file's bytes, or catches the
 * MergeError a bad call throws and compares its text.
 */
#include "app/FileOps.h"
#include "reports/BillPictures.h"
#include "reports/RtfPicture.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumivara;

namespace {

// A pictures folder with an article picture named in capitals, the
// placeholder and an attachment saved as ".jpeg". The bytes stand in for
// JPEG data and hold RTF syntax on purpose.
struct PictureFixture {
    // Declared first so the folder exists before folders is derived from its path, since members
    // are initialized in declaration order.
    test::ScratchFolder folder;
    BillPictureFolders folders = billPictureFolders(folder.path().string(), "CQVZ");
    ReportDataset computoMS{"TabPanComputoMS", {{"cod_immagine", FieldType::Text, 250}}};
    ReportDataset computo{"TabPanComputo", {{"cod_immagine", FieldType::Text, 250}}};
    ReportDataset sheets{"TabPanInfoTecniche", {{"Immagine", FieldType::Text, 255}}};
    // Constructed after the folders and the three datasets it is given.
    BillPictureFunctions functions{folders, computoMS, computo, sheets};

    PictureFixture() {
        // Created before the attachment is written into it.
        std::filesystem::create_directories(folders.attachments);
        // The upper-case name lets the lookup test show that case is ignored. The braces and
        // backslash check that the bytes reach the picture group as written.
        writeFileAtomically(folders.pictures + "/PANNELLO.JPG", "pan{\\}");
        // The placeholder that variables fall back on when a row's picture is missing; the error
        // test removes it to make that fallback fail.
        writeFileAtomically(folders.pictures + "/vuota.jpg", "empty");
        writeFileAtomically(folders.pictures + "/intestazione.jpg", "head");
        writeFileAtomically(folders.attachments + "/sheet.jpeg", "sheet");
    }
    // Wraps a name as a single Text argument, the form in which report variables such as
    // "computo1.jpg" reach jpeg().
    static std::vector<FunctionArgument> variable(const char* name) {
        return {{TagArgument::Kind::Text, name}};
    }
};

} // namespace

TEST(BillPictures, FindsPicturesWithoutRegardToCaseAndAttachmentsAsJpeg) {
    PictureFixture f;
    // A lower-case query returns the path with the name as stored on disk; an empty name finds
    // nothing.
    EXPECT_EQ(findPicture(f.folders.pictures, "pannello"), f.folders.pictures + "/PANNELLO.JPG");
    EXPECT_EQ(findPicture(f.folders.pictures, "missing"), "");
    EXPECT_EQ(findPicture(f.folders.pictures, ""), "");
    // Attachments are matched with the ".jpeg" extension.
    EXPECT_EQ(findAttachment(f.folders.attachments, "sheet"), f.folders.attachments + "/sheet.jpeg");
    EXPECT_EQ(findAttachment(f.folders.attachments, "other"), "");
}

TEST(BillPictures, ReportVariablesChooseThePictureOrThePlaceholder) {
    PictureFixture f;
    f.computoMS.append({{"cod_immagine", findPicture(f.folders.pictures, "pannello")}});
    f.computo.append({{"cod_immagine", f.folders.pictures + "/gone.jpg"}});
    // An attachment whose file was deleted after the row was made.
    const std::string deleted = f.folders.attachments + "/deleted.jpg";
    writeFileAtomically(deleted, "x");
    f.sheets.append({{"Immagine", deleted}});
    std::filesystem::remove(deleted);

    // Each expectation names the file whose bytes were embedded. computo1.jpg takes the existing
    // picture in the first dataset's row. computo2.jpg and allegato.jpg point at files that are
    // gone and yield the placeholder.
    EXPECT_EQ(f.functions.jpeg(f.variable("computo1.jpg")), jpegPictureGroup("pan{\\}"));
    EXPECT_EQ(f.functions.jpeg(f.variable("computo2.jpg")), jpegPictureGroup("empty"));
    EXPECT_EQ(f.functions.jpeg(f.variable("allegato.jpg")), jpegPictureGroup("empty"));
    EXPECT_EQ(f.functions.jpeg(f.variable("intestazione.jpg")), jpegPictureGroup("head"));
    // No "sfondo" picture exists in the folder, so this also yields the placeholder, while
    // intestazione.jpg above is read from its own file.
    EXPECT_EQ(f.functions.jpeg(f.variable("sfondo.jpg")), jpegPictureGroup("empty"));
    // A Field argument is taken as a path and embedded directly.
    EXPECT_EQ(f.functions.jpeg({{TagArgument::Kind::Field, f.folders.attachments + "/sheet.jpeg"}}),
              jpegPictureGroup("sheet"));
    // Width and height are the second and third arguments and reach the picture group as the same
    // strings.
    EXPECT_EQ(f.functions.jpegex({{TagArgument::Kind::Field, f.folders.pictures + "/vuota.jpg"},
                                  {TagArgument::Kind::Number, "2000"},
                                  {TagArgument::Kind::Number, "1500"}}),
              jpegPictureGroup("empty", "2000", "1500"));
}

TEST(BillPictures, FunctionErrorsStopTheRunWithTheirText) {
    PictureFixture f;
    const std::string missing = f.folders.pictures + "/nothing.jpg";
    using Kind = TagArgument::Kind;
    struct Case {
        bool extended;
        std::vector<FunctionArgument> arguments;
        std::string error;
    };
    // Unknown variable names and Number arguments count as no file name. jpegex checks width, then
    // height, before the file, so a missing file is reported only when both are given.
    const std::vector<Case> cases = {
        {false, {}, "Function JPEG(): file name not defined."},
        {false, {{Kind::Text, "other.jpg"}}, "Function JPEG(): file name not defined."},
        {false, {{Kind::Number, "3"}}, "Function JPEG(): file name not defined."},
        {false, {{Kind::Field, missing}}, "Error: file " + missing + " not found."},
        {true, {}, "Function JPEG(): file name not defined."},
        {true, {{Kind::Field, missing}}, "Function JPEG(): image width not defined."},
        {true, {{Kind::Field, missing}, {Kind::Number, "10"}}, "Function JPEG(): image height not defined."},
        {true, {{Kind::Field, missing}, {Kind::Number, "10"}, {Kind::Number, "10"}},
         "Error: file " + missing + " not found."},
    };
    for (const Case& c : cases) {
        try {
            c.extended ? f.functions.jpegex(c.arguments) : f.functions.jpeg(c.arguments);
            // Reached only if no MergeError was thrown, so the expected text is reported as a
            // failure.
            ADD_FAILURE() << c.error;
        } catch (const MergeError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
    // Without the placeholder, a missing article picture stops the run too.
    std::filesystem::remove(f.folders.pictures + "/vuota.jpg");
    EXPECT_THROW(f.functions.jpeg(f.variable("computo2.jpg")), MergeError);
}
