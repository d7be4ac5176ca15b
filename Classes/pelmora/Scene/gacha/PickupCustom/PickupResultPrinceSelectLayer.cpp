/*
 * Shows the candidate princes in a scrolling table and sends the one the player confirms to the
 * server. The scene parameter has to be set before onEnter, which creates the request object and
 * then fills the table from the parameter's list. Touching a row opens a confirm popup; its
 * callback sends the card id, and the reply goes through onDecided, which stores the result and
 * hides the caption. The end of that hide runs _nextSceneFunc. This function object is both the
 * scene change to make and the mark that a choice is out, so the touch, profile, voice and send
 * paths all test it.
 */
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/ui/TableViewCell.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

PickupResultPrinceSelectLayer* PickupResultPrinceSelectLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<PickupResultPrinceSelectLayer>(file, kLayout, "PickupResultPrinceSelectLayer");
}

PickupResultPrinceSelectLayer::PickupResultPrinceSelectLayer() = default;

PickupResultPrinceSelectLayer::~PickupResultPrinceSelectLayer() {
    // _api is still null if onEnter did not get as far as creating it. The delegate and the
    // callback both point back to this layer, so they are cleared before the reference is
    // released: a request that something else still holds must not call into a destroyed screen.
    if (_api) {
        _api->setDelegate(nullptr);
        _api->setCallback(nullptr);
        _api->release();
    }
}

void PickupResultPrinceSelectLayer::setSceneParameter(PickupResultPrinceSelectLayerParameter* parameter) {
    // A null parameter changes nothing; on a new layer that means id 0 and no candidates, hence an
    // empty table. Otherwise id and list are copied, so the caller's object is not needed
    // afterwards.
    if (!parameter) return;
    _parameter = PickupResultPrinceSelectLayerParameter(parameter->pickupCustomGachaId,
                                                        parameter->pickupCustomGachaPrinceList);
}

bool PickupResultPrinceSelectLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                              engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void PickupResultPrinceSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With m_rootNode already set only the base class's onEnter runs, so no second request object,
    // listener or table is made over the first ones.
    if (m_rootNode) return;
    _api = new ConfigCommonSimpleApi();
    _api->setDelegate(this);
    // The decision gives the earned prince: never re-sent behind the player's back (a lost
    // reply re-sent silently could decide a second time what the server already took).
    PayingSend::setPaying(_api, true);
    // Nothing decided once the error popup is closed: without this the screen, which cannot be
    // left, would ignore every touch. Its retry keeps the choice sent, so that a retried
    // decision the server takes still leads to the prince.
    auto* listener = engine::EventListenerCustom::create(
        PayingRequests::kErrorClosedEvent, [this](engine::EventCustom* e) {
            // The payload is matched by layer and by request path, because the event itself is
            // known only by its name: an error closed for another layer or another request must
            // not unlock a choice that is still out.
            auto* closed = static_cast<PayingRequests::ErrorClosed*>(e->getUserData());
            if (closed && closed->layer == this &&
                closed->apiPath == reqpath::PickupResultPrinceSelectLayer::decideCustomGacha)
                _nextSceneFunc = nullptr;
        });
    // Scene graph priority ties the listener to this node, so it goes away with the layer that the
    // lambda captures.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setCaption(SCENE_PICKUP_RESULT_PRINCE_SELECT, false, this);
    showCaption();
    createTableView();
}

// --- the candidates ---

void PickupResultPrinceSelectLayer::createTableView() {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "PickupResultPrinceSelectLayer: the layout has no node_scroll");
        return;
    }
    // The layer is passed as both data source and delegate, so reloadData below calls back into
    // the methods that count and fill the rows.
    _tableView = gachascreen::createList(this, this, scroll->getContentSize(), "pickup_result_table");
    _tableView->setBounceable(true);
    scroll->addChild(_tableView);
    _tableView->reloadData();
    // The bar stands 5 units inside the right edge of the view: a table at x 0 with a view 300
    // wide gets its bar at x 295.
    _scrollBar = gachascreen::addScrollBar(
        _tableView, getObject("node_position"),
        engine::Vec2(_tableView->getPositionX() + _tableView->getViewSize().width - 5,
                     getNodePositionY("node_scroll")));
    // Candidates that fit stay still, but still take their touches.
    if (!_scrollBar) _tableView->setScrollLock(true);
}

void PickupResultPrinceSelectLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar is still null while the table is being built, and stays null for a list that needs
    // none.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

ssize_t PickupResultPrinceSelectLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_parameter.pickupCustomGachaPrinceList.size());
}

engine::TableViewCell* PickupResultPrinceSelectLayer::tableCellAtIndex(engine::TableView* table,
                                                                       ssize_t idx) {
    engine::TableViewCell* cell = PickupPrinceCell::rowOf(
        table, getNodeContentSizeWidth("node_scroll") * 0.5f,
        [this](std::int64_t cardId) { openProfile(cardId); },
        [this](std::int64_t cardId) { playVoice(cardId); });
    const engine::ValueVector& list = _parameter.pickupCustomGachaPrinceList;
    auto* part = PickupPrinceCell::inRow(cell);
    if (part && idx >= 0 && static_cast<std::size_t>(idx) < list.size()) {
        const Value& v = list[static_cast<std::size_t>(idx)];
        // An entry that is not a map still fills its row, with card id 0, so that rows and list
        // indexes stay in step: three entries with a broken second one give the first id, 0 and
        // the third id.
        const std::int64_t cardId =
            v.getType() == Value::Type::MAP ? R::getDataLL(v.asValueMap(), "cardId") : 0;
        part->setDispData(cardId, false, false);
    }
    return cell;
}

// Gate for the two buttons in a row. The popups are found by child name and then checked by type,
// so another kind of child under the same name does not count. The confirm popup is not looked at
// here; tableCellTouched tests for that one itself.
bool PickupResultPrinceSelectLayer::isBusy() const {
    if (_nextSceneFunc) return true;
    return dynamic_cast<PrinceSkillPopup*>(getChildByName(kSkillPopupName)) != nullptr ||
           dynamic_cast<ProfilePopup*>(getChildByName(kProfilePopupName)) != nullptr;
}

void PickupResultPrinceSelectLayer::openProfile(std::int64_t cardId) {
    if (isBusy()) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ProfilePopup* popup = ProfilePopup::createFromFile();
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PickupResultPrinceSelectLayer: no profile for card %lld",
                    static_cast<long long>(cardId));
        return;
    }
    // isBusy looks for this name, so while the popup is a child a further press opens no second
    // profile and plays no voice.
    popup->setName(kProfilePopupName);
    popup->setupDispData(cardId, kSkillPopupName);
    addChild(popup, kPopupZOrder);
    popup->open();
}

void PickupResultPrinceSelectLayer::playVoice(std::int64_t cardId) {
    if (isBusy()) return;
    gachascreen::playCardVoice(this, static_cast<long>(cardId), gachascreen::kPrinceVoiceType);
}

// --- choosing ---

void PickupResultPrinceSelectLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    auto* part = PickupPrinceCell::inRow(cell);
    if (_nextSceneFunc || !part || dynamic_cast<PickupCustomGachaPopup*>(getChildByName(kConfirmName)))
        return;
    // The id is copied now and captured by value: by the time the player confirms, the row may
    // have been reused for another candidate.
    const std::int64_t cardId = part->getCardId();
    PickupCustomGachaPopup* popup = PickupCustomGachaPopup::createPopup(PICKUP_CUSTOM_MODE_RESULT_SELECT);
    if (!popup) return;
    popup->setName(kConfirmName);
    addChild(popup, kPopupZOrder);
    popup->setDispDataResultSelectMode(cardId);
    // Nothing is sent by the touch itself, only by this callback; closing the popup without
    // confirming leaves the screen free for another choice.
    popup->callbackConfirm = [this, cardId] { sendSelectCard(cardId); };
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
}

void PickupResultPrinceSelectLayer::sendSelectCard(const std::int64_t& cardId) {
    if (_nextSceneFunc || !_api) return;
    // Set before the request goes out, so that a second confirmation or another row touch stops at
    // its guard from this moment on. It is not run here but in notifyCaptionEndComplete.
    _nextSceneFunc = [] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
    };
    // The same request object serves a new choice after a failed one, so the parameters of the
    // earlier attempt are dropped first. Both 64-bit ids then go out as decimal text, card id 1234
    // as "1234".
    _api->clearSendParam();
    _api->addSendParam("pickupCustomGachaId",
                       Value(std::to_string(static_cast<long long>(_parameter.pickupCustomGachaId))));
    _api->addSendParam("cardId", Value(std::to_string(static_cast<long long>(cardId))));
    _api->setCallback([this](const ValueMap& result) { onDecided(result); });
    _api->sendTo(reqpath::PickupResultPrinceSelectLayer::decideCustomGacha, false, false);
}

void PickupResultPrinceSelectLayer::onDecided(const ValueMap& result) {
    const ValueMap& decided = R::getDataMap(result, "gachaResultCardDto");
    if (decided.empty()) {
        // Decided on the server, but nothing to show: the gacha top's list brings the prince.
        engine::log(engine::LogLevel::Error,
                    "PickupResultPrinceSelectLayer: the decision has no gachaResultCardDto");
        _nextSceneFunc = [] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
        };
    } else {
        // Stored before the caption starts to hide, so that the result is in ConfigGacha when the
        // animation scene is entered.
        ConfigGacha::getInstance()->createPickupCustomGachaResult(decided);
    }
    // With a caption the scene change waits for the end of its hide. Without one that end would
    // not come, so the handler is called directly.
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

// A refused decision takes the error road (its popup says why); the reply goes to the callback.
void PickupResultPrinceSelectLayer::eventConnectionEnd(std::string, engine::Ref*) {}

void PickupResultPrinceSelectLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PickupResultPrinceSelectLayer::notifyCaptionEndComplete(Caption*) {
    if (!_nextSceneFunc) return;
    // Run from a copy: the scene change may destroy this layer, and with it the member, while the
    // function is still executing.
    std::function<void()> next = _nextSceneFunc;
    next();
}

void PickupResultPrinceSelectLayer::keyBackClicked(engine::Event*) {
    // One press closes one popup at most, the current popup before the confirm popup. A confirm
    // popup that is already closing is passed over, and the key ends in pressedBack, which does
    // nothing on this screen.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* confirm = dynamic_cast<PickupCustomGachaPopup*>(getChildByName(kConfirmName));
        confirm && !confirm->isClosed()) {
        confirm->close();
        return;
    }
    pressedBack(nullptr);
}
