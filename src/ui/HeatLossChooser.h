#pragma once
// How the heat-loss table asks the user for an exposure or a structure of
// the archive. The table only knows this interface; the plain list here
// serves for structures until the structure window takes its place.

#include "heatloss/HeatLossRecords.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;

namespace lumivara {
class HeatLossTable;
}

namespace lumivara::ui {

// Shows a child window modally; true when it was accepted.
using ChildPresenter = std::function<bool(QDialog& dialog)>;

class HeatLossChooser {
public:
    virtual ~HeatLossChooser() = default;
    // The `Codice` of the chosen exposure, or nothing on cancel. The
    // archive's exposures and the project's increments may change meanwhile.
    virtual std::optional<std::int64_t> chooseExposure(QWidget* parent, HeatLossTable& table) = 0;
    // Structures of the given types only (all when `types` is empty).
    virtual std::optional<std::int64_t> chooseStructure(QWidget* parent, const std::vector<Structure>& structures,
                                                        const std::vector<std::int64_t>& types) = 0;
    // Lets the user change the archive's exposures, starting on `Codice`.
    virtual void editExposures(QWidget* parent, HeatLossTable& table, std::int64_t Codice) = 0;
};

// A list of the archive's entries by description; OK or a double click chooses.
class ArchiveListDialog : public QDialog {
    Q_OBJECT
public:
    ArchiveListDialog(const QString& caption, QWidget* parent = nullptr);
    void addEntry(const QString& text, std::int64_t Codice);
    std::optional<std::int64_t> chosen() const;
    QListWidget* list() const { return list_; }

private:
    QListWidget* list_;
};

// Structures chosen by description from a plain list.
class ListChooser {
public:
    explicit ListChooser(ChildPresenter present) : present_(std::move(present)) {}
    std::optional<std::int64_t> chooseStructure(QWidget* parent, const std::vector<Structure>& structures,
                                                const std::vector<std::int64_t>& types);

private:
    ChildPresenter present_;
};

} // namespace lumivara::ui
