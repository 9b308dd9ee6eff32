#pragma once
// Reading outside JSON into project records, refusing rather than guessing:
// nesting deeper than a project ever needs, values that do not fit their
// column (a fraction into a whole number, a number beyond 64 bits, a text
// for a number) and references to rooms, manifolds, circuits or pipes that
// do not exist. Every refusal names the record (list, index, table and key)
// and the column, and shows at most a few dozen characters of the value.

#include "data/ProjectJson.h"
#include "data/ProjectRecords.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lumivara {

class CatalogLookups;

// Deeper nesting is refused before any value is built: a project is three levels deep.
inline constexpr int kMaxJsonDepth = 32;

// Parses the text; ProjectImportError when it is not JSON or too deeply nested.
nlohmann::ordered_json parseProjectText(const std::string& text);

// A record's place in the JSON, as messages name it.
struct RecordPlace {
    std::string list;       // "rooms", or "header" for a single object
    std::size_t index = 0;
    bool inList = true;
    std::string table;      // "TXAmbienti"
    std::string key;        // "Amb 12", empty when the object has none
    std::string text() const;
};

// The value as a message shows it: a few dozen characters at most.
std::string shortValueText(const nlohmann::ordered_json& value);

template <class Record>
Record readRecord(const nlohmann::ordered_json& object, const RecordPlace& place);

template <class Record>
std::vector<Record> readRecordList(const nlohmann::ordered_json& project, const char* list);

struct ImportedRecords {
    std::vector<Room> rooms;
    std::vector<Manifold> manifolds;
    std::vector<Circuit> circuits;
    std::vector<Passage> passages;
    std::vector<DefaultPassage> defaultPassages;
    std::vector<Roll> rolls;
    std::vector<AddedQuantity> billAdditions;
    std::vector<ChosenAlternative> billAlternatives;
};

// Refuses repeated keys and references that lead nowhere.
void checkReferences(const ImportedRecords& records, const CatalogLookups& catalog);

} // namespace lumivara
