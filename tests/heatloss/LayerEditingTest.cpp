// Layer editing on both kinds of structure (the archive's, kept in memory,
// and the library's, in a copy of the shipped data database): positions,
// renumbering, the transmittance that follows, and edits kept whole.
#include "TestSupport.h"
#include "data/Database.h"
#include "heatloss/FloorLibrary.h"
#include "heatloss/MaterialArchive.h"
#include "heatloss/StructureArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// 20 cm of λ 0.5 and 5 cm of λ 0.05.
const Material kMasonry{"M1", "Muratura", "Murature", 0.5, 0, 20, 10, 1800, 1000};
const Material kInsulation{"I1", "Isolante", "Isolanti", 0.05, 0, 5, 30, 30, 1400};
// No thickness of its own.
const Material kScreed{"S1", "Massetto", "Massetti", 1.4, 0, 0, 50, 2000, 1000};

std::vector<std::int64_t> positions(LayerStore& store) {
    std::vector<std::int64_t> result;
    for (const Layer& layer : store.layers())
        result.push_back(layer.posiz);
    return result;
}

std::vector<std::string> codes(LayerStore& store) {
    std::vector<std::string> result;
    for (const Layer& layer : store.layers())
        result.push_back(layer.COD);
    return result;
}

// One structure of each kind, with no layers, and where its k is stored.
struct StoreUnderTest {
    std::string name;
    std::unique_ptr<LayerStore> store;
    std::function<double()> storedK;
};

class LayerEditing : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(suiteDir() + "/data.db", folder.file("data.db"));
        data = Database(folder.file("data.db"));
        NFILE = addLibraryStructure(data, "Solai intermedi");
        const auto added = addArchiveStructure(archive, {"Solaio", 2, 1.5});
        Codice = std::get<std::int64_t>(added);
    }
    std::vector<StoreUnderTest> stores() {
        std::vector<StoreUnderTest> result;
        result.push_back({"archive", std::make_unique<ArchiveLayerStore>(archive, Codice),
                          [this] { return archive.structures.back().k; }});
        result.push_back({"library", std::make_unique<LibraryLayerStore>(data, NFILE),
                          [this] { return libraryStructure(data, NFILE)->KNORM; }});
        return result;
    }

    ScratchFolder folder;
    Database data;
    std::string NFILE;
    HeatLossArchive archive;
    std::int64_t Codice = 0;
};

} // namespace

TEST_F(LayerEditing, TwoMaterialsGiveTheirTransmittance) {
    for (auto& [name, store, storedK] : stores()) {
        // Inserting into an empty structure appends.
        placeMaterialLayer(*store, kMasonry, LayerPlacement::Before, std::nullopt);
        placeMaterialLayer(*store, kInsulation, LayerPlacement::AtEnd, 1000000);
        EXPECT_EQ(positions(*store), (std::vector<std::int64_t>{1000000, 2000000})) << name;
        // R = 0.20 / 0.5 + 0.05 / 0.05 = 1.4; k = 0.714.
        EXPECT_NEAR(storedK(), 1 / 1.4, 1e-12) << name;
        // ds = 20 × 1800 / 100.
        EXPECT_NEAR(store->layers()[0].ds, 360, 1e-9) << name;

        // A thinner insulation: 0.4 + 0.02 / 0.05 = 0.8.
        setLayerThickness(*store, 2000000, 2);
        EXPECT_NEAR(storedK(), 1 / 0.8, 1e-12) << name;
        // Another material keeps the place and the thickness when it has
        // none of its own: 0.4 + 0.02 / 1.4.
        changeLayerMaterial(*store, 2000000, kScreed);
        EXPECT_EQ(codes(*store), (std::vector<std::string>{"M1", "S1"})) << name;
        EXPECT_NEAR(storedK(), 1 / (0.4 + 0.02 / 1.4), 1e-12) << name;
        deleteLayer(*store, 2000000);
        EXPECT_NEAR(storedK(), 1 / 0.4, 1e-12) << name;
    }
}

TEST_F(LayerEditing, InsertionsBeforeTheFirstLayerRenumberWhenTheGapIsUsedUp) {
    for (auto& [name, store, storedK] : stores()) {
        placeMaterialLayer(*store, kMasonry, LayerPlacement::AtEnd, std::nullopt);
        EXPECT_EQ(placeMaterialLayer(*store, kInsulation, LayerPlacement::Before, 1000000), 500000) << name;
        EXPECT_EQ(placeMaterialLayer(*store, kScreed, LayerPlacement::Before, 500000), 250000) << name;
        // Halving 1000000 leaves room for 19 insertions in all (… 3, 1); the
        // next one renumbers the layers and lands between the first two.
        std::int64_t first = 250000;
        for (int i = 0; i < 17; ++i)
            first = placeMaterialLayer(*store, kScreed, LayerPlacement::Before, first);
        EXPECT_EQ(first, 1) << name;
        EXPECT_EQ(placeMaterialLayer(*store, kInsulation, LayerPlacement::Before, first), 500000) << name;
        const auto placed = positions(*store);
        EXPECT_EQ(placed.size(), 21u) << name;
        EXPECT_EQ(placed[1], 1000000) << name;
        EXPECT_EQ(placed.back(), 20000000) << name;
        // The masonry laid first is still the last layer, the insulation first.
        EXPECT_EQ(codes(*store).back(), "M1") << name;
        EXPECT_EQ(codes(*store).front(), "I1") << name;
    }
}

TEST_F(LayerEditing, TypedLayerGoesAfterTheLayerLastLeft) {
    for (auto& [name, store, storedK] : stores()) {
        placeMaterialLayer(*store, kMasonry, LayerPlacement::AtEnd, std::nullopt);
        placeMaterialLayer(*store, kInsulation, LayerPlacement::AtEnd, std::nullopt);
        EXPECT_EQ(placeTypedLayer(*store, kScreed, 1000000), 1000001) << name;
        // Right after it there is no room: renumbered, then after it again.
        EXPECT_EQ(placeTypedLayer(*store, kScreed, 1000000), 1000001) << name;
        EXPECT_EQ(codes(*store), (std::vector<std::string>{"M1", "S1", "S1", "I1"})) << name;
        EXPECT_EQ(positions(*store), (std::vector<std::int64_t>{1000000, 1000001, 2000000, 3000000})) << name;
        // Nothing left: at the end.
        EXPECT_EQ(placeTypedLayer(*store, kMasonry, std::nullopt), 4000000) << name;
    }
}

TEST_F(LayerEditing, AFailedEditLeavesTheLayersAsTheyWere) {
    for (auto& [name, store, storedK] : stores()) {
        placeMaterialLayer(*store, kMasonry, LayerPlacement::AtEnd, std::nullopt);
        const double k = storedK();
        EXPECT_THROW(store->atomically([&] {
            renumberLayers(*store, std::nullopt);
            store->remove(1000000);
            throw std::runtime_error("interrupted");
        }),
                     std::runtime_error)
            << name;
        EXPECT_EQ(codes(*store), (std::vector<std::string>{"M1"})) << name;
        EXPECT_EQ(storedK(), k) << name;
    }
}
