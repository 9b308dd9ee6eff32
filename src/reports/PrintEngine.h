#pragma once
// The print engine: page generators hand it records and page names, it
// formats them with the sections of the edition's "prints.sta" and appends
// the lines to the printout list "stampe.lst" that ConvertPrintout turns
// into RTF. One print run at a time.

#include "reports/PrintRecordBuffer.h"

#include <string>
#include <string_view>

namespace lumivara {

inline constexpr const char* kPrintoutListName = "stampe.lst";
inline constexpr const char* kTemplateFileName = "prints.sta";

// Creates (or replaces) "stampe.lst" in `folder` and enables the engine;
// false when the list cannot be created. Relative "L" file names are read
// from the same folder.
bool BeginPrintRun(const std::string& folder);
// Closes the list and forgets the template caches; false when writing failed.
bool EndPrintRun();

// Formats the record with the record section of the page.
void PrintRecord(const PrintRecordBuffer& record, std::string_view pageName, bool blankZeros);
// Appends the lines of the page's header section.
void PrintHeader(std::string_view pageName);
// Appends a page break: a line holding the byte 0x0C.
void PrintFormFeed();

} // namespace lumivara
