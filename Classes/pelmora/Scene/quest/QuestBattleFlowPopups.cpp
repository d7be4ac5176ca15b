// The battle's finish-error popups, the retire requests of the abandoned battle, the
// coin-purchase cover and notice of the continue flow, and the battle's animation speed.
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowRequest.h"
#include "Classes/pelmora/Scene/quest/QuestBattlePopups.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"
#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

// checkFinishResult turns only these two codes into a popup. QuestBattleFlowRequest.cpp holds the
// same pair for its own sorting of the finish answer, so a changed value has to change in both
// places.
constexpr int kResultFinishValidateError = 57;
constexpr int kResultFinishMissingError = 58;
constexpr const char* kPurchaseLoadingLayout = "ccbi/parts/common/PelmoraPurchaseLoading";
constexpr int kPurchaseLoadingTag = 1000;
// The largest 32-bit int, so no sibling can have a higher order. The three purchase layers stack
// by these values: the coin list at 2147483643, the gray cover at 2147483646 above it, and the
// loading on top of both.
constexpr int kPurchaseLoadingZOrder = 2147483647;
constexpr int kGrayOutTag = 255;
constexpr int kGrayOutZOrder = 2147483646;
constexpr int kCoinListZOrder = 2147483643;

constexpr const char* kUltimateFinishedName = "pelmora-popup-20003";

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Takes the layout's path without its extension. Null comes back both when the file gives no node
// and when its root is not a popup, and the one log line stands for either case.
PelmoraPopupBase* readPopup(const char* layout) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile((std::string(layout) + ".ccbi").c_str());
    // The reader was made with new, so the reference held here has to be given back once the graph
    // is read.
    reader->release();
    auto* popup = dynamic_cast<PelmoraPopupBase*>(root);
    if (!popup) engine::log(engine::LogLevel::Error, "QuestBattle: no popup from %s", layout);
    return popup;
}

} // namespace

// --- finish errors ---

bool QuestBattlePopups::openFinishErrorPopup(const char* layout, PelmoraPopupBase*& slot, Done closed) {
    PelmoraPopupBase* popup = readPopup(layout);
    // The slot is written even when the read failed: it then holds null, and that is how
    // checkFinishResult learns that no popup is up.
    slot = popup;
    if (!popup) return false;
    popup->initPopup();
    // The slot is captured by reference and written when the popup closes, long after this call
    // has returned. A caller must therefore pass a member that lives as long as the popup, as both
    // callers here do. The closed step runs last because it may change the scene; by then the
    // popup is removed and the slot is null.
    popup->setCallback(nullptr, engine::CallFunc::create([this, popup, &slot, closed] {
                           popup->removeFromParentAndCleanup(true);
                           slot = nullptr;
                           if (closed) closed();
                       }));
    screenLayer()->addChild(popup, PelmoraCoreLayer::kPopupZOrder);
    popup->open();
    return true;
}

// The result of opening is dropped here and in the missing-error twin; whoever needs it looks at
// the member slot afterwards.
void QuestBattlePopups::popupBattleFinishValidateError(Done closed) {
    openFinishErrorPopup(QuestFinishValidateErrorPopup::kLayout, _finishValidateErrorPopup,
                         std::move(closed));
}

void QuestBattlePopups::popupBattleFinishMissingError(Done closed) {
    openFinishErrorPopup(QuestFinishMissingErrorPopup::kLayout, _finishMissingErrorPopup, std::move(closed));
}

// True means the caller may go on, not that the finish succeeded. Null, a reply that is no
// ConfigBase and every code but 57 and 58 pass as true, so code 0 and code 4 look the same to the
// caller. False means the answer has been dealt with here and the caller must stop.
bool QuestBattlePopups::checkFinishResult(engine::Ref* reply) {
    auto* request = dynamic_cast<ConfigBase*>(reply);
    if (!request) return true;
    const int code = request->getResultCode();
    if (code != kResultFinishValidateError && code != kResultFinishMissingError) return true;
    // One step with two uses: it runs when the error popup is closed, or at once when no popup
    // could be made.
    auto toTitle = [this] { changeScene(SCENE_APP_TOP); };
    // The popup methods return nothing, so each branch uses the comma operator: the popup is
    // opened first, then its slot is tested. With code 57 only the validate popup is tried and
    // only its slot is read.
    const bool shown = code == kResultFinishValidateError
                           ? (popupBattleFinishValidateError(toTitle), _finishValidateErrorPopup != nullptr)
                           : (popupBattleFinishMissingError(toTitle), _finishMissingErrorPopup != nullptr);
    if (!shown) {
        // Without its popup the error would leave the battle standing with no way out.
        engine::log(engine::LogLevel::Error, "QuestBattle: finish error %d has no popup; back to the title",
                    code);
        toTitle();
    }
    return false;
}

// The ultimate challenge's run is over on the server: the saved battle goes with it.
void QuestBattlePopups::popupUltimateFinished() {
    // Without the popup there is no button to press, so the null branch does the button's work at
    // once: the save data goes and the scene changes.
    PelmoraPopupBase* popup = popupCommon({text("10269"), text("10270")}, 16);
    if (!popup) {
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_SCORE_MODE_ULTIMATE_MAIN, nullptr));
        return;
    }
    popup->setName(kUltimateFinishedName);
    // The saved battle is removed only when this button is pressed; while the popup is merely
    // showing, the file still exists. The removal comes before the scene change, so the ultimate
    // main screen opens with the saved battle already gone.
    popup->addItemButtonGroupSettings(
        {{text("10001"), "images/ui/btn_00004.png", engine::CallFunc::create([this] {
              PelmoraSoundManager::getInstance()->playSE("11001", false);
              PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
              ApplicationManager::getInstance()->changeSceneExec(
                  SceneBuildInfo(SCENE_SCORE_MODE_ULTIMATE_MAIN, nullptr));
          })}},
        engine::Size(PelmoraPopupBase::kDefaultButtonWidth, PelmoraPopupBase::kButtonHeight));
    popup->open();
}

// --- the closing requests of an abandoned battle ---

void QuestBattlePopups::sendToRetire() {
    ConfigQuest::getInstance()->setDelegate(screenLayer());
    // The loading layer stays up until an answer comes: the request room's handlers for an end, an
    // error, an update and maintenance each begin by hiding it.
    screenLayer()->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    requests().finishRequestCommon(ConfigQuest::BATTLE_RETIRE);
}

void QuestBattlePopups::sendToRankingBattleFinishOnRetire() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setDelegate(screenLayer());
    // ConfigQuest is one shared object, so a battle without a record writes 0 instead of leaving
    // an earlier battle's points to be sent. Both values have to be in place before
    // finishRequestCommon sends the request.
    quest->setPoint(getConfig() ? getConfig()->getRankingPoint() : 0);
    quest->setPointBase(getConfig() ? getConfig()->getRankingPointBase() : 0);
    screenLayer()->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    requests().finishRequestCommon(ConfigQuest::RANKING_BATTLE_RESULT);
}

// --- the coin purchase of the continue flow ---

void QuestBattlePopups::showPurchaseLoading() {
    // Looked up by tag first, so a repeated call reuses the loading that is already there instead
    // of stacking a second one. If the layout cannot be read, only a warning is logged and the
    // purchase runs without the sign.
    engine::Node* loading = screenLayer()->getChildByTag(kPurchaseLoadingTag);
    if (!loading) {
        loading = screenLayer()->readObject(kPurchaseLoadingLayout);
        if (!loading) {
            engine::log(engine::LogLevel::Warn, "QuestBattle: no purchase loading (%s)",
                        kPurchaseLoadingLayout);
            return;
        }
        loading->setTag(kPurchaseLoadingTag);
        screenLayer()->addChild(loading, kPurchaseLoadingZOrder);
    }
    loading->setVisible(true);
}

void QuestBattlePopups::hidePurchaseLoading() {
    // Calling this with no loading up does nothing. The node is removed and not just hidden, so
    // the next purchase reads the layout again.
    if (engine::Node* loading = screenLayer()->getChildByTag(kPurchaseLoadingTag)) {
        loading->setVisible(false);
        loading->removeFromParentAndCleanup(true);
    }
}

void QuestBattlePopups::setGrayedOut(bool grayedOut) {
    if (!grayedOut) {
        screenLayer()->removeChildByTag(kGrayOutTag, true);
        return;
    }
    // One cover at a time: a second purchase start would stack another, and the one removal
    // would leave it to block every touch for good.
    if (screenLayer()->getChildByTag(kGrayOutTag)) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* layer =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 180), win.width, win.height);
    layer->setColor(engine::Color3B(0, 0, 0));
    // Replaces the alpha of 180 given at creation: the cover ends at 128 of 255, about half
    // transparent.
    layer->setOpacity(128);
    layer->setLocalZOrder(kGrayOutZOrder);
    layer->setTag(kGrayOutTag);
    screenLayer()->addChild(layer);
    // Nothing below the cover takes a touch while a purchase runs.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning false leaves the touch unclaimed, so stopping the event is what keeps it from the
    // listeners below.
    listener->onTouchBegan = [](engine::Touch*, engine::Event* event) {
        if (event) event->stopPropagation();
        return false;
    };
    // The listener is tied to the cover, so removing the cover by its tag ends the blocking as
    // well; nothing else has to be unregistered.
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

void QuestBattlePopups::popupBuyCoinList() {
    ShopCoinListPopup* list = ShopCoinListPopup::createPopup();
    if (!list) {
        // Stopping here would leave a lost battle with no popup open, neither continued nor
        // given up: the player goes back to the continue question.
        popupContinueConfirm();
        return;
    }
    // Going back leads to the continue question again, since the battle is still lost and
    // undecided. The member is cleared first, because the coin notice tests it before touching the
    // list's buttons.
    list->setCallbackOnBack([this](ShopCoinListPopup* popup) {
        PelmoraSoundManager::getInstance()->playSE("11002", false);
        popup->close();
        _shopCoinListPopup = nullptr;
        popupContinueConfirm();
    });
    list->setCallbackMinorInfoBtn([this] {
        PelmoraSoundManager::getInstance()->playSE("11001", false);
        showCoinAttensionPopup();
    });
    // Start and end are a pair: the cover and the loading put up here are taken down only by the
    // purchase-end callback below.
    list->setCallbackOnPurchaseStart([this] {
        PelmoraSoundManager::getInstance()->playSE("11001", false);
        setGrayedOut(true);
        showPurchaseLoading();
    });
    list->setCallbackOnPurchaseEnd([this] {
        PelmoraSoundManager::getInstance()->playSE("11001", false);
        setGrayedOut(false);
        hidePurchaseLoading();
    });
    // A separate sign from the purchase loading: it uses the screen's common connection layer, so
    // the two can come and go independently.
    list->setCallbackLoading([this](bool shown) {
        if (shown)
            screenLayer()->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
        else
            screenLayer()->hideLoadingLayer(0.2f, 0.2f);
    });
    list->open();
    screenLayer()->addChild(list, kCoinListZOrder);
    // Kept so that the coin notice can switch the buy buttons off and on while the list is open.
    _shopCoinListPopup = list;
}

void QuestBattlePopups::showCoinAttensionPopup() {
    WebViewPopup* web = WebViewPopup::createPopup();
    if (!web) return;
    web->setPopupInfoByHelpCode("1-15-11");
    web->open();
    web->addPopup(screenLayer());
    // The coin list's buy buttons stay off while the page is up.
    if (_shopCoinListPopup) _shopCoinListPopup->setBuyButtonEnabled(false);
    // The list is tested again here, not remembered from above, because it may have been closed
    // and its member cleared while the page was up.
    web->setCallbackOnClickedButton([this](WebViewPopup* popup) {
        PelmoraSoundManager::getInstance()->playSE("11002", false);
        popup->close();
        if (_shopCoinListPopup) _shopCoinListPopup->setBuyButtonEnabled(true);
    });
    web->setBackGroundVisible(false);
}
