/*
 * Lets the user tick panels and pipes in the working catalog and see the systems those ticks
 * allow. ticked writes each tick to the catalog at once. fillPanels and fillPipes refill the lists
 * from the catalog, and filling_ mutes the change signals those refills cause. refreshSystems
 * rebuilds the systems grid from the catalog, using the category and the order chosen; a
 * double-click stores the system's code in codpav_ and accepts. Catalog work goes through
 * runGuarded, whose bool result tells whether the work succeeded.
 */
#include "ui/TFFiltra_sistemi.h"

#include "app/Help.h"
#include "data/CatalogTexts.h"
#include "data/DialogTables.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/GuardedCommand.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

// Every catalog read and write in this file goes to the data module's connection.
Database& project() { return dataModule().connection(); }

QListWidget* articleList(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setUniformItemSizes(true);
    return list;
}

// Each item keeps its article code in Qt::UserRole, and ticked reads it back from there. Setting
// the check state fires itemChanged, so callers wrap this call in filling_.
void fillArticles(QListWidget* list, const std::vector<FilterArticle>& articles) {
    list->clear();
    for (const FilterArticle& article : articles) {
        auto* item = new QListWidgetItem(QString::fromStdString(article.desc), list);
        item->setData(Qt::UserRole, QString::fromStdString(article.cod_calcolo));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(article.ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Stacks a bold heading, then an optional extra widget, then the content, which takes the leftover
// height.
QWidget* titled(MessageId heading, QWidget* content, QWidget* extra = nullptr) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(messageText(heading));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    if (extra)
        layout->addWidget(extra);
    layout->addWidget(content, 1);
    return box;
}

} // namespace

TFFiltra_sistemi::TFFiltra_sistemi(QWidget* parent)
    : QDialog(parent), panels_(articleList("DBCtrlGrid1")), pipes_(articleList("DBCtrlGrid2")),
      categories_(new QComboBox), systems_(new QTableWidget(0, 1)), byPanel_(new QRadioButton(messageText(3394_msg))),
      byPipe_(new QRadioButton(messageText(2276_msg))) {
    setObjectName(QStringLiteral("TFFiltra_sistemi"));
    setWindowTitle(messageText(3762_msg));
    categories_->setObjectName(QStringLiteral("ComboBox1"));
    // Index 0 is this fixed entry, which chosenCategory reads as no category; the catalog's
    // categories follow from index 1.
    categories_->addItem(messageText(2454_msg));
    runGuarded([this] {
        for (const std::string& category : panelCategories(project()))
            categories_->addItem(QString::fromStdString(category));
    });
    // The items were added before this connection was made, so filling the combo fires nothing.
    // Later, a new category refills only the panels and the systems; the pipe list does not depend
    // on it.
    connect(categories_, &QComboBox::currentIndexChanged, this, [this] {
        fillPanels();
        refreshSystems();
    });
    // Both lists share one handler; comparing the captured list with panels_ tells ticked whether
    // a panel or a pipe changed.
    for (QListWidget* list : {panels_, pipes_})
        connect(list, &QListWidget::itemChanged, this,
                [this, list](QListWidgetItem* item) { ticked(item, list == panels_); });

    auto* left = new QSplitter(Qt::Vertical);
    left->setObjectName(QStringLiteral("Splitter1"));
    left->addWidget(titled(2223_msg, panels_, categories_));
    left->addWidget(titled(1106_msg, pipes_));

    systems_->setObjectName(QStringLiteral("DBGrid1"));
    systems_->setHorizontalHeaderLabels({messageText(3856_msg)});
    systems_->horizontalHeader()->setStretchLastSection(true);
    systems_->verticalHeader()->hide();
    systems_->verticalHeader()->setDefaultSectionSize(systems_->fontMetrics().height() + 8);
    systems_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    systems_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The code comes from Qt::UserRole, not from the text shown. A row without an item does
    // nothing.
    connect(systems_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (const QTableWidgetItem* system = systems_->item(row, 0)) {
            codpav_ = system->data(Qt::UserRole).toString();
            accept();
        }
    });
    auto* order = new QGroupBox(messageText(3857_msg));
    order->setObjectName(QStringLiteral("RadioGroup1"));
    auto* orderLayout = new QHBoxLayout(order);
    byPanel_->setObjectName(QStringLiteral("Pannello"));
    byPipe_->setObjectName(QStringLiteral("Tubo"));
    // Systems are ordered by panel until the user picks the pipe order.
    byPanel_->setChecked(true);
    orderLayout->addWidget(byPanel_);
    orderLayout->addWidget(byPipe_);
    auto* refresh = new QPushButton(messageText(878_msg));
    refresh->setObjectName(QStringLiteral("Aggiorna"));
    connect(refresh, &QPushButton::clicked, this, &TFFiltra_sistemi::refreshSystems);
    orderLayout->addStretch();
    orderLayout->addWidget(refresh);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(systems_, 1);
    rightLayout->addWidget(order);

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    split->setSizes({280, 385});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Cancel)->setText(messageText(1765_msg));
    // OK and cancel alike close without choosing a system; the ticks are stored already.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { openHelp("PR001900"); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
    resize(665, 585);

    // The first fill, once every widget exists.
    fillPanels();
    fillPipes();
    refreshSystems();
}

// Index 0 (the fixed entry) and -1 (an empty combo) both mean no category filter.
std::optional<std::string> TFFiltra_sistemi::chosenCategory() const {
    if (categories_->currentIndex() <= 0)
        return std::nullopt;
    return categories_->currentText().toStdString();
}

void TFFiltra_sistemi::fillPanels() {
    // filling_ stays true while the list is rebuilt, so ticked ignores the itemChanged signals of
    // the new items.
    filling_ = true;
    runGuarded([this] { fillArticles(panels_, filterPanels(project(), chosenCategory())); });
    filling_ = false;
}

void TFFiltra_sistemi::fillPipes() {
    filling_ = true;
    runGuarded([this] { fillArticles(pipes_, filterPipes(project())); });
    filling_ = false;
}

void TFFiltra_sistemi::ticked(QListWidgetItem* item, bool panel) {
    if (filling_)
        return;
    const std::string code = item->data(Qt::UserRole).toString().toStdString();
    const bool on = item->checkState() == Qt::Checked;
    // The tick is written at once; runGuarded returns false when the write failed.
    const bool stored = runGuarded([&] { panel ? tickPanel(project(), code, on) : tickPipe(project(), code, on); });
    // A catalog that cannot be written keeps its ticks: show them as stored.
    if (!stored)
        panel ? fillPanels() : fillPipes();
}

void TFFiltra_sistemi::refreshSystems() {
    std::vector<FilteredSystem> rows;
    // If the read fails, rows stays empty and the grid below is cleared to zero rows.
    runGuarded([&] { rows = filteredSystems(project(), chosenCategory(), byPanel_->isChecked()); });
    // Every row is set again on each refresh, so no row from an earlier refresh survives.
    systems_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < systems_->rowCount(); ++r) {
        const FilteredSystem& system = rows[static_cast<std::size_t>(r)];
        // The text comes from shownSystemName; the code goes into Qt::UserRole for the
        // double-click handler.
        auto* item = new QTableWidgetItem(QString::fromStdString(shownSystemName(system.CodPav, system.Descr)));
        item->setData(Qt::UserRole, QString::fromStdString(system.CodPav));
        systems_->setItem(r, 0, item);
    }
}

} // namespace lumivara::ui
