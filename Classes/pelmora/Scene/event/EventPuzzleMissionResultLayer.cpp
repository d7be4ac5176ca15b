/*
 * Shows the outcome of a puzzle mission as a queue of steps: score, medals, bonuses, result icon
 * and finally reward popups. On entry the layer reads the result from the ConfigQuest singleton,
 * fills the static texts and queues the steps that apply. A step takes itself off the queue and
 * starts the next one, or, when the player skips, leaves that to a loop that shows the remaining
 * steps at once. Rewards move from the singleton into a queue on the layer, whose popups open one
 * after another. The buttons and the back key first finish the animation or close a popup, then
 * change the scene.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionResultLayer.h"

#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/navigation/EventPuzzleMissionRankingLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// Reward kinds that need their own handling, matched against the objectType of a reward; other
// values are treated as plain items.
constexpr int kCard = 1;
constexpr int kStamina = 7;
constexpr int kStyle = 15;
constexpr int kMemoryPiece = 16;
// The still status that makes Next lead to the selection scene instead of the mission top.
constexpr int kStillStatusSelect = 3;

PelmoraSoundManager* sound() {
    return PelmoraSoundManager::getInstance();
}

void se(const char* cue) {
    sound()->playSE(cue, false, 0.0f);
}

void changeScene(int type, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

// The status map is fetched from the singleton on each call, so the layer keeps no copy of its
// own.
const engine::ValueMap& result() {
    return ConfigQuest::getInstance()->getPuzzleMissionStatusDto();
}

} // namespace

// The objectType decides which nested map holds the id. Cards, styles and memory pieces get no
// image path here, because the popup draws them from the id; stamina and plain items are drawn
// from imagePath.
void EventPuzzleMissionResultLayer::RewardInfo::init(const engine::ValueMap& map) {
    using R = PartsBaseReader;
    objectType = R::getDataInt(map, "objectType");
    switch (objectType) {
    case kCard:
        objectId = R::getDataLL(R::getDataMap(map, "mCard"), "cardId");
        break;
    case kStamina:
        imagePath = "images/ui/ite_94000033.png";
        break;
    case kStyle:
        objectId = R::getDataLL(R::getDataMap(map, "mPrinceStyle"), "princeStyleId");
        break;
    case kMemoryPiece:
        objectId = R::getDataLL(R::getDataMap(map, "mMemoryPiece"), "memoryPieceId");
        break;
    default:
        objectId = R::getDataLL(R::getDataMap(map, "mItem"), "itemId");
        imagePath = ConfigEvent::getImageName(static_cast<GameObjectType>(objectType), objectId);
        break;
    }
    // Built after the switch because the text depends on the objectId found there.
    text = PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(objectType),
                                                             R::getDataLL(map, "count"), objectId, "", false);
}

EventPuzzleMissionResultLayer* EventPuzzleMissionResultLayer::create() {
    return engine::createAutoreleased<EventPuzzleMissionResultLayer>();
}

bool EventPuzzleMissionResultLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                              engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler EventPuzzleMissionResultLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionResultLayer> kButtons[] = {
        {"btnEvent:", &EventPuzzleMissionResultLayer::btnEvent},
    };
    // Only selectors aimed at this layer are resolved; for another target the answer is null.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void EventPuzzleMissionResultLayer::buildViews() {
    showStatusBar(true, 0.5f, 0.2f, nullptr, true);
}

void EventPuzzleMissionResultLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setCaption(SCENE_PUZZLE_MISSION_RESULT, true, this);
    // Must run before the boost list is emptied below, since it reads that list to build the boost
    // icons.
    dispData();
    // The boost items are shown once.
    ConfigQuest::getInstance()->setBonusEffectIdList({});
}

void EventPuzzleMissionResultLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void EventPuzzleMissionResultLayer::onExit() {
    // A count-up sound may still be running when the scene is left, so it is stopped here.
    if (sound()->isPlayingSE()) sound()->stopSENoWait(true);
    PelmoraCoreLayer::onExit();
}

std::int64_t EventPuzzleMissionResultLayer::progress() const {
    return getDataLL(result(), "progress");
}

// The goal of the current mission. Callers treat 0 as a mission without a goal.
std::int64_t EventPuzzleMissionResultLayer::target() const {
    return MPuzzleMissionDao::selectById(ConfigQuest::getInstance()->getPuzzleMissionId()).targetValue;
}

// Fills the screen and builds the step queue in display order. Parts revealed by a step are hidden
// first. For example, a new high score without bonuses on a cleared mission without rewards queues
// kScore, kHighScore, kMedal, kCleared, kEnd.
void EventPuzzleMissionResultLayer::dispData() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const engine::ValueMap& r = result();
    _animationSteps.clear();
    setNodeVisible("txt_score", false);
    _animationSteps.push_back(kScore);
    setNodeVisible("node_scoreBonus", false);
    if (quest->getScoreBonusRate() != 0) _animationSteps.push_back(kScoreBonus);
    if (quest->getIsHighScore()) _animationSteps.push_back(kHighScore);
    setNodeVisible("txt_total_medal_num", false);
    _animationSteps.push_back(kMedal);
    setNodeVisible("node_medalBonus", false);
    if (getDataInt(r, "medalBonusRate") != 0) _animationSteps.push_back(kMedalBonus);
    setText("txt_event_high_score", longToStringWithComma(getDataLL(r, "eventHighScore"), false));

    if (engine::Node* boost = getObject("node_boost_item")) {
        std::vector<engine::Sprite*> sprites;
        for (int id : quest->getBonusEffectIdList()) {
            // An effect with no image, or one whose sprite can't be created, is left out of the
            // list, so it leaves no gap in the row.
            const std::string image = MPuzzleBonusEffectDao::selectById(id).selectedEffectImg;
            if (engine::Sprite* sprite = image.empty() ? nullptr : engine::Sprite::create(image)) {
                boost->addChild(sprite);
                sprites.push_back(sprite);
            }
        }
        const float n = static_cast<float>(sprites.size());
        // The sprites stand 68.33 apart. With three of them the width is 195 + 6.67 = 201.67, the
        // first lands at 32.5 - 100.83 = -68.33 and the others at 0 and 68.33, which centres the
        // row on the node.
        const float width = 65.f * n + (sprites.size() >= 3 ? 3.3333333f * (n - 1.f) : 0.f);
        for (std::size_t i = 0; i < sprites.size(); ++i)
            sprites[i]->setPositionX(32.5f - 0.5f * width + 68.333336f * static_cast<float>(i));
    }

    const MPuzzleMission& mission = MPuzzleMissionDao::selectById(quest->getPuzzleMissionId());
    const std::int64_t done = progress();
    const std::int64_t goal = mission.targetValue;
    if (auto* cell = dynamic_cast<MissionEventCell*>(getObject("ccb_mission"))) {
        // Mission id 0 means there is no mission to show, so the cell is hidden and left unfilled.
        cell->setVisible(mission.puzzleMissionId != 0);
        if (mission.puzzleMissionId != 0)
            cell->setMission(mission.puzzleMissionId, done, [this](const std::string& text) {
                EventHintPopup* popup = EventHintPopup::createMissionHint(text);
                if (!popup) return;
                // The name is how keyBackClicked finds an open hint.
                popup->setName(EventHintPopup::kNodeName);
                popup->callbackOnClose = [this](EventHintPopup* shown) { removeChild(shown, true); };
                // One below the largest 32-bit int, which puts the popup above the layer's
                // ordinary children; the reward popup uses the same value.
                addChild(popup, 2147483646);
            });
    }
    // Progress 99 of 100 is unfinished and 100 of 100 is cleared. A goal of 0 with progress 0
    // takes the else branch: no result icon is queued, but rewards still are. Missions with
    // recordingType 2 get no icon while unfinished.
    if (done < goal) {
        if (goal != 0 && mission.recordingType != 2) _animationSteps.push_back(kUnfinished);
    } else {
        setNodeVisible("node_retry", false);
        // With the retry button hidden, the close button moves to the middle of the window.
        setNodePositionX("node_close", 0.5f * engine::Director::getInstance()->getWinSize().width);
        if (goal != 0) _animationSteps.push_back(kCleared);
        if (!quest->getPuzzleMissionRewardList().empty()) {
            setupReward(quest->getPuzzleMissionRewardList());
            _animationSteps.push_back(kRewards);
        }
    }
    _animationSteps.push_back(kEnd);
    setText("txt_notice", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("00454"),
                                                PelmoraAppConfig::getAsInt(
                                                    APP_CONFIG_SUPPORT_EVENT_MEDAL_SKILL_PERCENT_LIMIT, 0)));
    // The queue starts after a short delay. If the player skips within it, nextAnimation finds the
    // queue empty and merely marks everything as shown.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                       engine::CallFunc::create([this] { nextAnimation(); })));
}

// Copies the rewards into the layer's own queue and then empties the singleton's list, so that
// entering this screen again does not hand them out to the popups twice. The clear comes after the
// loop because the argument may be that very list. Entries that are not maps are passed over.
void EventPuzzleMissionResultLayer::setupReward(const engine::ValueVector& list) {
    for (const engine::Value& v : list) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        RewardInfo info;
        info.init(v.asValueMap());
        _rewardInfos.push_back(std::move(info));
    }
    ConfigQuest::getInstance()->puzzleMissionRewardList.clear();
}

void EventPuzzleMissionResultLayer::popStep() {
    if (!_animationSteps.empty()) _animationSteps.pop_front();
}

// Moves the animated run forward. Steps call it after removing themselves; an empty queue ends the
// run.
void EventPuzzleMissionResultLayer::nextAnimation() {
    if (_animationSteps.empty()) {
        _allShown = true;
        return;
    }
    showStep(false);
}

// The front step, animated or (skipping) shown at once.
void EventPuzzleMissionResultLayer::showStep(bool skip) {
    // Every case must remove at least its own step, at once when skipping, or the loop in
    // skipAnimation would never end. The front is read without a check, so callers make sure the
    // queue is not empty.
    switch (_animationSteps.front()) {
    case kScore:
        dispScore(!skip);
        break;
    case kScoreBonus:
        dispScoreBonus(skip);
        break;
    case kHighScore:
        dispHighScoreIcon(skip);
        break;
    case kMedal:
        dispMedal(!skip);
        break;
    case kMedalBonus:
        dispMedalBonus(skip);
        break;
    case kCleared:
        dispMissionResultIcon(true, skip);
        break;
    case kUnfinished:
        dispMissionResultIcon(false, skip);
        break;
    case kRewards:
        // Rewards end the run: the queue is cleared, including the kEnd behind it, and the popups
        // carry on from their own queue.
        _animationSteps.clear();
        _allShown = true;
        showMissionRewardPopup();
        break;
    default:
        _allShown = true;
        popStep();
        break;
    }
}

// Shared by score and medals. Without animation it writes the final value, makes the label visible
// and only removes the step, because the skip loop shows the next one.
void EventPuzzleMissionResultLayer::countUp(const char* member, std::int64_t value, bool animated) {
    auto* label = dynamic_cast<engine::Label*>(getObject(member));
    if (!animated) {
        setText(member, longToStringWithComma(value, false));
        setNodeVisible(member, true);
        popStep();
        return;
    }
    setText(member, "0");
    // Nothing to count, or no label to run the action on: the step ends at once, without sound, so
    // the queue does not stall.
    if (value == 0 || !label) {
        setNodeVisible(member, true);
        popStep();
        nextAnimation();
        return;
    }
    // Remembered so that skipAnimation can stop the count; the last action of the sequence resets
    // it to null.
    _animatingLabel = label;
    label->runAction(engine::Sequence::create(
        engine::CallFunc::create([] { se("13012"); }), engine::Show::create(),
        AnimNumber::create(0.8f, 0, value, [](std::int64_t v) { return longToStringWithComma(v, false); }),
        engine::CallFunc::create([this] {
            sound()->stopSENoWait(true);
            _animatingLabel = nullptr;
            popStep();
            nextAnimation();
        })));
}

void EventPuzzleMissionResultLayer::dispScore(bool animated) {
    countUp("txt_score", ConfigQuest::getInstance()->getScoreReviced(), animated);
}

void EventPuzzleMissionResultLayer::dispMedal(bool animated) {
    countUp("txt_total_medal_num", getDataLL(result(), "medalNum"), animated);
}

void EventPuzzleMissionResultLayer::dispScoreBonus(bool skipped) {
    _animatingLabel = nullptr;
    ConfigQuest* quest = ConfigQuest::getInstance();
    setText("txt_bonus_rate",
            PelmoraFormat::format("%lld%%", static_cast<long long>(quest->getScoreBonusRate())));
    setText("txt_add_score", longToStringWithComma(quest->getAddScore(), false));
    popStep();
    // When skipping, the caller's loop goes on to the next step, so starting it here as well would
    // animate it.
    if (!skipped) nextAnimation();
    setNodeVisible("node_scoreBonus", true);
}

void EventPuzzleMissionResultLayer::dispHighScoreIcon(bool skipped) {
    _animatingLabel = nullptr;
    auto* mark =
        dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/quest/puzzleMission/ResultHighScoreIcon"));
    if (!skipped) {
        if (mark) {
            // The step stays at the front until the icon's animation reports back. If the player
            // has skipped meanwhile, _allShown is set and the queue already drained, so nothing
            // more is removed.
            mark->setAnimCallback([this](const char*) {
                if (!_allShown && !_animationSteps.empty()) popStep();
                nextAnimation();
            });
            mark->runAnimationsForSequenceNamed("Default Timeline", 0.f);
        } else { // without the mark nothing would end its step
            popStep();
            nextAnimation();
        }
    } else {
        popStep();
    }
    se("11006");
    if (mark) addChildObject("node_highScoreIcon", mark);
}

void EventPuzzleMissionResultLayer::dispMedalBonus(bool skipped) {
    const engine::ValueMap& r = result();
    setText("txt_medal_bonus_rate", PelmoraFormat::format("%d%%", getDataInt(r, "medalBonusRate")));
    setText("txt_medal_num", longToStringWithComma(getDataLL(r, "addMedalNum"), false));
    setNodeVisible("node_medalBonus", true);
    popStep();
    if (!skipped) nextAnimation();
}

// Does not wait for the icon: the step is removed and the next one starts right after the icon is
// added.
void EventPuzzleMissionResultLayer::dispMissionResultIcon(bool cleared, bool skipped) {
    const char* layout = cleared ? "ccbi/parts/quest/puzzleMission/ResultClearIcon"
                                 : "ccbi/parts/quest/puzzleMission/ResultFailedIcon";
    se(cleared ? "11006" : "13010");
    if (engine::Node* mark = PartsBase::loadUI(layout)) addChildObject("node_clearIcon", mark);
    popStep();
    if (!skipped) nextAnimation();
}

// Stopping the label's actions also drops the final callback that would have removed the step. The
// interrupted step is therefore still at the front, and the loop shows it again with its full
// value: a score stopped at 4,000 of 10,000 jumps to 10,000.
void EventPuzzleMissionResultLayer::skipAnimation() {
    if (_animatingLabel) {
        sound()->stopSENoWait(true);
        _animatingLabel->stopAllActions();
        _animatingLabel = nullptr;
    }
    while (!_animationSteps.empty())
        showStep(true);
}

void EventPuzzleMissionResultLayer::showMissionRewardPopup() {
    if (_rewardInfos.empty()) return;
    // A copy, because the queue entry is destroyed on the next line while the popup still needs
    // its data.
    const RewardInfo info = _rewardInfos.front();
    _rewardInfos.pop_front();
    PelmoraSingleButtonPopupBase* popup = PelmoraSingleButtonPopupBase::createFromFile(kRewardPopup);
    if (!popup) return;
    // Hidden for all kinds first; only the style case shows it again.
    popup->setNodeVisible("imgLabStyle", false);
    auto* face = dynamic_cast<PrinceFace*>(popup->getObject("ccb_prince"));
    // The popup has both an item image and a face part. Each case fills one and hides the other;
    // stamina takes the default case with its fixed image.
    switch (info.objectType) {
    case kCard:
        popup->setNodeVisible("img_item", false);
        if (face) {
            face->setDispData(info.objectId, false, false, 0, true);
            face->setInfoButtonVisible(false);
        }
        break;
    case kStyle:
        popup->setNodeVisible("img_item", false);
        if (face) {
            face->setStyleImg(info.objectId);
            for (const char* m : {"node_rare", "node_limit_break_rare", "img_attr", "img_heart", "btn_info"})
                face->setNodeVisible(m, false);
        }
        popup->setNodeVisible("imgLabStyle", true);
        break;
    case kMemoryPiece:
        popup->setImg("img_item", PelmoraResourceUtil::getObjectImagePath(
                                      static_cast<GameObjectType>(kMemoryPiece), info.objectId));
        popup->setNodeVisible("ccb_prince", false);
        break;
    default:
        popup->setImg("img_item", info.imagePath);
        popup->setNodeVisible("ccb_prince", false);
        break;
    }
    popup->setText("txt_num", info.text);
    // Pressing the button opens the popup for the next reward before closing this one. The chain
    // ends when the reward queue is empty.
    popup->setCallbackOnButton([this, popup] {
        se("11001");
        showMissionRewardPopup();
        popup->close();
    });
    // keyBackClicked looks the open popup up by this tag.
    popup->setTag(kRewardPopupTag);
    se("13013");
    addChild(popup, 2147483646);
    popup->open();
}

void EventPuzzleMissionResultLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    // Once a scene change has begun, further presses are ignored, so a second change can't be
    // started.
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string name = button->getName();
    if (name == "btn_dummy") {
        if (_allShown) return;
        se("11001");
        // Set before skipping, so that a high-score callback arriving later leaves the queue
        // alone.
        _allShown = true;
        skipAnimation();
    } else if (name == "btn_retry") {
        sound()->stopSENoWait(true);
        setIsMovePage(true);
        se("11001");
        auto* parameter = new EventPuzzleMissionRankingLayerParameter();
        parameter->backSceneType = SCENE_PUZZLE_MISSION_TOP;
        changeScene(SCENE_PUZZLE_MISSION_RANKING, parameter);
    } else if (name == "btn_next") {
        se("11001");
        // While steps are still running, Next only completes them; it takes another press to
        // leave.
        if (!_allShown) {
            _allShown = true;
            skipAnimation();
            return;
        }
        setIsMovePage(true);
        const std::int64_t goal = target();
        // The still selection opens only when the mission has a goal, the goal is reached and the
        // still status asks for a choice. Otherwise Next goes to the mission top, which gets the
        // top page as its back scene.
        if (goal != 0 && progress() >= goal &&
            getDataInt(ConfigEvent::getInstance()->getPuzzleEventStillStatusDto(), "status") ==
                kStillStatusSelect) {
            changeScene(SCENE_PUZZLE_MISSION_SELECT, nullptr);
            return;
        }
        auto* parameter = new EventPuzzleMissionTopLayerParameter();
        parameter->backSceneType = SCENE_TOP_PAGE;
        changeScene(SCENE_PUZZLE_MISSION_TOP, parameter);
    }
}

// Closes what lies on top first: the reward popup, then the hint. With neither open, back acts as
// a press of Next, so during the animation it skips instead of leaving.
void EventPuzzleMissionResultLayer::keyBackClicked(engine::Event*) {
    if (auto* popup = dynamic_cast<PelmoraSingleButtonPopupBase*>(getChildByTag(kRewardPopupTag))) {
        popup->close();
        return;
    }
    if (auto* hint = dynamic_cast<EventHintPopup*>(getChildByName(EventHintPopup::kNodeName))) {
        hint->keyBackClicked();
        return;
    }
    if (engine::Node* next = getObject("btn_next")) btnEvent(next, PartsBase::kTouchUpInside);
}
