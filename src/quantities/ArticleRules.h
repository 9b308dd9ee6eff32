#pragma once
// The rules of an article row of the bill: what posting a row does to its
// units, its additions and its place in the bill, what it costs, and the
// edits of the bill window (add, remove, refused delete).

#include "data/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara::quantities {

// The fields of an "AQVZCM" row the rules read and write.
struct ArticleRow {
    std::string Codice;
    std::int64_t QT = 0;        // units in the bill (whole packs when packaged)
    std::int64_t AGGIUNTI = 0;  // units the designer added
    std::int64_t QUANT = 0;     // need of the project, in the article's unit
    std::int64_t selez = 0;     // -1 in the bill, 0 not
    double conf = 0;            // content of one unit
    double CONFEZIONE = 0;      // pack step
    double multiplo_confezione = 0;
    double price = 0;           // of the catalog's price column
};

// Before post: additions never take the units below 0; a packaged article
// (positive "multiplo_confezione", a pack step of 1 or more once rounded)
// moves its units by whole steps until they cover need and additions by
// less than one step, or, where no count lands there (content above 1),
// to the fewest that cover them; never below 0 units. "selez" follows.
void applyPostRules(ArticleRow& row);

// The calculated fields of the active list; none when units and additions
// stay below 1.
struct ArticleCosts {
    double Costo = 0;              // units billed x content x price
    std::int64_t qt_aggiunti = 0;  // units billed ("N.")
    double Scarto = 0;             // content bought beyond the need
};
std::optional<ArticleCosts> articleCosts(const ArticleRow& row);

// Reads an article of the open project's catalog; none when the code is not there.
std::optional<ArticleRow> readArticle(Database& project, const std::string& code, const std::string& priceColumn);

// An article as the bill window lists it: its row and what the lists show.
struct BillArticle {
    ArticleRow row;
    std::int64_t Livellon = 0;   // filter level, 1 to 12 in the lists
    std::int64_t importanza = 0; // sort key
    std::string dbREVE, um, Descrizione;
};
// Every article of the open project's catalog, by code.
std::vector<BillArticle> readBillArticles(Database& project, const std::string& priceColumn);

// Applies the post rules and stores the row and the addition (kept with the
// project in "TX_CM_TMP", one row per code) in one change.
void postArticle(Database& project, ArticleRow& row);

// "==>": one unit added; "<==": the addition taken back.
void addToBill(Database& project, ArticleRow& row);
void removeFromBill(Database& project, ArticleRow& row);

// Deleting an article row is refused: always false, with the refusal's text.
bool deleteArticle(std::string& refusal);

} // namespace lumivara::quantities
