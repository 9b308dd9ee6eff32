#include "TestSupport.h"

#include "ui/RecordGrid.h"

#include <QTest>

using namespace lumivara;
using namespace lumivara::ui;

// A refresh of the grid fills again only what changed and keeps the rows
// where a sort put them; other keys replace the rows.
class RecordGridTest : public QObject {
    Q_OBJECT

    static std::vector<QVariantMap> rows(const std::vector<std::pair<int, double>>& values) {
        std::vector<QVariantMap> records;
        for (const auto& [id, temperature] : values)
            records.push_back({{"id", id}, {"name", QStringLiteral("Room %1").arg(id)}, {"temperature", temperature}});
        return records;
    }

    static QStringList column(const RecordGrid& grid, const QString& field) {
        QStringList texts;
        for (int r = 0; r < grid.rowCount(); ++r)
            texts << grid.cellText(r, field);
        return texts;
    }

private slots:
    void initTestCase() { test::startUpOnSuite(); }

    void refreshFillsOnlyWhatChanged() {
        RecordGrid grid(QStringLiteral("grid"), {{"name", {}, "Name"}, {"temperature", {}, "T", 1}});
        grid.setRecords(rows({{1, 20}, {2, 22}, {3, 18}}), QStringLiteral("id"));
        grid.sortItems(1, Qt::DescendingOrder);
        QCOMPARE(column(grid, "name"), QStringList({"Room 2", "Room 1", "Room 3"}));

        // Same keys, same values: nothing to do.
        QVERIFY(!grid.refreshRecords(rows({{1, 20}, {2, 22}, {3, 18}}), QStringLiteral("id")));
        // One value changed: that cell follows, the rows stay in the sorted order.
        QVERIFY(grid.refreshRecords(rows({{1, 20}, {2, 22}, {3, 25.5}}), QStringLiteral("id")));
        QCOMPARE(column(grid, "name"), QStringList({"Room 2", "Room 1", "Room 3"}));
        QCOMPARE(column(grid, "temperature"), QStringList({"22.0", "20.0", "25.5"}));
        QCOMPARE(grid.keyOfRow(2).toInt(), 3);

        // A circuit gone and another added: the rows are the records, in their order.
        QVERIFY(grid.refreshRecords(rows({{1, 20}, {4, 19}, {3, 25.5}}), QStringLiteral("id")));
        QCOMPARE(column(grid, "name"), QStringList({"Room 1", "Room 4", "Room 3"}));
        QVERIFY(grid.refreshRecords(rows({{1, 20}}), QStringLiteral("id")));
        QCOMPARE(grid.rowCount(), 1);
    }
};

QTEST_MAIN(RecordGridTest)
#include "test_record_grid.moc"
