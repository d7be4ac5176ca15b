/*
 * Loads the missions, offers the next advert mission in a popup, plays the advert and reports it
 * once watched. Control runs from the popup's OK button through startRewardAd() to the player's
 * callback, which looks up the advert screen again and calls finishRewardAd(). The reply to that
 * report arrives in eventConnectionEnd() and opens the mission screen. loadMission() has to come
 * first, and its reply must be in before there is a mission to show.
 */
#include "Classes/pelmora/Scene/mission/RewardAdMissionLayer.h"

#include "Classes/pelmora/Config/ConfigMission.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonPopupSound.h"
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"
#include "Classes/pelmora/sdk/RewardAdPlayer.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

RewardAdMissionLayer::~RewardAdMissionLayer() {
    // A reply after the screen is gone must not reach it.
    if (_complete) _complete->setDelegate(nullptr);
}

// The object is made once and kept, so a later call refreshes the same lists.
void RewardAdMissionLayer::loadMission() {
    if (!_mission) _mission = ConfigMission::create();
    if (!_mission) return;
    // No delegate: the reply only fills the lists.
    _mission->sendTo(reqpath::ConfigMission::top, false, false);
}

// Does nothing when no mission object exists yet or when the index is negative, meaning no advert
// mission is left to offer.
void RewardAdMissionLayer::showRewardAdMissionDetail() {
    if (!_mission) return;
    const int index = _mission->getNextRewardAdMissionIndex();
    if (index < 0) return;
    const ConfigMission::MissionInfo mission =
        _mission->getDailyWeeklyMissionList()[static_cast<std::size_t>(index)];
    std::string reward = PelmoraResourceUtil::createItemNameAndCountString(
        static_cast<GameObjectType>(mission.objectType), mission.amount, mission.objectId, "", false);
    // Type 15 gets a text in front of its name, as in the mission screen's clear popup.
    if (mission.objectType == 15) reward = CCINIParserManager::getInstance()->getCNLang("10457") + reward;
    MissionHowToPlayPopup* popup = MissionHowToPlayPopup::createPopup();
    if (!popup) return;
    popup->setDispData(mission.title, mission.detail, reward,
                       PelmoraResourceUtil::getObjectImagePath(
                           static_cast<GameObjectType>(mission.objectType), mission.objectId),
                       mission.actionLabel, static_cast<GameObjectType>(mission.objectType),
                       mission.missionPoint);
    popup->setCallbackOnOk([this](MissionHowToPlayPopup* shown) {
        commonpopup::playCue("11001");
        startRewardAd();
        shown->close();
    });
    popup->setCallbackOnCancel([](MissionHowToPlayPopup* shown) {
        commonpopup::playCue("11002");
        shown->close();
    });
    // startRewardAd() and processBackKey() find the popup by this name.
    popup->setName(REWARD_AD_MISSION_POPUP_NAME);
    addChild(popup, kPopupZOrder);
    popup->open();
}

void RewardAdMissionLayer::startRewardAd() {
    if (auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(REWARD_AD_MISSION_POPUP_NAME)))
        popup->close();
    // The Java side plays the advert; its end goes to the advert screen up by then, if any.
    RewardAdPlayer::show([](bool watched) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return;
        // Looks at the scene's direct children only and stops at the first advert screen, so one
        // advert is reported once.
        for (engine::Node* child : scene->getChildren())
            if (auto* screen = dynamic_cast<RewardAdMissionLayer*>(child)) {
                screen->finishRewardAd(watched);
                return;
            }
    });
}

void RewardAdMissionLayer::finishRewardAd(bool completed) {
    if (!completed) return;
    if (!_complete) {
        _complete = ConfigMissionAdvertisementComplete::create();
        if (!_complete) return;
        // Set once, with the object; the destructor takes it back.
        _complete->setDelegate(this);
    }
    _complete->request();
}

// Ignores every path but the advert report's, so a derived screen can pass all its replies on.
void RewardAdMissionLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (apiPath != ConfigMissionAdvertisementComplete::API_PATH) return;
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_MISSION_TOP, new MissionTopLayerParameter(MISSION_LIST_DAILY_WEEKLY)));
}

// False means no popup was open and the key is still the caller's to handle.
bool RewardAdMissionLayer::processBackKey() {
    auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(REWARD_AD_MISSION_POPUP_NAME));
    if (!popup) return false;
    commonpopup::playCue("11002");
    popup->close();
    return true;
}
