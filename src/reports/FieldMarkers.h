#pragma once
// Filling the field markers of one template line. A record marker is the
// byte 0x9D, a type letter and digits:
//   $w  string of capacity w      C w  one character (w bytes)
//   Iw  16-bit integer            Rw[:d]  double, d decimals, width w + 1
//   Lw  file name: the file's text is inserted, else the name is printed
//   T   double, left-aligned; a quantity letter (D J K M P Q S V W l m v w)
//       with one width digit, a separator and a unit digit prints as "R"
//       with 2 decimals; c i r s t print nothing and read nothing.
// Header lines carry unit labels: 0x9F, a quantity letter and a unit digit.

#include "reports/PrintRecordBuffer.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lumivara {

inline constexpr char kFieldMarker = '\x9D';
inline constexpr char kUnitLabelMarker = '\x9F';

// Reads the fields of a record in order; bytes past its end read as zero,
// as in the zero-filled records of the generators.
class RecordCursor {
public:
    explicit RecordCursor(const PrintRecordBuffer& record) : record_(record) {}
    unsigned char byte(std::size_t ahead = 0) const;
    // The text character at the current position.
    char32_t character() const;
    // The characters of a length-prefixed string.
    std::u32string lengthPrefixed(std::size_t capacity) const;
    double real() const;
    int integer16() const;
    void advance(std::size_t count) { position_ += count; }

private:
    const PrintRecordBuffer& record_;
    std::size_t position_ = 0;
};

struct MarkerOptions {
    bool blankZeros = true;
    // Relative names of "L" files are read from this folder.
    std::string fileFolder;
};

// The line filled from the record as it goes into the printout list: the
// template's own bytes as they are, the fields' characters escaped (see
// appendPrintoutCharacter), trailing blanks removed. The line comes cut and
// padded; its last character is never examined.
std::string fillRecordLine(std::string_view line, RecordCursor& record, const MarkerOptions& options);

// No unit table exists: every unit-label marker with its two characters
// becomes blanks.
std::string blankUnitLabels(std::string line);

} // namespace lumivara
