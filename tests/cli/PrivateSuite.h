#pragma once
// A private copy of the build's suite tree in a scratch folder, for tests
// that damage, lock or change the suite's own databases (never the build's).
// The databases are copies, the program a copy (it finds its suite beside
// its real path), everything else a link to the build's files.

#include "CliRun.h"

#include <filesystem>
#include <fstream>

namespace lumivara::test {

class PrivateSuite {
public:
    enum class Layout { buildTree, installed };

    PrivateSuite(const ScratchFolder& folder, Layout layout)
        : folder_(folder), root_(folder.path() / "suite"), data_(folder.path() / "userdata") {
        namespace fs = std::filesystem;
        fs::create_directories(root_);
        fs::create_directories(data_);
        for (const auto& entry : fs::directory_iterator(suiteDir())) {
            const std::string name = entry.path().filename().string();
            if (name == "ultimi.txt" || name == "drive1.int" || name.ends_with(".lock") || name.ends_with("-journal"))
                continue; // left by runs of the build tree
            if (name.ends_with(".db") || name == "lumivara-cli")
                fs::copy_file(entry.path(), root_ / name);
            else
                fs::create_symlink(entry.path(), root_ / name);
        }
        // An installed suite keeps the working catalog in the user's folder.
        if (layout == Layout::installed)
            std::ofstream(root_ / "installed.conf") << "\n";
    }

    std::string file(const std::string& name) const { return (root_ / name).string(); }
    std::string masterCatalog() const { return file("CQVZ.db"); }
    std::string workingCatalog() const { return (data_ / "Lumivara" / "CQVZ.db").string(); }

    CliResult run(const std::string& arguments) const {
        return runCli(folder_, arguments, "XDG_DATA_HOME='" + data_.string() + "'", root_.string());
    }

private:
    const ScratchFolder& folder_;
    std::filesystem::path root_, data_;
};

} // namespace lumivara::test
