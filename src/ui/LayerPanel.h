#pragma once
// The layers of one structure as a grid (code, name, thickness) with the
// buttons that insert, append, change, delete and recompute them. The
// structure window and the floor and ceiling library both show one, each
// over its own layer store. A code typed into the grid takes that material
// from the material archive; the empty row at the end adds a layer.

#include "app/MessageId.h"
#include "heatloss/LayerEditing.h"
#include "heatloss/MaterialArchive.h"
#include "ui/Captions.h"

#include <QGroupBox>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace lumivara {
class Database;
}

namespace lumivara::ui {

class LayerPanel : public QGroupBox {
    Q_OBJECT
public:
    enum Column { Code, Name, Thickness, ColumnCount };
    // Picks a material for a layer (starting on the current layer's code), or nothing.
    using MaterialChooser = std::function<std::optional<Material>(QWidget* parent, const std::string& currentCode)>;

    // `materials` holds the material archive; `heading` captions the panel.
    LayerPanel(Database& materials, MessageId heading, QWidget* parent = nullptr);

    // The structure whose layers are shown; none empties the panel.
    void setStore(std::unique_ptr<LayerStore> store);
    // Insert, append and change pick their material through it; without
    // one, layers get their material by the code typed into the grid.
    void setMaterialChooser(MaterialChooser chooser);
    // Asked before each change; false (having told the user) changes nothing.
    void setChangeGuard(std::function<bool()> mayChange) { mayChange_ = std::move(mayChange); }

    // Adds a layer of the material before the current layer, or after the
    // last one; it becomes current. Nothing when there is no structure or
    // the change failed (the message was shown).
    std::optional<std::int64_t> addMaterial(const Material& material, LayerPlacement where);

    // Stores the transmittance computed from the layers (or the surface
    // coefficients without them).
    void recompute();
    void deleteCurrent();
    void changeCurrent();

    std::optional<std::int64_t> currentPosition() const;
    // Makes the first layer at or after the position current.
    void selectPosition(std::int64_t posiz);
    QTableWidget* grid() const { return grid_; }

    void retranslate() const { captions_.retranslate(); }

signals:
    // The layers or the transmittance changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(std::optional<std::int64_t> current);
    void cellEdited(QTableWidgetItem* item);
    void codeTyped(int row, const QString& code);
    void thicknessTyped(int row, const QString& text);
    void pickAndPlace(LayerPlacement where);
    // Runs an edit of the store; a failure is shown. Then shows the layers again.
    void edit(const std::function<std::optional<std::int64_t>()>& change);
    std::optional<std::int64_t> positionOfRow(int row) const;
    void enableButtons();

    Database& materials_;
    std::unique_ptr<LayerStore> store_;
    MaterialChooser chooser_;
    std::function<bool()> mayChange_;
    Captions captions_;
    QTableWidget* grid_;
    QPushButton* insert_;
    QPushButton* append_;
    QPushButton* change_;
    QPushButton* delete_;
    QPushButton* recompute_;
    bool filling_ = false;
    // The layer the cursor last left with Tab or the down arrow.
    std::optional<std::int64_t> lastLeft_;
};

} // namespace lumivara::ui
