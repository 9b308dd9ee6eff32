#pragma once
// Whether the program may change a user's file where it lies. SQLite needs
// to write the file and to create its journal beside it; the system's own
// check lets root write anything, so the permission bits decide too.

#include <string>

namespace lumivara {

// True when the file and its folder may be written by this user, each has a
// write permission bit set at all (a file no one may write is left alone by
// root as well), and the file is not part of an installed suite (whose
// shipped files are never written).
bool mayChangeInPlace(const std::string& path);

} // namespace lumivara
