#include "ui/TFlistpav.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "data/DataDatabaseAccess.h"
#include "data/DialogTables.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/TFcalcr.h"
#include "ui/TableEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

Database& project() { return dataModule().connection(); }

// Every digit stored, so that editing the description keeps the value.
QString resistanceText(double value) { return QString::number(value, 'g', 12); }

// Typed with either decimal separator; an unreadable value is refused by message.
double resistanceOf(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    try {
        return readNumber(text.toStdString());
    } catch (const NumberFormatError&) {
        throw std::runtime_error(msg(80301_msg) + ": " + text.toStdString());
    }
}

TableEditor::Source coveringSource() {
    return {
        [] {
            std::vector<EditorRow> rows;
            for (const CoveringRow& row : coveringRows(project()))
                rows.push_back({row.codice, {QString::fromStdString(row.Descrizione), resistanceText(row.Valore)}});
            return rows;
        },
        [](EditorRow& row) {
            CoveringRow covering{row.key, row.cells.value(0).toStdString(), resistanceOf(row.cells.value(1))};
            storeCovering(project(), covering);
            row.key = covering.codice;
            row.cells[1] = resistanceText(covering.Valore);
        },
        [](std::int64_t codice) { deleteCovering(project(), codice); },
        [] { return ensureDataDatabaseWritable(project()); },
    };
}

} // namespace

TFlistpav::TFlistpav(QWidget* parent)
    : QDialog(parent), editor_(new TableEditor(QStringLiteral("DBGrid1"), {220_msg, 3362_msg}, coveringSource())) {
    setObjectName(QStringLiteral("TFlistpav"));
    setWindowTitle(messageText(3359_msg));
    editor_->grid()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    editor_->grid()->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* close = new QPushButton(messageText(3363_msg));
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* calculate = new QPushButton(messageText(3364_msg));
    calculate->setObjectName(QStringLiteral("BitBtn2"));
    connect(calculate, &QPushButton::clicked, this, &TFlistpav::calculateResistance);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor_, 1);
    layout->addLayout(buttons);
    resize(520, 380);
}

void TFlistpav::calculateResistance() {
    auto current = editor_->currentRow();
    if (!current)
        return;
    TFcalcr calculator(this);
    presentCalculator(calculator);
    if (calculator.result() != Accepted)
        return;
    const int row = editor_->grid()->currentRow();
    editor_->setCell(row, 1, resistanceText(calculator.resistance()));
    editor_->postPending();
}

void TFlistpav::done(int result) {
    editor_->postPending();
    QDialog::done(result);
}

} // namespace lumivara::ui
