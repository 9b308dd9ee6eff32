#pragma once
// The element file follows the project's undo: a step that changed it keeps
// its content before and after, and undo or redo writes the other side back
// through the same commit as any change (ElementFileCommit.h), then reads the
// working table again.

#include "data/ChangeHistory.h"

namespace lumivara {

class ElementFileHistory : public CompanionFile {
public:
    std::string version(Database& project) override;
    std::optional<std::string> content() override;
    bool prepare(Database& project, const std::optional<std::string>& content) override;
    void publish(const std::optional<std::string>& content) override;
};

} // namespace lumivara
