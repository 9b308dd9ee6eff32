/*
 * Builds the page header group. The logo comes first, fitted into a fixed box. Then comes the
 * firm's name in bold, followed by its non-empty address and contact lines, each escaped with
 * rtfFieldText. A bordered empty paragraph closes the group.
 */
#include "reports/FirmLetterhead.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "reports/JpegSize.h"
#include "reports/RtfMerge.h"
#include "reports/RtfPicture.h"

namespace lumivara {

namespace {

// The logo's place at the top of the page, in twips (4.4 x 1.6 cm).
constexpr PictureSize kLogoBox{2500, 900};

std::string logoPicture(const std::string& path) {
    std::string bytes;
    if (path.empty() || !readFile(path, bytes))
        return {};
    const auto size = jpegSize(bytes);
    if (!size)
        return {};
    // An 800 × 600 picture scales by min(3.125, 1.5) = 1.5, giving 1200 × 900 twips.
    const PictureSize fitted = fittedSize(*size, kLogoBox);
    return jpegPictureGroup(bytes, std::to_string(fitted.width), std::to_string(fitted.height)) + "\\par ";
}

} // namespace

std::string firmLetterhead(const FirmDetails& firm) {
    if (firm.name.empty())
        return {};
    // The name is required; any other line may be missing and is then skipped.
    std::string lines = "{\\b\\fs22 " + rtfFieldText(firm.name) + "}";
    if (!firm.address.empty())
        lines += "\\line " + rtfFieldText(firm.address);
    const std::pair<MessageId, const std::string*> contacts[] = {
        {99804_msg, &firm.phone}, {99805_msg, &firm.email}, {99806_msg, &firm.vatNumber}};
    for (const auto& [label, value] : contacts)
        if (!value->empty())
            lines += "\\line " + rtfFieldText(msg(label) + ": " + *value);
    // The bottom border on the small last paragraph draws the rule between the header and the page
    // text.
    return "{\\header\\pard\\plain\\qr\\f0\\fs16 " + logoPicture(firm.logo) + lines +
           "\\par\\pard\\plain\\sa120\\brdrb\\brdrs\\brdrw10\\fs8\\par}\r\n";
}

} // namespace lumivara
