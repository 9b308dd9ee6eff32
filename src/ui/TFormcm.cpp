#include "ui/TFormcm.h"

#include "app/Process.h"
#include "data/CatalogTexts.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "ui/BackgroundCommand.h"
#include "ui/BillAlternativesPanel.h"
#include "ui/BillArticleModel.h"
#include "ui/BillPrintCommand.h"
#include "ui/Captions.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace lumivara::ui {

namespace {

QPushButton* button(const char* name, const QString& caption) {
    auto* result = new QPushButton(caption);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

// Additions are whole units within the range the project keeps.
class AddedDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* editor = new QSpinBox(parent);
        editor->setObjectName(QStringLiteral("AGGIUNTI"));
        editor->setRange(-32768, 32767);
        editor->setFrame(false);
        return editor;
    }
};

QTableView* listView(const char* name, BillArticleModel* model) {
    auto* view = new QTableView;
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setItemDelegateForColumn(BillArticleModel::Added, new AddedDelegate(view));
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return view;
}

// The share of the list's width each column takes; a hidden column's share
// goes to the others.
const std::map<BillArticleModel::Column, double>& columnShares(bool available) {
    static const std::map<BillArticleModel::Column, double> availableShares{
        {BillArticleModel::Code, 0.20}, {BillArticleModel::ShortDescription, 0.80}};
    static const std::map<BillArticleModel::Column, double> activeShares{
        {BillArticleModel::Code, 0.12},  {BillArticleModel::ShortDescription, 0.36},
        {BillArticleModel::Unit, 0.06},  {BillArticleModel::Content, 0.10},
        {BillArticleModel::Added, 0.10}, {BillArticleModel::Units, 0.07},
        {BillArticleModel::Offcut, 0.09}, {BillArticleModel::Cost, 0.12}};
    return available ? availableShares : activeShares;
}

// A totals group: the net total shown, tax and gross kept but hidden.
QGroupBox* totalsGroup(const char* name, const QString& caption, const char* suffix, QLabel*& net) {
    auto* group = new QGroupBox(caption);
    group->setObjectName(QString::fromLatin1(name));
    auto* rows = new QGridLayout(group);
    const std::pair<MessageId, const char*> totals[] = {{3409_msg, "TNetto"}, {3410_msg, "TIVA"}, {3411_msg, "TLordo"}};
    int row = 0;
    for (const auto& [caption, field] : totals) {
        auto* label = new QLabel(messageText(caption));
        auto* value = new QLabel;
        value->setObjectName(QString::fromLatin1(field) + QString::fromLatin1(suffix));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(90);
        rows->addWidget(label, row, 0);
        rows->addWidget(value, row, 1);
        if (row == 0)
            net = value;
        else
            label->hide(), value->hide();
        ++row;
    }
    return group;
}

} // namespace

TFormcm::TFormcm(Hooks hooks, QWidget* parent) : QDialog(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("TFormcm"));
    setWindowTitle(messageText(3400_msg));
    if (!hooks_.present)
        hooks_.present = [](QDialog& dialog) { dialog.exec(); };
    if (!hooks_.runLong)
        hooks_.runLong = [this](const std::function<bool()>& command) { return runInBackground(command, this); };
    if (!hooks_.choosePdfFile)
        hooks_.choosePdfFile = [this](const QString& suggested) {
            return QFileDialog::getSaveFileName(this, messageText(94000_msg), suggested, QStringLiteral("PDF (*.pdf)"));
        };
    chooseExportFile_ = [this](const QString& filter, const QString& suggested) {
        return QFileDialog::getSaveFileName(this, {}, suggested, filter);
    };
    availableModel_ = new BillArticleModel(BillArticleModel::Kind::Available, this);
    activeModel_ = new BillArticleModel(BillArticleModel::Kind::Active, this);
    activeModel_->setAddedEdit([this](quantities::ArticleRow& row) { return postAdded(row); });
    available_ = listView("TabCMDis", availableModel_);
    active_ = listView("TabCMAtt", activeModel_);
    alternatives_ = new BillAlternativesPanel;
    alternatives_->setChoice([this](const quantities::AlternativeGroup& group, int index) {
        alternativeChosen(group, index);
    });
    buildLayout();
    showEditionVariants();
    connectLists();
    resize(kNormalWidth, kNormalHeight);
}

void TFormcm::buildLayout() {
    // The filter buttons: at most one down; a level without a name has none.
    auto* filterRow = new QGridLayout;
    const std::vector<std::string>& levelNames = catalog().levelNames;
    for (int n = 1; n <= quantities::kFilterLevels; ++n) {
        auto* filter = new QToolButton;
        filter->setObjectName(QStringLiteral("Filtro%1").arg(n));
        filter->setCheckable(true);
        const std::string name =
            static_cast<std::size_t>(n) <= levelNames.size() ? shownLevelName(levelNames[n - 1]) : std::string();
        // The first five have captions of their own until a level name replaces them.
        const bool blank = name.find_first_not_of(' ') == std::string::npos;
        filter->setText(!blank || n > 5 ? QString::fromStdString(name) : messageText(MessageId{3682 + n}));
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
    onlyActive_ = new QCheckBox(messageText(3418_msg));
    onlyActive_->setObjectName(QStringLiteral("SoloAttivi"));
    onlyActive_->setChecked(true);
    connect(onlyActive_, &QCheckBox::toggled, this, [this] { showLists(); });

    auto* add = button("Aggiungi", QStringLiteral("==>"));
    connect(add, &QPushButton::clicked, this, [this] { addCurrentArticle(); });
    auto* remove = button("Togli", QStringLiteral("<=="));
    connect(remove, &QPushButton::clicked, this, [this] { removeCurrentArticle(); });
    update_ = button("AGGIORNA", messageText(3413_msg));
    connect(update_, &QPushButton::clicked, this, [this] { runCommand(); });
    auto* print = button("Stampa", messageText(102_msg));
    connect(print, &QPushButton::clicked, this, [this] { runBillPrintCommand(this); });
    auto* pdf = button("StampaPDF", messageText(94000_msg));
    connect(pdf, &QPushButton::clicked, this, [this] { pdfCopyCommand(); });
    auto* close = button("Chiudi", messageText(2626_msg));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* rollStock = button("Rotoli", messageText(3355_msg));
    rollStock->setEnabled(static_cast<bool>(hooks_.showRollStock));
    connect(rollStock, &QPushButton::clicked, this, [this] { rollStockCommand(); });
    // The exports: spreadsheets for everyone, the page-layout files where the edition has them.
    using quantities::BillExportFormat;
    for (const auto format :
         {BillExportFormat::Csv, BillExportFormat::Xlsx, BillExportFormat::LayoutDatabase, BillExportFormat::Text}) {
        const QString caption = QString::fromStdString(quantities::billExportButtonCaption(format));
        auto* exportButton = new QPushButton(caption);
        exportButton->setObjectName(QStringLiteral("Esporta_") + QString::fromLatin1(quantities::billExportExtension(format)));
        connect(exportButton, &QPushButton::clicked, this, [this, format] { exportCommand(format); });
        exportButtons_[format] = exportButton;
    }
    auto* showWarnings = button("ElencoWarning", messageText(95000_msg));
    connect(showWarnings, &QPushButton::clicked, this, [this] { warningsCommand(); });
    auto* firm = button("DatiDitta", messageText(99801_msg));
    connect(firm, &QPushButton::clicked, this, [this] { firmDetailsCommand(); });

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

    totalAmount_ = new QLabel(messageText(3407_msg));
    totalAmount_->setObjectName(QStringLiteral("Label_importo"));
    executive_ = totalsGroup("Esecutivo", messageText(3408_msg), "", netTotal_);
    independent_ = totalsGroup("Indipendente", messageText(3412_msg), "_No", netTotalIndependent_);
    // Only the net totals show; the estimate regardless of packs where the firm wants it.
    netTotalIndependent_->setObjectName(QStringLiteral("Tnetto_No"));
    independent_->setVisible(catalog().firm.computo_di_massimavis);
    warningCount_ = new QLabel;
    warningCount_->setObjectName(QStringLiteral("Warning"));

    auto* right = new QGroupBox(messageText(3414_msg));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(onlyActive_);
    rightLayout->addWidget(active_, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(totalAmount_);
    totals->addWidget(executive_);
    totals->addWidget(independent_);
    totals->addStretch();
    rightLayout->addLayout(totals);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(alternatives_);
    rightColumn->addWidget(right, 1);
    right->setMinimumHeight(300);

    auto* lists = new QHBoxLayout;
    lists->addWidget(left, 40875);
    lists->addLayout(moves);
    lists->addLayout(rightColumn, 59125);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(warningCount_);
    buttons->addWidget(showWarnings);
    buttons->addWidget(rollStock);
    buttons->addWidget(firm);
    buttons->addStretch();
    for (const auto& [format, exportButton] : exportButtons_)
        buttons->addWidget(exportButton);
    buttons->addWidget(update_);
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
}

// What differs between editions: one lists its articles by code without
// offcuts or the total's label; one calls the pack content "u.e." in
// Spanish; one exports to its page-layout program.
void TFormcm::showEditionVariants() {
    const std::string& edition = process().editionCode;
    const bool byCode = edition == "QUASSINO";
    active_->setColumnHidden(BillArticleModel::Code, !byCode);
    active_->setColumnHidden(BillArticleModel::Offcut, byCode);
    totalAmount_->setVisible(!byCode);
    executive_->setTitle(byCode ? QString() : messageText(3408_msg));
    const bool layoutFiles = edition == "ODRAN";
    exportButtons_.at(quantities::BillExportFormat::LayoutDatabase)->setVisible(layoutFiles);
    exportButtons_.at(quantities::BillExportFormat::Text)->setVisible(layoutFiles);
    if (edition == "BRUNAX" && process().language == 2)
        activeModel_->setContentHeading(QStringLiteral("u.e."));
}

void TFormcm::connectLists() {
    for (QTableView* list : {available_, active_}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        connect(list, &QTableView::clicked, this, [this, list](const QModelIndex& index) { showHint(list, index); });
    }
}

bool TFormcm::eventFilter(QObject* watched, QEvent* event) {
    for (QTableView* list : {available_, active_}) {
        if (watched == list->viewport() && event->type() == QEvent::Resize)
            fitColumns(list);
        if (watched != list || event->type() != QEvent::KeyPress)
            continue;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            refuseDeletion();
            return true;
        }
        // Rows come from the catalog only: an insertion is ignored.
        if (key == Qt::Key_Insert)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The columns share the list's visible width, so that no column needs a
// horizontal scroll at the window's size; none is narrower than its heading
// (the longest headings are German). The widest share gives or takes what
// is left, down to its own heading.
void TFormcm::fitColumns(QTableView* list) {
    auto& model = *static_cast<BillArticleModel*>(list->model());
    QHeaderView* header = list->horizontalHeader();
    const auto& shares = columnShares(list == available_);
    double total = 0;
    int widest = -1;
    for (int c = 0; c < model.columnCount(); ++c)
        if (!list->isColumnHidden(c)) {
            total += shares.at(model.column(c));
            if (widest < 0 || shares.at(model.column(c)) > shares.at(model.column(widest)))
                widest = c;
        }
    const int width = list->viewport()->width();
    int given = 0;
    for (int c = 0; c < model.columnCount(); ++c) {
        if (list->isColumnHidden(c))
            continue;
        const int size = std::max(header->sectionSizeHint(c), static_cast<int>(width * shares.at(model.column(c)) / total));
        header->resizeSection(c, size);
        given += size;
    }
    if (widest >= 0)
        header->resizeSection(widest, std::max(header->sectionSizeHint(widest), header->sectionSize(widest) + width - given));
}

} // namespace lumivara::ui
