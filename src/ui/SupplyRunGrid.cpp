#include "ui/SupplyRunGrid.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "ui/Captions.h"
#include "ui/GuardedCommand.h"
#include "ui/NumberDisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

enum Column { RoomColumn, DescriptionColumn, LengthColumn };

} // namespace

SupplyRunGrid::SupplyRunGrid(const QString& gridName, const QString& navigatorName, QWidget* parent)
    : QWidget(parent), grid_(new QTableWidget(0, 3)), navigator_(new QWidget) {
    grid_->setObjectName(gridName);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    grid_->installEventFilter(this);
    navigator_->setObjectName(navigatorName);
    auto* buttons = new QHBoxLayout(navigator_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    const std::pair<const char*, const char*> designed[] = {
        {"nbFirst", "|◀"}, {"nbPrior", "◀"}, {"nbNext", "▶"}, {"nbLast", "▶|"},
        {"nbInsert", "+"}, {"nbDelete", "−"}, {"nbPost", "✓"}, {"nbCancel", "✗"},
    };
    for (const auto& [name, symbol] : designed) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromUtf8(symbol));
        button->setFocusPolicy(Qt::NoFocus); // pressing it never "leaves" the grid
        buttons->addWidget(button);
    }
    buttons->addStretch();
    connect(navigatorButton("nbFirst"), &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(navigatorButton("nbPrior"), &QToolButton::clicked, this, [this] { moveTo(grid_->currentRow() - 1); });
    connect(navigatorButton("nbNext"), &QToolButton::clicked, this, [this] { moveTo(grid_->currentRow() + 1); });
    connect(navigatorButton("nbLast"), &QToolButton::clicked, this, [this] { moveTo(grid_->rowCount() - 1); });
    connect(navigatorButton("nbInsert"), &QToolButton::clicked, this, &SupplyRunGrid::insertRow);
    connect(navigatorButton("nbDelete"), &QToolButton::clicked, this, &SupplyRunGrid::deleteCurrentRow);
    connect(navigatorButton("nbPost"), &QToolButton::clicked, this, &SupplyRunGrid::post);
    connect(navigatorButton("nbCancel"), &QToolButton::clicked, this, &SupplyRunGrid::cancel);

    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == LengthColumn)
            editedRow_ = item->row();
    });
    // Another row becoming current stores the one that was edited.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (!filling_ && row != previousRow && editedRow_ >= 0 && editedRow_ == previousRow)
            post();
        updateButtons();
    });
    // So does the focus leaving the grid for another control of the window;
    // not a window of its own (a room list dropping down, a message box).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (editedRow_ >= 0 && contains(old) && !contains(now) && now && now->window() == window())
            post();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(navigator_);
    layout->addWidget(grid_);
    retranslate();
    updateButtons();
}

QToolButton* SupplyRunGrid::navigatorButton(const QString& name) const {
    return navigator_->findChild<QToolButton*>(name);
}

QComboBox* SupplyRunGrid::roomChoice(int row) const {
    return qobject_cast<QComboBox*>(grid_->cellWidget(row, RoomColumn));
}

bool SupplyRunGrid::contains(QWidget* widget) const { return widget && (widget == this || isAncestorOf(widget)); }

void SupplyRunGrid::retranslate() {
    grid_->setHorizontalHeaderLabels({messageText(2552_msg), messageText(2553_msg),
                                      messageText(2554_msg).replace(QStringLiteral(" ["), QStringLiteral("\n["))});
}

void SupplyRunGrid::setRuns(std::vector<RoomChoice> rooms, const std::vector<SupplyRun>& runs) {
    rooms_ = std::move(rooms);
    runs_ = runs;
    editedRow_ = -1;
    filling_ = true;
    grid_->setRowCount(0);
    grid_->setRowCount(static_cast<int>(runs_.size()));
    for (int row = 0; row < grid_->rowCount(); ++row)
        fillRow(row, runs_[static_cast<std::size_t>(row)]);
    filling_ = false;
    grid_->resizeColumnToContents(RoomColumn);
    updateButtons();
}

void SupplyRunGrid::fillRow(int row, const SupplyRun& run) {
    auto* choice = new QComboBox;
    choice->addItem(QString(), QVariant::fromValue<std::int64_t>(0));
    for (const auto& [Amb, Desc] : rooms_)
        choice->addItem(QString::number(Amb) + QStringLiteral(" - ") + Desc, QVariant::fromValue(Amb));
    // A run stored before naming a room no longer offered still shows it.
    if (run.room != 0 && choice->findData(QVariant::fromValue(run.room)) < 0)
        choice->addItem(QString::number(run.room), QVariant::fromValue(run.room));
    choice->setCurrentIndex(std::max(choice->findData(QVariant::fromValue(run.room)), 0));
    choice->setEnabled(!readOnly_);
    choice->installEventFilter(this);
    connect(choice, &QComboBox::currentIndexChanged, this, [this, choice] {
        for (int r = 0; r < grid_->rowCount(); ++r)
            if (roomChoice(r) == choice)
                roomChosen(r);
    });
    grid_->setCellWidget(row, RoomColumn, choice);
    auto* description = new QTableWidgetItem;
    description->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid_->setItem(row, DescriptionColumn, description);
    auto* length = new QTableWidgetItem(run.key != 0 ? displayNumber(run.length, 2) : QString());
    length->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    length->setFlags(readOnly_ ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                               : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    grid_->setItem(row, LengthColumn, length);
    showDescription(row);
}

void SupplyRunGrid::roomChosen(int row) {
    if (filling_)
        return;
    editedRow_ = row;
    showDescription(row);
    // The length comes next: typing goes straight into it.
    grid_->setCurrentCell(row, LengthColumn);
    grid_->setFocus();
    grid_->editItem(grid_->item(row, LengthColumn));
}

void SupplyRunGrid::showDescription(int row) {
    const std::int64_t room = roomChoice(row)->currentData().toLongLong();
    QString text;
    for (const auto& [Amb, Desc] : rooms_)
        if (Amb == room)
            text = Desc;
    grid_->item(row, DescriptionColumn)->setText(text);
}

void SupplyRunGrid::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    filling_ = true;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        roomChoice(row)->setEnabled(!readOnly);
        QTableWidgetItem* length = grid_->item(row, LengthColumn);
        length->setFlags(readOnly ? length->flags() & ~Qt::ItemIsEditable : length->flags() | Qt::ItemIsEditable);
    }
    filling_ = false;
    updateButtons();
}

void SupplyRunGrid::updateButtons() {
    const bool rows = grid_->rowCount() > 0;
    for (const char* name : {"nbFirst", "nbPrior", "nbNext", "nbLast"})
        navigatorButton(name)->setEnabled(rows);
    navigatorButton("nbInsert")->setEnabled(!readOnly_);
    navigatorButton("nbDelete")->setEnabled(!readOnly_ && rows);
    navigatorButton("nbPost")->setEnabled(!readOnly_ && rows);
    navigatorButton("nbCancel")->setEnabled(!readOnly_ && rows);
}

void SupplyRunGrid::moveTo(int row) {
    if (row < 0 || row >= grid_->rowCount())
        return;
    if (editedRow_ >= 0 && editedRow_ != row && !post())
        return;
    grid_->setCurrentCell(std::min(row, grid_->rowCount() - 1), LengthColumn);
}

void SupplyRunGrid::insertRow() {
    if (readOnly_ || (editedRow_ >= 0 && !post()))
        return;
    const int row = grid_->rowCount();
    runs_.push_back({});
    filling_ = true;
    grid_->insertRow(row);
    fillRow(row, runs_.back());
    filling_ = false;
    editedRow_ = row;
    grid_->setCurrentCell(row, LengthColumn);
    roomChoice(row)->setFocus();
    updateButtons();
}

bool SupplyRunGrid::deleteCurrentRow() {
    const int row = grid_->currentRow();
    if (readOnly_ || row < 0)
        return false;
    if (!userInterface().askYesNo(msg(88000_msg), msg(2551_msg), false))
        return false;
    const std::int64_t key = runs_[static_cast<std::size_t>(row)].key;
    editedRow_ = -1;
    if (key != 0 && !runGuarded([&] { storage_.remove(key); }))
        return false;
    runs_.erase(runs_.begin() + row);
    grid_->removeRow(row);
    updateButtons();
    if (key != 0)
        emit changed();
    return true;
}

bool SupplyRunGrid::post() {
    const int row = editedRow_;
    if (row < 0 || row >= grid_->rowCount())
        return true;
    SupplyRun run = runs_[static_cast<std::size_t>(row)];
    run.room = roomChoice(row)->currentData().toLongLong();
    const QString text = grid_->item(row, LengthColumn)->text().trimmed();
    if (run.key == 0 && run.room == 0 && text.isEmpty()) {
        // A new row left empty is dropped.
        editedRow_ = -1;
        runs_.erase(runs_.begin() + row);
        grid_->removeRow(row);
        updateButtons();
        return true;
    }
    std::string refusal;
    try {
        run.length = readNumber(text.toStdString()); // an empty length is no number either
        if (run.room == 0)
            refusal = msg(88001_msg);
        else if (run.length < 0)
            refusal = msg(88002_msg) + ": " + text.toStdString();
    } catch (const NumberFormatError&) {
        refusal = msg(80301_msg) + ": " + text.toStdString();
    }
    if (!refusal.empty()) {
        userInterface().showMessageText(refusal);
        return false;
    }
    editedRow_ = -1;
    if (!runGuarded([&] { storage_.store(run); })) {
        cancel(); // the stored runs, as the failure left them
        return false;
    }
    runs_[static_cast<std::size_t>(row)] = run;
    filling_ = true;
    grid_->item(row, LengthColumn)->setText(displayNumber(run.length, 2));
    filling_ = false;
    emit changed();
    return true;
}

void SupplyRunGrid::cancel() {
    std::vector<SupplyRun> stored;
    for (const SupplyRun& run : runs_)
        if (run.key != 0)
            stored.push_back(run);
    setRuns(rooms_, stored);
}

bool SupplyRunGrid::eventFilter(QObject* watched, QEvent* event) {
    // Enter stores the row, as leaving the grid does; Tab from a room goes to its length.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab && !readOnly_)
            for (int row = 0; row < grid_->rowCount(); ++row)
                if (roomChoice(row) == watched) {
                    grid_->setCurrentCell(row, LengthColumn);
                    grid_->setFocus();
                    grid_->editItem(grid_->item(row, LengthColumn));
                    return true;
                }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !readOnly_) {
            post();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumivara::ui
