/*
 * Fills the cells of the date history and places them on a page. A cell loaded from its layout
 * takes a shared record through setData, which shows it in the nodes and keeps it, so that a later
 * tap can test the same record before the cell callback runs. Filled cells then go to the page's
 * setDispData, which hangs them into the layout's numbered slots.
 */
#include "Classes/pelmora/Scene/hideout/parts/HideoutDateHistoryParts.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "engine/2d/Label.h"

HideoutDateHistoryPageViewItem* HideoutDateHistoryPageViewItem::create() {
    return engine::createAutoreleased<HideoutDateHistoryPageViewItem>();
}

HideoutDateHistoryPageViewItem* HideoutDateHistoryPageViewItem::createFromCcb() {
    // The cast gives null when the layout yields no node or one of another class, so the result
    // needs a check before use.
    return dynamic_cast<HideoutDateHistoryPageViewItem*>(PartsBase::loadUI(kLayout));
}

void HideoutDateHistoryPageViewItem::setData(std::shared_ptr<HideoutDateHistoryPageViewItemData> data) {
    _data = std::move(data);
    // A null record still replaces the old one: the nodes keep what they showed, but a tap does
    // nothing any more.
    if (!_data) return;
    setNodeVisible("_defaultNode", !_data->hasMemories);
    setNodeVisible("_memoryNode", _data->hasMemories);
    if (_data->hasMemories) {
        setImg("_memorySprite", PelmoraResourceUtil::getDateHistoryBackgroundPath(_data->backgroundImage));
        if (auto* label = getObjectAs<engine::Label>("_countLabel"))
            label->setString(
                PelmoraFormat::format(label->getString(), _data->presentCount, _data->presentKindCount));
    }
    setNodeVisible("_complateFrame", _data->isComplete);
}

HideoutDateHistoryItem* HideoutDateHistoryItem::create() {
    return engine::createAutoreleased<HideoutDateHistoryItem>();
}

HideoutDateHistoryItem* HideoutDateHistoryItem::createFromCcb() {
    return dynamic_cast<HideoutDateHistoryItem*>(PartsBase::loadUI(kLayout));
}

void HideoutDateHistoryItem::setData(std::shared_ptr<HideoutDateHistoryItemData> data) {
    _data = std::move(data);
    // Without a present the image and label stay as the layout has them; isTappable refuses the
    // same records.
    if (!_data || _data->presentNum <= 0) return;
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(
                              static_cast<GameObjectType>(kDatePresentObjectType), _data->itemId));
    setText("_countLabel", PelmoraResourceUtil::createItemCountAndUnitString(
                               static_cast<GameObjectType>(kDatePresentObjectType), _data->presentNum,
                               _data->itemId, false));
}

HideoutDateHistoryPageView* HideoutDateHistoryPageView::create() {
    return engine::createAutoreleased<HideoutDateHistoryPageView>();
}

HideoutDateHistoryPageView* HideoutDateHistoryPageView::createFromCcb() {
    return dynamic_cast<HideoutDateHistoryPageView*>(PartsBase::loadUI(kLayout));
}

void HideoutDateHistoryPageView::setDispData(const std::vector<HideoutDateHistoryPageViewItem*>& cells) {
    for (int i = 0; i < getMaxItemCount(); ++i) {
        engine::Node* slot = getObject((PelmoraFormat::format("_pageItem[%d]", i)).c_str());
        if (!slot) continue;
        // The index is tested before the entry is read, and a null entry hides its slot like a
        // missing one. With four cells, slots 0 to 3 are shown and 4 to 8 hidden.
        const bool filled = i < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(i)];
        slot->setVisible(filled);
        if (filled) slot->addChild(cells[static_cast<std::size_t>(i)]);
    }
}
