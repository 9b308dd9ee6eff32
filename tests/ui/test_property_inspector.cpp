#include "app/Messages.h"
#include "app/Process.h"
#include "ui/PropertyInspector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace lumivara;
using namespace lumivara::ui;

class PropertyInspectorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PropertyInspector> makeInspector() {
        auto inspector = std::make_unique<PropertyInspector>(QStringLiteral("dxDBInspector7"));
        inspector->addCategory(QStringLiteral("general"), 1208_msg);
        inspector->addRow({.field = "TempAmb", .caption = 2471_msg, .kind = InspectorRow::Kind::Number, .decimals = 1});
        inspector->addRow({.field = "warner", .caption = 4395_msg, .readOnly = true, .warning = true});
        inspector->addRow({.field = "Ru_sotto", .caption = 2475_msg, .kind = InspectorRow::Kind::Number,
                           .hasButton = true});
        inspector->addRow({.field = "Wc", .caption = {}, .fixedCaption = "Wc", .kind = InspectorRow::Kind::Check});
        inspector->addRow({.field = "impianto", .caption = 3353_msg, .kind = InspectorRow::Kind::Choice});
        inspector->show();
        return inspector;
    }

    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        process().language = 0;
        messageCatalog().set(2471, 0, "Temperatura dell'ambiente [°C]");
        messageCatalog().set(2471, 1, "Room temperature [°C]");
    }

    void numbersAcceptACommaAndRejectText() {
        auto inspector = makeInspector();
        QSignalSpy edited(inspector.get(), &PropertyInspector::valueEdited);
        QSignalSpy invalid(inspector.get(), &PropertyInspector::invalidNumber);
        inspector->setValue("TempAmb", 20.0);
        auto* edit = inspector->findChild<QLineEdit*>("TempAmb");
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("20.0"));

        type(edit, "21,5");
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited[0][0].toString(), QStringLiteral("TempAmb"));
        QCOMPARE(edited[0][1].toDouble(), 21.5);
        QCOMPARE(edit->text(), QStringLiteral("21.5"));

        type(edit, "abc");
        QCOMPARE(invalid.count(), 1);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edit->text(), QStringLiteral("21.5")); // back to the stored value
        QCOMPARE(inspector->value("TempAmb").toDouble(), 21.5);
    }

    // Red whenever not empty, a single blank included; a long warning is
    // shown whole, over as many lines as it needs, and as tooltip.
    void warningRowsAreRedWhenNotEmptyAndShownWhole() {
        auto inspector = makeInspector();
        inspector->resize(300, 300);
        auto* label = inspector->findChild<QLabel*>("warner");
        inspector->setValue("warner", " ");
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        inspector->setValue("warner", "");
        QVERIFY(label->palette().color(QPalette::WindowText) != QColor(Qt::red));

        const QString longWarning = QStringLiteral("Circuit count differs from the count required by the room's "
                                                   "heat requirement; check the spacings");
        inspector->setValue("warner", longWarning);
        QCoreApplication::processEvents();
        QCOMPARE(label->text(), longWarning);
        QCOMPARE(label->toolTip(), longWarning);
        QVERIFY(label->height() >= 2 * label->fontMetrics().height()); // wrapped, not cut
    }

    void buttonsChecksAndChoices() {
        auto inspector = makeInspector();
        QSignalSpy clicked(inspector.get(), &PropertyInspector::buttonClicked);
        QSignalSpy edited(inspector.get(), &PropertyInspector::valueEdited);
        QTest::mouseClick(inspector->findChild<QToolButton*>("Ru_sottoButton"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked[0][0].toString(), QStringLiteral("Ru_sotto"));

        inspector->setValue("Wc", true);
        QVERIFY(inspector->findChild<QCheckBox*>("Wc")->isChecked());
        QCOMPARE(edited.count(), 0); // showing a value is not an edit

        inspector->setChoices("impianto", {{"Residenziale", "RES", {}}, {"Uffici", "UFF", {}}});
        inspector->setValue("impianto", "UFF");
        auto* combo = inspector->findChild<QComboBox*>("impianto");
        QCOMPARE(combo->currentText(), QStringLiteral("Uffici"));
        combo->activated(0);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited[0][1].toString(), QStringLiteral("RES"));
    }

    void captionsFollowTheLanguage() {
        auto inspector = makeInspector();
        QCOMPARE(inspector->captionText("TempAmb"), QStringLiteral("Temperatura dell'ambiente [°C]"));
        QCOMPARE(inspector->captionText("Wc"), QStringLiteral("Wc"));
        process().language = 1;
        inspector->retranslate();
        QCOMPARE(inspector->captionText("TempAmb"), QStringLiteral("Room temperature [°C]"));
        process().language = 0;

        inspector->setRowHidden("warner", true);
        QVERIFY(inspector->isRowHidden("warner"));
    }
};

QTEST_MAIN(PropertyInspectorTest)
#include "test_property_inspector.moc"
