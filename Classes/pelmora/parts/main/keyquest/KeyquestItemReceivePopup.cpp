/*
 * Turns the lists of a reward reply into the popup's text and picture. Both fill methods first add
 * up the amounts per item id, so an item listed several times is handled once, and then look up
 * the item row and the player's holding. The normal form only reads the stored items, while the
 * tutorial form also writes the rewards into them. Button presses reach the handlers through the
 * selector table and run the callbacks set by the caller. The layout has to be loaded before
 * either fill, as unbound nodes are skipped silently.
 */
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemReceivePopup.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/MDailyItemReceiveLimitDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupSupport.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

using keyquestpopup::text;

namespace {

// A map element's id given as text or as a number; 0 when it is neither.
std::int64_t idOf(const engine::ValueMap& map, const char* key) {
    // Text is parsed as base 10, and text that does not start with a number gives 0, so elements
    // without a usable id are counted together under id 0.
    auto it = map.find(key);
    if (it == map.end()) return 0;
    if (it->second.getType() == engine::Value::Type::STRING)
        return std::strtoll(it->second.asString().c_str(), nullptr, 10);
    return PartsBaseObj::getDataLL(map, key);
}

} // namespace

KeyquestItemReceivePopup* KeyquestItemReceivePopup::create() {
    return engine::createAutoreleased<KeyquestItemReceivePopup>();
}

KeyquestItemReceivePopup* KeyquestItemReceivePopup::createFromFile() {
    return keyquestpopup::readPopup<KeyquestItemReceivePopup>(kLayout);
}

// Releases every bound member (each field holds its reference) and drops both actions.
KeyquestItemReceivePopup::~KeyquestItemReceivePopup() = default;

bool KeyquestItemReceivePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    // name is tested before isSelectorButton because that passes it to strcmp, which must not get
    // null. Calls for another target go straight to the base class.
    if (target == this && name) {
        if (keyquestpopup::isSelectorButton(name)) return true;
        PELMORA_BIND_MEMBER("_receivedItemLabel", _receivedItemLabel)
        PELMORA_BIND_MEMBER("_itemImageSprite", _itemImageSprite)
        PELMORA_BIND_MEMBER("_infoButton", _infoButton)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void KeyquestItemReceivePopup::setInfoButtonVisible(bool visible) {
    keyquestpopup::setNodeVisible(_infoButton.get(), visible);
}

engine::SEL_CCControlHandler KeyquestItemReceivePopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* name) {
    // Each handler is listed with and without the trailing colon, so a layout may spell the
    // selector either way.
    static constexpr handlertable::Button<KeyquestItemReceivePopup> kButtons[] = {
        {"onClickedOkButton", &KeyquestItemReceivePopup::onClickedOkButton},
        {"onClickedOkButton:", &KeyquestItemReceivePopup::onClickedOkButton},
        {"onClickedInfoButton", &KeyquestItemReceivePopup::onClickedInfoButton},
        {"onClickedInfoButton:", &KeyquestItemReceivePopup::onClickedInfoButton},
    };
    return handlertable::find(kButtons, name);
}

void KeyquestItemReceivePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // Calling an empty std::function throws, so a press with no callback set does nothing. The
    // popup is not closed here.
    if (_onOk) _onOk();
}

void KeyquestItemReceivePopup::onClickedInfoButton(engine::Ref*, unsigned int) {
    if (_onInfo) _onInfo();
}

void KeyquestItemReceivePopup::showPicture(const MItem& item) {
    if (!_itemImageSprite) return;
    keyquestpopup::setPicture(_itemImageSprite.get(), resourcenames::join("images/ui/", item.itemImageId));
    _itemImageSprite->setVisible(true);
}

// Received amounts come from itemList and reserved ones from reservedList, joined by item id; the
// ordered map makes the lines within a group follow ascending ids. For example, 3 received and 2
// reserved gives a partial line, 0 and 2 a line for nothing received, 3 and 0 a full line.
void KeyquestItemReceivePopup::setDispData(const engine::ValueVector& itemList,
                                           const engine::ValueVector& reservedList) {
    constexpr int kItem = 2;
    // Counts from the reply are summed without wrapping.
    std::map<std::int64_t, std::pair<int, int>> counts; // item id -> received, reserved
    for (const engine::Value& v : itemList) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        // Objects of another kind are dropped here. reservedList has no such filter, so each map
        // in it counts as an item.
        if (PartsBaseObj::getDataInt(m, "o") != kItem) continue;
        saturate::addTo(counts[idOf(m, "i")].first, PartsBaseObj::getDataInt(m, "c"));
    }
    for (const engine::Value& v : reservedList) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        // An id found only in reservedList gets its entry here with 0 received, which is what puts
        // it in the not-received group below.
        saturate::addTo(counts[idOf(m, "itemId")].second, PartsBaseObj::getDataInt(m, "amount"));
    }
    std::string none, part, full;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    for (const auto& [itemId, c] : counts) {
        const MItem& item = keyquestpopup::shownItem(itemId);
        // The holding shown is what the item table says at this moment, not a sum of the two
        // lists, so the table must already be updated if the line is to include the new items.
        const int held = TUserItemDao::selectById(account, itemId).num;
        // An item with a daily limit uses a format that takes the holding and the maximum; any
        // other item's format takes the holding alone.
        const std::string heldLine =
            MDailyItemReceiveLimitDao::isById(itemId)
                ? PelmoraFormat::format(text("02153"), held,
                                        MDailyItemReceiveLimitDao::selectById(itemId).maxAmount)
                : PelmoraFormat::format(text("02154"), held);
        const auto [received, reserved] = c;
        if (reserved <= 0)
            full += PelmoraFormat::format(text("02155"), item.itemName, received) + heldLine + "\n";
        else if (received <= 0)
            none += PelmoraFormat::format(text("02158"), item.itemName) + text("02159") + heldLine + "\n";
        else
            part += PelmoraFormat::format(text("02156"), item.itemName) +
                    PelmoraFormat::format(text("02157"), received) + heldLine + "\n";
        // Each pass replaces the picture, so the one left showing belongs to the highest item id.
        showPicture(item);
    }
    // Nothing-received lines come first, then partial, then full, whatever the ids. With no
    // entries the label is emptied.
    keyquestpopup::setText(_receivedItemLabel.get(), none + part + full);
}

// Credits the rewards on each call, so it must run once per reward: a second call with the same
// list would add them again. Elements of one item are summed first, so its row is written once.
// With 5 held and rewards of 2 and 1 for the same id, the row is saved with 8.
void KeyquestItemReceivePopup::setTutorialDispData(const engine::ValueVector& rewards) {
    constexpr int kItem = 2;
    std::map<std::int64_t, int> sums;
    for (const engine::Value& v : rewards) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        if (PartsBaseObj::getDataInt(m, "o") != kItem) continue;
        saturate::addTo(sums[idOf(m, "i")], PartsBaseObj::getDataInt(m, "c"));
    }
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    for (const auto& [itemId, sum] : sums) {
        TUserItem row = TUserItemDao::selectById(account, itemId);
        // An account id of 0 marks that the player has no row for this item. A new row then gets
        // both ids filled in; adding to the returned one would save it without its owner.
        if (row.accountId == 0) {
            row = TUserItem();
            row.accountId = account;
            row.itemId = itemId;
            row.num = sum;
        } else {
            saturate::addTo(row.num, sum);
        }
        TUserItemDao::updateEntity(row);
    }
    // The map is ordered, so begin() is the lowest id; further items are credited but not named.
    // With no item rewards the label and picture stay as they were.
    if (!sums.empty()) {
        const auto& [itemId, sum] = *sums.begin();
        const MItem& item = keyquestpopup::shownItem(itemId);
        showPicture(item);
        if (_receivedItemLabel) {
            _receivedItemLabel->setString(PelmoraFormat::format(text("02160"), item.itemName, sum));
            _receivedItemLabel->setPositionY(-30);
        }
    }
    // Scale 0 hides the button independently of its visible flag, so a later
    // setInfoButtonVisible(true) does not bring it back.
    if (_infoButton) _infoButton->setScale(0);
}
