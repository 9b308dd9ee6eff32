#pragma once
// A list of the bill window over article records: the available list shows
// code and short description, the active list what the bill counts and
// costs of each article.

#include "quantities/ArticleRules.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace lumivara::ui {

class BillArticleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Available, Active };
    // The active list shows every column, in this order; the available list the first two.
    enum Column { Code, ShortDescription, Unit, Content, Added, Units, Offcut, Cost };
    // Posts a new "AGGIUNTI" of an article; false when it was not stored.
    using AddedEdit = std::function<bool(quantities::ArticleRow& row)>;

    explicit BillArticleModel(Kind kind, QObject* parent = nullptr);
    void setAddedEdit(AddedEdit edit) { editAdded_ = std::move(edit); }
    // The heading of "conf" in the active list.
    void setContentHeading(QString heading) { contentHeading_ = std::move(heading); }
    void setArticles(std::vector<quantities::BillArticle> articles);
    const quantities::BillArticle& article(int row) const { return articles_.at(static_cast<std::size_t>(row)); }
    // The column shown at `index`, in the list's own order.
    Column column(int index) const { return columns_.at(static_cast<std::size_t>(index)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<Column> columns_;
    std::vector<quantities::BillArticle> articles_;
    AddedEdit editAdded_;
    QString contentHeading_;
};

} // namespace lumivara::ui
