#include "ui/Tamb.h"

#include "app/Help.h"
#include "ui/Captions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

QLabel* value(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

Tamb::Tamb(CircuitInsertionPlan plan, const QString& manifoldCode, QWidget* parent)
    : QDialog(parent), plan_(std::move(plan)), grid_(new QTableWidget(0, 5)), maximum_(value("MaxCircuiti")),
      laid_(value("CircuitiInseriti")), total_(value("CircuitiDaInserire")), error_(new QLabel),
      single_(new QRadioButton(messageText(3781_msg))), multiple_(new QRadioButton(messageText(3782_msg))),
      filter_(new QCheckBox(messageText(3783_msg))) {
    setObjectName(QStringLiteral("Tamb"));
    setWindowTitle(messageText(3777_msg));
    auto* manifold = new QLabel(messageText(2115_msg) + manifoldCode);
    manifold->setObjectName(QStringLiteral("Collettore"));
    QFont bold = manifold->font();
    bold.setBold(true);
    manifold->setFont(bold);
    QLabel* outlets = value("MaxUscite");
    outlets->setText(QString::number(plan_.outlets()));
    error_->setObjectName(QStringLiteral("LabelErrore"));
    error_->setStyleSheet(QStringLiteral("color: red;"));
    error_->setWordWrap(true);
    // A place of its own, shown or not, so the grid never moves under the pointer.
    error_->setFixedHeight(2 * error_->fontMetrics().lineSpacing() + 4);
    error_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    single_->setObjectName(QStringLiteral("InserimentoSingolo"));
    multiple_->setObjectName(QStringLiteral("InserimentoMultiplo"));
    filter_->setObjectName(QStringLiteral("FiltraVani"));

    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setHorizontalHeaderLabels({messageText(174_msg), messageText(220_msg), messageText(3110_msg),
                                      messageText(2694_msg), messageText(3111_msg)});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The description takes what the numbers, as wide as their headings, leave.
    for (int column : {0, 2, 3, 4})
        grid_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row) { toggleRow(row); });

    auto* figures = new QFormLayout;
    figures->addRow(manifold);
    figures->addRow(messageText(66690_msg), outlets);
    figures->addRow(messageText(3778_msg), maximum_);
    figures->addRow(messageText(3779_msg), laid_);
    figures->addRow(messageText(3780_msg), total_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Cancel)->setText(messageText(1683_msg));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { openHelp("Collettori"); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(error_);
    layout->addWidget(single_);
    layout->addWidget(multiple_);
    layout->addWidget(filter_);
    layout->addWidget(grid_, 1);
    layout->addWidget(buttons);
    resize(560, 520);

    filter_->setChecked(true);
    multiple_->setChecked(true);
    connect(filter_, &QCheckBox::clicked, this, &Tamb::fillGrid);
    fillGrid();
}

void Tamb::fillGrid() {
    plan_.fill(filter_->isChecked());
    const auto& rows = plan_.rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const InsertionRoom& room = rows[static_cast<std::size_t>(r)].room;
        const QString cells[] = {QString::number(room.Amb), QString::fromStdString(room.Desc),
                                 QString::number(room.required), QString::number(room.laid), QStringLiteral("0")};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, c, item);
        }
    }
    const bool empty = rows.empty();
    grid_->setEnabled(!(empty && filter_->isChecked()));
    multiple_->setEnabled(!empty);
    if (empty)
        single_->setChecked(true);
    showFigures();
}

void Tamb::toggleRow(int row) {
    if (row < 0 || row >= grid_->rowCount())
        return;
    plan_.toggle(static_cast<std::size_t>(row), single_->isChecked());
    grid_->item(row, 4)->setText(QString::number(plan_.rows()[static_cast<std::size_t>(row)].count));
    showFigures();
}

void Tamb::showFigures() {
    maximum_->setText(QString::number(plan_.shownMaximum()));
    laid_->setText(QString::number(plan_.laid()));
    total_->setText(QString::number(plan_.total()));
    if (plan_.rows().empty())
        error_->setText(messageText(3109_msg));
    else
        error_->setText(plan_.limitReached() ? messageText(3108_msg) : QString());
}

std::vector<TDMPannNew::CircuitRequest> Tamb::requests() const {
    std::vector<TDMPannNew::CircuitRequest> requests;
    for (const CircuitInsertionPlan::Row& row : plan_.rows())
        if (row.count > 0)
            requests.push_back({row.room.Amb, row.room.laid, row.count});
    return requests;
}

} // namespace lumivara::ui
