/*
 * Fills a fixed row of numbered slots from the presents of one past date, then shows and spreads
 * as many slots as that date has kinds of present. setData drives the whole setup, and its steps
 * depend on their order: data into the slots, all slots hidden, the needed ones placed and shown.
 * The base class handles both buttons, and its _isDecided flag picks which of the two callbacks
 * runs on closing.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateHistoryDetailPopup.h"

#include <cstring>

#include "Classes/pelmora/Scene/hideout/parts/HideoutDateHistoryParts.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TAccountDatePresent.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"

namespace {
// Slots are numbered from 1, as in the layout: 3 gives "_dateHistoryItem[3]".
std::string slotName(int number) {
    return PelmoraFormat::format("_dateHistoryItem[%d]", number);
}
} // namespace

HideoutDateHistoryDetailPopup* HideoutDateHistoryDetailPopup::create() {
    return engine::createAutoreleased<HideoutDateHistoryDetailPopup>();
}

HideoutDateHistoryDetailPopup* HideoutDateHistoryDetailPopup::createFromCcb() {
    return dynamic_cast<HideoutDateHistoryDetailPopup*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutDateHistoryDetailPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    // Reminisce is the base's decision under another selector name, so it ends in the same closing
    // steps as in the other decision popups.
    static constexpr handlertable::Button<HideoutDecisionPopupBase> kButtons[] = {
        {"pressedReminisce:", &HideoutDecisionPopupBase::pressedDecision},
        {"pressedCancel:", &HideoutDecisionPopupBase::pressedCancel},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutDateHistoryDetailPopup::setData(std::shared_ptr<HideoutDateHistoryDetailPopupData> data) {
    _data = std::move(data);
    if (!_data || _data->datePresentList.empty()) return;
    setupAllItemData();
    hideAllItemNode();
    setupAllItemNodePositionAndVisible();
    // The label's text is both the format and the place for the result. After the first call the
    // placeholder is gone, so setData is meant to run once for each loaded popup.
    if (auto* title = getObjectAs<engine::Label>("_titleLabel"))
        title->setString(PelmoraFormat::format(title->getString(), _data->spotName));
    setImg("_memorySprite", PelmoraResourceUtil::getDateHistoryBackgroundPath(_data->backgroundName));
}

// A present's sequence number, not its place in the list, chooses its slot: number 2 fills slot 2
// even if it comes first. Presents that are null or have no matching slot are skipped.
void HideoutDateHistoryDetailPopup::setupAllItemData() {
    for (const std::shared_ptr<TAccountDatePresent>& present : _data->datePresentList) {
        if (!present) continue;
        const int seqNo = HideoutWork::getDatePresentSeqNo(present->characterId, present->dateSpotId,
                                                           present->dateTimeType, present->itemId);
        auto* item = getObjectAs<HideoutDateHistoryItem>(slotName(seqNo));
        if (!item) continue;
        auto data = std::make_shared<HideoutDateHistoryItemData>();
        data->itemId = present->itemId;
        data->presentNum = present->presentNum;
        data->receiveDate = present->presentReceiveDate;
        item->setData(data);
        // The data is read from the tapped cell, so the detail shows what the slot holds at that
        // moment.
        item->cellCallback = [this](HideoutDateHistoryItem* cell) {
            const std::shared_ptr<HideoutDateHistoryItemData>& shown = cell->getData();
            if (!shown) return;
            HideoutGiftDetailPopup* detail = HideoutGiftDetailPopup::createFromCcb();
            if (!detail) return;
            PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
            detail->setDataByDate(shown->itemId, shown->receiveDate, true);
            addChild(detail, kZOrder);
            detail->open();
        };
    }
}

// Clears the row first, because the next step only shows slots and never hides one.
void HideoutDateHistoryDetailPopup::hideAllItemNode() {
    for (int i = 1; i <= kSlotCount; ++i)
        setNodeVisible(slotName(i), false);
}

// The first present stands for the whole list, so all presents must share its spot and time of
// day. The count is of the kinds that can be given there, so a slot whose present has not been
// received is shown as well.
void HideoutDateHistoryDetailPopup::setupAllItemNodePositionAndVisible() {
    const std::shared_ptr<TAccountDatePresent>& first = _data->datePresentList.front();
    if (!first) return;
    const int n = HideoutWork::getDatePresentKindCount(first->dateSpotId, first->dateTimeType);
    for (int i = 1; i <= n; ++i) {
        engine::Node* slot = getObject((slotName(i)).c_str());
        if (!slot) continue;
        // Divides a width of 320 into n + 1 equal gaps and shifts the result left by 184. For n =
        // 3 the step is 80 and the slots lie at -104, -24 and 56; a single slot lies at -24.
        const float x = (320.0f / static_cast<float>(n + 1)) * static_cast<float>(i) - 184.0f;
        slot->setPositionX(x);
        slot->setVisible(true);
    }
}

// Hands out the callback of the chosen way and drops the other. Both members end up empty, so
// neither can run a second time and whatever they captured is released.
std::function<void()> HideoutDateHistoryDetailPopup::takeCloseCallback() {
    std::function<void()> callback = _isDecided ? std::move(_reminisceCallback) : std::move(_cancelCallback);
    _reminisceCallback = nullptr;
    _cancelCallback = nullptr;
    return callback;
}
