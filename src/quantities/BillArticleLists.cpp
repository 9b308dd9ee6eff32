#include "quantities/BillArticleLists.h"

#include "app/TextOps.h"

#include <algorithm>
#include <functional>

namespace lumivara::quantities {

namespace {

bool onAListedLevel(const BillArticle& article) {
    return article.Livellon >= 1 && article.Livellon <= kFilterLevels;
}

// Texts compare without regard to letter case, as the catalog's indexes do.
bool before(const BillArticle& a, const BillArticle& b, ArticleOrder order) {
    switch (order) {
    case ArticleOrder::ShortDescription:
        return lowerAscii(a.dbREVE) < lowerAscii(b.dbREVE);
    case ArticleOrder::Importance:
        return a.importanza < b.importanza;
    case ArticleOrder::Code:
        return lowerAscii(a.row.Codice) < lowerAscii(b.row.Codice);
    }
    return false;
}

std::vector<BillArticle> select(const std::vector<BillArticle>& all, const std::function<bool(const BillArticle&)>& keep,
                                std::optional<ArticleOrder> order) {
    std::vector<BillArticle> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), keep);
    if (order)
        std::stable_sort(out.begin(), out.end(),
                         [&](const BillArticle& a, const BillArticle& b) { return before(a, b, *order); });
    return out;
}

} // namespace

std::optional<ArticleOrder> articleOrderFromSetting(int setting) {
    switch (setting) {
    case 0:
        return ArticleOrder::ShortDescription;
    case 1:
        return ArticleOrder::Importance;
    case 2:
        return ArticleOrder::Code;
    default:
        return std::nullopt;
    }
}

std::vector<BillArticle> availableArticles(const std::vector<BillArticle>& all, int level,
                                           std::optional<ArticleOrder> order) {
    return select(
        all, [level](const BillArticle& a) { return level == 0 ? onAListedLevel(a) : a.Livellon == level; }, order);
}

std::vector<BillArticle> activeArticles(const std::vector<BillArticle>& all, std::optional<ArticleOrder> order,
                                        bool onlyInBill) {
    return select(
        all, [onlyInBill](const BillArticle& a) { return onAListedLevel(a) && (!onlyInBill || a.row.selez == -1); },
        order);
}

} // namespace lumivara::quantities
