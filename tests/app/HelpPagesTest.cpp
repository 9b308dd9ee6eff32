// The help pages shipped in the suite tree: every topic the windows open has
// a page in every language, and no page links to a missing file or anchor.

#include "TestSupport.h"

#include "app/Help.h"
#include "app/Messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace lumivara;
using namespace lumivara::test;
namespace fs = std::filesystem;

namespace {

// The topic keys the windows and the Help menu open.
const std::vector<std::string> kTopics{
    "mirador",  "Dati_generali", "PR000900",   "PR001500",         "PR001301",   "PR001600",   "PR001900",
    "PR000800", "PR000300",      "Collettori", "Resa_del_sistema", "igro000100", "igro000200", "Stampe"};

fs::path pagesFolder(int language) { return fs::path(suiteDir()) / helpFolderName(language) / "Guida_Lumivara"; }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Well-formed UTF-8: every lead byte followed by the continuation bytes it
// announces (overlong forms are not looked for).
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += length;
    }
    return true;
}

bool isRelativeLink(const std::string& target) {
    return !target.empty() && target.find(':') == std::string::npos && target.front() != '/';
}

// The problems of one page's links: a missing file, or a "#name" that the
// target page does not define.
std::vector<std::string> brokenLinks(const fs::path& page) {
    static const std::regex link(R"re((?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    const std::string text = readFile(page);
    std::vector<std::string> broken;
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
        const std::string target = (*it)[1];
        if (!isRelativeLink(target))
            continue;
        const auto hash = target.find('#');
        const fs::path file = hash == 0 ? page : page.parent_path() / target.substr(0, hash);
        if (!fs::is_regular_file(file)) {
            broken.push_back(target);
            continue;
        }
        if (hash != std::string::npos &&
            readFile(file).find("id=\"" + target.substr(hash + 1) + "\"") == std::string::npos)
            broken.push_back(target);
    }
    return broken;
}

} // namespace

TEST(HelpPages, EveryTopicHasAPageInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const fs::path folder = pagesFolder(language);
        const std::string index = readFile(folder / "index.htm");
        EXPECT_FALSE(index.empty()) << folder;
        for (const auto& topic : kTopics) {
            EXPECT_NE(index.find("href=\"" + topic + ".htm\""), std::string::npos) << folder << " index: " << topic;
            const std::string page = helpFileOfAddress(helpAddress(suiteDir(), language, topic));
            EXPECT_EQ(fs::path(page), folder / (topic + ".htm"));
            EXPECT_TRUE(fs::is_regular_file(page)) << page;
        }
    }
}

TEST(HelpPages, PagesAreUtf8AndTheirLinksResolve) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const fs::path folder = pagesFolder(language);
        if (!fs::is_directory(folder)) {
            ADD_FAILURE() << "missing " << folder;
            continue;
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".htm")
                continue;
            const std::string text = readFile(entry.path());
            EXPECT_TRUE(isUtf8(text)) << entry.path();
            EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos) << entry.path();
            for (const auto& target : brokenLinks(entry.path()))
                ADD_FAILURE() << entry.path() << " links to missing " << target;
        }
    }
}
