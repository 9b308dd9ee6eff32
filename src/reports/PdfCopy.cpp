#include "reports/PdfCopy.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"
#include "reports/ConvertPrintout.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace lumivara {

namespace {

bool isExecutableFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// A file URL for the profile folder: every byte but the unreserved ones and
// "/" percent-encoded, so that a temporary folder with spaces still works.
std::string fileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// Runs the program with its output discarded and waits; false when it could
// not be started.
bool runAndWait(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
    return true;
}

} // namespace

std::string findPdfConverter() {
    const char* path = std::getenv("PATH");
    for (const char* name : {"soffice", "libreoffice"}) {
        std::istringstream folders(path ? path : "");
        for (std::string folder; std::getline(folders, folder, ':');)
            if (!folder.empty() && isExecutableFile(fs::path(folder) / name))
                return (fs::path(folder) / name).string();
    }
    return {};
}

PdfCopyJob::PdfCopyJob(const std::string& converter, const std::string& rtfPath, std::string target)
    : program_(converter), rtfPath_(rtfPath), target_(std::move(target)) {
    const fs::path work(work_.path());
    arguments_ = {"-env:UserInstallation=" + fileUrl((work / "profile").string()),
                  "--headless",
                  "--norestore",
                  "--convert-to",
                  "pdf",
                  "--outdir",
                  work.string(),
                  rtfPath};
    produced_ = (work / fs::path(rtfPath).stem()).string() + ".pdf";
}

bool PdfCopyJob::finish() {
    std::string content;
    if (!readFile(produced_, content) || content.rfind("%PDF", 0) != 0) {
        showMessageWithPath(94002_msg, rtfPath_);
        return false;
    }
    if (!writeFileAtomically(target_, content)) {
        showMessageWithPath(3650_msg, target_);
        return false;
    }
    showMessageWithPath(81_msg, target_);
    offerToOpenDocument(target_);
    return true;
}

std::string requirePdfConverter(const std::string& rtfPath) {
    std::string converter = findPdfConverter();
    if (converter.empty())
        showMessageWithPath(94001_msg, rtfPath);
    return converter;
}

bool writePdfCopy(const std::string& rtfPath, const std::string& target) {
    const std::string converter = requirePdfConverter(rtfPath);
    if (converter.empty())
        return false;
    PdfCopyJob job(converter, rtfPath, target);
    userInterface().progress(msg(94003_msg), 0);
    const bool ran = runAndWait(job.program(), job.arguments());
    userInterface().progress("", 100);
    if (!ran) {
        showMessageWithPath(94002_msg, rtfPath);
        return false;
    }
    return job.finish();
}

bool isPdfPath(const std::string& path) {
    return upperAscii(fs::path(path).extension().string()) == ".PDF";
}

std::string rtfBesidePdf(const std::string& pdfPath) {
    return std::filesystem::path(pdfPath).replace_extension(".rtf").string();
}

} // namespace lumivara
