#pragma once
// The designer's own lists: the tables of a shipped database the designer may
// change (floor coverings, the material archive and the floor and ceiling
// library of the data database; room descriptions and bill attachments of
// the program-data database). The shipped file is never written, not even
// in a build tree: the program works on a copy in the "lists" folder of its
// state folder (beside the program in a build tree or a portable copy, else
// in the per-user data folder), made from the shipped file at first use.
//
// When the shipped file changes (a new version of the program), the start-up
// brings the copy up to it: a row the shipped file gained is added; a row the
// designer left as it was shipped takes the new shipped values; a row the
// designer added, changed or deleted stays as the designer left it. The copy
// remembers which rows came shipped, and with which values, in a table of its
// own. The program's own tables (messages, conversions) are replaced by the
// shipped ones. The designer's new rows with generated numbers get them from
// 100001 up, so the numbers of rows a later version ships never meet them.

#include <cstdint>
#include <string>
#include <vector>

namespace lumivara {

class Database;

struct DesignerTable {
    std::string name;
    // The SQL expression that tells its rows apart; rows sharing a key are one unit.
    std::string key;
    // A table whose rows of the same key go with the unit (a structure's layers).
    std::string child, childKey;
    // A number the table generates, which says nothing about the row: left
    // out when rows are compared or copied.
    std::string generatedKey;
};

struct DesignerDatabase {
    std::string fileName;
    std::vector<DesignerTable> tables;
};

const DesignerDatabase& dataDatabaseLists();
const DesignerDatabase& programDataLists();

// Where the copies lie: the "lists" folder of the state folder.
std::string designerListsFolder(const std::string& stateFolder);

// The designer's numbers begin above this one in a copy.
inline constexpr std::int64_t kDesignerNumbersAbove = 100000;

// The copy of `shippedPath` in `stateFolder`/lists, made when missing and
// brought up to the shipped file; the shipped path itself when no copy can be
// made (the file then opens as shipped, read-only where it is installed).
std::string designerListsFile(const std::string& shippedPath, const std::string& stateFolder,
                              const DesignerDatabase& lists);

// Brings the copy up to the shipped file, in one transaction; nothing when it
// already was merged with this very shipped file.
void mergeShippedLists(Database& copy, const std::string& shippedPath, const DesignerDatabase& lists);

// The copy's lists become the shipped ones again: the designer's rows and
// changes are gone. DatabaseError when the copy cannot be written.
void resetDesignerLists(const std::string& copyPath, const std::string& shippedPath, const DesignerDatabase& lists);

} // namespace lumivara
