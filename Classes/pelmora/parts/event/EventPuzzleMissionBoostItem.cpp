/*
 * Lets the player pick boosts for a puzzle mission, pay for them in one currency and start the
 * battle. The select popup groups the bonus effect rows by effect type and gives every group to
 * one item, which shows the row priced in the current currency. A tap on an item comes back to the
 * popup through a callback; the popup checks the remaining balance, flips the item's flag and then
 * recomputes costs and texts from those flags. Starting with a selection opens the confirmation as
 * a child popup, whose callback leads back to the select popup's own start callback.
 */
#include "Classes/pelmora/parts/event/EventPuzzleMissionBoostItem.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/SharedConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartialColorChangeLabel.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// One below the largest 32-bit int, so a popup added with it is drawn over siblings of lower
// order.
constexpr int kPopupZ = 2147483646;
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
constexpr const char* kTicketPopup = "not-enough-ticket-popup";
constexpr const char* kStonePopup = "not-enough-stone-popup";
constexpr const char* kConfirmPopup = "confirm-popup";

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// Buttons act when the finger lifts, whether it is still on the button or has slid off it.
bool released(unsigned int event) {
    return event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside;
}

// A null sender, or one that is not a node, gives an empty name, which matches none of the button
// names compared below.
std::string nameOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getName() : "";
}

// The ticket is not fixed: the running event's row names the item that serves as its ticket, so
// balance, messages and confirmation all follow the current event id.
const MItem& ticketItem() {
    return MItemCustomDao::selectValidById(
        MPuzzleEventDao::selectById(ConfigEvent::getInstance()->getEventId()).ticketItemId);
}

// Items 65 wide, 3.3333 apart from three on, centred on their node.
void layOut(const std::vector<engine::Node*>& nodes) {
    // With three nodes the width is 3 * 65 + 2 * 3.3333 = 201.6667, so the first x is 32.5 -
    // 100.8333 = -68.3333 and the next two are 0 and 68.3333. The 32.5 is half an item, because x
    // is the middle of a node and not its left edge. An empty list moves nothing.
    const float n = static_cast<float>(nodes.size());
    const float gap = nodes.size() >= 3 ? (n - 1.f) * 3.3333333f : 0.f;
    float x = 32.5f - (n * 65.f + gap) * 0.5f;
    for (engine::Node* node : nodes) {
        node->setPositionX(x);
        x += 68.333336f;
    }
}

// Builds a named popup and attaches it to the parent without opening it. The caller adds text and
// buttons and then calls open(). Returns null, with nothing attached, when the layout does not
// load as a PelmoraPopupBase.
PelmoraPopupBase* framePopup(engine::Node* parent, const char* name) {
    auto* popup = dynamic_cast<PelmoraPopupBase*>(PartsBase::loadUI("ccbi/parts/common/PelmoraPopupBase"));
    if (!popup) return nullptr;
    popup->initPopup();
    // keyBackClicked finds the popup again by this name.
    popup->setName(name);
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([popup] {
                           popup->removeAllChildren();
                           popup->removeFromParentAndCleanup(true);
                       }));
    parent->addChild(popup, kPopupZ);
    return popup;
}

} // namespace

// ---- the item

void EventPuzzleMissionBoostItem::setDispData(std::vector<MPuzzleBonusEffect> effects) {
    // New rows also reset the item to unselected and priced in tickets, which agrees with the
    // popup's initial _useStone of false.
    _effects = std::move(effects);
    _costType = PuzzleBonusCostType::Ticket;
    _useBoostItem = false;
    updateDispData();
}

// Returns a reference into _effects, valid until setDispData replaces the rows. If two rows share
// a cost type, the first one wins.
const MPuzzleBonusEffect& EventPuzzleMissionBoostItem::getUseBoostItem() const {
    for (const MPuzzleBonusEffect& row : _effects)
        if (row.costType == _costType) return row;
    return MPuzzleBonusEffectDao::NullObject;
}

// Redraws from the current flags and changes no selection. An id of 0 marks the empty row: this
// effect type has no price in the current currency, so the whole item is hidden until the currency
// is switched back.
void EventPuzzleMissionBoostItem::updateDispData() {
    const MPuzzleBonusEffect& row = getUseBoostItem();
    if (row.bonusEffectId == 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    setBtnimg("btn_item", std::string(_useBoostItem ? row.selectedEffectImg : row.effectImg).c_str());
    setNodeVisible("img_ticket", _costType == PuzzleBonusCostType::Ticket);
    setNodeVisible("img_stone", _costType == PuzzleBonusCostType::Stone);
    setText("txt_count", longToStringWithComma(row.costNum, false));
}

void EventPuzzleMissionBoostItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (nameOf(sender) == "btn_item") {
        if (!released(event)) return;
        se("11001");
        // The item does not flip its own flag, because only the popup knows the balance and can
        // refuse the selection.
        if (callbackOnClickItem) callbackOnClickItem(this);
        return;
    }
    PartsBase::btnEvent(sender, event);
}

// ---- the select popup

void EventPuzzleMissionBoostItemSelectPopup::setDispData() {
    // Reads the balances, builds the items and then refreshes the texts. Run it once per popup:
    // _items is appended to and not emptied first.
    const long long me = PlatformUtils::getAccountId<long long>();
    const TCoin& coin = TCoinDao::selectById(me);
    // One operand is widened before the addition, so the sum is computed in 64 bits.
    _stoneCount = static_cast<long long>(coin.coin) + coin.fCoin;
    _ticketCount = TUserItemDao::selectById(me, ticketItem().itemId).num;
    _stoneCost = _ticketCost = 0;
    // The map is ordered by key, so the items appear from left to right by ascending effect type.
    std::map<int, std::vector<MPuzzleBonusEffect>> groups;
    auto [it, end] = MPuzzleBonusEffectDao::selectAll();
    for (; it != end; ++it)
        groups[it->second.effectType].push_back(it->second);
    engine::Node* holder = getObject("node_boost_item");
    if (holder) {
        for (auto& [type, rows] : groups) {
            auto* item = dynamic_cast<EventPuzzleMissionBoostItem*>(
                PartsBase::loadUI(EventPuzzleMissionBoostItem::kLayout));
            if (!item) continue;
            item->setDispData(std::move(rows));
            item->callbackOnClickItem = [this](EventPuzzleMissionBoostItem* clicked) { onItem(clicked); };
            holder->addChild(item);
            _items.push_back(item);
        }
        // A second pass puts the marks behind the items in the holder's child order, so at equal z
        // order they are drawn on top. An item whose mark fails to load still works, as the marks
        // are looked up with find.
        for (EventPuzzleMissionBoostItem* item : _items)
            if (auto* mark = dynamic_cast<PartsBase*>(
                    PartsBase::loadUI("ccbi/parts/quest/puzzleMission/MissionItemActive"))) {
                mark->setVisible(false);
                holder->addChild(mark);
                _activeMarks[item] = mark;
            }
        std::vector<engine::Node*> nodes(_items.begin(), _items.end());
        layOut(nodes);
        // The marks are siblings of the items, not their children, so they have to copy the
        // position after the layout has set it.
        for (auto& [item, mark] : _activeMarks)
            mark->setPositionX(item->getPositionX());
    }
    updateDispData(nullptr);
}

void EventPuzzleMissionBoostItemSelectPopup::onItem(EventPuzzleMissionBoostItem* item) {
    const MPuzzleBonusEffect& row = item->getUseBoostItem();
    // What is left after the items already selected. With 5 tickets and a selected item costing 3,
    // 2 remain: an item costing 2 can be added, one costing 3 brings up the shortage popup.
    const long long remaining = _useStone ? _stoneCount - _stoneCost : _ticketCount - _ticketCost;
    // A selected item can be switched off whatever the balance is, so the flag is tested before
    // the price.
    if (item->isUseBoostItem() || row.costNum <= remaining) {
        item->setUseBoostItem(!item->isUseBoostItem());
        const bool selected = item->isUseBoostItem();
        // The flag has to be flipped before this call, which sums the costs from the flags; the
        // next tap relies on that sum. Deselecting passes null, so the placeholder returns even
        // while other items stay selected.
        updateDispData(selected ? item : nullptr);
        auto mark = _activeMarks.find(item);
        if (mark != _activeMarks.end()) {
            mark->second->setVisible(selected);
            if (selected) DispUtils::PartsRunSequenceNamed(mark->second, "");
        }
        return;
    }
    if (_useStone)
        viewNotEnoughStone();
    else
        viewNotEnoughTicket();
}

std::string EventPuzzleMissionBoostItemSelectPopup::descriptionOf(const MPuzzleBonusEffect& row) {
    std::string text = row.bonusText;
    const std::string mark = "<effect_val>";
    // The value goes in before the conversion below, so its digits are widened too. Only the first
    // marker is replaced.
    if (std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), PelmoraFormat::format("%d", row.effectVal));
    std::string out;
    bool inTag = false;
    // Works on bytes. Those from 0x80 up belong to multi-byte UTF-8 characters and are copied
    // unchanged, and unsigned char keeps them from comparing as negative.
    for (unsigned char c : text) {
        if (c == '<') inTag = true;
        const bool ascii = c < 0x80;
        const bool alnum =
            ascii && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
        if (!inTag && alnum) {
            // U+FF10.. for the full-width forms, in UTF-8.
            const unsigned code = 0xFF00u + (c - 0x20u);
            // The character '5' is 0x35, so the code is 0xFF15 and the three bytes are EF BC 95.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
        if (c == '>') inTag = false;
    }
    return out;
}

// The item passed in only decides which description is shown; null shows the placeholder. Costs,
// balances and the start label are worked out afresh from the items.
void EventPuzzleMissionBoostItemSelectPopup::updateDispData(EventPuzzleMissionBoostItem* item) {
    setNodeVisible("txt_item_desc_placeholder", item == nullptr);
    if (auto* desc = dynamic_cast<PartialColorChangeLabel*>(getObject("txt_item_desc"))) {
        desc->setVisible(item != nullptr);
        if (item) desc->setString(descriptionOf(item->getUseBoostItem()));
    }
    // Summing from zero on every refresh keeps the costs in step with the flags, with no separate
    // bookkeeping for select and deselect.
    _stoneCost = _ticketCost = 0;
    for (EventPuzzleMissionBoostItem* each : _items) {
        each->updateDispData();
        if (!each->isUseBoostItem()) continue;
        const MPuzzleBonusEffect& row = each->getUseBoostItem();
        (row.costType == PuzzleBonusCostType::Ticket ? _ticketCost : _stoneCost) += row.costNum;
    }
    setNodeVisible("img_check", _useStone);
    setText("txt_stone_count", longToStringWithComma(_stoneCount - _stoneCost, false));
    setText("txt_ticket_count", longToStringWithComma(_ticketCount - _ticketCost, false));
    setText("txt_start", lang(_stoneCost > 0 || _ticketCost > 0 ? "01860" : "01861"));
}

std::vector<int> EventPuzzleMissionBoostItemSelectPopup::getSelectedBonusEffectIdList() const {
    std::vector<int> ids;
    for (EventPuzzleMissionBoostItem* item : _items)
        if (item->isUseBoostItem()) ids.push_back(item->getUseBoostItem().bonusEffectId);
    return ids;
}

void EventPuzzleMissionBoostItemSelectPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // Once closing or started, the popup ignores further input, so a second tap can neither close
    // nor start it again.
    if (_popupState != 0) return;
    const std::string name = nameOf(sender);
    if (name == "btn_close" || name == "btn_checkbox" || name == "btn_start") {
        if (!released(event)) return;
    } else {
        PartsBase::btnEvent(sender, event);
        return;
    }
    if (name == "btn_close") {
        se("11002");
        _popupState = 1;
        hide(0);
    } else if (name == "btn_checkbox") {
        se("11001");
        _useStone = !_useStone;
        // Switching currency clears the selection, so selected items share one currency. The
        // confirmation depends on this when it judges the currency from a single id.
        for (EventPuzzleMissionBoostItem* item : _items) {
            item->setCostType(_useStone ? PuzzleBonusCostType::Stone : PuzzleBonusCostType::Ticket);
            item->setUseBoostItem(false);
        }
        for (auto& [item, mark] : _activeMarks)
            mark->setVisible(false);
        updateDispData(nullptr);
    } else {
        const std::vector<int> ids = getSelectedBonusEffectIdList();
        if (ids.empty()) {
            se("11003");
            // Set before the callback runs, so a tap that arrives during or after it is ignored.
            _popupState = 2;
            if (callbackOnStart) callbackOnStart(this);
            return;
        }
        se("11001");
        // The state stays 0 while the confirmation is open, so closing it returns to a popup that
        // still accepts taps and keeps its selection.
        auto* confirm = EventPuzzleMissionBoostItemSelectConfirmPopup::createFromCcb(ids);
        if (!confirm) return;
        confirm->setName(kConfirmPopup);
        confirm->setDispData(ids);
        confirm->callbackOnStart = [this] {
            // The battle (and what it spends) starts once, whichever confirmation starts it.
            if (_popupState == 2) return;
            _popupState = 2;
            if (callbackOnStart) callbackOnStart(this);
        };
        addChild(confirm, kPopupZ);
    }
}

void EventPuzzleMissionBoostItemSelectPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // The removal can destroy this object, so it is the last thing done here.
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void EventPuzzleMissionBoostItemSelectPopup::viewNotEnoughTicket() {
    PelmoraPopupBase* popup = framePopup(this, kTicketPopup);
    if (!popup) return;
    popup->addItemString(std::string(ticketItem().itemName) + lang("01862"), PartsBaseObj::_color3BMain,
                         kFont, 12);
    popup->addItemButtonGroupSettingsDefault(
        PopupCustomBtnSetting{lang("10001"), "", engine::CallFunc::create([popup] {
                                  se("11001");
                                  popup->close();
                              })});
    popup->open();
}

void EventPuzzleMissionBoostItemSelectPopup::viewNotEnoughStone() {
    PelmoraPopupBase* popup = framePopup(this, kStonePopup);
    if (!popup) return;
    popup->addItemString(lang("01863"), PartsBaseObj::_color3BMain, kFont, 12);
    popup->addItemButtonGroupSettings(
        {PopupCustomBtnSetting{lang("01864"), "images/ui/btn_00007.png", engine::CallFunc::create([popup] {
                                   se("11002");
                                   popup->close();
                               })},
         PopupCustomBtnSetting{lang("01865"), "images/ui/btn_00004.png", engine::CallFunc::create([] {
                                   se("11001");
                                   ApplicationManager::getInstance()->changeSceneExec(
                                       SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
                               })}},
        shared::kDefaultPopupButtonSize);
    popup->open();
}

void EventPuzzleMissionBoostItemSelectPopup::keyBackClicked() {
    // The back key goes to what lies on top: first a shortage popup, then the confirmation, and
    // only then this popup's own close button.
    for (const char* name : {kTicketPopup, kStonePopup})
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name))) {
            popup->execSingleButtonPressed();
            return;
        }
    if (auto* confirm =
            dynamic_cast<EventPuzzleMissionBoostItemSelectConfirmPopup*>(getChildByName(kConfirmPopup))) {
        confirm->keyBackClicked();
        return;
    }
    // Sent as a release on the button, so the sound, the state check and the hiding are those of a
    // real tap.
    if (engine::Node* close = getObject("btn_close")) btnEvent(close, kTouchUpInside);
}

// ---- the confirmation

EventPuzzleMissionBoostItemSelectConfirmPopup*
EventPuzzleMissionBoostItemSelectConfirmPopup::createFromCcb(const std::vector<int>& ids) {
    // The first id is enough, since a selection does not mix currencies. An empty list falls back
    // to the ticket layout.
    const bool stone =
        !ids.empty() && MPuzzleBonusEffectDao::selectById(ids.front()).costType == PuzzleBonusCostType::Stone;
    const char* layout = stone ? "ccbi/parts/event/EventPuzzleMissionBoostItemSelectConfirmPopupWithASCT"
                               : "ccbi/parts/event/EventPuzzleMissionBoostItemSelectConfirmPopup";
    auto* popup = dynamic_cast<EventPuzzleMissionBoostItemSelectConfirmPopup*>(PartsBase::loadUI(layout));
    if (!popup)
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionBoostItemSelectConfirmPopup: %s", layout);
    return popup;
}

// Shows the pictures of the chosen items and one total, e.g. costs of 3 and 2 appear as 5.
void EventPuzzleMissionBoostItemSelectConfirmPopup::setDispData(const std::vector<int>& ids) {
    std::vector<engine::Node*> sprites;
    long long sum = 0;
    engine::Node* holder = getObject("node_boost_item");
    for (int id : ids) {
        const MPuzzleBonusEffect& row = MPuzzleBonusEffectDao::selectById(id);
        const std::string image = row.selectedEffectImg;
        // An item without a picture is left out of the row, but its cost still counts in the sum
        // below.
        if (engine::Sprite* sprite = holder && !image.empty() ? engine::Sprite::create(image) : nullptr) {
            holder->addChild(sprite);
            sprites.push_back(sprite);
        }
        sum += row.costNum;
    }
    layOut(sprites);
    if (!ids.empty() &&
        MPuzzleBonusEffectDao::selectById(ids.back()).costType == PuzzleBonusCostType::Stone) {
        setText("txt_item", lang("01859"));
        setText("txt_count", PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(5),
                                                                               sum, 0, false));
    } else {
        const MItem& ticket = ticketItem();
        setText("txt_item", ticket.itemName);
        setText("txt_count", PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item, sum,
                                                                               ticket.itemId, false));
    }
}

void EventPuzzleMissionBoostItemSelectConfirmPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (_popupState != 0) return;
    const std::string name = nameOf(sender);
    if (name != "btn_close" && name != "btn_start") {
        PartsBase::btnEvent(sender, event);
        return;
    }
    if (!released(event)) return;
    if (name == "btn_close") {
        se("11002");
        _popupState = 1;
        hide(0);
        return;
    }
    se("11003");
    // This state belongs to the confirmation alone; the select popup sets its own in the callback.
    _popupState = 2;
    if (callbackOnStart) callbackOnStart();
}

void EventPuzzleMissionBoostItemSelectConfirmPopup::keyBackClicked() {
    if (engine::Node* close = getObject("btn_close")) btnEvent(close, kTouchUpInside);
}

void EventPuzzleMissionBoostItemSelectConfirmPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::string(sequence) == "end") removeFromParent();
}
