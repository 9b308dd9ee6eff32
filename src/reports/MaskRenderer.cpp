#include "reports/MaskRenderer.h"

#include "app/FileOps.h"
#include "app/TextOps.h"
#include "reports/Directive.h"
#include "reports/MaskDocument.h"
#include "reports/ReportText.h"

#include <algorithm>
#include <optional>

namespace lumivara {

namespace {

constexpr std::size_t kPrefixWindow = 14;

enum class PartEnd { Terminator, EndOfMask, BrokenReference };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Characters that may stand between the digits of a reference, so that a
// reference broken over a line end still reads as one number.
bool isReferenceSpace(char c) { return c == ' ' || c == '\0' || c == '\r' || c == '\n' || c == '\t'; }

class MaskWriter {
public:
    MaskWriter(std::string_view mask, std::string& out) : in_(mask), out_(out) {}

    // Moves to the part marker "<" + letter, copying the text before it when
    // asked; false when the mask has no such part.
    bool moveToPart(char letter, bool copyText) {
        while (!in_.atEnd()) {
            const char c = in_.next();
            if (c == '<' && in_.peek() == letter) {
                in_.next();
                return true;
            }
            if (copyText)
                out_ += c;
        }
        return false;
    }

    // Writes the mask with the values up to the point where its tags, joined,
    // read as the terminator; without a terminator to the mask's end.
    PartEnd writeMaskPart(const Values& values, std::optional<std::string_view> terminator) {
        std::string tags;
        while (!in_.atEnd()) {
            const char c = in_.next();
            if (c == '|') {
                if (!writeReference(values))
                    return PartEnd::BrokenReference;
            } else if (c == '<') {
                tags += readTag();
                if (terminator && tags == *terminator)
                    return PartEnd::Terminator;
            } else {
                out_ += c;
            }
        }
        return PartEnd::EndOfMask;
    }

    PartEnd writeTablePart(const std::vector<Values>& rows) {
        const std::size_t partStart = out_.size();
        std::optional<std::string> prefix;
        while (!in_.atEnd()) {
            const char c = in_.next();
            if (c == '|') {
                if (!writeReference({}))
                    return PartEnd::BrokenReference;
            } else if (c == '<') {
                readTag();
            } else if (c == '!') {
                prefix = takeRowPrefix(partStart);
            } else if (c == '$') {
                writeRows(rows, prefix);
                return PartEnd::Terminator;
            } else {
                out_ += c;
            }
        }
        return PartEnd::EndOfMask;
    }

private:
    std::string readTag() { return in_.takeUntil('>'); }

    // After the opening "|": digits up to the closing "|"; characters met
    // after the digits are written as they are, blanks excepted. False when
    // the mask ends inside the reference.
    bool writeReference(const Values& values) {
        std::size_t number = 0;
        bool afterDigits = false;
        while (!in_.atEnd()) {
            const char c = in_.next();
            if (c == '|') {
                if (number >= 1 && number <= values.size())
                    out_ += rtfEscapedHighBytes(trimSpaces(values[number - 1]));
                return true;
            }
            if (!afterDigits && isDigit(c)) {
                number = std::min<std::size_t>(number * 10 + static_cast<std::size_t>(c - '0'), 1'000'000'000);
            } else if (afterDigits || !isReferenceSpace(c)) {
                afterDigits = true;
                if (c != ' ')
                    out_ += c;
            }
        }
        return false;
    }

    // The text from the nearest "{" within the 14 characters before "!" is
    // taken out of the output: every row opens it, and closes it with "}".
    std::optional<std::string> takeRowPrefix(std::size_t partStart) {
        const std::size_t windowStart = std::max(partStart, out_.size() - std::min(out_.size(), kPrefixWindow));
        const std::size_t brace = out_.rfind('{');
        if (brace == std::string::npos || brace < windowStart)
            return std::nullopt;
        std::string prefix = out_.substr(brace);
        out_.erase(brace);
        return prefix;
    }

    void writeRows(const std::vector<Values>& rows, const std::optional<std::string>& prefix) {
        const std::size_t columns = rows.empty() ? 0 : rows.back().size();
        out_ += "\r\n";
        for (const Values& row : rows) {
            out_ += "\\intbl ";
            if (prefix)
                out_ += *prefix;
            for (std::size_t column = 0; column < columns; ++column)
                out_ += (column < row.size() ? rtfEscapedHighBytes(row[column]) : std::string()) + "\\cell ";
            out_ += prefix ? "}\\pard \\intbl \\row \\pard" : "\\pard \\intbl \\row \\pard";
            out_ += "\r\n";
        }
    }

    TextCursor in_;
    std::string& out_;
};

// The combined kinds: text, "<M" mask part up to <FM>, then either text and
// "<U" closing part up to <FMU> (MSKMSK), or text and "<T" table part, and
// for MSKTABMSK the "<U" closing part after it.
PartEnd renderCombined(MaskWriter& writer, BlockKind kind, const PrintoutBlock& block) {
    if (!writer.moveToPart('M', true))
        return PartEnd::EndOfMask;
    PartEnd end = writer.writeMaskPart(block.values, "FM");
    if (end == PartEnd::BrokenReference)
        return end;
    if (kind == BlockKind::MaskMask)
        return writer.moveToPart('U', true) ? writer.writeMaskPart(block.closingValues, "FMU") : end;
    if (!writer.moveToPart('T', true))
        return end;
    end = writer.writeTablePart(block.rows);
    if (end == PartEnd::BrokenReference || kind == BlockKind::MaskTable || !writer.moveToPart('U', false))
        return end;
    return writer.writeMaskPart(block.closingValues, "FMU");
}

PartEnd renderBlock(BlockKind kind, std::string_view mask, const PrintoutBlock& block, std::string& out) {
    MaskWriter writer(mask, out);
    if (kind == BlockKind::Mask)
        return writer.writeMaskPart(block.values, "FINEMASK");
    if (kind == BlockKind::Table)
        return writer.writeTablePart(block.rows);
    return renderCombined(writer, kind, block);
}

bool readMask(const std::string& folder, const std::string& fileName, std::string& mask) {
    return readFile(pathIgnoringCase(folder, fileName), mask);
}

void renderSpecial(const PageEntry& entry, const std::string& maskFolder, std::string& out) {
    for (const PrintoutBlock& block : entry.blocks)
        for (const SubMask& subMask : block.subMasks) {
            std::string mask;
            if (readMask(maskFolder, subMaskFileName(subMask.name), mask) &&
                MaskWriter(mask, out).writeMaskPart(subMask.values, std::nullopt) == PartEnd::BrokenReference)
                return;
        }
}

} // namespace

void renderEntry(const PageEntry& entry, const std::string& maskFolder, std::string& out) {
    if (entry.kind == BlockKind::Text) {
        for (const PrintoutBlock& block : entry.blocks)
            out += rtfEscapedHighBytes(block.text);
        return;
    }
    if (entry.kind == BlockKind::Special) {
        renderSpecial(entry, maskFolder, out);
        return;
    }
    std::string mask;
    if (!readMask(maskFolder, maskFileName(entry.name), mask))
        return;
    for (const PrintoutBlock& block : entry.blocks)
        if (renderBlock(entry.kind, mask, block, out) == PartEnd::BrokenReference)
            return;
}

} // namespace lumivara
