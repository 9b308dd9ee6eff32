#pragma once
// The printout list read as data blocks. Inside a block a value is the text
// between two "|", a tag the text between "<" and ">"; "&" abandons the
// block. Consecutive blocks of one name and kind form one page entry.
//   <MSK(name)>        values up to <FINEMASK>
//   <TXT(name)>        lines up to the line <FINETXT>
//   <TAB(name)>        rows {|v|...} up to the next directive
//   <TABMSK(name)>     <M values <FM>, <T rows
//   <MSKTABMSK(name)>  <M values <FM>, <T rows, <U values <FMU>
//   <MSKMSK(name)>     <M values <FM>, <U values <FMU>
//   <SPECIAL(name)>    a run of <MSK(sub-mask)> values <FINEMASK>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivara {

// The numbers are the page-list types of the block kinds.
enum class BlockKind { Mask = 1, Text = 2, MaskTable = 3, MaskTableMask = 4, MaskMask = 5, Special = 6, Table = 7 };

using Values = std::vector<std::string>;

struct SubMask {
    std::string name; // at most 10 characters
    Values values;
};

struct PrintoutBlock {
    Values values;        // MSK, and the first mask part of the combined kinds (untrimmed)
    std::vector<Values> rows; // TAB and the table part (trimmed)
    Values closingValues; // the closing mask part
    std::string text;     // TXT
    std::vector<SubMask> subMasks; // SPECIAL
};

struct PageEntry {
    std::string name; // at most 15 characters
    BlockKind kind = BlockKind::Mask;
    std::vector<PrintoutBlock> blocks;
};

// The kind a directive name opens; none for other names.
std::optional<BlockKind> blockKindOf(std::string_view name);

std::vector<PageEntry> readPrintoutList(std::string_view list);

} // namespace lumivara
