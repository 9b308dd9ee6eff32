/*
 * Reads and rewrites the "JPGInfotecniche" table of the program-data database, and copies chosen
 * pictures into the attachment folder. saveAttachments replaces every row inside one transaction.
 * copyAttachment decides between copying, leaving a file in place and refusing a name that is
 * already taken.
 */
#include "data/BillAttachments.h"

#include "app/FileOps.h"
#include "app/SuiteFolders.h"
#include "data/Database.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace lumivara {

bool attachmentTableExists(Database& programData) { return programData.tableExists("JPGInfotecniche"); }

std::vector<AttachmentRow> loadAttachments(Database& programData) {
    std::vector<AttachmentRow> rows;
    Statement query = programData.prepare("SELECT ID, Filtro, Immagine FROM JPGInfotecniche ORDER BY Filtro, Immagine");
    while (query.step())
        rows.push_back({query.getInt(0), query.getText(1), query.getText(2), false});
    return rows;
}

void saveAttachments(Database& programData, const std::vector<AttachmentRow>& rows) {
    // If any insert throws, commit is never reached and the deletion is not committed.
    Transaction transaction(programData);
    // Deletes everything and inserts the list again; row.ID is not written.
    programData.exec("DELETE FROM JPGInfotecniche");
    Statement insert = programData.prepare("INSERT INTO JPGInfotecniche (Filtro, Immagine) VALUES (?, ?)");
    for (const AttachmentRow& row : rows) {
        insert.bind(1, row.Categoria).bind(2, row.nomeImmagineJPG);
        insert.run();
        // The statement is reset after each run so it can be bound and run again.
        insert.reset();
    }
    transaction.commit();
}

// stem drops only the last extension: "a.b.jpg" gives "a.b".
std::string attachmentName(const std::string& filePath) { return fs::path(filePath).stem().string(); }

std::string writableAttachmentFolder(const std::string& programFolder, const std::string& edition) {
    const fs::path relative = fs::path("images") / edition / "Allegati";
    const fs::path folder = fs::path(writableStateFolder(programFolder)) / relative;
    std::error_code ec;
    // A creation failure is not reported here; the path is returned either way.
    fs::create_directories(folder, ec);
    return folder.string();
}

AttachmentCopy copyAttachment(const std::string& chosenFile, const std::string& folder, bool replace) {
    const fs::path target = fs::path(folder) / fs::path(chosenFile).filename();
    // Tested first so that a file chosen from inside the folder is never copied onto itself.
    if (sameFile(chosenFile, target.string()))
        return AttachmentCopy::AlreadyThere;
    std::error_code ec;
    // An error while testing for the file counts as no file there.
    if (fs::exists(target, ec) && !replace)
        return AttachmentCopy::NameTaken;
    return copyFile(chosenFile, target.string()) ? AttachmentCopy::Copied : AttachmentCopy::Failed;
}

} // namespace lumivara
