#pragma once
// The fixed-layout record a page generator hands to the print engine: a
// zero-filled block of bytes with length-prefixed strings, little-endian
// integers and doubles, and single characters at fixed offsets. Its layout
// must match, field by field, the markers of the page's template section.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace lumivara {

class PrintRecordBuffer {
public:
    explicit PrintRecordBuffer(std::size_t size, char fill = '\0');

    // A string of capacity n occupies n + 1 bytes: the length, then the text,
    // one byte per character. setText takes UTF-8 text of the user or the
    // catalog, raw (escaping is the print engine's), and keeps its first n
    // characters; a character outside Windows-1252 takes one byte too, a "?"
    // that characterAt() reads as the character itself.
    void setText(std::size_t offset, std::size_t capacity, std::string_view utf8);
    // Windows-1252 bytes as they are, cut at the capacity.
    void setRawText(std::size_t offset, std::size_t capacity, std::string_view bytes);
    void setInt16(std::size_t offset, std::int16_t value);
    void setInt32(std::size_t offset, std::int32_t value);
    void setDouble(std::size_t offset, double value);
    void setChar(std::size_t offset, char value);

    std::string_view bytes() const { return bytes_; }
    // The character a text byte stands for; zero beyond the record's end.
    char32_t characterAt(std::size_t offset) const;
    std::size_t size() const { return bytes_.size(); }

private:
    void setLittleEndian(std::size_t offset, std::uint64_t value, std::size_t width);
    // Throws std::out_of_range: a layout that does not fit its record is a
    // fault of the generator, never of the data.
    void checkRange(std::size_t offset, std::size_t width) const;
    // Writes the length byte and clears what the field held.
    void startText(std::size_t offset, std::size_t capacity, std::size_t length);

    std::string bytes_;
    // Characters outside Windows-1252, by the offset of their "?".
    std::map<std::size_t, char32_t> outsideCodePage_;
};

// Fills a record field after field, in the order of its template's markers,
// so that widening one field moves those after it with it. A field left
// empty is skipped, as zero bytes print nothing.
class RecordFields {
public:
    explicit RecordFields(PrintRecordBuffer& record) : record_(record) {}
    RecordFields& text(std::size_t capacity, std::string_view utf8 = {}) {
        record_.setText(at_, capacity, utf8);
        at_ += capacity + 1;
        return *this;
    }
    RecordFields& real(double value) {
        record_.setDouble(at_, value);
        at_ += 8;
        return *this;
    }
    RecordFields& int32(std::int32_t value) {
        record_.setInt32(at_, value);
        at_ += 4;
        return *this;
    }
    std::size_t offset() const { return at_; }

private:
    PrintRecordBuffer& record_;
    std::size_t at_ = 0;
};

} // namespace lumivara
