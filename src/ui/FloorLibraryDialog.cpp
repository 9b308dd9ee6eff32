#include "ui/FloorLibraryDialog.h"

#include "app/Messages.h"
#include "app/UserInterface.h"
#include "data/DataDatabaseAccess.h"
#include "heatloss/FloorLibrary.h"
#include "ui/CategoryListDialog.h"
#include "ui/GuardedCommand.h"
#include "ui/LayerPanel.h"
#include "ui/MaterialArchiveDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivara::ui {

namespace {

// The window to the right of the anchor, on the screen: narrowed to the
// room left there, down to a width that still shows its codes and names,
// then moved left over the anchor. The archive is far wider than the space
// beside the library on most screens.
void placeBeside(QWidget& window, const QWidget& anchor) {
    constexpr int kNarrowest = 480;
    QRect frame = window.frameGeometry();
    frame.moveTopLeft(anchor.frameGeometry().topRight() + QPoint(8, 0));
    if (const QScreen* screen = anchor.screen()) {
        const QRect available = screen->availableGeometry();
        if (frame.right() > available.right()) {
            const int width = std::max(available.right() - frame.left() + 1, std::min(kNarrowest, available.width()));
            if (width < frame.width()) {
                window.resize(window.width() - (frame.width() - width), window.height());
                frame.setWidth(width);
            }
            if (frame.right() > available.right())
                frame.moveRight(available.right());
        }
        if (frame.left() < available.left())
            frame.moveLeft(available.left());
    }
    window.move(frame.topLeft());
}

constexpr int kCodeRole = Qt::UserRole + 1;

// "0.##": two decimals at most, no trailing zeros.
QString twoDecimalsAtMost(double value) {
    QString text = QString::number(value, 'f', 2);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

} // namespace

FloorLibraryDialog::FloorLibraryDialog(Database& data, QWidget* parent) : QDialog(parent), data_(data) {
    setObjectName(QStringLiteral("Tigro_pann"));
    setWindowTitle(QStringLiteral("Elenco pavimenti e soffitti"));
    captions_.addWindowTitle(this, 3267_msg);

    auto* filterLabel = new QLabel(this);
    captions_.add(filterLabel, 1612_msg);
    filter_ = new QComboBox(this);
    filter_->setObjectName(QStringLiteral("categoryFilter"));
    filter_->setMinimumContentsLength(24);
    connect(filter_, &QComboBox::activated, this,
            [this](int index) { filterCategory(filter_->itemText(index)); });
    const auto button = [this](const char* name, MessageId caption, auto action) {
        QPushButton* created = captions_.addButton(this, name, caption);
        connect(created, &QPushButton::clicked, this, action);
        return created;
    };
    auto* clearFilter = button("clearFilterButton", 1613_msg, [this] { filterCategory(std::nullopt); });
    auto* newCategory = button("newCategoryButton", 1614_msg, &FloorLibraryDialog::editCategories);
    auto* newStructure = button("newStructureButton", 1616_msg, &FloorLibraryDialog::newStructure);
    auto* deleteStructure = button("deleteStructureButton", 1618_msg, &FloorLibraryDialog::deleteStructure);
    auto* materials = button("materialArchiveButton", 1634_msg, &FloorLibraryDialog::openMaterialArchive);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    filterRow->addWidget(clearFilter);
    filterRow->addWidget(newCategory);
    auto* structureRow = new QHBoxLayout;
    structureRow->addWidget(newStructure);
    structureRow->addWidget(deleteStructure);
    structureRow->addStretch();
    structureRow->addWidget(materials);

    list_ = new QTableWidget(0, ColumnCount, this);
    list_->setObjectName(QStringLiteral("structureList"));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionResizeMode(Description, QHeaderView::Stretch);
    captions_.add([this] {
        list_->setHorizontalHeaderLabels({messageText(147_msg), messageText(3269_msg), messageText(1309_msg)});
    });
    connect(list_, &QTableWidget::itemChanged, this, &FloorLibraryDialog::cellEdited);
    connect(list_, &QTableWidget::currentCellChanged, this, &FloorLibraryDialog::currentChanged);

    layers_ = new LayerPanel(data_, 3268_msg, this);
    layers_->setChangeGuard([this] { return mayChange(); });
    layers_->setMaterialChooser([this](QWidget* parent, const std::string& COD) {
        return chooseMaterial(data_, parent, presentChild, COD);
    });
    connect(layers_, &LayerPanel::changed, this, &FloorLibraryDialog::showResistance);

    auto* ruLabel = new QLabel(QStringLiteral("RU"), this);
    resistance_ = new QLabel(this);
    resistance_->setObjectName(QStringLiteral("resistenza"));
    resistance_->setMinimumWidth(60);
    resistance_->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    captions_.add(buttons->button(QDialogButtonBox::Cancel), 1648_msg);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ruLabel);
    bottom->addWidget(resistance_);
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addLayout(structureRow);
    layout->addWidget(list_, 3);
    layout->addWidget(layers_, 2);
    layout->addLayout(bottom);
    resize(760, 680);

    captions_.retranslate();
    fillCategories();
    fillList(std::nullopt);
}

void FloorLibraryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    captions_.retranslate();
    layers_->retranslate();
    if (archiveOnShow_) {
        archiveOnShow_ = false;
        QTimer::singleShot(0, this, &FloorLibraryDialog::openMaterialArchive);
    }
}

bool FloorLibraryDialog::mayChange() { return ensureDataDatabaseWritable(data_); }

void FloorLibraryDialog::openMaterialArchive() {
    // Each material double-clicked there becomes the current structure's
    // last layer, which counts at once.
    if (archive_) {
        archive_->raise();
        archive_->activateWindow();
        return;
    }
    archive_ = openAppendingArchive(data_, this, [this](const Material& material) {
        if (currentStructure())
            layers_->addMaterial(material, LayerPlacement::AtEnd);
    });
    placeBeside(*archive_, *this);
}

void FloorLibraryDialog::fillCategories() {
    runGuarded([&] {
        categories_.clear();
        for (const lumivara::Category& category : categories(data_, CategoryTable::Structures))
            if (!category.Categoria.empty())
                categories_.push_back(category.Categoria);
    });
    filter_->clear();
    for (const std::string& category : categories_)
        filter_->addItem(QString::fromStdString(category));
    filter_->setCurrentIndex(filterCategory_ ? filter_->findText(*filterCategory_) : -1);
}

void FloorLibraryDialog::filterCategory(const std::optional<QString>& Categoria) {
    filterCategory_ = Categoria;
    filter_->setCurrentIndex(Categoria ? filter_->findText(*Categoria) : -1);
    fillList(currentStructure());
}

QComboBox* FloorLibraryDialog::categoryOfRow(int row) const {
    return qobject_cast<QComboBox*>(list_->cellWidget(row, Category));
}

void FloorLibraryDialog::fillList(std::optional<std::string> current) {
    std::vector<LibraryStructure> structures;
    runGuarded([&] {
        structures = libraryStructures(
            data_, filterCategory_ ? std::optional(filterCategory_->toStdString()) : std::nullopt);
    });
    filling_ = true;
    list_->setRowCount(0);
    for (const LibraryStructure& structure : structures) {
        const int row = list_->rowCount();
        list_->insertRow(row);
        const QString texts[]{QString::fromStdString(structure.NFILE), QString::fromStdString(structure.DESCR),
                              QString()};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setData(kCodeRole, QString::fromStdString(structure.NFILE));
            if (column != Description)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            list_->setItem(row, column, item);
        }
        auto* category = new QComboBox;
        for (const std::string& name : categories_)
            category->addItem(QString::fromStdString(name));
        category->setCurrentIndex(category->findText(QString::fromStdString(structure.Categoria)));
        connect(category, &QComboBox::activated, this, [this, category, NFILE = structure.NFILE] {
            const std::string chosen = category->currentText().toStdString();
            if (mayChange())
                runGuarded([&] { setLibraryCategory(data_, NFILE, chosen); });
            // The structure may leave the filtered list.
            QTimer::singleShot(0, this, [this, NFILE] { fillList(NFILE); });
        });
        list_->setCellWidget(row, Category, category);
    }
    list_->resizeColumnToContents(Code);
    list_->resizeColumnToContents(Category);
    filling_ = false;
    shownNFILE_.reset();
    if (current)
        select(QString::fromStdString(*current));
    if (list_->currentRow() < 0 && list_->rowCount() > 0)
        list_->setCurrentCell(0, Description);
    currentChanged();
}

std::optional<std::string> FloorLibraryDialog::codeOfRow(int row) const {
    const QTableWidgetItem* item = row >= 0 ? list_->item(row, Code) : nullptr;
    if (!item)
        return std::nullopt;
    return item->data(kCodeRole).toString().toStdString();
}

std::optional<std::string> FloorLibraryDialog::currentStructure() const { return codeOfRow(list_->currentRow()); }

void FloorLibraryDialog::select(const QString& NFILE) {
    for (int row = 0; row < list_->rowCount(); ++row)
        if (codeOfRow(row) == NFILE.toStdString())
            list_->setCurrentCell(row, Description);
}

void FloorLibraryDialog::currentChanged() {
    if (filling_)
        return;
    const auto NFILE = currentStructure();
    if (NFILE == shownNFILE_)
        return;
    shownNFILE_ = NFILE;
    // The layers show only under a structure.
    layers_->setStore(NFILE ? std::make_unique<LibraryLayerStore>(data_, *NFILE) : nullptr);
    layers_->setVisible(NFILE.has_value());
    showResistance();
}

QString FloorLibraryDialog::resistanceText() const { return resistance_->text(); }

void FloorLibraryDialog::showResistance() {
    std::optional<LibraryStructure> shown;
    if (const auto NFILE = currentStructure())
        runGuarded([&] { shown = libraryStructure(data_, *NFILE); });
    resistance_->setText(shown ? twoDecimalsAtMost(libraryResistance(shown->KNORM)) : QString());
    ok_->setEnabled(shown.has_value());
}

void FloorLibraryDialog::cellEdited(QTableWidgetItem* item) {
    if (filling_ || item->column() != Description)
        return;
    const std::string NFILE = item->data(kCodeRole).toString().toStdString();
    const std::string DESCR = item->text().trimmed().toStdString();
    if (mayChange())
        runGuarded([&] { setLibraryDescription(data_, NFILE, DESCR); });
    else
        QTimer::singleShot(0, this, [this, NFILE] { fillList(NFILE); });
}

void FloorLibraryDialog::editCategories() {
    CategoryListDialog categories(data_, CategoryTable::Structures, this);
    presentChild(categories);
    fillCategories();
    fillList(currentStructure());
}

void FloorLibraryDialog::newStructure() {
    if (!mayChange())
        return;
    std::string added;
    const std::string category = filterCategory_ ? filterCategory_->toStdString() : std::string();
    if (!runGuarded([&] { added = addLibraryStructure(data_, category); }))
        return;
    fillList(added);
    if (QTableWidgetItem* description = list_->item(list_->currentRow(), Description))
        list_->editItem(description);
}

void FloorLibraryDialog::deleteStructure() {
    const auto NFILE = currentStructure();
    if (!NFILE || !userInterface().askYesNo(msg(1557_msg), msg(3267_msg), false) || !mayChange())
        return;
    runGuarded([&] { deleteLibraryStructure(data_, *NFILE); });
    fillList(std::nullopt);
}

void FloorLibraryDialog::accept() {
    if (!currentStructure())
        return;
    layers_->recompute();
    setProperty("resistenza", resistanceText());
    QDialog::accept();
}

} // namespace lumivara::ui
