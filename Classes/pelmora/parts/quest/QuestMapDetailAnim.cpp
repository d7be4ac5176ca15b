// The area map's progress animations: a newly opened area, an area icon that changed, the
// small prince figures on world-2 buttons with the player's jump-in, and the road bonus.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DetailAreaChangeLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/QuestMapDetailLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
const std::string& kApiRegisterAreaEffect = reqpath::ConfigAreaAnimation::registerAreaEffectStatus;
constexpr const char* kAreaAddLayout = "ccbi/parts/anim/country/AreaAdd";
constexpr const char* kIconChangeLayout = "ccbi/parts/anim/country/AreaIconChange";
constexpr const char* kTimeline = "Default Timeline";
// Tags 101 to 108 and 110 are looked up directly on an area button, while 109 is looked up inside
// one of the two holders, so a figure is reached in two steps: first the holder by 105 or 106,
// then the figure by 109.
constexpr int kTagAreaName = 101;
constexpr int kTagNextIcon = 103;
constexpr int kTagNewQuestBadge = 104;
constexpr int kTagHolderPlayer = 105;
constexpr int kTagHolderStory = 106;
constexpr int kTagNewAreaMark = 108;
constexpr int kTagFigure = 109;
constexpr int kTagCrown = 110;
// Seconds. showChibiJumpIn uses it both for the moves and for the pauses between them, so changing
// it shifts the whole jump-in together.
constexpr float kStep = 0.2f;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

engine::FiniteTimeAction* call(std::function<void()> f) {
    return engine::CallFunc::create(std::move(f));
}

void hideChild(engine::Node* button, int tag) {
    if (engine::Node* child = button->getChildByTag(tag)) child->setVisible(false);
}

engine::Node* holderOf(engine::Node* button, int tag) {
    return button ? button->getChildByTag(tag) : nullptr;
}

// Gives null for a missing holder, for a holder with no figure, and for a child under that tag
// that is not an AreaStorySDPrince, so callers need only one check.
AreaStorySDPrince* figureOf(engine::Node* holder) {
    return holder ? dynamic_cast<AreaStorySDPrince*>(holder->getChildByTag(kTagFigure)) : nullptr;
}

bool isPrinceCard(std::int64_t cardId) {
    return MCardDao::isById(cardId) || MPrinceStyleDao::isById(cardId);
}

// The holder is 40 wide, which is what the figure positions in setupChibiSelfy count on. With the
// anchor in the lower left corner, a vertical scale from 0 to 1 makes the figure grow upwards from
// its base instead of from its middle.
engine::Node* makeHolder(int tag) {
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(40, 40));
    holder->setAnchorPoint(engine::Vec2(0, 0));
    holder->setTag(tag);
    return holder;
}

// Adds without looking for a figure that is already there. A second call on the same holder would
// leave two children with the same tag, so showChibiJumpIn checks figureOf before it asks for a
// new figure.
AreaStorySDPrince* addFigure(engine::Node* holder, std::int64_t cardId, const engine::Vec2& position,
                             const QuestMapDetail::ChibiTapCallback& onTap) {
    AreaStorySDPrince* figure = holder ? AreaStorySDPrince::createNode() : nullptr;
    if (!figure) return nullptr;
    figure->setPosition(position);
    figure->setDispData(static_cast<long>(cardId), 1.3f, engine::Color3B(1, 1, 1));
    figure->setClearVisible(false);
    figure->setSpotVisible(false);
    figure->setTag(kTagFigure);
    figure->setCallbackOnClickedSerifButton(onTap);
    holder->addChild(figure);
    return figure;
}
} // namespace

// Walks the candidates in the order the DAO returns them and takes the first whose trigger quest
// has a status row for this account with playStatus 2. The row's existence is tested before it is
// read. When nothing matches, the result is a blank effect, not a null, so callers have to look at
// its contents.
MAreaEffect QuestMapDetail::currentAreaEffect(const MArea& area, std::int64_t now) const {
    const std::vector<MAreaEffect> candidates =
        MAreaEffectCustomDao::selectByAreaIdAndDateByPriority(area.areaId, now);
    for (const MAreaEffect& e : candidates)
        if (TQuestStatusDao::isById(accountId, e.triggerQuestId) &&
            TQuestStatusDao::selectById(accountId, e.triggerQuestId).playStatus == 2)
            return e;
    return MAreaEffect{};
}

MAreaEffect QuestMapDetail::previousAreaEffect(const MAreaEffect& effect, std::int64_t now) {
    // The lowest priority has no stage before it (and one lower would wrap around).
    if (effect.targetPriority == std::numeric_limits<int>::min()) return MAreaEffect{};
    // Only the priority exactly one below is asked for. An effect of priority 3 is compared with
    // the one of priority 2 for the same area; if the rows valid now are 3 and 1, the result is a
    // blank effect and setupAreaAnimationExec arms nothing.
    const std::vector<MAreaEffect> before = MAreaEffectCustomDao::selectByAreaIdAndPriorityAndDate(
        effect.targetAreaId, effect.targetPriority - 1, now);
    return before.empty() ? MAreaEffect{} : before.front();
}

// Decides which animations are due and arms them through the enable flags; nothing is played here.
// showIconChangeAnim and showNewAreaOpenedAnim read the flags later, so this has to run before
// them. With world2Type set the decision rests on the opened main quest area, otherwise on the
// account's area effect rows not yet viewed.
void QuestMapDetail::setupAreaAnimationExec() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (world2Type != 0) {
        const std::int64_t a = openMainQuestAreaId;
        // The area must be newly opened or differ from the one selected last, and lie in the group
        // on screen. With last selected area 12 and open area 13 the first test passes; with 12
        // and 12 it passes only if 12 is also newOpenedAreaId.
        if (a > 0 && (a == newOpenedAreaId || a != lastSelectedAreaId) &&
            MAreaDao::selectById(a).areaGroupId == quest->areaGroupId && hasAvailableShowNextQuest(a)) {
            addAreaParam.enable = true;
            addAreaAnimSetting();
        }
        return;
    }
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Looks the effect up together with the time, so a row outside its period comes back blank,
    // with areaEffectId 0, just like an id with no row.
    auto validEffect = [now](int id) {
        const std::vector<MAreaEffect> found = MAreaEffectCustomDao::selectByAreaEffectIdAndDate(id, now);
        return found.empty() ? MAreaEffect{} : found.front();
    };
    // Takes the first row of this account with viewStatus 0 whose effect is valid now and belongs
    // to the area group on screen. One row is handled per call; others keep their viewStatus and
    // can be found by a later call.
    const TAreaEffectStatus* found = nullptr;
    auto [begin, end] = TAreaEffectStatusDao::selectAll();
    for (auto it = begin; it != end && !found; ++it) {
        const TAreaEffectStatus& r = it->second;
        if (r.accountId != accountId || r.viewStatus != 0) continue;
        const MAreaEffect e0 = validEffect(r.areaEffectId);
        if (e0.areaEffectId == 0) continue;
        if (MAreaDao::selectById(e0.targetAreaId).areaGroupId != quest->areaGroupId) continue;
        found = &r;
    }
    if (!found) return;
    // Copied into the member because registerAreaEffectStatus needs the id after the animation has
    // ended, long after the pointer into the DAO's rows has gone out of scope.
    areaEffectStatus = *found;
    const MAreaEffect e = validEffect(areaEffectStatus.areaEffectId);
    if (e.areaEffectId == 0) return;
    if (TQuestStatusDao::selectById(accountId, e.triggerQuestId).playStatus != 2) return;
    const MAreaEffect p = previousAreaEffect(e, now);
    if (p.areaEffectId == 0) return;
    // The two stages are compared field by field, and both animations can be armed at once. If the
    // earlier stage has no icon image and areaIconVisible 0, and the new one has an image and 1,
    // the icon change and the area opening are both enabled.
    if (p.iconImageName.empty() && !e.iconImageName.empty()) iconChangeParam.enable = true;
    if (p.areaIconVisible == 0 && e.areaIconVisible == 1) {
        // The flag has to be set before the call, since the overload taking an effect returns at
        // once while it is false.
        addAreaParam.enable = true;
        addAreaAnimSetting(e);
    }
}

// Prepares the opening for the case where world2Type is set. The start callback and the
// switched-off buttons are in force from here until finishAreaAnim calls the end callback, so each
// path after this one has to reach finishAreaAnim.
void QuestMapDetail::addAreaAnimSetting() {
    if (openAreaEffectStartFunction) openAreaEffectStartFunction();
    if (allButtonEnableFunction) allButtonEnableFunction(false, true);
    const std::vector<std::int64_t> opened = ConfigQuest::getInstance()->getQuestOpenIdList();
    // Keeps the first effect of timing 4 whose trigger quest is among the opened ones. If there is
    // none, detailMapEffect is left as it was, and showNewAreaOpenedAnim goes straight to the area
    // animation when the DAO has no such effect.
    for (const MDetailMapEffect& e : QuestMapDetailLogic::getQuestMapDetailEffectByEffectTiming(4))
        if (std::find(opened.begin(), opened.end(), e.triggerQuestId) != opened.end()) {
            addAreaParam.detailMapEffect = e;
            break;
        }
    // Large enough for any id: 9 characters of prefix, at most 20 for a signed 64-bit number and
    // the terminator make 30.
    char name[48];
    std::snprintf(name, sizeof name, "btn_area_%lld",
                  static_cast<long long>(convertAreaIdToAreaBtnId(openMainQuestAreaId)));
    // May be null when the map has no such button. showAreaAnim then takes its path without the
    // animation.
    addAreaParam.targetButton = dynamic_cast<engine::ControlButton*>(getObject(name));
    if (engine::ControlButton* button = addAreaParam.targetButton) {
        hideChild(button, kTagNextIcon);
        hideChild(button, kTagNewQuestBadge);
    }
}

// Prepares the opening for world2Type 0 by hiding what revealNewArea shows later: the area's name
// and the road. If the area has no button number or no button, it returns early with the flag
// still set, and showNewAreaOpenedAnim still runs, so the background shown here is hidden again by
// finishAreaAnim.
void QuestMapDetail::addAreaAnimSetting(const MAreaEffect& effect) {
    if (!addAreaParam.enable) return;
    setNodeVisible("area_back_ground", true);
    auto number = areaBtnIdMap.find(effect.targetAreaId);
    if (number == areaBtnIdMap.end()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(
        getObject(("btn_area_" + std::to_string(number->second)).c_str()));
    if (!button) return;
    addAreaParam.targetButton = button;
    hideChild(button, kTagNextIcon);
    hideChild(button, kTagNewQuestBadge);
    addAreaParam.areaNameNode = button->getChildByTag(kTagAreaName);
    if (addAreaParam.areaNameNode) addAreaParam.areaNameNode->setVisible(false);
    // Shared with iconChangeAnimSetting: whichever of the two comes first moves the map, and the
    // other leaves the position alone. Without the flag a second move could undo the first.
    if (!isAreaAnimReserved) {
        const MArea& target = MAreaDao::selectById(effect.targetAreaId);
        addAreaIdList(target);
        changeMapPosition(ConfigQuest::getInstance()->areaGroupId, target, false, false);
        isAreaAnimReserved = true;
    }
    // The road is found through the quest that triggered the effect: quest, its group, that
    // group's area, that area's roadId. So it is the road of the area the trigger quest belongs
    // to, which need not be effect.targetAreaId.
    const MQuest& q = MQuestDao::selectById(effect.triggerQuestId);
    const MQuestGroup& g = MQuestGroupDao::selectById(q.questGroupId);
    char road[48];
    std::snprintf(road, sizeof road, "img_road_%lld",
                  static_cast<long long>(MAreaDao::selectById(g.areaId).roadId));
    addAreaParam.roadName = road;
    setNodeVisible(addAreaParam.roadName, false);
}

// Does nothing unless setupAreaAnimationExec has armed the icon change. It collects the images and
// name that showIconChangeAnim puts into the layout, then hides the button so that the old or new
// icon doesn't show beside the animated one.
void QuestMapDetail::iconChangeAnimSetting(engine::ControlButton* button, MArea area,
                                           const std::string& afterImage) {
    if (!iconChangeParam.enable || !button) return;
    iconChangeParam.areaId = area.areaId;
    iconChangeParam.position = convertToWorldSpace(button->getPosition());
    iconChangeParam.beforeCountryImage =
        PelmoraResourceUtil::getCheckImagePath("images/ui/", area.areaIconImageId);
    iconChangeParam.afterCountryImage = afterImage;
    iconChangeParam.areaName =
        DetailAreaChangeLogic::getAreaName(static_cast<long>(area.areaId), area.areaName);
    nextIconArea = area;
    if (!isAreaAnimReserved) {
        addAreaIdList(nextIconArea);
        changeMapPosition(ConfigQuest::getInstance()->areaGroupId, nextIconArea, false, false);
        isAreaAnimReserved = true;
    }
    setNodeVisible("area_back_ground", true);
    button->setVisible(false);
}

// Returns true only when the animation has really started. False means either that none was armed
// or that it could not be played, in which case the button has been shown again if it exists, so
// the caller may go on at once in both cases.
bool QuestMapDetail::showIconChangeAnim() {
    if (!iconChangeParam.enable) return false;
    setNodeVisible("area_back_ground", true);
    engine::Node* holder = getObject("node_area_effect");
    auto number = areaBtnIdMap.find(iconChangeParam.areaId);
    engine::Node* button = number == areaBtnIdMap.end()
                               ? nullptr
                               : getObject(("btn_area_" + std::to_string(number->second)).c_str());
    auto* part = holder && button ? dynamic_cast<PartsBase*>(PartsBase::loadUI(kIconChangeLayout)) : nullptr;
    if (!part) {
        // Without the animation the new icon shows at once and the map stays usable.
        engine::log(engine::LogLevel::Error, "QuestMapDetail: the icon change of area %lld cannot play",
                    static_cast<long long>(iconChangeParam.areaId));
        if (button) button->setVisible(true);
        setNodeVisible("area_back_ground", false);
        return false;
    }
    holder->setPosition(button->getPosition());
    part->setImg("before_country", iconChangeParam.beforeCountryImage);
    part->setImg("after_country", iconChangeParam.afterCountryImage);
    part->setText("before_label", iconChangeParam.areaName);
    part->setText("after_label", iconChangeParam.areaName);
    holder->setVisible(true);
    holder->addChild(part);
    part->setCallFuncCcb([](engine::Node*, PartsBase*) { playSE("17039"); });
    // If an area opening is still armed when the icon animation ends, the status is left for
    // finishAreaAnim to register. The flag is read at the end of the animation, not when it
    // starts.
    part->setAnimCallback([this](const char*) {
        if (!addAreaParam.enable) registerAreaEffectStatus();
    });
    part->runAnimationsForSequenceNamed(kTimeline, 0);
    return true;
}

bool QuestMapDetail::showNewAreaOpenedAnim() {
    if (!addAreaParam.enable) return false;
    // Cleared first, so a second call returns false and can't start the opening twice.
    addAreaParam.enable = false;
    if (world2Type == 0) {
        showAreaAnim();
        return true;
    }
    // The map moves after 0.5 s and the effect or the area animation starts at 1.0 s, which leaves
    // half a second between the start of the move and the opening.
    runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::DelayTime::create(0.5f), call([this] { moveToNewOpenedArea(); }),
        engine::DelayTime::create(0.5f), call([this] {
            const MDetailMapEffect& e = addAreaParam.detailMapEffect;
            if (MDetailMapEffectDao::isById(e.detailMapEffectId, e.priority))
                showDetailMapEffectAreaPointOpenAfterMove();
            else
                showAreaAnim();
        })}));
    return true;
}

// The area's own group is the configured one here, because setupAreaAnimationExec compared them
// before arming. The new area is added to the list before the map moves, the last selected one
// only afterwards.
void QuestMapDetail::moveToNewOpenedArea() {
    const MArea& r = MAreaDao::selectById(openMainQuestAreaId);
    addAreaIdList(r);
    changeMapPosition(r.areaGroupId, r, false, true);
    addAreaIdList(MAreaDao::selectById(lastSelectedAreaId));
}

void QuestMapDetail::showDetailMapEffectAreaPointOpenAfterMove() {
    const MDetailMapEffect& e = addAreaParam.detailMapEffect;
    // The target node is emptied as well as hidden, so parts left in it by an earlier effect don't
    // come back when it is shown again.
    if (engine::Node* moveTo = getObject(e.moveToNodeName.c_str())) {
        moveTo->setVisible(false);
        moveTo->removeAllChildren();
    }
    engine::Node* at = getObject(e.effectAddNodeName.c_str());
    if (!at) {
        // Without the node there is nothing to play the effect in, and no end callback would come,
        // so the chain is carried on by hand.
        showAreaAnim();
        return;
    }
    at->setVisible(true);
    DispUtils::PartsLoadUI(at, resourcenames::inside(resourcenames::kLayoutFolder, e.effectCcbPath).c_str(),
                           e.effectTimeLine, [this](PartsBase*) { showAreaAnim(); });
}

// Reached from the layout's callback in the middle of the animation, or directly when that can't
// play. A repeated call changes nothing more: the nodes are already visible, or the mark is
// already gone.
void QuestMapDetail::revealNewArea() {
    engine::ControlButton* button = addAreaParam.targetButton;
    if (world2Type == 0) {
        if (button) button->setVisible(true);
        setNodeVisible(addAreaParam.roadName, true);
        if (addAreaParam.areaNameNode) addAreaParam.areaNameNode->setVisible(true);
    } else if (button && dynamic_cast<engine::Sprite*>(button->getChildByTag(kTagNewAreaMark))) {
        button->removeChildByTag(kTagNewAreaMark);
    }
}

// Plays the opening on the button chosen by one of the two addAreaAnimSetting overloads. The
// background is shown here only when world2Type is set; for 0 it was already shown during
// preparation.
void QuestMapDetail::showAreaAnim() {
    if (world2Type != 0) {
        ConfigQuest::getInstance()->setHasNewOpenedArea(false);
        setNodeVisible("area_back_ground", true);
    }
    engine::Node* holder = getObject("node_area_effect");
    engine::ControlButton* button = addAreaParam.targetButton;
    auto* part = holder && button ? dynamic_cast<PartsBase*>(PartsBase::loadUI(kAreaAddLayout)) : nullptr;
    if (!part) {
        // Without the animation the area appears at once and the opening is finished here:
        // waiting for it would leave the map under "area_back_ground" with its buttons off.
        engine::log(engine::LogLevel::Error, "QuestMapDetail: the area opening cannot play");
        revealNewArea();
        finishAreaAnim(holder, nullptr);
        return;
    }
    holder->setPosition(button->getPosition());
    holder->setVisible(true);
    holder->addChild(part);
    // The three callbacks are set before the timeline is started, so one that fires early in it is
    // not lost.
    part->setCallFuncCcb([this](engine::Node*, PartsBase*) { revealNewArea(); });
    part->setCallFuncCcb2([](engine::Node*, PartsBase*) { playSE("17040"); });
    part->setAnimCallback([this, holder, part](const char*) { finishAreaAnim(holder, part); });
    // A layout without the timeline would never reveal the area nor end the opening, and the map
    // would wait for good: the area appears now and the opening ends on the next frame.
    if (DispUtils::PartsRunSequenceOrEnd(part, kTimeline,
                                         {.end = std::nullopt,
                                          .start = DispUtils::SequenceStart::kRun,
                                          .who = "QuestMapDetail's area opening"}))
        return;
    revealNewArea();
}

// The common end of the opening, with or without a layout; a null part just means there is nothing
// to remove. The order matters to the map: the end callback first, then the background is hidden,
// and last either the focus on the area or the registration of the viewed effect.
void QuestMapDetail::finishAreaAnim(engine::Node* holder, engine::Node* part) {
    if (holder && part) {
        // removeChild drops the parent's reference, which may be the last one. The extra reference
        // keeps the part, and the callback stored in it, alive until this block is left.
        engine::RefPtr<engine::Node> keep(part); // its own timeline callback is running
        holder->removeChild(part);
    }
    if (openAreaEffectEndFunction) openAreaEffectEndFunction();
    setNodeVisible("area_back_ground", false);
    if (world2Type != 0)
        showAreaFocusIn(false, true);
    else
        registerAreaEffectStatus();
}

// The pointer doubles as a lock: while a request is set, further calls return. So if the icon
// change and the area opening both end up here, only one request goes out. The id sent is the one
// setupAreaAnimationExec stored.
void QuestMapDetail::registerAreaEffectStatus() {
    if (areaEffectStatusRequest) return;
    areaEffectStatusRequest = new ConfigAreaAnimation();
    areaEffectStatusRequest->areaEffectId = areaEffectStatus.areaEffectId;
    areaEffectStatusRequest->setDelegate(this);
    areaEffectStatusRequest->sendTo(kApiRegisterAreaEffect, false, false);
}

void QuestMapDetail::setupChibiSelfy(engine::ControlButton* button, std::int64_t playerCardId,
                                     std::int64_t storyCardId, bool visible, ChibiTapCallback onTap) {
    if (!button) return;
    engine::Node* story = button->getChildByTag(kTagHolderStory);
    if (!story) {
        story = makeHolder(kTagHolderStory);
        // Only a newly made story holder is flattened, whereas the player holder is flattened on
        // each call with visible false. This lets showChibiJumpIn add the player to a button
        // without making a story figure already standing there vanish.
        if (!visible) story->setScale(1.0f, 0.0f);
        button->addChild(story);
    }
    engine::Node* player = button->getChildByTag(kTagHolderPlayer);
    if (!player) {
        player = makeHolder(kTagHolderPlayer);
        button->addChild(player);
    }
    if (!visible) player->setScale(1.0f, 0.0f);
    // The story figure needs a card id, while the player's may also be a prince style id.
    const bool storyCard = MCardDao::isById(storyCardId);
    const bool playerCard = isPrinceCard(playerCardId);
    if (storyCard && playerCard) {
        // Two figures stand 30 apart at x 5 and 35, one alone at 20, the middle of the 40-wide
        // holder.
        addFigure(story, storyCardId, engine::Vec2(5, 35), onTap);
        addFigure(player, playerCardId, engine::Vec2(35, 35), onTap);
    } else if (storyCard) {
        addFigure(story, storyCardId, engine::Vec2(20, 35), onTap);
    } else if (playerCard) {
        addFigure(player, playerCardId, engine::Vec2(20, 35), onTap);
    }
}

// Makes sure the player has a figure on the button, lifts the button's marks above the heads, lets
// the figures act and then opens the quest list. Figures and holders may be missing at any step,
// so each use is guarded, and the quest list opens even if no figure could be made.
void QuestMapDetail::showChibiJumpIn(engine::ControlButton* button) {
    if (!button) return;
    const float height = button->getContentSize().height;
    engine::Node* h105 = holderOf(button, kTagHolderPlayer);
    engine::Node* h106 = holderOf(button, kTagHolderStory);
    AreaStorySDPrince* f106 = figureOf(h106);
    AreaStorySDPrince* f105 = figureOf(h105);
    if (!f105) {
        // The new figure is placed at x 20 and then pushed 15 to the right, to 35, the player's
        // place beside a story figure. With no story figure, an existing holder is first moved 20
        // to the left, so from a holder at 0 the figure ends up at 15, near the middle.
        if (h105 && !f106) h105->setPositionX(h105->getPositionX() - 20);
        const TAccount& account = TAccountDao::selectById(accountId);
        setupChibiSelfy(button,
                        CardStyleLogic::getDispCardId(FavoritePrinceLogic::getDispUserCardId(account)), 0,
                        false, nullptr);
        // Read again because setupChibiSelfy may have just created the holder. The figure can
        // still be null if the card id is unknown.
        h105 = holderOf(button, kTagHolderPlayer);
        f105 = figureOf(h105);
        if (f105) f105->setPositionX(f105->getPositionX() + 15);
    }
    if (auto* badge = dynamic_cast<LabeledAttensionBadge*>(button->getChildByTag(kTagNewQuestBadge)))
        badge->setPositionY(height + 47);
    if (auto* crown = dynamic_cast<PartsBase*>(button->getChildByTag(kTagCrown)))
        crown->setPositionY(height + 49);
    if (engine::Node* next = button->getChildByTag(kTagNextIcon)) next->setPositionY(height + 62);
    if (f105) f105->doVictoryAction();
    const bool otherArea = lastSelectedAreaId != ConfigQuest::getInstance()->selectAreaId;
    // A figure in f106 implies a holder in h106, since figureOf gives null for a null holder, so
    // h106 needs no check of its own.
    if (f106 && otherArea) h106->runAction(engine::MoveBy::create(kStep, engine::Vec2(-15, 0)));
    // Counted from the start: the player's holder grows at 0 s, the story figure cheers at 0.2 s,
    // the player goes back to waiting at 0.7 s, the story figure at 0.9 s, and the quest list
    // opens at 1.1 s.
    runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        call([h105, otherArea] {
            if (h105 && otherArea) h105->runAction(engine::ScaleTo::create(kStep, 1.0f, 1.0f));
        }),
        engine::DelayTime::create(kStep), call([f106] {
            if (f106) f106->doVictoryAction();
        }),
        engine::DelayTime::create(0.5f), call([f105] {
            if (f105) f105->doWaitAction();
        }),
        engine::DelayTime::create(kStep), call([f106] {
            if (f106) f106->doWaitAction();
        }),
        engine::DelayTime::create(kStep), call([this] { changeToQuestList(); })}));
}
