#include "ui/TreePopupMenu.h"

#include "ui/Captions.h"

#include <initializer_list>
#include <utility>

namespace lumivara::ui {
namespace {

using ItemCaption = std::pair<PopupItem, MessageId>;
constexpr MessageId kNoCaption{0};

// The visible items of a node kind with their captions (the separator keeps
// none).
std::vector<ItemCaption> visibleItems(NodeKind kind, const PopupState& state) {
    const std::vector<ItemCaption> treeItems{
        {Separator, kNoCaption}, {Raggruppaselezione1, 97013_msg}, {Espandiselezione1, 97014_msg}};
    auto with = [&](std::initializer_list<ItemCaption> items) {
        std::vector<ItemCaption> all(items);
        all.insert(all.end(), treeItems.begin(), treeItems.end());
        return all;
    };
    switch (kind) {
    case NodeKind::GeneralData:
        return {{RicaricaSistema1, 4044_msg}, {RicaricaRivestimento1, 4045_msg}, {RicaricaMassetto1, 22222_msg},
                {RicaricaPassi1, 66689_msg}};
    case NodeKind::RoomsFolder:
        return state.projectHasRooms ? treeItems : with({{Nuovo1, 1741_msg}});
    case NodeKind::Root: return with({{FitCircuits, 99504_msg}});
    case NodeKind::Room:
        return {{Nuovo1, 1741_msg}, {Cancella1, 4372_msg}, {Cancellacircuitiselezionati1, 4373_msg},
                {Cambiatemperaturadimandata1, 66684_msg}, {FitCircuits, 99504_msg}};
    case NodeKind::ManifoldsFolder:
        return state.supplyTemperatureSet ? with({{Nuovo1, 3766_msg}}) : std::vector<ItemCaption>{};
    case NodeKind::Manifold:
        return {{Nuovo1, 3767_msg}, {Cancella1, 3768_msg}, {Cancellacircuitiselezionati1, 3852_msg},
                {Cambiatemperaturadimandata1, state.manifoldTypeFirst ? 66666_msg : 3316_msg},
                {FitCircuits, 99504_msg}};
    case NodeKind::Circuit: return with({{Nuovo1, 3767_msg}, {Cancella1, 3769_msg}});
    default: return treeItems;
    }
}

} // namespace

TreePopupMenu::TreePopupMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenu1"));
    const std::pair<const char*, const char*> designed[] = {
        {"Nuovo1", "Nuovo"},
        {"Cancella1", "Cancella"},
        {"Cancellacircuitiselezionati1", "Cancella circuiti selezionati"},
        {"Cambiatemperaturadimandata1", "Cambia temperatura di mandata"},
        {"RicaricaSistema1", "Ricarica sistema"},
        {"RicaricaRivestimento1", "Ricarica rivestimento"},
        {"RicaricaMassetto1", "Ricarica massetto"},
        {"RicaricaPassi1", "Ricarica Passi"},
        {"N1", ""},
        {"Raggruppaselezione1", "Raggruppa selezione"},
        {"Espandiselezione1", "Espandi selezione"},
        {"FitCircuits1", ""},
    };
    for (int i = 0; i < PopupItemCount; ++i) {
        QAction* action = i == Separator ? addSeparator() : addAction(QString::fromUtf8(designed[i].second));
        action->setObjectName(QString::fromLatin1(designed[i].first));
        items_[static_cast<std::size_t>(i)] = action;
    }
}

bool TreePopupMenu::prepare(NodeKind kind, const PopupState& state) {
    for (QAction* action : items_)
        action->setVisible(false);
    const std::vector<ItemCaption> visible = visibleItems(kind, state);
    // Item 3 on a manifold opens the supply-temperature window unless the
    // edition chooses the type first: without that window it is disabled.
    const bool item3Hooked = kind != NodeKind::Manifold || state.manifoldTypeFirst || state.supplyTemperatureWindow;
    for (const auto& [index, caption] : visible) {
        QAction* action = items_[index];
        action->setVisible(true);
        if (caption != kNoCaption)
            action->setText(messageText(caption));
        action->setEnabled(index != Cambiatemperaturadimandata1 || item3Hooked);
    }
    return !visible.empty();
}

} // namespace lumivara::ui
