// The main window's tree, the page switch by node and the pages filled from
// the project's records.

#include "ui/TFMainNew.h"

#include "app/FixedTexts.h"
#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "calc/ProjectCalculation.h"
#include "calc/RecalculationPass.h"
#include "calc/WorkingArrays.h"
#include "calc/WorkingArraysIndex.h"
#include "data/CalculatedValues.h"
#include "data/CalculationResults.h"
#include "data/CatalogLookups.h"
#include "data/ChangeHistory.h"
#include "data/FieldRanges.h"
#include "data/InMemoryCatalog.h"
#include "data/RoomValidation.h"
#include "data/SelectionLists.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "ui/GuardedCommand.h"
#include "ui/NumberDisplay.h"
#include "ui/RecordFields.h"
#include "ui/ResultValues.h"
#include "ui/TF_brevi.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <map>

namespace lumivara::ui {
namespace {

TDMPannNew& module() { return dataModule(); }

// Only the listed fields go into the map, each read through fieldValue. A page or grid therefore
// shows exactly the columns its field list names.
template <class Record>
QVariantMap recordMap(const Record& record, const QStringList& fields) {
    QVariantMap map;
    for (const QString& field : fields)
        map[field] = fieldValue(record, field);
    return map;
}

// Adds the values derived from the room and the catalog to the plain fields. Only a room that has
// a number also gets its calculated results, because results are looked up by Amb.
QVariantMap roomMap(const Room& room, const QStringList& fields) {
    QVariantMap map = recordMap(room, fields);
    const RoomValues values = roomValues(room, module().catalog());
    map[QStringLiteral("Sistema")] = QString::fromStdString(values.Sistema);
    // The covering lookup shows the covering's description and stores its code.
    map[QStringLiteral("Rivestimento")] = static_cast<qlonglong>(room.Codriv);
    map[QStringLiteral("V_FX")] = values.V_FX;
    map[QStringLiteral("V_not_circ_separati")] = values.V_not_circ_separati;
    map[QStringLiteral("amb_desc")] = QString::fromStdString(values.amb_desc);
    if (room.Amb)
        map.insert(roomResultValues(module().calculation().results(), *room.Amb));
    return map;
}

const QStringList kRoomGridFields{"Amb", "Codice", "Desc", "Temper_ambiente", "TSot", "SupT", "PTot", "Spes_massetto", "Wc"};
const QStringList kManifoldGridFields{"Codice", "Ncircuiti", "Th2o", "DaPa", "MaxPa", "Portata"};

QVariantMap manifoldMap(const Manifold& manifold) {
    QVariantMap map = recordMap(manifold, kManifoldGridFields);
    map[QStringLiteral("NattacchiDoppi")] = fieldValue(manifold, QStringLiteral("NattacchiDoppi"));
    map[QStringLiteral("NattacchiBassaTemperatura")] = fieldValue(manifold, QStringLiteral("NattacchiBassaTemperatura"));
    map[QStringLiteral("warner")] = QString::fromStdString(manifoldValues(manifold).warner);
    map.insert(manifoldResultValues(module().calculation().results(), manifold.Codice));
    return map;
}

// Rooms without a number are skipped. The map orders the rest by ascending number, and emplace
// keeps the first room found for a number and ignores later duplicates. The rooms are moved out of
// the module's returned list rather than copied.
std::map<std::int64_t, Room> roomsByNumber() {
    std::map<std::int64_t, Room> rooms;
    for (Room& room : module().rooms())
        if (room.Amb)
            rooms.emplace(*room.Amb, std::move(room));
    return rooms;
}

// Manifolds as the tree, the pages and the report list them: by code.
std::vector<Manifold> manifoldsInCodeOrder() {
    std::vector<Manifold> manifolds = module().manifolds();
    // The comparison ignores case, and the stable sort keeps module order for codes that differ
    // only in case. The comparison is by text, not by number: "A10" comes before "a2" because '1'
    // sorts before '2'.
    std::stable_sort(manifolds.begin(), manifolds.end(), [](const Manifold& a, const Manifold& b) {
        return QString::fromStdString(a.Codice).compare(QString::fromStdString(b.Codice), Qt::CaseInsensitive) < 0;
    });
    return manifolds;
}

QString descriptionOf(const std::map<std::int64_t, Room>& rooms, std::int64_t Amb) {
    auto found = rooms.find(Amb);
    return found == rooms.end() ? QString() : QString::fromStdString(found->second.Desc);
}

// The path is the suite root, then "/", the picture name and ".bmp". An empty name or a missing
// file gives a null icon, so the choice shows no picture.
QIcon pictureIcon(const std::string& name) {
    const QString path = QString::fromStdString(process().suiteRoot) + QStringLiteral("/") +
                         QString::fromStdString(name) + QStringLiteral(".bmp");
    return !name.empty() && QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

// Text values, or whole numbers for the numeric fields.
std::vector<InspectorChoice> choicesOf(const std::vector<SelectionEntry>& entries, bool numeric) {
    std::vector<InspectorChoice> choices;
    for (const SelectionEntry& entry : entries) {
        const QVariant value = numeric ? QVariant(static_cast<qlonglong>(std::stoll(entry.value)))
                                       : QVariant(QString::fromStdString(entry.value));
        choices.push_back({QString::fromStdString(entry.text), value, pictureIcon(entry.picture)});
    }
    return choices;
}

// A circuit in the tree: its number within the room and whether it is too
// short to show come from the last calculation.
TreeContent::CircuitEntry treeEntry(const Circuit& circuit, const WorkingArraysIndex& calculated) {
    TreeContent::CircuitEntry entry{circuit.id_circuito, circuit.Codicecollettore, circuit.Codamb, circuit.Codxamb};
    // A circuit that the last calculation does not hold keeps the entry's default number and is
    // not flagged as too short.
    if (const WorkCircuit* work = calculated.circuit(circuit.id_circuito)) {
        const int deletionLength = catalog().firm.min_lung_circuito_cancella;
        entry.numberInRoom = work->sequence;
        // Too short only when the firm's deletion length is positive, the calculated length is at
        // most that length, and the circuit was processed. For example, a length of 8 against a
        // limit of 10 on a processed circuit is flagged, while a limit of 0 never flags anything.
        entry.tooShort = deletionLength > 0 && work->length <= deletionLength && work->processed;
    }
    return entry;
}

} // namespace

// ---- tree

void TFMainNew::rebuildTree() {
    // The current node's kind and key are taken before the model is replaced, so the same node can
    // be selected again afterwards.
    const std::optional<NodeKind> kind = currentNodeKind();
    const QString key = dxDBTreeList1_->currentIndex().data(kNodeKeyRole).toString();
    TreeContent content;
    content.projectName = currentFile().projectBaseName;
    // Without a connection the tree holds only the project name.
    if (module().isConnected()) {
        const auto rooms = roomsByNumber();
        for (const auto& [Amb, room] : rooms)
            content.rooms.push_back({Amb, room.Desc});
        for (const Manifold& manifold : manifoldsInCodeOrder())
            content.manifolds.push_back(manifold.Codice);
        const WorkingArraysIndex calculated(workingArrays());
        for (const Circuit& circuit : module().circuits())
            content.circuits.push_back(treeEntry(circuit, calculated));
    }
    // The flag makes nodeChanged ignore the selection changes caused by rebuilding and
    // reselecting, so no pass or page switch runs halfway through.
    navigating_ = true;
    tree_.rebuild(content);
    fillTreeModel(treeModel_, tree_);
    dxDBTreeList1_->expandToDepth(0);
    if (kind)
        selectNode(*kind, key);
    navigating_ = false;
}

// Searches the whole model recursively for nodes of the given kind. An empty key takes the first
// match. When nothing matches it returns false and leaves the selection as it was.
bool TFMainNew::selectNode(NodeKind kind, const QString& key) {
    const QModelIndexList found = treeModel_.match(treeModel_.index(0, 0), kNodeKindRole, static_cast<int>(kind), -1,
                                                   Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex& index : found)
        if (key.isEmpty() || index.data(kNodeKeyRole).toString() == key) {
            dxDBTreeList1_->setCurrentIndex(index);
            dxDBTreeList1_->scrollTo(index);
            return true;
        }
    return false;
}

// No current node gives nullopt. Callers that need a value substitute their own default, for
// example Root.
std::optional<NodeKind> TFMainNew::currentNodeKind() const {
    const QModelIndex current = dxDBTreeList1_->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return static_cast<NodeKind>(current.data(kNodeKindRole).toInt());
}

// Skipped while the tree is being rebuilt. The leave step runs only once the window is visible, so
// the passes it may start do not run before the window is shown.
void TFMainNew::nodeChanged(const QModelIndex& current) {
    if (navigating_ || !current.isValid())
        return;
    const auto kind = static_cast<NodeKind>(current.data(kNodeKindRole).toInt());
    // Taken first: a pass on the way may rebuild the tree.
    const QString key = current.data(kNodeKeyRole).toString();
    runGuarded([&] {
        if (isVisible())
            leaveForNode(kind);
        switchPage(kind, key);
    });
}

namespace {

// Results brought up to date for showing them are no undo step of their
// own: the step they follow from closed before the click that came here.
void runPassForDisplay(TFMainNew& window, const RecalculationOptions& options) {
    // Checked before the pass. If no change was pending then, whatever the pass leaves pending is
    // accepted straight away, so it does not become an undo step. If an edit was still pending,
    // the pass's changes stay with it.
    const bool stepsClosed = !changeHistory().isRecording() || !changeHistory().hasPendingChanges();
    window.runRecalculationPass(options);
    if (stepsClosed)
        runGuarded([] { changeHistory().acceptPending(); });
}

// Manifold, circuit and the results: the nodes whose pages show calculated values.
bool showsResults(NodeKind kind) {
    return kind == NodeKind::Manifold || kind == NodeKind::Circuit || kind == NodeKind::ResultsFolder ||
           kind == NodeKind::ResultRoom;
}

} // namespace

void TFMainNew::leaveForNode(NodeKind kind) {
    // The pass options used when leaving for the manifolds folder or the rooms folder.
    const RecalculationOptions pass{.chooseSupplyTemperature = true, .writeManifoldResults = true,
                                    .allowTreeRebuild = true, .rebuildTreeOnDeletion = false};
    if (kind == NodeKind::ManifoldsFolder) {
        // Without a supply temperature the manifolds have nothing to show:
        // the designer chooses one first.
        const std::vector<Manifold> manifolds = module().manifolds();
        // With no current manifold the code is that of the first manifold, or empty when the
        // project has none. An empty code means the project has no manifold at all.
        const std::string current = manifold_ ? manifold_->Codice : manifolds.empty() ? "" : manifolds.front().Codice;
        // Only with no manifold, a design temperature of zero and at least one room: a forced pass
        // runs, and then the designer is asked for the supply temperature.
        if (current.empty() && general_.Temp_progetto == 0 && !module().rooms().empty()) {
            module().setRecalculationPending();
            runRecalculationPass(pass);
            showSupplyTemperatureWindow();
        }
    } else if (kind == NodeKind::RoomsFolder) {
        runPassForDisplay(*this, pass);
    } else if (showsResults(kind)) {
        // An edit may have left the pass for later; results are never shown stale.
        runPassForDisplay(*this, {true, true, true, true});
    }
}

// Hides the manifold's circuit panel; only showManifold shows it again. When a key matches no
// record, the previous room, manifold or circuit stays current. Manifold codes are matched
// ignoring case, and the last match wins.
void TFMainNew::switchPage(NodeKind kind, const QString& key) {
    pages_.Panel_listview->hide();
    switch (kind) {
    case NodeKind::Root: break;
    case NodeKind::GeneralData: showGeneralData(); break;
    case NodeKind::RoomsFolder: showRoomsPage(); break;
    case NodeKind::Room:
        if (auto found = module().room(key.toLongLong()))
            room_ = found;
        showRoom();
        break;
    case NodeKind::ManifoldsFolder: showManifoldsPage(); break;
    case NodeKind::Manifold:
        for (const Manifold& manifold : module().manifolds())
            if (QString::fromStdString(manifold.Codice).compare(key, Qt::CaseInsensitive) == 0)
                manifold_ = manifold;
        showManifold();
        break;
    case NodeKind::Circuit:
        for (const Circuit& circuit : module().circuits())
            if (circuit.id_circuito == key.toLongLong())
                circuit_ = circuit;
        // Opening a circuit also makes its room current, because the circuit page shows that
        // room's inspector.
        if (circuit_)
            if (auto found = module().room(circuit_->Codamb))
                room_ = found;
        showCircuit();
        break;
    case NodeKind::ResultsFolder: showResults(); break;
    case NodeKind::ResultRoom: showResultRoom(key.toLongLong()); break;
    }
    pages_.Notebook1->setCurrentIndex(pageOfKind(kind));
    showPendingNotice();
}

// The pending notice can appear only on the manifold, circuit and results pages, and only while
// connected with a recalculation pending.
void TFMainNew::showPendingNotice() {
    const int page = pages_.Notebook1->currentIndex();
    const bool resultsOnScreen = page == Collettore || page == Circuiti || page == Risultati;
    pages_.resultsPending->setVisible(resultsOnScreen && module().isConnected() && module().recalculationPending());
}

// Does nothing when no recalculation is pending. The notice is refreshed either way, since the
// pass may have cleared the pending state.
void TFMainNew::runRecalculationPass(const RecalculationOptions& options) {
    if (module().recalculationPending())
        runGuarded([&] { module().calculation().recalculate(options); });
    showPendingNotice();
}

// After a pass, in this order: the general data is reloaded, the supply temperature change is
// reported, the tree is rebuilt if asked, deleted short circuits are listed in their window, and
// finally the supply temperature window opens if the pass asks for it.
void TFMainNew::recalculationFinished(const RecalculationOutcome& outcome) {
    // The pass may have written the supply temperature or the floor limit into
    // the general data: the window's copy follows, or its next post would put
    // the old values back.
    if (auto general = module().generalData())
        general_ = *general;
    if (outcome.changedSupplyTemperature)
        userInterface().showMessageText(supplyTemperatureChangeText(*outcome.changedSupplyTemperature));
    if (outcome.rebuildTree)
        rebuildTree();
    if (!outcome.deletedCircuits.empty()) {
        TF_brevi deleted(outcome.deletedCircuits, this);
        presentDialog_(deleted);
    }
    if (outcome.showSupplyTemperatureWindow)
        showSupplyTemperatureWindow();
}

void TFMainNew::showSupplyTemperatureWindow() {
    // A re-entry guard: a pass run from inside the window can ask for the window again, and that
    // request is ignored while the window is already showing.
    if (supplyWindowShown_)
        return;
    supplyWindowShown_ = true;
    showNumbered(DialogNumber::SupplyTemperature);
    supplyWindowShown_ = false;
    if (auto general = module().generalData())
        general_ = *general;
    // The window may leave preview results behind; the results of what was
    // decided follow once the current command is over.
    QTimer::singleShot(0, this, [this] {
        if (!module().recalculationPending())
            return;
        runRecalculationPass({.chooseSupplyTemperature = false, .writeManifoldResults = true,
                              .allowTreeRebuild = true, .rebuildTreeOnDeletion = false});
        const QModelIndex current = dxDBTreeList1_->currentIndex();
        if (current.isValid())
            switchPage(static_cast<NodeKind>(current.data(kNodeKindRole).toInt()), current.data(kNodeKeyRole).toString());
    });
}

// ---- opening

void TFMainNew::fillFromProject() {
    leftPanel_->setCurrentWidget(dxDBTreeList1_);
    fillSelectionLists();
    initialiseAfterLoading();
    dxDBTreeList1_->scrollTo(dxDBTreeList1_->currentIndex());
}

// Clears the current room, manifold and circuit. Missing general data, or general data with no
// system, is replaced by fresh posted general data. A forced pass then runs, the tree is rebuilt,
// and the general-data node is selected.
void TFMainNew::initialiseAfterLoading() {
    room_.reset(), manifold_.reset(), circuit_.reset();
    auto data = module().generalData();
    if (!data || data->cod_pav.empty()) {
        GeneralData fresh = module().newGeneralData();
        module().postGeneralData(fresh);
        data = module().generalData();
    }
    general_ = data.value_or(GeneralData{});
    header_ = module().header().value_or(ProjectHeader{});
    // The spacing lists depend on general_.cod_pav, so they are filled only after general_ has
    // been loaded.
    fillSpacingLists();
    module().setRecalculationPending();
    runRecalculationPass({.chooseSupplyTemperature = true, .writeManifoldResults = true, .allowTreeRebuild = true,
                          .rebuildTreeOnDeletion = false});
    rebuildTree();
    selectNode(NodeKind::GeneralData);
}

// When the firm filters systems, the general-data system list is limited to the stored building
// type. The room page's list always offers every system. The covering list is numeric and shared
// by both inspectors.
void TFMainNew::fillSelectionLists() {
    Database& db = module().connection();
    pages_.dxDBInspector7->setChoices("impianto", choicesOf(buildingTypeChoices(db), false));
    const auto general = module().generalData();
    const std::string buildingType = catalog().firm.filtra_impianti && general ? general->impianto : std::string();
    pages_.dxDBInspector7->setChoices("cod_pav", choicesOf(systemChoices(db, buildingType), false));
    pages_.dxDBInspector4->setChoices("tipoPav", choicesOf(systemChoices(db), false));
    const std::vector<InspectorChoice> coverings = choicesOf(coveringChoices(db), true);
    pages_.dxDBInspector7->setChoices("Codriv", coverings);
    pages_.dxDBInspector4->setChoices("Rivestimento", coverings);
}

// Built from the system currently in general_. Any change of system must refresh this list before
// the spacings are shown.
void TFMainNew::fillSpacingLists() {
    const SpacingChoices spacings = spacingChoices(module().connection(), general_.cod_pav, msg(66686_msg));
    pages_.dxDBInspector7->setChoices("PassoProgettoRes", choicesOf(spacings.occupied, true));
    pages_.dxDBInspector7->setChoices("PassoProgettoMar", choicesOf(spacings.perimeter, true));
}

// ---- pages

void TFMainNew::showGeneralData() {
    pages_.show(pages_.dxDBInspector6, recordMap(header_, pages_.inspectorFields[pages_.dxDBInspector6]));
    pages_.show(pages_.dxDBInspector7, recordMap(general_, pages_.inspectorFields[pages_.dxDBInspector7]));
}

void TFMainNew::showRoomsPage() {
    std::vector<QVariantMap> records;
    for (const Room& room : module().rooms())
        records.push_back(recordMap(room, kRoomGridFields));
    pages_.dxDBTreeList2->setRecords(records, QStringLiteral("Amb"));
    pages_.dxDBTreeList2->sortItems(5, Qt::AscendingOrder);
}

// Dereferences room_, so callers must have a current room. Refused marks are cleared because the
// page is redrawn from stored values. The values are returned so the overload below can read the
// derived flags from them.
QVariantMap TFMainNew::showCurrentRoom(PropertyInspector* inspector) {
    inspector->clearRefusedMarks();
    const QVariantMap values = roomMap(*room_, pages_.inspectorFields[inspector]);
    pages_.show(inspector, values);
    return values;
}

void TFMainNew::showCurrentRoom(PropertyInspector* inspector, QCheckBox* fixedSpacings, QCheckBox* mixedSpacing,
                                QLineEdit* supplyHeight) {
    const QVariantMap values = showCurrentRoom(inspector);
    fixedSpacings->setChecked(values.value("V_FX").toBool());
    mixedSpacing->setChecked(values.value("V_not_circ_separati").toBool());
    // The supply height is shown with two decimals.
    supplyHeight->setText(displayNumber(room_->Adduzione, 2));
}

void TFMainNew::showRoom() {
    if (!room_)
        return;
    showCurrentRoom(pages_.dxDBInspector4, pages_.roomFixedSpacings, pages_.roomMixedSpacing, pages_.dxDBEdit1);
    showDefaultRuns();
}

void TFMainNew::showManifoldsPage() {
    std::vector<QVariantMap> records;
    for (const Manifold& manifold : manifoldsInCodeOrder())
        records.push_back(manifoldMap(manifold));
    pages_.dxDBTreeList3->setRecords(records, QStringLiteral("Codice"));
}

void TFMainNew::showManifold() {
    if (!manifold_)
        return;
    const QVariantMap values = manifoldMap(*manifold_);
    pages_.show(pages_.dxDBInspector5, values);
    // A total field that is absent from the values gets an empty box rather than zero.
    for (auto& [field, edit] : pages_.manifoldTotals)
        edit->setText(values.contains(field) ? displayNumber(values.value(field).toDouble(), 0) : QString());
    // The circuits of the manifold, in table order.
    const auto rooms = roomsByNumber();
    const CatalogLookups lookups = module().catalog();
    std::vector<QVariantMap> rows;
    // The first circuit of the manifold, in module order, becomes the current circuit. If the
    // manifold has none, none is current.
    circuit_.reset();
    const WorkingArraysIndex calculated(workingArrays());
    for (const Circuit& circuit : module().circuits()) {
        // The manifold code is matched ignoring case, as in switchPage.
        if (QString::fromStdString(circuit.Codicecollettore).compare(QString::fromStdString(manifold_->Codice),
                                                                     Qt::CaseInsensitive) != 0)
            continue;
        if (!circuit_)
            circuit_ = circuit;
        QVariantMap row{{"room", QString::number(circuit.Codamb)},
                        {"Desc", descriptionOf(rooms, circuit.Codamb)},
                        {"number", QString::number(treeEntry(circuit, calculated).numberInRoom)},
                        {"id", QVariant::fromValue(circuit.id_circuito)}};
        // A circuit with no calculated result shows only its room, description, number and id.
        if (const CircuitResult* result = module().calculation().results().circuit(circuit.id_circuito)) {
            row["occupied"] = QString::fromStdString(lookups.spacingLabel(static_cast<double>(result->V_Respasso)));
            row["perimeter"] = QString::fromStdString(lookups.spacingLabel(static_cast<double>(result->V_MarPasso)));
            row["drop"] = result->V_tc;
            row["flow"] = result->V_Port_tot;
            row["pressure"] = result->V_Dp;
            row["length"] = result->V_lungtot;
        }
        rows.push_back(row);
    }
    pages_.ListView1->setRecords(rows, QStringLiteral("id"));
    pages_.Panel_listview->show();
}

void TFMainNew::showCircuit() {
    if (circuit_) {
        const CircuitValues values = circuitValues(*circuit_);
        pages_.circuitFixedParameters->setChecked(values.V_Fissato);
    }
    showCircuitRuns();
    pages_.show(pages_.dxDBInspector1,
                circuit_ ? circuitResultValues(module().calculation().results(), circuit_->id_circuito) : QVariantMap());
    if (!room_)
        return;
    showCurrentRoom(pages_.dxDBInspector2, pages_.circuitFixedSpacings, pages_.circuitMixedSpacing, pages_.dxDBEdit2);
}

void TFMainNew::showResults() {
    // Only what the grid shows, from the results the calculation holds (the
    // room's description with them): a large project has a thousand rows.
    const CalculationResults& results = module().calculation().results();
    std::vector<QVariantMap> records;
    for (const Circuit& circuit : module().circuits()) {
        QVariantMap record{{"Codicecollettore", QString::fromStdString(circuit.Codicecollettore)},
                           {"id", QVariant::fromValue(circuit.id_circuito)}};
        if (const CircuitResult* result = results.circuit(circuit.id_circuito)) {
            // The number has its own column; V_Ambiente is the description alone.
            record.insert(QVariantMap{{"V_codxamb", static_cast<qlonglong>(result->V_codxamb)},
                                      {"V_Ambiente", QString::fromStdString(result->V_Ambiente)},
                                      {"V_RespassoN", QString::fromStdString(result->V_RespassoN)},
                                      {"V_ResTemp", result->V_ResTemp},
                                      {"V_MarPassoN", QString::fromStdString(result->V_MarPassoN)},
                                      {"V_MarTemp", result->V_MarTemp}});
        }
        records.push_back(record);
    }
    {
        // Between two rooms under the results little or nothing changes: only
        // changed rows are filled again, and sorted again when any were.
        const QSignalBlocker quiet(pages_.dxDBTreeList5);
        // Signals are blocked so that refilling the list and clearing its selection do not trigger
        // the selection handler, which would change the current room and circuit.
        if (pages_.dxDBTreeList5->refreshRecords(records, QStringLiteral("id")))
            pages_.dxDBTreeList5->sortItems(1, Qt::DescendingOrder);
        // No circuit is chosen until the designer or the room's node chooses one.
        pages_.dxDBTreeList5->clearSelection();
    }
    // The room inspector keeps showing the current room, if there is one.
    if (room_)
        showCurrentRoom(pages_.dxDBInspector3);
    // An empty map clears the circuit inspector until a circuit is selected.
    pages_.show(pages_.dxDBInspector8, {});
}

void TFMainNew::showResultCircuit(std::int64_t id_circuito) {
    // The circuit's room comes from the working arrays. If the calculation does not hold the
    // circuit, or its room is not found, the room inspector stays as it was.
    pages_.show(pages_.dxDBInspector8, circuitResultValues(module().calculation().results(), id_circuito));
    // The results are never stale, so the calculation knows the circuit's room.
    if (const WorkCircuit* circuit = workingArrays().circuit(id_circuito))
        if (auto found = module().room(circuit->Amb)) {
            room_ = found;
            showCurrentRoom(pages_.dxDBInspector3);
        }
}

// The room becomes current even though the list first shows no selection. If the room has
// circuits, the first one in module order is then selected in the list.
void TFMainNew::showResultRoom(std::int64_t Amb) {
    if (auto found = module().room(Amb))
        room_ = found;
    showResults();
    const std::vector<Circuit> circuits = module().circuitsOfRoom(Amb);
    if (!circuits.empty())
        pages_.dxDBTreeList5->selectKey(QVariant::fromValue(circuits.front().id_circuito));
}

// ---- edits

void TFMainNew::connectPages() {
    connect(pages_.dxDBInspector6, &PropertyInspector::valueEdited, this, &TFMainNew::headerEdited);
    connect(pages_.dxDBInspector7, &PropertyInspector::valueEdited, this, &TFMainNew::generalDataEdited);
    for (PropertyInspector* inspector : {pages_.dxDBInspector4, pages_.dxDBInspector2})
        connect(inspector, &PropertyInspector::valueEdited, this,
                [this, inspector](const QString& field, const QVariant& value) { roomEdited(inspector, field, value); });
    connect(pages_.dxDBInspector5, &PropertyInspector::valueEdited, this, &TFMainNew::manifoldEdited);
    connect(pages_.dxDBTreeList2, &RecordGrid::cellEdited, this,
            [this](const QVariant& Amb, const QString& field, const QVariant& value) {
                roomGridEdited(Amb.toLongLong(), field, value);
            });
    for (QLineEdit* edit : {pages_.dxDBEdit1, pages_.dxDBEdit2})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { supplyHeightEdited(edit); });
    for (auto& [inspector, fields] : pages_.inspectorFields) {
        // Fields whose name starts with "Data" get the date message; every other field gets the
        // number message. The refused text follows either message.
        connect(inspector, &PropertyInspector::invalidNumber, this, [](const QString& field, const QString& text) {
            const bool date = field.startsWith(QLatin1String("Data"));
            userInterface().showMessageText(msg(date ? 83001_msg : 80301_msg) + ": " + text.toStdString());
        });
        connect(inspector, &PropertyInspector::outOfRange, this,
                [inspector](const QString& field, const QString& text, const FieldRange& range) {
                    userInterface().showMessageText((inspector->captionText(field) + QStringLiteral(" = ") + text)
                                                        .toStdString() + "\n" + outOfRangeText(range));
                });
    }
    // The results list selects its circuit and the circuit's room (by the
    // selection, not the current cell, which the view also sets when it
    // takes the focus).
    connect(pages_.dxDBTreeList5, &QTableWidget::itemSelectionChanged, this, [this] {
        // The key is taken from the current row. A row without a key shows nothing.
        const QVariant id = pages_.dxDBTreeList5->keyOfRow(pages_.dxDBTreeList5->currentRow());
        if (id.isValid())
            runGuarded([&] { showResultCircuit(id.toLongLong()); });
    });
    connect(pages_.executeButton, &QPushButton::clicked, this, &TFMainNew::executeStartChoice);
    connect(pages_.StringGrid_ultimifile, &QTableWidget::cellDoubleClicked, this, &TFMainNew::executeStartChoice);
    // Any toggle restyles all three choices, so only the checked one is green. The recent-files
    // grid is visible and enabled only with the recent choice.
    for (QRadioButton* choice : {pages_.newProjectChoice, pages_.openProjectChoice, pages_.recentProjectsChoice})
        connect(choice, &QRadioButton::toggled, this, [this] {
            for (QRadioButton* button : {pages_.newProjectChoice, pages_.openProjectChoice, pages_.recentProjectsChoice})
                button->setStyleSheet(button->isChecked() ? QStringLiteral("color: green;") : QString());
            const bool recent = pages_.recentProjectsChoice->isChecked();
            pages_.StringGrid_ultimifile->setVisible(recent);
            pages_.StringGrid_ultimifile->setEnabled(recent);
        });
}

// Posts the whole header and does not re-read it.
void TFMainNew::headerEdited(const QString& field, const QVariant& value) {
    setFieldValue(header_, field, value);
    runGuarded([&] { module().postHeader(header_); });
}

// The copy is reloaded whether or not the post succeeded, because the change rule or the post may
// have adjusted other fields.
void TFMainNew::generalDataEdited(const QString& field, const QVariant& value) {
    setFieldValue(general_, field, value);
    const bool posted = runGuarded([&] {
        module().generalDataChanged(general_, field.toStdString());
        return module().postGeneralData(general_);
    });
    if (auto stored = module().generalData())
        general_ = *stored;
    if (!posted) {
        showGeneralData(); // a refused value goes back to the stored one
        return;
    }
    // With the firm's filter on, a new building type changes which systems the list offers.
    if (field == QLatin1String("impianto") && catalog().firm.filtra_impianti)
        fillSelectionLists();
    // A new building type brings its own system.
    if (field == QLatin1String("cod_pav") || field == QLatin1String("impianto"))
        designSystemChanged();
    showGeneralData();
}

// Returns when no room is current. A system choice takes its own path. For any other field, a
// refused post leaves the edited value on the page, marked with the failure text from checkRoom
// run again on a copy. A stored post re-reads the room and redraws whichever page is showing it.
void TFMainNew::roomEdited(PropertyInspector* inspector, const QString& field, const QVariant& value) {
    if (!room_)
        return;
    if (field == QLatin1String("tipoPav"))
        return roomSystemChosen(value.toString());
    // The covering lookup chooses the code; the room rule derives the rest.
    const QString column = field == QLatin1String("Rivestimento") ? QStringLiteral("Codriv") : field;
    setFieldValue(*room_, column, value);
    const std::optional<NodeKind> kind = currentNodeKind();
    const bool stored = runGuarded([&] {
        module().roomChanged(*room_, column.toStdString());
        // The current node kind travels with the room as an int, or as nullopt when no node is
        // current.
        return module().postRoom(*room_, kind ? std::optional<int>(static_cast<int>(*kind)) : std::nullopt);
    });
    // A refused room keeps its edited values on the page, marked, until corrected.
    if (!stored) {
        Room checked = *room_;
        const RoomCheck check = checkRoom(checked);
        inspector->markRefused(field, QString::fromStdString(displayText(check.failure.value_or(std::string()))));
    } else if (room_->Amb) {
        room_ = module().room(*room_->Amb);
        showRoomOfCurrentPage();
    }
    showPendingNotice();
}

void TFMainNew::showRoomOfCurrentPage() {
    if (pages_.Notebook1->currentIndex() == Circuiti)
        showCircuit();
    else
        showRoom();
}

// Edits a fresh copy of the numbered room, not room_. A room the module does not find is ignored.
void TFMainNew::roomGridEdited(std::int64_t Amb, const QString& field, const QVariant& value) {
    std::optional<Room> room = module().room(Amb);
    if (!room)
        return;
    setFieldValue(*room, field, value);
    runGuarded([&] {
        module().roomChanged(*room, field.toStdString());
        return module().postRoom(*room, static_cast<int>(NodeKind::RoomsFolder));
    });
    // Stored or refused, the row shows what the project holds.
    if (auto stored = module().room(Amb))
        pages_.dxDBTreeList2->updateRow(QVariant::fromValue(Amb), recordMap(*stored, kRoomGridFields));
}

// Reloads the manifold by exact code, case-sensitive here unlike switchPage. The page and the
// pending notice are refreshed whether or not the post succeeded.
void TFMainNew::manifoldEdited(const QString& field, const QVariant& value) {
    if (!manifold_)
        return;
    setFieldValue(*manifold_, field, value);
    runGuarded([&] {
        module().postManifold(*manifold_);
        module().setRecalculationPending(); // the outlets decide the manifold's type and warning
    });
    for (const Manifold& stored : module().manifolds())
        if (stored.Codice == manifold_->Codice)
            manifold_ = stored;
    showManifold();
    showPendingNotice();
}

void TFMainNew::supplyHeightEdited(QLineEdit* edit) {
    // Acts only on a real change. The modified flag is cleared so that the next editingFinished,
    // for example on losing focus, does not repeat the check.
    if (!room_ || !edit->isModified())
        return;
    edit->setModified(false);
    // dxDBEdit1 belongs to the room page and dxDBEdit2 to the circuit page, so the marks go to the
    // inspector on the same page.
    PropertyInspector* inspector = edit == pages_.dxDBEdit1 ? pages_.dxDBInspector4 : pages_.dxDBInspector2;
    const std::string text = edit->text().toStdString();
    try {
        const double height = readNumber(text);
        const FieldRange range = *fieldRange("TXAmbienti", "Adduzione");
        // A value in range is stored and the method returns. An unreadable or out-of-range value
        // is reported, and the box falls back to the stored height with two decimals.
        if (range.contains(height))
            return supplyHeightStored(inspector, height);
        userInterface().showMessageText(text + "\n" + outOfRangeText(range));
    } catch (const NumberFormatError&) {
        userInterface().showMessageText(msg(80301_msg) + ": " + text);
    }
    edit->setText(displayNumber(room_->Adduzione, 2));
}

} // namespace lumivara::ui
