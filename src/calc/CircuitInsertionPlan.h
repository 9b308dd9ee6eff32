#pragma once
// The arithmetic of the circuit insertion window: which rooms it lists, the
// most circuits the manifold takes, and how many circuits a double-click on
// a room asks for, kept within that maximum.

#include <cstdint>
#include <string>
#include <vector>

namespace lumivara {

class TDMPannNew;
struct InMemoryCatalog;
struct Manifold;

// A room as the insertion sees it.
struct InsertionRoom {
    std::int64_t Amb = 0;
    std::string Desc;
    std::int64_t required = 0;        // circuits the sizing asks for
    std::int64_t laid = 0;            // circuits the room already has
    bool doubleOutletPanel = false;   // its system's panel takes double connections
    bool servedByManifold = false;    // one of its circuits is on this manifold
};

// The manifold's side of the insertion.
struct InsertionManifold {
    std::int64_t usc_colle = 0;                 // outlets per manifold of the general data
    std::int64_t NattacchiDoppi = 0;
    std::int64_t NattacchiBassaTemperatura = 0;
    std::int64_t laid = 0;                      // circuits already on it
};

class CircuitInsertionPlan {
public:
    struct Row {
        InsertionRoom room;
        std::int64_t count = 0;       // circuits to insert
    };

    CircuitInsertionPlan(InsertionManifold manifold, std::vector<InsertionRoom> rooms);

    // Lists the rooms again, leaving out, when filtering, those that have
    // the circuits they need; every count and the total go back to 0.
    void fill(bool filterServed);
    // A double-click: an empty row asks for 1 circuit (single) or for what
    // the room lacks (at least 1), within what the manifold has left; a row
    // with circuits goes back to 0.
    void toggle(std::size_t row, bool single);

    const std::vector<Row>& rows() const { return rows_; }
    std::int64_t total() const { return total_; }
    // Circuits the manifold takes in all, and the figure shown as its maximum
    // (the outlets, unless double connections count).
    std::int64_t maximum() const;
    std::int64_t shownMaximum() const { return doubleOutlets_ ? maximum() : manifold_.usc_colle; }
    std::int64_t outlets() const { return manifold_.usc_colle; }
    std::int64_t laid() const { return manifold_.laid; }
    // Nothing more fits: the insertion has reached (or the manifold already
    // passed) its maximum.
    bool limitReached() const { return total_ >= maximum() - manifold_.laid; }

private:
    InsertionManifold manifold_;
    std::vector<InsertionRoom> rooms_;
    std::vector<Row> rows_;
    std::int64_t total_ = 0;
    bool doubleOutlets_ = false;
};

// The plan for inserting circuits on the manifold: every room of the project
// with the circuits the last calculation requires and those it has, the
// outlets of the general data and the manifold's own connections.
CircuitInsertionPlan circuitInsertionPlan(TDMPannNew& module, const InMemoryCatalog& catalog,
                                          const Manifold& manifold);

} // namespace lumivara
