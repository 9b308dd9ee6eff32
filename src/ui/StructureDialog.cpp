#include "ui/StructureDialog.h"
#include "data/CatalogTexts.h"
#include "ui/CaptionedForm.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "heatloss/StructureArchive.h"
#include "ui/LayerPanel.h"
#include "ui/MaterialArchiveDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumivara::ui {

namespace {

constexpr int kCodiceRole = Qt::UserRole + 1;

struct StructureTypeCaption {
    std::int64_t TipoStr;
    MessageId caption;
};
// In the order the selectors list them.
constexpr StructureTypeCaption kStructureTypes[]{
    {1, 4246_msg},  {4, 2261_msg},  {2, 4248_msg},  {5, 1319_msg},  {3, 4250_msg},  {6, 4251_msg},
    {7, 389_msg},   {8, 66677_msg}, {9, 66678_msg}, {10, 66679_msg}, {11, 66680_msg}, {12, 1325_msg},
};

QString typeText(std::int64_t TipoStr) {
    for (const StructureTypeCaption& type : kStructureTypes)
        if (type.TipoStr == TipoStr)
            return messageText(type.caption);
    return {};
}

QString numberText(double value) { return QString::fromStdString(formatNumber(value)); }

// A number typed for a wind speed or a k: nothing when left empty; false
// (the refusal shown) when it is no number or below zero.
bool readTypedNumber(const QString& text, std::optional<double>& value) {
    value.reset();
    if (text.trimmed().isEmpty())
        return true;
    try {
        value = readNumber(text.trimmed().toStdString());
    } catch (const NumberFormatError&) {
        showMessage(80301_msg);
        return false;
    }
    if (!std::isfinite(*value) || *value < 0) {
        showMessage(96001_msg);
        return false;
    }
    return true;
}

} // namespace

StructureDialog::StructureDialog(HeatLossArchive& archive, Database& materials, QWidget* parent)
    : QDialog(parent), archive_(archive), materials_(materials) {
    setObjectName(QStringLiteral("TFStrutture"));
    captions_.addWindowTitle(this, 4369_msg);

    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("description"));
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("type"));
    connect(type_, &QComboBox::activated, this, &StructureDialog::typeChosen);
    wind_ = new QLineEdit(numberText(kDefaultWindSpeed), this);
    wind_->setObjectName(QStringLiteral("windSpeed"));
    k_ = new QLineEdit(this);
    k_->setObjectName(QStringLiteral("transmittance"));

    auto* form = new QFormLayout;
    addCaptionedRow(*form, captions_, 4369_msg, description_);
    addCaptionedRow(*form, captions_, 1612_msg, type_);
    addCaptionedRow(*form, captions_, 1629_msg, wind_);
    form->addRow(QStringLiteral("k [W/(m² K)]"), k_);

    QPushButton* add = captions_.addButton(this, "addButton", 4365_msg);
    connect(add, &QPushButton::clicked, this, &StructureDialog::addStructure);
    QPushButton* remove = captions_.addButton(this, "deleteButton", 470_msg);
    connect(remove, &QPushButton::clicked, this, &StructureDialog::deleteStructure);
    clearFilter_ = new QPushButton(QStringLiteral("Togli filtro"), this);
    clearFilter_->setObjectName(QStringLiteral("clearFilterButton"));
    connect(clearFilter_, &QPushButton::clicked, this, &StructureDialog::clearFilter);
    auto* actions = new QHBoxLayout;
    actions->addWidget(add);
    actions->addWidget(remove);
    actions->addStretch();
    actions->addWidget(clearFilter_);

    list_ = new QTableWidget(0, ColumnCount, this);
    list_->setObjectName(QStringLiteral("structureList"));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click chooses; a click on the current cell edits it.
    list_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionResizeMode(Description, QHeaderView::Stretch);
    captions_.add([this] {
        list_->setHorizontalHeaderLabels(
            {messageText(220_msg), messageText(1309_msg), messageText(4368_msg), QStringLiteral("k")});
    });
    connect(list_, &QTableWidget::itemChanged, this, &StructureDialog::cellEdited);
    connect(list_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(list_, &QTableWidget::currentCellChanged, this, &StructureDialog::currentChanged);

    layers_ = new LayerPanel(materials_, 4370_msg, this);
    layers_->setMaterialChooser([this](QWidget* parent, const std::string& COD) {
        return chooseMaterial(materials_, parent, presentChild, COD);
    });
    connect(layers_, &LayerPanel::changed, this, &StructureDialog::showTransmittance);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(actions);
    layout->addWidget(list_, 3);
    layout->addWidget(layers_, 2);
    layout->addWidget(buttons);
    resize(720, 640);

    captions_.retranslate();
    fillTypeSelector();
    fillList(std::nullopt);
}

void StructureDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    captions_.retranslate();
    layers_->retranslate();
    const auto current = chosen();
    const qlonglong type = type_->currentIndex() >= 0 ? type_->currentData().toLongLong() : 0;
    fillTypeSelector();
    type_->setCurrentIndex(type_->findData(type));
    fillList(current);
}

void StructureDialog::presetTypes(const std::vector<std::int64_t>& types) {
    allowed_ = types;
    filter_ = types;
    fillTypeSelector();
    clearFilter_->setVisible(types.empty());
    if (!types.empty())
        type_->setCurrentIndex(type_->findData(QVariant::fromValue<qlonglong>(types.front())));
    fillList(std::nullopt);
}

bool StructureDialog::listed(std::int64_t TipoStr) const {
    return filter_.empty() || std::ranges::find(filter_, TipoStr) != filter_.end();
}

void StructureDialog::fillTypeSelector() {
    type_->clear();
    for (const StructureTypeCaption& type : kStructureTypes)
        if (allowed_.empty() || std::ranges::find(allowed_, type.TipoStr) != allowed_.end())
            type_->addItem(typeText(type.TipoStr), QVariant::fromValue<qlonglong>(type.TipoStr));
    type_->setCurrentIndex(-1);
}

QComboBox* StructureDialog::typeOfRow(int row) const { return qobject_cast<QComboBox*>(list_->cellWidget(row, Type)); }

void StructureDialog::fillList(std::optional<std::int64_t> current) {
    filling_ = true;
    list_->setRowCount(0);
    for (const Structure& structure : archive_.structures) {
        if (!listed(structure.TipoStr))
            continue;
        const int row = list_->rowCount();
        list_->insertRow(row);
        const QString texts[]{QString::fromStdString(shownArchiveText(structure.Descrizione)), QString(),
                              numberText(structure.VelVento), QString::number(structure.k, 'f', 3)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setData(kCodiceRole, QVariant::fromValue<qlonglong>(structure.Codice));
            if (column == Wind || column == Transmittance)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list_->setItem(row, column, item);
        }
        // Retyping a structure brings the surface coefficients of its new type.
        auto* type = new QComboBox;
        for (const StructureTypeCaption& caption : kStructureTypes)
            type->addItem(typeText(caption.TipoStr), QVariant::fromValue<qlonglong>(caption.TipoStr));
        type->setCurrentIndex(type->findData(QVariant::fromValue<qlonglong>(structure.TipoStr)));
        connect(type, &QComboBox::activated, this, [this, type, Codice = structure.Codice] {
            rowTyped(Codice, type->currentData().toLongLong());
        });
        list_->setCellWidget(row, Type, type);
    }
    list_->resizeColumnToContents(Type);
    filling_ = false;
    shownCodice_.reset();
    if (current)
        select(*current);
    if (list_->currentRow() < 0 && list_->rowCount() > 0)
        list_->setCurrentCell(0, Description);
    currentChanged();
}

std::optional<std::int64_t> StructureDialog::codeOfRow(int row) const {
    const QTableWidgetItem* item = row >= 0 ? list_->item(row, Description) : nullptr;
    if (!item)
        return std::nullopt;
    return item->data(kCodiceRole).toLongLong();
}

void StructureDialog::select(std::int64_t Codice) {
    for (int row = 0; row < list_->rowCount(); ++row)
        if (codeOfRow(row) == Codice)
            list_->setCurrentCell(row, Description);
}

std::optional<std::int64_t> StructureDialog::chosen() const { return codeOfRow(list_->currentRow()); }

Structure* StructureDialog::structure(std::int64_t Codice) {
    const auto found = std::ranges::find(archive_.structures, Codice, &Structure::Codice);
    return found == archive_.structures.end() ? nullptr : &*found;
}

void StructureDialog::currentChanged() {
    if (filling_)
        return;
    const auto Codice = chosen();
    if (Codice == shownCodice_)
        return;
    shownCodice_ = Codice;
    layers_->setStore(Codice ? std::make_unique<ArchiveLayerStore>(archive_, *Codice) : nullptr);
}

void StructureDialog::showTransmittance() {
    const auto Codice = chosen();
    const Structure* shown = Codice ? structure(*Codice) : nullptr;
    if (!shown)
        return;
    filling_ = true;
    list_->item(list_->currentRow(), Transmittance)->setText(QString::number(shown->k, 'f', 3));
    filling_ = false;
}

void StructureDialog::typeChosen(int index) {
    if (index < 0)
        return;
    filter_ = {type_->itemData(index).toLongLong()};
    fillList(chosen());
}

void StructureDialog::clearFilter() {
    filter_ = allowed_;
    fillList(chosen());
}

void StructureDialog::addStructure() {
    StructureInput input;
    input.Descrizione = description_->text().trimmed().toStdString();
    if (type_->currentIndex() >= 0)
        input.TipoStr = type_->currentData().toLongLong();
    std::optional<double> wind;
    if (!readTypedNumber(k_->text(), input.k) || !readTypedNumber(wind_->text(), wind))
        return;
    input.VelVento = wind.value_or(kDefaultWindSpeed);
    const auto added = addArchiveStructure(archive_, input);
    if (const MessageId* refusal = std::get_if<MessageId>(&added)) {
        showMessage(*refusal);
        return;
    }
    fillList(std::get<std::int64_t>(added));
}

void StructureDialog::deleteStructure() {
    const auto current = chosen();
    if (!current || !userInterface().askYesNo(msg(4379_msg), msg(4369_msg), false))
        return;
    deleteArchiveStructure(archive_, *current);
    fillList(std::nullopt);
}

void StructureDialog::rowTyped(std::int64_t Codice, std::int64_t TipoStr) {
    if (Structure* edited = structure(Codice))
        setStructureType(*edited, TipoStr, edited->VelVento);
    // A retyped structure may leave the filter.
    QTimer::singleShot(0, this, [this, Codice] { fillList(Codice); });
}

void StructureDialog::cellEdited(QTableWidgetItem* item) {
    if (filling_)
        return;
    const std::int64_t Codice = item->data(kCodiceRole).toLongLong();
    Structure* edited = structure(Codice);
    if (!edited)
        return;
    const QString text = item->text().trimmed();
    if (item->column() == Description) {
        if (const auto refusal = renameArchiveStructure(archive_, Codice, text.toStdString()))
            showMessage(*refusal);
    } else {
        std::optional<double> value;
        if (readTypedNumber(text, value) && value) {
            if (item->column() == Wind)
                setStructureType(*edited, edited->TipoStr, *value);
            else
                edited->k = *value;
        }
    }
    // The list shows what the archive holds, refused values too.
    QTimer::singleShot(0, this, [this, Codice] { fillList(Codice); });
}

} // namespace lumivara::ui
