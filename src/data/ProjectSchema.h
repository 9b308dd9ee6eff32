#pragma once
// Bringing a project file of an older release up to the current schema.

#include <cstdint>
#include <string>

namespace lumivara {

class Database;

inline constexpr double kProjectRelease = 4.8;

struct SchemaUpgrade {
    double previousRelease = 0;
    bool upgraded = false;         // the conversion rows ran
    bool tablesAdded = false;      // a missing table was created or copied in
    bool heatLossReadable = true;  // the heat-loss companion of this file can be read
};

// Creates the tables an old file lacks, runs the conversion rows of the
// program-data database above the file's release, and copies the exposure
// increments in when missing; all in one transaction, so a failing statement
// leaves the file as it was (DatabaseError with that statement).
SchemaUpgrade upgradeProjectSchema(Database& project, Database& programData);

// Rooms are found by number in every per-room statement (the calculation's
// write-back, the bill's spacings): without an index each is a walk over the
// table, paid thousands of times on a large building. Files made before the
// index get it at the first open that can write them; one that cannot be
// written opens as it is, only slower.
void indexRoomNumbers(Database& project);

// The SQLite column type for a column type name of the conversion rows
// ("TEXT", "DOUBLE", "LONG", "YESNO", …) with its size when above 0;
// DatabaseError for an unknown name.
std::string sqliteColumnType(const std::string& typeName, std::int64_t size = 0);

} // namespace lumivara
