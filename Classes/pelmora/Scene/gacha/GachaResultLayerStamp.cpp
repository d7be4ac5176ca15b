// The result list's stamp card: after a draw of a stamp gacha its button takes the OK's
// place, shows the card with the stamps the draw pushed, and gives the reward of a card the
// draw completed.
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupDecision.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/logic/StampGachaLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/scene/Director.h"

namespace {

using R = PartsBaseReader;

// The reward popup is added under this name and closeStampRewardPopup finds it by the same one, so
// both must go on using this constant.
constexpr const char* kStampRewardPopupName = "stampRewardPopup";

ConfigGacha* gacha() {
    return ConfigGacha::getInstance();
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The result is used as a divisor, so both callers stop when it is below 1.
int pushesOf(std::int64_t stampCardId) {
    return MStampCardDao::selectById(stampCardId).stampPushCount;
}

} // namespace

// Integer division counts the full cards on each side. With 10 pushes a card, 8 to 12 gives 1 > 0
// and is a completion, while 10 to 19 gives 1 > 1 and is not. Testing pushes first keeps a zero
// out of the division.
bool GachaResultLayer::stampCardCompleted(int before, int after, int pushes) {
    return pushes > 0 && after / pushes > before / pushes;
}

// With 10 pushes a card, 8 to 10 ends on the boundary and gives 10. 8 to 13 has run on into the
// next card, so 8 is given, which still lies on the card that was completed.
int GachaResultLayer::stampRewardProgress(int before, int after, int pushes) {
    return pushes > 0 && after % pushes == 0 ? after : before;
}

// The card id is read from the after map, but the display number from the before map, because the
// detail popup opens on the card as it stood before the draw and then animates to the after-count.
GachaResultLayer::StampButtonValues GachaResultLayer::stampValuesOf(const engine::ValueMap& before,
                                                                    const engine::ValueMap& after) {
    StampButtonValues stamp;
    stamp.stampCardId = R::getDataLL(after, "stampCardId");
    stamp.beforeProgressCount = R::getDataInt(before, "progressCount");
    stamp.afterProgressCount = R::getDataInt(after, "progressCount");
    stamp.beforeDisplayCardNumber = R::getDataInt(before, "displayCardNumber");
    return stamp;
}

void GachaResultLayer::setupOkButtonForStampReward() {
    const engine::ValueMap& before = gacha()->getBeforeGachaStampCardDto();
    const engine::ValueMap& after = gacha()->getAfterGachaStampCardDto();
    // Without both maps there is no stamp step to show, and the ordinary OK button stays as it is.
    if (before.empty() || after.empty()) return;
    const StampButtonValues stamp = stampValuesOf(before, after);
    const int pushes = pushesOf(stamp.stampCardId);
    if (pushes < 1) return;
    // Kept on the layer because the popup's OK and the back key both branch on it later, to the
    // reward or to the gacha top.
    _isStampAchieved = stampCardCompleted(stamp.beforeProgressCount, stamp.afterProgressCount, pushes);
    auto* button = getObjectAs<PartsBase>("StampAchievementButton");
    if (!button) return;
    button->setNodeVisible("node_Achievement", _isStampAchieved);
    button->setNodeVisible("node_effect", _isStampAchieved);
    // The other two buttons are hidden only after the stamp button was found. A layout without it
    // would otherwise leave the player no button to go on with.
    setNodeVisible("node_ok", false);
    setNodeVisible("PickupCustomGageAchievementButton", false);
    // The figures are captured by value, so the click does not depend on the config's maps still
    // holding this draw.
    button->setCallbackOnClickBtn(
        [this, stamp](PartsBase*, engine::Ref*, unsigned int) { openStampDetail(stamp); });
    button->setVisible(true);
    button->runAnimationsForSequenceNamed("Default Timeline", 0);
}

void GachaResultLayer::openStampDetail(const StampButtonValues& stamp) {
    // A tap counts for nothing while the automatic popups run, once leaving has begun, or while a
    // detail popup is already a child. The last test stops quick taps from stacking two popups.
    if (_isAutoPopupShowing || getIsMovePage() || getChildByName(StampAchivementDetailPopup::kName)) return;
    playSE("11001");
    StampAchivementDetailPopup* popup = StampAchivementDetailPopup::createFromFile();
    if (!popup) return;
    popup->setName(StampAchivementDetailPopup::kName);
    popup->setData(stamp.beforeProgressCount, stamp.stampCardId, stamp.beforeDisplayCardNumber);
    popup->networkDelegate = this;
    popup->setCallBackPopupAnimation(stamp.beforeProgressCount, stamp.afterProgressCount, stamp.stampCardId);
    popup->setCallBackOnOk([this](StampAchivementDetailPopup* shown) {
        playSE("11001");
        shown->close();
        if (_isStampAchieved)
            doStampRewardAction();
        else
            leaveToTopAfterStamp();
    });
    popup->open();
    // The order is one below the largest 32-bit int, which puts the popup over siblings of any
    // lower order.
    addChild(popup, 2147483646);
}

bool GachaResultLayer::closeStampDetail() {
    auto* popup =
        dynamic_cast<StampAchivementDetailPopup*>(getChildByName(StampAchivementDetailPopup::kName));
    // The cast also gives null when no child has the name. False tells the caller that the back
    // key was not used here.
    if (!popup || !popup->isOpen()) return false;
    // Something open in front of the detail takes the back key first. The detail then stays and
    // the screen is not left.
    if (popup->closeFrontPopup()) {
        playSE("11002");
        return true;
    }
    playSE("11001");
    // The same choice as in the popup's OK callback; a change to one has to be made in the other,
    // or the button and the back key will lead to different places.
    if (_isStampAchieved)
        doStampRewardAction();
    else
        leaveToTopAfterStamp();
    return true;
}

void GachaResultLayer::leaveToTopAfterStamp() {
    // The flag is tested and set before anything else, so a second OK or back key cannot delete
    // the cards or start the scene change twice.
    if (getIsMovePage()) return;
    setIsMovePage(true);
    // Leaving the results: the present-box cards they name would otherwise stay in the card table.
    gacha()->deletePresentBoxData();
    gacha()->setGachaMode(ConfigGacha::GACHA_MODE_PRINCE);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
}

void GachaResultLayer::doStampRewardAction() {
    if (getIsMovePage()) return;
    ConfigGacha* g = gacha();
    const engine::ValueMap& before = g->getBeforeGachaStampCardDto();
    const engine::ValueMap& after = g->getAfterGachaStampCardDto();
    if (after.empty() || before.empty()) return;
    // before and after refer to maps held by the config. The figures are copied into stamp, and
    // the reward is looked up from them, before the clearing below; reading the two references
    // after that would no longer give this draw's values.
    const StampButtonValues stamp = stampValuesOf(before, after);
    const int pushes = pushesOf(stamp.stampCardId);
    if (pushes < 1) return;
    const MStampCardDetail reward = StampGachaLogic::getMStampCardDetailByProgressCount(
        stampRewardProgress(stamp.beforeProgressCount, stamp.afterProgressCount, pushes), stamp.stampCardId);
    // Set only after the early returns, so a call that finds no stamp card does not leave the
    // screen locked.
    setIsMovePage(true);
    // The draw's present-box cards leave the table before its results make way for the reward's.
    g->deletePresentBoxData();
    g->clearGachaStampCardDtos();
    g->getResultList().clear();
    g->setGachaAnimeIndex(0);
    g->clearPartyData();
    // Runs after the old results, animation index and party data are cleared, so that those clears
    // cannot wipe what it sets up for the reward.
    g->setupGachaResultStampCard();
    ApplicationManager* app = ApplicationManager::getInstance();
    // Types 24, 25, 17 and 18 carry on into another scene or the pickup decision; every other type
    // is simply announced in a popup.
    switch (static_cast<int>(reward.gameObjectType)) {
    case 24:
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_SELECT, nullptr));
        return;
    case 25:
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
        g->clearGachaResultStampCardDtos();
        return;
    case 17:
    case 18: {
        // A copy rather than a reference, so the decision keeps its values even if the config's
        // map changes while it runs.
        const engine::ValueMap pickup = g->getPickupCustomGachaDto();
        pickupdecision::decide(pickup, PickupCustomGachaLogic::getMPickupCustomGacha(pickup));
        return;
    }
    default:
        showStampRewardPopup(reward);
        return;
    }
}

namespace {
// The reward's OK, by its button or the back key: the notice goes and the gacha top comes back.
void leaveStampReward(MissionClearPopup* shown) {
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    // Removing the popup may release its last reference, so shown must not be touched after this
    // line.
    shown->removeFromParent();
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
}
} // namespace

void GachaResultLayer::showStampRewardPopup(const MStampCardDetail& reward) {
    MissionClearPopup* popup = MissionClearPopup::createPopup();
    if (!popup) return; // the screen stays; its caption's back still leads to the gacha top
    const int type = static_cast<int>(reward.gameObjectType);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    std::string name;
    // Type 15 shows a text prefix and the name without a count. Types 3 and 6 show only the count
    // with its unit, and the rest show the name followed by the count.
    if (type == 15)
        name = texts->getCNLang("02248") +
               PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type), reward.objectId, false);
    else if (type == 3 || type == 6)
        name = PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(type),
                                                                 reward.objectCount, reward.objectId, false);
    else
        name = PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type), reward.objectId, false) +
               PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(type),
                                                                 reward.objectCount, reward.objectId, false);
    popup->setDispDataForStampReward(
        PelmoraFormat::format(texts->getCNLang("03074"), reward.seq),
        PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), reward.objectId), name,
        reward.gameObjectType);
    // The button goes through the same function as closeStampRewardPopup, so both ways out behave
    // alike.
    popup->setCallbackOnOk([](MissionClearPopup* shown) { leaveStampReward(shown); });
    popup->setName(kStampRewardPopupName);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    popup->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    PelmoraSoundManager::getInstance()->playSE("13013", false);
    addChild(popup, 2147483646);
}

bool GachaResultLayer::closeStampRewardPopup() {
    auto* popup = dynamic_cast<MissionClearPopup*>(getChildByName(kStampRewardPopupName));
    // False passes the back key on to the caller's other handling.
    if (!popup) return false;
    leaveStampReward(popup);
    return true;
}
