// In German, the toolkit's own texts follow the program's language: the
// standard buttons of its dialogs, the file dialog and the questions, whose
// Yes and No are the program's own messages.
#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "ui/InputBox.h"
#include "ui/QtUserInterface.h"
#include "ui/TF_brevi.h"
#include "ui/ToolkitTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

// The toolkit's English texts of standard buttons and file dialogs.
const QStringList kEnglish = {"Cancel", "Help", "Yes", "No", "Open", "Save", "Close", "Apply", "Discard",
                              "Look in:", "File name:", "Files of type:", "Detail View", "List View"};

// Every button and label text of the window that is one of the English ones.
QStringList englishTexts(const QWidget& window) {
    QStringList found;
    auto check = [&](QString text) {
        text.remove('&');
        if (kEnglish.contains(text))
            found << text;
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(label->text());
    return found;
}

} // namespace

class ToolkitLanguageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ScratchFolder> scratch;

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 4;
        QVERIFY(installToolkitTranslation(4));
    }
    void cleanupTestCase() {
        process().language = 1;
        installToolkitTranslation(1);
    }

    void dialogsShowNoStandardButtonInEnglish() {
        InputBox input(3306_msg, 3306_msg, QString());
        TF_brevi shortCircuits(std::vector<DeletedCircuitsRow>{});
        QFileDialog files(nullptr, QString(), QString::fromStdString(scratch->path().string()));
        files.setOption(QFileDialog::DontUseNativeDialog);
        for (QWidget* window : std::initializer_list<QWidget*>{&input, &shortCircuits, &files}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(englishTexts(*window), QStringList());
            window->hide();
        }
        // The toolkit's German, not the same words by chance.
        QStringList buttons;
        for (const QAbstractButton* button : input.findChildren<QAbstractButton*>())
            buttons << button->text().remove('&');
        QVERIFY2(buttons.contains("Abbrechen"), qPrintable(buttons.join(", ")));
    }

    void questionsAnswerWithTheProgramsYesAndNo() {
        QtUserInterface ui;
        QStringList seen;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    seen = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
                    seen << englishTexts(*box);
                    box->button(QMessageBox::No)->click();
                }
        });
        QVERIFY(!ui.askYesNo("Projekt speichern?", "Lumivara", true));
        QCOMPARE(seen, (QStringList{QString::fromStdString(msg(99700_msg)), QString::fromStdString(msg(99701_msg))}));
        QCOMPARE(seen[0], QStringLiteral("Ja"));
    }
};

QTEST_MAIN(ToolkitLanguageTest)
#include "test_toolkit_language.moc"
