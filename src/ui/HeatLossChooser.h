#pragma once
// How the heat-loss table asks the user for an exposure or a structure of
// the archive. The table only knows this interface; the archive's own
// windows serve it.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lumivara {
class Database;
class HeatLossTable;
} // namespace lumivara

namespace lumivara::ui {

// Shows a child window modally; true when it was accepted.
using ChildPresenter = std::function<bool(QDialog& dialog)>;

class HeatLossChooser {
public:
    virtual ~HeatLossChooser() = default;
    // The `Codice` of the chosen exposure, or nothing on cancel. The
    // archive's exposures and the project's increments may change meanwhile.
    virtual std::optional<std::int64_t> chooseExposure(QWidget* parent, HeatLossTable& table) = 0;
    // Structures of the given types only (all when `types` is empty); the
    // archive's structures and their layers may change meanwhile.
    virtual std::optional<std::int64_t> chooseStructure(QWidget* parent, HeatLossTable& table,
                                                        const std::vector<std::int64_t>& types) = 0;
    // Lets the user change the archive's exposures, starting on `Codice`.
    virtual void editExposures(QWidget* parent, HeatLossTable& table, std::int64_t Codice) = 0;
};

// The archive's own windows: exposures and structures.
class ArchiveChooser : public HeatLossChooser {
public:
    // `project` holds TXincr_esp and, attached, the material archive.
    ArchiveChooser(Database& project, ChildPresenter present) : project_(project), present_(std::move(present)) {}
    std::optional<std::int64_t> chooseExposure(QWidget* parent, HeatLossTable& table) override;
    void editExposures(QWidget* parent, HeatLossTable& table, std::int64_t Codice) override;
    std::optional<std::int64_t> chooseStructure(QWidget* parent, HeatLossTable& table,
                                                const std::vector<std::int64_t>& types) override;

private:
    std::optional<std::int64_t> showExposures(QWidget* parent, HeatLossTable& table, std::optional<std::int64_t> Codice);
    Database& project_;
    ChildPresenter present_;
};

} // namespace lumivara::ui
