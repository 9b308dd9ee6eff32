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
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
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
