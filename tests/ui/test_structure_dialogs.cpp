// The structure window over an archive in memory and the floor and ceiling
// library over a private copy of the suite's data database, attached to a
// scratch project connection as the program does: structures built from
// materials typed by code or chosen in the material archive, their
// transmittance and resistance, type and category filters, deletions, and a
// library that cannot be written.

#include "Screenshots.h"
#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "data/Database.h"
#include "heatloss/FloorLibrary.h"
#include "heatloss/HeatLossRecords.h"
#include "ui/FloorLibraryDialog.h"
#include "ui/LayerPanel.h"
#include "ui/MaterialArchiveDialog.h"
#include "ui/StructureDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

// Types into a cell of the layer grid as the user would, and lets the
// grid take it in.
void typeInto(LayerPanel& panel, int row, LayerPanel::Column column, const QString& text) {
    panel.grid()->item(row, column)->setText(text);
    QCoreApplication::processEvents();
}

int lastRow(LayerPanel& panel) { return panel.grid()->rowCount() - 1; }

QStringList column(QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

std::int64_t count(Database& db, const std::string& sql, const std::vector<SqlValue>& params = {}) {
    return std::get<std::int64_t>(*db.scalar(sql, params));
}

} // namespace

class StructureDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    Database data;

    std::vector<std::string>& messages() { return (**ui).messages; }

private slots:
    void initTestCase() {
        test::startUpOnSuite();
        process().language = 1;
        scratch = std::make_unique<test::ScratchFolder>();
    }

    // `readOnly` opens the data database as SQLite opens a file the user cannot write.
    void attachData(bool readOnly) {
        data = Database();
        for (const char* name : {"data.db", "project.db"})
            std::filesystem::remove(scratch->path() / name);
        std::filesystem::copy_file(test::suiteDir() + "/data.db", scratch->path() / "data.db");
        data = Database(scratch->file("project.db"), Database::OpenMode::Create);
        const std::string path = scratch->file("data.db");
        data.attach(readOnly ? "file:" + path + "?mode=ro" : path, "data");
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        attachData(false);
    }

    // A wall of 12 cm solid brick (λ 0.72) and 10 cm EPS (λ 0.035):
    // R = 0.12 / 0.72 + 0.10 / 0.035 = 0.166667 + 2.857143 = 3.023810,
    // k = 0.330709.
    void structureBuiltFromTwoMaterials() {
        HeatLossArchive archive;
        StructureDialog dialog(archive, data);
        dialog.show();
        auto* add = dialog.findChild<QPushButton*>(QStringLiteral("addButton"));
        dialog.findChild<QLineEdit*>(QStringLiteral("description"))->setText(QStringLiteral("Muro di prova"));
        QComboBox* type = dialog.typeSelector();
        type->setCurrentIndex(type->findData(QVariant::fromValue<qlonglong>(4)));
        add->click(); // no k
        QCOMPARE(messages().back(), messageBoxText(4378_msg));
        dialog.findChild<QLineEdit*>(QStringLiteral("transmittance"))->setText(QStringLiteral("1"));
        add->click();
        QCOMPARE(dialog.list()->rowCount(), 1);
        QCOMPARE(archive.structures.front().VelVento, 0.67);
        add->click();
        QCOMPARE(messages().back(), messageBoxText(4377_msg));

        LayerPanel& layers = *dialog.layers();
        QCOMPARE(layers.grid()->rowCount(), 1); // the row a code is typed into
        typeInto(layers, 0, LayerPanel::Code, QStringLiteral("mur01"));
        QCOMPARE(layers.grid()->item(0, LayerPanel::Name)->text(), QStringLiteral("Mattone pieno"));
        QCOMPARE(layers.grid()->item(0, LayerPanel::Thickness)->text(), QStringLiteral("12"));
        // EPS has no thickness of its own: it counts for nothing until given one.
        typeInto(layers, lastRow(layers), LayerPanel::Code, QStringLiteral("ISO01"));
        QCOMPARE(dialog.list()->item(0, StructureDialog::Transmittance)->text(), QStringLiteral("6.000"));
        typeInto(layers, 1, LayerPanel::Thickness, QStringLiteral("10"));
        QCOMPARE(dialog.list()->item(0, StructureDialog::Transmittance)->text(), QStringLiteral("0.331"));
        QVERIFY(std::abs(archive.structures.front().k - 0.330709) < 1e-6);

        // Refused: an unknown code (the cell keeps it), a negative thickness.
        typeInto(layers, lastRow(layers), LayerPanel::Code, QStringLiteral("XX999"));
        QVERIFY(QString::fromStdString(messages().back()).contains(QStringLiteral("XX999")));
        QVERIFY(QString::fromStdString(messages().back()).startsWith(messageText(1609_msg)));
        QCOMPARE(archive.layers.size(), 2u);
        typeInto(layers, 1, LayerPanel::Thickness, QStringLiteral("-3"));
        QCOMPARE(messages().back(), messageBoxText(96000_msg));
        QCOMPARE(archive.layers.back().S, 10.0);
        test::saveDialogShot(dialog);

        // Retyped as an external floor, it takes that type's coefficients;
        // as a window it keeps them.
        dialog.typeOfRow(0)->setCurrentIndex(dialog.typeOfRow(0)->findData(QVariant::fromValue<qlonglong>(5)));
        emit dialog.typeOfRow(0)->activated(dialog.typeOfRow(0)->currentIndex());
        QCoreApplication::processEvents();
        QVERIFY(std::abs(archive.structures.front().beta - 14 / 0.86) < 1e-9);
        QVERIFY(std::abs(archive.structures.front().alfa - 5 / 0.86) < 1e-9);

        // Deleting asks, and takes the layers along.
        (**ui).answer = false;
        dialog.findChild<QPushButton*>(QStringLiteral("deleteButton"))->click();
        QCOMPARE(archive.structures.size(), 1u);
        (**ui).answer = true;
        dialog.findChild<QPushButton*>(QStringLiteral("deleteButton"))->click();
        QVERIFY(archive.structures.empty());
        QVERIFY(archive.layers.empty());
    }

    // The type selector filters; "Togli filtro" lists all again. A caller's
    // filter stays.
    void typeFilter() {
        HeatLossArchive archive;
        archive.structures = {Structure{.Codice = 1, .Descrizione = "Parete", .TipoStr = 4},
                              Structure{.Codice = 2, .Descrizione = "Porta", .TipoStr = 8},
                              Structure{.Codice = 3, .Descrizione = "Portone", .TipoStr = 9}};
        StructureDialog dialog(archive, data);
        QComboBox* type = dialog.typeSelector();
        emit type->activated(type->findData(QVariant::fromValue<qlonglong>(8)));
        QCOMPARE(column(dialog.list(), StructureDialog::Description), QStringList{QStringLiteral("Porta")});
        dialog.findChild<QPushButton*>(QStringLiteral("clearFilterButton"))->click();
        QCOMPARE(dialog.list()->rowCount(), 3);

        StructureDialog doors(archive, data);
        doors.presetTypes({8, 9});
        QCOMPARE(column(doors.list(), StructureDialog::Description),
                 (QStringList{QStringLiteral("Porta"), QStringLiteral("Portone")}));
        QCOMPARE(doors.typeSelector()->count(), 2);
        QCOMPARE(doors.typeSelector()->currentData().toLongLong(), 8);
        QVERIFY(doors.findChild<QPushButton*>(QStringLiteral("clearFilterButton"))->isHidden());
    }

    // A category whose name holds a quote filters by its value; a name
    // written to change the query lists nothing.
    void libraryCategoryWithAQuoteFilters() {
        data.exec("INSERT INTO CATARC (Categoria) VALUES ('Solai d''autore')");
        FloorLibraryDialog dialog(data);
        const int all = dialog.list()->rowCount();
        QVERIFY(all >= 12);
        dialog.select(QStringLiteral("F0004"));
        const int row = dialog.list()->currentRow();
        QComboBox* category = dialog.categoryOfRow(row);
        category->setCurrentIndex(category->findText(QStringLiteral("Solai d'autore")));
        emit category->activated(category->currentIndex());
        QCoreApplication::processEvents();
        QCOMPARE(libraryStructure(data, "F0004")->Categoria, std::string("Solai d'autore"));

        QComboBox* filter = dialog.categoryFilter();
        emit filter->activated(filter->findText(QStringLiteral("Solai d'autore")));
        QCOMPARE(column(dialog.list(), FloorLibraryDialog::Code), QStringList{QStringLiteral("F0004")});
        dialog.filterCategory(QStringLiteral("x' OR '1'='1"));
        QCOMPARE(dialog.list()->rowCount(), 0);
        dialog.findChild<QPushButton*>(QStringLiteral("clearFilterButton"))->click();
        QCOMPARE(dialog.list()->rowCount(), all);
    }

    // Two layers, 20 cm of λ 0.5 and 5 cm of λ 0.05: KNORM = 1 / (0.4 + 1.0)
    // = 0.714, RU 1.4. The insulation is typed in, the masonry inserted
    // before it from the material archive. Then 12 cm of solid brick (λ 0.72)
    // appended from the archive beside: R = 1.4 + 0.1667 = 1.5667, RU 1.57,
    // handed back on OK. A new structure without layers nor coefficients
    // lets nothing through: RU 0.
    void libraryStructureFromTwoLayers() {
        data.exec("INSERT INTO ARCHIVIO (COD, NOME, LAMDA, COND, Spessore, MU, DENSITA, CT, Categoria) VALUES "
                  "('T0001', 'Muratura di prova', 0.5, 0, 20, 10, 1800, 1000, 'Murature'), "
                  "('T0002', 'Isolante di prova', 0.05, 0, 5, 30, 30, 1400, 'Isolanti')");
        FloorLibraryDialog dialog(data);
        dialog.show();
        dialog.presentChild = [](QDialog& child) {
            auto& archive = static_cast<MaterialArchiveDialog&>(child);
            archive.positionOn("T0001");
            archive.chooseCurrent();
            return child.result() == QDialog::Accepted;
        };
        dialog.filterCategory(QStringLiteral("Solai intermedi"));
        dialog.newStructure();
        const std::string NFILE = *dialog.currentStructure();
        QCOMPARE(NFILE, std::string("F0015"));
        QCOMPARE(libraryStructure(data, NFILE)->Categoria, std::string("Solai intermedi"));
        QCOMPARE(dialog.resistanceText(), QStringLiteral("0"));
        LayerPanel& layers = *dialog.layers();
        QVERIFY(layers.isVisible());
        typeInto(layers, 0, LayerPanel::Code, QStringLiteral("T0002"));
        layers.findChild<QPushButton*>(QStringLiteral("insertLayer"))->click();
        QCOMPARE(column(layers.grid(), LayerPanel::Code),
                 (QStringList{QStringLiteral("T0001"), QStringLiteral("T0002"), QString()}));
        QCOMPARE(layers.currentPosition(), std::optional<std::int64_t>(500000));
        QCOMPARE(dialog.resistanceText(), QStringLiteral("1.4"));
        QVERIFY(std::abs(libraryStructure(data, NFILE)->KNORM - 1 / 1.4) < 1e-12);

        dialog.openMaterialArchive();
        auto* beside = dialog.findChild<MaterialArchiveDialog*>();
        QVERIFY(beside && beside->isVisible());
        beside->positionOn("MUR01");
        beside->chooseCurrent();
        QCOMPARE(column(layers.grid(), LayerPanel::Code).at(2), QStringLiteral("MUR01"));
        QCOMPARE(dialog.resistanceText(), QStringLiteral("1.57"));
        test::saveDialogShot(dialog);
        test::saveDialogShot(*beside);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.property("resistenza").toString(), QStringLiteral("1.57"));

        // Deleting asks first; then the layers go with the structure.
        (**ui).answer = false;
        dialog.deleteStructure();
        QVERIFY(libraryStructure(data, NFILE));
        (**ui).answer = true;
        dialog.deleteStructure();
        QVERIFY(!libraryStructure(data, NFILE));
        QCOMPARE(count(data, "SELECT COUNT(*) FROM tabcalc WHERE Nfile = ?", {NFILE}), 0);
    }

    // A data database that cannot be written: every change is refused with
    // a message and nothing is changed; the window goes on.
    void readOnlyLibraryChangesNothing() {
        attachData(true);
        FloorLibraryDialog dialog(data);
        const int structures = dialog.list()->rowCount();
        const auto layersBefore = count(data, "SELECT COUNT(*) FROM tabcalc");
        dialog.newStructure();
        typeInto(*dialog.layers(), 0, LayerPanel::Code, QStringLiteral("MUR01"));
        dialog.deleteStructure();
        QCOMPARE(messages(), std::vector<std::string>(3, messageBoxText(96050_msg)));
        QCOMPARE(dialog.list()->rowCount(), structures);
        QCOMPARE(count(data, "SELECT COUNT(*) FROM tabcalc"), layersBefore);
        QCOMPARE(dialog.layers()->grid()->item(0, LayerPanel::Code)->text(), QStringLiteral("PAV01"));
    }

    void cleanup() {
        ui.reset();
        data = Database();
    }
};

QTEST_MAIN(StructureDialogsTest)
#include "test_structure_dialogs.moc"
