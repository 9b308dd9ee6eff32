#pragma once
// Running page generators into a printout list and reading back the values
// of its blocks, with the demo edition's templates or with probe sections
// that print every field of a record layout.

#include "TestSupport.h"

#include "reports/TechnicalReportData.h"

#include <functional>
#include <string>
#include <vector>

namespace lumivara::test {

using BlockValues = std::vector<std::string>;

class ReportPages {
public:
    ReportPages();
    // The templates of the demo edition in English.
    void useDemoTemplates();
    // A template file of probe sections: for each page name, fields written
    // as "$30 I3 R6:1" printed as the values of one block named "P".
    void useProbeSections(const std::vector<std::pair<std::string, std::string>>& sections);
    // The printout list the steps write in one print run.
    std::string print(const std::function<void()>& steps);

    ScratchFolder folder;
};

// The trimmed values of every block of this name in the list, in order.
std::vector<BlockValues> blocksNamed(const std::string& list, const std::string& name);
// The names of the blocks of the list, in order.
std::vector<std::string> blockNames(const std::string& list);

// RTF groups are balanced and never close more than they opened.
bool groupsBalanced(const std::string& rtf);

// Three rooms (the third without circuits), two manifolds, four circuits and
// two supply runs with results.
TechnicalReportData sampleReportData(const std::string& edition = "CQVZ");

} // namespace lumivara::test
