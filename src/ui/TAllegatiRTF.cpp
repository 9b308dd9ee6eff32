/*
 * Keeps the attachment list of the bill print in rows_, one entry per grid row in the same order.
 * load reads rows_ from the program data, and showRows redraws the whole grid from it. readCell
 * copies cell edits back into rows_, while addFile and deleteCurrent change rows_ and then redraw.
 * modified_ marks a list that saveIfModified still has to write. chosenNames reads only the check
 * marks, and a check mark does not count as a change.
 */
#include "ui/TAllegatiRTF.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/UserInterface.h"
#include "data/Database.h"
#include "ui/Captions.h"
#include "ui/GridHeaders.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivara::ui {

namespace {
// Column indexes of the grid, in the same order as the headings set in the constructor.
enum Column { CheckColumn, CategoryColumn, NameColumn };
}

TAllegatiRTF::TAllegatiRTF(Database& programData, std::string attachmentFolder, QWidget* parent)
    : QDialog(parent), programData_(programData), folder_(std::move(attachmentFolder)) {
    setObjectName(QStringLiteral("TAllegatiRTF"));
    setWindowTitle(messageText(97621_msg));
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 3);
    grid_->setObjectName(QStringLiteral("Grid_allegati"));
    setColumnHeadings(grid_, {{643_msg}, {1309_msg}, {97620_msg}});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every cell edit goes through readCell, check mark toggles included.
    connect(grid_, &QTableWidget::cellChanged, this, &TAllegatiRTF::readCell);
    layout->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    // One entry per button: its object name, its caption and the member run on click. OK and
    // cancel use QDialog's accept and reject, so closing never writes rows_; only saveIfModified
    // does.
    const struct {
        const char* name;
        QString text;
        void (TAllegatiRTF::*action)();
    } buttonRow[] = {
        {"Button_Aggiungi", messageText(4365_msg), &TAllegatiRTF::chooseFile},
        {"Button_Cancella", messageText(1618_msg), &TAllegatiRTF::deleteCurrent},
        {"Button_OK", QStringLiteral("OK"), &TAllegatiRTF::accept},
        {"Button_Annulla", messageText(1648_msg), &TAllegatiRTF::reject},
    };
    for (const auto& entry : buttonRow) {
        auto* button = new QPushButton(entry.text);
        button->setObjectName(QString::fromLatin1(entry.name));
        connect(button, &QPushButton::clicked, this, entry.action);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    resize(620, 400);
}

void TAllegatiRTF::load() {
    rows_ = loadAttachments(programData_);
    modified_ = false;
    showRows();
}

void TAllegatiRTF::showRows() {
    // setItem emits cellChanged. filling_ makes readCell ignore those signals, so a redraw does
    // not write its own cells back into rows_.
    filling_ = true;
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        check->setCheckState(rows_[r].Check ? Qt::Checked : Qt::Unchecked);
        grid_->setItem(r, CheckColumn, check);
        grid_->setItem(r, CategoryColumn, new QTableWidgetItem(QString::fromStdString(rows_[r].Categoria)));
        auto* name = new QTableWidgetItem(QString::fromStdString(rows_[r].nomeImmagineJPG));
        // The file name is read-only; only the check mark and the category can be edited in place.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(r, NameColumn, name);
    }
    filling_ = false;
}

void TAllegatiRTF::readCell(int row, int column) {
    if (filling_ || row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    if (column == CheckColumn) {
        // A check mark leaves modified_ as it is, so ticking rows alone never makes saveIfModified
        // write.
        rows_[row].Check = grid_->item(row, column)->checkState() == Qt::Checked;
    } else if (column == CategoryColumn) {
        rows_[row].Categoria = grid_->item(row, column)->text().toStdString();
        modified_ = true;
    }
}

void TAllegatiRTF::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, messageText(4365_msg), QString::fromStdString(folder_),
        QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty())
        addFile(path);
}

bool TAllegatiRTF::addFile(const QString& path) {
    const std::string chosen = path.toStdString();
    if (!fileExists(chosen))
        return false;
    // The first copy does not replace. If the name is already taken in the folder, the user is
    // asked, and only a yes retries the copy with replacing allowed; a no adds nothing.
    AttachmentCopy copy = copyAttachment(chosen, folder_, false);
    if (copy == AttachmentCopy::NameTaken) {
        if (!userInterface().askYesNo(msg(93010_msg), "qvz-hvac", false))
            return false;
        copy = copyAttachment(chosen, folder_, true);
    }
    if (copy == AttachmentCopy::Failed) {
        userInterface().showMessageText(msg(3650_msg) + " " + folder_);
        return false;
    }
    // The new ID is one above the largest in rows_, and at least 1. IDs 3 and 7 give 8; an empty
    // list gives 1.
    Id next = 1;
    for (const AttachmentRow& row : rows_)
        next = std::max(next, row.ID + 1);
    const std::string name = attachmentName(chosen);
    rows_.push_back({next, name, name, true});
    modified_ = true;
    showRows();
    // The new last row becomes current on its category cell, ready for typing.
    grid_->setCurrentCell(static_cast<int>(rows_.size()) - 1, CategoryColumn);
    return true;
}

void TAllegatiRTF::deleteCurrent() {
    // currentRow is -1 when no row is current, so nothing is deleted then.
    const int row = grid_->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    rows_.erase(rows_.begin() + row);
    modified_ = true;
    showRows();
}

bool TAllegatiRTF::saveIfModified() {
    if (!modified_)
        return true;
    try {
        saveAttachments(programData_, rows_);
        modified_ = false;
        return true;
    } catch (const DatabaseError&) {
        userInterface().showMessageText(messageBoxText(93011_msg));
        return false;
    }
}

std::vector<std::string> TAllegatiRTF::chosenNames() const {
    std::vector<AttachmentRow> checked;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(checked), [](const AttachmentRow& r) { return r.Check; });
    // Sorted by ID, and stable. Checked IDs 5, 2 and 9 give their names in the order 2, 5, 9;
    // equal IDs keep their grid order.
    std::stable_sort(checked.begin(), checked.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
    std::vector<std::string> names;
    for (const AttachmentRow& row : checked)
        names.push_back(row.nomeImmagineJPG);
    return names;
}

} // namespace lumivara::ui
