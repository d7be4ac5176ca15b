/*
 * Fills the frame of a coin event from the current event row and the data held by ConfigEvent.
 * dispData does nearly all the work and follows one of two forms: a split event shows both halves
 * with a coin count each, a plain one shows a single count. Both forms leave the current balance
 * in one variable, from which the number of affordable plays is worked out. The animation of the
 * remaining-count tab is started separately, when the scene transition has finished.
 */
#include "Classes/pelmora/parts/event/eventFrame/CoinEventFrameNode.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/event/eventFrame/EventFrameHalves.h"
#include "Classes/pelmora/parts/gacha/event/GachaSubInfoTab.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

namespace {

std::string comma(long long value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}

std::string coinImage(long long itemId) {
    return PelmoraResourceUtil::getJewelImagePath(MItemCustomDao::selectValidById(itemId),
                                                  PelmoraResourceUtil::JEWEL_IMAGE_SMALL);
}

} // namespace

CoinEventFrameNode* CoinEventFrameNode::createNode() {
    // A layout whose root is of another class is treated like one that failed to load: it is
    // logged and the result is null.
    auto* frame = dynamic_cast<CoinEventFrameNode*>(PartsBase::loadUI(kLayout));
    if (!frame)
        engine::log(engine::LogLevel::Error, "CoinEventFrameNode: %s does not load as a frame", kLayout);
    return frame;
}

void CoinEventFrameNode::onEnterTransitionDidFinish() {
    PartsBase::onEnterTransitionDidFinish();
    // Started only now so that it is not played while the transition is still running; a layout
    // without this tab is skipped.
    if (auto* tab = dynamic_cast<GachaSubInfoTab*>(getObject("node_remain"))) tab->doEnteredAnimation();
}

engine::SEL_CCControlHandler CoinEventFrameNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<CoinEventFrameNode> kButtons[] = {
        {"onClickedGachaButton", &CoinEventFrameNode::onClickedGachaButton},
        {"onClickedEventStoryButton", &CoinEventFrameNode::onClickedEventStoryButton},
        {"onClickedRewardListButton", &CoinEventFrameNode::onClickedRewardListButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void CoinEventFrameNode::dispData() {
    ConfigEvent* event = ConfigEvent::getInstance();
    const MPlanEvent& row = eventframe::currentEvent();
    // A base id other than 0 marks a split event, and the row whose own id equals the base is the
    // first half. With base 500, row 500 is the first half and row 501 the second.
    const bool split = row.basePlanEventId != 0;
    const bool firstHalf = row.planEventId == row.basePlanEventId;
    if (split) {
        // Names are placed by half, not by which one is current: during the second half the
        // sibling's name goes into the first label.
        const MPlanEvent& sibling = eventframe::siblingOf(row);
        setText("firstHalfName", firstHalf ? row.halfName : sibling.halfName);
        setText("secondHalfName", firstHalf ? sibling.halfName : row.halfName);
    } else {
        runAnimationsForSequenceNamed("single_line", 0);
    }

    const int remain = event->getRemainGachaConditionCount();
    // Exactly one of the two nodes is visible. A count of 0 or below means that nothing remains
    // and shows the completed one.
    setNodeVisible("node_remain", remain > 0);
    setNodeVisible("node_complete", remain <= 0);
    if (auto* tab = dynamic_cast<GachaSubInfoTab*>(getObject("node_remain")); tab && remain > 0)
        tab->setDispData(static_cast<GameObjectType>(event->getNextObjectType()), event->getNextObjectId(),
                         event->getNextObjectNum(), remain);

    long long coins = 0;
    if (split) {
        const engine::ValueMap& status = event->getCoinEventStatusDto();
        const engine::ValueMap& first = getDataMap(status, "firstCoinCountDto");
        const engine::ValueMap& second = getDataMap(status, "secondCoinCountDto");
        setText("txt_event_first_coin_count", comma(getDataLL(first, "count")));
        setImg("ico_first_gacha_coin", coinImage(getDataLL(first, "itemId")));
        setText("txt_event_second_coin_count", comma(getDataLL(second, "count")));
        setImg("ico_second_gacha_coin", coinImage(getDataLL(second, "itemId")));
        // Both counts are displayed, but only the coins of the running half count towards the
        // plays.
        coins = getDataLL(firstHalf ? first : second, "count");
    } else {
        // No coin entry in the reply: no coins and the layout's icon.
        const engine::ValueVector& items = event->getUserItemList();
        // Only the first entry is used, and its type is checked before it is read as a map;
        // anything else falls back to the shared _retMap.
        const engine::ValueMap& held = !items.empty() && items.front().getType() == engine::Value::Type::MAP
                                           ? items.front().asValueMap()
                                           : PartsBaseReader::_retMap;
        coins = getDataLL(held, "count");
        setText("txt_event_coin_count", comma(coins));
        if (!held.empty()) setImg("ico_gacha_coin", coinImage(getDataLL(held, "itemId")));
    }
    // The saturating division keeps INT64_MIN / -1 within range.
    if (const int cost = event->getOneExpendAmount(); cost != 0)
        setText("txt_gacha_playable_count", comma(saturate::div<std::int64_t>(coins, cost)));

    // Loaded only for events with a story; an icon layout that does not load is passed over and
    // the rest of the frame stays as filled.
    if (event->getStoryFlg()) {
        if (engine::Node* icon = PartsBase::loadUI("ccbi/parts/anim/gacha/StoryIcon1"))
            addChildObject("node_storyicon", icon);
    }
}
