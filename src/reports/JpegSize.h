#pragma once
// The pixel size of a JPEG file, read from its frame header, so that a
// picture of any shape can be fitted into a box of the document.

#include <optional>
#include <string>

namespace lumivara {

struct PictureSize {
    int width = 0, height = 0;
};

// Nothing when the bytes are no JPEG with a frame header.
std::optional<PictureSize> jpegSize(const std::string& bytes);

// The largest size of the picture's shape within the box (same units as the box).
PictureSize fittedSize(PictureSize picture, PictureSize box);

} // namespace lumivara
