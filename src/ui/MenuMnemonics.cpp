#include "ui/MenuMnemonics.h"

#include <QMenu>
#include <QMenuBar>

#include <set>

namespace lumivara::ui {
namespace {

// The caption with "&" before its first letter not in `taken` (which gains
// it); the caption as it is when all its letters are taken.
QString withMnemonic(QString caption, std::set<QChar>& taken) {
    caption.remove(QLatin1Char('&'));
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar letter = caption[i].toLower();
        if (letter.isLetterOrNumber() && taken.insert(letter).second)
            return caption.left(i) + QLatin1Char('&') + caption.mid(i);
    }
    return caption;
}

} // namespace

void assignMnemonics(QMenuBar* bar) {
    std::set<QChar> taken;
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu())
            menu->setTitle(withMnemonic(menu->title(), taken));
}

void assignMnemonics(QMenu* menu) {
    std::set<QChar> taken;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && !action->data().isValid() && action->isVisible())
            action->setText(withMnemonic(action->text(), taken));
}

} // namespace lumivara::ui
