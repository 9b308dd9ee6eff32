#pragma once
// The technical sheets a bill document may append ("JPGInfotecniche" of the
// program-data database) and their files in the attachment folder. A row
// holds the file name without its extension; the file is ".jpg" or ".jpeg".

#include "data/ProjectRecords.h"

#include <string>
#include <vector>

namespace lumivara {

class Database;

// One row of the attachments dialog.
struct AttachmentRow {
    Id ID = 0;
    std::string Categoria;
    std::string nomeImmagineJPG;
    bool Check = false; // attach to this print; never stored
};

bool attachmentTableExists(Database& programData);
// Every row, by category and name, unchecked.
std::vector<AttachmentRow> loadAttachments(Database& programData);
// Replaces the table's rows with the list, in one transaction: a failure
// (DatabaseError) leaves the stored rows as they were.
void saveAttachments(Database& programData, const std::vector<AttachmentRow>& rows);

// The name stored for a picture file: its file name without the extension
// ("sheet.jpeg" gives "sheet").
std::string attachmentName(const std::string& filePath);

// The attachment folder: "images/<edition>/Allegati" of the program folder
// when it takes files, else the same path in the per-user data folder (created
// when missing).
std::string writableAttachmentFolder(const std::string& programFolder, const std::string& edition);

enum class AttachmentCopy { Copied, AlreadyThere, NameTaken, Failed };
// Copies a chosen picture into the folder under its own name. A file of that
// name that is not the chosen one is replaced only with `replace`; NameTaken
// otherwise. A picture already in the folder is not copied.
AttachmentCopy copyAttachment(const std::string& chosenFile, const std::string& folder, bool replace);

} // namespace lumivara
