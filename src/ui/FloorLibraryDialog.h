#pragma once
// The floor and ceiling library (caption 3267) of the data database: its
// structures by category, the layers of the current one and its resistance
// "RU". OK recomputes it and hands back the resistance as displayed, in
// the property "resistenza", for the slab under the panels. Layers take
// their materials from the material archive; where the data database cannot
// be written, every change is refused with a message.

#include "ui/Captions.h"
#include "ui/HeatLossChooser.h"

#include <QDialog>
#include <QPointer>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace lumivara {
class Database;
}

namespace lumivara::ui {

class LayerPanel;
class MaterialArchiveDialog;

class FloorLibraryDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { Code, Description, Category, ColumnCount };

    // `data`: the project connection with the data database attached.
    explicit FloorLibraryDialog(Database& data, QWidget* parent = nullptr);

    // Shows the modal children (material archive, category list); tests
    // replace it so that nothing blocks.
    ChildPresenter presentChild = [](QDialog& dialog) { return dialog.exec() == QDialog::Accepted; };

    // The material archive beside the window, appending each material
    // double-clicked there to the current structure; brought to the front
    // when it is open already.
    void openMaterialArchive();
    // Opens the material archive beside the window as soon as it shows, as
    // the slab-resistance buttons want.
    void openMaterialArchiveOnShow() { archiveOnShow_ = true; }
    void editCategories();

    // Only the structures of the category; nothing lists them all.
    void filterCategory(const std::optional<QString>& Categoria);
    void newStructure();
    void deleteStructure();
    void select(const QString& NFILE);
    std::optional<std::string> currentStructure() const;
    // "RU" as displayed: 1 / KNORM with at most two decimals.
    QString resistanceText() const;

    QTableWidget* list() const { return list_; }
    QComboBox* categoryFilter() const { return filter_; }
    LayerPanel* layers() const { return layers_; }
    // The category selector of the list's row.
    QComboBox* categoryOfRow(int row) const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillCategories();
    void fillList(std::optional<std::string> current);
    void currentChanged();
    void showResistance();
    void cellEdited(QTableWidgetItem* item);
    std::optional<std::string> codeOfRow(int row) const;
    bool mayChange();

    Database& data_;
    Captions captions_;
    QComboBox* filter_;
    QTableWidget* list_;
    LayerPanel* layers_;
    QLabel* resistance_;
    QPushButton* ok_;
    std::optional<QString> filterCategory_;
    std::vector<std::string> categories_;
    bool filling_ = false;
    std::optional<std::string> shownNFILE_;
    QPointer<MaterialArchiveDialog> archive_;
    bool archiveOnShow_ = false;
};

} // namespace lumivara::ui
