/*
 * Walks the JPEG's segments from the start-of-image marker to the first frame header to read the
 * pixel size. It also scales a size to fit a box while keeping its proportions.
 */
#include "reports/JpegSize.h"

#include <algorithm>

namespace lumivara {

namespace {

int byteAt(const std::string& bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

int wordAt(const std::string& bytes, std::size_t i) { return byteAt(bytes, i) << 8 | byteAt(bytes, i + 1); }

// Start-of-frame markers: C0 to CF but for the Huffman (C4), arithmetic (CC)
// tables and the reserved C8.
bool isFrameHeader(int marker) { return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC; }

} // namespace

std::optional<PictureSize> jpegSize(const std::string& bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF)
            return std::nullopt;
        const int marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // Segment lengths are big-endian and count their own two bytes, hence the step of 2 +
        // length past the marker.
        const std::size_t length = static_cast<std::size_t>(wordAt(bytes, at + 2));
        if (isFrameHeader(marker)) {
            if (at + 9 > bytes.size())
                return std::nullopt;
            // After the marker and the length come one precision byte, then the height, then the
            // width, so the header needs 9 bytes from `at`.
            const PictureSize size{wordAt(bytes, at + 7), wordAt(bytes, at + 5)};
            return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
        }
        // A length below 2 cannot even cover its own bytes, so the data is not read as a JPEG.
        if (length < 2)
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

PictureSize fittedSize(PictureSize picture, PictureSize box) {
    if (picture.width <= 0 || picture.height <= 0)
        return box;
    const double scale = std::min(static_cast<double>(box.width) / picture.width,
                                  static_cast<double>(box.height) / picture.height);
    // A 4000 × 10 picture in a 2500 × 900 box scales by min(0.625, 90) = 0.625, giving 2500 × 6.
    // The floor of 1 keeps extreme shapes from vanishing.
    return {std::max(1, static_cast<int>(picture.width * scale)), std::max(1, static_cast<int>(picture.height * scale))};
}

} // namespace lumivara
