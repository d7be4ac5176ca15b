/*
 * Offers the story that an event reward unlocked and then leaves the scene by one of two roads.
 * Entering searches the point list and then the guild list of the battle result for a story entry,
 * with rewardIndex as the cursor for both, and shows a popup for the first one found. Its right
 * button opens the scenario scene; its left button shows a guidance popup and then resumes the
 * result sequence. Both roads test and set the same move-page flag, so the first one taken wins.
 */
#include "Classes/pelmora/Scene/event/EventAnimStoryRewardLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/event/EventAnimLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/navigation/EventAnimStoryRewardLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr const char* kGuidanceLayout = "ccbi/parts/event/EventStoryPlayablePopup";

} // namespace

namespace {

constexpr const char* kGuidanceName = "EventStoryPlayablePopup";

using R = PartsBaseReader;

const engine::ValueMap& battleResult() {
    return ConfigEvent::getInstance()->getEventQuestBattleResDto();
}

} // namespace

void EventAnimStoryRewardLayer::setSceneParameter(const EventAnimStoryRewardLayerParameter* parameter) {
    if (parameter) _parameterFlag = parameter->flag;
}

bool EventAnimStoryRewardLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                          engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// The order is the priority: with both a party list and an after-quest scenario waiting, the party
// animation is chosen.
int EventAnimStoryRewardLayer::storyReturnScene() {
    if (!ConfigGacha::getInstance()->getPartyList().empty()) return SCENE_PARTY_ANIM;
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->isPlayAfterScenario(MQuestDao::selectById(quest->questId))) return SCENE_SCENARIO_PLAY_TOP;
    return quest->getRetiredSceneId();
}

std::int64_t EventAnimStoryRewardLayer::getStoryRewardGameObjectId(const engine::ValueMap& result) {
    return R::getDataInt(result, "objectType") == 14 ? R::getDataLL(result, "objectId") : 0;
}

engine::ValueMap EventAnimStoryRewardLayer::getStoryReward() {
    engine::ValueMap found;
    // The visit is not cut short at a match, so the empty test is what keeps the first story
    // rather than the last. An empty map comes back when there is none.
    ConfigEvent::getInstance()->eachPointRewardItem([&found](engine::ValueMap result) {
        if (found.empty() && R::getDataInt(result, "objectType") == 14) found = std::move(result);
    });
    return found;
}

void EventAnimStoryRewardLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    if (!R::getDataVec(battleResult(), "pointRewardList").empty())
        dispRewardPopup();
    else if (!R::getDataVec(battleResult(), "guildPointRewardList").empty())
        dispGuildRewardPopup();
    else
        goToNextScene();
}

// Returns true when the scene needs nothing more from the caller, and false when the list ran out.
// For an ordinary reward followed by a story, it passes over 0, shows 1 and leaves rewardIndex at
// 2. Neither button comes back here, so one visit shows at most one story.
bool EventAnimStoryRewardLayer::showStory(const char* listName, const char* subTitle) {
    const engine::ValueVector& list = R::getDataVec(battleResult(), listName);
    while (rewardIndex >= 0 && static_cast<std::size_t>(rewardIndex) < list.size()) {
        const engine::Value& value = list[static_cast<std::size_t>(rewardIndex++)];
        const engine::ValueMap entry =
            value.getType() == engine::Value::Type::MAP ? value.asValueMap() : engine::ValueMap();
        if (!EventAnimLayer::isStoryRewardGameObjectType(entry)) continue;
        auto* popup = dynamic_cast<EventRewardPopup*>(PartsBase::loadUI(kPopupLayout));
        if (!popup) {
            engine::log(engine::LogLevel::Error,
                        "EventAnimStoryRewardLayer: %s does not load; the result "
                        "sequence goes on",
                        kPopupLayout);
            goToNextScene();
            // True although no popup is up: the scene is already moving on, and false would send
            // the caller to search the guild list as well.
            return true;
        }
        popup->setDispData(entry);
        popup->setName(kRewardName);
        popup->setSubTitle(CCINIParserManager::getInstance()->getCNLang(subTitle));
        popup->setCallbackOnLeft(
            [this](ScoreModePopup*) { dispPlayableGuidancePopup([this] { goToNextScene(); }); });
        popup->setCallbackOnRight([this](ScoreModePopup*) { goToScenarioScene(); });
        addChild(popup);
        return true;
    }
    return false;
}

void EventAnimStoryRewardLayer::dispRewardPopup() {
    if (showStory("pointRewardList", "00396")) return;
    // The failed search left the cursor at the end of the point list; the guild list has to start
    // from 0.
    rewardIndex = 0;
    dispGuildRewardPopup();
}

void EventAnimStoryRewardLayer::dispGuildRewardPopup() {
    if (!showStory("guildPointRewardList", "00397")) goToNextScene();
}

void EventAnimStoryRewardLayer::dispPlayableGuidancePopup(std::function<void()> then) {
    auto* popup = dynamic_cast<PartsBase*>(PartsBase::loadUI(kGuidanceLayout));
    if (!popup) {
        // Without the popup the continuation runs at once, so that choosing to read later still
        // ends the scene. The test is there because calling an empty std::function throws.
        if (then) then();
        return;
    }
    popup->setName(kGuidanceName);
    popup->setCallbackOnClickBtn([then](PartsBase*, engine::Ref*, unsigned int) {
        if (then) then();
    });
    addChild(popup);
}

void EventAnimStoryRewardLayer::goToScenarioScene() {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    const engine::ValueMap story = getStoryReward();
    if (story.empty()) {
        // Resumes the sequence directly: the move-page flag is already set, so goToNextScene would
        // return without doing anything.
        QuestResultSequenceManager::getInstance()->resumeSequence(this);
        return;
    }
    ConfigQuest* quest = ConfigQuest::getInstance();
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = quest->getUserCardId();
    parameter->questId = quest->questId;
    parameter->storyId = getStoryRewardGameObjectId(story);
    // The result sequence is not resumed on this road, so the story has to carry the scene that
    // comes after it.
    parameter->nextSceneType = storyReturnScene();
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
}

void EventAnimStoryRewardLayer::goToNextScene() {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    QuestResultSequenceManager::getInstance()->resumeSequence(this);
}

bool EventAnimStoryRewardLayer::pressIdle(const char* child, const char* button) {
    auto* part = dynamic_cast<PartsBase*>(getChildByName(child));
    if (!part) return false;
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    // A button is not pressed while its popup's layout animation is running. False therefore means
    // either that the popup is absent or that it is busy.
    if (manager && manager->getRunningSequenceName()) return false;
    part->invokeButtonEvent(button);
    return true;
}

void EventAnimStoryRewardLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    // A reward popup that is gone or still animating lets the key fall through to the guidance
    // popup; a press that was sent ends here, so one key press works one button.
    if (pressIdle(kRewardName, "btn_left")) return;
    pressIdle(kGuidanceName, "btn_ok");
}
