/*
 * Fills the popup's list area with the favourite-card options and routes a touched row's id to
 * select.
 */
#include "Classes/pelmora/parts/guild/basis/GuildFavoriteCardEditPopup.h"

#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"

void GuildFavoriteCardEditPopup::setupSelectList() {
    if (!_listboxArea) return;
    ListboxView<GuildOption>* list = ListboxView<GuildOption>::create(_listboxArea->getContentSize());
    if (!list) return;
    list->setCellLoader(
        []() -> ListboxCell<GuildOption>* { return GuildOptionCellNode::createFromFileWithSprite(); });
    // Holds a plain pointer to the popup, so the list must not be touched after the popup is gone.
    list->setCallbackOnCellTouched([this](long long, const GuildOption& option) { select(option.optionId); });
    std::vector<GuildOption> rows = GuildOptionLogic::findGuildOptionList(GUILD_OPTION_GROUP_FAVORITE_CARD);
    list->resetRows(std::move(rows));
    _listboxArea->addChild(list);
}
