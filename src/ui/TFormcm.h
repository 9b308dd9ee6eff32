#pragma once
// The bill of quantities window: the catalog's articles by level, the
// articles of the bill with their units and costs, the totals and the
// count of rule warnings. Every rule is the core's; the window lists its
// records and calls its operations.

#include "quantities/BillArticleLists.h"
#include "quantities/BillComputation.h"

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class QCheckBox;

namespace lumivara::ui {

class BillArticleModel;

class TFormcm : public QDialog {
    Q_OBJECT
public:
    explicit TFormcm(QWidget* parent = nullptr);

    // The bill command of the open project (the calculation must be
    // current): true when it ran; on failure its message is shown and the
    // lists keep what they showed.
    bool runCommand();

    QTableView* availableList() const { return available_; }
    QTableView* activeList() const { return active_; }
    BillArticleModel& availableModel() const { return *availableModel_; }
    BillArticleModel& activeModel() const { return *activeModel_; }
    QPushButton* updateButton() const { return update_; }
    QLabel* netTotal() const { return netTotal_; }
    QLabel* warningCount() const { return warningCount_; }

private:
    void addCurrentArticle();
    void removeCurrentArticle();
    void filterPressed(int level, bool down);
    // Reads the articles and totals again and refills both lists.
    void reload();
    void showLists();
    int levelDown() const;

    std::vector<quantities::BillArticle> articles_;
    quantities::BillTotals totals_;
    std::size_t warnings_ = 0;

    std::array<QToolButton*, quantities::kFilterLevels> filters_{};
    QCheckBox* sortByCode_ = nullptr;
    QTableView* available_ = nullptr;
    QTableView* active_ = nullptr;
    BillArticleModel* availableModel_ = nullptr;
    BillArticleModel* activeModel_ = nullptr;
    QPushButton* update_ = nullptr;
    QLabel* netTotal_ = nullptr;
    QLabel* netTotalIndependent_ = nullptr;
    QLabel* warningCount_ = nullptr;
};

} // namespace lumivara::ui
