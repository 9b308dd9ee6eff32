#include "ui/MaterialArchiveLinks.h"

#include "ui/CategoryListDialog.h"
#include "ui/FloorLibraryDialog.h"
#include "ui/LayerPanel.h"
#include "ui/MaterialArchiveDialog.h"

#include <QPointer>

#include <memory>

namespace lumivara::ui {

void pickLayersFromArchive(LayerPanel& panel, Database& data, ChildPresenter present) {
    panel.setMaterialChooser([&data, present = std::move(present)](QWidget* parent, const std::string& code) {
        return chooseMaterial(data, parent, present, code);
    });
}

void linkLibraryToArchive(FloorLibraryDialog& library, Database& data, ChildPresenter present) {
    pickLayersFromArchive(*library.layers(), data, present);
    library.setCategoryEditor([&data, present](QWidget* parent) {
        CategoryListDialog list(data, CategoryTable::Structures, parent);
        present(list);
    });
    auto open = std::make_shared<QPointer<MaterialArchiveDialog>>();
    library.setMaterialArchiveOpener([&data, open](FloorLibraryDialog& shown) {
        if (!*open)
            *open = openAppendingArchive(data, &shown, [&shown](const Material& material) {
                shown.layers()->addMaterial(material, LayerPlacement::AtEnd);
            });
        (*open)->raise();
        (*open)->activateWindow();
    });
}

} // namespace lumivara::ui
