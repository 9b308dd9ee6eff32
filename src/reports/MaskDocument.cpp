#include "reports/MaskDocument.h"

#include "app/FileOps.h"
#include "reports/Directive.h"
#include "reports/PrintoutList.h"

#include <fstream>

namespace lumivara {

namespace {

void writeMaskFile(const std::string& folder, const std::string& fileName, std::string_view text) {
    if (fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        return;
    std::ofstream(pathIgnoringCase(folder, fileName), std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The text from the cursor up to and including `terminator` (or the end).
std::string_view textThrough(TextCursor& in, char terminator) {
    const std::string_view text = in.text();
    const std::size_t start = in.position();
    const std::size_t found = text.find(terminator, start);
    const std::size_t end = found == std::string_view::npos ? text.size() : found + 1;
    in.moveTo(end);
    return text.substr(start, end - start);
}

// A sub-mask: text up to its FINEMASK tag, other tags left out. Stops at the
// "&" that ends the SPECIAL mask, left unread.
std::string subMaskText(TextCursor& in) {
    std::string text;
    while (!in.atEnd() && in.peek() != '&') {
        const char c = in.next();
        if (c != '<') {
            text += c;
            continue;
        }
        if (in.takeUntil('>') == "FINEMASK")
            break;
    }
    return text;
}

void writeSpecialMasks(std::string_view region, const std::string& folder) {
    TextCursor in(region);
    while (!in.atEnd() && in.peek() != '&') {
        if (in.next() != '<')
            continue;
        if (auto directive = readDirective(in); directive && !directive->argument.empty())
            writeMaskFile(folder, subMaskFileName(directive->argument), subMaskText(in));
    }
}

char maskTerminator(BlockKind kind) {
    if (kind == BlockKind::Mask)
        return '>';
    return kind == BlockKind::Table ? '$' : '&';
}

} // namespace

std::string maskFileName(std::string_view name) { return std::string(name.substr(0, 8)) + ".tem"; }

std::string subMaskFileName(std::string_view name) { return std::string(name) + ".tem"; }

void writeMaskFiles(std::string_view document, const std::string& folder) {
    TextCursor in(document);
    while (!in.atEnd()) {
        if (in.next() != '<')
            continue;
        const auto directive = readDirective(in);
        if (!directive)
            continue;
        const std::optional<BlockKind> kind = blockKindOf(directive->name);
        if (kind == BlockKind::Special) {
            writeSpecialMasks(textThrough(in, '&'), folder);
            continue;
        }
        if (!kind || kind == BlockKind::Text)
            continue;
        const std::string_view mask = textThrough(in, maskTerminator(*kind));
        if (!directive->argument.empty())
            writeMaskFile(folder, maskFileName(directive->argument), mask);
    }
}

} // namespace lumivara
