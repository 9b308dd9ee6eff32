// Architects' drawings read as closed outlines in metres: a small flat drawn
// in millimetres (the areas and lengths below are worked from its corners),
// the coordinate systems of blocks and mirrored entities, and damaged files
// refused by line and reason.
#include "TestSupport.h"

#include "plan/DxfReader.h"
#include "plan/PlanGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace lumivara;
using namespace lumivara::test;

namespace {

class DxfReaderTest : public ::testing::Test {
protected:
    void SetUp() override { startUpOnSuite(); }
};

// Builds a minimal DXF text: a BLOCKS section holding the given blocks, then an ENTITIES section
// with the body, then EOF. It has no HEADER, so no unit is set, which the first case below reads
// as metres.
std::string entities(const std::string& body, const std::string& blocks = {}) {
    return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n";
}

TEST_F(DxfReaderTest, TheFlatsRoomsComeOutWithTheirAreasAndPerimeters) {
    DxfDrawing flat = readDxfFile(sourceDir() + "/tests/plan/fixtures/flat.dxf");
    EXPECT_DOUBLE_EQ(flat.metresPerUnit, 0.001);
    // Layer names are listed as they are spelled, in byte order, so "ROOMS" and "Rooms" both
    // appear and upper case comes before lower case.
    EXPECT_EQ(flat.layers(), (std::vector<std::string>{"COLUMNS", "ROOMS", "Rooms", "WALLS"}));

    // Layer names are case-blind; the outline on the sheet layout is left out.
    std::vector<DxfPath> rooms = flat.closedPaths("rooms");
    // Four outlines from the two spellings of the layer, in the order the expected table lists
    // them.
    ASSERT_EQ(rooms.size(), 4u);
    struct Expected {
        const char* room;
        double area, perimeter, tolerance;
    };
    // π × 1.5² / 2 ≈ 3.534 m². Chords of 5° lose about 0.0046 m² of that and about 0.0015 m of the
    // arc's 4.712 m, both inside the 0.01 tolerance.
    const double bay = std::numbers::pi * 1.5 * 1.5 / 2.0; // the half circle of radius 1.5 m
    const Expected expected[] = {
        {"living, L: 6×4 + 3×2", 30.0, 24.0, 1e-9},
        {"bedroom, 4×3.5", 14.0, 15.0, 1e-9},
        {"bathroom, block of 2.5×2 turned", 5.0, 9.0, 1e-9},
        // chords of 5° lose 0.13 % of the half circle's area
        {"bay room, 4×3 and a half circle", 12.0 + bay, 4.0 + 3.0 + 4.0 + std::numbers::pi * 1.5, 0.01},
    };
    for (std::size_t k = 0; k < rooms.size(); ++k) {
        SCOPED_TRACE(expected[k].room);
        EXPECT_TRUE(rooms[k].closed);
        EXPECT_NEAR(polygonArea({rooms[k].points, {}}), expected[k].area, expected[k].tolerance);
        EXPECT_NEAR(outlineLength(rooms[k].points), expected[k].perimeter, expected[k].tolerance);
        EXPECT_NO_THROW(checkPolygon({rooms[k].points, {}}));
    }
    // The block's base point (0.1, 0.1) goes to the insertion point, turned a quarter.
    EXPECT_EQ(rooms[2].layer, "ROOMS");
    // The 2.5 × 2 block turned a quarter spans 2 m in x (6 to 8) and 2.5 m in y (3.5 to 6), giving
    // the area 5 and the perimeter 9 listed above.
    const PlanPoint bathroom[] = {{8.0, 3.5}, {8.0, 6.0}, {6.0, 6.0}, {6.0, 3.5}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(rooms[2].points[k].x, bathroom[k].x, 1e-9);
        EXPECT_NEAR(rooms[2].points[k].y, bathroom[k].y, 1e-9);
    }
    // The bay's half circle bulges outwards, to x = 14 + 1.5.
    double farthest = 0.0;
    // Only a chord point lying exactly on the arc's apex can reach x = 15.5 to within 1e-9.
    for (const PlanPoint& p : rooms[3].points)
        farthest = std::max(farthest, p.x);
    EXPECT_NEAR(farthest, 15.5, 1e-9);
}

TEST_F(DxfReaderTest, EntitiesAreTakenInTheirOwnCoordinateSystems) {
    struct Case {
        const char* what;
        std::string file;
        PlanPoint first;
        std::size_t points;
        bool closed;
    };
    // Block B has its base at the origin and holds one line from (1, 0) to (2, 0).
    const std::string mirrorBlock = "0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n1\n20\n0\n11\n2\n21\n0\n0\nENDBLK\n";
    // The circle: centre (2, 0) and radius 1, with an extrusion of -1, so its start (3, 0) lands
    // at (-3, 0), and 72 points make 5° steps. The insert: at (10, 0) with x scale 2, the line
    // starts at 10 + 1 × 2 = 12. The polyline: its repeated last vertex is dropped, leaving 3
    // points marked closed. The arc: 90° to 180° in 5° steps gives 19 points, starting at (0, 2).
    const Case cases[] = {
        {"no unit in the header: metres", entities("0\nLINE\n8\nA\n10\n1.5\n20\n2\n11\n3\n21\n2\n"), {1.5, 2.0}, 2, false},
        {"extrusion downwards mirrors x", entities("0\nCIRCLE\n8\nA\n10\n2\n20\n0\n40\n1\n230\n-1\n"), {-3.0, 0.0}, 72, true},
        {"scaled, arrayed block", entities("0\nINSERT\n8\nA\n2\nB\n10\n10\n20\n0\n41\n2\n70\n2\n44\n5\n", mirrorBlock),
         {12.0, 0.0}, 2, false},
        {"polyline drawn back to its start", entities("0\nLWPOLYLINE\n8\nA\n90\n4\n70\n0\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n10\n0\n20\n0\n"),
         {0.0, 0.0}, 3, true},
        {"quarter arc", entities("0\nARC\n8\nA\n10\n0\n20\n0\n40\n2\n50\n90\n51\n180\n"), {0.0, 2.0}, 19, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DxfDrawing drawing = readDxf(c.file);
        ASSERT_FALSE(drawing.paths.empty());
        const DxfPath& path = drawing.paths.front();
        EXPECT_NEAR(path.points.front().x, c.first.x, 1e-9);
        EXPECT_NEAR(path.points.front().y, c.first.y, 1e-9);
        EXPECT_EQ(path.points.size(), c.points);
        EXPECT_EQ(path.closed, c.closed);
    }
    // The array's second column stands 5 units (scaled by the block's 2 only inside it) further on.
    DxfDrawing array = readDxf(cases[2].file);
    ASSERT_EQ(array.paths.size(), 2u);
    // The second column sits at 10 + 5 = 15, so the line runs from 15 + 2 = 17 to 15 + 4 = 19.
    EXPECT_NEAR(array.paths[1].points.front().x, 17.0, 1e-9);
    EXPECT_NEAR(array.paths[1].points.back().x, 19.0, 1e-9);
}

TEST_F(DxfReaderTest, DamagedFilesAreRefusedByLineAndReason) {
    struct Case {
        const char* what;
        std::string file;
        int line;
        const char* reason;
    };
    const std::string loop = "0\nBLOCK\n2\nLOOP\n0\nINSERT\n8\n0\n2\nLOOP\n0\nENDBLK\n";
    const Case cases[] = {
        {"a binary file", std::string("\x01\x02garbage\n0\n", 12), 1, "not a number"},
        {"cut in a pair", "0\nSECTION\n2\n", 3, "middle of a code/value pair"},
        {"a number that is none", entities("0\nLINE\n8\nA\n10\n1.2.3\n20\n0\n11\n1\n21\n0\n"), 15, "not a valid number"},
        {"a block never defined", entities("0\nINSERT\n8\nA\n2\nNOWHERE\n10\n0\n20\n0\n"), 11, "block not defined"},
        {"a block placing itself", entities("0\nINSERT\n8\nA\n2\nLOOP\n", loop), 9, "nested more than 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            readDxf(c.file);
            ADD_FAILURE() << "read without complaint";
        } catch (const DxfReadError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("DXF file, line"), std::string::npos) << error.what();
        }
    }
    // A file that cannot be opened raises the same error type as damaged content.
    EXPECT_THROW(readDxfFile(sourceDir() + "/tests/plan/fixtures/missing.dxf"), DxfReadError);
}

} // namespace
