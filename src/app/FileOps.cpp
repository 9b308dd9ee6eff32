#include "app/FileOps.h"

#include "app/TextOps.h"
#include "app/UserInterface.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara {

std::string createTemporaryBeside(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    const fs::path folder = fs::path(target).parent_path().empty() ? fs::path(".") : fs::path(target).parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            folder / (".lumivara-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part");
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate.string();
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

namespace {
// Makes a rename in the file's folder survive a crash.
void syncFolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}
} // namespace

bool copyFile(const std::string& source, const std::string& target) {
    if (!fileExists(source)) {
        showMessageWithPath(1506_msg, source);
        return false;
    }
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (!in)
        return false;
    const std::string temporary = createTemporaryBeside(target);
    std::FILE* out = temporary.empty() ? nullptr : std::fopen(temporary.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        std::error_code ec;
        if (!temporary.empty())
            fs::remove(temporary, ec);
        return false;
    }
    char block[2048];
    bool ok = true;
    for (;;) {
        std::size_t read = std::fread(block, 1, sizeof block, in);
        if (read > 0 && std::fwrite(block, 1, read, out) != read) {
            ok = false;
            break;
        }
        if (read < sizeof block) {
            ok = !std::ferror(in);
            break;
        }
    }
    std::fclose(in);
    ok = (std::fclose(out) == 0) && ok;
    std::error_code ec;
    if (ok)
        fs::rename(temporary, target, ec);
    if (!ok || ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool fileCanBeCreated(const std::string& path) {
    if (path.empty())
        return false;
    std::error_code ec;
    if (fs::exists(path, ec))
        return false;
    std::FILE* f = std::fopen(path.c_str(), "wx");
    if (!f)
        return false;
    std::fclose(f);
    return fs::remove(path, ec);
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

bool folderIsWritable(const std::string& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool writeFileAtomically(const std::string& path, const std::string& content) {
    const std::string temporary = createTemporaryBeside(path);
    if (temporary.empty())
        return false;
    const int out = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (out < 0) {
        std::error_code ec;
        fs::remove(temporary, ec);
        return false;
    }
    bool written = true;
    for (std::size_t done = 0; written && done < content.size();) {
        const ssize_t step = ::write(out, content.data() + done, content.size() - done);
        if (step < 0 && errno == EINTR)
            continue;
        written = step > 0;
        done += written ? static_cast<std::size_t>(step) : 0;
    }
    // The bytes reach the disk before the name does: after a crash the name
    // holds the old content or the new, never a torn or empty file.
    written = ::fsync(out) == 0 && written;
    written = ::close(out) == 0 && written;
    std::error_code ec;
    if (!written || (fs::rename(temporary, path, ec), ec)) {
        fs::remove(temporary, ec);
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool readFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return !in.bad();
}

std::string pathIgnoringCase(const std::string& folder, const std::string& name) {
    const fs::path exact = fs::path(folder) / name;
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact.string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (equalsIgnoreCase(it->path().filename().string(), name))
            return it->path().string();
    return exact.string();
}

} // namespace lumivara
