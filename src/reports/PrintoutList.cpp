#include "reports/PrintoutList.h"

#include "app/TextOps.h"
#include "reports/Directive.h"

#include <optional>

namespace lumivara {

namespace {

constexpr std::size_t kEntryNameLength = 15;
constexpr std::size_t kSubMaskNameLength = 10;

enum class ReadEnd { Done, Abandoned, EndOfList };

// The next step of a block, run only when the previous one completed.
template <typename Step>
ReadEnd then(ReadEnd previous, Step step) {
    return previous == ReadEnd::Done ? step() : previous;
}

class ListReader {
public:
    explicit ListReader(std::string_view list) : in_(list) {}

    std::vector<PageEntry> read() {
        std::optional<Directive> directive = nextDirective();
        while (directive)
            directive = readBlock(*directive);
        return std::move(entries_);
    }

private:
    // Only "<" followed by M, S or T can begin a directive of the list.
    std::optional<Directive> nextDirective() {
        while (!in_.atEnd()) {
            if (in_.next() != '<')
                continue;
            const char c = in_.peek();
            if (c != 'M' && c != 'S' && c != 'T')
                continue;
            if (auto directive = readDirective(in_))
                return directive;
        }
        return std::nullopt;
    }

    // Reads the block the directive opens; returns the directive after it.
    std::optional<Directive> readBlock(const Directive& directive) {
        const std::optional<BlockKind> kind = blockKindOf(directive.name);
        if (kind == BlockKind::Special)
            return readSpecial(directive.argument);
        if (!kind)
            return nextDirective();
        PrintoutBlock block;
        if (readBody(*kind, block) != ReadEnd::Abandoned)
            addBlock(directive.argument, *kind, std::move(block));
        return nextDirective();
    }

    ReadEnd readBody(BlockKind kind, PrintoutBlock& block) {
        switch (kind) {
        case BlockKind::Mask:
            return readValues(block.values, "FINEMASK");
        case BlockKind::Text:
            return readText(block.text);
        case BlockKind::Table:
            return readRows(block.rows);
        case BlockKind::MaskTable:
            return then(readMaskPart(block.values), [&] { return readTablePart(block.rows); });
        case BlockKind::MaskTableMask:
            return then(then(readMaskPart(block.values), [&] { return readTablePart(block.rows); }),
                        [&] { return readClosingAfterTable(block.closingValues); });
        case BlockKind::MaskMask:
            return then(readMaskPart(block.values),
                        [&] { return then(seekPart('U'), [&] { return readValues(block.closingValues, "FMU"); }); });
        case BlockKind::Special:
            break;
        }
        return ReadEnd::Done;
    }

    ReadEnd readMaskPart(Values& values) {
        return then(seekPart('M'), [&] { return readValues(values, "FM"); });
    }

    ReadEnd readTablePart(std::vector<Values>& rows) {
        return then(seekPart('T'), [&] { return readRows(rows); });
    }

    // The "<" that ends the table opens the closing mask when a "U" follows;
    // otherwise it begins the next directive.
    ReadEnd readClosingAfterTable(Values& values) {
        if (in_.peek() != '<' || in_.peek(1) != 'U')
            return ReadEnd::Done;
        in_.skip(2);
        return readValues(values, "FMU");
    }

    // A run of MSK sub-blocks; the first other directive ends it and is
    // handed back. "&" abandons only the sub-block it is met in.
    std::optional<Directive> readSpecial(const std::string& argument) {
        PrintoutBlock block;
        std::optional<Directive> directive;
        while ((directive = nextDirective()) && directive->name == "MSK") {
            SubMask subMask{directive->argument.substr(0, kSubMaskNameLength), {}};
            if (readValues(subMask.values, "FINEMASK") != ReadEnd::Abandoned)
                block.subMasks.push_back(std::move(subMask));
        }
        addBlock(argument, BlockKind::Special, std::move(block));
        return directive;
    }

    ReadEnd seekPart(char letter) {
        while (!in_.atEnd()) {
            const char c = in_.next();
            if (c == '&')
                return ReadEnd::Abandoned;
            if (c == '<' && in_.peek() == letter) {
                in_.next();
                return ReadEnd::Done;
            }
        }
        return ReadEnd::EndOfList;
    }

    ReadEnd readUntil(char close, std::string& text) {
        while (!in_.atEnd()) {
            const char c = in_.next();
            if (c == '&')
                return ReadEnd::Abandoned;
            if (c == close)
                return ReadEnd::Done;
            text += c;
        }
        return ReadEnd::EndOfList;
    }

    // Values up to the point where the tags met, joined, read as the terminator.
    ReadEnd readValues(Values& values, std::string_view terminator) {
        std::string tags;
        while (!in_.atEnd()) {
            const char c = in_.next();
            if (c == '&')
                return ReadEnd::Abandoned;
            if (c != '|' && c != '<')
                continue;
            std::string text;
            const ReadEnd end = readUntil(c == '|' ? '|' : '>', text);
            if (end != ReadEnd::Done)
                return end;
            if (c == '|') {
                values.push_back(std::move(text));
            } else {
                tags += text;
                if (tags == terminator)
                    return ReadEnd::Done;
            }
        }
        return ReadEnd::EndOfList;
    }

    // Rows "{|v|...}" up to the "<" of the next directive, left unread.
    ReadEnd readRows(std::vector<Values>& rows) {
        while (!in_.atEnd() && in_.peek() != '<') {
            const char c = in_.next();
            if (c == '&')
                return ReadEnd::Abandoned;
            if (c != '{')
                continue;
            Values row;
            const ReadEnd end = readRow(row);
            if (end == ReadEnd::Abandoned)
                return end;
            if (end == ReadEnd::Done)
                rows.push_back(std::move(row));
        }
        return in_.atEnd() ? ReadEnd::EndOfList : ReadEnd::Done;
    }

    // Done at "}"; a row cut short by "<" or the end is no row.
    ReadEnd readRow(Values& row) {
        while (!in_.atEnd() && in_.peek() != '<') {
            const char c = in_.next();
            if (c == '&')
                return ReadEnd::Abandoned;
            if (c == '}')
                return ReadEnd::Done;
            if (c != '|')
                continue;
            std::string value;
            const ReadEnd end = readUntil('|', value);
            if (end != ReadEnd::Done)
                return end;
            row.push_back(trimSpaces(value));
        }
        return ReadEnd::EndOfList;
    }

    // The three characters after ")" (">" and the line end) are skipped; the
    // lines, trimmed, are joined with a blank after each.
    ReadEnd readText(std::string& text) {
        in_.skip(2);
        while (!in_.atEnd()) {
            const std::string line = trimSpaces(readLine());
            if (line == "<FINETXT>")
                return ReadEnd::Done;
            if (!line.empty())
                text += line + " ";
        }
        return ReadEnd::EndOfList;
    }

    std::string readLine() {
        std::string line = in_.takeUntil('\n');
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }

    void addBlock(const std::string& argument, BlockKind kind, PrintoutBlock block) {
        if (argument.empty())
            return;
        const std::string name = argument.substr(0, kEntryNameLength);
        // Blocks of another kind never join an entry: they would be rendered
        // with the wrong mask.
        if (!entries_.empty() && entries_.back().name == name && entries_.back().kind == kind)
            entries_.back().blocks.push_back(std::move(block));
        else
            entries_.push_back({name, kind, {std::move(block)}});
    }

    TextCursor in_;
    std::vector<PageEntry> entries_;
};

} // namespace

std::optional<BlockKind> blockKindOf(std::string_view name) {
    static constexpr std::pair<std::string_view, BlockKind> kinds[] = {
        {"MSK", BlockKind::Mask},
        {"TXT", BlockKind::Text},
        {"TABMSK", BlockKind::MaskTable},
        {"MSKTABMSK", BlockKind::MaskTableMask},
        {"MSKMSK", BlockKind::MaskMask},
        {"SPECIAL", BlockKind::Special},
        {"TAB", BlockKind::Table},
    };
    for (const auto& [kindName, kind] : kinds)
        if (kindName == name)
            return kind;
    return std::nullopt;
}

std::vector<PageEntry> readPrintoutList(std::string_view list) { return ListReader(list).read(); }

} // namespace lumivara
