#include "ui/TconfLingua.h"

#include "app/LanguageSetting.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "calc/CoveringPresets.h"
#include "ui/ToolkitTranslation.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

// The configuration file's error, in the words every language shows.
const char* const kKeyError = "Error in Opening Created Key";

int storedOrLocaleLanguage() {
    const std::string path = languageConfigPath();
    if (auto stored = readStoredLanguage(path))
        return *stored;
    const int code = languageFromLocale();
    if (!writeStoredLanguage(path, code))
        userInterface().showMessageText(kKeyError);
    return code;
}

} // namespace

TconfLingua::TconfLingua(std::function<void()> languageChanged, QWidget* parent)
    : QDialog(parent), group_(new QButtonGroup(this)), languageChanged_(std::move(languageChanged)) {
    setObjectName(QStringLiteral("TconfLingua"));
    auto* box = new QGroupBox;
    box->setObjectName(QStringLiteral("RadioGroup1"));
    auto* grid = new QGridLayout(box);
    const char* designed[] = {"Italiano", "Inglese", "Spagnolo", "Francese", "Tedesco", "Portoghese"};
    const MessageId captions[] = {663_msg, 664_msg, 2620_msg, 2621_msg, 3192_msg, 3193_msg};
    for (int code = 0; code < 6; ++code) {
        auto* button = new QRadioButton(QString::fromLatin1(designed[code]));
        button->setObjectName(QStringLiteral("language%1").arg(code));
        group_->addButton(button, code);
        grid->addWidget(button, code / 2, code % 2);
        captions_.add(button, captions[code]);
    }
    captions_.add(box, 662_msg);
    captions_.addWindowTitle(this, 504_msg);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        storeChoice();
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);

    if (QAbstractButton* current = group_->button(storedOrLocaleLanguage()))
        current->setChecked(true);
    captions_.retranslate();
    connect(group_, &QButtonGroup::idClicked, this, &TconfLingua::chooseLanguage);
}

void TconfLingua::chooseLanguage(int code) {
    if (QAbstractButton* button = group_->button(code))
        button->setChecked(true);
    process().language = code;
    installToolkitTranslation(code);
    // The preset names follow the language when next listed; the resistance
    // in use goes back to its starting value.
    resetDesignCoveringResistance();
    captions_.retranslate();
    if (languageChanged_)
        languageChanged_();
}

bool TconfLingua::storeChoice() {
    if (writeStoredLanguage(languageConfigPath(), group_->checkedId()))
        return true;
    userInterface().showMessageText(kKeyError);
    return false;
}

} // namespace lumivara::ui
