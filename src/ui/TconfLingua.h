#pragma once
// The language dialog: a click on a language makes it current at once and
// re-translates the program; OK stores the choice for the next start.

#include "ui/Captions.h"

#include <QDialog>

#include <functional>

class QButtonGroup;

namespace lumivara::ui {

class TconfLingua : public QDialog {
    Q_OBJECT
public:
    // languageChanged runs after every click, once the new language is current.
    explicit TconfLingua(std::function<void()> languageChanged, QWidget* parent = nullptr);

    void chooseLanguage(int code);
    // Writes the chosen code into the user's configuration; false when it
    // could not be written (the message has been shown).
    bool storeChoice();

private:
    QButtonGroup* group_;
    Captions captions_;
    std::function<void()> languageChanged_;
};

} // namespace lumivara::ui
