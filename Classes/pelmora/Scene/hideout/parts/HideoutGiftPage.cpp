/*
 * Draws a gift cell in one of three states and sets up to twelve cells into a page. A count of one
 * or more shows image and count; otherwise isReleased chooses between the silhouette and the lock.
 * setData has to follow loading, because onNodeLoaded saves the lock text it formats. A tap passes
 * the cell itself to tapCallback, so the receiver can read its record with getData.
 */
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftPage.h"

#include <cstring>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"

namespace {

// Image path and count text are both asked for with this type, so they refer to the same object.
constexpr int kGiftObjectType = 20;

} // namespace

HideoutGiftPageItem* HideoutGiftPageItem::create() {
    return engine::createAutoreleased<HideoutGiftPageItem>();
}

HideoutGiftPageItem* HideoutGiftPageItem::createFromCcb() {
    return dynamic_cast<HideoutGiftPageItem*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutGiftPageItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<HideoutGiftPageItem> kButtons[] = {
        {"btnEvent:", &HideoutGiftPageItem::btnEvent},
    };
    // Another target or a name outside the table goes on to the base class, which keeps its own
    // handlers reachable.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void HideoutGiftPageItem::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    // Saved because setData writes the finished text over the label; with the format kept here, a
    // second setData can still fill in another level.
    if (auto* lock = getObjectAs<engine::Label>("_lockLabel")) _lockFormat = lock->getString();
}

void HideoutGiftPageItem::setData(std::shared_ptr<HideoutGiftPageItemData> data) {
    // Null changes nothing: the earlier record and its display both stay.
    if (!data) return;
    _data = std::move(data);
    // Both branches set the same five nodes, so a cell can be given a new record and change from
    // any state to another without leftovers. A node added to one branch has to be set in the
    // other too.
    if (_data->hasCount < 1) {
        setNodeVisible("_itemSprite", false);
        setNodeVisible("_countLabelNode", false);
        setNodeVisible("_itemSpriteUnget", _data->isReleased);
        setNodeVisible("_itemSpriteLock", !_data->isReleased);
        setNodeVisible("_lockLabelNode", !_data->isReleased);
        // The layout's text is a format of one integer, checked before use.
        setText("_lockLabel", PelmoraFormat::format(_lockFormat, _data->needDearnessLevel));
        return;
    }
    setNodeVisible("_itemSprite", true);
    setImg(std::string("_itemSprite"), PelmoraResourceUtil::getObjectImagePath(
                                           static_cast<GameObjectType>(kGiftObjectType), _data->itemId));
    setNodeVisible("_itemSpriteUnget", false);
    setNodeVisible("_itemSpriteLock", false);
    setNodeVisible("_lockLabelNode", false);
    setNodeVisible("_countLabelNode", true);
    setText("_countLabel",
            PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(kGiftObjectType),
                                                              _data->hasCount, _data->itemId, false));
}

void HideoutGiftPageItem::btnEvent(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != kTouchUpInside) return;
    // A silhouette fails on the count and a locked gift on isReleased, so neither answers a tap.
    if (!_data || !_data->isReleased || _data->hasCount <= 0 || !tapCallback) return;
    tapCallback(this);
}

HideoutGiftPage* HideoutGiftPage::create() {
    return engine::createAutoreleased<HideoutGiftPage>();
}

HideoutGiftPage* HideoutGiftPage::createFromCcb() {
    return dynamic_cast<HideoutGiftPage*>(PartsBase::loadUI(kLayout));
}

void HideoutGiftPage::setDispData(const std::vector<HideoutGiftPageItem*>& items) {
    for (int i = 0; i < kMaxItemCount; ++i) {
        engine::Node* slot = getObject((PelmoraFormat::format("_pageItem[%d]", i)).c_str());
        if (!slot) continue;
        // A null entry hides its slot just as a missing one does. Five items show slots 0 to 4 and
        // hide 5 to 11.
        const bool filled = static_cast<std::size_t>(i) < items.size() && items[static_cast<std::size_t>(i)];
        slot->setVisible(filled);
        if (filled) slot->addChild(items[static_cast<std::size_t>(i)]);
    }
}
