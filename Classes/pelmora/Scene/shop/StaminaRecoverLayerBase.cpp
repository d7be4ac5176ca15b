/*
 * Offers stamina recovery on top of a screen, by item, by stone or by watching an advert. The
 * popup's recover button either sends the item request at once or, for stones, checks the balance
 * and asks again before sending. Both requests go through _recovery, which is told to forget the
 * layer when it is destroyed. The popup hangs on the topmost node above the layer, and the
 * back-key handling searches that same node.
 */
#include "Classes/pelmora/Scene/shop/StaminaRecoverLayerBase.h"

#include "Classes/pelmora/Config/ConfigMission.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// Climbs to the topmost ancestor; a node without a parent is its own root. The node must not be
// null.
engine::Node* rootOf(engine::Node* node) {
    while (node->getParent())
        node = node->getParent();
    return node;
}
} // namespace

StaminaRecoverLayerBase::~StaminaRecoverLayerBase() {
    // A request may still be open when the screen goes, so its link to this layer is cut.
    _recovery.forget(this);
}

void StaminaRecoverLayerBase::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Loaded on entry because showStaminaRecoveryPopup reads the mission to tell how many adverts
    // are left.
    loadMission();
}

// Shows the stamina before and after recovery and hands the popup two actions, recover and advert.
// Nothing is spent until one of them is chosen.
void StaminaRecoverLayerBase::showStaminaRecoveryPopup(StaminaRecoverConsumeType consumeType, int amount) {
    const TAccount account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    const int after = staminaAfterRecovery(account.stamina, account.staminaLimit);
    // The consume type is captured by value, as the action runs long after this method has
    // returned.
    std::function<void()> recover = [this, consumeType] {
        if (consumeType == STAMINA_RECOVER_CONSUME_ITEM) {
            recoverStaminaAtItem();
            return;
        }
        // The coins as they are when the player answers.
        const TCoin coins = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
        if (static_cast<long long>(coins.coin) + coins.fCoin <= 0)
            showStoneShortage();
        else
            showRemindForRecoverStaminaAtStone();
    };
    std::function<void()> advert = [this] { showRewardAdMissionDetail(); };
    // Stays 0 while the mission is not loaded or holds no advert entry, which a negative index
    // signals. Otherwise it is what remains to be done: 5 needed and 2 cleared leave 3.
    int advertsLeft = 0;
    if (const ConfigMission* mission = getConfigMission()) {
        const int index = mission->getMaxRewardAdMissionIndex();
        if (index >= 0) {
            const ConfigMission::MissionInfo info =
                mission->getDailyWeeklyMissionList()[static_cast<std::size_t>(index)];
            advertsLeft = static_cast<int>(info.needCount - info.clearCount);
        }
    }
    StaminaRecoverPopup* popup = StaminaRecoverPopup::createFromParam(consumeType, amount, account.stamina,
                                                                      after, recover, advert, advertsLeft);
    if (!popup) return;
    popup->setName(StaminaRecoverPopup::getPopupName());
    // Added to the root, not to this layer; processBackKey relies on finding it there by name.
    rootOf(this)->addChild(popup, StaminaRecoverPopup::kZOrder);
    popup->open();
}

void StaminaRecoverLayerBase::recoverStaminaAtItem() {
    _recovery.sendItem(this);
}

void StaminaRecoverLayerBase::recoverStaminaAtStone() {
    _recovery.sendStone(this);
}

void StaminaRecoverLayerBase::showStoneShortage() {
    viewDoubleButtonPopup(lang("10451"), lang("10452"), engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                          }),
                          lang("10453"), engine::CallFunc::create([] {
                              playSE("11001");
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
                          }),
                          "");
}

// The second question before stones are spent; recoverStaminaAtStone runs from the reminder's
// callback.
void StaminaRecoverLayerBase::showRemindForRecoverStaminaAtStone() {
    StaminaRecoveryRequests::showRemind(this, lang("10454"), [this] { recoverStaminaAtStone(); });
}

// The base class has the first say, then the recovery popup, then the reminder. A true result
// means the key is used up, and false leaves it to the caller.
bool StaminaRecoverLayerBase::processBackKey() {
    if (RewardAdMissionLayer::processBackKey()) return true;
    engine::Node* root = rootOf(this);
    // The recovery popup closes itself on the back key.
    if (root->getChildByName(StaminaRecoverPopup::getPopupName())) return true;
    // The cast also covers the case of no reminder, as casting a null pointer gives null.
    if (auto* remind =
            dynamic_cast<PelmoraPopupBase*>(root->getChildByName("pelmora-popup-CommonRemindPopup"))) {
        playSE("11002");
        remind->close();
        return true;
    }
    return false;
}
