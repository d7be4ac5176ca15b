/*
 * Fills one stamp card from the master rows and the player's push count, then animates the stamp a
 * draw has earned. setData picks the card's slots, hands one Parameter to the item of the same
 * index and ends by choosing the timeline; runStampAction later moves the gauge of a single slot
 * and, when that slot fills, stamps it and carries the rest to the next. The public type must be
 * set before setData, since it decides the title, the item mode, the info button and the timeline.
 * The two button handlers open popups on the running scene, using the ids setData stored.
 */
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCard.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/MStampCardDetailDao.h"
#include "Classes/pelmora/logic/StampGachaLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardListPopup.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Five below the largest 32-bit int, so both popups are drawn over scene children with a lower
// order.
constexpr int kStampPopupZOrder = 2147483642;
constexpr const char* kGaugeNode = "_gachaStampCardItemProgressGaugeNode";

// Scans the whole detail table and returns copies of the matching rows, or an empty vector if
// there are none. The sort by seq matters: setData places rows by their position in this vector,
// while runStampAction finds its item by seq - 1, and the two agree when seq runs 1, 2, 3 and so
// on.
std::vector<MStampCardDetail> slotsOf(std::int64_t stampCardId, int cardNumber) {
    std::vector<MStampCardDetail> slots;
    for (auto [it, end] = MStampCardDetailDao::selectAll(); it != end; ++it)
        if (it->second.stampCardId == stampCardId && it->second.cardNumber == cardNumber)
            slots.push_back(it->second);
    std::stable_sort(slots.begin(), slots.end(),
                     [](const MStampCardDetail& a, const MStampCardDetail& b) { return a.seq < b.seq; });
    return slots;
}

using cnlang::lang;

} // namespace

GachaStampCard* GachaStampCard::create() {
    return engine::createAutoreleased<GachaStampCard>();
}

GachaStampCard* GachaStampCard::createFromCcb() {
    return dynamic_cast<GachaStampCard*>(PartsBase::loadUI(kLayout));
}

GachaStampCard::~GachaStampCard() = default;

engine::SEL_CCControlHandler GachaStampCard::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<GachaStampCard> kButtons[] = {
        {"pressedStampCardList:", &GachaStampCard::pressedGachaStampList},
        {"pressedInfoButton:", &GachaStampCard::pressedInfoButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The label's text in the layout is itself the format string. It is kept here because setData
// overwrites the label with the formatted result, and a second setData needs the original again.
void GachaStampCard::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (auto* label = getObjectAs<engine::Label>("_stampPushCountLabel"))
        _pushCountFormat = label->getString();
}

// Looks the item up by name, so index 2 is "_gachaStampCardItem2". Gives null when the layout has
// no such item or it is of another class; callers check for that.
GachaStampCardItem* GachaStampCard::itemAt(int index) const {
    return dynamic_cast<GachaStampCardItem*>(getObject((kItemPrefix + std::to_string(index)).c_str()));
}

// Returns early, leaving the labels and items as they were, if the card has no pushes, no slots or
// too large a total. The stored ids are already replaced by the time the slots are checked.
void GachaStampCard::setData(const Parameter& p) {
    const MStampCard& row = MStampCardDao::selectById(p.stampCardId);
    const int pushes = row.stampPushCount;
    if (pushes <= 0) return;
    _informationId = row.informationId;
    _stampCardId = row.stampCardId;
    int number = p.displayCardNumber;
    const int progress = p.progressCount;
    std::vector<MStampCardDetail> slots = slotsOf(_stampCardId, number);
    if (slots.empty()) return;
    // The master's push count times the slots, in 64 bits: a card whose total would pass an
    // int (or wrap to 0 and divide by it) is shown like one with no pushes.
    const std::int64_t wide = static_cast<std::int64_t>(pushes) * static_cast<std::int64_t>(slots.size());
    if (wide <= 0 || wide > std::numeric_limits<int>::max()) return;
    const int total = static_cast<int>(wide);
    // With 5 pushes and 4 slots the total is 20: progress 20 on card 1 of 3 moves on to card 2,
    // whose slots then show empty. Progress 0 is excluded because 0 % 20 is also 0 and would skip
    // the first card. The last card has no successor, so it stays.
    if (type == GACHA_STAMP_CARD_PROGRESS && progress != 0 && progress % total == 0 &&
        number < row.loopNumber) {
        // The card shown has just been completed: the next one is the player's now.
        ++number;
        slots = slotsOf(_stampCardId, number);
        if (slots.empty()) return;
    }
    if (type == GACHA_STAMP_CARD_LIST) {
        std::string text = PelmoraFormat::format(lang("00514"), number);
        if (number == row.loopNumber) text += lang("03075");
        setText("_cardNumberLabel", text);
    } else {
        // In progress mode the title is counted from the pushes and not from displayCardNumber:
        // progress 23 with a total of 20 gives 1 + 1 = 2. The saturating add keeps a huge progress
        // with a total of 1 from overflowing.
        setText("_cardNumberLabel", PelmoraFormat::format(lang("00514"), saturate::add(progress / total, 1)));
    }
    setText("_stampPushCountLabel", PelmoraFormat::format(_pushCountFormat, pushes));
    // Index of the slot being filled. With 5 pushes, 4 slots and progress 13 this is 13 / 5 = 2:
    // slots 0 and 1 get 5, slot 2 gets 13 % 5 = 3 and slot 3 gets 0.
    const int current = (progress % total) / pushes;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        GachaStampCardItem* item = itemAt(static_cast<int>(i));
        if (!item) continue;
        const int index = static_cast<int>(i);
        GachaStampCardItem::Parameter slot;
        slot.object = GameObjectDto("", slots[i].gameObjectType, slots[i].objectId, slots[i].objectCount);
        slot.imageId = slots[i].objectImageId;
        slot.progress = index == current ? progress % pushes : index < current ? pushes : 0;
        slot.maximum = pushes;
        slot.reached = index <= current;
        // The type goes in first, because the item's setData reads it to choose between gauge and
        // timeline.
        item->setCardType(type);
        item->setData(slot);
    }
    setNodeVisible("_infoButtonNode", type == GACHA_STAMP_CARD_PROGRESS);
    runTimeLineForLayout();
}

// Works from the id setData stored. A second or third gacha parent in the master row selects the
// shared-stamp timeline.
void GachaStampCard::runTimeLineForLayout() {
    if (type == GACHA_STAMP_CARD_LIST) {
        runAnimationsForSequenceNamed("List", 0);
        return;
    }
    if (!MStampCardDao::isById(_stampCardId)) return;
    const MStampCard& row = MStampCardDao::selectById(_stampCardId);
    runAnimationsForSequenceNamed(
        row.gachaParentId2 > 0 || row.gachaParentId3 > 0 ? "Progress With Shared Stamp" : "Progress", 0);
}

// Both counts are running totals of pushes, not shares of one slot. The integer divisions give the
// number of filled slots before and after, so a rise means a slot was completed. With 10 pushes, 8
// to 13 goes from 0 to 1 and stamps; 3 to 6 stays at 0 and just sets the gauge to 6.
void GachaStampCard::runStampAction(int before, int after, std::int64_t stampCardId) {
    if (!MStampCardDao::isById(stampCardId)) return;
    const int pushes = MStampCardDao::selectById(stampCardId).stampPushCount;
    if (pushes <= 0) return;
    if (before / pushes < after / pushes) {
        // A total that lands exactly on a multiple is looked up by after, as with 7 to 10; one
        // that runs past it, as with 8 to 13, is looked up by before.
        const MStampCardDetail detail = StampGachaLogic::getMStampCardDetailByProgressCount(
            after % pushes == 0 ? after : before, stampCardId);
        const int slot = detail.seq - 1;
        GachaStampCardItem* item = itemAt(slot);
        if (!item) return;
        const std::size_t slotCount = slotsOf(stampCardId, detail.cardNumber).size();
        // The slot is this card's child and keeps the continuation: a plain pointer, or the
        // two would keep each other alive.
        item->startProgressAnimation(before, after, true, [this, stampCardId, after, slot, slotCount] {
            // Runs once the stamp timeline has ended. The surplus, 13 % 10 = 3 in the example,
            // goes to the following slot; after the last slot there is no item to carry it to.
            const int p = MStampCardDao::selectById(stampCardId).stampPushCount;
            if (p <= 0 || static_cast<std::size_t>(slot + 1) >= slotCount) return;
            if (GachaStampCardItem* next = itemAt(slot + 1)) {
                next->setNodeVisible(kGaugeNode, true);
                next->startProgressAnimation(0, after % p, false, nullptr);
            }
        });
        return;
    }
    const MStampCardDetail detail = StampGachaLogic::getMStampCardDetailByProgressCount(after, stampCardId);
    if (GachaStampCardItem* item = itemAt(detail.seq - 1)) {
        item->setNodeVisible(kGaugeNode, true);
        item->startProgressAnimation(0, after % pushes, false, nullptr);
    }
}

// The popup gets the card id alone and builds its own list of cards from it, so it does not depend
// on this card's progress.
void GachaStampCard::pressedGachaStampList(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    GachaStampCardListPopup* popup = GachaStampCardListPopup::createFromCcb();
    if (!popup) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(popup, kStampPopupZOrder);
    popup->setup(_stampCardId);
    popup->open();
}

void GachaStampCard::pressedInfoButton(engine::Ref*, unsigned int event) {
    // A non-null _informationPopup means one is still open, so a second press does nothing until
    // the close callback clears the field.
    if (event != kTouchUpInside || _informationId == 0 || _informationPopup) return;
    InformationPopup* popup = InformationPopup::createFromFile();
    _informationPopup = popup;
    if (!popup) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(popup, kStampPopupZOrder);
    popup->setName("InformationPopup");
    popup->setDelegate(networkDelegate);
    popup->showInformationDetail(_informationId, false, false, false);
    popup->openPopup();
    // The close callback writes to this card, which may have left the screen by then; the counted
    // reference held in the callback keeps it alive until that point.
    engine::RefPtr<GachaStampCard> keep(this);
    popup->setCallbackOnClosed([keep, popup] {
        popup->removeFromParent();
        keep->_informationPopup = nullptr;
    });
}
