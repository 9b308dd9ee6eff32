// The material archive and the category list on a copy of the shipped data
// database, attached to a scratch project connection as the program does.

#include "TestSupport.h"

#include "app/Messages.h"
#include "data/Database.h"
#include "heatloss/FloorLibrary.h"
#include "ui/CategoryListDialog.h"
#include "ui/MaterialArchiveDialog.h"
#include "ui/TableEditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::ui;
using Column = MaterialArchiveDialog::Column;

namespace {

void saveShot(QWidget& window) {
    if (window.layout())
        window.layout()->activate();
    window.grab().save(QStringLiteral(LUMIVARA_BUILD_DIR "/dialog_%1.png").arg(window.objectName()));
}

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

double storedLambda(Database& db, const std::string& COD) { return materialByCode(db, COD)->LAMDA; }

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
            saveShot(list);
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
        const auto stored = materialByCode(project, "ARG01");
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
        saveShot(dialog);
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
        QCOMPARE(materialByCode(project, "MAS04")->Categoria, std::string("Intonaci e lastre"));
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
    // adds the material after the current structure's last layer.
    void appendModeAddsLayersToTheCurrentStructure() {
        std::vector<std::int64_t> heard;
        std::optional<std::string> current("F0001");
        QPointer<MaterialArchiveDialog> dialog = openAppendingArchive(
            project, nullptr, [&] { return current; }, [&](std::int64_t posiz) { heard.push_back(posiz); });
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->hint()->text(), messageText(1307_msg));
        for (const char* COD : {"ISO03", "MAS01"}) {
            dialog->editor()->grid()->setCurrentCell(rowOfCode(dialog->editor()->grid(), COD), Column::Name);
            dialog->chooseCurrent();
        }
        QVERIFY(dialog->isVisible());
        QCOMPARE(heard, (std::vector<std::int64_t>{5000000, 6000000}));
        const std::vector<Layer> layers = libraryLayers(project, "F0001");
        QCOMPARE(layers.size(), std::size_t{6});
        QCOMPARE(layers[4].COD, std::string("ISO03"));
        QCOMPARE(layers[5].COD, std::string("MAS01"));
        QCOMPARE(layers[5].S, 5.0);

        // Without a current structure nothing is appended.
        current.reset();
        dialog->chooseCurrent();
        QCOMPARE(heard.size(), std::size_t{2});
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
        dialog.setAppendTarget([] { return std::optional<std::string>("F0001"); }, [](std::int64_t) {});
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
        QCOMPARE(libraryLayers(project, "F0001").size(), std::size_t{4});

        CategoryListDialog list(project, CategoryTable::Materials);
        list.editor()->insertRow();
        list.editor()->setCell(list.editor()->grid()->rowCount() - 1, 0, QStringLiteral("Nuova"));
        list.accept();
        QCOMPARE((*ui)->messages.size(), std::size_t{3});
        QCOMPARE(std::get<std::int64_t>(*project.scalar("SELECT COUNT(*) FROM CATEG WHERE Categoria = 'Nuova'")), 0);
    }
};

QTEST_MAIN(MaterialArchiveTest)
#include "test_material_archive.moc"
