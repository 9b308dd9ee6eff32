#include "data/DataDatabaseAccess.h"

#include "app/UserInterface.h"
#include "data/CatalogAccess.h"
#include "data/Database.h"

namespace lumivara {

bool dataDatabaseWritable(Database& project) {
    try {
        const std::string schema = quoteIdentifier(project.isAttached(dataSchema) ? dataSchema : "main");
        const auto version = project.scalar("PRAGMA " + schema + ".user_version");
        // Writing the header needs the write lock and the journal beside the
        // file, as every real change does; the rollback leaves the file as it was.
        Transaction probe(project);
        project.exec("PRAGMA " + schema + ".user_version = " +
                     std::to_string(version ? std::get<std::int64_t>(*version) : 0));
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

bool ensureDataDatabaseWritable(Database& project) {
    if (dataDatabaseWritable(project))
        return true;
    showMessage(96050_msg);
    return false;
}

} // namespace lumivara
