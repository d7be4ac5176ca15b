/*
 * Plays the birthday scene of the login sequence: first a text animation, then one prince after
 * another with picture, message and voice. The end of the text timeline switches to the prince
 * part, and from then on taps set the pace: one completes the message, the next brings the
 * following prince. Each prince is marked as shown when picked, and when none is left the login
 * sequence is resumed and touches are refused. The animation part is found by its tag under
 * "_animNode", and the node pointers kept from it are valid only while it is there.
 */
#include "Classes/pelmora/Scene/startup/BirthDayAnimLayer.h"

#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/Scene/startup/OrderPrince.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/MessageParts.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kMessageTag = 1000;
constexpr float kDefaultScale = 0.69f;
constexpr int kBirthdayVoice = 21;

} // namespace

namespace {
constexpr unsigned kCardResource = 7;

// The card ids of the first favourite set, else those of the main deck, in their order.
std::vector<long> princeCardIds() {
    std::vector<long> ids;
    auto [it, end] = TUserFavoritePrinceDao::selectAll();
    // Only the first favourite set counts. If it exists but is empty, the list stays empty and the
    // deck is not used instead; the scene then hands back without showing anyone.
    if (it != end) {
        for (const TUserFavoritePrinceCard& entry : it->second.cardJson)
            ids.push_back(static_cast<long>(CardStyleLogic::getDispCardId(entry.userCardId)));
        return ids;
    }
    for (const TUserDeckCard& slot : TUserDeckCustomDao::selectByMainDeck().deckCardList)
        ids.push_back(static_cast<long>(CardStyleLogic::getDispCardId(slot.userCardId)));
    return ids;
}
} // namespace

BirthDayAnimLayer* BirthDayAnimLayer::create() {
    return engine::createAutoreleased<BirthDayAnimLayer>();
}

// The order of this container is the order of play: refreshAnimType drops the first entry and
// moves on to the one after it.
BirthDayAnimLayer::BirthDayAnimLayer() {
    _animationFiles[TEXT] = "ccbi/scene/startup/BirthDayText";
    _animationFiles[PRINCE] = "ccbi/scene/startup/BirthDayPrince";
}

BirthDayAnimLayer::~BirthDayAnimLayer() {
    // Balances the retain made for each prince in createOrderPrinceList.
    for (OrderPrince* prince : _princeOrder)
        prince->release();
}

// Must choose the same cards as princeCardIds, favourites first and else the main deck; otherwise
// the scene would show cards whose pictures were not fetched beforehand.
void BirthDayAnimLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    auto [it, end] = TUserFavoritePrinceDao::selectAll();
    if (it != end) {
        for (const TUserFavoritePrinceCard& entry : it->second.cardJson)
            preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(entry.userCardId)),
                                    kCardResource, false);
    } else {
        preloader->registerMainDeckCard(kCardResource);
    }
    // The callback is empty because completion is polled through isFinishedPreloadResource.
    preloader->download([] {}, false, true);
}

bool BirthDayAnimLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void BirthDayAnimLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void BirthDayAnimLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    runAnimation(_currentType);
}

void BirthDayAnimLayer::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
    // Stopped as the transition begins, so the voice does not run on into the next scene.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
}

void BirthDayAnimLayer::onExit() {
    removeAnimation();
    PelmoraCoreLayer::onExit();
}

// Finds the current part by its tag; null when the layout has no holder or no part is attached.
engine::Node* BirthDayAnimLayer::getAnimationPart() const {
    engine::Node* holder = getObject("_animNode");
    return holder ? holder->getChildByTag(kAnimTag) : nullptr;
}

// Replaces the current part with the one for the given type. The old part goes first, so that one
// part at most carries the tag. A text part then waits for its timeline to end, while a prince
// part is filled at once.
void BirthDayAnimLayer::runAnimation(BirthAnimType type) {
    removeAnimation();
    const std::string path = _animationFiles[type];
    engine::Node* holder = getObject("_animNode");
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(path.c_str()));
    if (!part || !holder) {
        engine::log(engine::LogLevel::Error, "BirthDayAnimLayer: no animation part \"%s\" or no _animNode",
                    path.c_str());
        // No timeline would ever end and no prince be shown: the login sequence would never be
        // resumed and the player held here. A text part that will not load is skipped; without the
        // prince part nobody is shown and the scene hands back at once.
        if (_currentType == TEXT) {
            refreshAnimType();
            nextAnimaition();
        } else if (_currentType == PRINCE) {
            // The prince list has not been built on this path, so no prince is found and the call
            // goes straight to resuming the login sequence.
            refreshNextAnimationParam();
        }
        return;
    }
    part->setTag(kAnimTag);
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager()) manager->setDelegate(this);
    holder->addChild(part);
    if (_currentType != PRINCE) return;
    // The order from here on matters: the message window is attached to the birthday node, and the
    // first prince needs the window, the list and the part already in the tree.
    _birthdayNode = part->getObject("birthday_Node");
    _characterNode = dynamic_cast<engine::Sprite*>(part->getObject("_characterNode"));
    createMessageParts();
    createOrderPrinceList();
    refreshNextAnimationParam();
}

// Also called when nothing is attached, and then does nothing.
void BirthDayAnimLayer::removeAnimation() {
    auto* part = dynamic_cast<PartsBase*>(getAnimationPart());
    if (!part) return;
    // The delegate is cleared before the part goes, so a timeline still running cannot report its
    // end to this layer.
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager()) manager->setDelegate(nullptr);
    part->removeFromParentAndCleanup(true);
    // These nodes belonged to the removed part; kept pointers would dangle, and other methods test
    // them for null.
    _birthdayNode = nullptr;
    _characterNode = nullptr;
    _messageParts = nullptr;
}

void BirthDayAnimLayer::completedAnimationSequenceNamed(const char*) {
    // Ends of timelines in the prince part are ignored, as taps lead on there.
    if (_currentType != TEXT) return;
    refreshAnimType();
    nextAnimaition();
}

void BirthDayAnimLayer::refreshAnimType() {
    // The last entry is never erased, so begin() below stays valid. With text and prince, the
    // first call moves to the prince and a second changes nothing.
    if (_animationFiles.size() < 2) return;
    _animationFiles.erase(_animationFiles.begin());
    _currentType = _animationFiles.begin()->first;
}

void BirthDayAnimLayer::nextAnimaition() {
    if (_currentType == TEXT || _currentType == PRINCE) runAnimation(_currentType);
}

void BirthDayAnimLayer::createMessageParts() {
    // Outside the tree the window would be freed at the end of the frame and the next tap would
    // use it: a prince part without its birthday node shows no window.
    if (!_birthdayNode) {
        engine::log(engine::LogLevel::Error, "BirthDayAnimLayer: the prince part has no birthday_Node");
        return;
    }
    _messageParts = MessageParts::createMsgParts();
    // Without a window the scene goes on; the methods that use it test for null, and onTouchEnded
    // then moves on at each tap.
    if (!_messageParts) return;
    _messageParts->setTag(kMessageTag);
    _messageParts->initializeParts(static_cast<MessageWnd::MsgWndPosType>(0));
    _messageParts->setWindowVisible(true);
    _messageParts->setMessageWindow("", 64, 1);
    _messageParts->setWaitManager(this);
    _birthdayNode->addChild(_messageParts, kMessageZOrder);
}

void BirthDayAnimLayer::createOrderPrinceList() {
    for (long cardId : princeCardIds()) {
        OrderPrince* prince = OrderPrince::create();
        prince->initPrinceSprite(cardId);
        // The princes are not added to any node, so this reference keeps them alive until the
        // destructor releases it.
        prince->retain();
        _princeOrder.push_back(prince);
    }
}

// Marks the prince as shown while picking him, so each is handed out once, in list order. With
// three princes the first three calls return them and the fourth returns null.
OrderPrince* BirthDayAnimLayer::findNextAnimationPrince() {
    for (OrderPrince* prince : _princeOrder)
        if (prince->getAnimationActiveType() == OrderPrince::WAITING) {
            prince->setAnimationActiveType(OrderPrince::SHOWN);
            return prince;
        }
    return nullptr;
}

// Shows the next prince or, when none is left, ends the scene's part in the login sequence.
// Window, sprite and part are each tested, so a layout lacking one still shows the rest.
void BirthDayAnimLayer::refreshNextAnimationParam() {
    OrderPrince* prince = findNextAnimationPrince();
    if (prince) {
        const long c = prince->getCardId();
        const auto voiceType = static_cast<CardVoiceType>(kBirthdayVoice);
        if (_messageParts) _messageParts->setSerif(c, voiceType);
        if (_characterNode) {
            _characterNode->setScale(PrinceImageUtil::getImageScale(c, kSituationType, kDefaultScale));
            PelmoraResourceUtil::setCardFullImage(_characterNode, c, kSituation);
        }
        if (auto* part = dynamic_cast<PartsBase*>(getAnimationPart())) {
            // The two background nodes exclude each other, so both are set for every prince;
            // otherwise the choice made for the previous one would remain.
            const bool black = PrinceImageUtil::getBlackBackgroundFlg(c, kSituationType) == 1;
            part->setNodeVisible("node_bk_background", black);
            part->setNodeVisible("node_column", !black);
        }
        playSerifVoice(c, voiceType);
        return;
    }
    LoginSequenceManager::getInstance()->resumeSequence(this);
    // With touches refused from here on, no further tap can reach this branch and resume the login
    // sequence a second time.
    _touchAccept = false;
    if (engine::Node* text = PartsBase::loadUI(kTouchTextLayout)) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        text->setPosition(window.width / 2.f, window.height / 2.f);
        if (_birthdayNode) _birthdayNode->addChild(text);
    }
}

void BirthDayAnimLayer::playSerifVoice(long cardId, CardVoiceType type) {
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(cardId, type);
    if (_messageParts) _messageParts->playSerifVoice(voice.voiceFileId);
}

void BirthDayAnimLayer::stopSerifVoice() {
    if (_messageParts) _messageParts->stopSerifVoice();
}

void BirthDayAnimLayer::setCallbackMessageFinish(const std::function<void(MessageParts*)>& callback) {
    if (_messageParts) _messageParts->setCallbackMessageFinish(callback);
}

// Refusing the touch here also keeps onTouchEnded from being called for it.
bool BirthDayAnimLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return _touchAccept;
}

// Taps count in the prince part only. A visible window passes the tap on to handleScreenTapped; a
// hidden one is just brought back, without moving on.
void BirthDayAnimLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_currentType != PRINCE) return;
    // Without a window there is no line to complete: a tap moves on, or the player would be held
    // on the first prince.
    if (!_messageParts) {
        nextBtnGo();
        return;
    }
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    if (_messageParts->isVisible()) {
        sound->playSE("14005", false, 0.0f);
        handleScreenTapped();
    } else {
        sound->playSE("11001", false, 0.0f);
        _messageParts->setVisible(true);
    }
}

// While the text is still being written, a tap completes it; once all of it stands, a tap goes to
// the next prince. The message window must exist, which onTouchEnded has checked.
void BirthDayAnimLayer::handleScreenTapped() {
    if (_messageParts->isDisplayedAll()) {
        // Sound, voice and window actions are stopped before nextBtnGo, because that call starts
        // the next prince's voice and stopping afterwards would cut it off.
        stopSeCheck();
        PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
        _messageParts->stopAllActions();
        nextBtnGo();
        return;
    }
    PelmoraSoundManager::getInstance()->playSE("14005", false, 0.0f);
    _messageParts->messageFinish();
}

void BirthDayAnimLayer::nextBtnGo() {
    refreshNextAnimationParam();
    // Half a second up to opacity 127 and half a second back to 0, three times over: the flash
    // lasts 3 seconds and runs beside the next prince.
    auto* flash = engine::Repeat::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 127), engine::FadeTo::create(0.5f, 0), nullptr),
        3);
    runAction(flash);
}

void BirthDayAnimLayer::stopSeCheck() {
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
}

bool BirthDayAnimLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}
