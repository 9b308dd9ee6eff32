// The plan page on a copy of the demo: a room drawn corner by corner with
// typed lengths becomes a room of the project sized by its outline, a hole
// cut in it shrinks it, a hole outside every room is refused, and a
// manifold is placed by a click.

#include "DemoCopy.h"
#include "Screenshots.h"
#include "TestSupport.h"

#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "plan/FloorPlan.h"
#include "plan/Underlay.h"
#include "ui/PlanPage.h"

#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

class PlanPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<PlanPage> page;

    QPoint at(double x, double y) { return page->canvas()->mapFromScene(QPointF(x, y)); }
    void click(double x, double y) { QTest::mouseClick(page->canvas()->viewport(), Qt::LeftButton, {}, at(x, y)); }
    void typeLengthTowards(const char* length, double x, double y) {
        QTest::mouseMove(page->canvas()->viewport(), at(x, y));
        page->lengthEdit()->setText(length);
        QTest::keyClick(page->lengthEdit(), Qt::Key_Return);
    }

    // The width in metres of what lies under the drawing (the widest item at z -1).
    double underlayWidth() {
        for (QGraphicsItem* item : page->canvas()->scene()->items())
            if (item->zValue() < 0)
                return item->sceneBoundingRect().width();
        return 0;
    }


private slots:
    void initTestCase() { scratch = test::startUpForWindows(); }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        QVERIFY(openProject(test::copyDemo(*scratch)));
        page = std::make_unique<PlanPage>(dataModule());
        page->resize(900, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->showFloor(0);
    }

    void cleanup() {
        page.reset();
        ui.reset();
    }

    void aRoomDrawnByTypedLengthsIsSizedByItsOutline() {
        TDMPannNew& module = dataModule();
        const std::int64_t Amb = module.nextRoomNumber();
        QSignalSpy changed(page.get(), &PlanPage::planChanged);
        page->toolButton(PlanCanvas::Tool::Outline)->click();
        click(0, 0);
        typeLengthTowards("5", 3, 0.2); // orthogonal: along x however the pointer leans
        typeLengthTowards("4", 5.3, 3);
        typeLengthTowards("5", 2, 4);
        QCOMPARE(page->canvas()->corners().size(), std::size_t{4});
        QTest::keyClick(page->canvas(), Qt::Key_Return);
        QCOMPARE(changed.count(), 1);
        std::optional<Room> room = module.room(Amb);
        QVERIFY(room);
        QCOMPARE(room->SupT, 20.0); // 5 × 4
        QCOMPARE(room->Suppan, 20.0);
        QCOMPARE(room->PERIMETRO, std::int64_t{18});

        // A 1 m × 1 m shaft: 19 m², and the edge strip runs round it too.
        page->toolButton(PlanCanvas::Tool::Hole)->click();
        for (auto [x, y] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {2.0, 2.0}, {1.0, 2.0}, {1.0, 1.0}})
            click(x, y);
        QCOMPARE(changed.count(), 2);
        room = module.room(Amb);
        QCOMPARE(room->SupT, 19.0);
        QCOMPARE(room->PERIMETRO, std::int64_t{22});
        page->canvas()->fitPlan();
        test::saveDialogShot(*page);

        // A hole outside every room is refused; nothing changes.
        for (auto [x, y] : {std::pair{8.0, 8.0}, {9.0, 8.0}, {9.0, 9.0}})
            click(x, y);
        QTest::keyClick(page->canvas(), Qt::Key_Return);
        QCOMPARE(changed.count(), 2);
        QCOMPARE((**ui).messages.back(), std::string("Draw the hole inside the outline of a room"));
    }

    void underlaysOfEveryKindAreShownScaledAndKept() {
        const std::string picture = scratch->file("plan.png");
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(QString::fromStdString(picture)));
        const std::string pdf = scratch->file("plan.pdf");
        {
            QPdfWriter writer(QString::fromStdString(pdf));
            writer.setPageSize(QPageSize(QPageSize::A4)); // 595 × 842 points
            QPainter painter(&writer);
            painter.drawRect(0, 0, 1000, 1000);
        }
        const double pictureMetre = 0.0254 / 150 * 100, pointMetre = 0.0254 / 72 * 100; // at 1:100
        struct Case {
            std::string path;
            std::int64_t page;
            bool shown;
            double width; // m
        };
        const Case cases[] = {
            {picture, 0, true, 200 * pictureMetre},
            {pdf, 0, true, 595 * pointMetre},
            {test::sourceDir() + "/tests/plan/fixtures/flat.dxf", 0, true, 15.5}, // the bay reaches x = 15.5
            {pdf, 5, false, 0},
            {scratch->file("plan.txt"), 0, false, 0},
        };
        for (const Case& c : cases) {
            const std::size_t messages = (**ui).messages.size();
            QCOMPARE(page->setUnderlay(c.path, c.page, true), c.shown);
            QCOMPARE((**ui).messages.size(), messages + (c.shown ? 0 : 1));
            if (c.shown)
                QVERIFY2(std::abs(underlayWidth() - c.width) < 0.01 * c.width, c.path.c_str());
        }
        // The picture's copy shows when its file is gone; two points picked 1 m apart that are 2 m apart double it.
        QVERIFY(page->setUnderlay(picture, 0, true));
        std::filesystem::remove(picture);
        page->scaleUnderlay({0, 0}, {1, 0}, 2.0);
        QVERIFY(std::abs(underlayWidth() - 2 * 200 * pictureMetre) < 1e-6);
        const std::optional<Underlay> kept = floorUnderlay(dataModule().connection(), page->floorShown());
        QVERIFY(kept);
        QCOMPARE(kept->Path, picture);
        QVERIFY(!kept->Bytes.empty());
        page->underlayOpacity()->setValue(30);
        QCOMPARE(floorUnderlay(dataModule().connection(), page->floorShown())->Opacity, 0.3);
    }

    void aManifoldIsPlacedByAClick() {
        QVERIFY(page->manifoldChoice()->count() > 0);
        const std::string Codice = page->manifoldChoice()->itemText(0).toStdString();
        page->toolButton(PlanCanvas::Tool::Manifold)->click();
        click(6, 1);
        const std::vector<ManifoldPlace> places = manifoldPlaces(dataModule().connection());
        QCOMPARE(places.size(), std::size_t{1});
        QCOMPARE(places[0].Codice, Codice);
        QCOMPARE(places[0].at.x, 6.0);
        QCOMPARE(places[0].at.y, 1.0);
    }
};

} // namespace

QTEST_MAIN(PlanPageTest)
#include "test_plan_page.moc"
