#pragma once
// The project tree "TabTreeList": one row per node with its own id, its
// parent's id, the kind (also its picture) and the key of the record it
// designates. Rebuilt from the project's rooms, manifolds and circuits.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QStandardItemModel;

namespace lumivara::ui {

enum class NodeKind {
    Root = 0,
    GeneralData = 1,
    RoomsFolder = 2,
    Room = 3,
    ManifoldsFolder = 4,
    Manifold = 5,
    Circuit = 6,
    ResultsFolder = 7,
    ResultRoom = 8,
};

struct TreeNode {
    int idPadre = 0;   // the node's own id
    int idFiglio = -1; // its parent's id
    QString Descrizione;
    QString Tab;
    NodeKind idImage = NodeKind::Root;
    QString idCampoTab;
};

// What the tree shows of a project.
struct TreeContent {
    struct RoomEntry {
        std::int64_t Amb = 0;
        std::string Desc;
    };
    struct CircuitEntry {
        std::int64_t id_circuito = 0;
        std::string manifold;
        std::int64_t Amb = 0;
        std::int64_t numberInRoom = 0;
        bool tooShort = false; // left out of the tree
    };
    std::string projectName = "NO_WORK";
    std::vector<RoomEntry> rooms;
    std::vector<std::string> manifolds; // empty names are skipped
    std::vector<CircuitEntry> circuits;
};

class TabTreeList {
public:
    static constexpr int kGenerateId = -10;

    // Appends a node; kGenerateId takes the next value of the node counter.
    int addNode(int id, int parent, NodeKind kind, const QString& key, const QString& table, const QString& text);
    void clear() { rows_.clear(); }
    const std::vector<TreeNode>& rows() const { return rows_; }
    const TreeNode* find(int id) const;

    void rebuild(const TreeContent& content);

private:
    std::vector<TreeNode> rows_;
    int nodeCounter_ = 50; // never reset: ids keep growing over rebuilds
};

// The page of the notebook that a node kind shows.
int pageOfKind(NodeKind kind);

// Item roles of the tree model.
inline constexpr int kNodeIdRole = Qt::UserRole + 1;
inline constexpr int kNodeKindRole = Qt::UserRole + 2;
inline constexpr int kNodeKeyRole = Qt::UserRole + 3;

// Fills the model with the rows as a tree, one column "Descrizione".
void fillTreeModel(QStandardItemModel& model, const TabTreeList& tree);

} // namespace lumivara::ui
