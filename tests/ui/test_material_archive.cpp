// The material archive and the category list on a copy of the shipped data
// database, attached to a scratch project connection as the program does;
// the structure window and the floor and ceiling library taking their
// materials and categories from them.

#include "Screenshots.h"
#include "TestSupport.h"

#include "app/Messages.h"
#include "data/Database.h"
#include "heatloss/FloorLibrary.h"
#include "heatloss/HeatLossRecords.h"
#include "ui/CategoryListDialog.h"
#include "ui/FloorLibraryDialog.h"
#include "ui/LayerPanel.h"
#include "ui/MaterialArchiveDialog.h"
#include "ui/StructureDialog.h"
#include "ui/TableEditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <deque>
#include <filesystem>

using namespace lumivara;
using namespace lumivara::ui;
using Column = MaterialArchiveDialog::Column;

namespace {

QString cell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

QString currentCell(const MaterialArchiveDialog& dialog, Column column) {
    const QTableWidget* grid = dialog.editor()->grid();
    return cell(grid, grid->currentRow(), column);
}

int rowOfCode(const QTableWidget* grid, const QString& COD) {
    for (int row = 0; row < grid->rowCount(); ++row)
        if (cell(grid, row, Column::Code) == COD)
            return row;
    return -1;
}

double storedLambda(Database& db, const std::string& COD) { return findMaterial(db, COD)->LAMDA; }

} // namespace

class MaterialArchiveTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> state;
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<test::ScratchFolder> folder;
    Database project;
    std::string dataPath;

    // A fresh copy of the data database on a fresh project connection;
    // `readOnly` opens it as SQLite opens a file the user cannot write.
    void attachData(bool readOnly = false) {
        project = Database();
        folder = std::make_unique<test::ScratchFolder>();
        dataPath = folder->file("data.db");
        std::filesystem::copy_file(LUMIVARA_SUITE_DIR "/data.db", dataPath);
        project = Database(folder->file("project.db"), Database::OpenMode::Create);
        project.attach(readOnly ? "file:" + dataPath + "?mode=ro" : dataPath, "data");
    }

private slots:
    void initTestCase() { state = test::startUpForWindows(); }
    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        attachData();
    }
    void cleanup() {
        ui.reset();
        project = Database();
    }

    // A category with a quote in its name, made in the category list, files
    // a new material and filters the list to exactly it; the search lands on
    // the first name with the typed beginning; a double click chooses.
    void selectionFiltersSearchesAndChooses() {
        MaterialArchiveDialog dialog(project, MaterialArchiveDialog::Mode::Select);
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.hint()->text(), messageText(1308_msg));
        const int all = dialog.editor()->grid()->rowCount();
        QVERIFY(all >= 40);

        dialog.presentCategories = [](QDialog& list) {
            auto* editor = static_cast<CategoryListDialog&>(list).editor();
            test::saveDialogShot(list);
            editor->insertRow();
            editor->setCell(editor->grid()->rowCount() - 1, 0, QStringLiteral("Argille d'Abruzzo"));
            list.accept();
            return true;
        };
        dialog.findChild<QPushButton*>(QStringLiteral("newCategory"))->click();
        QVERIFY(dialog.categoryFilter()->findText(QStringLiteral("Argille d'Abruzzo")) >= 0);

        dialog.filterCategory(QStringLiteral("Argille d'Abruzzo"));
        QCOMPARE(dialog.editor()->grid()->rowCount(), 0);
        dialog.editor()->insertRow();
        const QStringList typed{"ARG01", "Argilla cruda", "0,8", "", "", "5", "1700", "1000", ""};
        for (int column = 0; column < typed.size(); ++column)
            dialog.editor()->setCell(0, column, typed[column]);
        QVERIFY(dialog.editor()->postPending());
        const auto stored = findMaterial(project, "ARG01");
        QVERIFY(stored);
        QCOMPARE(stored->Categoria, std::string("Argille d'Abruzzo"));
        QCOMPARE(stored->LAMDA, 0.8);

        dialog.findChild<QPushButton*>(QStringLiteral("clearFilter"))->click();
        QCOMPARE(dialog.editor()->grid()->rowCount(), all + 1);
        dialog.categoryFilter()->setCurrentIndex(dialog.categoryFilter()->findText("Argille d'Abruzzo"));
        emit dialog.categoryFilter()->activated(dialog.categoryFilter()->currentIndex());
        QCOMPARE(dialog.editor()->grid()->rowCount(), 1);
        QCOMPARE(cell(dialog.editor()->grid(), 0, Column::Code), QStringLiteral("ARG01"));

        // Unfiltered, the list runs by category then name: the insulants'
        // first "Polistirene…" is the plain EPS, before the graphite one.
        dialog.filterCategory(std::nullopt);
        QTest::keyClicks(dialog.searchText(), QStringLiteral("polist"));
        QCOMPARE(currentCell(dialog, Column::Code), QStringLiteral("ISO01"));
        dialog.editor()->grid()->setCurrentCell(0, Column::Code);
        QTest::keyClick(dialog.searchText(), Qt::Key_Return);
        QCOMPARE(currentCell(dialog, Column::Code), QStringLiteral("ISO01"));
        QVERIFY(!dialog.search(QStringLiteral("Zzz")));
        QCOMPARE(currentCell(dialog, Column::Code), QStringLiteral("ISO01"));

        dialog.show();
        test::saveDialogShot(dialog);
        dialog.positionOn("MAS01");
        QCOMPARE(dialog.categoryFilter()->currentText(), QStringLiteral("Massetti e sottofondi"));
        QCOMPARE(currentCell(dialog, Column::Code), QStringLiteral("MAS01"));
        dialog.chooseCurrent();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.chosen());
        QCOMPARE(dialog.chosen()->COD, std::string("MAS01"));
        QCOMPARE(dialog.chosen()->LAMDA, 1.4);
        QCOMPARE(dialog.chosen()->Spessore, 5.0);
    }

    // Edits in place are stored when another row becomes current and when
    // the dialog closes; a malformed figure is refused by message and the
    // stored one stays.
    void editsArePostedOnClose() {
        {
            MaterialArchiveDialog dialog(project, MaterialArchiveDialog::Mode::Select);
            const int row = rowOfCode(dialog.editor()->grid(), QStringLiteral("ISO01"));
            QVERIFY(row >= 0);
            dialog.editor()->grid()->setCurrentCell(row, Column::Lambda);
            dialog.editor()->setCell(row, Column::Lambda, QStringLiteral("0,034"));
            // Another row becoming current stores the first; its category
            // is chosen among the material categories.
            QTableWidget* grid = dialog.editor()->grid();
            QTableWidgetItem* category = grid->item(rowOfCode(grid, QStringLiteral("MAS04")), Column::CategoryColumn);
            grid->setCurrentItem(category);
            grid->editItem(category);
            auto* choice = grid->findChild<QComboBox*>(QStringLiteral("categoryChoice"));
            QVERIFY(choice);
            QVERIFY(choice->findText(QStringLiteral("Isolanti")) >= 0);
            choice->setCurrentIndex(choice->findText(QStringLiteral("Intonaci e lastre")));
            QTest::keyClick(choice, Qt::Key_Return);
            QCoreApplication::processEvents(); // the grid takes the choice queued
            dialog.reject();
        }
        QCOMPARE(storedLambda(project, "ISO01"), 0.034);
        QCOMPARE(findMaterial(project, "MAS04")->Categoria, std::string("Intonaci e lastre"));
        {
            MaterialArchiveDialog dialog(project, MaterialArchiveDialog::Mode::Select);
            const int row = rowOfCode(dialog.editor()->grid(), QStringLiteral("ISO01"));
            dialog.editor()->grid()->setCurrentCell(row, Column::Lambda);
            dialog.editor()->setCell(row, Column::Lambda, QStringLiteral("0,03x"));
            dialog.reject();
        }
        QCOMPARE(storedLambda(project, "ISO01"), 0.034);
        QVERIFY(!(*ui)->messages.empty());
        QVERIFY(QString::fromStdString((*ui)->messages.back()).startsWith(messageText(80301_msg)));
    }

    // Append mode is non-modal and goes away when closed; each double click
    // hands the material on.
    void appendModeHandsEachMaterialOn() {
        std::vector<std::string> appended;
        QPointer<MaterialArchiveDialog> dialog =
            openAppendingArchive(project, nullptr, [&](const Material& m) { appended.push_back(m.COD); });
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->hint()->text(), messageText(1307_msg));
        for (const char* COD : {"ISO03", "MAS01"}) {
            dialog->editor()->grid()->setCurrentCell(rowOfCode(dialog->editor()->grid(), COD), Column::Name);
            dialog->chooseCurrent();
        }
        QVERIFY(dialog->isVisible());
        QCOMPARE(appended, (std::vector<std::string>{"ISO03", "MAS01"}));
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // A data database the user cannot write: the material is still chosen,
    // but edits and appended layers are refused with message 96050 and the
    // file keeps what it had.
    void readOnlyDataChangesNothing() {
        attachData(true);
        MaterialArchiveDialog dialog(project, MaterialArchiveDialog::Mode::Append);
        int appended = 0;
        dialog.setAppendTarget([&](const Material&) { ++appended; });
        const int row = rowOfCode(dialog.editor()->grid(), QStringLiteral("ISO01"));
        dialog.editor()->grid()->setCurrentCell(row, Column::Lambda);
        dialog.editor()->setCell(row, Column::Lambda, QStringLiteral("0,5"));
        QVERIFY(!dialog.editor()->postPending());
        QCOMPARE((*ui)->messages.size(), std::size_t{1});
        QCOMPARE((*ui)->messages.back(), messageBoxText(96050_msg));
        QCOMPARE(cell(dialog.editor()->grid(), row, Column::Lambda), QStringLiteral("0.035"));

        dialog.editor()->grid()->setCurrentCell(row, Column::Name);
        dialog.chooseCurrent();
        QCOMPARE(dialog.chosen()->COD, std::string("ISO01"));
        QCOMPARE((*ui)->messages.size(), std::size_t{2});
        QCOMPARE(appended, 0);

        CategoryListDialog list(project, CategoryTable::Materials);
        list.editor()->insertRow();
        list.editor()->setCell(list.editor()->grid()->rowCount() - 1, 0, QStringLiteral("Nuova"));
        list.accept();
        QCOMPARE((*ui)->messages.size(), std::size_t{3});
        QCOMPARE(std::get<std::int64_t>(*project.scalar("SELECT COUNT(*) FROM CATEG WHERE Categoria = 'Nuova'")), 0);
    }

    // A wall laid up from two materials picked in the archive: 12 cm solid
    // brick (λ 0.72, its usual thickness) appended, then 1.5 cm gypsum
    // plaster (λ 0.40) inserted before it:
    // R = 0.12 / 0.72 + 0.015 / 0.40 = 0.166667 + 0.0375 = 0.204167,
    // k = 4.897959.
    void structureBuiltFromTwoMaterialsChosenInTheArchive() {
        HeatLossArchive archive;
        StructureDialog dialog(archive, project);
        std::deque<QString> picks{QStringLiteral("MUR01"), QStringLiteral("INT01")};
        QStringList openedOn;
        dialog.presentChild = [&](QDialog& shown) {
            auto& materials = dynamic_cast<MaterialArchiveDialog&>(shown);
            openedOn << materials.categoryFilter()->currentText();
            materials.filterCategory(std::nullopt);
            QTableWidget* grid = materials.editor()->grid();
            grid->setCurrentCell(rowOfCode(grid, picks.front()), Column::Name);
            picks.pop_front();
            materials.chooseCurrent();
            return materials.result() == QDialog::Accepted;
        };
        dialog.show();
        dialog.findChild<QLineEdit*>(QStringLiteral("description"))->setText(QStringLiteral("Muro intonacato"));
        dialog.typeSelector()->setCurrentIndex(dialog.typeSelector()->findData(QVariant::fromValue<qlonglong>(4)));
        dialog.findChild<QLineEdit*>(QStringLiteral("transmittance"))->setText(QStringLiteral("1"));
        dialog.findChild<QPushButton*>(QStringLiteral("addButton"))->click();
        QCOMPARE(archive.structures.size(), std::size_t{1});

        dialog.findChild<QPushButton*>(QStringLiteral("appendLayer"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("insertLayer"))->click();
        QVERIFY(picks.empty());
        // The second time the archive opened on the current layer's category.
        QCOMPARE(openedOn, (QStringList{QString(), QStringLiteral("Murature")}));
        const QTableWidget* layers = dialog.layers()->grid();
        QCOMPARE(cell(layers, 0, LayerPanel::Code), QStringLiteral("INT01"));
        QCOMPARE(cell(layers, 1, LayerPanel::Code), QStringLiteral("MUR01"));
        QCOMPARE(cell(layers, 1, LayerPanel::Thickness), QStringLiteral("12"));
        QVERIFY(std::abs(archive.structures.front().k - 4.897959) < 1e-6);
        QCOMPARE(cell(dialog.list(), 0, StructureDialog::Transmittance), QStringLiteral("4.898"));
    }

    // The library's material archive button opens the archive beside it;
    // each double click there adds a last layer to the current
    // structure and the resistance follows. F0001 (R 0.237506 by hand in
    // the library test) gains 5 cm of cement screed (λ 1.4, its usual
    // thickness): R = 0.237506 + 0.05 / 1.4 = 0.273220, shown "0.27".
    // Its new-category button edits the structure categories, where a name
    // with a quote filters like any other.
    void libraryAppendsFromTheArchiveBesideIt() {
        FloorLibraryDialog library(project);
        library.presentChild = [](QDialog& shown) {
            auto& list = dynamic_cast<CategoryListDialog&>(shown);
            list.editor()->insertRow();
            list.editor()->setCell(list.editor()->grid()->rowCount() - 1, 0, QStringLiteral("Solai d'esempio"));
            list.accept();
            return true;
        };
        library.show();
        library.select(QStringLiteral("F0001"));
        auto* open = library.findChild<QPushButton*>(QStringLiteral("materialArchiveButton"));
        open->click();
        const auto archives = library.findChildren<MaterialArchiveDialog*>();
        QCOMPARE(archives.size(), 1);
        MaterialArchiveDialog& materials = *archives.front();
        QVERIFY(materials.isVisible());
        QVERIFY(!materials.isModal());
        QTableWidget* grid = materials.editor()->grid();
        grid->setCurrentCell(rowOfCode(grid, QStringLiteral("MAS01")), Column::Name);
        materials.chooseCurrent();
        const std::vector<Layer> layers = libraryLayers(project, "F0001");
        QCOMPARE(layers.size(), std::size_t{5});
        QCOMPARE(layers.back().COD, std::string("MAS01"));
        QCOMPARE(layers.back().posiz, std::int64_t{5000000});
        QCOMPARE(layers.back().S, 5.0);
        QCOMPARE(library.resistanceText(), QStringLiteral("0.27"));
        const double KNORM = std::get<double>(*project.scalar("SELECT KNORM FROM elenco WHERE NFILE = 'F0001'"));
        QVERIFY(std::abs(KNORM - 1 / 0.273220) < 1e-4);
        test::saveDialogShot(library);

        library.findChild<QPushButton*>(QStringLiteral("newCategoryButton"))->click();
        QVERIFY(library.categoryFilter()->findText(QStringLiteral("Solai d'esempio")) >= 0);
        library.filterCategory(QStringLiteral("Solai d'esempio"));
        QCOMPARE(library.list()->rowCount(), 0);
        library.filterCategory(QStringLiteral("Solai intermedi"));
        QVERIFY(library.list()->rowCount() > 0);
    }
};

QTEST_MAIN(MaterialArchiveTest)
#include "test_material_archive.moc"
