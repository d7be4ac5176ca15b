// The area map's scrolling onto an area and the focus animations of the focused button.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/QuestMapDetailLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// Matches the focus-in sequence, whose end callback comes after three delays of kStep: 3 × 0.2 =
// 0.6 seconds. The fallback then reports the end after the same time, so a changed delay there
// needs a change here.
constexpr float kFocusInSeconds = 0.6f;

} // namespace

namespace {
// Taken off the visible height before centring: a height of 1136 leaves 1067, so a focused point
// goes to 533.5.
constexpr float kTakenHeight = 52.f + 17.f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kStep = 0.2f;
constexpr int kTagNextIcon = 103;
constexpr int kTagNewQuestBadge = 104;
constexpr int kTagHolderA = 105;
constexpr int kTagHolderB = 106;
constexpr int kTagFigure = 109;
constexpr int kTagCrown = 110;

std::string areaButtonName(std::int64_t number) {
    return "btn_area_" + std::to_string(number);
}
engine::FiniteTimeAction* call(std::function<void()> f) {
    return engine::CallFunc::create(std::move(f));
}
} // namespace

// Treats the button's position as its middle: a button at world (300, 200) with size 80 × 60 gives
// a rectangle starting at (260, 170). A missing or unparented button gives one of zero size.
engine::Rect QuestMapDetail::getAreaRect(std::int64_t areaBtnId) {
    auto* button = dynamic_cast<engine::ControlButton*>(getObject((areaButtonName(areaBtnId)).c_str()));
    if (!button || !button->getParent()) return engine::Rect(0, 0, 0, 0);
    const engine::Vec2 p = button->getParent()->convertToWorldSpace(button->getPosition());
    const engine::Size size = button->getContentSize();
    return engine::Rect(p.x - size.width / 2, p.y - size.height / 2, size.width, size.height);
}

engine::Rect QuestMapDetail::getAreaRectByAreaId(std::int64_t areaId) {
    return getAreaRect(convertAreaIdToAreaBtnId(areaId));
}

// Finds the area's button, fills the effect's holder if the effect has a row, then works out the
// map position that puts the target in the middle of the free window, held back at the map's
// edges. Without animation the map jumps, and focusedAreaId and mapPosition are stored; an
// animated call leaves both as they were.
void QuestMapDetail::changeMapPosition(std::int64_t areaGroupId, MArea area, bool useGivenArea,
                                       bool animate) {
    const std::int64_t areaId = getAreaId(areaGroupId, area, useGivenArea);
    if (!animate) focusedAreaId = areaId;
    focusedAreaBtnId = convertAreaIdToAreaBtnId(areaId);
    engine::Node* target = getObject((areaButtonName(focusedAreaBtnId)).c_str());
    const MDetailMapEffect& effect = addAreaParam.detailMapEffect;
    if (MDetailMapEffectDao::isById(effect.detailMapEffectId, effect.priority)) {
        // An animated call aims at the effect's centre node when the layout has it; otherwise the
        // button stays the target.
        if (animate)
            if (engine::Node* centre = getObject(effect.viewCenterNodeName.c_str())) target = centre;
        if (engine::Node* holder = getObject(effect.moveToNodeName.c_str())) {
            holder->setVisible(true);
            // The master row names the layout: one outside the layouts' folder loads nothing.
            const std::string path = resourcenames::inside(
                resourcenames::kLayoutFolder,
                effect.moveToCcbPath.empty() ? effect.effectCcbPath : effect.moveToCcbPath);
            // The old children go only once the new part has loaded, so a failed load leaves the
            // holder's content.
            if (auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(path.c_str()))) {
                holder->removeAllChildren();
                holder->addChild(part);
                DispUtils::PartsRunSequenceNamed(part, effect.moveToTimeline);
            }
        }
        setNodeVisible(effect.effectAddNodeName, false);
    }
    if (!target) return;
    // The limits below compare the target with the map's content size, so it must be in the map's
    // own coordinates. A direct child has them already; a deeper node goes through world space.
    const engine::Vec2 p =
        target->getParent() && target->getParent() != this
            ? convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()))
            : target->getPosition();
    focusTargetPosition = p;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size s(visible.width, visible.height - kTakenHeight);
    if (focusedAreaBtnId <= 0) return;
    float x = s.width / 2 - p.x;
    float y = s.height / 2 - p.y;
    const float mx = world2Type == 1 ? 25.f : 0.f;
    const float mt = world2Type == 1 ? 42.f : 0.f;
    const float mb = world2Type == 1 ? 52.f : 0.f;
    const engine::Size c = getContentSize();
    // Each limit applies only to a target on its own side of the map. With a content width of
    // 1000, a window of 640 and no margin, a target at 900 asks for 320 - 900 = -580 and gets
    // -(1000 - 640) = -360; one at 100 asks for 220 and gets 0 from the next line. The y limits
    // work alike.
    if (p.x > c.width / 2 - mx && x < -(c.width - s.width + mx)) x = -(c.width - s.width + mx);
    if (x > mx && p.x < c.width / 2 - mx) x = mx;
    if (p.y > c.height / 2 - mt && y < -(c.height - s.height + mt)) y = -(c.height - s.height + mt);
    if (y > mb && p.y < c.height / 2 - mb) y = mb;
    if (animate) {
        // The move is relative: with mapPosition.x at -100, a new x of -360 and a scale of 1.5 it
        // is -260 × 1.5 = -390.
        const engine::Vec2 by((x - mapPosition.x) * mapScale, (y - mapPosition.y) * mapScale);
        runAction(engine::EaseOut::create(engine::MoveBy::create(kMoveSeconds, by), 1.0f));
    } else {
        mapPosition = engine::Vec2(x, y);
        setPosition(mapPosition);
    }
}

void QuestMapDetail::changeMapPositionByMArea(std::int64_t areaGroupId, const MArea& area, bool useGivenArea,
                                              bool animate) {
    addAreaIdList(area);
    changeMapPosition(areaGroupId, area, useGivenArea, animate);
}

void QuestMapDetail::setTutorailMapPosition() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    changeMapPosition(quest->areaGroupId, MAreaDao::selectById(quest->selectAreaId), false, false);
}

void QuestMapDetail::setBeginnerLessonMapPosition(std::int64_t areaId) {
    if (!MAreaDao::isById(areaId)) return;
    changeMapPosition(1, MAreaDao::selectById(areaId), true, false);
}

// Works on focusedAreaBtnId, so changeMapPosition has to run first. With or without a sequence,
// the end callback gets afterAreaOpen.
void QuestMapDetail::showAreaFocusIn(bool withPrinceAction, bool afterAreaOpen) {
    // The focused member is a button; a node of another kind gets no sequence (the fallback below).
    engine::Node* button =
        dynamic_cast<engine::ControlButton*>(getObject((areaButtonName(focusedAreaBtnId)).c_str()));
    if (engine::Action* sequence =
            createShowAreaFocusInSequence(button, withPrinceAction, afterAreaOpen, true)) {
        runAction(sequence);
        return;
    }
    // Without the focused button or its holders the owner must still hear the end: the
    // sequence is what enables the map's buttons again, so the map would stay locked for good.
    scheduleOnce(
        [this, afterAreaOpen](float) {
            if (callbackFinishedEnteringAnim) callbackFinishedEnteringAnim(afterAreaOpen);
        },
        kFocusInSeconds, "focusInFallback");
}

engine::Action* QuestMapDetail::createShowAreaFocusInSequence(engine::Node* button, bool withPrinceAction,
                                                              bool afterAreaOpen, bool) {
    if (!button) return nullptr;
    engine::Node* h105 = button->getChildByTag(kTagHolderA);
    engine::Node* h106 = button->getChildByTag(kTagHolderB);
    if (!h105 || !h106) return nullptr;
    auto* f105 = dynamic_cast<AreaStorySDPrince*>(h105->getChildByTag(kTagFigure));
    auto* f106 = dynamic_cast<AreaStorySDPrince*>(h106->getChildByTag(kTagFigure));
    std::vector<engine::FiniteTimeAction*> steps{
        call([h105] { h105->runAction(engine::ScaleTo::create(kStep, 1.0f)); }),
        engine::DelayTime::create(kStep),
        call([h106] { h106->runAction(engine::ScaleTo::create(kStep, 1.0f)); }),
        engine::DelayTime::create(kStep),
        call([this, button] {
            if (engine::Node* next = button->getChildByTag(kTagNextIcon)) next->setVisible(true);
            if (allButtonEnableFunction) allButtonEnableFunction(true, false);
        }),
        call([button] {
            if (auto* badge = dynamic_cast<LabeledAttensionBadge*>(button->getChildByTag(kTagNewQuestBadge)))
                badge->setVisible(true);
        }),
        call([button] {
            if (auto* crown = dynamic_cast<PartsBase*>(button->getChildByTag(kTagCrown)))
                crown->setVisible(true);
        }),
        engine::DelayTime::create(kStep),
        call([this, afterAreaOpen] {
            if (callbackFinishedEnteringAnim) callbackFinishedEnteringAnim(afterAreaOpen);
        }),
    };
    if (f105 && withPrinceAction) {
        // The figures cheer from the start and settle once the markers are up.
        f105->doVictoryAction();
        if (f106) f106->doVictoryAction();
        // These steps follow the end callback, so the figures settle at about 0.6 + 0.1 = 0.7
        // seconds and must still exist after that callback.
        steps.push_back(engine::DelayTime::create(0.099999994f));
        steps.push_back(call([f105, f106] {
            f105->doWaitAction();
            if (f106) f106->doWaitAction();
        }));
    }
    return engine::Sequence::create(steps);
}

// Works on the button of lastSelectedAreaId, not on the focused one. The steps take no time
// themselves and each starts its own action of kStep seconds, so all the movements run together.
// No callback tells the end.
void QuestMapDetail::showAreaFocusOut() {
    auto* button = dynamic_cast<engine::ControlButton*>(
        getObject((areaButtonName(convertAreaIdToAreaBtnId(lastSelectedAreaId))).c_str()));
    if (!button) return;
    engine::Node* h105 = button->getChildByTag(kTagHolderA);
    engine::Node* h106 = button->getChildByTag(kTagHolderB);
    // With a prince figure in holder 106 that holder moves aside and the markers stay up.
    const bool withFigure = h106 && dynamic_cast<AreaStorySDPrince*>(h106->getChildByTag(kTagFigure));
    // The markers keep their x and move to the button's upper edge: with a height of 60 the badge
    // goes to 60, the crown to 62 and the next icon to 77.
    const float height = button->getContentSize().height;
    std::vector<engine::FiniteTimeAction*> steps{
        call([h105] {
            // Flattens the holder to no height at full width; the focus-in's scaling to 1 on both
            // axes opens it again.
            if (h105) h105->runAction(engine::ScaleTo::create(kStep, 1.0f, 0.0f));
        }),
        call([h106, withFigure] {
            if (withFigure) h106->runAction(engine::MoveBy::create(kStep, engine::Vec2(15, 0)));
        }),
        call([button, height, withFigure] {
            if (withFigure) return;
            if (auto* badge = dynamic_cast<LabeledAttensionBadge*>(button->getChildByTag(kTagNewQuestBadge)))
                badge->runAction(engine::MoveTo::create(kStep, engine::Vec2(badge->getPositionX(), height)));
        }),
        call([button, height, withFigure] {
            if (withFigure) return;
            if (engine::Node* next = button->getChildByTag(kTagNextIcon))
                next->runAction(
                    engine::MoveTo::create(kStep, engine::Vec2(next->getPositionX(), height + 17)));
        }),
        call([button, height, withFigure] {
            if (withFigure) return;
            if (auto* crown = dynamic_cast<PartsBase*>(button->getChildByTag(kTagCrown)))
                crown->runAction(
                    engine::MoveTo::create(kStep, engine::Vec2(crown->getPositionX(), height + 2)));
        }),
    };
    runAction(engine::Sequence::create(steps));
}

// Puts the quest-clear effects before the focus-in when ConfigQuest asks for them, and goes
// straight to the focus-in when it does not or when no effect would play.
void QuestMapDetail::showAreaFocusInWithQuestClearEffect(bool withPrinceAction, bool afterAreaOpen) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (!quest->getPlayQuestClearEffect()) {
        showAreaFocusIn(withPrinceAction, afterAreaOpen);
        return;
    }
    // Cleared before the effects are chosen, so one request is used up even if none of them plays.
    quest->setPlayQuestClearEffect(false);
    const std::vector<MDetailMapEffect> list =
        QuestMapDetailLogic::getQuestMapDetailEffectByEffectTimingAndQuestId(7, quest->getQuestNewClearId());
    // Only the effects the status filter keeps and the loader gets count.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // The count must agree with what showDetailMapEffectWithTriggerQuestStatus plays and reports.
    // Counting one effect too many would leave the countdown above 0 and the focus-in would not
    // start; one too few would start it while an effect is still running.
    std::int64_t n = 0;
    for (const MDetailMapEffect& e : list) {
        if (!MQuestDao::isById(e.triggerQuestId) || !TQuestStatusDao::isById(accountId, e.triggerQuestId))
            continue;
        if (TQuestStatusDao::selectById(accountId, e.triggerQuestId).playStatus != 2) continue;
        if (!DateUtil::isStillValidNow(now, e.effectStartDate, e.effectEndDate)) continue;
        if (e.effectCcbPath.empty() || e.effectAddNodeName.empty() || !getObject(e.effectAddNodeName.c_str()))
            continue;
        ++n;
    }
    if (n == 0) {
        showAreaFocusIn(withPrinceAction, afterAreaOpen);
        return;
    }
    // Set before the effects start, since their callback counts it down: with 2 effects the first
    // end leaves 1 and the second reaches 0 and starts the focus-in.
    pendingClearEffectCount = n;
    showDetailMapEffectWithTriggerQuestStatus(list, {2}, [this, withPrinceAction, afterAreaOpen](PartsBase*) {
        if (--pendingClearEffectCount <= 0) showAreaFocusIn(withPrinceAction, afterAreaOpen);
    });
}
