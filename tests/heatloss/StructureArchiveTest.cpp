// The archive's structures and exposures as the windows change them: what
// is refused, the coefficients a type brings, and codes that are never
// given twice, also across a save and a reload of the archive file.
#include "TestSupport.h"
#include "heatloss/ExposureArchive.h"
#include "heatloss/HeatLossFiles.h"
#include "heatloss/StructureArchive.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

TEST(StructureArchive, AddRefusesMissingFieldsAndDuplicates) {
    HeatLossArchive archive;
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(addArchiveStructure(archive, {"Parete nord", 4, 0.3})));
    struct Case {
        StructureInput input;
        MessageId refusal;
    };
    const Case cases[]{
        {{"", 4, 0.3}, 4378_msg},
        {{"Muro", std::nullopt, 0.3}, 4378_msg},
        {{"Muro", 4, std::nullopt}, 4378_msg},
        {{"PARETE NORD", 1, 0.5}, 4377_msg},
    };
    for (const Case& c : cases) {
        const auto added = addArchiveStructure(archive, c.input);
        ASSERT_TRUE(std::holds_alternative<MessageId>(added)) << c.input.Descrizione;
        EXPECT_EQ(std::get<MessageId>(added), c.refusal) << c.input.Descrizione;
    }
    EXPECT_EQ(archive.structures.size(), 1u);
    EXPECT_EQ(renameArchiveStructure(archive, 1, ""), 4378_msg);
}

TEST(StructureArchive, TypeAndWindBringTheirCoefficients) {
    HeatLossArchive archive;
    addArchiveStructure(archive, {"Parete", 4, 0.3});
    Structure& wall = archive.structures.front();
    // At the default 0.67 m/s: 7 / 0.86 inside, 20 / 0.86 outside.
    EXPECT_DOUBLE_EQ(wall.VelVento, 0.67);
    EXPECT_NEAR(wall.alfa, 8.1395, 1e-4);
    EXPECT_NEAR(wall.beta, 23.2558, 1e-4);
    // 9 m/s: (9 × 3 + 2) / 0.86.
    setStructureType(wall, 4, 9);
    EXPECT_NEAR(wall.beta, 33.7209, 1e-4);
    // A window keeps what it had.
    setStructureType(wall, 7, 9);
    EXPECT_EQ(wall.TipoStr, 7);
    EXPECT_NEAR(wall.beta, 33.7209, 1e-4);
}

TEST(StructureArchive, DeletingAStructureTakesItsLayers) {
    HeatLossArchive archive;
    const auto first = std::get<std::int64_t>(addArchiveStructure(archive, {"A", 4, 0.3}));
    const auto second = std::get<std::int64_t>(addArchiveStructure(archive, {"B", 4, 0.3}));
    archive.layers = {Layer{.Nfile = layerFileOf(first), .posiz = 1000000},
                      Layer{.Nfile = layerFileOf(second), .posiz = 1000000}};
    deleteArchiveStructure(archive, first);
    ASSERT_EQ(archive.layers.size(), 1u);
    EXPECT_EQ(archive.layers.front().Nfile, layerFileOf(second));
}

// Element rows of any project may still name a deleted code: a new
// exposure or structure must never take it, not even after the archive was
// saved and read again.
TEST(StructureArchive, CodesAreNeverGivenTwice) {
    ScratchFolder folder;
    HeatLossArchive archive;
    addArchiveStructure(archive, {"A", 4, 0.3});
    const auto highest = std::get<std::int64_t>(addArchiveStructure(archive, {"B", 4, 0.3}));
    deleteArchiveStructure(archive, highest);
    const ExposureInput south{"Sud", Esterna, 1, 10};
    const auto exposure = std::get<std::int64_t>(addArchiveExposure(archive, south));
    deleteArchiveExposure(archive, exposure);

    ASSERT_TRUE(writeArchiveFile(folder.file("archivio.dat"), archive));
    HeatLossArchive reloaded = readArchiveFile(folder.file("archivio.dat"));
    EXPECT_EQ(std::get<std::int64_t>(addArchiveStructure(reloaded, {"C", 4, 0.3})), highest + 1);
    EXPECT_EQ(std::get<std::int64_t>(addArchiveExposure(reloaded, south)), exposure + 1);

    // A counter below the codes present (a file of an older release has
    // none) gives the highest code there.
    HeatLossArchive old;
    old.structures = {Structure{.Codice = 7}};
    old.exposures = {Exposure{.Codice = 3}};
    ASSERT_TRUE(writeArchiveFile(folder.file("old.dat"), old));
    HeatLossArchive read = readArchiveFile(folder.file("old.dat"));
    EXPECT_EQ(read.lastStructureCode, 7);
    EXPECT_EQ(read.lastExposureCode, 3);
}
