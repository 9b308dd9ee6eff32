#pragma once
// The material archive (caption 1634) of the data database: materials by
// category, searched by the beginning of their name, edited in place.
// In selection mode (modal) a double click chooses a material and closes;
// in append mode (non-modal, beside the floor and ceiling library) each
// double click appends the material as the last layer of the library's
// current structure.

#include "heatloss/MaterialArchive.h"
#include "ui/Captions.h"
#include "ui/HeatLossChooser.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace lumivara {
class Database;
}

namespace lumivara::ui {

class TableEditor;
struct EditorRow;

class MaterialArchiveDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Select, Append };
    enum Column { Code, Name, Lambda, Conductance, Thickness, VapourResistance, Density, SpecificHeat, CategoryColumn };

    // `data` holds the archive (the project connection with the data
    // database attached, or the data database itself).
    MaterialArchiveDialog(Database& data, Mode mode, QWidget* parent = nullptr);

    // Append mode: what a double click does with the material (the floor
    // and ceiling library adds it after its current structure's last layer).
    void setAppendTarget(std::function<void(const Material&)> append);

    // Filters on the category of material `COD` and makes it current.
    void positionOn(const std::string& COD);
    // Lists only this category's materials; nothing lists them all.
    void filterCategory(const std::optional<QString>& category);
    // Makes the first listed material whose name begins with `prefix`
    // current; false when there is none.
    bool search(const QString& prefix);
    // What a double click on a material does in the dialog's mode.
    void chooseCurrent();
    // The material chosen last (selection mode: the answer).
    const std::optional<Material>& chosen() const { return chosen_; }

    TableEditor* editor() const { return editor_; }
    QComboBox* categoryFilter() const { return category_; }
    QLineEdit* searchText() const { return search_; }
    QLabel* hint() const { return hint_; }

    // Shows the category list; tests replace it so that nothing blocks.
    ChildPresenter presentCategories = [](QDialog& dialog) { return dialog.exec() == QDialog::Accepted; };

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillCategories();
    void editCategories();
    void selectCode(const QString& COD);
    Material materialOfRow(const EditorRow& row) const;

    Database& data_;
    Mode mode_;
    Captions captions_;
    std::optional<std::string> filter_;
    QComboBox* category_;
    QLineEdit* search_;
    TableEditor* editor_;
    QLabel* hint_;
    std::optional<Material> chosen_;
    std::function<void(const Material&)> append_;
};

// The archive in selection mode, opened on the category of material `COD`
// (when given) and positioned on it: the chosen material with its
// thickness, or nothing when the user cancelled.
std::optional<Material> chooseMaterial(Database& data, QWidget* parent, const ChildPresenter& present,
                                       const std::string& COD = {});

// The archive in append mode, shown beside `parent` and deleted when
// closed: each double click hands the material to `append`.
MaterialArchiveDialog* openAppendingArchive(Database& data, QWidget* parent,
                                            std::function<void(const Material&)> append);

} // namespace lumivara::ui
