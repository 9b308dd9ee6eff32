#include "ui/HeatLossChooser.h"

#include "data/TDMPannNew.h"
#include "heatloss/HeatLossTable.h"
#include "ui/ExposureDialog.h"
#include "ui/StructureDialog.h"

namespace lumivara::ui {

std::optional<std::int64_t> ArchiveChooser::showExposures(QWidget* parent, HeatLossTable& table,
                                                         std::optional<std::int64_t> Codice) {
    const auto general = dataModule().generalData();
    ExposureDialog dialog(table, project_, general ? general->Temp_esterna : 0, present_, parent);
    if (Codice)
        dialog.select(*Codice);
    return present_(dialog) ? dialog.chosen() : std::nullopt;
}

std::optional<std::int64_t> ArchiveChooser::chooseExposure(QWidget* parent, HeatLossTable& table) {
    return showExposures(parent, table, std::nullopt);
}

void ArchiveChooser::editExposures(QWidget* parent, HeatLossTable& table, std::int64_t Codice) {
    showExposures(parent, table, Codice);
}

std::optional<std::int64_t> ArchiveChooser::chooseStructure(QWidget* parent, HeatLossTable& table,
                                                            const std::vector<std::int64_t>& types) {
    StructureDialog dialog(table.archive, project_, parent);
    dialog.presentChild = present_;
    if (!types.empty())
        dialog.presetTypes(types);
    return present_(dialog) ? dialog.chosen() : std::nullopt;
}

} // namespace lumivara::ui
