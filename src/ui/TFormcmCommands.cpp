// The commands of the bill window: the bill command, the article edits, the
// alternatives, the roll stock, the warnings and the PDF copy. Each goes
// through the core and then shows what it stored.

#include "ui/TFormcm.h"

#include "app/Cancellation.h"
#include "app/FirmDetails.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "quantities/BillAlternatives.h"
#include "reports/TdPrint.h"
#include "ui/BillAlternativesPanel.h"
#include "ui/BillArticleModel.h"
#include "ui/BillPrintCommand.h"
#include "ui/FirmDetailsDialog.h"
#include "ui/GuardedCommand.h"
#include "ui/PdfCopyProgress.h"
#include "ui/TForm_cmW.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

namespace lumivara::ui {

namespace {

QString money(double value) { return QString::number(value, 'f', 2); }

// An amount in the firm's currency, as the document prints it.
QString amount(double value) {
    const std::string currency = readFirmDetails().currency;
    return currency.empty() ? money(value) : money(value) + " " + QString::fromStdString(currency);
}

} // namespace

bool TFormcm::runCommand() {
    // The command is one change of project and catalog: after a failure or a
    // cancel the lists keep the bill they showed.
    std::vector<quantities::BillWarning> warnings;
    const bool ran = hooks_.runLong([&warnings] {
        TDMPannNew& module = dataModule();
        const StepProgress step = progressStep(3400_msg, 0, 100);
        warnings = quantities::runBillCommand(module.connection(), quantities::billInputFromCalculation(module),
                                              [&step](int percent) { step(percent / 100.0); })
                       .warnings;
        return true;
    });
    if (!ran)
        return false;
    warnings_ = std::move(warnings);
    update_->setEnabled(false);
    return runGuarded([this] { reload(); });
}

void TFormcm::reload() {
    reloadQueued_ = false;
    Database& project = dataModule().connection();
    articles_ = quantities::readBillArticles(project, catalog().priceColumn);
    totals_ = quantities::readTotals(project);
    alternatives_->setGroups(quantities::alternativeGroups(project));
    netTotal_->setText(amount(totals_.TNetto));
    netTotalIndependent_->setText(amount(totals_.Tnetto_No));
    warningCount_->setText(QStringLiteral("Warning : %1").arg(warnings_.size()));
    showLists();
}

// An edit in a list posts from inside the list's editor: the lists are
// refilled once it has closed.
void TFormcm::reloadSoon() {
    if (reloadQueued_)
        return;
    reloadQueued_ = true;
    QTimer::singleShot(0, this, [this] { runGuarded([this] { reload(); }); });
}

void TFormcm::showLists() {
    // Both lists in the firm's order; "Ordina per codice" sorts the available one by code.
    const auto order = quantities::articleOrderFromSetting(catalog().firm.Ordinamento_articoli);
    const auto availableOrder = sortByCode_->isChecked() ? std::optional(quantities::ArticleOrder::Code) : order;
    availableModel_->setArticles(quantities::availableArticles(articles_, levelDown(), availableOrder));
    activeModel_->setArticles(quantities::activeArticles(articles_, order, onlyActive_->isChecked()));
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

void TFormcm::addCurrentArticle() { moveCurrentArticle(available_, quantities::addToBill); }

void TFormcm::removeCurrentArticle() { moveCurrentArticle(active_, quantities::removeFromBill); }

void TFormcm::moveCurrentArticle(QTableView* list, void (*move)(Database&, quantities::ArticleRow&)) {
    const QModelIndex current = list->currentIndex();
    if (!current.isValid())
        return;
    quantities::ArticleRow row = static_cast<BillArticleModel*>(list->model())->article(current.row()).row;
    runGuarded([&] {
        move(dataModule().connection(), row);
        reload();
    });
}

// The core rounds the units to the package as it posts; the totals and the
// lists follow at once.
bool TFormcm::postAdded(quantities::ArticleRow& row) {
    const bool posted = runGuarded([&] { quantities::postArticle(dataModule().connection(), row); });
    if (posted)
        reloadSoon();
    return posted;
}

void TFormcm::refuseDeletion() {
    std::string refusal;
    if (!quantities::deleteArticle(refusal))
        userInterface().showMessageText(refusal);
}

void TFormcm::showHint(QTableView* list, const QModelIndex& index) {
    if (!index.isValid())
        return;
    const quantities::BillArticle& article =
        static_cast<BillArticleModel*>(list->model())->article(index.row());
    const QString code = QString::fromStdString(article.row.Codice);
    const QString name = QString::fromStdString(article.dbREVE);
    list->setToolTip(list == available_
                         ? QStringLiteral("art.%1( %2 ): %3").arg(code, money(article.row.price), name)
                         : QStringLiteral("art.%1: %2").arg(code, name));
}

// A choice counts at the next run of the bill; one edition recomputes at
// once, which leaves AGGIORNA as it was (a change of roll stock still waits
// for it).
void TFormcm::alternativeChosen(const quantities::AlternativeGroup& group, int index) {
    const bool pending = update_->isEnabled();
    runGuarded([&] {
        Database& project = dataModule().connection();
        if (!quantities::chooseAlternative(project, group, static_cast<std::size_t>(index)))
            return;
        update_->setEnabled(true);
        if (process().editionCode == "QUASSINO") {
            quantities::recomputeBill(project);
            warnings_ = quantities::billWarnings(project);
            reload();
            update_->setEnabled(pending);
        }
    });
}

// New roll lengths change the assignment: the bill waits for AGGIORNA.
void TFormcm::rollStockCommand() {
    hooks_.showRollStock(this);
    update_->setEnabled(true);
}

// The list is read when the window opens: it is the bill's as stored now.
void TFormcm::warningsCommand() {
    if (!runGuarded([this] { warnings_ = quantities::billWarnings(dataModule().connection()); }))
        return;
    warningCount_->setText(QStringLiteral("Warning : %1").arg(warnings_.size()));
    TForm_cmW window(warnings_, this);
    hooks_.present(window);
}

void TFormcm::firmDetailsCommand() {
    FirmDetailsDialog window(this);
    hooks_.present(window);
    runGuarded([this] { reload(); });
}

// The bill document with the print options the user chooses, then its copy
// as PDF where the user asked.
void TFormcm::pdfCopyCommand() {
    const std::string rtf = billDocumentPath();
    const QString target = hooks_.choosePdfFile(QString::fromStdString(rtf.substr(0, rtf.size() - 4) + ".pdf"));
    if (!target.isEmpty())
        runPdfCopyCommand(target, [this](const std::string& rtfPath) { return runBillPrintCommand(this, rtfPath); }, this);
}

// An export of the bill as it is stored, beside the project unless the
// user chooses another folder; the core says why when it cannot write it.
void TFormcm::exportCommand(quantities::BillExportFormat format) {
    const std::string extension = quantities::billExportExtension(format);
    const std::string suggested = std::filesystem::path(currentFile().projectPath).replace_extension(extension).string();
    QString path = chooseExportFile_(QString::fromStdString(quantities::billExportFileFilter(format)),
                                     QString::fromStdString(suggested));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".") + QString::fromStdString(extension);
    if (runGuarded([&] { return quantities::exportBill(dataModule().connection(), path.toStdString(), format); }))
        userInterface().showMessageText(msg(81_msg) + " " + path.toStdString());
}

} // namespace lumivara::ui
