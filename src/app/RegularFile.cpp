#include "app/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumivara {

RegularFileRead readRegularFile(const std::string& path, std::string& content) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT || errno == ENOTDIR ? RegularFileRead::Missing : RegularFileRead::Unreadable;
    struct stat target {};
    // A link is followed; one that leads nowhere is not a missing file.
    if (::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode))
        return RegularFileRead::NotRegular;
    // Without blocking, and checked again on the open file: the name may have
    // been replaced by a FIFO between the two looks.
    const int in = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return RegularFileRead::Unreadable;
    struct stat opened {};
    if (::fstat(in, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(in);
        return RegularFileRead::NotRegular;
    }
    content.clear();
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(in, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(in);
            return RegularFileRead::Unreadable;
        }
        if (got == 0)
            break;
        content.append(block, static_cast<std::size_t>(got));
    }
    ::close(in);
    return RegularFileRead::Read;
}

} // namespace lumivara
