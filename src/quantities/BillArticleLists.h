#pragma once
// Which articles the two lists of the bill window show, and in which order:
// the available list one level (or all twelve), the active list the
// articles of the bill.

#include "quantities/ArticleRules.h"

#include <optional>
#include <vector>

namespace lumivara::quantities {

enum class ArticleOrder { ShortDescription, Importance, Code };

// The firm setting "Ordinamento_articoli": 0 short description, 1
// importance, 2 code; any other value keeps the catalog's order.
std::optional<ArticleOrder> articleOrderFromSetting(int setting);

inline constexpr int kFilterLevels = 12;

// The articles of `level` (1 to 12), or of every level when it is 0.
std::vector<BillArticle> availableArticles(const std::vector<BillArticle>& all, int level,
                                           std::optional<ArticleOrder> order);
// The articles of levels 1 to 12 in the bill; with `onlyInBill` false,
// every article of those levels (the designer then adds units to any).
std::vector<BillArticle> activeArticles(const std::vector<BillArticle>& all, std::optional<ArticleOrder> order,
                                        bool onlyInBill = true);

} // namespace lumivara::quantities
