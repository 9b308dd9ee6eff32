#include "ui/BillArticleModel.h"

#include "ui/Captions.h"

namespace lumivara::ui {

namespace {

QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

MessageId heading(BillArticleModel::Column column) {
    switch (column) {
    case BillArticleModel::Code:
        return 147_msg;
    case BillArticleModel::ShortDescription:
        return 220_msg;
    case BillArticleModel::Unit:
        return 3403_msg;
    case BillArticleModel::Content:
        return 3404_msg;
    case BillArticleModel::Added:
        return 3419_msg;
    case BillArticleModel::Units:
        return 3415_msg;
    case BillArticleModel::Offcut:
        return 3405_msg;
    case BillArticleModel::Cost:
        return 3406_msg;
    }
    return 220_msg;
}

} // namespace

BillArticleModel::BillArticleModel(Kind kind, QObject* parent) : QAbstractTableModel(parent) {
    if (kind == Kind::Available)
        columns_ = {Code, ShortDescription};
    else
        columns_ = {Code, ShortDescription, Unit, Content, Added, Units, Offcut, Cost};
}

void BillArticleModel::setArticles(std::vector<quantities::BillArticle> articles) {
    beginResetModel();
    articles_ = std::move(articles);
    endResetModel();
}

int BillArticleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(articles_.size());
}

int BillArticleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant BillArticleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Column shown = column(index.column());
    if (role == Qt::TextAlignmentRole)
        return shown >= Content ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && !(role == Qt::EditRole && shown == Added))
        return {};
    const quantities::BillArticle& a = article(index.row());
    // The calculated fields stay empty for articles with less than one unit.
    const auto costs = quantities::articleCosts(a.row);
    switch (shown) {
    case Code:
        return QString::fromStdString(a.row.Codice);
    case ShortDescription:
        return QString::fromStdString(a.dbREVE);
    case Unit:
        return QString::fromStdString(a.um);
    case Content:
        return fixed(a.row.conf, 2);
    case Added:
        return role == Qt::EditRole ? QVariant(static_cast<int>(a.row.AGGIUNTI))
                                    : QVariant::fromValue<qlonglong>(a.row.AGGIUNTI);
    case Units:
        return costs ? QVariant::fromValue<qlonglong>(costs->qt_aggiunti) : QVariant();
    case Offcut:
        return costs ? fixed(costs->Scarto, 0) : QVariant();
    case Cost:
        return costs ? fixed(costs->Costo, 2) : QVariant();
    }
    return {};
}

QVariant BillArticleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (column(section) == Content && !contentHeading_.isEmpty())
        return contentHeading_;
    return messageText(heading(column(section)));
}

Qt::ItemFlags BillArticleModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && column(index.column()) == Added && editAdded_)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// The core applies the package rounding as it posts; the row shows the
// units it stored.
bool BillArticleModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    bool number = false;
    const qlonglong added = value.toLongLong(&number);
    if (!number)
        return false;
    quantities::ArticleRow row = article(index.row()).row;
    row.AGGIUNTI = added;
    if (!editAdded_(row))
        return false;
    articles_.at(static_cast<std::size_t>(index.row())).row = row;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

} // namespace lumivara::ui
