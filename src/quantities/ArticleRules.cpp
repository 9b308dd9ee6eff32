#include "quantities/ArticleRules.h"

#include "app/Numbers.h"
#include "data/CatalogTexts.h"

#include <algorithm>
#include <cmath>

namespace lumivara::quantities {

namespace {

constexpr double kTolerance = 1e-9;     // decimal slack of the package arithmetic
constexpr double kLargestStep = 1e6;    // a larger pack step is no package data
constexpr double kMostUnits = 1e9;      // units beyond this come only from absurd data

void keepUnitsAtLeastZero(ArticleRow& row) {
    if (row.QT + row.AGGIUNTI < 0)
        row.AGGIUNTI = -row.QT;
}

// The walk of whole steps, taken in one move. With e = units x content -
// need, a step moves e by u = step x content. Below 0 the walk climbs to the
// first e >= 0; at or above one step it comes down to the first e below
// one step; in between it stops. A content up to 1 always lands in
// [0, step); a larger one may not, and then the fewest units that cover the
// need stand.
void roundToPackages(ArticleRow& row) {
    if (!(row.multiplo_confezione > 0) || !(row.conf > 0))
        return;
    const double step = roundHalfToEven(row.CONFEZIONE);
    if (!(step >= 1 && step <= kLargestStep))
        return;
    const double u = step * row.conf;
    const double e = static_cast<double>(row.QT) * row.conf - static_cast<double>(row.QUANT + row.AGGIUNTI);
    double steps = 0;
    if (e < -kTolerance || (row.conf > 1 && e >= step - kTolerance))
        steps = std::ceil(-e / u - kTolerance);
    else if (e >= step - kTolerance)
        steps = -(std::floor((e - step) / u + kTolerance) + 1);
    const double units = static_cast<double>(row.QT) + steps * step;
    row.QT = static_cast<std::int64_t>(std::clamp(units, 0.0, kMostUnits));
}

} // namespace

void applyPostRules(ArticleRow& row) {
    keepUnitsAtLeastZero(row);
    roundToPackages(row);
    keepUnitsAtLeastZero(row);
    row.selez = (row.QT == 0 && row.AGGIUNTI == 0) ? 0 : -1;
}

std::optional<ArticleCosts> articleCosts(const ArticleRow& row) {
    if (row.QT + row.AGGIUNTI < 1)
        return std::nullopt;
    const bool packaged = row.multiplo_confezione > 0;
    ArticleCosts costs;
    costs.qt_aggiunti = packaged ? row.QT : row.QT + row.AGGIUNTI;
    costs.Costo = static_cast<double>(costs.qt_aggiunti) * row.price * row.conf;
    costs.Scarto = static_cast<double>(row.QT) * row.conf - static_cast<double>(row.QUANT) -
                   (packaged ? static_cast<double>(row.AGGIUNTI) : 0.0);
    return costs;
}

namespace {

// The article fields of "AQVZCM" in the order `articleFrom` reads them.
std::string articleSelect(const std::string& priceColumn) {
    const std::string price = priceColumn == "PrezzoUN_Euro" ? "PrezzoUN_Euro" : "PrezzoUN";
    return "SELECT Codice, COALESCE(QT, 0), COALESCE(AGGIUNTI, 0), COALESCE(QUANT, 0), COALESCE(selez, 0), "
           "COALESCE(conf, 0), COALESCE(CONFEZIONE, 0), COALESCE(multiplo_confezione, 0), COALESCE(" +
           price + ", 0), COALESCE(Livellon, 0), COALESCE(importanza, 0), COALESCE(dbREVE, ''), COALESCE(um, ''), "
           "COALESCE(Descrizione, '') FROM catalog.AQVZCM";
}

ArticleRow rowFrom(Statement& query) {
    return ArticleRow{query.getText(0),   query.getInt(1),    query.getInt(2),    query.getInt(3),   query.getInt(4),
                      query.getDouble(5), query.getDouble(6), query.getDouble(7), query.getDouble(8)};
}

} // namespace

std::optional<ArticleRow> readArticle(Database& project, const std::string& code, const std::string& priceColumn) {
    auto query = project.prepare(articleSelect(priceColumn) + " WHERE Codice = ?");
    query.bind(1, code);
    if (!query.step())
        return std::nullopt;
    return rowFrom(query);
}

std::vector<BillArticle> readBillArticles(Database& project, const std::string& priceColumn) {
    auto query = project.prepare(articleSelect(priceColumn) + " ORDER BY Codice");
    std::vector<BillArticle> articles;
    while (query.step())
        articles.push_back(BillArticle{rowFrom(query), query.getInt(9), query.getInt(10),
                                       shownArticleName(query.getText(0), query.getText(11)),
                                       shownUnit(query.getText(12)),
                                       shownArticleDescription(query.getText(0), query.getText(13))});
    return articles;
}

void postArticle(Database& project, ArticleRow& row) {
    applyPostRules(row);
    Transaction change(project);
    project.exec("UPDATE catalog.AQVZCM SET QT = ?, AGGIUNTI = ?, selez = ? WHERE Codice = ?",
                 {row.QT, row.AGGIUNTI, row.selez, row.Codice});
    // One row per code: the first one found (case-insensitively) takes the
    // addition, others of the same code go; a row without a code is reused.
    auto kept = project.scalar("SELECT rowid FROM TX_CM_TMP WHERE Codice = ? ORDER BY rowid LIMIT 1", {row.Codice});
    if (!kept)
        kept = project.scalar("SELECT rowid FROM TX_CM_TMP WHERE COALESCE(Codice, '') = '' ORDER BY rowid LIMIT 1");
    if (kept) {
        project.exec("UPDATE TX_CM_TMP SET Codice = ?, aggiunti = ? WHERE rowid = ?", {row.Codice, row.AGGIUNTI, *kept});
        project.exec("DELETE FROM TX_CM_TMP WHERE Codice = ? AND rowid <> ?", {row.Codice, *kept});
    } else {
        project.exec("INSERT INTO TX_CM_TMP (Codice, aggiunti) VALUES (?, ?)", {row.Codice, row.AGGIUNTI});
    }
    change.commit();
}

void addToBill(Database& project, ArticleRow& row) {
    row.AGGIUNTI = 1;
    postArticle(project, row);
}

void removeFromBill(Database& project, ArticleRow& row) {
    row.AGGIUNTI = 0;
    postArticle(project, row);
}

bool deleteArticle(std::string& refusal) {
    refusal = "Cancellazione non permessa";
    return false;
}

} // namespace lumivara::quantities
