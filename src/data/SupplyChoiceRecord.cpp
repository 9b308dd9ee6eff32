/*
 * Keeps at most one supply-choice row in the project's TXSupplyChoice table. Reading treats a
 * missing table or an empty table as no record. Storing creates the table when needed and replaces
 * the row, and forgetting empties it.
 */
#include "data/SupplyChoiceRecord.h"

#include "data/Database.h"

namespace lumivara {

namespace {

constexpr const char* kTable = "TXSupplyChoice";

} // namespace

// Only the first row is stepped; any further rows are ignored.
std::optional<SupplyChoiceRecord> readSupplyChoice(Database& project) {
    if (!project.tableExists(kTable))
        return std::nullopt;
    Statement row = project.prepare("SELECT DesignRoom, DesignFlux, DesignResistance, DesignSupply, Supply, RangeLow, "
                                    "RangeHigh FROM TXSupplyChoice");
    if (!row.step())
        return std::nullopt;
    SupplyChoiceRecord record;
    // Columns 0 to 3 fill room, qDes, RDes and the design supply temperature, in the same order as
    // the insert below.
    record.design = {row.getInt(0), row.getDouble(1), row.getDouble(2), row.getDouble(3)};
    record.supplyTemperature = row.getDouble(4);
    record.rangeLow = row.getDouble(5);
    record.rangeHigh = row.getDouble(6);
    return record;
}

void storeSupplyChoice(Database& project, const SupplyChoiceRecord& record) {
    // An equal stored record or a read-only file ends the call before any transaction opens.
    if (project.isReadOnly() || readSupplyChoice(project) == record)
        return;
    Transaction transaction(project);
    // Files of earlier builds get the table with their first record.
    project.exec("CREATE TABLE IF NOT EXISTS TXSupplyChoice (DesignRoom INTEGER, DesignFlux REAL, "
                 "DesignResistance REAL, DesignSupply REAL, Supply REAL, RangeLow REAL, RangeHigh REAL)");
    // The row is deleted before the insert so the table holds only the new record.
    project.exec("DELETE FROM TXSupplyChoice");
    const DesignRecord& d = record.design;
    project.exec("INSERT INTO TXSupplyChoice (DesignRoom, DesignFlux, DesignResistance, DesignSupply, Supply, "
                 "RangeLow, RangeHigh) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {d.room, d.qDes, d.RDes, d.supplyTemperature, record.supplyTemperature, record.rangeLow,
                  record.rangeHigh});
    transaction.commit();
}

// A file without the table is left as it is; no table is created here.
void forgetSupplyChoice(Database& project) {
    if (project.tableExists(kTable))
        project.exec("DELETE FROM TXSupplyChoice");
}

} // namespace lumivara
