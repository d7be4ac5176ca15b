/*
 * Runs the common part of an exchange shop's screen, from the first entry to the way out. The
 * first entry puts up menus, caption and an opaque cover and asks for the offers; the same request
 * goes out again when the error popup of a failed exchange is closed. An exchange raises
 * _isExchanging before it is sent, and the back key is refused while that flag is up. Leaving
 * takes two steps: leave() stores what comes next and hides the caption, and
 * notifyCaptionEndComplete() carries it out.
 */
#include "Classes/pelmora/Scene/gacha/ExchangeListLayerBase.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

ExchangeListLayerBase::~ExchangeListLayerBase() {
    // The layer passes itself to these shared objects as the receiver of their answers, and they
    // outlive it. They have to let go of it here, or a late answer would reach a destroyed layer.
    replytable::unhook(this, {ConfigSectionTutorial::getInstance(), ConfigGacha::getInstance(),
                              ConfigGachaExchange::getInstance()});
}

bool ExchangeListLayerBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void ExchangeListLayerBase::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

PelmoraCoreLayer::SceneCallback ExchangeListLayerBase::menuCallback() {
    // The choice does not change the scene at once: it goes through leave(), so the caption is
    // hidden first. The type is captured by value because the inner step runs after this call has
    // returned.
    return [this](PelmoraSceneType type) {
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
}

void ExchangeListLayerBase::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node the screen has been set up before. Going on would register a second
    // listener and ask for the list again.
    if (m_rootNode) return;
    showGlobalMainMenu(true, 0.4f, 0.2f, menuCallback());
    showStatusBar(true, 0.5f, 0.2f, menuCallback(), true);
    setCaption(_shop.sceneType, true, this);
    // Fully opaque (alpha 255), as there is no list to look at yet; the cover over a running
    // exchange uses alpha 64 and leaves the list visible.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    listenPayingErrorClosed();
    requestList();
    enteredShop();
}

namespace {

constexpr const char* kTutorialKey = "ExchangeListLayerBase.tutorial";

} // namespace

void ExchangeListLayerBase::onEnterTransitionDidFinish() {
    PurgeUtil::purgeCachedDataWithoutFont();
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    ConfigSectionTutorial::getInstance()->startOrShowSectionTutorial(currentPelmoraSceneType(), this,
                                                                     [this] { setSectionTutorialParts(0); });
}

void ExchangeListLayerBase::setSectionTutorialParts(float) {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    const int type = currentPelmoraSceneType();
    parts->setWindowVisible(false);
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kTutorialZOrder);
    parts->setCallbackSectionInitialError([](TutorialMessageParts* p) { p->removeFromParent(); });
    parts->initializeSectionParts(this, static_cast<PelmoraSceneType>(type), 0, 0);
    // The finished message is only hidden and its end reported. The part itself stays a child
    // until the finish is answered or fails, and both ways end in removeTutorial().
    parts->setCallbackMessageFinish([this, type](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(static_cast<PelmoraSceneType>(type),
                                                                        this, 0);
    });
}

void ExchangeListLayerBase::sectionTutorialStartReply() {
    // The message is built 0.1 seconds after the answer and not inside the answer's own callback.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, kTutorialKey);
}

void ExchangeListLayerBase::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void ExchangeListLayerBase::requestList() {
    ConfigGachaExchange* list = ConfigGachaExchange::getInstance();
    // The config object is shared, so the layer names itself as receiver with each request and
    // does not count on an earlier registration.
    list->setDelegate(this);
    list->sendTo(_shop.listPath, false, false);
}

void ExchangeListLayerBase::listenPayingErrorClosed() {
    auto* listener = engine::EventListenerCustom::create(
        PayingRequests::kErrorClosedEvent, [this](engine::EventCustom* e) {
            auto* closed = static_cast<PayingRequests::ErrorClosed*>(e->getUserData());
            // The event goes to whoever listens for its name. An event without data, one meant for
            // another layer or one for another request must not clear this layer's flag.
            if (!closed || closed->layer != this) return;
            if (closed->apiPath != reqpath::Paying::objectMultipleExchange) return;
            // The exchange may have been charged though its answer was lost: without the list
            // asked anew the rows would price the next exchange against the balance and limits
            // from before it.
            _isExchanging = false;
            requestList();
        });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ExchangeListLayerBase::addList(engine::Node* scroll, engine::Node* base, engine::Size size,
                                    float baseScrollWidth) {
    _tableView = gachascreen::createList(this, this, size, "exchange_table");
    // Half of the spare width goes to the left of the list. With a base 700 wide and
    // baseScrollWidth 640 the inset is 30, so a scroll node at x = 10 puts the list at x = 40.
    const float inset = (base->getContentSize().width - baseScrollWidth) * 0.5f;
    _tableView->setPosition(engine::Vec2(scroll->getPositionX() + inset, scroll->getPositionY()));
    base->addChild(_tableView);
    _tableView->reloadData();
    _scrollBar = gachascreen::addScrollBar(
        _tableView, base, engine::Vec2(_tableView->getPositionX() + size.width, _tableView->getPositionY()));
    if (_scrollBar) _scrollBar->setTag(kScrollBarTag);
}

void ExchangeListLayerBase::scrollViewDidScroll(engine::ScrollView* view) {
    // addList() fills the table before it creates the bar, and the bar may not come at all, so a
    // scroll can be reported while there is none.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void ExchangeListLayerBase::sendExchangeRequest(int objectExchangeId, int count, int animMode) {
    engine::ValueMap body;
    body["objectExchangeId"] = engine::Value(objectExchangeId);
    body["count"] = engine::Value(count);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->setDelegate(this);
    // A draw plays in this mode later on; openExchangeResult() replaces it only when it goes
    // straight to the result list.
    gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(animMode));
    // Raised before the send, so the exchange counts as running from the first moment. After a
    // successful send this class lowers it only when the error popup is closed; the shop's own
    // answer handling has to cover the other answers.
    _isExchanging = true;
    if (!gacha->sendApiGacha(ConfigGacha::API_TYPE_MULTIPLE_EXCHANGE, body)) {
        // Nothing was sent and no answer will come: without this every later exchange on the
        // screen would be refused. Nothing is sent again; the player is told it did not go, or
        // the confirmed exchange would vanish without a word.
        engine::log(engine::LogLevel::Error, "ExchangeListLayerBase: the exchange could not be sent");
        _isExchanging = false;
        showExchangeRefused(getApiErrorMsg(reqpath::Paying::objectMultipleExchange, 0, 0),
                            CCINIParserManager::getInstance()->getCNLang("10001"));
        return;
    }
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

void ExchangeListLayerBase::openExchangeResult(bool draw, bool resetDrawAnimation) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->setGachaMode(static_cast<ConfigGacha::GachaMode>(4));
    gacha->setReturnGachaId(0);
    setIsMovePage(true);
    ApplicationManager* app = ApplicationManager::getInstance();
    if (draw) {
        // Without the reset the shared indexes keep their values, and the animation scene starts
        // from the result they name.
        if (resetDrawAnimation) {
            // The indexes outlive a draw: an earlier draw's would start this one part way through.
            gacha->setGachaAnimeIndex(0);
            gacha->setPreviousSceneIndex(0);
        }
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
        return;
    }
    gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(20));
    auto* parameter = new GachaResultLayerParameter();
    parameter->returnSceneType = _shop.sceneType;
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
}

void ExchangeListLayerBase::showExchangeRefused(const std::string& title, const std::string& message) {
    viewSingleButtonPopup(title, message, engine::CallFunc::create([this] {
                              PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
                              hidePopup(false);
                              // The sending cover goes with the popup, so the player goes on.
                              hideLoadingLayer(0.2f, 0.2f);
                          }),
                          "");
}

void ExchangeListLayerBase::removeTutorial() {
    // The cast makes sure that the child with this tag is the tutorial message. A second call
    // finds nothing and does no harm, which matters because both the answer and the error path
    // come here.
    if (dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag))) removeChildByTag(kTutorialTag);
}

void ExchangeListLayerBase::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A tutorial end that could not be reported is not worth an error popup: the message goes away
    // and the player carries on. Other failed requests get the usual handling.
    if (apiPath == ConfigSectionTutorial::kFinishPath) {
        removeTutorial();
        return;
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void ExchangeListLayerBase::leave(std::function<void()> next) {
    // The step has to be stored before the caption is hidden, because notifyCaptionEndComplete()
    // looks for it. Without a caption no such call would come, so it is made directly. A later
    // leave() replaces a step still waiting.
    _nextSceneFunc = std::move(next);
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

void ExchangeListLayerBase::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

void ExchangeListLayerBase::notifyCaptionEndComplete(Caption*) {
    if (_nextSceneFunc) {
        // Taken out and cleared before it runs, so that the step may itself call leave() without
        // its new step being wiped afterwards. The explicit nullptr is needed because a moved-from
        // std::function has no defined content.
        std::function<void()> next = std::move(_nextSceneFunc);
        _nextSceneFunc = nullptr;
        next();
        return;
    }
    // No stored step means that the caption was closed by the back button and not by a menu
    // choice.
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
}

void ExchangeListLayerBase::backUnlessExchanging() {
    if (_isExchanging) return;
    pressedBack(nullptr);
}
