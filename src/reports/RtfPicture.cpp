/*
 * Builds an RTF JPEG picture group whose \binN count is the byte length, so a lexer that honours
 * \binN skips the picture bytes whole.
 */
#include "reports/RtfPicture.h"

namespace lumivara {

std::string jpegPictureGroup(const std::string& jpegBytes, const std::string& width, const std::string& height) {
    std::string group = "{\\pict\\picscalex100\\picscaley100";
    if (!width.empty() || !height.empty())
        group += "\\picwgoal" + width + "\\pichgoal" + height;
    group += "\\jpegblip\\bin" + std::to_string(jpegBytes.size()) + " ";
    group += jpegBytes;
    group += "}";
    return group;
}

} // namespace lumivara
