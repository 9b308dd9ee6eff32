#pragma once
// Reading a file that must be an ordinary file. Opening a FIFO blocks until a
// writer comes, a device such as /dev/zero never ends, and a directory or a
// dangling link reads as nothing: each would pass for an empty or endless
// file. They are told apart before anything is opened.

#include <string>

namespace lumivara {

enum class RegularFileRead {
    Read,       // `content` holds the whole file
    Missing,    // no such name
    NotRegular, // a directory, FIFO, device, socket or dangling link
    Unreadable, // a regular file that could not be read
};

RegularFileRead readRegularFile(const std::string& path, std::string& content);

} // namespace lumivara
