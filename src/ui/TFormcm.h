#pragma once
// The bill of quantities window: the catalog's articles by level, the
// articles of the bill with their units and costs, the alternatives, the
// totals and the count of rule warnings. Every rule is the core's; the
// window lists its records and calls its operations.

#include "quantities/BillAlternatives.h"
#include "quantities/BillArticleLists.h"
#include "quantities/BillComputation.h"
#include "quantities/BillExports.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace lumivara::ui {

class BillAlternativesPanel;
class BillArticleModel;

class TFormcm : public QDialog {
    Q_OBJECT
public:
    // What the window opens through the program: the windows it shows, the
    // roll availability window and the PDF file.
    struct Hooks {
        std::function<void(QDialog& dialog)> present;
        std::function<void(QWidget* over)> showRollStock;
        std::function<QString(const QString& suggested)> choosePdfFile;
        // Runs a long command on a worker behind a progress window; true when it ran to the end.
        std::function<bool(const std::function<bool()>& command)> runLong;
    };

    explicit TFormcm(Hooks hooks, QWidget* parent = nullptr);
    // Chooses where an export goes from the file dialog's filter and a
    // suggested path; empty cancels.
    using ExportFileChooser = std::function<QString(const QString& filter, const QString& suggested)>;
    void setExportFileChooser(ExportFileChooser chooser) { chooseExportFile_ = std::move(chooser); }

    // The bill command of the open project (the calculation must be
    // current): true when it ran; on failure its message is shown and the
    // lists keep what they showed.
    bool runCommand();

    QTableView* availableList() const { return available_; }
    QTableView* activeList() const { return active_; }
    BillArticleModel& availableModel() const { return *availableModel_; }
    BillArticleModel& activeModel() const { return *activeModel_; }
    BillAlternativesPanel& alternatives() const { return *alternatives_; }
    QPushButton* updateButton() const { return update_; }
    QLabel* netTotal() const { return netTotal_; }
    QLabel* warningCount() const { return warningCount_; }

    // The window's size when it opens.
    static constexpr int kNormalWidth = 1280;
    static constexpr int kNormalHeight = 760;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showEditionVariants();
    void connectLists();
    // The article commands (TFormcmCommands.cpp).
    void addCurrentArticle();
    void removeCurrentArticle();
    // "==>" / "<==": the list's current article through the core's move.
    void moveCurrentArticle(QTableView* list, void (*move)(Database&, quantities::ArticleRow&));
    bool postAdded(quantities::ArticleRow& row);
    void refuseDeletion();
    void showHint(QTableView* list, const QModelIndex& index);
    void alternativeChosen(const quantities::AlternativeGroup& group, int index);
    void rollStockCommand();
    void warningsCommand();
    // The firm's details; the totals then show its currency.
    void firmDetailsCommand();
    void pdfCopyCommand();
    void exportCommand(quantities::BillExportFormat format);
    void filterPressed(int level, bool down);
    // Reads the articles, totals and alternatives again and refills the window.
    void reload();
    void reloadSoon();
    void showLists();
    int levelDown() const;
    void fitColumns(QTableView* list);

    Hooks hooks_;
    ExportFileChooser chooseExportFile_;
    std::map<quantities::BillExportFormat, QPushButton*> exportButtons_;
    std::vector<quantities::BillArticle> articles_;
    quantities::BillTotals totals_;
    std::vector<quantities::BillWarning> warnings_;

    std::array<QToolButton*, quantities::kFilterLevels> filters_{};
    QCheckBox* sortByCode_ = nullptr;
    QCheckBox* onlyActive_ = nullptr;
    QTableView* available_ = nullptr;
    QTableView* active_ = nullptr;
    BillArticleModel* availableModel_ = nullptr;
    BillArticleModel* activeModel_ = nullptr;
    BillAlternativesPanel* alternatives_ = nullptr;
    QPushButton* update_ = nullptr;
    QLabel* totalAmount_ = nullptr;
    QGroupBox* executive_ = nullptr;
    QGroupBox* independent_ = nullptr;
    QLabel* netTotal_ = nullptr;
    QLabel* netTotalIndependent_ = nullptr;
    QLabel* warningCount_ = nullptr;
    bool reloadQueued_ = false;
};

} // namespace lumivara::ui
