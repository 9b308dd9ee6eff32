/*
 * Builds the project tree as a flat list of rows and then turns that list into a Qt item model.
 * rebuild gives the root and the folders fixed ids 0 to 4 and gives rooms, manifolds and circuits
 * counter ids above 50, and it always adds a parent before its children. fillTreeModel depends on
 * that order: it hangs each row under the item already made for its parent id. Each item stores
 * the node id, the kind and the record key in user roles, and pageOfKind maps a kind to its page.
 */
#include "ui/ProjectTree.h"

#include "app/Messages.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QStyle>

#include <array>
#include <map>

namespace lumivara::ui {
namespace {

const QString kGeneralTable = QStringLiteral("DMPannNew.TabDatiGen");
const QString kRoomTable = QStringLiteral("DMPannNew.TabAmbienti");
const QString kManifoldTable = QStringLiteral("DMPannNew.TabCollettori");
const QString kCircuitTable = QStringLiteral("DMPannNew.TabCircuiti");

QString text(MessageId id) { return QString::fromStdString(msg(id)); }

QString roomText(std::int64_t Amb, const std::string& Desc) {
    return QString::number(Amb) + QStringLiteral(" - ") + QString::fromStdString(Desc);
}

QIcon styleIconOfKind(NodeKind kind) {
    QStyle* style = QApplication::style();
    switch (kind) {
    case NodeKind::Root: return style->standardIcon(QStyle::SP_DriveHDIcon);
    case NodeKind::GeneralData: return style->standardIcon(QStyle::SP_FileDialogInfoView);
    case NodeKind::RoomsFolder:
    case NodeKind::ManifoldsFolder:
    case NodeKind::ResultsFolder: return style->standardIcon(QStyle::SP_DirIcon);
    case NodeKind::Manifold: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case NodeKind::Circuit: return style->standardIcon(QStyle::SP_ArrowRight);
    case NodeKind::Room:
    case NodeKind::ResultRoom: return style->standardIcon(QStyle::SP_FileIcon);
    }
    return {};
}

// The style decodes an icon's images again each time it is asked: the tree's
// few pictures are made once and shared by every node (thousands on a large
// project), and let go before the application ends.
const QIcon& iconOfKind(NodeKind kind) {
    // There is one slot per kind: the enum runs without gaps from 0 to ResultRoom, so a kind's
    // value is its index.
    constexpr int kinds = static_cast<int>(NodeKind::ResultRoom) + 1;
    static std::array<QIcon, kinds> icons;
    // This runs once, on the first call, and uses the application's style.
    static const bool made = [] {
        for (int k = 0; k < kinds; ++k)
            icons[k] = styleIconOfKind(static_cast<NodeKind>(k));
        qAddPostRoutine([] { icons.fill(QIcon()); });
        return true;
    }();
    (void)made;
    return icons[static_cast<int>(kind)];
}

} // namespace

int TabTreeList::addNode(int id, int parent, NodeKind kind, const QString& key, const QString& table,
                         const QString& text) {
    // Generated ids start at 51, because the counter starts at 50 and is incremented before use,
    // which leaves the low numbers to the fixed ids.
    if (id == kGenerateId)
        id = ++nodeCounter_;
    rows_.push_back({id, parent, text, table, kind, key});
    return id;
}

const TreeNode* TabTreeList::find(int id) const {
    // A linear search on the node's own id (idPadre); the first match wins.
    for (const TreeNode& node : rows_)
        if (node.idPadre == id)
            return &node;
    return nullptr;
}

void TabTreeList::rebuild(const TreeContent& content) {
    clear();
    addNode(0, -1, NodeKind::Root, {}, {}, text(4357_msg) + QStringLiteral(" - ") + QString::fromStdString(content.projectName));
    addNode(1, 0, NodeKind::GeneralData, {}, kGeneralTable, text(526_msg));
    addNode(2, 0, NodeKind::RoomsFolder, {}, kRoomTable, text(2672_msg));
    // Room descriptions are kept by room number for the circuit captions below. A circuit whose
    // room is not listed gets an empty description, because operator[] inserts one.
    std::map<std::int64_t, std::string> descriptions;
    for (const auto& room : content.rooms) {
        descriptions[room.Amb] = room.Desc;
        addNode(kGenerateId, 2, NodeKind::Room, QString::number(room.Amb), kRoomTable, roomText(room.Amb, room.Desc));
    }
    addNode(3, 0, NodeKind::ManifoldsFolder, {}, kManifoldTable, text(2671_msg));
    // Each manifold's circuits in the order given, found once: a large
    // building has thousands of both.
    std::map<std::string, std::vector<const TreeContent::CircuitEntry*>> circuitsOfManifold;
    // Circuits marked too short are dropped here. Circuits whose manifold is not in the manifold
    // list are never reached by the loop below.
    for (const auto& circuit : content.circuits)
        if (!circuit.tooShort)
            circuitsOfManifold[circuit.manifold].push_back(&circuit);
    bool circuitAdded = false;
    for (const std::string& manifold : content.manifolds) {
        if (manifold.empty())
            continue;
        const QString code = QString::fromStdString(manifold);
        const int manifoldNode = addNode(kGenerateId, 3, NodeKind::Manifold, code, kManifoldTable, code);
        const auto found = circuitsOfManifold.find(manifold);
        if (found == circuitsOfManifold.end())
            continue;
        for (const TreeContent::CircuitEntry* circuit : found->second) {
            // Example: circuit 2 of room 3 "Kitchen" reads "=> 3 Kitchen ( 2 )".
            const QString caption = QStringLiteral("=> ") + QString::number(circuit->Amb) + QStringLiteral(" ") +
                                    QString::fromStdString(descriptions[circuit->Amb]) + QStringLiteral(" ( ") +
                                    QString::number(circuit->numberInRoom) + QStringLiteral(" )");
            addNode(kGenerateId, manifoldNode, NodeKind::Circuit, QString::number(circuit->id_circuito), kCircuitTable,
                    caption);
            circuitAdded = true;
        }
    }
    // The results folder and its copy of the rooms appear only when some manifold shows at least
    // one circuit.
    if (!circuitAdded)
        return;
    addNode(4, 0, NodeKind::ResultsFolder, {}, kRoomTable, text(4355_msg));
    for (const auto& room : content.rooms)
        addNode(kGenerateId, 4, NodeKind::ResultRoom, QString::number(room.Amb), kRoomTable, roomText(room.Amb, room.Desc));
}

// Both result kinds share page 7, and a value outside the enum gives 0.
int pageOfKind(NodeKind kind) {
    switch (kind) {
    case NodeKind::Root: return 8;
    case NodeKind::GeneralData: return 1;
    case NodeKind::RoomsFolder: return 2;
    case NodeKind::Room: return 3;
    case NodeKind::ManifoldsFolder: return 4;
    case NodeKind::Manifold: return 5;
    case NodeKind::Circuit: return 6;
    case NodeKind::ResultsFolder:
    case NodeKind::ResultRoom: return 7;
    }
    return 0;
}

void fillTreeModel(QStandardItemModel& model, const TabTreeList& tree) {
    // clear also drops the header labels, so the column count and its caption are set again after
    // it.
    model.clear();
    model.setColumnCount(1);
    model.setHorizontalHeaderLabels({QString::fromStdString(msg(220_msg))});
    // Holds the items made so far, keyed by node id; the model owns them.
    std::map<int, QStandardItem*> items;
    for (const TreeNode& node : tree.rows()) {
        auto* item = new QStandardItem(iconOfKind(node.idImage), node.Descrizione);
        item->setEditable(false);
        item->setData(node.idPadre, kNodeIdRole);
        item->setData(static_cast<int>(node.idImage), kNodeKindRole);
        item->setData(node.idCampoTab, kNodeKeyRole);
        // A parent id that has no item yet, such as the root's -1, puts the row at top level.
        auto parent = items.find(node.idFiglio);
        if (parent != items.end())
            parent->second->appendRow(item);
        else
            model.appendRow(item);
        // Later rows that name this id as their parent land under this item; a repeated id
        // replaces the earlier entry in the map.
        items[node.idPadre] = item;
    }
}

} // namespace lumivara::ui
