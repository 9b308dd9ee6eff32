#include "ui/LayerPanel.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "ui/GuardedCommand.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace lumivara::ui {

namespace {

constexpr int kPositionRole = Qt::UserRole + 1;

QString thicknessText(double S) { return QString::fromStdString(formatNumber(S)); }

} // namespace

LayerPanel::LayerPanel(Database& materials, MessageId heading, QWidget* parent)
    : QGroupBox(parent), materials_(materials) {
    setObjectName(QStringLiteral("layerPanel"));
    captions_.add(this, heading);

    grid_ = new QTableWidget(0, ColumnCount, this);
    grid_->setObjectName(QStringLiteral("layerGrid"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    grid_->installEventFilter(this);
    captions_.add([this] {
        grid_->setHorizontalHeaderLabels({messageText(1095_msg), messageText(220_msg), messageText(3270_msg)});
    });
    connect(grid_, &QTableWidget::itemChanged, this, &LayerPanel::cellEdited);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == Name && chooser_ && positionOfRow(row))
            changeCurrent();
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { enableButtons(); });

    const auto button = [this](const char* name, MessageId caption, auto action) {
        QPushButton* created = captions_.addButton(this, name, caption);
        connect(created, &QPushButton::clicked, this, action);
        return created;
    };
    insert_ = button("insertLayer", 1644_msg, [this] { pickAndPlace(LayerPlacement::Before); });
    append_ = button("appendLayer", 1645_msg, [this] { pickAndPlace(LayerPlacement::AtEnd); });
    change_ = button("changeLayer", 1646_msg, &LayerPanel::changeCurrent);
    delete_ = button("deleteLayer", 470_msg, &LayerPanel::deleteCurrent);
    recompute_ = button("recomputeLayers", 1647_msg, &LayerPanel::recompute);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {insert_, append_, change_, delete_, recompute_})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);

    captions_.retranslate();
    fill(std::nullopt);
}

void LayerPanel::setStore(std::unique_ptr<LayerStore> store) {
    store_ = std::move(store);
    lastLeft_.reset();
    fill(std::nullopt);
}

void LayerPanel::setMaterialChooser(MaterialChooser chooser) {
    chooser_ = std::move(chooser);
    enableButtons();
}

void LayerPanel::enableButtons() {
    const bool layer = currentPosition().has_value();
    grid_->setEnabled(store_ != nullptr);
    for (QPushButton* b : {insert_, append_})
        b->setEnabled(store_ && chooser_);
    change_->setEnabled(layer && chooser_);
    delete_->setEnabled(layer);
    recompute_->setEnabled(store_ != nullptr);
}

void LayerPanel::fill(std::optional<std::int64_t> current) {
    filling_ = true;
    std::vector<Layer> layers;
    if (store_)
        runGuarded([&] { layers = store_->layers(); });
    grid_->setRowCount(0);
    // One row more than there are layers: a code typed there adds one.
    grid_->setRowCount(store_ ? static_cast<int>(layers.size()) + 1 : 0);
    for (int row = 0; row < static_cast<int>(layers.size()); ++row) {
        const Layer& layer = layers[static_cast<std::size_t>(row)];
        const QString texts[]{QString::fromStdString(layer.COD), QString::fromStdString(layer.NOME),
                              thicknessText(layer.S)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setData(kPositionRole, QVariant::fromValue<qlonglong>(layer.posiz));
            if (column == Name)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column == Thickness)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(row, column, item);
        }
    }
    if (store_) {
        const int last = static_cast<int>(layers.size());
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem;
            if (column != Code)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid_->setItem(last, column, item);
        }
    }
    grid_->resizeColumnToContents(Code);
    grid_->resizeColumnToContents(Thickness);
    filling_ = false;
    if (current)
        selectPosition(*current);
    else if (grid_->rowCount() > 0)
        grid_->setCurrentCell(0, Code);
    enableButtons();
}

std::optional<std::int64_t> LayerPanel::positionOfRow(int row) const {
    const QTableWidgetItem* item = row >= 0 ? grid_->item(row, Code) : nullptr;
    const QVariant position = item ? item->data(kPositionRole) : QVariant();
    if (!position.isValid())
        return std::nullopt;
    return position.toLongLong();
}

std::optional<std::int64_t> LayerPanel::currentPosition() const { return positionOfRow(grid_->currentRow()); }

void LayerPanel::selectPosition(std::int64_t posiz) {
    // The first layer at or after it: the one that took a deleted layer's place.
    int row = 0;
    while (row < grid_->rowCount() - 1 && positionOfRow(row) < posiz)
        ++row;
    grid_->setCurrentCell(row, grid_->currentColumn() >= 0 ? grid_->currentColumn() : Code);
}

void LayerPanel::edit(const std::function<std::optional<std::int64_t>()>& change) {
    if (!store_)
        return;
    std::optional<std::int64_t> current = currentPosition();
    if (mayChange_ && !mayChange_()) {
        fill(current);
        return;
    }
    runGuarded([&] {
        if (auto placed = change())
            current = placed;
    });
    fill(current);
    emit changed();
}

std::optional<std::int64_t> LayerPanel::addMaterial(const Material& material, LayerPlacement where) {
    if (!store_)
        return std::nullopt;
    std::optional<std::int64_t> placed;
    const auto current = currentPosition();
    edit([&]() -> std::optional<std::int64_t> {
        placed = placeMaterialLayer(*store_, material, where, current);
        return placed;
    });
    return placed;
}

void LayerPanel::pickAndPlace(LayerPlacement where) {
    if (!store_ || !chooser_)
        return;
    const QTableWidgetItem* code = grid_->item(grid_->currentRow(), Code);
    if (const auto material = chooser_(this, code ? code->text().toStdString() : std::string()))
        addMaterial(*material, where);
}

void LayerPanel::changeCurrent() {
    const auto posiz = currentPosition();
    if (!store_ || !chooser_ || !posiz)
        return;
    const auto material = chooser_(this, grid_->item(grid_->currentRow(), Code)->text().toStdString());
    if (material)
        edit([&]() -> std::optional<std::int64_t> {
            changeLayerMaterial(*store_, *posiz, *material);
            return posiz;
        });
}

void LayerPanel::deleteCurrent() {
    if (const auto posiz = currentPosition())
        edit([&]() -> std::optional<std::int64_t> {
            deleteLayer(*store_, *posiz);
            return std::nullopt;
        });
}

void LayerPanel::recompute() {
    edit([&]() -> std::optional<std::int64_t> {
        store_->recompute();
        return std::nullopt;
    });
}

void LayerPanel::cellEdited(QTableWidgetItem* item) {
    if (filling_ || !store_)
        return;
    // The grid is filled again only once the edited cell is done with.
    const int row = item->row(), column = item->column();
    const QString text = item->text().trimmed();
    QTimer::singleShot(0, this, [this, row, column, text] {
        if (column == Code)
            codeTyped(row, text);
        else if (column == Thickness)
            thicknessTyped(row, text);
    });
}

void LayerPanel::codeTyped(int row, const QString& code) {
    if (code.isEmpty())
        return;
    std::optional<Material> material;
    if (!runGuarded([&] { material = findMaterial(materials_, code.toStdString()); }))
        return;
    if (!material) {
        // The cell keeps what was typed, for the user to correct.
        userInterface().showMessageText(msg(1609_msg) + " " + code.toStdString() + " " + msg(1610_msg));
        return;
    }
    if (const auto posiz = positionOfRow(row))
        edit([&]() -> std::optional<std::int64_t> {
            changeLayerMaterial(*store_, *posiz, *material);
            return posiz;
        });
    else
        edit([&]() -> std::optional<std::int64_t> { return placeTypedLayer(*store_, *material, lastLeft_); });
}

void LayerPanel::thicknessTyped(int row, const QString& text) {
    const auto posiz = positionOfRow(row);
    if (!posiz)
        return;
    double S = -1;
    try {
        S = readNumber(text.toStdString());
    } catch (const NumberFormatError&) {
    }
    if (!std::isfinite(S) || S < 0) {
        showMessage(96000_msg);
        fill(posiz);
        return;
    }
    edit([&]() -> std::optional<std::int64_t> {
        setLayerThickness(*store_, *posiz, S);
        return posiz;
    });
}

bool LayerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Down)
            if (const auto posiz = currentPosition())
                lastLeft_ = posiz;
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace lumivara::ui
