/*
 * Shows the project's system yields as an 11-column grid beside a chart of characteristic lines
 * for one covering resistance. The constructor computes the rows once, writes them to the given
 * file, fills the grid and lists each covering resistance that listedCoveringResistances finds in
 * them. Choosing a resistance rebuilds the chart from the same rows, with one coloured line per
 * spacing and two dashed limit curves. If the computation yields nothing, rows_ stays empty and
 * the file is still written from it.
 */
#include "ui/TF_rese.h"

#include "app/Help.h"
#include "app/UserInterface.h"
#include "data/ProjectRecords.h"
#include "ui/Captions.h"
#include "ui/GridHeaders.h"
#include "ui/NumberDisplay.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace lumivara::ui {

namespace {

QString number(double value, int decimals) { return displayNumber(value, decimals); }

// Distinct colours for up to ten spacings, none of them the limit curves' red or purple.
const QColor kLineColours[] = {QColor(31, 119, 180), QColor(44, 160, 44),  QColor(255, 127, 14), QColor(23, 190, 207),
                               QColor(140, 86, 75),  QColor(127, 127, 127), QColor(188, 189, 34), QColor(0, 70, 140),
                               QColor(230, 85, 190), QColor(0, 120, 90)};

// Points are appended in the given order, with ΔΘ on the x axis and q on the y axis.
QLineSeries* lineOf(const std::vector<ChartPoint>& points, const QString& name) {
    auto* series = new QLineSeries;
    series->setName(name);
    for (const ChartPoint& p : points)
        series->append(p.deltaTheta, p.q);
    return series;
}

// Dashed, two pixels wide and with visible points, so the limit curves stand apart from the solid
// spacing lines.
QLineSeries* limitCurve(const std::vector<ChartPoint>& points, const QString& name, const QColor& colour) {
    QLineSeries* series = lineOf(points, name);
    QPen pen(colour);
    pen.setWidth(2);
    pen.setStyle(Qt::DashLine);
    series->setPen(pen);
    series->setPointsVisible(true);
    return series;
}

// A round step of about a fifth of the range.
double niceCeiling(double value) {
    const double step = value > 100 ? 25 : value > 20 ? 5 : 1;
    // The value is raised 5% and then rounded up to a step that grows with it: 130 gives 136.5,
    // which rounds up to 150 (step 25); 18 gives 18.9, which rounds up to 19 (step 1).
    return std::ceil(value * 1.05 / step) * step;
}

} // namespace

TF_rese::TF_rese(const GeneralData& general, const std::string& filePath, QWidget* parent)
    : QDialog(parent), request_(yieldsRequest(general)) {
    setObjectName(QStringLiteral("TF_rese"));
    setWindowTitle(messageText(3399_msg));
    if (auto rows = computeProjectYields(general))
        rows_ = std::move(*rows);
    // A failed write only shows a message with the path; the dialog still opens with the computed
    // rows.
    if (!writeYieldsFile(filePath, rows_))
        userInterface().showMessageText(messageText(86031_msg).toStdString() + " " + filePath);

    grid_ = new QTableWidget(0, 11);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    const QString max = QStringLiteral("Max ");
    setColumnHeadings(grid_, {{293_msg, 3396_msg}, {3394_msg}, {2276_msg}, {3362_msg, 835_msg}, {3298_msg},
                              {1000_msg}, {3303_msg, 387_msg}, {3395_msg, 4022_msg, max}, {4024_msg, 3306_msg},
                              {3395_msg, 4023_msg, max}, {4024_msg, 3307_msg}});
    fillGrid();

    resistanceChoice_ = new QComboBox;
    resistanceChoice_->setObjectName(QStringLiteral("ComboBox_Rlambda"));
    for (double R : listedCoveringResistances(rows_))
        resistanceChoice_->addItem(number(R, 2), R);
    chartView_ = new QChartView;
    chartView_->setObjectName(QStringLiteral("ChartView_rese"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(760, 480);
    // The items were added before this connection, so filling the list drew nothing; the first
    // chart is drawn explicitly at the end of the constructor.
    connect(resistanceChoice_, &QComboBox::currentIndexChanged, this,
            [this](int index) { showChart(resistanceChoice_->itemData(index).toDouble()); });

    auto* chartPanel = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartPanel);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(new QLabel(messageText(86026_msg)));
    choiceRow->addWidget(resistanceChoice_);
    choiceRow->addStretch();
    chartLayout->addLayout(choiceRow);
    chartLayout->addWidget(chartView_, 1);

    auto* splitter = new QSplitter;
    splitter->addWidget(grid_);
    splitter->addWidget(chartPanel);
    splitter->setSizes({640, 760});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Help)->setText(messageText(3463_msg));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { openHelp("Resa_del_sistema"); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    if (resistanceChoice_->count() > 0)
        showChart(resistanceChoice_->itemData(0).toDouble());
    resize(1390, 720);
}

void TF_rese::fillGrid() {
    grid_->setRowCount(static_cast<int>(rows_.size()));
    int r = 0;
    for (const YieldsRow& row : rows_) {
        for (int c = 0; c < 11; ++c)
            grid_->setItem(r, c, gridCell(QString::fromStdString(row.cells[static_cast<std::size_t>(c)]),
                                          c != 1 && c != 2));
        ++r;
    }
    grid_->resizeColumnsToContents();
}

void TF_rese::showChart(double coveringResistance) {
    // The chart data is kept in shown_ and built with the room temperature taken from the request
    // that the constructor derived.
    shown_ = characteristicChart(rows_, coveringResistance, request_.roomTemperature);
    auto* chart = new QChart;
    chart->setTitle(messageText(86020_msg) + QStringLiteral(" — R") + QChar(0x03BB) + QStringLiteral(",B = ") +
                    number(coveringResistance, 2) + QStringLiteral(" m²K/W"));
    // Both maxima start at 1, so a chart without lines still gets a positive axis range.
    double maxX = 1, maxY = 1;
    for (const CharacteristicLine& line : shown_.lines) {
        QString name = QStringLiteral("%1 %2 mm: K_H %3").arg(messageText(86027_msg)).arg(line.spacing).arg(number(line.kH, 2));
        // The firm's rule may raise the listed output over the standard's K_H.
        if (std::fabs(line.resa - line.kH) > 0.005)
            name += QStringLiteral(" (%1 %2)").arg(messageText(86028_msg), number(line.resa, 2));
        QLineSeries* series = lineOf(line.points, name);
        // The colour follows the number of series added so far, so an eleventh spacing reuses the
        // first colour. The limit curves are added after the loop and take their own colours.
        QPen pen(kLineColours[chart->series().size() % std::size(kLineColours)]);
        pen.setWidth(2);
        series->setPen(pen);
        chart->addSeries(series);
        for (const ChartPoint& p : line.points)
            maxX = std::max(maxX, p.deltaTheta), maxY = std::max(maxY, p.q);
    }
    chart->addSeries(limitCurve(shown_.occupiedLimitCurve,
                                QStringLiteral("%1 (%2 %3 °C)").arg(messageText(86024_msg), messageText(86029_msg),
                                                                   number(shown_.occupiedFloorTemperature, 1)),
                                QColor(200, 30, 30)));
    chart->addSeries(limitCurve(shown_.perimeterLimitCurve,
                                QStringLiteral("%1 (%2 %3 °C)").arg(messageText(86025_msg), messageText(86029_msg),
                                                                   number(shown_.perimeterFloorTemperature, 1)),
                                QColor(120, 60, 160)));
    auto* x = new QValueAxis;
    x->setTitleText(messageText(86022_msg));
    x->setRange(0, niceCeiling(maxX));
    // applyNiceNumbers may widen the range further than niceCeiling did.
    x->applyNiceNumbers();
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto* y = new QValueAxis;
    y->setTitleText(messageText(86021_msg));
    y->setRange(0, niceCeiling(maxY));
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Runs after every series is added, so the limit curves are attached to both axes too.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    chart->legend()->setAlignment(Qt::AlignRight);
    QChart* previous = chartView_->chart();
    chartView_->setChart(chart);
    // QChartView does not delete the chart it replaces, so the old one is deleted here, after the
    // new chart is in place.
    delete previous;
}

} // namespace lumivara::ui
