#pragma once
// A JPEG picture as an RTF picture group. The bytes go in after \binN as
// they are: the merge engine never reads a function's result again, so bytes
// that look like "{", "}" or "\" cannot break the document.

#include <string>

namespace lumivara {

// "{\pict\picscalex100\picscaley100\jpegblip\binN " + bytes + "}"; with a
// width and height (twips, as written in the template) the group also holds
// "\picwgoal" + width + "\pichgoal" + height before "\jpegblip".
std::string jpegPictureGroup(const std::string& jpegBytes, const std::string& width = {},
                             const std::string& height = {});

} // namespace lumivara
