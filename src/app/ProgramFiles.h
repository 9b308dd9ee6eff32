#pragma once
// The program's own files: the databases, settings, templates and help of
// the suite tree, and the files the program keeps in its state folder. An
// output the user names must never land on one of them (every later command
// would fail on the overwritten database).

#include <string>

namespace lumivara {

// True when the path, after symbolic links, is the same file (device and
// inode, so hard links count) as a file of the suite tree, of the program
// folder, of the state folder or the language setting. The projects folders
// inside them hold the user's own files and are left out.
bool isProgramFile(const std::string& path);

} // namespace lumivara
