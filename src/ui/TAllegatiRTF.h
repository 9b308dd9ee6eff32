#pragma once
// The attachments dialog of the bill print: the technical sheets stored in
// the program data, a check mark for those to append to this print, and
// buttons to add a picture (copied into the attachment folder) or delete one.

#include "data/BillAttachments.h"

#include <QDialog>

#include <string>
#include <vector>

class QTableWidget;

namespace lumivara {
class Database;
}

namespace lumivara::ui {

class TAllegatiRTF : public QDialog {
    Q_OBJECT
public:
    TAllegatiRTF(Database& programData, std::string attachmentFolder, QWidget* parent = nullptr);

    // Reads the stored attachments, all unchecked.
    void load();
    // "Aggiungi" once a picture is chosen: copies it into the attachment
    // folder unless it lies there and appends it checked. False (with a
    // message where there is something to say) when nothing was added.
    bool addFile(const QString& path);
    // "Cancella": deletes the current row.
    void deleteCurrent();
    // Stores the list when it was changed; a failure shows message 93011
    // and returns false, the list in the dialog staying as it is.
    bool saveIfModified();
    // The names of the checked rows, in "ID" order.
    std::vector<std::string> chosenNames() const;

    QTableWidget* grid() const { return grid_; }

private:
    void chooseFile();
    void showRows();
    void readCell(int row, int column);

    Database& programData_;
    std::string folder_;
    std::vector<AttachmentRow> rows_;
    bool modified_ = false;
    bool filling_ = false;
    QTableWidget* grid_;
};

} // namespace lumivara::ui
