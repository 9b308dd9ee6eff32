#pragma once
// Where the material archive and the category list serve other windows: the
// layer panels pick their materials in the archive, and the floor and
// ceiling library appends from it and edits its structure categories.

#include "ui/HeatLossChooser.h"

namespace lumivara {
class Database;
}

namespace lumivara::ui {

class FloorLibraryDialog;
class LayerPanel;

// Insert, append and change of the panel's layers choose their material in
// the archive (selection mode), opened on the current layer's material.
void pickLayersFromArchive(LayerPanel& panel, Database& data, ChildPresenter present);

// The library's layers as above; its material archive button opens the
// archive in append mode beside it (once: pressed again, the open one comes
// to the front), each double click adding a last layer to the library's
// current structure; its new-category button opens the structure categories.
void linkLibraryToArchive(FloorLibraryDialog& library, Database& data, ChildPresenter present);

} // namespace lumivara::ui
