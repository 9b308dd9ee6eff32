#include "heatloss/HeatLossFiles.h"

#include "app/FileOps.h"
#include "app/JsonDepth.h"
#include "app/Messages.h"
#include "app/RegularFile.h"
#include "heatloss/ElementChecks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <type_traits>
#include <variant>

namespace lumivara {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kLengthBytes = 8;
// A dataset is an object of arrays of rows: three levels.
constexpr int kDeepestBlock = 8;

// Key of an archive dataset's auto-increment counter: the highest code
// ever given, which a code of a deleted row keeps from being given again.
constexpr const char* kAutoIncrementKey = "autoIncrement";

template <class Record>
Json datasetJson(const std::vector<Record>& rows) {
    Json fields = Json::array();
    for (const auto& field : Record::fields())
        fields.push_back(field.name);
    Json data = Json::array();
    for (const Record& row : rows) {
        Json values = Json::array();
        for (const auto& field : Record::fields())
            std::visit([&](auto member) { values.push_back(row.*member); }, field.member);
        data.push_back(std::move(values));
    }
    return Json{{"fields", fields}, {"rows", data}};
}

template <class Record>
void appendDataset(std::string& out, const std::vector<Record>& rows) {
    out += frameBlock(datasetJson(rows).dump());
}

template <class Record>
void appendCodedDataset(std::string& out, const std::vector<Record>& rows, std::int64_t lastCode) {
    Json dataset = datasetJson(rows);
    dataset[kAutoIncrementKey] = lastCode;
    out += frameBlock(dataset.dump());
}

// Reads the blocks of a file in order; any fault of the framing throws.
class BlockReader {
public:
    BlockReader(const std::string& path, std::string content) : path_(path), content_(std::move(content)) {}

    Json next() {
        if (content_.size() - offset_ < kLengthBytes)
            throw HeatLossFileError(path_, "block length cut short");
        std::uint64_t length = 0;
        for (std::size_t i = kLengthBytes; i-- > 0;)
            length = (length << 8) | static_cast<unsigned char>(content_[offset_ + i]);
        offset_ += kLengthBytes;
        if (length > content_.size() - offset_)
            throw HeatLossFileError(path_, "block longer than the file");
        const std::string payload = content_.substr(offset_, length);
        offset_ += length;
        if (jsonNestedDeeperThan(payload, kDeepestBlock))
            throw HeatLossFileError(path_, "block nested too deeply");
        Json parsed = Json::parse(payload, nullptr, false);
        if (parsed.is_discarded())
            throw HeatLossFileError(path_, "block is not JSON");
        return parsed;
    }
    void expectEnd() const {
        if (offset_ != content_.size())
            throw HeatLossFileError(path_, "bytes after the last block");
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string content_;
    std::size_t offset_ = 0;
};

// Whole numbers beyond this are not kept exactly by a double; every code
// and count of the files stays far below it.
constexpr double kLargestWhole = 9007199254740991.0;

// Why a value does not fit the field, or nothing when it was stored in `row`.
template <class Record>
std::optional<MessageId> readValue(Record& row, const RecordField<Record>& field, const Json& value,
                                   bool nullAllowed) {
    std::optional<MessageId> problem;
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(row.*member)>;
            if (value.is_null()) {
                // An empty field keeps the record's default where that is a value of its own.
                if (!nullAllowed && !std::is_same_v<Value, std::string>)
                    problem = 99002_msg;
                return;
            }
            if constexpr (std::is_same_v<Value, std::string>) {
                if (!value.is_string())
                    problem = 99002_msg;
                else
                    row.*member = value.template get<std::string>();
            } else {
                const double number = value.is_number() ? value.template get<double>() : NAN;
                if (!std::isfinite(number))
                    problem = 99002_msg;
                else if (std::is_integral_v<Value> && (std::floor(number) != number || std::fabs(number) > kLargestWhole))
                    problem = 99003_msg;
                else
                    row.*member = static_cast<Value>(number);
            }
        },
        field.member);
    return problem;
}

template <class Record>
std::string textOf(const Json& values, const std::vector<const RecordField<Record>*>& columns, const char* name) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] && std::string_view(columns[i]->name) == name)
            return values[i].is_string() ? values[i].template get<std::string>() : values[i].dump();
    return "?";
}

// Where a value lies: room and element for the element table, the row's
// position for the archive's datasets.
template <class Record>
std::string rowLocation(const Json& values, const std::vector<const RecordField<Record>*>& columns,
                        std::size_t index, const char* field) {
    if constexpr (std::is_same_v<Record, ElementRow>)
        return elementLocation(textOf(values, columns, "Ambiente"), textOf(values, columns, "ID"),
                               textOf(values, columns, "Descrizione"), field);
    else
        return msg(89009_msg) + " " + std::to_string(index + 1) + ", " + msg(99011_msg) + " " + field;
}

// The columns of a dataset by name, in the file's order; a column the
// program does not know is ignored (nullptr). With `complete`, every field
// that is not computed must be there: a renamed or missing column would
// otherwise read as zeros.
template <class Record>
std::vector<const RecordField<Record>*> columnsOf(const BlockReader& reader, const Json& names, bool complete) {
    std::vector<const RecordField<Record>*> columns;
    for (const Json& name : names) {
        if (!name.is_string())
            throw HeatLossFileError(reader.path(), "field name is not text");
        const RecordField<Record>* found = nullptr;
        for (const auto& field : Record::fields())
            if (field.name == name.get<std::string>())
                found = &field;
        if (found && std::find(columns.begin(), columns.end(), found) != columns.end())
            throw HeatLossFileError(reader.path(), msg(99008_msg) + ": " + found->name);
        columns.push_back(found);
    }
    for (const auto& field : Record::fields())
        if (complete && !field.computed && std::find(columns.begin(), columns.end(), &field) == columns.end())
            throw HeatLossFileError(reader.path(), msg(99007_msg) + ": " + field.name);
    return columns;
}

template <class Record>
std::vector<Record> readDataset(BlockReader& reader, const Json& dataset, bool complete = false) {
    if (!dataset.is_object() || !dataset.contains("fields") || !dataset.contains("rows") ||
        !dataset["fields"].is_array() || !dataset["rows"].is_array())
        throw HeatLossFileError(reader.path(), "dataset without fields and rows");
    const auto columns = columnsOf<Record>(reader, dataset["fields"], complete);
    std::vector<Record> rows;
    for (const Json& values : dataset["rows"]) {
        if (!values.is_array() || values.size() != columns.size())
            throw HeatLossFileError(reader.path(), "row does not match the fields");
        Record row;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i])
                if (auto problem = readValue(row, *columns[i], values[i], columns[i]->computed || !complete))
                    throw HeatLossFileError(reader.path(), rowLocation(values, columns, rows.size(), columns[i]->name) +
                                                               ": " + msg(*problem));
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class Record>
std::vector<Record> readDataset(BlockReader& reader) {
    return readDataset<Record>(reader, reader.next());
}

// The rows and the counter of an archive dataset; a file written without
// the counter gives the highest code present.
template <class Record>
std::vector<Record> readCodedDataset(BlockReader& reader, std::int64_t& lastCode) {
    const Json dataset = reader.next();
    std::vector<Record> rows = readDataset<Record>(reader, dataset);
    lastCode = 0;
    if (dataset.is_object() && dataset.contains(kAutoIncrementKey)) {
        const Json& counter = dataset[kAutoIncrementKey];
        if (!counter.is_number_integer())
            throw HeatLossFileError(reader.path(), std::string("whole number expected in ") + kAutoIncrementKey);
        lastCode = counter.get<std::int64_t>();
    }
    lastCode = highestCode(rows, lastCode);
    return rows;
}

// The file's bytes, or nothing when it does not exist. Only a regular file
// is read: a FIFO would block, a device never end, a folder or a dangling
// link pass for an empty table.
std::optional<BlockReader> openBlocks(const std::string& path) {
    std::string content;
    switch (readRegularFile(path, content)) {
    case RegularFileRead::Missing: return std::nullopt;
    case RegularFileRead::NotRegular: throw HeatLossFileError(path, msg(99001_msg));
    case RegularFileRead::Unreadable: throw HeatLossFileError(path, "cannot be read");
    case RegularFileRead::Read: break;
    }
    return BlockReader(path, std::move(content));
}

} // namespace

std::string frameBlock(const std::string& payload) {
    std::string out;
    std::uint64_t length = payload.size();
    for (std::size_t i = 0; i < kLengthBytes; ++i, length >>= 8)
        out.push_back(static_cast<char>(length & 0xFF));
    return out + payload;
}

HeatLossFileError::HeatLossFileError(const std::string& path, const std::string& reason)
    : std::runtime_error(msg(99000_msg) + ": " + path + " (" + reason + ")"), path_(path), reason_(reason) {}

std::vector<ElementRow> readElementFile(const std::string& path) {
    auto reader = openBlocks(path);
    if (!reader)
        return {};
    auto rows = readDataset<ElementRow>(*reader, reader->next(), true);
    reader->expectEnd();
    if (auto problem = elementTableProblem(rows))
        throw HeatLossFileError(path, *problem);
    return rows;
}

HeatLossArchive readArchiveFile(const std::string& path) {
    auto reader = openBlocks(path);
    if (!reader)
        return {};
    HeatLossArchive archive;
    archive.exposures = readCodedDataset<Exposure>(*reader, archive.lastExposureCode);
    archive.structures = readCodedDataset<Structure>(*reader, archive.lastStructureCode);
    archive.layers = readDataset<Layer>(*reader);
    reader->expectEnd();
    return archive;
}

std::string elementFileBytes(const std::vector<ElementRow>& rows) {
    std::string out;
    appendDataset(out, rows);
    return out;
}

bool writeElementFile(const std::string& path, const std::vector<ElementRow>& rows) {
    return writeFileAtomically(path, elementFileBytes(rows));
}

bool writeArchiveFile(const std::string& path, const HeatLossArchive& archive) {
    std::string out;
    appendCodedDataset(out, archive.exposures, archive.lastExposureCode);
    appendCodedDataset(out, archive.structures, archive.lastStructureCode);
    appendDataset(out, archive.layers);
    return writeFileAtomically(path, out);
}

std::string keepAside(const std::string& path) {
    const std::string aside = path + ".bak";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    return error ? std::string() : aside;
}

} // namespace lumivara
