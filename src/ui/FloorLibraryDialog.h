#pragma once
// The floor and ceiling library (caption 3267) of the data database: its
// structures by category, the layers of the current one and its resistance
// "RU". OK recomputes it and hands back the resistance as displayed, in
// the property "resistenza", for the slab under the panels.

#include "ui/Captions.h"

#include <QDialog>

#include <functional>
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

class FloorLibraryDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { Code, Description, Category, ColumnCount };
    // Edits the structure categories (`CATARC`).
    using CategoryEditor = std::function<void(QWidget* parent)>;
    // Opens the material archive to append its materials to the current
    // structure (through layers()->addMaterial).
    using MaterialArchiveOpener = std::function<void(FloorLibraryDialog& library)>;

    // `data`: a connection that sees the library's tables.
    explicit FloorLibraryDialog(Database& data, QWidget* parent = nullptr);

    // Their buttons stay disabled until given.
    void setCategoryEditor(CategoryEditor editor);
    void setMaterialArchiveOpener(MaterialArchiveOpener opener);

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
    void editCategories();
    std::optional<std::string> codeOfRow(int row) const;

    Database& data_;
    Captions captions_;
    CategoryEditor categoryEditor_;
    MaterialArchiveOpener materialArchive_;
    QComboBox* filter_;
    QPushButton* newCategory_;
    QPushButton* materials_;
    QTableWidget* list_;
    LayerPanel* layers_;
    QLabel* resistance_;
    QPushButton* ok_;
    std::optional<QString> filterCategory_;
    std::vector<std::string> categories_;
    bool filling_ = false;
    std::optional<std::string> shownNFILE_;
};

} // namespace lumivara::ui
