#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/hideout/HideoutWork.h"

HideoutPrinceSelectTableViewItem* HideoutPrinceSelectTableViewItem::create() {
    return engine::createAutoreleased<HideoutPrinceSelectTableViewItem>();
}

HideoutPrinceSelectTableViewItem* HideoutPrinceSelectTableViewItem::createFromCcb(
    ThumbnailViewItemDelegate* delegate) {
    return dynamic_cast<HideoutPrinceSelectTableViewItem*>(ThumbnailViewItem::createFromFile(kLayout, delegate));
}

HideoutPrinceSelectTableViewItem::HideoutPrinceSelectTableViewItem() {
    setButtonEnabled(true);
}

void HideoutPrinceSelectTableViewItem::setData(const std::shared_ptr<HideoutPrinceSelectTableViewItemData>& data) {
    if (!data) return;
    _data = data;
    setImg(std::string("_iconSprite"), PelmoraResourceUtil::getCardImagePath(_data->cardId, 1));
    setText("_nameLabel", _data->characterName);
    setText("_levelLabel", PelmoraFormat::format("%d", _data->dearnessLevel));
    const bool atLimit =
        _data->dearnessLevel == HideoutWork::getLimitDearnessLevelByCharacterId(_data->characterId);
    setTextColor("_levelLabel", atLimit ? PartsBaseObj::_color3BGreen : PartsBaseObj::_color3BWhite);
    setNodeVisible("_levelLabelNode", _data->isSelectable);
    setNodeVisible("_annotationNode", !_data->isSelectable);
    setNodeVisible("_blackNode", !_data->isSelectable);
}

void HideoutPrinceSelectTableViewItem::btnEvent(engine::ControlButton* button) {
    // A prince who cannot be chosen takes no tap at all.
    if (!_data || !_data->isSelectable) return;
    ThumbnailViewItem::btnEvent(button);
}
