// Rooms drawn on a floor's plan: made from a drawing's outlines and sized by
// them (areas and perimeters worked from the corners), refused whole when an
// outline cannot be a room, kept through renumbering, deletion, export and
// import; projects without a plan stand on one floor.
#include "data/ProjectTestSupport.h"

#include "data/ProjectJson.h"
#include "data/TDMPannNew.h"
#include "plan/DxfRoomImport.h"
#include "plan/FloorPlan.h"
#include "plan/PlanJson.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

std::string closedOutline(const std::string& layer, const std::vector<PlanPoint>& corners) {
    std::string text = "0\nLWPOLYLINE\n8\n" + layer + "\n90\n" + std::to_string(corners.size()) + "\n70\n1\n";
    for (const PlanPoint& p : corners)
        text += "10\n" + std::to_string(p.x) + "\n20\n" + std::to_string(p.y) + "\n";
    return text;
}

std::string drawing(const std::string& body) { return "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n"; }

// An L of 6 × 4 m with 3 × 2 m on its left half, a 1 × 0.5 m shaft in it,
// and a 4 × 3.5 m room beside it.
const std::string kFlat = drawing(closedOutline("ROOMS", {{0, 0}, {6, 0}, {6, 4}, {3, 4}, {3, 6}, {0, 6}}) +
                                  closedOutline("ROOMS", {{1, 1}, {2, 1}, {2, 1.5}, {1, 1.5}}) +
                                  closedOutline("ROOMS", {{6, 0}, {10, 0}, {10, 3.5}, {6, 3.5}}) +
                                  closedOutline("FURNITURE", {{7, 1}, {8, 1}, {8, 2}}));

class FloorPlanTest : public ProjectTest {
protected:
    FloorPlanTest() { openNewProject(); }
    TDMPannNew& module = dataModule();
    Database& project() { return module.connection(); }
};

TEST_F(FloorPlanTest, DrawnRoomsTakeTheirSizesFromTheirOutlines) {
    ASSERT_EQ(floors(project()).size(), 1u);
    EXPECT_EQ(floors(project()).front().Name, "Ground floor");

    std::vector<ImportedRoom> made = importDxfRooms(module, readDxf(kFlat), "rooms", "");
    ASSERT_EQ(made.size(), 2u);
    struct Expected {
        std::int64_t Amb;
        double area;
        std::int64_t perimeter; // the edge strip runs round the shaft too
    };
    for (const Expected& e : {Expected{1, 30 - 0.5, 24 + 3}, Expected{2, 14, 15}}) {
        SCOPED_TRACE(e.Amb);
        std::optional<Room> room = module.room(e.Amb);
        ASSERT_TRUE(room);
        EXPECT_DOUBLE_EQ(room->SupT, e.area);
        EXPECT_DOUBLE_EQ(room->Suppan, e.area);
        EXPECT_EQ(room->PERIMETRO, e.perimeter);
        EXPECT_EQ(room->IdPiano, floors(project()).front().IdPiano);
    }
    EXPECT_EQ(made[0].holes, 1u);

    // Typed sizes of a drawn room give way to the drawing.
    Room edited = *module.room(1);
    edited.SupT = 50, edited.Suppan = 50;
    ASSERT_FALSE(module.prepareRoom(edited));
    EXPECT_DOUBLE_EQ(edited.SupT, 29.5);

    // The outline follows its room's number, and leaves with the room.
    ASSERT_TRUE(module.renumberRoom(1, "7"));
    EXPECT_FALSE(roomOutline(project(), 1));
    ASSERT_TRUE(roomOutline(project(), 7));
    module.deleteRoom(7);
    EXPECT_FALSE(roomOutline(project(), 7));
    EXPECT_EQ(roomOutlines(project()).size(), 1u);
}

TEST_F(FloorPlanTest, AnOutlineThatCannotBeARoomRefusesTheWholeDrawing) {
    const std::string crossed = drawing(closedOutline("ROOMS", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}) +
                                        closedOutline("ROOMS", {{10, 10}, {12, 12}, {12, 10}, {10, 12}}));
    try {
        importDxfRooms(module, readDxf(crossed), "ROOMS", "First floor");
        ADD_FAILURE() << "imported";
    } catch (const PlanGeometryError& error) {
        EXPECT_NE(std::string(error.what()).find("crosses itself"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("outline starting at 10.000, 10.000"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(module.rooms().empty());
    EXPECT_EQ(floors(project()).size(), 1u) << "the floor named is not made either";

    try {
        importDxfRooms(module, readDxf(kFlat), "WALLS", "");
        ADD_FAILURE() << "imported";
    } catch (const PlanGeometryError& error) {
        EXPECT_NE(std::string(error.what()).find("No closed outline on the layer: WALLS (layers of the drawing: "
                                                 "FURNITURE, ROOMS)"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(FloorPlanTest, ThePlanTravelsThroughExportAndImport) {
    importDxfRooms(module, readDxf(kFlat), "ROOMS", "First floor");
    const Floor first = floorNamed(project(), "First floor");
    placeManifold(project(), {"C1", first.IdPiano, {5.5, 0.3}});
    const nlohmann::ordered_json view = planView(module);
    // The rooms were drawn on the first floor; the ground floor stays, empty.
    ASSERT_EQ(view["floors"].size(), 2u);
    EXPECT_TRUE(view["floors"][0]["rooms"].empty());
    EXPECT_EQ(view["floors"][1]["rooms"].size(), 2u);
    EXPECT_EQ(view["floors"][1]["manifolds"][0]["Codice"], "C1");
    EXPECT_DOUBLE_EQ(view["floors"][1]["rooms"][0]["area"].get<double>(), 29.5);

    const nlohmann::ordered_json exported = exportProject(module);
    openNewProject("copy.CQVZ");
    TDMPannNew& copy = dataModule();
    EXPECT_EQ(planView(copy)["floors"].size(), 1u);
    importProject(copy, exported);
    EXPECT_EQ(planView(copy), view);

    // An outline crossing itself in the JSON refuses the import.
    nlohmann::ordered_json damaged = exported;
    damaged["room_outlines"][1]["outline"] = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    EXPECT_THROW(importProject(copy, damaged), ProjectImportError);
    EXPECT_EQ(planView(copy), view);
}

TEST(PlanCommand, DrawsOnADemoCopyAndPrintsThePlan) {
    ScratchFolder folder;
    const std::string demo = (folder.path() / "demo.CQVZ").string();
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", demo);
    std::filesystem::copy_file(suiteDir() + "/projects/demo.dat", folder.path() / "demo.dat");
    int status = -1;
    // A project of an earlier release: all its rooms on one floor, none drawn.
    nlohmann::json before = nlohmann::json::parse(runCli("plan " + demo + " --json", status));
    ASSERT_EQ(status, 0);
    ASSERT_EQ(before["floors"].size(), 1u);
    const std::size_t demoRooms = before["floors"][0]["rooms"].size();
    EXPECT_GT(demoRooms, 0u);
    EXPECT_TRUE(before["floors"][0]["rooms"][0]["outline"].is_null());

    runCli("plan " + demo + " --manifold NOWHERE --at 1,2", status);
    EXPECT_EQ(status, 1);
    runCli("plan " + demo + " --manifold C1 --at '1;2'", status);
    EXPECT_EQ(status, 2);

    runCli("plan " + demo + " --import-dxf " + sourceDir() + "/tests/plan/fixtures/flat.dxf --layer ROOMS", status);
    ASSERT_EQ(status, 0);
    nlohmann::json after = nlohmann::json::parse(runCli("plan " + demo + " --json", status));
    ASSERT_EQ(after["floors"][0]["rooms"].size(), demoRooms + 4);
    const nlohmann::json& living = after["floors"][0]["rooms"][demoRooms];
    EXPECT_DOUBLE_EQ(living["area"].get<double>(), 30.0);
    EXPECT_DOUBLE_EQ(living["perimeter"].get<double>(), 24.0);
}

} // namespace
