/*
 * Fills the login bonus screen for the current event and plays the step from today's reward to the
 * next one. build runs on entering and again after the transition, and each run hides the next
 * day's nodes and starts "in_timeline". When that timeline ends, onTimelineCompleted uncovers the
 * next reward and the quote, then picks an ending from the day count and the next bonus. _finished
 * is set at once when there is no next bonus, otherwise when "out_timeline" or "return_timeline"
 * ends.
 */
#include "Classes/pelmora/parts/logInBonus/total/TotalLoginBonus.h"

#include <string_view>

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"

namespace {

constexpr int kQuoteLineLength = 16;
constexpr int kFirstSituation = 1803;
constexpr int kSecondSituation = 1802;

} // namespace

namespace {
// Entry k is the step from slot k+1 to slot k+2, so index 2 is "ccb_cursor_3_4". Ten slots have
// nine steps between them; the tenth day has no entry because its move goes to the next row.
constexpr const char* kStepCursorNames[TotalLoginBonus::kSteps] = {
    "ccb_cursor_1_2", "ccb_cursor_2_3", "ccb_cursor_3_4", "ccb_cursor_4_5", "ccb_cursor_5_6",
    "ccb_cursor_6_7", "ccb_cursor_7_8", "ccb_cursor_8_9", "ccb_cursor_9_10"};

// Accepts null, so callers can pass bound members that the layout did not supply.
void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The first reward's icon and count, or nothing.
std::pair<std::string, int> firstOf(const BonusItemList& items, std::size_t index = 0) {
    // Covers an empty list as well as a missing second reward; callers recognise either by the
    // empty path and the count 0.
    if (items.size() <= index) return {"", 0};
    return {items[index].getIconFilePath(), items[index].count};
}
} // namespace

// The vector has its full size before any binding, so every step index is valid and an unbound
// step is simply null.
TotalLoginBonus::TotalLoginBonus() : _stepCursors(kSteps, nullptr) {}

TotalLoginBonus::~TotalLoginBonus() {
    // Releases the members bound in onAssignCCBMemberVariable. _prince is not among them: it is
    // created in build and belongs to its parent node.
    for (engine::Node*& cursor : _stepCursors)
        memberbinding::release(cursor);
    memberbinding::release(_nodeItemListNext);
    memberbinding::release(_nodeCursorMove);
    memberbinding::release(_nodeQuote);
    memberbinding::release(_cursor);
    memberbinding::release(_cursorNext);
    memberbinding::release(_itemList);
    memberbinding::release(_itemListNext);
    memberbinding::release(_itemToday);
    memberbinding::release(_itemTomorrow);
}

bool TotalLoginBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        for (int k = 0; k < kSteps; ++k)
            PELMORA_BIND_MEMBER(kStepCursorNames[k], _stepCursors[static_cast<std::size_t>(k)])
        PELMORA_BIND_MEMBER("node_item_list_next", _nodeItemListNext)
        PELMORA_BIND_MEMBER("node_cursor_move", _nodeCursorMove)
        PELMORA_BIND_MEMBER("node_quote", _nodeQuote)
        PELMORA_BIND_MEMBER("ccb_cursor", _cursor)
        PELMORA_BIND_MEMBER("ccb_cursor_next", _cursorNext)
        PELMORA_BIND_MEMBER("login_bonus_item_list", _itemList)
        PELMORA_BIND_MEMBER("login_bonus_item_list_next", _itemListNext)
        PELMORA_BIND_MEMBER("login_bonus_item_today", _itemToday)
        PELMORA_BIND_MEMBER("login_bonus_item_tomorrow", _itemTomorrow)
    }
    return LogInBonusBaseNode::onAssignCCBMemberVariable(target, name, node);
}

int TotalLoginBonus::dayIndexOf(int nowCount) {
    // Without the guard a count of 0 would give -1, because % keeps the sign. A count of 1 gives
    // 0, 10 gives 9 and 11 starts the next block at 0.
    return nowCount <= 0 ? 0 : (nowCount - 1) % 10;
}

// Makes one entry per day in the same order. A day without rewards still gets an entry, with count
// 0 and an empty path, so positions keep matching the day index.
std::vector<LoginBonusItemList::ItemInfo> TotalLoginBonus::entriesOf(const BonusDayList& days) {
    std::vector<LoginBonusItemList::ItemInfo> entries;
    for (const BonusItemList& day : days) {
        auto [path, count] = firstOf(day);
        entries.push_back({count, path});
    }
    return entries;
}

void TotalLoginBonus::onEnter() {
    LogInBonusBaseNode::onEnter();
    build(false);
}

void TotalLoginBonus::onEnterTransitionDidFinish() {
    LogInBonusBaseNode::onEnterTransitionDidFinish();
    build(true);
}

void TotalLoginBonus::build(bool second) {
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    const int d = dayIndexOf(e.nowCount);
    loginbonus::showEventBackground(*this, e);
    if (!e.titleImageId.empty()) setImg("img_title", findWithoutExcludedPath(e.titleImageId));
    setText("txt_date", e.loginBonusDate);
    setTextColor("txt_date", convertColor(static_cast<EventDateTextColorType>(e.eventDateTextColorType)));
    if (MCardDao::isById(e.listCardId)) {
        const std::int64_t style = e.listPrinceStyleId;
        // The style id wins if it is known either as a card or as a prince style; otherwise the
        // event's list card is drawn.
        const std::int64_t card =
            MCardDao::isById(style) || MPrinceStyleDao::isById(style) ? style : e.listCardId;
        // An unknown voice id falls back to face 1 instead of reading a row that does not exist.
        const int face = MVoiceDao::isById(e.voiceId) ? MVoiceDao::selectById(e.voiceId).charaFaceId : 1;
        // The second run's picture takes the first one's place: both at once would show him twice.
        if (_prince) _prince->removeFromParent();
        const int situation = second ? kSecondSituation : kFirstSituation;
        const float scale =
            second ? PrinceImageUtil::getImageScale(card, CardViewSituationType(situation), 1.0f) : 1.0f;
        _prince = loginbonus::addPrince(getObject("img_prince"), card, face, situation, scale);
        if (second) {
            // Only the second run chooses the backdrop: the black background and the curtain
            // exclude each other.
            const bool black =
                PrinceImageUtil::getBlackBackgroundFlg(card, CardViewSituationType(situation)) == 1;
            setNodeVisible("node_bk_background", black);
            setNodeVisible("node_curtain", !black);
        }
    }
    if (!e.dayBgImageId.empty()) setImg("img_bg_daycount", findWithoutExcludedPath(e.dayBgImageId));
    setText("txt_num_daycount", std::to_string(e.nowCount));
    const engine::Color3B dayColor = convertColor(static_cast<DayTextColorType>(e.dayTextColorType));
    setTextColor("txt_daycount", dayColor);
    setTextColor("txt_num_daycount", dayColor);
    auto [todayPath, todayCount] = firstOf(e.nowBonus);
    if (_itemToday) _itemToday->setData(todayPath, todayCount, false);
    // Only the second reward gets this extra place; a third or later one is not drawn here. With a
    // single reward the surrounding node is hidden and the item keeps its old data.
    if (auto* additional = dynamic_cast<LoginBonusItem*>(getObject("ccb_today_additional_item"))) {
        const bool two = e.nowBonus.size() >= 2;
        setNodeVisible("node_today_additional_item", two);
        if (two) {
            auto [path, count] = firstOf(e.nowBonus, 1);
            additional->setData(path, count, false);
        }
    }
    // The next day's nodes start hidden in both runs. setNextAdditionalItem relies on this, since
    // it returns early without hiding anything.
    setNodeVisible("node_tommorow_item", false);
    setShown(_itemTomorrow, false);
    setNodeVisible("node_tomorrow_additional_item", false);
    setNodeVisible("ccb_tomorrow_additional_item", false);
    if (!e.windowImageId.empty()) {
        setImg("img_frame", findWithoutExcludedPath(e.windowImageId));
        setImg("img_frame_next", findWithoutExcludedPath(e.windowImageId));
    }
    if (_itemList) {
        _itemList->setData(entriesOf(e.loginBonusList));
        // Takes the index from zero within the block, not the running count: day 13 passes 2.
        _itemList->grayOutObtainedItems(d);
    }
    setCursorPosition(d, false);
    setShown(_nodeItemListNext, false);
    setShown(_nodeCursorMove, false);
    setShown(_nodeQuote, false);
    runAnimationsForSequenceNamedTweenDuration("in_timeline", 0.f);
    setAnimCallback([this](const char* name) { onTimelineCompleted(name); });
}

// Slot names count from 1, so index 2 looks up "item_node_3". The slot's position is copied
// without conversion, so cursor and slot must lie in matching parent coordinates. A missing row,
// slot or cursor leaves everything where it was.
void TotalLoginBonus::setCursorPosition(int index, bool nextRow) {
    LoginBonusItemList* row = nextRow ? _itemListNext : _itemList;
    engine::Node* cursor = nextRow ? _cursorNext : _cursor;
    engine::Node* slot = row ? row->getObject(("item_node_" + std::to_string(index + 1)).c_str()) : nullptr;
    if (slot && cursor) cursor->setPosition(slot->getPosition());
}

void TotalLoginBonus::onTimelineCompleted(const char* name) {
    // A string_view must not be built from a null pointer, so a null name becomes an empty one
    // that matches no timeline.
    const std::string_view timeline(name ? name : "");
    if (timeline == "out_timeline" || timeline == "return_timeline") {
        _finished = true;
        return;
    }
    if (timeline != "in_timeline" || _logInBonusInfo.events.empty()) return;
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    const int n = e.nowCount;
    setNextItem();
    setNextAdditionalItem();
    setNextMessage();
    // Still inside the listed days: day 3 of 10 moves on to day 4 if there is a next bonus, and is
    // finished at once if not.
    if (n < static_cast<int>(e.loginBonusList.size())) {
        if (e.nextBonus.empty())
            _finished = true;
        else
            playMove();
    } else if (e.nextBonus.empty()) {
        // No next bonus past the list's end: no closing timeline is started, so the flag has to be
        // set here. setMoveCursor then leaves the resting cursor as the visible one.
        _finished = true;
        setShown(_cursor, false);
        setMoveCursor();
    } else if (n % 10 != 0) {
        // The count has passed the list size but is not at the end of a block: day 13 with ten
        // entries has remainder 3 and moves within the row.
        playMove();
    } else {
        // A full block, such as day 10 of 10 with a next bonus: the next row is filled and its own
        // cursor is put on the first slot.
        setShown(_cursor, false);
        setNextItems();
        setCursorPosition(0, true);
        runAnimationsForSequenceNamedTweenDuration("return_timeline", 0.f);
    }
    if (MVoiceDao::isById(e.nextVoiceId))
        PelmoraSoundManager::getInstance()->playVOICE(
            MVoiceDao::selectById(e.nextVoiceId).voiceFileId.c_str());
}

// The resting cursor gives way to the step cursor that setMoveCursor picks; _finished waits for
// the end of "out_timeline".
void TotalLoginBonus::playMove() {
    setShown(_cursor, false);
    setMoveCursor();
    runAnimationsForSequenceNamedTweenDuration("out_timeline", 0.f);
}

void TotalLoginBonus::setNextItem() {
    auto [path, count] = firstOf(loginbonus::currentEvent(_logInBonusInfo).nextBonus);
    // The empty path is tested first, so no texture is requested for a missing reward. If loading
    // fails, the item and its surrounding node stay hidden together.
    const bool shown = !path.empty() && ImageManager::addTextureToCache(path);
    setShown(_itemTomorrow, shown);
    setNodeVisible("node_tommorow_item", shown);
    if (shown && _itemTomorrow) _itemTomorrow->setData(path, count, false);
}

void TotalLoginBonus::setNextAdditionalItem() {
    const BonusItemList& next = loginbonus::currentEvent(_logInBonusInfo).nextBonus;
    // A second reward with count 0 is treated like no second reward.
    if (next.size() < 2 || next[1].count == 0) return;
    auto [path, count] = firstOf(next, 1);
    auto* item = dynamic_cast<LoginBonusItem*>(getObject("ccb_tomorrow_additional_item"));
    if (path.empty() || !item || !ImageManager::addTextureToCache(path)) return;
    setNodeVisible("node_tomorrow_additional_item", true);
    item->setVisible(true);
    item->setData(path, count, false);
}

void TotalLoginBonus::setNextMessage() {
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    // Uses the same card test as build, so the quote appears only for an event whose prince is
    // drawn.
    if (!MCardDao::isById(e.listCardId) || e.nextBonusMessage.empty()) return;
    std::string text = e.nextBonusMessage;
    // A message with its own line breaks keeps them; only an unbroken one is wrapped.
    if (text.find('\n') == std::string::npos) text = StrUtil::strInsertUTF8(text, "\n", kQuoteLineLength);
    setText("txt_quote", text);
    setShown(_nodeQuote, true);
}

void TotalLoginBonus::setMoveCursor() {
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    const int d = dayIndexOf(e.nowCount);
    if (e.nextBonus.empty()) {
        for (engine::Node* cursor : _stepCursors)
            setShown(cursor, false);
        setShown(_cursor, true);
        setShown(_nodeCursorMove, false);
    } else if (d < static_cast<int>(e.loginBonusList.size())) {
        for (int k = 0; k < kSteps; ++k)
            setShown(_stepCursors[static_cast<std::size_t>(k)], k == d);
        setShown(_nodeCursorMove, true);
    } else {
        setShown(_nodeCursorMove, false);
    }
}

void TotalLoginBonus::setNextItems() {
    if (_itemListNext)
        _itemListNext->setData(entriesOf(loginbonus::currentEvent(_logInBonusInfo).nextLoginBonusList));
}
