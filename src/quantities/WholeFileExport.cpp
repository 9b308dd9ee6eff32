#include "quantities/WholeFileExport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/OutputPaths.h"
#include "app/UserInterface.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace lumivara::quantities {

namespace {

// Whether the path names one of the database files open on the connection.
bool isOpenDatabaseFile(Database& project, const std::string& path) {
    auto files = project.prepare("PRAGMA database_list");
    while (files.step()) {
        const std::string file = files.getText(2);
        if (!file.empty() && sameFile(path, file))
            return true;
    }
    return false;
}

} // namespace

WholeFileExport::WholeFileExport(Database& project, std::string target) : target_(std::move(target)) {
    if (isOpenDatabaseFile(project, target_)) {
        showMessageWithPath(95050_msg, target_);
        return;
    }
    if (const auto problem = outputPathProblem(target_)) {
        userInterface().showMessageText(*problem);
        return;
    }
    temporary_ = createTemporaryBeside(target_);
    if (temporary_.empty())
        showMessageWithPath(3650_msg, target_);
}

WholeFileExport::~WholeFileExport() { discard(); }

void WholeFileExport::discard() {
    if (temporary_.empty())
        return;
    std::error_code ec;
    fs::remove(temporary_, ec);
    temporary_.clear();
}

bool WholeFileExport::write(const std::string& content) {
    if (!ready())
        return false;
    std::ofstream out(temporary_, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    return out ? true : fail();
}

bool WholeFileExport::commit() {
    if (!ready())
        return false;
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec)
        return fail();
    temporary_.clear();
    return true;
}

bool WholeFileExport::fail() {
    discard();
    showMessageWithPath(3650_msg, target_);
    return false;
}

} // namespace lumivara::quantities
