// The country map's world switch, the release of a newly opened country, the prologue
// of a world and the world's badge rewards.
#include <cstdio>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/main/worldmap/BadgeGetRewardPopup.h"
#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"

namespace {

// Carries the player to another world, releases a newly opened country, starts the world's
// prologue and shows its badge rewards. A switch press takes the screen lock and remembers the
// button; it then ends in a transition whose callback changes the scene, in a popup, or in
// freeSwitchButtons when the switch cannot go. A non-zero _pendingNewAreaGroupId drives the
// release: popup, move to the next country, a short wait, then showNewCountryRelease, which resets
// it to 0. The prologue fills ConfigQuest and sends a request, and the reply reads the quest back
// from there.
constexpr int kGreetingVoiceId = 6652;

} // namespace

namespace {
constexpr const char* kTransitionBlueLayout = "ccbi/parts/main/worldmap/MapTransitionBlue";

constexpr unsigned int kTouchUpInside = 32;
constexpr int kCleared = 2;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

void storeCurrentWorld(int world, bool flush) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(World2MapLayer::kCurrentWorldKey, world);
    if (flush) store->flush();
}

int mapSceneOf(WorldId world) {
    switch (world) {
    case WORLD_ID_1:
        return SCENE_QUEST_WORLDMAP;
    case WORLD_ID_2:
        return SCENE_QUEST_WORLD2MAP;
    case WORLD_ID_3:
        return SCENE_QUEST_WORLD3MAP;
    }
    // 0 means no map scene, which switchToWorld takes as a switch that cannot go.
    return 0;
}

// World 1 has a layer and a parameter class of its own; both kinds tell the new map that it was
// reached by a world switch.
SceneParameter* mapParameterOf(WorldId world) {
    if (world == WORLD_ID_1) {
        auto* parameter = new WorldMapLayerParameter();
        parameter->isFromWorldSwitch = true;
        return parameter;
    }
    auto* parameter = new World2MapLayerParameter();
    parameter->_fromWorldSwitch = true;
    return parameter;
}

} // namespace

// A pair missing here gives null, and switchToWorld then refuses the switch, so a new direction
// needs its own line.
const char* World2MapLayer::transitionLayoutOf(WorldId from, WorldId to) {
    if (from == WORLD_ID_2 && to == WORLD_ID_1) return kTransitionLayout;
    if (from == WORLD_ID_3 && to == WORLD_ID_1) return kTransitionBlueLayout;
    if (from == WORLD_ID_2 && to == WORLD_ID_3) return kTransitionLayout;
    if (from == WORLD_ID_3 && to == WORLD_ID_2) return kTransitionLayout;
    return nullptr;
}

// ---- switch buttons

void World2MapLayer::setupWorldSwitchButtons() {
    // The second button leads to the other one of worlds 2 and 3: on world 2 its label reads 第3部.
    const WorldId other = _worldId == WORLD_ID_2 ? WORLD_ID_3 : WORLD_ID_2;
    char title[32];
    std::snprintf(title, sizeof(title), "第%d部", static_cast<int>(other));
    if (_worldSwitchButton2Label) _worldSwitchButton2Label->setString(title);
    // The answer is kept for onClickedSwitch2. Grey is a colour only and does not disable the
    // button: on world 2 a press then brings up the popup about world 3.
    _isOtherWorldAdded = QuestStatusLogic::isWorldAdded(other);
    const engine::Color3B& colour = _isOtherWorldAdded ? engine::Color3B::WHITE : _color3BGray;
    if (_worldSwitchButton2) _worldSwitchButton2->setColor(colour);
    if (_worldSwitchButton2Label) _worldSwitchButton2Label->setColor(colour);
}

// More than a test: on true it has disabled the button, remembered it and locked the screen, and
// the caller must then leave the scene or undo this. On false nothing has changed.
bool World2MapLayer::isSwitchButtonTouchable(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (event != kTouchUpInside || !button || !_isInterfaceTouchable) return false;
    button->setEnabled(false);
    _pressedSwitchButton = button;
    setInterfaceTouchable(false);
    return true;
}

void World2MapLayer::onClickedSwitch1(engine::Ref* sender, unsigned int event) {
    if (isSwitchButtonTouchable(sender, event)) switchToWorld(WORLD_ID_1);
}

void World2MapLayer::onClickedSwitch2(engine::Ref* sender, unsigned int event) {
    if (!isSwitchButtonTouchable(sender, event)) return;
    if (_worldId == WORLD_ID_3) {
        switchToWorld(WORLD_ID_2);
        return;
    }
    if (_isOtherWorldAdded) {
        // An added world 3 whose chapter zero is not cleared opens its first chapter's quest list
        // instead of its map.
        if (QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3))
            switchToWorld(WORLD_ID_3);
        else
            moveToMainStoryList(WORLD_ID_3);
        return;
    }
    // World 3 is not added yet, and the popup's texts depend on whether it has an active quest
    // group. The lock stays on behind the popup until its close action runs.
    const bool started = QuestStatusLogic::isActiveWorld3QuestGroup();
    auto close = engine::CallFunc::create([this] {
        playSE("11002");
        hidePopup(false);
        closeWorld3Popup();
    });
    viewSingleButtonPopupNegative(lang(started ? "03167" : "03181"), lang(started ? "03123" : "03182"),
                                  lang(started ? "03168" : "03183"), close, engine::Color3B(187, 136, 68),
                                  kWorld3PopupName);
}

void World2MapLayer::closeWorld3Popup() {
    if (_worldSwitchButton2) _worldSwitchButton2->setEnabled(true);
    setInterfaceTouchable(true);
}

void World2MapLayer::freeSwitchButtons() {
    // The button pressed, either of the two: the first one left off would stay off for good.
    if (_pressedSwitchButton) _pressedSwitchButton->setEnabled(true);
    _pressedSwitchButton = nullptr;
    setInterfaceTouchable(true);
}

// The part must be a PartsBase, as the cast below is unchecked; both callers pass the result of a
// dynamic_cast that they have tested for null. The callback is set before the timeline starts so
// that it cannot be missed.
void World2MapLayer::runTransition(engine::Node* part, WorldId target,
                                   std::function<void()> onFirstCallback) {
    if (_nodeTransition) {
        _nodeTransition->setVisible(true);
        _nodeTransition->addChild(part);
    } else {
        addChild(part);
    }
    auto* transition = static_cast<PartsBase*>(part);
    transition->setCallFuncCcb(
        [callback = std::move(onFirstCallback)](engine::Node*, PartsBase*) { callback(); });
    // A lower world number flows up, a higher one down: 3 to 2 is up, 2 to 3 is down.
    transition->runAnimationsForSequenceNamed(target < _worldId ? "flow_up_start" : "flow_down_start", 0);
}

void World2MapLayer::switchToWorld(WorldId target) {
    const char* layout = transitionLayoutOf(_worldId, target);
    const int scene = mapSceneOf(target);
    // Loading is tried only when both a layout and a scene exist. This is settled before the
    // sound, the caption and the stored world are touched, so a refusal leaves those as they were.
    auto* part = layout && scene ? dynamic_cast<PartsBase*>(PartsBase::loadUI(layout)) : nullptr;
    if (!part) {
        // Nothing to switch to: the screen must not stay locked.
        engine::log(engine::LogLevel::Warn, "World2MapLayer: no switch from world %d to %d", _worldId,
                    target);
        freeSwitchButtons();
        return;
    }
    playSE("11009");
    hideCaption();
    storeCurrentWorld(target, false);
    runTransition(part, target, [this, scene, target] { changeScene(scene, mapParameterOf(target)); });
}

void World2MapLayer::moveToMainStoryList(WorldId world) {
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kTransitionLayout));
    const std::int64_t groupId = QuestStatusLogic::getFirstOpenedQuestGroupId(world);
    // The tests run left to right, so the area is looked up only for a group that exists. If the
    // part, the group or the area is missing, the press is undone.
    const bool found = part && MQuestGroupDao::isById(groupId) &&
                       MAreaDao::isById(MQuestGroupDao::selectById(groupId).areaId);
    if (!found) {
        engine::log(engine::LogLevel::Warn, "World2MapLayer: world %d has no first chapter to open", world);
        freeSwitchButtons();
        return;
    }
    playSE("11009");
    const std::int64_t areaId = MQuestGroupDao::selectById(groupId).areaId;
    const std::int64_t areaGroupId = MAreaDao::selectById(areaId).areaGroupId;
    hideCaption();
    // ConfigQuest gets its ids in the callback, just before the quest list scene is asked for; the
    // lambda holds copies, as the locals may be gone by then.
    runTransition(part, world, [this, areaId, areaGroupId] {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaGroupId = areaGroupId;
        quest->selectAreaId = areaId;
        changeScene(SCENE_QUEST_LIST, new QuestListLayerParameter(_sceneType, 0, false));
    });
    storeCurrentWorld(world, true);
}

// ---- entry and new countries

void World2MapLayer::onVignetteEntered() {
    // With a new country waiting, touches stay locked and the popup takes over. Otherwise the
    // greeting plays if its voice row exists, and the map takes touches with or without it.
    if (_pendingNewAreaGroupId != 0) {
        showNewCountryOpenedPopup();
        return;
    }
    if (MVoiceDao::isById(kGreetingVoiceId))
        PelmoraSoundManager::getInstance()->playVOICE(
            MVoiceDao::selectById(kGreetingVoiceId).voiceFileId.c_str());
    setInterfaceTouchable(true);
}

void World2MapLayer::showNewCountryOpenedPopup() {
    viewSingleButtonPopup(lang("00243"), lang("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              closeNewCountryPopup();
                          }),
                          kNewCountryPopupName);
}

void World2MapLayer::closeNewCountryPopup() {
    playSE("11001");
    // The new country is taken to be the one after the current: from index 2 the move goes to 3,
    // and playMove's arrival there starts the release.
    const int next = getCurrentAreaGroupIndex() + 1;
    if (next < static_cast<int>(_vignettes.size())) scrollVignette(next);
}

void World2MapLayer::releaseNewCountry() {
    scheduleOnce([this](float dt) { showNewCountryRelease(dt); }, 0.5f, "showNewCountryRelease");
}

// Plays the cloud's release timeline and does the bookkeeping in its second callback, or at once
// when there is no cloud.
void World2MapLayer::showNewCountryRelease(float) {
    playSE("11030");
    auto released = [this] {
        // Nothing waits for a release: a second run would save 0 as the latest country seen. The
        // map takes touches again, or the player could not leave it.
        if (_pendingNewAreaGroupId == 0) {
            engine::log(engine::LogLevel::Warn, "World2MapLayer: a country release with none waiting");
            setInterfaceTouchable(true);
            return;
        }
        if (_nodeCloudCover) _nodeCloudCover->setVisible(false);
        const int current = getCurrentAreaGroupIndex();
        if (current < 0 || current >= static_cast<int>(_vignettes.size())) {
            setInterfaceTouchable(true);
            return;
        }
        AreaGroupStatusData& entry = _vignettes[static_cast<std::size_t>(current)];
        // Otherwise playMove would cover this country again on the next visit.
        entry.isReleasePending = false;
        PelmoraOptionManager::getInstance()->saveLatestAreaGroupId(static_cast<long>(_pendingNewAreaGroupId),
                                                                   true);
        // Reset after the save, which needs the id. From now on arrivals in playMove unlock the
        // screen instead of starting a release.
        _pendingNewAreaGroupId = 0;
        VignetteButtonCell* button = getButtonCell(current);
        if (!button) {
            setInterfaceTouchable(true);
            return;
        }
        button->setCallbackFinishedActivationAnim([this] { setInterfaceTouchable(true); });
        button->activateVignetteIcon(entry);
    };
    if (!_wmapCloud) {
        released();
        return;
    }
    _wmapCloud->setCallFuncCcb2([released](engine::Node*, PartsBase* cloud) {
        // The cloud's later timelines ("moveL", "moveR") may fire this callback too: it must not
        // release again, marking the country moved to as released and replaying its activation.
        const auto run = released;
        cloud->setCallFuncCcb2(nullptr); // this closure goes: only the copy is used from here
        run();
    });
    _wmapCloud->runAnimationsForSequenceNamed("release", 0);
}

// ---- prologue

bool World2MapLayer::checkAndPlayPrologue() {
    // Returns true when the play request was sent, and false when the first opened group has no
    // quests or its first quest is already cleared.
    const std::int64_t groupId = QuestStatusLogic::getFirstOpenedQuestGroupId(_worldId);
    const std::vector<MQuest> quests = MQuestCustomDao::selectByQuestGroupId(groupId);
    if (quests.empty()) return false;
    const MQuest& first = quests.front();
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // A quest without a status row counts as not cleared, and the row is read only after isById
    // has found it.
    if (TQuestStatusDao::isById(account, first.questId) &&
        TQuestStatusDao::selectById(account, first.questId).playStatus == kCleared)
        return false;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    ConfigQuest* quest = ConfigQuest::getInstance();
    // questPlayStartReply reads the quest and story ids from ConfigQuest, so they must be set
    // before the request goes out.
    quest->questId = first.questId;
    quest->questGroupId = first.questGroupId;
    quest->setUserCardId(0);
    quest->setStoryOnlyStoryId(first.questBeforeStoryId);
    quest->setDelegate(this);
    // Counts left from an earlier quest must not go with the prologue.
    quest->useTicketNum = quest->useStaminaItemNum = quest->useCoinToStaminaNum = 0;
    quest->repetitionTicketUseCount = 0;
    quest->sendApi(ConfigQuest::PLAY_START);
    return true;
}

// ---- badge rewards

void World2MapLayer::showBadgeRewardPopup(int index) {
    if (index < 0 || index >= static_cast<int>(_vignettes.size())) return;
    BadgeGetRewardPopup* popup = BadgeGetRewardPopup::createPopup();
    if (!popup) return;
    popup->setName(kBadgeRewardPopupName);
    // One below the largest 32-bit int, which puts the popup in front of children with a lower
    // order.
    addChild(popup, 2147483646);
    popup->open();
    popup->setDispData(_vignettes[static_cast<std::size_t>(index)],
                       ConfigWorld::getInstance()->getBadgeRewardList());
    popup->setCallbackOnCancel([](BadgeGetRewardPopup* shown) {
        playSE("11002");
        shown->close();
    });
}

// ---- replies

void World2MapLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<World2MapLayer, engine::Ref*> kRows[] = {
        {reqpath::ConfigWorld::badgeRewardInWorld, &World2MapLayer::badgeRewardInWorldReply},
        {reqpath::ConfigQuest::playStart, &World2MapLayer::questPlayStartReply},
    };
    replytable::dispatch(*this, kRows, apiPath, request);
}

void World2MapLayer::badgeRewardInWorldReply(engine::Ref*) {
    // Set before setupScene runs, so that the flag is already true there.
    _isBadgeRewardLoaded = true;
    setupScene();
}

void World2MapLayer::questPlayStartReply(engine::Ref* request) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(quest->questId).questGroupId);
    const int back = _worldId == WORLD_ID_3 ? SCENE_QUEST_WORLD3MAP : SCENE_QUEST_WORLD2MAP;
    // Types 1 and 3 use the second scenario scene, other values the usual one; both return to this
    // world's map.
    if (group.directionExcludeType == 1 || group.directionExcludeType == 3) {
        auto* parameter = new ScenarioSecondLayerParameter();
        parameter->questId = quest->questId;
        parameter->storyId = quest->getStoryOnlyStoryId();
        parameter->nextSceneType = back;
        changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
        return;
    }
    auto* parameter = new ScenarioTopLayerParameter();
    parameter->questId = quest->questId;
    parameter->storyId = quest->getStoryOnlyStoryId();
    parameter->nextSceneType = back;
    changeScene(SCENE_SCENARIO, parameter);
    (void)request;
}

void World2MapLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    // A failed play start takes down the loading layer that checkAndPlayPrologue put up; for other
    // requests this method does not touch it.
    if (apiPath == reqpath::ConfigQuest::playStart) hideLoadingLayer(0.2f, 0.2f);
}
