#include "ui/HeatLossTableDialog.h"

#include "app/Messages.h"
#include "app/UserInterface.h"
#include "data/CatalogTexts.h"
#include "data/TDMPannNew.h"
#include "heatloss/ElementChecks.h"
#include "heatloss/HeatLossApply.h"
#include "heatloss/HeatLossLifecycle.h"
#include "heatloss/HeatLossTable.h"
#include "ui/ExposureDialog.h"
#include "ui/GuardedCommand.h"
#include "ui/TTpotenza.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace lumivara::ui {

namespace {

constexpr int kRowIdRole = Qt::UserRole + 1;

QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The command table of the context menu: caption, Ctrl shortcut letter.
struct MenuCommand {
    MessageId caption;
    QKeySequence shortcut;
    std::function<void(HeatLossTableDialog&)> run;
    // On which rows it is offered.
    enum class On { Always, AnyRow, Structure } on;
};

const std::vector<MenuCommand>& menuCommands() {
    using D = HeatLossTableDialog;
    using On = MenuCommand::On;
    static const std::vector<MenuCommand> commands{
        {4361_msg, QKeySequence(Qt::CTRL | Qt::Key_A), &D::newExposure, On::Always},
        {4362_msg, QKeySequence(Qt::CTRL | Qt::Key_S), &D::newStructure, On::AnyRow},
        {66673_msg, QKeySequence(Qt::CTRL | Qt::Key_F), [](D& d) { d.newOpening(windowOpening()); }, On::Structure},
        {66674_msg, QKeySequence(Qt::CTRL | Qt::Key_P), [](D& d) { d.newOpening(doorOpening()); }, On::Structure},
        {66676_msg, QKeySequence(Qt::CTRL | Qt::Key_T), [](D& d) { d.newOpening(thermalBridgeOpening()); },
         On::Structure},
        {66675_msg, QKeySequence(Qt::CTRL | Qt::Key_B), [](D& d) { d.newOpening(secondaryWallOpening()); },
         On::Structure},
        {4405_msg, QKeySequence(Qt::CTRL | Qt::Key_M), &D::editExposure, On::AnyRow},
        {4406_msg, QKeySequence(Qt::CTRL | Qt::Key_N), &D::editStructure, On::AnyRow},
        {2185_msg, QKeySequence(Qt::Key_Delete), &D::deleteCurrent, On::AnyRow},
    };
    return commands;
}

} // namespace

HeatLossTableDialog::HeatLossTableDialog(std::int64_t Amb, QWidget* parent)
    : QDialog(parent), Amb_(Amb), table_(heatLossTable()), elementsWhenOpened_(table_.elements) {
    setObjectName(QStringLiteral("U_AmbTab"));
    captions_.addWindowTitle(this, 2510_msg);
    chooser_ = std::make_unique<ArchiveChooser>(dataModule().connection(), [this](QDialog& dialog) {
        return present_ ? present_(dialog) : dialog.exec() == QDialog::Accepted;
    });

    roomLabel_ = new QLabel(this);
    roomLabel_->setObjectName(QStringLiteral("roomDescription"));
    auto* recomputeButton = new QPushButton(this);
    recomputeButton->setObjectName(QStringLiteral("recomputeButton"));
    captions_.add(recomputeButton, 878_msg);
    connect(recomputeButton, &QPushButton::clicked, this, &HeatLossTableDialog::recompute);
    auto* band = new QLabel(this);
    band->setObjectName(QStringLiteral("band"));
    band->setAlignment(Qt::AlignCenter);
    band->setStyleSheet(QStringLiteral("font-weight: bold"));
    captions_.add(band, 4360_msg);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("dxTreeList1"));
    tree_->setColumnCount(ColumnCount);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tree_->installEventFilter(this);
    tree_->viewport()->installEventFilter(this);
    tree_->header()->setSectionResizeMode(Description, QHeaderView::Stretch);
    tree_->header()->setStretchLastSection(false);
    captions_.add([this] {
        tree_->setHeaderLabels({messageText(4358_msg), messageText(1797_msg), messageText(2712_msg),
                                messageText(3025_msg), messageText(99716_msg), messageText(99715_msg)});
    });
    connect(tree_, &QTreeWidget::itemChanged, this, &HeatLossTableDialog::itemEdited);
    connect(tree_, &QTreeWidget::itemClicked, this, &HeatLossTableDialog::itemClicked);
    connect(tree_, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(tree_->viewport()->mapToGlobal(at)); });

    footer_ = new QLabel(this);
    footer_->setObjectName(QStringLiteral("footer"));
    footer_->setAlignment(Qt::AlignRight);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setAlignment(Qt::AlignRight);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("hint"));
    captions_.add(hint_, 4376_msg);
    // The hint alternates red and blue so the right click is not missed.
    blink_ = new QTimer(this);
    connect(blink_, &QTimer::timeout, this, [this] {
        const bool red = hint_->property("red").toBool();
        hint_->setProperty("red", !red);
        hint_->setStyleSheet(red ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
    });
    blink_->start(600);

    intermittence_ = new QDoubleSpinBox(this);
    intermittence_->setObjectName(QStringLiteral("intermittence"));
    intermittence_->setRange(1, 10);
    intermittence_->setSingleStep(0.01);
    intermittence_->setDecimals(2);
    ventilation_ = new QDoubleSpinBox(this);
    ventilation_->setObjectName(QStringLiteral("ventilation"));
    ventilation_->setRange(0, 10000);
    ventilation_->setSingleStep(0.1);
    ventilation_->setDecimals(1);
    connect(intermittence_, &QDoubleSpinBox::valueChanged, this, &HeatLossTableDialog::recompute);
    connect(ventilation_, &QDoubleSpinBox::valueChanged, this, &HeatLossTableDialog::updateSums);
    auto* intermittenceLabel = new QLabel(this);
    captions_.add(intermittenceLabel, 803_msg);
    auto* ventilationLabel = new QLabel(this);
    captions_.add(ventilationLabel, 1365_msg, QStringLiteral(" [m³/h]:"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &HeatLossTableDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(roomLabel_, 1);
    top->addWidget(recomputeButton);
    auto* editors = new QFormLayout;
    editors->addRow(intermittenceLabel, intermittence_);
    editors->addRow(ventilationLabel, ventilation_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(band);
    layout->addWidget(tree_, 1);
    layout->addWidget(footer_);
    layout->addWidget(hint_);
    layout->addLayout(editors);
    layout->addWidget(summary_);
    layout->addWidget(buttons);
    createMenu();
    resize(820, 560);

    if (const auto room = dataModule().room(Amb_)) {
        roomLabel_->setText(messageText(387_msg) + QStringLiteral(": ") + QString::fromStdString(room->Desc));
        const QSignalBlocker blockIntermittence(intermittence_), blockVentilation(ventilation_);
        intermittence_->setValue(intermittenceOf(*room));
        ventilation_->setValue(room->Ventilazione);
    }
    captions_.retranslate();
}

void HeatLossTableDialog::setChildPresenter(ChildPresenter present) { present_ = std::move(present); }

void HeatLossTableDialog::createMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    std::vector<std::pair<QAction*, MenuCommand::On>> offered;
    for (const MenuCommand& command : menuCommands()) {
        QAction* action = menu_->addAction(QString());
        captions_.add(action, command.caption);
        action->setShortcut(command.shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, run = command.run] { run(*this); });
        offered.emplace_back(action, command.on);
    }
    connect(menu_, &QMenu::aboutToShow, this, [this, offered] {
        const ElementRow* current = table_.row(currentRowId());
        for (const auto& [action, on] : offered)
            action->setEnabled(on == MenuCommand::On::Always || (current && on == MenuCommand::On::AnyRow) ||
                               (current && on == MenuCommand::On::Structure && current->isStructure()));
    });
}

std::int64_t HeatLossTableDialog::currentRowId() const {
    const QTreeWidgetItem* item = tree_->currentItem();
    return item ? item->data(Description, kRowIdRole).toLongLong() : 0;
}

void HeatLossTableDialog::selectRow(std::int64_t ID) {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->data(Description, kRowIdRole).toLongLong() == ID)
            tree_->setCurrentItem(*it);
}

void HeatLossTableDialog::fillTree() {
    const std::int64_t current = currentRowId();
    filling_ = true;
    tree_->clear();
    std::map<std::int64_t, QTreeWidgetItem*> items;
    for (const ElementRow* row : table_.rowsOfRoom(Amb_)) {
        auto parent = items.find(row->idFiglio);
        auto* item = parent == items.end() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parent->second);
        items[row->ID] = item;
        item->setData(Description, kRowIdRole, QVariant::fromValue<qlonglong>(row->ID));
        item->setText(Description, QString::fromStdString(shownArchiveText(row->Descrizione)));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (row->isExposure()) {
            item->setFlags(flags | Qt::ItemIsEditable); // only its description
            QFont bold = item->font(Description);
            bold.setBold(true);
            item->setFont(Description, bold);
        } else {
            item->setFlags(flags | Qt::ItemIsEditable);
            item->setText(Height, number(row->Altezza, 2));
            item->setText(Length, number(row->Larghezza, 2));
            item->setText(Area, number(row->Superficie, 2));
            item->setText(Transmittance, number(row->k, 3));
            item->setText(Loss, number(row->Dispersioni, 0));
        }
        if (row->boundaryMissing) {
            item->setForeground(Description, Qt::red);
            item->setToolTip(Description, messageText(boundaryMessage(*row)));
        }
        for (int column = Height; column < ColumnCount; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    tree_->expandAll();
    for (int column = Height; column < ColumnCount; ++column)
        tree_->resizeColumnToContents(column);
    filling_ = false;
    selectRow(current);
}

void HeatLossTableDialog::recompute() {
    if (const auto room = dataModule().room(Amb_)) {
        const auto general = dataModule().generalData();
        table_.computeRoom(Amb_, room->Temper_ambiente, general ? general->Temp_esterna : 0);
    }
    fillTree();
    updateSums();
}

void HeatLossTableDialog::updateSums() {
    double area = 0;
    double loss = 0;
    for (const ElementRow* row : table_.rowsOfRoom(Amb_)) {
        area += row->Superficie;
        loss += row->Dispersioni;
    }
    footer_->setText(QStringLiteral("Σ %1 m²    Σ %2 W").arg(number(area, 2), number(loss, 0)));
    const RoomRequirement requirement =
        roomRequirementOf(dataModule(), table_, Amb_, ventilation_->value(), intermittence_->value());
    summary_->setText(messageText(91004_msg) + QStringLiteral(": ") + number(requirement.ventilation, 0) +
                      QStringLiteral(" W    ") + messageText(91005_msg) + QStringLiteral(": ") +
                      (requirement.PTot ? number(*requirement.PTot, 0) + QStringLiteral(" W") : QStringLiteral("-")));
}

void HeatLossTableDialog::itemEdited(QTreeWidgetItem* item, int column) {
    if (filling_)
        return;
    ElementRow* row = table_.row(item->data(Description, kRowIdRole).toLongLong());
    if (!row)
        return;
    const QString typed = item->text(column).trimmed();
    // Exposure rows take a description only; structures come from the archive.
    if (column == Description && row->isExposure()) {
        row->Descrizione = typed.toStdString();
    } else if (!row->isExposure() && (column == Height || column == Length || column == Transmittance)) {
        bool ok = false;
        const double value = QString(typed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        const char* field = column == Height ? "Altezza" : column == Length ? "Larghezza" : "k";
        if (const auto problem = ok ? elementValueProblem(field, value) : std::optional<MessageId>(91001_msg)) {
            showMessage(*problem);
        } else {
            double& field = column == Height ? row->Altezza : column == Length ? row->Larghezza : row->k;
            field = value;
        }
    }
    // Computed columns and refused values show the table's own figures again.
    QTimer::singleShot(0, this, &HeatLossTableDialog::recompute);
}

void HeatLossTableDialog::itemClicked(QTreeWidgetItem* item, int column) {
    const ElementRow* row = table_.row(item->data(Description, kRowIdRole).toLongLong());
    // A click that only selects the row chooses nothing; one on the row
    // already current opens the choice, as an in-place editor would.
    if (column == Description && row && !row->isExposure() && row->ID == currentBeforePress_)
        chooseStructureFor(row->ID);
}

void HeatLossTableDialog::newExposure() {
    const auto chosen = chooser_->chooseExposure(this, table_);
    const Exposure* exposure = chosen ? table_.exposure(*chosen) : nullptr;
    if (!exposure)
        return;
    const auto added = table_.addExposure(Amb_, *exposure);
    if (!added) {
        showMessage(4381_msg);
        return;
    }
    recompute();
    selectRow(*added);
}

void HeatLossTableDialog::newStructure() {
    const ElementRow* current = table_.row(currentRowId());
    if (!current)
        return;
    const std::int64_t currentId = current->ID;
    const auto chosen = chooser_->chooseStructure(this, table_, {});
    const Structure* structure = chosen ? table_.structure(*chosen) : nullptr;
    const auto room = dataModule().room(Amb_);
    if (!structure || !room || !(current = table_.row(currentId)))
        return;
    const std::int64_t added = table_.addStructure(*current, *structure, room->altezza, room->SupT);
    recompute();
    selectRow(added);
}

void HeatLossTableDialog::newOpening(const OpeningKind& kind) {
    const ElementRow* current = table_.row(currentRowId());
    if (!current || !current->isStructure())
        return;
    const std::int64_t parentId = current->ID;
    const auto chosen = chooser_->chooseStructure(this, table_, kind.types);
    const Structure* structure = chosen ? table_.structure(*chosen) : nullptr;
    const ElementRow* parent = table_.row(parentId);
    if (!structure || !parent)
        return;
    const std::int64_t added = table_.addOpening(*parent, *structure, kind.size);
    recompute();
    selectRow(added);
}

void HeatLossTableDialog::editExposure() {
    const ElementRow* current = table_.row(currentRowId());
    if (!current)
        return;
    // The row then computes with what the archive holds.
    chooser_->editExposures(this, table_, current->CodiceEsp);
    recompute();
}

void HeatLossTableDialog::editStructure() {
    if (const ElementRow* current = table_.row(currentRowId()); current && !current->isExposure())
        chooseStructureFor(current->ID);
}

void HeatLossTableDialog::chooseStructureFor(std::int64_t rowId) {
    const ElementRow* row = table_.row(rowId);
    if (!row)
        return;
    // Another structure of the same type.
    std::vector<std::int64_t> types;
    if (row->isOpening())
        types = {row->idTipo};
    else if (const Structure* present = table_.structure(row->CodiceStr))
        types = {present->TipoStr};
    const auto chosen = chooser_->chooseStructure(this, table_, types);
    const Structure* structure = chosen ? table_.structure(*chosen) : nullptr;
    ElementRow* target = table_.row(rowId);
    if (!structure || !target)
        return;
    table_.replaceStructure(*target, *structure);
    recompute();
}

void HeatLossTableDialog::deleteCurrent() {
    const ElementRow* current = table_.row(currentRowId());
    if (!current)
        return;
    const MessageId question = current->isExposure() ? 4380_msg : 4379_msg;
    if (!userInterface().askYesNo(msg(question), msg(2510_msg), false))
        return;
    table_.deleteRow(current->ID);
    recompute();
}

void HeatLossTableDialog::accept() {
    recompute();
    // Never a file that the next opening would refuse.
    if (const auto problem = elementTableProblem(table_.elements)) {
        userInterface().showMessageText(*problem);
        return;
    }
    const auto askPower = [this]() -> std::optional<double> {
        TTpotenza entry(this);
        const bool entered = present_ ? present_(entry) : entry.exec() == QDialog::Accepted;
        return entered ? std::optional<double>(entry.power()) : std::nullopt;
    };
    bool stored = false;
    runGuarded([&] {
        stored = ApplyHeatLossToRoom(dataModule(), table_, Amb_, ventilation_->value(), intermittence_->value(),
                                     askPower, std::nullopt, prepareHeatLossElements)
                     .stored;
    });
    if (!stored)
        return;
    publishHeatLossElements();
    QDialog::accept();
}

void HeatLossTableDialog::reject() {
    // The rows as they were when the table opened: Cancel undoes every command.
    table_.elements = elementsWhenOpened_;
    QDialog::reject();
}

void HeatLossTableDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    captions_.retranslate();
    recompute();
}

bool HeatLossTableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonPress)
        currentBeforePress_ = currentRowId();
    // Ctrl+A and Ctrl+S are the tree's own keys too (select all, …): they add rows here.
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_A || key->key() == Qt::Key_S)) {
            key->key() == Qt::Key_A ? newExposure() : newStructure();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumivara::ui
