/*
 * Packs circuit lengths onto rolls of the typed roll lengths and shows and prints the result. The
 * two count fields resize the circuit, roll-length and result grids through countsChanged and
 * resizeGrids, and showAssignment can fill all of them from a pipe assignment. calculate reads and
 * checks every count and cell inside runGuarded, throwing RefusedCell for refused text, and runs
 * rolls::optimizeRolls only when reading succeeds. redrawResults puts each roll's circuit ids in
 * the column of its roll length, and showOffcut sums the waste. result_ and resultLengths_ are
 * kept together so that the result grid headings and print always use the lengths of the last
 * calculation.
 */
#include "ui/TFRotoli.h"

#include "app/LanguageSetting.h"
#include "app/Messages.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "ui/ConversionWindow.h"
#include "ui/GuardedCommand.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/TPRN_rotoli.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>
#include <optional>

namespace lumivara::ui {
namespace {

// A cell is null until an item is set on it, so a never-typed cell reads as empty text instead of
// failing.
QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Reuses an existing item so its flags stay as they are; an item is created only for a cell that
// has none yet.
void setCellText(QTableWidget* grid, int row, int column, const QString& text) {
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

// A whole number, blanks around it allowed.
std::optional<long long> wholeNumber(const QString& text) {
    // For example " 12 " gives 12, while "", "1.5" or "abc" give nullopt because toLongLong
    // reports failure through ok.
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A refused value: what is wrong, where, and the text typed.
class RefusedCell : public std::runtime_error {
public:
    // The message reads "problem: where: 'text'", so the user sees both the place and exactly what
    // was typed.
    RefusedCell(MessageId problem, const std::string& where, const QString& text)
        : std::runtime_error(msg(problem) + ": " + where + ": '" + text.toStdString() + "'") {}
};

// Builds the place of a refused value from the grid caption, the column caption and the row
// number, which callers pass 1-based.
std::string gridCell(MessageId grid, MessageId column, int row) {
    return msg(grid) + ", " + msg(column) + ", " + msg(89009_msg) + " " + std::to_string(row);
}

// Accepts minimum up to INT32_MAX, so the later cast to std::int32_t keeps the value. For example,
// with minimum 1, "x" is refused with 89005 and "0" is refused with 89006.
long long readCell(const QString& text, const std::string& where, long long minimum) {
    const auto value = wholeNumber(text);
    if (!value)
        throw RefusedCell(89005_msg, where, text);
    if (*value < minimum || *value > INT32_MAX)
        throw RefusedCell(89006_msg, where, text);
    return *value;
}

// Text that is not a number raises a RefusedCell naming the field by its objectName (Edit1 or the
// other count). A number outside the range raises a plain runtime_error with only the range
// message; for example, "25" in Edit2 with maximum 20 gives message 89008.
int readCount(const QLineEdit* edit, int minimum, int maximum, MessageId range) {
    const auto value = wholeNumber(edit->text());
    if (!value)
        throw RefusedCell(89005_msg, msg(edit->objectName() == QLatin1String("Edit1") ? 3385_msg : 3387_msg),
                          edit->text());
    if (*value < minimum || *value > maximum)
        throw std::runtime_error(msg(range));
    return static_cast<int>(*value);
}

// The caption is registered in captions so the label is rewritten on each retranslate.
QLabel* instruction(MessageId id, Captions& captions) {
    auto* label = new QLabel;
    label->setStyleSheet(QStringLiteral("color: teal; font-weight: bold;"));
    captions.add(label, id);
    return label;
}

} // namespace

// Both counts start at "3", so the window opens with three circuit rows and three roll lengths.
TFRotoli::TFRotoli(QWidget* parent)
    : QDialog(parent), Edit1_(new QLineEdit(QStringLiteral("3"))), Edit2_(new QLineEdit(QStringLiteral("3"))),
      gridCirc_(new QTableWidget), gridRisorse_(new QTableWidget), gridrisultati_(new QTableWidget),
      method_(new QComboBox), offcut_(new QLabel) {
    setObjectName(QStringLiteral("TFRotoli"));
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    Edit2_->setObjectName(QStringLiteral("Edit2"));
    gridCirc_->setObjectName(QStringLiteral("gridCirc"));
    gridRisorse_->setObjectName(QStringLiteral("gridRisorse"));
    gridrisultati_->setObjectName(QStringLiteral("gridrisultati"));
    method_->setObjectName(QStringLiteral("method"));
    offcut_->setObjectName(QStringLiteral("offcut"));
    // Results are only shown, never typed.
    gridrisultati_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridrisultati_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    gridRisorse_->setRowCount(1);
    // Sized to the header plus two row heights, so the single roll-length row fits without
    // scrolling.
    gridRisorse_->setFixedHeight(gridRisorse_->horizontalHeader()->height() + 2 * gridRisorse_->rowHeight(0));
    buildLayout();
    // Typing in the circuit count also numbers new, empty identifiers.
    connect(Edit1_, &QLineEdit::textChanged, this, [this] { countsChanged(true); });
    // A smaller count cuts the rows only once it is confirmed (Enter, leaving the field, "Calcola").
    connect(Edit1_, &QLineEdit::editingFinished, this, [this] {
        // Only shrinks the grid. For example, with 12 rows and a confirmed "5" it keeps 5 rows.
        // Growth has already happened in countsChanged, and negative or non-numeric text is left
        // alone.
        const auto circuits = wholeNumber(Edit1_->text());
        if (circuits && *circuits >= 0 && *circuits < gridCirc_->rowCount())
            gridCirc_->setRowCount(static_cast<int>(*circuits));
    });
    // A change in the roll-length count does not touch identifiers.
    connect(Edit2_, &QLineEdit::textChanged, this, [this] { countsChanged(false); });
    // Index 1 is leastOffcut and index 0 is randomised; the same mapping is used when the choice
    // is saved and in calculate.
    method_->setCurrentIndex(rolls::configuredRollMethod() == rolls::RollMethod::leastOffcut ? 1 : 0);
    connect(method_, &QComboBox::currentIndexChanged, this, [](int index) {
        // Each change of method is written to the language configuration at once.
        rolls::writeRollMethod(languageConfigPath(), index == 1 ? rolls::RollMethod::leastOffcut : rolls::RollMethod::randomised);
    });
    // Printouts are converted in a window owned by this dialog unless convert is replaced.
    convert = [this](const std::string& templates, const std::string& work, const std::string& output) {
        return convertPrintoutInWindow(templates, work, output, this);
    };
    // Builds the initial 3 by 3 grids with numbered identifiers.
    countsChanged(true);
    resize(580, 545);
}

void TFRotoli::buildLayout() {
    auto caption = [this](MessageId id) {
        auto* label = new QLabel;
        captions_.add(label, id);
        return label;
    };
    auto* counts = new QGridLayout;
    counts->addWidget(caption(3385_msg), 0, 0);
    counts->addWidget(caption(3387_msg), 0, 1);
    counts->addWidget(caption(89000_msg), 0, 2);
    counts->addWidget(Edit1_, 1, 0);
    counts->addWidget(Edit2_, 1, 1);
    counts->addWidget(method_, 1, 2);
    // Two empty items are added here; the caption callback below fills them, so a change of
    // language rewrites both.
    method_->addItems({QString(), QString()});
    captions_.add([this] {
        method_->setItemText(0, messageText(89001_msg));
        method_->setItemText(1, messageText(89002_msg));
    });
    auto* calculateButton = new QPushButton;
    calculateButton->setObjectName(QStringLiteral("Calcola"));
    captions_.add(calculateButton, 3389_msg);
    connect(calculateButton, &QPushButton::clicked, this, [this] { calculate(); });
    auto* printButton = new QPushButton;
    printButton->setObjectName(QStringLiteral("Stampa"));
    captions_.add(printButton, 102_msg);
    connect(printButton, &QPushButton::clicked, this, &TFRotoli::print);
    auto* closeButton = new QPushButton;
    closeButton->setObjectName(QStringLiteral("Chiudi"));
    captions_.add(closeButton, 907_msg);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    // The offcut text takes the free width to the left of the buttons.
    buttons->addWidget(offcut_, 1);
    buttons->addWidget(calculateButton);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction(3391_msg, captions_));
    layout->addWidget(instruction(3392_msg, captions_));
    layout->addWidget(instruction(3393_msg, captions_));
    layout->addLayout(counts);
    auto* grids = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(caption(3386_msg));
    left->addWidget(gridCirc_);
    auto* right = new QVBoxLayout;
    right->addWidget(caption(3388_msg));
    right->addWidget(gridRisorse_);
    right->addWidget(caption(3390_msg));
    right->addWidget(gridrisultati_, 1);
    // The circuit grid and the roll grids share the width in a 2:3 ratio.
    grids->addLayout(left, 2);
    grids->addLayout(right, 3);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    // Headings are set again at every retranslate, not only when the grids are resized.
    captions_.add([this] { setGridHeadings(); });
}

// Sets the three headings of the circuit grid's columns and the single vertical heading of the
// roll-length row; resizeGrids calls it after setting the column counts.
void TFRotoli::setGridHeadings() {
    gridCirc_->setHorizontalHeaderLabels({messageText(3301_msg), messageText(3383_msg), messageText(99619_msg)});
    gridRisorse_->setVerticalHeaderLabels({messageText(3384_msg)});
}

// Acts only when both counts are whole and in range; otherwise the grids stay as they were.
void TFRotoli::countsChanged(bool circuitCountChanged) {
    // A count being typed is checked by "Calcola"; until then the grids stay.
    const auto circuits = wholeNumber(Edit1_->text());
    const auto lengths = wholeNumber(Edit2_->text());
    // For example, with 5 rows and Edit1 at "2" the grid keeps 5 rows, while "12" grows it to 12.
    if (circuits && lengths && *circuits >= 0 && *circuits <= maxCircuits && *lengths >= 1 &&
        *lengths <= maxRollLengths)
        // While the count is typed ("1" on the way to "12") no typed circuit is lost.
        resizeGrids(std::max(static_cast<int>(*circuits), gridCirc_->rowCount()), static_cast<int>(*lengths),
                    circuitCountChanged);
}

// The result grid gets one column per roll length, and its rows never drop below resultRows or its
// current count.
void TFRotoli::resizeGrids(int circuits, int rollLengths, bool numberEmptyIdentifiers) {
    gridCirc_->setColumnCount(3);
    gridCirc_->setRowCount(circuits);
    gridRisorse_->setColumnCount(rollLengths);
    gridrisultati_->setColumnCount(rollLengths);
    gridrisultati_->setRowCount(std::max(gridrisultati_->rowCount(), resultRows));
    // Empty identifiers get their row number padded to width 4, so row 0 gets "   1".
    if (numberEmptyIdentifiers)
        for (int row = 0; row < circuits; ++row)
            if (cellText(gridCirc_, row, 1).trimmed().isEmpty())
                setCellText(gridCirc_, row, 1, QStringLiteral("%1").arg(row + 1, 4));
    setGridHeadings();
}

// Fills the window from an assignment. Edit2_ is set first, to at least 1, so countsChanged sees a
// valid length count even when the assignment has no roll lengths.
void TFRotoli::showAssignment(const rolls::PipeAssignment& pipe) {
    Edit2_->setText(QString::number(std::max<std::size_t>(1, pipe.rollLengths.size())));
    Edit1_->setText(QString::number(pipe.circuits.size()));
    // Set explicitly because countsChanged keeps the larger of the typed count and the existing
    // rows.
    gridCirc_->setRowCount(static_cast<int>(pipe.circuits.size()));
    // Roll-length cells beyond the assignment's lengths are cleared.
    for (int k = 0; k < gridRisorse_->columnCount(); ++k)
        setCellText(gridRisorse_, 0, k,
                    k < static_cast<int>(pipe.rollLengths.size()) ? QString::number(pipe.rollLengths[k]) : QString());
    // Beside each id, the circuit's room and its ordinal there: the ids are
    // row numbers once the window shows.
    std::map<std::int64_t, QString> rooms;
    // Without a connected data module the map stays empty, and operator[] below then yields an
    // empty room text.
    if (dataModule().isConnected())
        for (const Circuit& circuit : dataModule().circuits())
            rooms[circuit.id_circuito] = QStringLiteral("%1 / %2").arg(circuit.Codamb).arg(circuit.Codxamb);
    for (int row = 0; row < static_cast<int>(pipe.circuits.size()); ++row) {
        setCellText(gridCirc_, row, 0, QString::number(pipe.circuits[row].length));
        setCellText(gridCirc_, row, 1, QString::number(pipe.circuits[row].id));
        auto* room = new QTableWidgetItem(rooms[pipe.circuits[row].id]);
        // Leaving out ItemIsEditable keeps the room cell from being typed in.
        room->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        gridCirc_->setItem(row, 2, room);
    }
}

// Retranslates before the title is set, then renumbers identifiers at width 2 and resyncs the
// grids to the counts.
void TFRotoli::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    captions_.retranslate();
    setWindowTitle(messageText(2464_msg));
    // Identifiers are the row numbers once shown.
    for (int row = 0; row < gridCirc_->rowCount(); ++row)
        setCellText(gridCirc_, row, 1, QStringLiteral("%1").arg(row + 1, 2));
    countsChanged(false);
    // Calculates automatically only when the first roll length has been filled.
    if (!cellText(gridRisorse_, 0, 0).trimmed().isEmpty())
        calculate();
}

// Reads both counts, then the roll lengths and the circuit rows, and only then runs the optimizer.
bool TFRotoli::calculate() {
    rolls::RollLengths lengths;
    std::vector<rolls::CircuitInput> circuits;
    const bool read = runGuarded([&] {
        const int n = readCount(Edit1_, 0, maxCircuits, 89007_msg);
        const int m = readCount(Edit2_, 1, maxRollLengths, 89008_msg);
        // Cuts the grids to the confirmed counts before reading, so rows beyond n are dropped, not
        // read.
        resizeGrids(n, m, false);
        for (int k = 0; k < m; ++k)
            lengths.push_back(static_cast<std::int32_t>(
                readCell(cellText(gridRisorse_, 0, k), gridCell(3388_msg, 3384_msg, k + 1), 1)));
        for (int row = 0; row < n; ++row) {
            // A circuit's length must be at least 1, while its identifier may be any whole number.
            const auto length = readCell(cellText(gridCirc_, row, 0), gridCell(3386_msg, 3301_msg, row + 1), 1);
            const QString idText = cellText(gridCirc_, row, 1);
            const auto id = wholeNumber(idText);
            if (!id)
                throw RefusedCell(89005_msg, gridCell(3386_msg, 3383_msg, row + 1), idText);
            circuits.push_back({static_cast<std::int32_t>(length), *id});
        }
    });
    if (!read)
        return false;
    // Uses the same index mapping as the constructor.
    const auto method = method_->currentIndex() == 1 ? rolls::RollMethod::leastOffcut : rolls::RollMethod::randomised;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every improvement is drawn at once; the window repaints meanwhile.
    result_ = rolls::optimizeRolls(method, lengths, circuits, [this, &lengths](const rolls::ListaRisorse& best) {
        resultLengths_ = lengths;
        redrawResults(best);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Set again here because the callback may never be called.
    resultLengths_ = lengths;
    QApplication::restoreOverrideCursor();
    redrawResults(result_.rolls);
    showOffcut();
    // Reports the circuit left unplaced by its id and its length.
    if (result_.unplaced)
        userInterface().showMessageText(msg(89010_msg) + " " + std::to_string(result_.unplaced->id) + " (" +
                                        std::to_string(result_.unplaced->length) + " m)");
    return true;
}

// Each roll goes in the column of its type, on the next free row of that column. For example,
// three rolls of type 1 and one of type 0 fill rows 0 to 2 of column 1 and row 0 of column 0.
// Rolls whose type has no column are skipped.
void TFRotoli::redrawResults(const rolls::ListaRisorse& rolls) {
    // clearContents removes the items but keeps the row and column counts.
    gridrisultati_->clearContents();
    std::vector<int> filled(static_cast<std::size_t>(gridrisultati_->columnCount()), 0);
    QStringList headers;
    for (int k = 0; k < gridrisultati_->columnCount(); ++k)
        headers << (k < static_cast<int>(resultLengths_.size()) ? QString::number(resultLengths_[k]) : QString());
    gridrisultati_->setHorizontalHeaderLabels(headers);
    for (const rolls::UsedRoll& used : rolls) {
        const int column = used.roll.type;
        if (column < 0 || column >= gridrisultati_->columnCount())
            continue;
        const int row = filled[static_cast<std::size_t>(column)]++;
        if (row >= gridrisultati_->rowCount())
            gridrisultati_->setRowCount(row + 1);
        QString ids;
        for (const rolls::CircuitRecord& circuit : used.roll.circuits)
            ids += QLatin1Char(' ') + QString::number(circuit.id);
        setCellText(gridrisultati_, row, column, ids);
    }
}

// When a lower bound is known, the gap is offcut minus bound; for example, 35 and 20 show an
// offcut of 35 and a gap of 15.
void TFRotoli::showOffcut() {
    const std::int64_t offcut = rolls::totalOffcut(result_.rolls);
    QString text = messageText(89003_msg) + QLatin1Char(' ') + QString::number(offcut);
    if (result_.lowerBound)
        text += QStringLiteral("; ") + messageText(89004_msg) + QLatin1Char(' ') +
                QString::number(offcut - *result_.lowerBound);
    offcut_->setText(text);
}

// Prints the last result with its own lengths. Nothing happens when the options are not accepted.
void TFRotoli::print() {
    const bool projectOpen = currentFile().isProjectOpen();
    TPRN_rotoli options(projectOpen, this);
    presentOptions(options);
    if (options.result() != Accepted)
        return;
    const std::string folder =
        projectOpen ? currentFile().projectFolder : projectsFolder().toStdString() + "/";
    runGuarded([&] {
        return runRollPrintout(options.choice(), result_.rolls, resultLengths_, rollPrintoutPath(folder), convert);
    });
}

} // namespace lumivara::ui
