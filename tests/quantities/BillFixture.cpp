/*
 * Builds the scratch project each bill test works on. The constructor copies the suite's catalog,
 * data file and template project into a private folder and opens the project copy. changeCatalog
 * edits the catalog copy through its own connection, and attach then links the catalog and data
 * copies into the project. fillHouse writes the rooms, manifolds, rolls and circuits that the rule
 * queries bill; the tests call changeCatalog before attach.
 */
#include "quantities/BillFixture.h"

#include "app/FileOps.h"
#include "data/CatalogAccess.h"

#include <stdexcept>

namespace lumivara::test {

BillFixture::BillFixture() {
    startUpOnSuite();
    catalogPath = folder_.file("CQVZ.db");
    dataPath = folder_.file("data.db");
    const std::string projectPath = folder_.file("house.CQVZ");
    // If any of the three copies fails, the constructor throws, so no test runs on a half-built
    // folder.
    if (!copyFile(suiteDir() + "/CQVZ.db", catalogPath) || !copyFile(suiteDir() + "/data.db", dataPath) ||
        !copyFile(suiteDir() + "/NO_NAME.db", projectPath))
        throw std::runtime_error("the demo catalog or the template is missing from the suite");
    // The project is opened only after every copy has succeeded.
    project = Database(projectPath);
}

void BillFixture::changeCatalog(const std::string& sql) {
    // Opens a separate connection to the catalog file, so the change lands in the file itself
    // rather than in the attached view.
    Database catalogFile(catalogPath);
    catalogFile.exec(sql);
}

void BillFixture::attach() { attachCatalog(project, catalogPath, dataPath); }

void BillFixture::fillHouse() {
    project.exec(R"(
        INSERT INTO TXAmbienti (Amb, "Desc", tipoPav, Codtubo, CODPANN, SupT, Suppan, PERIMETRO, Spes_massetto) VALUES
          (1, 'Soggiorno', 'B30P16C', 'PEX16', 'PB30', 36, 32, 26, 45),
          (2, 'Bagno', 'B30P16A', 'PEX16', 'PB30', 6, 5, 0, 35),
          (3, 'Taverna', 'L30P16C', 'PEX16', 'PL30', 48, 44, 28, 0);
        INSERT INTO TXCollettori (Codice, Ncircuiti, TipoCollettore, NattacchiDoppi, NattacchiBassaTemperatura) VALUES
          ('PT', 3, 'Collettore 1" con detentori', 0, 0),
          ('P1', 4, NULL, 1, 3);
        INSERT INTO TXROTOLI (ID, Codtubo, confez, scarto) VALUES (1, 'PEX16', 240, 55), (2, 'PEX16', 240, 55),
          (3, 'PEX16', 240, 82);
        INSERT INTO TXCircuiti (id_circuito, Codamb, Codicecollettore, Codxamb, Lungtot, id_rotolo) VALUES
          (1, 1, 'PT', 1, 95, 1), (2, 1, 'PT', 2, 90, 1), (3, 1, 'PT', 3, 85, 2),
          (4, 2, 'P1', 1, 40, NULL),
          (5, 3, 'P1', 1, 100, 2), (6, 3, 'P1', 2, 98, 3), (7, 3, 'P1', 3, 60, 3);)");
}

} // namespace lumivara::test
