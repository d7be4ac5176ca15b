/*
 * Shows a country's badge progress as a gauge and fills up to three places with reward cells. The
 * popup is loaded from its layout, which binds the nodes, and is then given a status and a reward
 * list. It loads a fresh cell for each reward of that country, and the cell works out from the
 * player's records whether the reward is obtained, still hidden or open. Cancelling is reported to
 * a callback once, and the popup does not close itself in that handler.
 */
#include "Classes/pelmora/parts/main/worldmap/BadgeGetRewardPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ItemBox.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"

namespace {

// The badge status and the quest play status are separate columns that both use 2 for the finished
// state.
constexpr int kObtained = 2;
constexpr int kCleared = 2;
constexpr int kObjectCard = 1;
constexpr int kObjectStyle = 15;
constexpr int kObjectMemoryPiece = 16;
// Added to a text line's y position when the second name line is not shown.
constexpr float kLineLift = 9.0f;

// The slot holds its own reference. A node of the wrong type empties it and returns false, so the
// reader is told that the binding failed.
template <class T> bool bindAs(engine::RefPtr<T>& slot, engine::Node* node) {
    slot = dynamic_cast<T*>(node);
    return slot.get() != nullptr;
}

// Works from the current position, so calls add up: a line at 20 goes to 29, and a second call
// would take it to 38. For that reason setupData should run once per freshly loaded cell.
void lift(PartsBase* part, const char* member) {
    part->setNodePositionY(member, part->getNodePositionY(member) + kLineLift);
}

} // namespace

// ---- one reward

BadgeGetRewardCell* BadgeGetRewardCell::create() {
    return engine::createAutoreleased<BadgeGetRewardCell>();
}

// Has three outcomes. An unknown badge hides the cell, a reward that is neither obtained nor
// revealed shows a placeholder, and the rest show the item with its name and count.
void BadgeGetRewardCell::setupData(const ConfigWorld::BadgeRewardInfo& info) {
    if (!MAreaGroupBadgeDao::isById(info.badgeId)) {
        setVisible(false);
        return;
    }
    const MAreaGroupBadge& badge = MAreaGroupBadgeDao::selectById(info.badgeId);
    setNodeVisible("get_img", false);
    setText("needed_badge_info", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02146"),
                                                       badge.clearNeedCount));
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // The existence check comes first, so a player without a status row for this badge simply
    // counts as not having obtained it.
    const bool obtained = TAreaGroupBadgeStatusDao::isById(account, info.badgeId) &&
                          TAreaGroupBadgeStatusDao::selectById(account, info.badgeId).status == kObtained;
    // A reward is revealed when its show-reward quest group does not exist, meaning there is no
    // condition, or when the player has cleared that group. A group without a play record keeps it
    // hidden.
    const bool revealed =
        !MQuestGroupDao::isById(badge.showRewardQuestGroupId) ||
        (TQuestGroupStatusDao::isById(account, badge.showRewardQuestGroupId) &&
         TQuestGroupStatusDao::selectById(account, badge.showRewardQuestGroupId).playStatus == kCleared);
    if (obtained) setNodeVisible("get_img", true);
    // An obtained reward is shown even if its quest group has not been cleared.
    if (!obtained && !revealed) {
        setNodeVisible("hidden_img", true);
        setNodeVisible("item", false);
        setText("item_name", CCINIParserManager::getInstance()->getCNLang("02147"));
        lift(this, "item_name");
        lift(this, "item_num");
        setNodeVisible("item_second_name", false);
        setNodeVisible("item_num", false);
        return;
    }
    setNodeVisible("hidden_img", false);
    setNodeVisible("item", true);
    if (auto* box = dynamic_cast<ItemBox*>(getObject("item"))) {
        // The flag is true for other kinds of object; a memory piece takes it from its own record,
        // and the same value fills both parameters of the item box.
        bool flag = true;
        if (info.objectType == kObjectMemoryPiece)
            flag = MemopiLogic::isMaterial(
                MMemoryPieceDao::selectById(static_cast<std::int64_t>(info.objectId)));
        box->setDispData(static_cast<GameObjectType>(info.objectType), static_cast<long>(info.objectId), flag,
                         flag);
        box->setKirakiraParticle(false);
        if (info.objectType == kObjectCard)
            box->setFrameImage("images/ui/fra_00010.png", engine::Vec2(0.87f, 0.87f));
    }
    setText("item_name", PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(info.objectType),
                                                            info.objectId, false));
    setText("item_num", PelmoraResourceUtil::createItemCountAndUnitString(
                            static_cast<GameObjectType>(info.objectType), info.count, info.objectId, false));
    // A card with a non-zero deckAssignType uses the second line for its short detail. This branch
    // and the style branch return early, so the name and count stay at their layout height.
    if (info.objectType == kObjectCard && MCardDao::selectById(info.objectId).deckAssignType != 0) {
        setNodeVisible("item_second_name", true);
        setText("item_second_name", MCardDao::selectById(info.objectId).shortDetail);
        return;
    }
    if (info.objectType == kObjectStyle) {
        setNodeVisible("item_second_name", true);
        setText("item_second_name", MPrinceStyleDao::selectById(info.objectId).styleName);
        return;
    }
    // With no second line to show, the name and count move by the line lift to use the space.
    setNodeVisible("item_second_name", false);
    lift(this, "item_name");
    lift(this, "item_num");
}

// ---- the popup

BadgeGetRewardPopup* BadgeGetRewardPopup::create() {
    return engine::createAutoreleased<BadgeGetRewardPopup>();
}

// Returns null if the layout has no popup at its root, so check the result before calling
// setDispData.
BadgeGetRewardPopup* BadgeGetRewardPopup::createPopup() {
    auto* popup = dynamic_cast<BadgeGetRewardPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->initRemovedOnClose();
    return popup;
}

BadgeGetRewardPopup::~BadgeGetRewardPopup() = default;

// Names meant for another target, or not listed here, go to the popup base.
bool BadgeGetRewardPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (target != this || !name) return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    const std::string n = name;
    if (n == "country_name_left_ico") return bindAs(countryNameLeftIcon, node);
    if (n == "country_name_right_ico") return bindAs(countryNameRightIcon, node);
    if (n == "country_name_txt") return bindAs(countryNameText, node);
    if (n == "img_bar_gage") return bindAs(gaugeBar, node);
    if (n == "txt_gage") return bindAs(gaugeText, node);
    if (n == "node_complete") return bindAs(completeNode, node);
    // Layout names count from 1 and the array from 0, so node_reward1 fills index 0 and
    // node_reward3 index 2.
    for (int i = 0; i < 3; ++i)
        if (n == "node_reward" + std::to_string(i + 1)) {
            rewardNodes[static_cast<std::size_t>(i)] = node;
            return node != nullptr;
        }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler BadgeGetRewardPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<BadgeGetRewardPopup> kButtons[] = {
        {"onClickedCancelButton", &BadgeGetRewardPopup::onClickedCancelButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Needs the layout nodes to be bound, but skips each one that is missing. It adds cells without
// removing earlier ones, so it is meant to be called once per popup.
void BadgeGetRewardPopup::setDispData(const AreaGroupStatusData& status,
                                      const std::vector<ConfigWorld::BadgeRewardInfo>& rewards) {
    float w = 0;
    if (countryNameText) {
        countryNameText->setString(MAreaGroupDao::selectById(status.areaGroupId).areaGroupName);
        // The width is read after the text is set, because the icons depend on it. A name 100 wide
        // puts them at -70 and 70, which is 20 beyond each end; without a text node they stand at
        // -20 and 20.
        w = countryNameText->getContentSize().width;
    }
    if (countryNameLeftIcon) countryNameLeftIcon->setPosition(engine::Vec2(-20 - w / 2, 0));
    if (countryNameRightIcon) countryNameRightIcon->setPosition(engine::Vec2(w / 2 + 20, 0));
    const bool complete = status.ownBadgeCount == status.totalBadgeCount;
    if (gaugeText) {
        // Two 32-bit numbers take at most 11 characters each, so with the slash and the terminator
        // 24 of the 32 bytes are enough.
        char text[32];
        std::snprintf(text, sizeof(text), "%d/%d", status.ownBadgeCount, status.totalBadgeCount);
        gaugeText->setString(text);
        gaugeText->setVisible(!complete);
    }
    if (completeNode) completeNode->setVisible(complete);
    // A country without badges draws an empty gauge.
    const float ratio = status.totalBadgeCount > 0 ? static_cast<float>(status.ownBadgeCount) /
                                                         static_cast<float>(status.totalBadgeCount)
                                                   : 0.0f;
    if (gaugeBar) {
        // Owning 3 of 4 badges scales the bar to 0.75. The cap keeps it within its full length if
        // the owned count exceeds the total.
        gaugeBar->setScaleX(std::min(ratio, 1.0f));
        gaugeBar->setScaleY(1.0f);
    }
    // Counts places used, not rewards read. If the first and third rewards belong to this country
    // and the second does not, they go to places 1 and 2. Matches beyond the last place are
    // dropped.
    std::size_t place = 0;
    for (const ConfigWorld::BadgeRewardInfo& info : rewards) {
        if (place >= rewardNodes.size()) break;
        if (!MAreaGroupBadgeDao::isById(info.badgeId) ||
            MAreaGroupBadgeDao::selectById(info.badgeId).areaGroupId != status.areaGroupId)
            continue;
        // The place is used up even if its node is missing, so that reward is skipped and the next
        // one keeps its own place.
        engine::Node* holder = rewardNodes[place++].get();
        if (!holder) continue;
        auto* cell = dynamic_cast<BadgeGetRewardCell*>(PartsBase::loadUI(BadgeGetRewardCell::kLayout));
        if (!cell) continue;
        cell->setupData(info);
        cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        holder->addChild(cell);
    }
}

// The sound plays on each tap, but the flag lets the callback run only for the first one.
void BadgeGetRewardPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    if (isCancelled) return;
    isCancelled = true;
    if (onCancel) onCancel(this);
}
