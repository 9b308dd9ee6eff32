#include "ui/HeatLossChooser.h"

#include "app/Messages.h"
#include "ui/Captions.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivara::ui {

namespace {

constexpr int kCodiceRole = Qt::UserRole + 1;

} // namespace

ArchiveListDialog::ArchiveListDialog(const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ArchiveListDialog"));
    setWindowTitle(caption);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("archiveList"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(420, 360);
}

void ArchiveListDialog::addEntry(const QString& entryText, std::int64_t Codice) {
    auto* item = new QListWidgetItem(entryText, list_);
    item->setData(kCodiceRole, QVariant::fromValue<qlonglong>(Codice));
    if (list_->count() == 1)
        list_->setCurrentRow(0);
}

std::optional<std::int64_t> ArchiveListDialog::chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    if (!item)
        return std::nullopt;
    return item->data(kCodiceRole).toLongLong();
}

std::optional<std::int64_t> ListChooser::chooseStructure(QWidget* parent, const std::vector<Structure>& structures,
                                                         const std::vector<std::int64_t>& types) {
    ArchiveListDialog dialog(messageText(4369_msg), parent);
    for (const Structure& structure : structures)
        if (types.empty() || std::ranges::find(types, structure.TipoStr) != types.end())
            dialog.addEntry(QString::fromStdString(structure.Descrizione) + QStringLiteral("  k = ") +
                                QString::number(structure.k, 'f', 2),
                            structure.Codice);
    const bool accepted = present_ ? present_(dialog) : dialog.exec() == QDialog::Accepted;
    return accepted ? dialog.chosen() : std::nullopt;
}

} // namespace lumivara::ui
