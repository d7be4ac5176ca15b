/*
 * Fills a fixed row of style icons from a list of ids and passes touches on to them. The layout
 * binds its items into _pageItems by name first; setStyleInfo then gives each bound item its id,
 * owned state and callback, and hides those left over. Touches go to each visible item in turn,
 * and the item that recognises a tap reports it through the page's own callback.
 */
#include "Classes/pelmora/parts/prince/style/PrinceStyleView.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

PrinceStyleView* PrinceStyleView::create() {
    return engine::createAutoreleased<PrinceStyleView>();
}

engine::SEL_CCControlHandler PrinceStyleView::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

bool PrinceStyleView::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        for (int i = 0; i < kItemCount; ++i) {
            char member[16];
            // The names run from "_pageItem[0]" to "_pageItem[4]", 12 characters plus the
            // terminator, which fits the 16 bytes. Names that match none of them go on to the base
            // class.
            std::snprintf(member, sizeof member, "_pageItem[%d]", i);
            if (std::string(name) != member) continue;
            memberbinding::bind(_pageItems[i], node, __FILE__, __LINE__);
            return true;
        }
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void PrinceStyleView::setStyleInfo(const std::vector<std::int64_t>& styleIds, std::int64_t selectedStyleId) {
    const std::int64_t accountId = PlatformUtils::getAccountId<long>();
    for (int i = 0; i < kItemCount; ++i) {
        PrinceStyleItem* item = _pageItems[i].get();
        // Slots the layout did not bind stay null and are skipped, but their id is skipped too:
        // ids belong to slots by index and do not move up.
        if (!item) continue;
        if (static_cast<std::size_t>(i) < styleIds.size()) {
            const std::int64_t id = styleIds[i];
            const bool owned = TUserPrinceStyleDao::isById(accountId, id);
            item->setVisible(true);
            item->setDispInfo(id, owned, id == selectedStyleId);
            // The new mark needs an owned style with a status below 2. Ownership is tested first,
            // so the user row is read only when it exists.
            item->setNodeVisible("ccb_new",
                                 owned && TUserPrinceStyleDao::selectById(accountId, id).status < 2);
        } else {
            item->setVisible(false);
        }
        // The page's callback is looked up at the moment of the tap, so it can be set or replaced
        // after this call. The lambda holds this, so the items must not receive taps once the page
        // is gone.
        item->setCallbackOnClicked([this](PrinceStyleItem* tapped) {
            if (_callbackOnClicked) _callbackOnClicked(tapped);
        });
    }
}

template <class F> void PrinceStyleView::forVisibleItems(F&& f) {
    for (const auto& item : _pageItems)
        if (item && item->isVisible()) f(item.get());
}

bool PrinceStyleView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    forVisibleItems([touch](PrinceStyleItem* item) { item->onTouchBegan(touch); });
    // True is returned even when no item was hit; the items remember for themselves whether they
    // are armed.
    return true;
}

void PrinceStyleView::onTouchMoved(engine::Touch* touch, engine::Event*) {
    forVisibleItems([touch](PrinceStyleItem* item) { item->onTouchMoved(touch); });
}

void PrinceStyleView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    forVisibleItems([touch](PrinceStyleItem* item) { item->onTouchEnded(touch); });
}

void PrinceStyleView::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    // Hidden items are included, unlike in the other handlers: an item hidden during a touch would
    // otherwise stay armed.
    for (const auto& item : _pageItems)
        if (item) item->onTouchCancelled(touch);
}
