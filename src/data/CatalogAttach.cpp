/*
 * Attaches the catalog and data database files to a project connection under their schema names,
 * then checks that each file holds the tables and columns the program reads. attachCatalog first
 * detaches any earlier attachment of either schema. It then attaches and checks the catalog, then
 * the data file, and finally refuses project tables whose names would stand in for theirs. Any
 * exception along the way detaches both schemas again and is rethrown, so a failed attach leaves
 * neither schema attached. Columns that upgradeCatalog adds are not demanded of the file, and
 * checkCatalogTables runs the same catalog check against a schema the caller names.
 */
#include "data/CatalogAccess.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "data/CatalogRowReader.h"
#include "data/CatalogUpgrade.h"
#include "data/FirmSettingsReader.h"

namespace lumivara {

namespace {

// A table the attached file must contain, with the columns it must have.
struct RequiredTable {
    std::string name;
    std::vector<std::string> columns;
};

// The required columns of "AQVYELDITTE" come from the firm-settings reader's own column list, so
// the check demands exactly what that reader reads.
std::vector<std::string> firmSettingsColumnNames() {
    std::vector<std::string> names;
    for (const auto& column : firmSettingsColumns())
        names.emplace_back(column.name);
    return names;
}

// What the program reads from the catalog, apart from the optional columns
// of the loaders. Columns the upgrade adds are not required of the file.
std::vector<RequiredTable> catalogTables() {
    // Tables are checked in this order, so when several are missing the error names the first one
    // in this list.
    return {
        {"AQVYArtpann", {"cod_calcolo", "desc", "Pas", "Resistenza"}},
        {"AQVYArttubi", {"cod_calcolo", "desc", "diame", "spess", "rugosita", "Conduttivita", "arvalv1", "arvalv2"}},
        {"AQVYSistema", {"CodPav", "Descr", "Codtubo", "Codpann", "LambdaE", "codditta"}},
        {"AQVYDATI_colle", {"c1", "tdmax", "um", "dpc1", "dpc2", "dpc3", "dpd1", "dpd2", "dpd3"}},
        {"AQVYDATIVALV", {"c1", "Nposiz", "Posiz", "kv3"}},
        {"AQVYteopra",
         {"Ditta", "Pas", "Teo", "Pra", "Pasnom", "res_prg", "res_manuale", "marg_prg", "marg_manuale", "passominimo"}},
        {"AqvyTipo_impianto",
         {"impianto", "descrizione", "defa_tempamb", "defa_codriv", "defa_temp_sotto", "defa_spess_massetto",
          "defa_ru_sotto", "defa_maxpa", "defa_maxlung", "defa_mindtls", "defa_maxdtls", "defa_mindt", "defa_maxdt",
          "defa_cod_pav", "codditta"}},
        {"AQVYELDITTE", firmSettingsColumnNames()},
        {"AQVYarttubi_rotoli", {"cod_calcolo", "rotolo", "Descrizione", "Utilizza"}},
        {"AQVY_filtri", {"Livellon", "LivelloT"}},
        {"AQVZCM", {"Codice", "PrezzoUN", "PrezzoUN_Euro"}},
        {"AQVYQuery", {"Nome", "Passo", "Testo", "Parametri"}},
    };
}

// The data file is required to hold only "pavimenti" with these three columns.
std::vector<RequiredTable> dataTables() { return {{"pavimenti", {"codice", "Descrizione", "Valore"}}}; }

// Lets attachCatalog clear both schemas whether or not an earlier attach left them in place.
void detachIfAttached(Database& project, const char* schema) {
    if (project.isAttached(schema))
        project.detach(schema);
}

// Throws a DatabaseError whose text is the message followed by ": " and the detail; a missing
// table "AQVYQuery" in "c.db" gives "<message>: AQVYQuery (c.db)".
void refuse(MessageId message, const std::string& what) { throw DatabaseError(msg(message) + ": " + what); }

// Stops at the first missing table or column. A missing table is refused by name, while a missing
// column is reported through missingColumnText as "table.column" with the path.
void checkTables(Database& db, const std::string& path, const char* schema, const std::vector<RequiredTable>& tables) {
    for (const auto& table : tables) {
        if (!db.tableExists(table.name, schema))
            refuse(80003_msg, table.name + " (" + path + ")");
        // A column listed by the catalog upgrade is skipped, because upgradeCatalog adds it to the
        // attached file.
        for (const auto& column : table.columns)
            if (!addedByCatalogUpgrade(table.name, column) && !db.columnExists(table.name, column, schema))
                throw DatabaseError(missingColumnText(table.name + "." + column, path));
    }
}

void attachChecked(Database& project, const std::string& path, const char* schema,
                   const std::vector<RequiredTable>& tables) {
    // Checked before attaching, because SQLite would otherwise create an empty database at that
    // path and the user would be told about a missing table instead.
    if (!fileExists(path))
        refuse(80001_msg, path);
    try {
        project.attach(path, schema);
        // Reading sqlite_master makes SQLite actually read the attached file, so a file that is
        // not a database, or that is locked, fails here inside the try.
        project.scalar(std::string("SELECT count(*) FROM ") + schema + ".sqlite_master");
    } catch (const DatabaseError& error) {
        // A busy file gets its own message; any other attach failure gets a single generic one. In
        // both cases only the path is named and the caught error's text is dropped.
        refuse(error.isBusy() ? 99201_msg : 80002_msg, path);
    }
    checkTables(project, path, schema, tables);
}

// The catalog's stored queries name tables without their schema, and SQLite
// resolves such a name in the project first: a project table named like a
// catalog or data table would silently stand in for it.
void refuseShadowingTables(Database& project) {
    // Copied into strings so the schema names can be concatenated into the query.
    const std::string catalog = catalogSchema, data = dataSchema;
    // Lists project tables and views, skipping SQLite's internal "sqlite_" names; the ESCAPE makes
    // "_" literal, since in LIKE it matches any character. A name counts as shadowing when the
    // catalog or data schema has the same name in any letter case, so a project table "PAVIMENTI"
    // shadows data's "pavimenti".
    const std::string shadowing =
        "SELECT p.name FROM main.sqlite_master AS p WHERE p.type IN ('table', 'view') "
        "AND p.name NOT LIKE 'sqlite!_%' ESCAPE '!' AND EXISTS ("
        "SELECT 1 FROM " + catalog + ".sqlite_master AS c WHERE c.name = p.name COLLATE NOCASE UNION ALL "
        "SELECT 1 FROM " + data + ".sqlite_master AS d WHERE d.name = p.name COLLATE NOCASE) ORDER BY p.name LIMIT 1";
    // Only the first shadowing name in name order is reported.
    if (auto name = project.scalar(shadowing))
        refuse(82004_msg, std::get<std::string>(*name));
}

} // namespace

// Runs the catalog table check on a schema that is already attached, without attaching or
// detaching anything.
void checkCatalogTables(Database& db, const std::string& schema, const std::string& path) {
    checkTables(db, path, schema.c_str(), catalogTables());
}

void attachCatalog(Database& project, const std::string& catalogPath, const std::string& dataPath) {
    detachIfAttached(project, catalogSchema);
    detachIfAttached(project, dataSchema);
    try {
        // The catalog comes first, then the data file; the shadowing check needs both schemas
        // attached.
        attachChecked(project, catalogPath, catalogSchema, catalogTables());
        attachChecked(project, dataPath, dataSchema, dataTables());
        refuseShadowingTables(project);
    } catch (...) {
        detachIfAttached(project, catalogSchema);
        detachIfAttached(project, dataSchema);
        throw;
    }
}

} // namespace lumivara
