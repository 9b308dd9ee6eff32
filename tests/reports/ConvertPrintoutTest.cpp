/*
 * Tests ConvertPrintout, which reads a printout list from a work folder and RTF templates from a
 * template folder, then writes one RTF document. The fixture installs a CaptionRecordingInterface
 * as the user interface so that messages, questions, captions, progress and opened documents can
 * be checked, and puts the previous interface back on teardown. The last test runs the whole path:
 * the print engine writes the list from records, then the conversion turns that list into RTF.
 */
#include "reports/ReportPagesSupport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "reports/ConvertPrintout.h"
#include "reports/PrintEngine.h"
#include "reports/PrintTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Records each yes/no caption and each progress report as "title percent", leaving the answer to
// the recording base class.
class CaptionRecordingInterface : public RecordingUserInterface {
public:
    std::vector<std::string> captions;
    std::vector<std::string> progressShown;
    bool askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) override {
        captions.push_back(caption);
        return RecordingUserInterface::askYesNo(text, caption, defaultAnswer);
    }
    void progress(const std::string& title, int percent) override {
        progressShown.push_back(title + " " + std::to_string(percent));
    }
};

// Binary mode keeps CR LF and high bytes exactly as given; the temporary stream closes at the end
// of the statement.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class ConvertPrintoutTest : public ::testing::Test {
protected:
    // The raw pointer is taken before ownership moves into setUserInterface, whose returned
    // interface is saved for the destructor.
    ConvertPrintoutTest() {
        auto recording = std::make_unique<CaptionRecordingInterface>();
        ui = recording.get();
        previous = setUserInterface(std::move(recording));
        std::filesystem::create_directories(templates);
        std::filesystem::create_directories(work);
    }
    // Puts back the interface saved in the constructor.
    ~ConvertPrintoutTest() override { setUserInterface(std::move(previous)); }

    // A failed read marks the test failed and returns the possibly empty string.
    std::string converted() {
        std::string rtf;
        EXPECT_TRUE(readFile(output, rtf));
        return rtf;
    }

    ScratchFolder folder;
    const std::string templates = folder.file("templates");
    const std::string work = folder.file("work");
    // Each test creates "out" itself, except the first check of the missing-file test, which
    // depends on that folder being absent.
    const std::string output = folder.file("out/report_RT.rtf");
    // A document opening whose groups are left open; a list with no directives is expected to
    // close it with " \r\n}}\r\n".
    const std::string opening = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\r\n{\\f0\\fs20 ";
    CaptionRecordingInterface* ui = nullptr;
    std::unique_ptr<UserInterface> previous;
};

} // namespace

TEST_F(ConvertPrintoutTest, ListWithoutDirectivesGivesTheOpeningDocumentClosed) {
    std::filesystem::create_directories(folder.file("out"));
    writeFile(templates + "/INTL10.RTF", opening); // found as intl10.rtf
    writeFile(templates + "/legge10.rtf", "<MSK(A)>never used<FINEMASK>");
    // The list holds only a form feed and a plain line with bars, and neither adds anything after
    // the opening.
    writeFile(work + "/" + kPrintoutListName, "\x0C\r\njust text | with bars |\r\n");

    ASSERT_TRUE(ConvertPrintout(templates, work, output));
    EXPECT_EQ(converted(), opening + " \r\n}}\r\n");
    // One message is expected, naming the written output.
    EXPECT_EQ(ui->messages, std::vector<std::string>{msg(81_msg) + " " + output});
    ASSERT_EQ(ui->questions.size(), 1u);
    // The question about the output is cut to its first 100 characters.
    EXPECT_EQ(ui->questions[0], (msg(199_msg) + " " + output + "?").substr(0, 100));
    EXPECT_LE(ui->questions[0].size(), 100u);
    EXPECT_EQ(ui->captions, std::vector<std::string>{"qvz-hvac"});
    EXPECT_EQ(ui->documents, std::vector<std::string>{output});
}

TEST_F(ConvertPrintoutTest, StopsWithAMessageWhenAFileIsMissingOrTheOutputCannotBeWritten) {
    writeFile(work + "/" + kPrintoutListName, "");
    // With no output folder, the run fails before any template is needed.
    ASSERT_FALSE(ConvertPrintout(templates, work, output)); // the output folder does not exist
    EXPECT_EQ(ui->messages, std::vector<std::string>{msg(3650_msg) + " " + output});

    ui->messages.clear();
    std::filesystem::create_directories(folder.file("out"));
    writeFile(templates + "/intl10.rtf", opening);
    ASSERT_FALSE(ConvertPrintout(templates, work, output));
    // Once the folder and intl10.rtf exist, the missing masks file is reported by this exact
    // spelled path, and nothing is written, asked or opened.
    EXPECT_EQ(ui->messages, std::vector<std::string>{msg(1506_msg) + " " + templates + "/LEGGE10.Rtf"});
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_TRUE(ui->questions.empty());
    EXPECT_TRUE(ui->documents.empty());
}

// The whole road: records through the template file into the printout list,
// then through the masks into an RTF document.
TEST_F(ConvertPrintoutTest, PrintsRecordsIntoAWellFormedDocument) {
    // Language 2 picks the sub-folder TemplateFolder returns; the template file and both RTF files
    // go there.
    SetTemplateBaseFolder(folder.file("suite/WORD/ED/"));
    SetPrintLanguage(2);
    const std::string templateFolder = TemplateFolder();
    std::filesystem::create_directories(templateFolder);
    std::filesystem::create_directories(folder.file("out"));
    // COVER is a mask of two 30-character texts. CIRCHEAD opens the CIRCUITS table, whose rows
    // print an integer and a number with one decimal. NOTE is a text block of 40 characters.
    writeFile(TemplatePath(kTemplateFileName),
              "#COVER.PRN\r\n<MSK(COVER)>\r\n|\x9D$30                           |\r\n"
              "|\x9D$30                           |\r\n<FINEMASK>\r\n"
              "#CIRCHEAD.PRN\r\n<TAB(CIRCUITS)>\r\n"
              "#CIRCUIT.PRN\r\n{|\x9DI3|  |\x9DR6:1  |}\r\n"
              "#NOTE.PRN\r\n<TXT(NOTE)>\r\n\x9D$40\r\n<FINETXT>\r\n");
    // The table part's "{\fs18 !$" makes "{\fs18 " the prefix of every row.
    writeFile(templateFolder + "/LEGGE10.Rtf",
              "{\\rtf1 masks\r\n<MSK(COVER)>{\\pard\\b |1|\\par}{\\pard |2|\\par}<FINEMASK>\r\n"
              "<TAB(CIRCUITS)>\\trowd\\cellx2000\\cellx4000\r\n{\\fs18 !$\r\n}");
    writeFile(templateFolder + "/INTL10.RTF", opening);

    ASSERT_TRUE(BeginPrintRun(work));
    PrintFormFeed();
    // Each text field takes a length byte plus 30 characters, so two fields at offsets 0 and 31
    // need 62 bytes.
    PrintRecordBuffer cover(62);
    cover.setText(0, 30, "Rossi & Figli {est}");
    cover.setText(31, 30, "Città di Ørsted");
    PrintRecord(cover, "cover.prn", true);
    PrintHeader("circhead.prn");
    for (int i = 1; i <= 3; ++i) {
        // Ten bytes: a 16-bit integer at offset 0 and a double at offset 2.
        PrintRecordBuffer circuit(10);
        circuit.setInt16(0, static_cast<std::int16_t>(i));
        // 1.26, 2.52 and 3.78 print with one decimal as 1.3, 2.5 and 3.8.
        circuit.setDouble(2, i * 1.26);
        PrintRecord(circuit, "circuit.prn", true);
    }
    PrintRecordBuffer note(41);
    note.setText(0, 40, "Supply 45 °C");
    PrintRecord(note, "note.prn", true);
    ASSERT_TRUE(EndPrintRun());

    ASSERT_TRUE(ConvertPrintout(templateFolder, work, output));
    const std::string rtf = converted();
    // No engine error line reached the document, and every bar and marker byte was consumed. The
    // characters &, { and } and the non-ASCII characters come out as \' escapes.
    EXPECT_TRUE(groupsBalanced(rtf)) << rtf;
    EXPECT_EQ(rtf.find("non "), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find('|'), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find('\x9D'), std::string::npos) << rtf;
    for (const char* expected :
         {"{\\pard\\b Rossi \\'26 Figli \\'7best\\'7d\\par}", "{\\pard Citt\\'e0 di \\'d8rsted\\par}",
          "\\intbl {\\fs18 1\\cell 1.3\\cell }\\pard \\intbl \\row \\pard\r\n",
          "\\intbl {\\fs18 3\\cell 3.8\\cell }\\pard \\intbl \\row \\pard\r\n", "Supply 45 \\'b0C "})
        EXPECT_NE(rtf.find(expected), std::string::npos) << expected << "\n" << rtf;
    // The document still ends with the closing added to the opening.
    EXPECT_EQ(rtf.substr(rtf.size() - 7), " \r\n}}\r\n");
    // The last progress report has an empty title and 100 percent.
    EXPECT_EQ(ui->progressShown.back(), " 100");
}
