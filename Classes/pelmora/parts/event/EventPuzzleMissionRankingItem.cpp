/*
 * Fills one row of the ranking from an account entry and reports taps on its heart button. Nodes
 * arrive by name through onAssignCCBMemberVariable, and configureDispContent reaches them again by
 * the same names, so the two must agree. It also stores the account id and the send status in the
 * row. A tap hands the row itself to the callback.
 */
#include "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

engine::SEL_CCControlHandler EventPuzzleMissionRankingItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionRankingItem> kButtons[] = {
        {"onClickedHeartButton", &EventPuzzleMissionRankingItem::onClickedHeartButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return CoreCCBNode::onResolveCCBCCControlSelector(target, name);
}

bool EventPuzzleMissionRankingItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                              engine::Node* node) {
    if (target != this) return CoreCCBNode::onAssignCCBMemberVariable(target, name, node);
    // Unlike the popups, the row has no fields for its nodes; the result of the listed assignment
    // is returned as it is.
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void EventPuzzleMissionRankingItem::configureDispContent(
    const ConfigPuzzleMissionRanking::PuzzleMissionRankingAccountDto& entry) {
    setText("txt_name", entry.nickName);
    setText("txt_num", longToStringWithComma(entry.highScore, false));
    // Both rank displays are hidden first and one is shown again below, so filling the row a
    // second time cannot leave a medal beside a number.
    setNodeVisible("img_rank", false);
    setNodeVisible("txt_rank", false);
    static const char* kMedals[] = {"images/ui/ico_00112.png", "images/ui/ico_00113.png",
                                    "images/ui/ico_00114.png"};
    // Ranks 1 to 3 use the medal at index rank - 1, so rank 3 takes kMedals[2]. Everything else, 0
    // included, is written as a number; the range test also keeps the index inside the array.
    if (entry.ranking >= 1 && entry.ranking <= 3) {
        setImg("img_rank", kMedals[entry.ranking - 1]);
        setNodeVisible("img_rank", true);
    } else {
        setText("txt_rank", PelmoraFormat::format("%d", entry.ranking));
        setNodeVisible("txt_rank", true);
    }
    updateHeartButtonEnabled(entry.orbSendableStatus);
    // A style id of 1 or more replaces the leader card's picture. With style 0 and leader card
    // 1203, the picture of 1203 is shown.
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(
                             entry.princeStyleId >= 1 ? entry.princeStyleId : entry.leaderCardId, 1));
    // Attribute and rarity come from the leader card even when a style supplies the picture above.
    const MCard& card = MCardDao::selectById(entry.leaderCardId);
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    setNodeVisible("img_limit_break", entry.isLove);
    setNodeVisible("_dearnessLevelLabel", entry.dearnessLevel > 0);
    setText("_dearnessLevelLabel", PelmoraFormat::format("%d", entry.dearnessLevel));
    auto* stars = dynamic_cast<PrinceRarityStars*>(getObject("ccb_rare"));
    auto* limitStars = dynamic_cast<PrinceRarityStars*>(getObject("ccb_limit_break_rare"));
    // One of the two star parts is shown and gets the rarity; the other is hidden. If the chosen
    // part is absent from the layout, shown is null and the row has no stars rather than the wrong
    // kind.
    PrinceRarityStars* shown = entry.isLeaderLimitBreakMax ? limitStars : stars;
    if (stars) stars->setVisible(shown == stars);
    if (limitStars) limitStars->setVisible(shown == limitStars);
    if (shown) shown->setRarity(card.rare);
    _accountId = entry.accountId;
    // The player's own row has no heart button and gets the highlighted background, whose
    // animation is started only in that case.
    const bool own = _accountId == PlatformUtils::getAccountId<long long>();
    setNodeVisible("node_heart", !own);
    setNodeVisible("ccb_bg", own);
    if (own)
        if (auto* background = dynamic_cast<PartsBase*>(getObject("ccb_bg")))
            background->runAnimationsForSequenceNamed("Default Timeline", 0.f);
}

void EventPuzzleMissionRankingItem::updateHeartButtonEnabled(OrbSendableStatusType status) {
    // Any status other than 0 shows the disabled picture. The button itself is not switched off,
    // so taps still arrive.
    _status = status;
    setNodeVisible("img_heart_disable", status != 0);
}

void EventPuzzleMissionRankingItem::onClickedHeartButton(engine::Ref*, unsigned int) {
    // Without a callback the tap is silent, as the sound is played only when something will
    // follow. _status is not consulted here, so the callback runs for every status.
    if (!_heartCallback) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _heartCallback(this);
}

static const layoutmembers::Contract* membersOfEventPuzzleMissionRankingItem() {
    // Each entry pairs a layout name with the node type expected for it. The star parts and the
    // background are listed with their own classes, matching the casts in configureDispContent.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("txt_name", engine::Label),
        LAYOUT_MEMBER("txt_num", engine::Label),
        LAYOUT_MEMBER("img_prince", engine::Sprite),
        LAYOUT_MEMBER("txt_rank", engine::Label),
        LAYOUT_MEMBER("img_rank", engine::Sprite),
        LAYOUT_MEMBER("node_heart", engine::Node),
        LAYOUT_MEMBER("btn_heart", engine::ControlButton),
        LAYOUT_MEMBER("img_heart_disable", engine::Sprite),
        LAYOUT_MEMBER("img_limit_break", engine::Sprite),
        LAYOUT_MEMBER("img_attr", engine::Sprite),
        LAYOUT_MEMBER("ccb_rare", PrinceRarityStars),
        LAYOUT_MEMBER("ccb_limit_break_rare", PrinceRarityStars),
        LAYOUT_MEMBER("ccb_bg", PartsBase),
    };
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem", kMembers, false);
    return &kContract;
}
// Registration happens as this constant is initialised at program start; the value itself is not
// used here.
[[maybe_unused]] const bool kEventPuzzleMissionRankingItemRegistered =
    registerMemberContract<EventPuzzleMissionRankingItem>(&membersOfEventPuzzleMissionRankingItem);
