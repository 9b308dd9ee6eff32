#include "ui/MaterialArchiveDialog.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "data/DataDatabaseAccess.h"
#include "data/Database.h"
#include "ui/CategoryListDialog.h"
#include "ui/TableEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {

namespace {

// Every digit shown, so that editing another cell of the row writes the
// figures back as they were (λ 0.035 must not become 0.04).
QString numberText(double value) { return QString::fromStdString(formatNumber(value)); }

// Typed with either decimal separator; empty is 0; anything else is refused.
double numberOf(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    try {
        return readNumber(text.trimmed().toStdString());
    } catch (const NumberFormatError&) {
        throw std::runtime_error(msg(80301_msg) + ": " + text.toStdString());
    }
}

QStringList cellsOf(const Material& m) {
    return {QString::fromStdString(m.COD), QString::fromStdString(m.NOME), numberText(m.LAMDA),
            numberText(m.COND),            numberText(m.Spessore),         numberText(m.MU),
            numberText(m.DENSITA),         numberText(m.CT),               QString::fromStdString(m.Categoria)};
}

// The category cell chooses among the material categories, so that a
// material never lands in a category the filter does not offer.
class CategoryChoice : public QStyledItemDelegate {
public:
    CategoryChoice(Database& data, QObject* parent) : QStyledItemDelegate(parent), data_(data) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("categoryChoice"));
        for (const Category& category : categories(data_, CategoryTable::Materials))
            box->addItem(QString::fromStdString(category.Categoria));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(box->findText(index.data().toString()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (const auto* box = static_cast<QComboBox*>(editor); box->currentIndex() >= 0)
            model->setData(index, box->currentText());
    }

private:
    Database& data_;
};

// Column titles by message, in the order of MaterialArchiveDialog::Column.
const std::vector<MessageId> kHeadings{210_msg,   287_msg,  3366_msg,  1876_msg, 4226_msg,
                                       96051_msg, 1062_msg, 96052_msg, 1309_msg};

} // namespace

MaterialArchiveDialog::MaterialArchiveDialog(Database& data, Mode mode, QWidget* parent)
    : QDialog(parent), data_(data), mode_(mode) {
    setObjectName(QStringLiteral("Tricarc"));
    captions_.addWindowTitle(this, 1634_msg);

    category_ = new QComboBox(this);
    category_->setObjectName(QStringLiteral("categoryFilter"));
    category_->setMinimumContentsLength(20);
    connect(category_, &QComboBox::activated, this,
            [this](int index) { filterCategory(category_->itemText(index)); });
    auto* clear = new QPushButton(this);
    clear->setObjectName(QStringLiteral("clearFilter"));
    captions_.add(clear, 1613_msg);
    connect(clear, &QPushButton::clicked, this, [this] { filterCategory(std::nullopt); });
    auto* newCategory = new QPushButton(this);
    newCategory->setObjectName(QStringLiteral("newCategory"));
    captions_.add(newCategory, 1614_msg);
    connect(newCategory, &QPushButton::clicked, this, &MaterialArchiveDialog::editCategories);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("searchText"));
    auto* find = new QPushButton(this);
    find->setObjectName(QStringLiteral("searchButton"));
    captions_.add(find, 3447_msg);
    connect(find, &QPushButton::clicked, this, [this] { search(search_->text()); });
    connect(search_, &QLineEdit::returnPressed, this, [this] { search(search_->text()); });
    connect(search_, &QLineEdit::textEdited, this, &MaterialArchiveDialog::search);

    TableEditor::Source source{
        [this] {
            std::vector<EditorRow> rows;
            for (const Material& material : archiveMaterials(data_, filter_))
                rows.push_back({material.rowid, cellsOf(material)});
            return rows;
        },
        [this](EditorRow& row) {
            Material material = materialOfRow(row);
            storeMaterial(data_, material);
            row.key = material.rowid;
            row.cells = cellsOf(material);
        },
        [this](std::int64_t rowid) { deleteMaterial(data_, rowid); },
        [this] { return ensureDataDatabaseWritable(data_); },
    };
    editor_ = new TableEditor(QStringLiteral("DBGrid1"), kHeadings, std::move(source), this);
    QTableWidget* grid = editor_->grid();
    // Every column as wide as its title or its longest value; the window is
    // made wide enough for them all.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A double click chooses, so editing starts by typing or F2.
    grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::SelectedClicked);
    connect(grid, &QTableWidget::cellDoubleClicked, this, &MaterialArchiveDialog::chooseCurrent);
    grid->setItemDelegateForColumn(CategoryColumn, new CategoryChoice(data_, grid));

    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("hint"));
    captions_.add(hint_, mode == Mode::Select ? 1308_msg : 1307_msg);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    captions_.add(cancel, 1648_msg);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* filterRow = new QHBoxLayout;
    auto* categoryLabel = new QLabel(this);
    captions_.add(categoryLabel, 1612_msg);
    filterRow->addWidget(categoryLabel);
    filterRow->addWidget(category_, 1);
    filterRow->addWidget(clear);
    filterRow->addWidget(newCategory);
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(this);
    captions_.add(searchLabel, 1875_msg);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(find);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint_, 1);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addLayout(searchRow);
    layout->addWidget(editor_, 1);
    layout->addLayout(bottom);
    setModal(mode == Mode::Select);
    resize(1300, 600);

    captions_.retranslate();
    fillCategories();
}

void MaterialArchiveDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    captions_.retranslate();
}

void MaterialArchiveDialog::setAppendTarget(std::function<void(const Material&)> append) {
    append_ = std::move(append);
}

void MaterialArchiveDialog::fillCategories() {
    category_->clear();
    for (const Category& category : categories(data_, CategoryTable::Materials))
        category_->addItem(QString::fromStdString(category.Categoria));
    category_->setCurrentIndex(filter_ ? category_->findText(QString::fromStdString(*filter_)) : -1);
}

void MaterialArchiveDialog::filterCategory(const std::optional<QString>& category) {
    editor_->postPending();
    filter_ = category ? std::optional(category->toStdString()) : std::nullopt;
    category_->setCurrentIndex(category ? category_->findText(*category) : -1);
    editor_->reload();
    if (editor_->grid()->rowCount() > 0)
        editor_->grid()->setCurrentCell(0, Code);
}

void MaterialArchiveDialog::editCategories() {
    editor_->postPending();
    CategoryListDialog list(data_, CategoryTable::Materials, this);
    presentCategories(list);
    fillCategories();
    editor_->reload();
}

void MaterialArchiveDialog::selectCode(const QString& COD) {
    QTableWidget* grid = editor_->grid();
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, Code) && grid->item(row, Code)->text().compare(COD, Qt::CaseInsensitive) == 0) {
            grid->setCurrentCell(row, Code);
            return;
        }
}

void MaterialArchiveDialog::positionOn(const std::string& COD) {
    const auto material = findMaterial(data_, COD);
    if (!material)
        return;
    filterCategory(QString::fromStdString(material->Categoria));
    selectCode(QString::fromStdString(material->COD));
}

bool MaterialArchiveDialog::search(const QString& prefix) {
    QTableWidget* grid = editor_->grid();
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, Name) && grid->item(row, Name)->text().startsWith(prefix.trimmed(), Qt::CaseInsensitive)) {
            grid->setCurrentCell(row, Name);
            grid->scrollToItem(grid->item(row, Name));
            return true;
        }
    return false;
}

Material MaterialArchiveDialog::materialOfRow(const EditorRow& row) const {
    const auto cell = [&](Column column) { return row.cells.value(column).trimmed(); };
    Material material;
    material.rowid = row.key;
    material.COD = cell(Code).toStdString();
    material.NOME = cell(Name).toStdString();
    material.LAMDA = numberOf(cell(Lambda));
    material.COND = numberOf(cell(Conductance));
    material.Spessore = numberOf(cell(Thickness));
    material.MU = numberOf(cell(VapourResistance));
    material.DENSITA = numberOf(cell(Density));
    material.CT = numberOf(cell(SpecificHeat));
    // A material added while the list is filtered belongs to that category.
    material.Categoria = cell(CategoryColumn).isEmpty() && filter_ ? *filter_ : cell(CategoryColumn).toStdString();
    return material;
}

void MaterialArchiveDialog::chooseCurrent() {
    const auto row = editor_->currentRow();
    if (!row)
        return;
    const auto material = findMaterial(data_, row->cells.value(Code).trimmed().toStdString());
    if (!material)
        return;
    chosen_ = material;
    if (mode_ == Mode::Select) {
        accept();
        return;
    }
    if (append_ && ensureDataDatabaseWritable(data_))
        append_(*material);
}

void MaterialArchiveDialog::done(int result) {
    editor_->postPending();
    QDialog::done(result);
}

std::optional<Material> chooseMaterial(Database& data, QWidget* parent, const ChildPresenter& present,
                                       const std::string& COD) {
    MaterialArchiveDialog dialog(data, MaterialArchiveDialog::Mode::Select, parent);
    if (!COD.empty())
        dialog.positionOn(COD);
    if (!present(dialog))
        return std::nullopt;
    return dialog.chosen();
}

MaterialArchiveDialog* openAppendingArchive(Database& data, QWidget* parent,
                                            std::function<void(const Material&)> append) {
    auto* dialog = new MaterialArchiveDialog(data, MaterialArchiveDialog::Mode::Append, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAppendTarget(std::move(append));
    dialog->show();
    return dialog;
}

} // namespace lumivara::ui
