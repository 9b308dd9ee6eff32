#include "ui/TFormcm.h"

#include "app/Process.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "ui/BillArticleModel.h"
#include "ui/BillPrintCommand.h"
#include "ui/Captions.h"
#include "ui/GuardedCommand.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivara::ui {

namespace {

QPushButton* button(const char* name, const QString& caption) {
    auto* result = new QPushButton(caption);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

QTableView* listView(const char* name, BillArticleModel* model) {
    auto* view = new QTableView;
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

QString money(double value) { return QString::number(value, 'f', 2); }

} // namespace

TFormcm::TFormcm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormcm"));
    setWindowTitle(messageText(3400_msg));
    availableModel_ = new BillArticleModel(BillArticleModel::Kind::Available, this);
    activeModel_ = new BillArticleModel(BillArticleModel::Kind::Active, this);
    available_ = listView("TabCMDis", availableModel_);
    active_ = listView("TabCMAtt", activeModel_);
    // One edition lists its articles by code and without offcuts.
    const bool byCode = process().editionCode == "QUASSINO";
    active_->setColumnHidden(BillArticleModel::Code, !byCode);
    active_->setColumnHidden(BillArticleModel::Offcut, byCode);

    // The filter buttons: at most one down; a level without a name has none.
    auto* filterRow = new QGridLayout;
    const std::vector<std::string>& levelNames = catalog().levelNames;
    for (int n = 1; n <= quantities::kFilterLevels; ++n) {
        auto* filter = new QToolButton;
        filter->setObjectName(QStringLiteral("Filtro%1").arg(n));
        filter->setCheckable(true);
        const std::string name = static_cast<std::size_t>(n) <= levelNames.size() ? levelNames[n - 1] : std::string();
        filter->setText(QString::fromStdString(name));
        filter->setVisible(!name.empty());
        filter->setToolButtonStyle(Qt::ToolButtonTextOnly);
        filter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(filter, &QToolButton::toggled, this, [this, n](bool down) { filterPressed(n, down); });
        filters_[static_cast<std::size_t>(n - 1)] = filter;
        filterRow->addWidget(filter, (n - 1) / 4, (n - 1) % 4);
    }
    sortByCode_ = new QCheckBox(messageText(10001_msg));
    sortByCode_->setObjectName(QStringLiteral("OrdinaCodice"));
    connect(sortByCode_, &QCheckBox::toggled, this, [this] { showLists(); });

    auto* add = button("Aggiungi", QStringLiteral("==>"));
    connect(add, &QPushButton::clicked, this, [this] { addCurrentArticle(); });
    auto* remove = button("Togli", QStringLiteral("<=="));
    connect(remove, &QPushButton::clicked, this, [this] { removeCurrentArticle(); });
    update_ = button("AGGIORNA", messageText(3413_msg));
    connect(update_, &QPushButton::clicked, this, [this] { runCommand(); });
    auto* print = button("Stampa", messageText(102_msg));
    connect(print, &QPushButton::clicked, this, [this] { runBillPrintCommand(this); });
    auto* close = button("Chiudi", messageText(2626_msg));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* left = new QGroupBox(messageText(3402_msg));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addLayout(filterRow);
    leftLayout->addWidget(sortByCode_);
    leftLayout->addWidget(available_, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(add);
    moves->addWidget(remove);
    moves->addStretch();

    netTotal_ = new QLabel;
    netTotal_->setObjectName(QStringLiteral("TNetto"));
    netTotalIndependent_ = new QLabel;
    netTotalIndependent_->setObjectName(QStringLiteral("Tnetto_No"));
    auto* executive = new QGroupBox(messageText(3408_msg));
    executive->setObjectName(QStringLiteral("Esecutivo"));
    auto* executiveLayout = new QHBoxLayout(executive);
    executiveLayout->addWidget(new QLabel(messageText(3409_msg)));
    executiveLayout->addWidget(netTotal_);
    auto* independent = new QGroupBox(messageText(3412_msg));
    independent->setObjectName(QStringLiteral("Indipendente"));
    auto* independentLayout = new QHBoxLayout(independent);
    independentLayout->addWidget(new QLabel(messageText(3409_msg)));
    independentLayout->addWidget(netTotalIndependent_);
    independent->setVisible(catalog().firm.computo_di_massimavis);
    warningCount_ = new QLabel;
    warningCount_->setObjectName(QStringLiteral("Warning"));

    auto* right = new QGroupBox(messageText(3414_msg));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(active_, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(executive);
    totals->addWidget(independent);
    rightLayout->addLayout(totals);

    auto* lists = new QHBoxLayout;
    lists->addWidget(left, 40875);
    lists->addLayout(moves);
    lists->addWidget(right, 59125);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(warningCount_);
    buttons->addStretch();
    buttons->addWidget(update_);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(1200, 700);
}

bool TFormcm::runCommand() {
    // The command is one change of project and catalog: after a failure the
    // lists keep the bill they showed.
    const bool ran = runGuarded([this] {
        TDMPannNew& module = dataModule();
        const quantities::BillOutcome outcome =
            quantities::runBillCommand(module.connection(), quantities::billInputFromCalculation(module));
        warnings_ = outcome.warnings.size();
        reload();
    });
    if (ran)
        update_->setEnabled(false);
    return ran;
}

void TFormcm::reload() {
    Database& project = dataModule().connection();
    articles_ = quantities::readBillArticles(project, catalog().priceColumn);
    totals_ = quantities::readTotals(project);
    netTotal_->setText(money(totals_.TNetto));
    netTotalIndependent_->setText(money(totals_.Tnetto_No));
    warningCount_->setText(QStringLiteral("Warning : %1").arg(warnings_));
    showLists();
}

void TFormcm::showLists() {
    const auto order = quantities::articleOrderFromSetting(catalog().firm.Ordinamento_articoli);
    const auto availableOrder = sortByCode_->isChecked() ? quantities::ArticleOrder::Code
                                                         : quantities::ArticleOrder::ShortDescription;
    availableModel_->setArticles(quantities::availableArticles(articles_, levelDown(), availableOrder));
    activeModel_->setArticles(quantities::activeArticles(articles_, order));
}

int TFormcm::levelDown() const {
    for (int n = quantities::kFilterLevels; n >= 1; --n)
        if (filters_[static_cast<std::size_t>(n - 1)]->isChecked())
            return n;
    return 0;
}

void TFormcm::filterPressed(int level, bool down) {
    if (down)
        for (int n = 1; n <= quantities::kFilterLevels; ++n)
            if (n != level)
                filters_[static_cast<std::size_t>(n - 1)]->setChecked(false);
    showLists();
}

void TFormcm::addCurrentArticle() {
    const QModelIndex current = available_->currentIndex();
    if (!current.isValid())
        return;
    quantities::ArticleRow row = availableModel_->article(current.row()).row;
    runGuarded([&] {
        quantities::addToBill(dataModule().connection(), row);
        reload();
    });
}

void TFormcm::removeCurrentArticle() {
    const QModelIndex current = active_->currentIndex();
    if (!current.isValid())
        return;
    quantities::ArticleRow row = activeModel_->article(current.row()).row;
    runGuarded([&] {
        quantities::removeFromBill(dataModule().connection(), row);
        reload();
    });
}

} // namespace lumivara::ui
