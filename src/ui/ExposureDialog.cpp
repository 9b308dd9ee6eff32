#include "ui/ExposureDialog.h"
#include "data/CatalogTexts.h"
#include "ui/CaptionedForm.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "heatloss/ExposureArchive.h"
#include "heatloss/HeatLossLifecycle.h"
#include "heatloss/HeatLossTable.h"
#include "ui/InputBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumivara::ui {

namespace {

constexpr int kCodiceRole = Qt::UserRole + 1;

// The orientations the first eight increment rows stand for.
constexpr MessageId kOrientationNames[]{1421_msg, 1423_msg, 1425_msg, 1427_msg, 894_msg, 1415_msg, 1417_msg, 1419_msg};

struct ExposureTypeCaption {
    std::int64_t Tipo;
    MessageId caption;
};
constexpr ExposureTypeCaption kExposureTypes[]{{Esterna, 1632_msg}, {Interna, 1631_msg}, {Controterra, 4296_msg}};

QString typeText(std::int64_t Tipo) {
    for (const ExposureTypeCaption& type : kExposureTypes)
        if (type.Tipo == Tipo)
            return messageText(type.caption);
    return {};
}

} // namespace

ExposureDialog::ExposureDialog(HeatLossTable& table, Database& project, double Temp_esterna, ChildPresenter present,
                               QWidget* parent)
    : QDialog(parent), table_(table), project_(project), present_(std::move(present)) {
    setObjectName(QStringLiteral("TFEsposizioni"));
    captions_.addWindowTitle(this, 4363_msg);

    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("description"));
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("type"));
    for (const ExposureTypeCaption& type : kExposureTypes)
        type_->addItem(QString(), QVariant::fromValue<qlonglong>(type.Tipo));
    type_->setCurrentIndex(-1);
    captions_.add([this] {
        for (int i = 0; i < type_->count(); ++i)
            type_->setItemText(i, typeText(type_->itemData(i).toLongLong()));
    });
    auto* outside = new QLineEdit(QString::fromStdString(formatNumber(Temp_esterna)), this);
    outside->setObjectName(QStringLiteral("outsideTemperature"));
    outside->setReadOnly(true);
    increment_ = new QComboBox(this);
    increment_->setObjectName(QStringLiteral("increment"));
    connect(increment_, &QComboBox::activated, this, &ExposureDialog::incrementChosen);
    temperature_ = new QLineEdit(QStringLiteral("10"), this);
    temperature_->setObjectName(QStringLiteral("temperature"));

    auto* form = new QFormLayout;
    addCaptionedRow(*form, captions_, 220_msg, description_);
    addCaptionedRow(*form, captions_, 245_msg, type_);
    addCaptionedRow(*form, captions_, 240_msg, outside);
    addCaptionedRow(*form, captions_, 4364_msg, increment_);
    addCaptionedRow(*form, captions_, 3313_msg, temperature_);

    QPushButton* add = captions_.addButton(this, "addButton", 4365_msg);
    connect(add, &QPushButton::clicked, this, &ExposureDialog::addExposure);
    QPushButton* remove = captions_.addButton(this, "deleteButton", 470_msg);
    connect(remove, &QPushButton::clicked, this, &ExposureDialog::deleteExposure);
    auto* actions = new QHBoxLayout;
    actions->addWidget(add);
    actions->addWidget(remove);
    actions->addStretch();

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("exposureList"));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(ColumnCount);
    list_->header()->setSectionResizeMode(Description, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    captions_.add([this] {
        list_->setHeaderLabels(
            {messageText(220_msg), messageText(245_msg), messageText(4367_msg), messageText(4366_msg)});
    });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(actions);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(620, 460);

    captions_.retranslate();
    fillIncrements(kNoIncrement);
    fillList(std::nullopt);
}

void ExposureDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    captions_.retranslate();
    fillIncrements(chosenIncrement());
    fillList(chosen());
}

QString ExposureDialog::incrementText(double ID) const {
    const auto& rows = table_.increments;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<double>(rows[i].ID) == ID)
            return i < std::size(kOrientationNames) ? messageText(kOrientationNames[i])
                                                    : QString::fromStdString(shownExposureIncrement(rows[i].Descrizione));
    return {};
}

void ExposureDialog::fillIncrements(std::int64_t current) {
    increment_->clear();
    for (const ExposureIncrement& row : table_.increments)
        increment_->addItem(incrementText(static_cast<double>(row.ID)), QVariant::fromValue<qlonglong>(row.ID));
    increment_->addItem(QStringLiteral("-----------------"), kSeparator);
    increment_->addItem(messageText(4365_msg), kAddIncrement);
    // Neither the separator nor the adding entry is an increment to choose
    // by the keyboard; the adding entry acts when activated.
    if (auto* model = qobject_cast<QStandardItemModel*>(increment_->model()))
        model->item(increment_->count() - 2)->setEnabled(false);
    increment_->setCurrentIndex(current > 0 ? increment_->findData(QVariant::fromValue<qlonglong>(current)) : -1);
    lastIncrementIndex_ = increment_->currentIndex();
}

std::int64_t ExposureDialog::chosenIncrement() const {
    const qlonglong entry = increment_->currentIndex() >= 0 ? increment_->currentData().toLongLong() : kNoIncrement;
    return entry > 0 ? entry : kNoIncrement;
}

void ExposureDialog::fillList(std::optional<std::int64_t> current) {
    list_->clear();
    for (const Exposure& exposure : table_.archive.exposures) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(Description, QString::fromStdString(shownArchiveText(exposure.Descrizione)));
        item->setText(Type, typeText(exposure.Tipo));
        item->setText(Increment, incrementText(exposure.Incremento));
        item->setText(Temperature, QString::fromStdString(formatNumber(exposure.TConf)));
        item->setData(Description, kCodiceRole, QVariant::fromValue<qlonglong>(exposure.Codice));
    }
    for (int column = Type; column < ColumnCount; ++column)
        list_->resizeColumnToContents(column);
    if (current)
        select(*current);
    else if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
}

void ExposureDialog::select(std::int64_t Codice) {
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->data(Description, kCodiceRole).toLongLong() == Codice)
            list_->setCurrentItem(list_->topLevelItem(i));
}

std::optional<std::int64_t> ExposureDialog::chosen() const {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item)
        return std::nullopt;
    return item->data(Description, kCodiceRole).toLongLong();
}

void ExposureDialog::incrementChosen(int index) {
    const qlonglong entry = increment_->itemData(index).toLongLong();
    if (entry == kAddIncrement) {
        addIncrement();
        return;
    }
    if (entry == kSeparator) {
        increment_->setCurrentIndex(lastIncrementIndex_);
        return;
    }
    lastIncrementIndex_ = index;
}

void ExposureDialog::addIncrement() {
    const std::int64_t previous =
        lastIncrementIndex_ >= 0 ? increment_->itemData(lastIncrementIndex_).toLongLong() : kNoIncrement;
    InputBox askDescription(4363_msg, 4409_msg, QString(), this);
    const bool described = present_(askDescription) && !askDescription.text().trimmed().isEmpty();
    InputBox askValue(4363_msg, 85_msg, QStringLiteral("1"), this);
    if (!described || !present_(askValue)) {
        fillIncrements(previous);
        return;
    }
    double value = 0;
    try {
        value = readNumber(askValue.text().trimmed().toStdString());
    } catch (const NumberFormatError&) {
        showMessage(80301_msg);
        fillIncrements(previous);
        return;
    }
    const std::int64_t ID = appendExposureIncrement(project_, askDescription.text().trimmed().toStdString(), value);
    loadExposureIncrements(project_, table_);
    fillIncrements(ID);
    fillList(chosen());
}

void ExposureDialog::addExposure() {
    ExposureInput input;
    input.Descrizione = description_->text().trimmed().toStdString();
    if (type_->currentIndex() >= 0)
        input.Tipo = type_->currentData().toLongLong();
    if (const std::int64_t ID = chosenIncrement(); ID != kNoIncrement)
        input.Incremento = ID;
    if (const QString typed = temperature_->text().trimmed(); !typed.isEmpty()) {
        try {
            input.TConf = readNumber(typed.toStdString());
        } catch (const NumberFormatError&) {
            showMessage(80301_msg);
            return;
        }
    }
    const auto added = addArchiveExposure(table_.archive, input);
    if (const MessageId* refusal = std::get_if<MessageId>(&added)) {
        showMessage(*refusal);
        return;
    }
    fillList(std::get<std::int64_t>(added));
}

void ExposureDialog::deleteExposure() {
    const auto current = chosen();
    if (!current || !userInterface().askYesNo(msg(66681_msg), msg(4363_msg), false))
        return;
    deleteArchiveExposure(table_.archive, *current);
    fillList(std::nullopt);
}

} // namespace lumivara::ui
