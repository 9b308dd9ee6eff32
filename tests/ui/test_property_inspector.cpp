#include "app/Messages.h"
#include "app/Process.h"
#include "ui/PropertyInspector.h"

#include <QCheckBox>
#include <QComboBox>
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

    void warningRowsAreRedWhenNotEmpty() {
        auto inspector = makeInspector();
        auto* edit = inspector->findChild<QLineEdit*>("warner");
        inspector->setValue("warner", " ");
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::red));
        inspector->setValue("warner", "");
        QVERIFY(edit->palette().color(QPalette::Text) != QColor(Qt::red));
        QVERIFY(edit->isReadOnly());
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
