/*
 * Reads and writes the rows the list dialogs edit; each function takes the connection that holds
 * the schemas it names. Room descriptions live in the program-data database, one set per language,
 * floor coverings in the attached "data" schema, and panels, pipes and systems in the attached
 * "catalog" schema. A row numbered 0 is new: storing it inserts it and writes the generated number
 * back into the row. Catalog queries add a filter on the "old" columns only when the catalog has
 * them, and the tick texts of panels and pipes decide which systems the filter lists.
 */
#include "data/DialogTables.h"

#include "app/TextOps.h"
#include "data/Database.h"

namespace lumivara {

namespace {

// The 4-character tick texts of the catalog's "id" columns.
std::string tickText(bool ticked) { return ticked ? "True" : "FALS"; }

// Looks only in the attached catalog schema.
bool hasColumn(Database& project, const char* table, const char* column) {
    return project.columnExists(table, column, "catalog");
}

// The fourth column is the tick text; only "True", in any letter case, counts as ticked.
std::vector<FilterArticle> readArticles(Statement query) {
    std::vector<FilterArticle> rows;
    while (query.step())
        rows.push_back({query.getText(0), query.getText(1), query.getText(2),
                        equalsIgnoreCase(query.getText(3), "True")});
    return rows;
}

} // namespace

// ---- room descriptions

std::vector<RoomDescription> roomDescriptions(Database& programData, int language) {
    Statement query = programData.prepare("SELECT ID, Descrizione FROM L_DescAmb WHERE Lingua = ? ORDER BY ID");
    // The language is bound as an int; rows come in ID order.
    query.bind(1, language);
    std::vector<RoomDescription> rows;
    while (query.step())
        rows.push_back({query.getInt(0), query.getText(1)});
    return rows;
}

void storeRoomDescription(Database& programData, RoomDescription& row, int language) {
    // The text is cut to 64 by utf8Left before storing, and the caller's row keeps the cut text.
    row.Descrizione = utf8Left(row.Descrizione, 64);
    // ID 0 means a new row: the table assigns the number, which lastInsertId on this same
    // connection returns.
    if (row.ID == 0) {
        programData.exec("INSERT INTO L_DescAmb (Descrizione, Lingua) VALUES (?, ?)",
                         {row.Descrizione, std::int64_t{language}});
        row.ID = programData.lastInsertId();
    } else {
        programData.exec("UPDATE L_DescAmb SET Descrizione = ? WHERE ID = ?", {row.Descrizione, row.ID});
    }
}

void deleteRoomDescription(Database& programData, std::int64_t ID) {
    programData.exec("DELETE FROM L_DescAmb WHERE ID = ?", {ID});
}

// ---- floor coverings

std::vector<CoveringRow> coveringRows(Database& project) {
    std::vector<CoveringRow> rows;
    // Without the data schema's table the list is empty rather than an error.
    if (!project.tableExists("pavimenti", "data"))
        return rows;
    Statement query = project.prepare("SELECT codice, Descrizione, Valore FROM data.pavimenti ORDER BY rowid");
    while (query.step())
        rows.push_back({query.getInt(0), query.getText(1), query.getDouble(2)});
    return rows;
}

void storeCovering(Database& project, CoveringRow& row) {
    // codice 0 means a new row; the number comes from the table itself and is written back into
    // the row.
    if (row.codice == 0) {
        project.exec("INSERT INTO data.pavimenti (Descrizione, Valore) VALUES (?, ?)", {row.Descrizione, row.Valore});
        row.codice = project.lastInsertId();
    } else {
        project.exec("UPDATE data.pavimenti SET Descrizione = ?, Valore = ? WHERE codice = ?",
                     {row.Descrizione, row.Valore, row.codice});
    }
}

void deleteCovering(Database& project, std::int64_t codice) {
    project.exec("DELETE FROM data.pavimenti WHERE codice = ?", {codice});
}

std::vector<IncoherentCovering> roomsWithUnknownCovering(Database& project) {
    std::vector<IncoherentCovering> rows;
    if (!project.tableExists("pavimenti", "data"))
        return rows;
    // A room whose Codriv is NULL matches no covering either, so it is listed too.
    Statement query = project.prepare(
        "SELECT A.Amb, A.Desc, A.Pavimento, A.Codriv, A.rlambda FROM TXAmbienti AS A"
        " WHERE NOT EXISTS (SELECT 1 FROM data.pavimenti AS P WHERE P.codice = A.Codriv) ORDER BY A.Amb");
    while (query.step())
        rows.push_back({query.getInt(0), query.getText(1), query.getText(2), query.getInt(3), query.getDouble(4)});
    return rows;
}

// ---- system filter

std::vector<FilterArticle> filterPanels(Database& project, const std::optional<std::string>& category) {
    // WHERE 1 lets each filter be appended with AND; desc is quoted because it is an SQL keyword.
    std::string sql = "SELECT cod_calcolo, \"desc\", c1, id FROM catalog.AQVYArtpann WHERE 1";
    if (hasColumn(project, "AQVYArtpann", "oldPanel"))
        sql += " AND oldPanel = 0";
    if (category)
        sql += " AND c1 = ?";
    // There is at most one parameter, so the category always binds at index 1.
    Statement query = project.prepare(sql + " ORDER BY rowid");
    if (category)
        query.bind(1, *category);
    return readArticles(std::move(query));
}

std::vector<FilterArticle> filterPipes(Database& project) {
    // The empty third column keeps the row shape readArticles expects; pipes have no category.
    std::string sql = "SELECT cod_calcolo, \"desc\", '', id FROM catalog.AQVYArttubi";
    if (hasColumn(project, "AQVYArttubi", "oldTubo"))
        sql += " WHERE oldTubo = 0";
    return readArticles(project.prepare(sql + " ORDER BY rowid"));
}

std::vector<std::string> panelCategories(Database& project) {
    std::string sql = "SELECT DISTINCT c1 FROM catalog.AQVYArtpann";
    if (hasColumn(project, "AQVYArtpann", "oldPanel"))
        sql += " WHERE oldPanel = 0";
    Statement query = project.prepare(sql + " ORDER BY c1");
    std::vector<std::string> categories;
    while (query.step())
        categories.push_back(query.getText(0));
    return categories;
}

// Every panel row sharing cod_calcolo gets the tick.
void tickPanel(Database& project, const std::string& cod_calcolo, bool ticked) {
    project.exec("UPDATE catalog.AQVYArtpann SET id = ? WHERE cod_calcolo = ?", {tickText(ticked), cod_calcolo});
}

void tickPipe(Database& project, const std::string& cod_calcolo, bool ticked) {
    project.exec("UPDATE catalog.AQVYArttubi SET id = ? WHERE cod_calcolo = ?", {tickText(ticked), cod_calcolo});
}

std::vector<FilteredSystem> filteredSystems(Database& project, const std::optional<std::string>& category,
                                            bool byPanel) {
    // A system is listed only when both its pipe and its panel carry exactly 'True'.
    std::string sql = "SELECT S.CodPav, S.Descr FROM (catalog.AQVYSistema AS S"
                      " INNER JOIN catalog.AQVYArttubi AS T ON S.Codtubo = T.cod_calcolo)"
                      " INNER JOIN catalog.AQVYArtpann AS P ON S.Codpann = P.cod_calcolo"
                      " WHERE P.id = 'True' AND T.id = 'True'";
    // Old systems are hidden only when both columns exist.
    if (hasColumn(project, "AQVYArtpann", "oldPanel") && hasColumn(project, "AQVYSistema", "OldSistema"))
        sql += " AND S.OldSistema = 0";
    if (category)
        sql += " AND P.c1 = ?";
    // byPanel decides which article the rows are sorted by first.
    sql += byPanel ? " ORDER BY P.cod_calcolo, T.cod_calcolo" : " ORDER BY T.cod_calcolo, P.cod_calcolo";
    Statement query = project.prepare(sql);
    if (category)
        query.bind(1, *category);
    std::vector<FilteredSystem> rows;
    while (query.step())
        rows.push_back({query.getText(0), query.getText(1)});
    return rows;
}

} // namespace lumivara
