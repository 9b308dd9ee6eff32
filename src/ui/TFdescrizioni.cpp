#include "ui/TFdescrizioni.h"

#include "app/Process.h"
#include "app/Startup.h"
#include "data/DialogTables.h"
#include "ui/Captions.h"
#include "ui/TableEditor.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

TableEditor::Source descriptionSource() {
    return {
        [] {
            std::vector<EditorRow> rows;
            for (const RoomDescription& row : roomDescriptions(programData(), process().language))
                rows.push_back({row.ID, {QString::fromStdString(row.Descrizione)}});
            return rows;
        },
        [](EditorRow& row) {
            RoomDescription description{row.key, row.cells.value(0).toStdString()};
            storeRoomDescription(programData(), description, process().language);
            row.key = description.ID;
            row.cells[0] = QString::fromStdString(description.Descrizione);
        },
        [](std::int64_t ID) { deleteRoomDescription(programData(), ID); },
    };
}

} // namespace

TFdescrizioni::TFdescrizioni(QWidget* parent)
    : QDialog(parent), editor_(new TableEditor(QStringLiteral("DBGrid1"), {220_msg}, descriptionSource())) {
    setObjectName(QStringLiteral("TFdescrizioni"));
    setWindowTitle(messageText(220_msg));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor_, 1);
    layout->addWidget(buttons);
    resize(360, 420);
}

void TFdescrizioni::done(int result) {
    editor_->postPending();
    QDialog::done(result);
}

} // namespace lumivara::ui
