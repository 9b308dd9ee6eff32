#include "heatloss/HeatLossFiles.h"

#include "app/FileOps.h"
#include "app/Messages.h"

#include <nlohmann/json.hpp>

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

template <class Record>
void readValue(const BlockReader& reader, Record& row, const RecordField<Record>& field, const Json& value) {
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(row.*member)>;
            if (value.is_null())
                return; // an empty field keeps the record's default
            if constexpr (std::is_same_v<Value, std::string>) {
                if (!value.is_string())
                    throw HeatLossFileError(reader.path(), std::string("text expected in ") + field.name);
                row.*member = value.template get<std::string>();
            } else {
                if (!value.is_number())
                    throw HeatLossFileError(reader.path(), std::string("number expected in ") + field.name);
                const double number = value.template get<double>();
                if (!std::isfinite(number))
                    throw HeatLossFileError(reader.path(), std::string("number out of range in ") + field.name);
                row.*member = static_cast<Value>(number);
            }
        },
        field.member);
}

// Fields are matched by name: a field the file lacks keeps its default, a
// field the program does not know is ignored.
template <class Record>
std::vector<Record> readDataset(BlockReader& reader, const Json& dataset) {
    if (!dataset.is_object() || !dataset.contains("fields") || !dataset.contains("rows") ||
        !dataset["fields"].is_array() || !dataset["rows"].is_array())
        throw HeatLossFileError(reader.path(), "dataset without fields and rows");
    const Json& names = dataset["fields"];
    std::vector<const RecordField<Record>*> columns;
    for (const Json& name : names) {
        if (!name.is_string())
            throw HeatLossFileError(reader.path(), "field name is not text");
        const RecordField<Record>* found = nullptr;
        for (const auto& field : Record::fields())
            if (field.name == name.get<std::string>())
                found = &field;
        columns.push_back(found);
    }
    std::vector<Record> rows;
    for (const Json& values : dataset["rows"]) {
        if (!values.is_array() || values.size() != columns.size())
            throw HeatLossFileError(reader.path(), "row does not match the fields");
        Record row;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i])
                readValue(reader, row, *columns[i], values[i]);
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

// The file's bytes, or nothing when it does not exist.
std::optional<BlockReader> openBlocks(const std::string& path) {
    if (!fileExists(path))
        return std::nullopt;
    std::string content;
    if (!readFile(path, content))
        throw HeatLossFileError(path, "cannot be read");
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
    : std::runtime_error(msg(91000_msg) + ": " + path + " (" + reason + ")"), path_(path) {}

std::vector<ElementRow> readElementFile(const std::string& path) {
    auto reader = openBlocks(path);
    if (!reader)
        return {};
    auto rows = readDataset<ElementRow>(*reader);
    reader->expectEnd();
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

bool writeElementFile(const std::string& path, const std::vector<ElementRow>& rows) {
    std::string out;
    appendDataset(out, rows);
    return writeFileAtomically(path, out);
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
