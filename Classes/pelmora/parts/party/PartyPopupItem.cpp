/*
 * Fills the popup either with reward slots or with a plain message, then carries it from its
 * button press to its removal. setDispData reads each reward map through describe, which picks a
 * picture and a text by the reward's type, and writes them into the layout's numbered nodes. Both
 * fill functions hide nodes and neither shows them again, so one popup takes one of them, once. A
 * press runs the stored callback and then hide; the finished "end" timeline takes the popup off
 * its parent.
 */
#include "Classes/pelmora/parts/party/PartyPopupItem.h"

#include <algorithm>
#include <cstdint>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/SafePathJoin.h"

using R = PartsBaseReader;

namespace {

// A reward's picture and text; an empty picture leaves the slot's own. Image ids of the
// master data are joined under "images/ui/" only when they stay inside it; an item without
// one shows "images/ui/" itself.
struct Shown {
    std::string image;
    std::string text;
};

// The caller passes the time in, so all rewards of one popup are judged at the same moment. An
// unknown type gives two empty strings, and the slot then keeps what the layout put there.
Shown describe(const engine::ValueMap& reward, std::int64_t now) {
    const int count = R::getDataInt(reward, "count");
    switch (R::getDataInt(reward, "objectType")) {
    case 1: {
        engine::ValueMap card = R::getDataMap(reward, "mCard");
        // The card may sit directly in the reward or one level down, under "master"; the nested
        // one is read when the direct one is empty.
        if (card.empty() && reward.count("master"))
            card = R::getDataMap(R::getDataMap(reward, "master"), "mCard");
        const MCard& row = MCardDao::selectById(R::getDataLL(card, "cardId"));
        return {PelmoraResourceUtil::getCardImagePath(row.cardId, 1),
                partytext::format("02238", row.name, count)};
    }
    case 2: {
        const std::int64_t itemId = R::getDataLL(R::getDataMap(reward, "mItem"), "itemId");
        const MItem* item = &MItemDao::selectById(itemId);
        // The window counts when both dates are filled, and both ends belong to it: with 100 to
        // 200, a time of 200 still shows the item and 201 does not. Outside it the pointer moves
        // to the shared empty row, which then supplies the image id and item id below.
        if (!item->validStartDate.empty() && !item->validEndDate.empty() &&
            (now > DateUtil::timeValueOf(item->validEndDate) ||
             now < DateUtil::timeValueOf(item->validStartDate)))
            item = &MItemDao::NullObject;
        // The empty row of an expired item has no image id: its picture is the folder itself.
        std::string image = "images/ui/";
        if (!item->itemImageId.empty() && !SafePathJoin::join("images/ui/", item->itemImageId, image)) {
            engine::log(engine::LogLevel::Warn,
                        "PartyPopupItem: item %lld's image id stays outside the images",
                        static_cast<long long>(item->itemId));
            image.clear();
        }
        return {image, PelmoraResourceUtil::createItemNameAndCountString(GameObjectType::Item, count,
                                                                         item->itemId, "", false)};
    }
    case 3:
    case 6:
        return {"images/ui/ite_90000002.png", partytext::format("02236", count)};
    case 5:
        return {"images/ui/ite_90000001.png", partytext::format("02237", count)};
    case 9:
        return {"images/ui/ite_90000003.png", partytext::format("02235", count)};
    case 999:
        return {"images/ui/ite_90000001.png", partytext::format("10324", count)};
    default:
        return {};
    }
}

} // namespace

PartyPopupItem* PartyPopupItem::create() {
    return engine::createAutoreleased<PartyPopupItem>();
}

void PartyPopupItem::onEnter() {
    PartsBase::onEnter();
    PelmoraSoundManager::getInstance()->playSE("13013", false, 0.0f);
}

// The null test comes first because a std::string cannot be built from null. The removal may free
// the popup, so nothing follows it.
void PartyPopupItem::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void PartyPopupItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // Disabled before the callback runs, so a second tap cannot run it again while the popup
    // hides.
    button->setEnabled(false);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The callback may take the popup off its parent (its last reference) or set another
    // callback: the popup is held and a copy runs, so the hide never touches freed memory.
    engine::RefPtr<PartyPopupItem> keep(this);
    if (Callback ok = _callbackOnOk) ok(this);
    hide(0);
}

void PartyPopupItem::setDispData(const std::string& title1, const std::string& title2,
                                 const engine::ValueVector& rewards) {
    setNodeVisible("node_msg", false);
    setText("txt_title1", title1);
    setText("txt_title2", title2);
    // Rewards past the third are dropped.
    const int n = std::min<int>(static_cast<int>(rewards.size()), 3);
    if (n < 1) return;
    if (n == 1) {
        setNodePosition("node_item1", getNodePositionX("node_item2"), getNodePositionY("node_item2"));
        for (const char* name : {"node_item2", "node_item3", "txt_item2", "txt_item3"})
            setNodeVisible(name, false);
    } else if (n == 2) {
        // Each node moves half way to its right neighbour: slots at 100, 200 and 300 become 150
        // and 250. node_item1 goes first because it needs the old place of node_item2; the other
        // way round it would land at 175.
        setNodePositionX("node_item1", (getNodePositionX("node_item1") + getNodePositionX("node_item2")) / 2);
        setNodePositionX("node_item2", (getNodePositionX("node_item2") + getNodePositionX("node_item3")) / 2);
        setNodeVisible("node_item3", false);
        setNodeVisible("txt_item3", false);
    }
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (int i = 1; i <= n; ++i) {
        const engine::Value& entry = rewards[static_cast<std::size_t>(i - 1)];
        // An entry that is not a map leaves its slot untouched, and later rewards do not move up.
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const Shown shown = describe(entry.asValueMap(), now);
        const std::string suffix = std::to_string(i);
        if (!shown.image.empty()) setImg("img_item" + suffix, shown.image);
        if (!shown.text.empty()) setText("txt_item" + suffix, shown.text);
    }
}

void PartyPopupItem::setDispDataMdsg(const std::string& title1, const std::string& title2,
                                     const std::string& message) {
    setNodeVisible("node_item", false);
    setNodeVisible("node_content", false);
    setText("txt_title1", title1);
    setText("txt_title2", title2);
    setText("txt_msg", message);
}
