#pragma once
// The structure window (caption 4369): the archive's walls, floors,
// ceilings, openings and thermal bridges with their type, wind speed and
// transmittance; adds, deletes and retypes them, and edits the layers of
// the current one. OK or a double click chooses the current structure.

#include "ui/Captions.h"
#include "ui/HeatLossChooser.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace lumivara {
class Database;
struct HeatLossArchive;
struct Structure;
} // namespace lumivara

namespace lumivara::ui {

class LayerPanel;

class StructureDialog : public QDialog {
    Q_OBJECT
public:
    // The list's columns.
    enum Column { Description, Type, Wind, Transmittance, ColumnCount };

    // `materials` holds the material archive the layers are made of.
    StructureDialog(HeatLossArchive& archive, Database& materials, QWidget* parent = nullptr);

    // Shows the material archive a layer's material is chosen in.
    ChildPresenter presentChild = [](QDialog& dialog) { return dialog.exec() == QDialog::Accepted; };

    // Only structures of these types are listed and can be added, the type
    // selector starts on the first, and the filter stays.
    void presetTypes(const std::vector<std::int64_t>& types);

    void select(std::int64_t Codice);
    std::optional<std::int64_t> chosen() const;

    QTableWidget* list() const { return list_; }
    LayerPanel* layers() const { return layers_; }
    QComboBox* typeSelector() const { return type_; }
    // The type selector of the list's row.
    QComboBox* typeOfRow(int row) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillTypeSelector();
    void fillList(std::optional<std::int64_t> current);
    void typeChosen(int index);
    void clearFilter();
    void addStructure();
    void deleteStructure();
    void cellEdited(QTableWidgetItem* item);
    void rowTyped(std::int64_t Codice, std::int64_t TipoStr);
    void currentChanged();
    void showTransmittance();
    Structure* structure(std::int64_t Codice);
    std::optional<std::int64_t> codeOfRow(int row) const;
    bool listed(std::int64_t TipoStr) const;

    HeatLossArchive& archive_;
    Database& materials_;
    Captions captions_;
    QLineEdit* description_;
    QComboBox* type_;
    QLineEdit* wind_;
    QLineEdit* k_;
    QPushButton* clearFilter_;
    QTableWidget* list_;
    LayerPanel* layers_;
    // Types the caller allows (all when empty), and those listed now.
    std::vector<std::int64_t> allowed_, filter_;
    bool filling_ = false;
    std::optional<std::int64_t> shownCodice_;
};

} // namespace lumivara::ui
