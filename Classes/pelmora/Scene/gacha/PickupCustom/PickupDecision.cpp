/*
 * Handles a reached pickup gauge in two steps: openGetPopup builds the popup over the current
 * screen, and decide moves on to the scene that follows. The caller supplies the function run by
 * the popup's answers, so the two are joined only through that callback. The next scene depends on
 * whether the pickup state already carries a decided result.
 */
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupDecision.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayerParameter.h"
#include "Classes/pelmora/data/MPickupCustomGacha.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

using engine::ValueMap;
using R = PartsBaseReader;

namespace pickupdecision {

PickupCustomGachaPopup* openGetPopup(engine::Node* screen, const ValueMap& pickup,
                                     const MPickupCustomGacha& row, const std::function<void()>& decide) {
    if (!screen) return nullptr;
    PickupCustomGachaPopup* popup = PickupCustomGachaPopup::createPopup(PICKUP_CUSTOM_MODE_GET);
    if (!popup) return nullptr;
    popup->setName(kGetPopupName);
    screen->addChild(popup, PickupCustomGachaPopup::kZOrder);
    const int reach = R::getDataInt(pickup, "reachStatus");
    // A reachStatus of 2 selects mode 5 and everything else mode 4. The gauge below gets the same
    // status as two flags, so a value other than 1 or 2 sets neither.
    popup->setDispDataGetMode(reach == 2 ? 5 : 4);
    popup->setPickupCustomGage(R::getDataInt(pickup, "playCnt"), row.highRareNeedPlayCnt,
                               row.sRareNeedPlayCnt, reach == 1, reach == 2);
    // The popup runs only one of its answers.
    popup->callbackConfirm = decide;
    popup->callbackClose = decide;
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(
        engine::Vec2(screen->getContentSize().width * 0.5f, screen->getContentSize().height * 0.5f));
    return popup;
}

void decide(const ValueMap& pickup, const MPickupCustomGacha& row) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    const ValueMap decided = R::getDataMap(pickup, "decideResultDto");
    ApplicationManager* app = ApplicationManager::getInstance();
    if (!decided.empty()) {
        // The result is stored before the scene change is requested, and the pickup state is not
        // cleared on this path.
        gacha->createPickupCustomGachaResult(decided);
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
        return;
    }
    auto* parameter = new PickupResultPrinceSelectLayerParameter(
        row.pickupCustomGachaId, R::getDataVec(pickup, "pickupCustomGachaPrinceList"));
    app->changeSceneExec(SceneBuildInfo(SCENE_PICKUP_RESULT_PRINCE_SELECT, parameter));
    // Clearing comes last, since `pickup` may refer to the very state being emptied and its prince
    // list is read for the parameter above.
    gacha->clearPickupCustomGachaDto();
}

} // namespace pickupdecision
