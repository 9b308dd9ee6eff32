#pragma once
// Whether the data database (attached as "data" on the project connection,
// or the connection's own file when nothing is attached as "data") takes
// changes. The program works on the designer's copy (data/DesignerLists.h),
// which does, unless no copy could be made or another program keeps it
// locked; the windows that edit coverings, the material archive and the
// structure library ask before each change and change nothing when it does not.

namespace lumivara {

class Database;

// True when a change of the data database would reach the file. Tried for
// real (its header rewritten unchanged, then rolled back), so a write-protected
// file, a folder that takes no journal and a file another program keeps locked
// all count as not writable.
bool dataDatabaseWritable(Database& project);

// The same, telling the user with message 96050 when it is not writable.
bool ensureDataDatabaseWritable(Database& project);

} // namespace lumivara
