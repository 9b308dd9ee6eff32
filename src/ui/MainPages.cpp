#include "ui/MainPages.h"

#include "app/TextOps.h"
#include "data/FieldRanges.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

using Kind = InspectorRow::Kind;
// RIGHT: a text value that reads as a number (spacing names, valve positions).
enum Flag : unsigned { RO = 1, HIDDEN = 2, BUTTON = 4, WARN = 8, RIGHT = 16 };

struct RowSpec {
    const char* field;
    MessageId caption;
    Kind kind = Kind::Text;
    int decimals = 0;
    unsigned flags = 0;
    const char* unit = "";
    const char* fixed = "";
    const char* suffix = ""; // in place of " [unit]" after the caption
};

// Rows of a category; editable numbers take the range of their column in
// the table the inspector shows.
void addRows(MainPages& pages, PropertyInspector* inspector, const char* table, const char* category,
             MessageId caption, std::initializer_list<RowSpec> rows) {
    inspector->addCategory(QString::fromLatin1(category), caption);
    for (const RowSpec& entry : rows) {
        InspectorRow row;
        row.field = QString::fromLatin1(entry.field);
        row.caption = entry.caption;
        row.fixedCaption = QString::fromUtf8(entry.fixed);
        row.kind = entry.kind;
        row.decimals = entry.decimals;
        row.unit = QString::fromUtf8(entry.unit);
        row.captionSuffix = QString::fromUtf8(entry.suffix);
        if (entry.kind == Kind::Number && !(entry.flags & RO))
            row.range = fieldRange(table, entry.field);
        row.readOnly = entry.flags & RO;
        row.hidden = entry.flags & HIDDEN;
        row.hasButton = entry.flags & BUTTON;
        row.warning = entry.flags & WARN;
        row.alignRight = entry.kind == Kind::Number || (entry.flags & RIGHT);
        inspector->addRow(row);
        pages.inspectorFields[inspector] << row.field;
    }
}

PropertyInspector* inspector(MainPages& pages, const char* name) {
    auto* result = new PropertyInspector(QString::fromLatin1(name));
    pages.inspectorFields[result];
    return result;
}

QLabel* heading(MainPages& pages, const char* name, MessageId id) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    pages.captions.add(label, id);
    return label;
}

QLabel* label(MainPages& pages, MessageId id, const QString& suffix = {}) {
    auto* result = new QLabel;
    result->setWordWrap(true);
    pages.captions.add(result, id, suffix);
    return result;
}

QCheckBox* readOnlyCheck(MainPages& pages, const char* name, MessageId id) {
    auto* box = new QCheckBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    pages.captions.add(box, id);
    return box;
}

QWidget* page(QStackedWidget* notebook, const char* name, std::initializer_list<QWidget*> widgets) {
    auto* result = new QWidget;
    result->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(result);
    // The last widget takes the height the headings leave.
    for (QWidget* widget : widgets)
        layout->addWidget(widget, widget == *std::prev(widgets.end()) ? 1 : 0);
    notebook->addWidget(result);
    return result;
}

// "Adduzione": the collector height and the passages grid of pages 3 and 6.
QWidget* supplyPanel(MainPages& pages, const char* name, const char* headingName, MessageId headingId,
                     QLineEdit*& edit, const char* editName, QWidget* grid) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading(pages, headingName, headingId), 0, 0, 1, 2);
    layout->addWidget(label(pages, 3851_msg), 1, 0);
    edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(90);
    edit->setToolTip(QStringLiteral("m"));
    layout->addWidget(edit, 1, 1);
    QLabel* note = label(pages, 2549_msg);
    QFont italic = note->font();
    italic.setItalic(true);
    note->setFont(italic);
    layout->addWidget(note, 2, 0, 1, 2);
    layout->addWidget(label(pages, 2551_msg), 3, 0, 1, 2);
    layout->addWidget(grid, 4, 0, 1, 2);
    return panel;
}

void createGeneralDataPage(MainPages& p) {
    p.dxDBInspector6 = inspector(p, "dxDBInspector6");
    addRows(p, p.dxDBInspector6, "TXprogetto", "project", 2457_msg,
            {{"Progetto", 1209_msg}, {"Committente", 1037_msg}, {"Progettista", 1038_msg},
             {"Revisione", 2467_msg}, {"Data", 2468_msg, Kind::Date}, {"DataRevisione", 2469_msg, Kind::Date},
             {"Direttoredellopera", 7777_msg}, {"Tipodiopera", 8888_msg}, {"Realizzato1", 66688_msg},
             {"Realizzato2", 66688_msg}});
    p.dxDBInspector7 = inspector(p, "dxDBInspector7");
    addRows(p, p.dxDBInspector7, "TXDatigen", "general", 1208_msg,
            {{"impianto", 3353_msg, Kind::Choice},
             {"cod_pav", 1172_msg, Kind::Choice, 0, BUTTON},
             {"Codriv", 2472_msg, Kind::Choice, 0, BUTTON},
             {"rotoli", 3355_msg, Kind::Text, 0, RO | BUTTON},
             {"Temp_pavimento", 3881_msg, Kind::Number, 0, BUTTON, "°C"},
             {"usc_colle", 3354_msg, Kind::Number, 0},
             {"PassoProgettoRes", 11112_msg, Kind::Choice},
             {"PassoProgettoMar", 11113_msg, Kind::Choice},
             {"Predisponi_cambia_rivestimento", {}, Kind::Check, 0, HIDDEN, "", "Predisponi_cambia_rivestimento"}});
    addRows(p, p.dxDBInspector7, "TXDatigen", "rooms", 2470_msg,
            {{"TempAmb", 2471_msg, Kind::Number, 1, 0, "°C"},
             {"Tsot", 2474_msg, Kind::Number, 1, 0, "°C"},
             {"Spes_massetto", 2473_msg, Kind::Number, 0, 0, "mm"},
             {"Ru_sotto", 2475_msg, Kind::Number, 3, BUTTON, "m² K/W"}});
    addRows(p, p.dxDBInspector7, "TXDatigen", "circuits", 2476_msg,
            {{"MaxPa", 2478_msg, Kind::Number, 0, 0, "daPa"}, {"Maxlung", 2477_msg, Kind::Number, 0, 0, "m"}});
    addRows(p, p.dxDBInspector7, "TXDatigen", "waterdrop", 2479_msg,
            {{"Mindtls", 4384_msg, Kind::Number, 1, 0, "K"}, {"Maxdtls", 4385_msg, Kind::Number, 1, 0, "K"},
             {"Mindtal", 4382_msg, Kind::Number, 1, 0, "K"}, {"Maxdtal", 4383_msg, Kind::Number, 1, 0, "K"}});
    addRows(p, p.dxDBInspector7, "TXDatigen", "heatloss", 2510_msg,
            {{"IncrIntermittenza", 803_msg, Kind::Number, 2},
             {"Temp_esterna", 4408_msg, Kind::Number, 1, 0, "°C"}});
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(p.dxDBInspector6);
    split->addWidget(p.dxDBInspector7);
    split->setStretchFactor(1, 2);
    page(p.Notebook1, "DatiGen", {heading(p, "Label4", 526_msg), split});
}

void createRoomsPage(MainPages& p) {
    p.dxDBTreeList2 = new RecordGrid(QStringLiteral("dxDBTreeList2"),
                                     {{"Amb", 2060_msg, {}, 0}, {"Codice", 201_msg, {}, -1, false, true},
                                      {"Desc", 220_msg},
                                      // Up to 40 °C: the room check names a room above 33 °C itself.
                                      {"Temper_ambiente", 4386_msg, {}, 1, false, false, GridColumn::Editor::Spin, 0, 40, 0.5},
                                      {"TSot", 4387_msg, {}, 1}, {"SupT", 2140_msg, {}, 2},
                                      {"PTot", 4388_msg, {}, 0}, {"Spes_massetto", 4389_msg, {}, 0},
                                      {"Wc", {}, "Wc", -1, false, false, GridColumn::Editor::Check}});
    page(p.Notebook1, "Ambienti", {heading(p, "Label5", 2339_msg), p.dxDBTreeList2});
}

void createRoomPage(MainPages& p) {
    p.dxDBInspector4 = inspector(p, "dxDBInspector4");
    addRows(p, p.dxDBInspector4, "TXAmbienti", "specs", 4391_msg,
            {{"Codice", 201_msg, Kind::Text, 0, RO | HIDDEN},
             {"Desc", 4390_msg, Kind::Text, 0, RO},
             {"Amb", 2060_msg, Kind::Number, 0, RO},
             {"tipoPav", 1172_msg, Kind::Choice},
             {"Rivestimento", 2493_msg, Kind::Choice}});
    addRows(p, p.dxDBInspector4, "TXAmbienti", "data", 2526_msg,
            {{"Temper_ambiente", 2471_msg, Kind::Number, 1, 0, "°C"},
             {"TSot", 4392_msg, Kind::Number, 1, 0, "°C"},
             {"SupT", 2140_msg, Kind::Number, 2, RO | BUTTON, "m²"},
             {"Suppan", 4374_msg, Kind::Number, 2, RO | BUTTON, "m²"},
             {"SupMarg", 4375_msg, Kind::Number, 2, 0, "m²"},
             {"PTot", 2530_msg, Kind::Number, 0, RO | BUTTON, "W"},
             {"Densita", 3319_msg, Kind::Number, 1, RO | BUTTON, "W/m²"},
             {"FissaDensita", {}, Kind::Check, 0, HIDDEN, "", "FissaDensita"},
             {"Spes_massetto", 4393_msg, Kind::Number, 0, 0, "mm"},
             {"pavimento_su_terreno", 4280_msg, Kind::Check},
             {"Wc", {}, Kind::Check, 0, 0, "", "Wc"},
             {"Ventilazione", 1365_msg, Kind::Number, 1, 0, "m³/h", "", " [m³/h]:"},
             {"incrintermittenza", 803_msg, Kind::Number, 2, RO},
             {"RU_sotto", 2495_msg, Kind::Number, 3, BUTTON, "m² K/W"},
             {"circ_separati", 66685_msg, Kind::Check, 0, HIDDEN},
             {"FXResPasso", 11112_msg, Kind::Number, 0, HIDDEN, "mm"},
             {"FxMarPasso", 11113_msg, Kind::Number, 0, HIDDEN, "mm"}});
    auto* checks = new QWidget;
    checks->setObjectName(QStringLiteral("Panel16"));
    auto* checkLayout = new QHBoxLayout(checks);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    auto* speedButton4 = new QPushButton(QStringLiteral("..."));
    speedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    speedButton4->setEnabled(false); // its command comes with the room commands
    p.captions.add([speedButton4] { speedButton4->setToolTip(messageText(99617_msg)); });
    checkLayout->addWidget(speedButton4);
    p.roomFixedSpacings = readOnlyCheck(p, "V_FX", 3265_msg);
    p.roomMixedSpacing = readOnlyCheck(p, "V_not_circ_separati", 3266_msg);
    checkLayout->addWidget(p.roomFixedSpacings);
    checkLayout->addWidget(p.roomMixedSpacing);
    checkLayout->addStretch();
    p.DBGrid5 = new SupplyRunGrid(QStringLiteral("DBGrid5"), QStringLiteral("DBNavigator5"));
    QWidget* supply = supplyPanel(p, "Panel20", "Label13", 4356_msg, p.dxDBEdit1, "dxDBEdit1", p.DBGrid5);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(p.dxDBInspector4);
    split->addWidget(supply);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    page(p.Notebook1, "Ambiente", {heading(p, "Label6", 4353_msg), checks, split});
}

void createManifoldsPage(MainPages& p) {
    p.dxDBTreeList3 = new RecordGrid(QStringLiteral("dxDBTreeList3"),
                                     {{"Codice", 147_msg}, {"Ncircuiti", 2498_msg, {}, 0},
                                      {"Th2o", 2949_msg, {}, 1}, {"DaPa", 4394_msg, {}, 0},
                                      {"MaxPa", 2683_msg, {}, 0}, {"Portata", 2684_msg, {}, 0},
                                      {"warner", 4395_msg, {}, -1, true}});
    page(p.Notebook1, "Collettori", {heading(p, "Label7", 2671_msg), p.dxDBTreeList3});
}

QWidget* manifoldTotalsBox(MainPages& p) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("manifoldTotals"));
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label(p, 1005_msg), 0, 1);
    layout->addWidget(label(p, 3458_msg), 0, 2);
    layout->addWidget(label(p, 3459_msg), 0, 3);
    const char* fields[2][3] = {{"Portata", "V_Portata_alto", "V_Portata_Basso"},
                                {"V_Potenza_Tot", "V_Potenza_Alto", "V_Potenza_basso"}};
    const MessageId captions[2] = {2564_msg, 1077_msg};
    for (int r = 0; r < 2; ++r) {
        layout->addWidget(label(p, captions[r]), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            auto* edit = new QLineEdit;
            edit->setObjectName(QString::fromLatin1(fields[r][c]));
            edit->setReadOnly(true);
            edit->setAlignment(Qt::AlignRight);
            edit->setToolTip(r == 0 ? QStringLiteral("kg/h") : QStringLiteral("W"));
            layout->addWidget(edit, r + 1, c + 1);
            p.manifoldTotals[edit->objectName()] = edit;
        }
    }
    return box;
}

void createManifoldPage(MainPages& p) {
    p.dxDBInspector5 = inspector(p, "dxDBInspector5");
    addRows(p, p.dxDBInspector5, "TXCollettori", "manifold", 2521_msg,
            {{"Codice", 201_msg, Kind::Text, 0, RO},
             {"Ncircuiti", 2498_msg, Kind::Number, 0, RO},
             {"DaPa", 4394_msg, Kind::Number, 0, RO, "daPa"},
             {"MaxPa", 2683_msg, Kind::Number, 0, RO, "daPa"},
             {"warner", 4395_msg, Kind::Text, 0, RO | WARN},
             {"V_notes", 81009_msg, Kind::Text, 0, RO | WARN},
             {"Th2o", 2522_msg, Kind::Number, 1, RO | BUTTON, "°C"},
             {"UsciteCollettoreCalc", 66703_msg, Kind::Number, 0, RO | HIDDEN},
             {"NattacchiDoppi", 66702_msg, Kind::Number, 0},
             {"NAttacchiDoppiMaxCalc", 66705_msg, Kind::Number, 0, RO},
             {"NattacchiBassaTemperatura", 66706_msg, Kind::Number, 0}});
    p.Panel_listview = new QWidget;
    p.Panel_listview->setObjectName(QStringLiteral("Panel_listview"));
    auto* listLayout = new QVBoxLayout(p.Panel_listview);
    listLayout->setContentsMargins(0, 0, 0, 0);
    QLabel* title = label(p, 2663_msg);
    title->setObjectName(QStringLiteral("Panel10"));
    title->setFrameShape(QFrame::Panel);
    listLayout->addWidget(title);
    p.ListView1 = new RecordGrid(QStringLiteral("ListView1"),
                                 {{"room", 387_msg, {}, 0}, {"Desc", 220_msg}, {"number", 3344_msg, {}, 0},
                                  {"occupied", 2557_msg, {}, 0}, {"perimeter", 2558_msg, {}, 0}, {"drop", 3346_msg, {}, 1},
                                  {"flow", 1031_msg, {}, 0}, {"pressure", 3347_msg, {}, 0},
                                  {"length", 3301_msg, {}, 0}});
    p.ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listLayout->addWidget(p.ListView1);
    auto* split = new QSplitter(Qt::Vertical);
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(p.dxDBInspector5);
    topLayout->addWidget(manifoldTotalsBox(p));
    split->addWidget(top);
    split->addWidget(p.Panel_listview);
    page(p.Notebook1, "Collettore", {heading(p, "Label8", 4354_msg), split});
}

void createCircuitPage(MainPages& p) {
    p.dxDBInspector1 = inspector(p, "dxDBInspector1");
    addRows(p, p.dxDBInspector1, "TXCircuiti", "circuit", 2537_msg,
            {{"V_ResTemp", 2543_msg, Kind::Number, 1, RO, "°C"},
             {"V_TPavMax", 81010_msg, Kind::Number, 1, RO, "°C"},
             {"V_MarTemp", 2544_msg, Kind::Number, 1, RO, "°C"},
             {"V_lungtot", 2545_msg, Kind::Number, 1, RO, "m"},
             {"V_tc", 4396_msg, Kind::Number, 1, RO, "K"},
             {"V_Dp", 2540_msg, Kind::Number, 0, RO, "daPa"},
             {"V_SupRicT", 2546_msg, Kind::Number, 2, RO, "m²"},
             {"V_Port_tot", 2564_msg, Kind::Number, 0, RO, "kg/h"},
             {"V_pot_alto", 1077_msg, Kind::Number, 0, RO, "W"},
             {"V_valv", 2539_msg, Kind::Text, 0, RO | RIGHT},
             {"V_RespassoN", 2541_msg, Kind::Text, 0, RO | RIGHT, "mm"},
             {"V_MarPassoN", 2542_msg, Kind::Text, 0, RO | RIGHT, "mm"},
             {"V_notes", 81009_msg, Kind::Text, 0, RO | WARN}});
    p.dxDBInspector2 = inspector(p, "dxDBInspector2");
    addRows(p, p.dxDBInspector2, "TXAmbienti", "room", 2526_msg,
            {{"Desc", 387_msg, Kind::Text, 0, RO},
             {"SupT", 2488_msg, Kind::Number, 2, RO, "m²"},
             {"Suppan", 2675_msg, Kind::Number, 2, RO, "m²"},
             {"Sistema", 2677_msg, Kind::Text, 0, RO},
             {"RU_sotto", 2495_msg, Kind::Number, 3, RO, "m² K/W"},
             {"V_ncirceff", 2117_msg, Kind::Number, 0, RO},
             {"V_XNcircric", 2116_msg, Kind::Number, 0, RO},
             {"V_XRespassoN", 3038_msg, Kind::Text, 0, RO | RIGHT},
             {"V_XMarpassoN", 3039_msg, Kind::Text, 0, RO | RIGHT},
             {"V_warner", 4395_msg, Kind::Text, 0, RO | WARN},
             {"V_notes", 81009_msg, Kind::Text, 0, RO | WARN},
             {"Pavimento", 2679_msg, Kind::Text}});
    auto* checks = new QWidget;
    checks->setObjectName(QStringLiteral("Panel11"));
    auto* checkLayout = new QHBoxLayout(checks);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    // The room's fixed values and the circuit's.
    for (const auto& [name, tip] : {std::pair{"SpeedButton2", 99617_msg}, std::pair{"SpeedButton3", 99618_msg}}) {
        auto* button = new QPushButton(QStringLiteral("..."));
        button->setObjectName(QString::fromLatin1(name));
        button->setEnabled(false); // their commands come with the circuit commands
        p.captions.add([button, caption = MessageId(tip)] { button->setToolTip(messageText(caption)); });
        checkLayout->addWidget(button);
    }
    p.circuitFixedSpacings = readOnlyCheck(p, "V_FX", 3265_msg);
    p.circuitMixedSpacing = readOnlyCheck(p, "V_not_circ_separati", 3266_msg);
    p.circuitFixedParameters = readOnlyCheck(p, "V_Fissato", 80302_msg);
    checkLayout->addWidget(p.circuitFixedSpacings);
    checkLayout->addWidget(p.circuitMixedSpacing);
    checkLayout->addWidget(p.circuitFixedParameters);
    checkLayout->addStretch();
    p.DBGrid1 = new SupplyRunGrid(QStringLiteral("DBGrid1"), QStringLiteral("DBNavigator1"));
    QWidget* supply = supplyPanel(p, "Panel2", "Label14", 3361_msg, p.dxDBEdit2, "dxDBEdit2", p.DBGrid1);
    auto* inspectors = new QSplitter(Qt::Horizontal);
    inspectors->addWidget(p.dxDBInspector1);
    inspectors->addWidget(p.dxDBInspector2);
    inspectors->setStretchFactor(0, 2);
    inspectors->setStretchFactor(1, 3);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(inspectors);
    split->addWidget(supply);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    page(p.Notebook1, "Circuiti", {heading(p, "Label9", 2456_msg), checks, split});
}

void createResultsPage(MainPages& p) {
    p.dxDBTreeList5 = new RecordGrid(QStringLiteral("dxDBTreeList5"),
                                     {{"V_codxamb", {}, "N.", 0}, {"V_Ambiente", 387_msg},
                                      {"Codicecollettore", 147_msg}, {"V_RespassoN", 4397_msg, {}, 0},
                                      {"V_ResTemp", 4399_msg, {}, 1}, {"V_MarPassoN", 4398_msg, {}, 0},
                                      {"V_MarTemp", 4400_msg, {}, 1}});
    p.dxDBInspector3 = inspector(p, "dxDBInspector3");
    addRows(p, p.dxDBInspector3, "TXAmbienti", "room", 2526_msg,
            {{"SupT", 2140_msg, Kind::Number, 2, RO, "m²"},
             {"Suppan", 4374_msg, Kind::Number, 2, RO, "m²"},
             {"SupMarg", 4375_msg, Kind::Number, 2, RO, "m²"},
             {"PTot", 2530_msg, Kind::Number, 0, RO, "W"},
             {"Desc", 4390_msg, Kind::Text, 0, RO},
             {"V_PRes", 2534_msg, Kind::Number, 0, RO, "W"},
             {"V_Pcol", 2497_msg, Kind::Number, 0, RO, "W"},
             {"V_Lung_di_pass", 3875_msg, Kind::Number, 1, RO, "m"},
             {"V_sup_di_pass", 3425_msg, Kind::Number, 2, RO, "m²"},
             {"V_ncirceff", 4401_msg, Kind::Number, 0, RO},
             {"V_warner", 4395_msg, Kind::Text, 0, RO | WARN},
             {"V_notes", 81009_msg, Kind::Text, 0, RO | WARN}});
    p.dxDBInspector8 = inspector(p, "dxDBInspector8");
    addRows(p, p.dxDBInspector8, "TXCircuiti", "occupied", 3870_msg,
            {{"V_ResDens", 3395_msg, Kind::Number, 1, RO, "W/m²"},
             {"V_ResTemp", 3860_msg, Kind::Number, 1, RO, "°C"},
             {"V_TPavMax", 81010_msg, Kind::Number, 1, RO, "°C"},
             {"V_RespassoN", 3298_msg, Kind::Text, 0, RO | RIGHT, "mm"}});
    addRows(p, p.dxDBInspector8, "TXCircuiti", "perimeter", 3871_msg,
            {{"V_MarDens", 3395_msg, Kind::Number, 1, RO, "W/m²"},
             {"V_MarTemp", 3860_msg, Kind::Number, 1, RO, "°C"},
             {"V_MarPassoN", 3298_msg, Kind::Text, 0, RO | RIGHT, "mm"}});
    addRows(p, p.dxDBInspector8, "TXCircuiti", "technical", 3872_msg,
            {{"V_SupRicT", 2488_msg, Kind::Number, 2, RO, "m²"},
             {"V_SupRicR", 2489_msg, Kind::Number, 2, RO, "m²"},
             {"V_SupRicM", 2490_msg, Kind::Number, 2, RO, "m²"},
             {"V_lungtot", 3861_msg, Kind::Number, 1, RO, "m"},
             {"V_lungCirc", 3862_msg, Kind::Number, 1, RO, "m"},
             {"V_lungColl", 3361_msg, Kind::Number, 1, RO, "m"},
             {"V_tc", 3300_msg, Kind::Number, 1, RO, "K"},
             {"V_Dp", 3019_msg, Kind::Number, 0, RO, "daPa"}});
    addRows(p, p.dxDBInspector8, "TXCircuiti", "other", 2525_msg,
            {{"V_Port_tot", 3863_msg, Kind::Number, 0, RO, "kg/h"},
             {"V_Port_alto", 3866_msg, Kind::Number, 0, RO, "kg/h"},
             {"V_Port_basso", 3867_msg, Kind::Number, 0, RO, "kg/h"},
             {"V_pot_alto", 3864_msg, Kind::Number, 0, RO, "W"},
             {"V_pot_basso", 3868_msg, Kind::Number, 0, RO, "W"},
             {"V_pot_tot", 3869_msg, Kind::Number, 0, RO, "W"},
             {"V_valv", 3865_msg, Kind::Text, 0, RO | RIGHT},
             {"V_notes", 81009_msg, Kind::Text, 0, RO | WARN}});
    auto* right = new QSplitter(Qt::Vertical);
    auto* roomBox = new QWidget;
    auto* roomLayout = new QVBoxLayout(roomBox);
    roomLayout->setContentsMargins(0, 0, 0, 0);
    roomLayout->addWidget(heading(p, "Label15", 387_msg));
    roomLayout->addWidget(p.dxDBInspector3);
    right->addWidget(roomBox);
    right->addWidget(p.dxDBInspector8);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(heading(p, "Label12", 2670_msg));
    leftLayout->addWidget(p.dxDBTreeList5);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    page(p.Notebook1, "Risultati", {heading(p, "Label11", 4355_msg), split});
}

void createStartPage(MainPages& p) {
    auto* choices = new QGroupBox;
    choices->setObjectName(QStringLiteral("startChoices"));
    auto* layout = new QVBoxLayout(choices);
    auto radio = [&](const char* name, MessageId id) {
        auto* button = new QRadioButton;
        button->setObjectName(QString::fromLatin1(name));
        p.captions.add(button, id);
        layout->addWidget(button);
        return button;
    };
    p.newProjectChoice = radio("RadioButton_nuovo", 3745_msg);
    p.openProjectChoice = radio("RadioButton_apri", 3746_msg);
    p.recentProjectsChoice = radio("RadioButton_ultimi", 3747_msg);
    p.newProjectChoice->setChecked(true);
    p.executeButton = new QPushButton;
    p.executeButton->setObjectName(QStringLiteral("Esegui"));
    p.captions.add(p.executeButton, 908_msg);
    layout->addWidget(p.executeButton, 0, Qt::AlignLeft);
    p.StringGrid_ultimifile = new QTableWidget(0, 2);
    p.StringGrid_ultimifile->setObjectName(QStringLiteral("StringGrid_ultimifile"));
    p.StringGrid_ultimifile->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.StringGrid_ultimifile->setSelectionBehavior(QAbstractItemView::SelectRows);
    p.StringGrid_ultimifile->setSelectionMode(QAbstractItemView::SingleSelection);
    p.StringGrid_ultimifile->verticalHeader()->hide();
    p.StringGrid_ultimifile->setColumnWidth(0, 348);
    p.StringGrid_ultimifile->horizontalHeader()->setStretchLastSection(true);
    p.StringGrid_ultimifile->hide();
    p.StringGrid_ultimifile->setEnabled(false);
    p.captions.add([grid = p.StringGrid_ultimifile] {
        grid->setHorizontalHeaderLabels({messageText(349_msg), messageText(1145_msg)});
    });
    auto* start = page(p.Notebook1, "Tabellare_inizio", {choices, p.StringGrid_ultimifile});
    static_cast<QVBoxLayout*>(start->layout())->addStretch();
}

} // namespace

void MainPages::create(QWidget* parent) {
    Notebook1 = new QStackedWidget(parent);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto* blank = new QLabel;
    blank->setObjectName(QStringLiteral("Vuota"));
    Notebook1->addWidget(blank);
    createGeneralDataPage(*this);
    createRoomsPage(*this);
    createRoomPage(*this);
    createManifoldsPage(*this);
    createManifoldPage(*this);
    createCircuitPage(*this);
    createResultsPage(*this);
    createStartPage(*this);
    resultsPending = label(*this, 81011_msg);
    resultsPending->setObjectName(QStringLiteral("resultsPending"));
    resultsPending->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    resultsPending->hide();
}

void MainPages::retranslate() {
    captions.retranslate();
    for (auto& [inspector, fields] : inspectorFields)
        inspector->retranslate();
    for (SupplyRunGrid* grid : {DBGrid5, DBGrid1})
        grid->retranslate();
    for (RecordGrid* grid : {dxDBTreeList2, dxDBTreeList3, ListView1, dxDBTreeList5})
        grid->retranslate();
}

void MainPages::show(PropertyInspector* inspector, const QVariantMap& record) {
    for (const QString& field : inspectorFields[inspector])
        inspector->setValue(field, record.value(field));
}

void MainPages::applyEdition(const std::string& editionCode) {
    const std::string edition = upperAscii(editionCode);
    const bool mirador = edition == "MIRADOR_ESP", korvel = edition == "KORVEL";
    dxDBInspector6->setRowHidden("Direttoredellopera", !(mirador || korvel));
    dxDBInspector6->setRowHidden("Tipodiopera", !mirador);
    dxDBInspector6->setRowHidden("Revisione", mirador);
    dxDBInspector6->setRowHidden("DataRevisione", mirador || korvel);
    dxDBInspector6->setRowHidden("Realizzato2", korvel);
    dxDBInspector8->setRowHidden("V_valv", mirador);
    dxDBInspector5->setRowHidden("NattacchiDoppi", edition != "NIVOLA");
    dxDBInspector5->setRowHidden("NAttacchiDoppiMaxCalc", edition != "NIVOLA");
    dxDBInspector5->setRowHidden("NattacchiBassaTemperatura", edition != "NIVOLA" && edition != "TASSIN");
}

} // namespace lumivara::ui
