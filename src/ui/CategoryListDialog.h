#pragma once
// The category list (caption 2625): the categories of materials (`CATEG`)
// or of library structures (`CATARC`) in a grid with its navigator. Closing
// posts a pending edit; a double click closes.

#include "heatloss/MaterialArchive.h"

#include <QDialog>

namespace lumivara {
class Database;
}

namespace lumivara::ui {

class TableEditor;

class CategoryListDialog : public QDialog {
    Q_OBJECT
public:
    // `data` holds the category table (the project connection with the data
    // database attached, or the data database itself).
    CategoryListDialog(Database& data, CategoryTable table, QWidget* parent = nullptr);
    TableEditor* editor() const { return editor_; }
    void done(int result) override;

private:
    TableEditor* editor_;
};

} // namespace lumivara::ui
