/*
 * Shows the quest's supporter and lets the player send a friend request or close, then hands
 * control back to the result sequence. The card is preloaded first, and onEnter fills the screen
 * from ConfigQuest and the account. Two flags steer the rest: _isRequesting blocks a second
 * request and _isAwaitingReply blocks closing, since a reply and a close each resume the sequence.
 * A reply either resumes it directly or does so through a popup's button.
 */
#include "Classes/pelmora/Scene/quest/QuestFriendLayer.h"

#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"

namespace {

constexpr const char* kFriendMaxPopup = "friend_max";

} // namespace

namespace {
using cnlang::lang;
} // namespace

QuestFriendLayer* QuestFriendLayer::create() {
    return engine::createAutoreleased<QuestFriendLayer>();
}

QuestFriendLayer::QuestFriendLayer() = default;

// The delegate is cleared before the release: if something else still holds the request, its
// answer must not reach a destroyed layer.
QuestFriendLayer::~QuestFriendLayer() {
    if (_configFriendApproach) {
        _configFriendApproach->setDelegate(nullptr);
        _configFriendApproach->release();
    }
}

bool QuestFriendLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler QuestFriendLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<QuestFriendLayer> kButtons[] = {
        {"onClickedCloseButton", &QuestFriendLayer::onClickedCloseButton},
        {"onClickedRequestButton", &QuestFriendLayer::onClickedRequestButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Uses the same display id as onEnter, so the card that is downloaded is the one that gets drawn.
void QuestFriendLayer::startPreloadResource() {
    const TUserCard& card = ConfigQuest::getInstance()->configSupporter.supportCardDto;
    getResourcePreloader()->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(card)), 1, false);
    getResourcePreloader()->download(nullptr, true, true);
}

bool QuestFriendLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void QuestFriendLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setCaption(SCENE_QUEST_FRIEND, false, this);
    const ConfigSupporter supporter = ConfigQuest::getInstance()->configSupporter;
    setupPrince(CardStyleLogic::getDispCardId(supporter.supportCardDto));
    // A full friend list swaps the side nodes for the center one and changes the request text. The
    // request handler itself does not look at this flag.
    if (supporter.isFriendFull) {
        setNodeVisible("node_left", false);
        setNodeVisible("node_right", false);
        setNodeVisible("node_center", true);
        setText("txt_request", lang("01167"));
        setTextColor("txt_request", PartsBaseObj::_color3BAttention);
    }
    // The balance is shown without the reward: with 5000 points and a reward of 200, "txt_get"
    // reads 200 and "txt_own" 4800. A missing setting counts as 0, which leaves the full balance.
    const int coin = PelmoraAppConfig::getAsInt(APP_CONFIG_GET_COIN_FROM_NO_FRIEND_SUPPORT, 0);
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long>());
    setText("txt_get", PartsBaseObj::longToStringWithComma(coin, false));
    // A reply balance and a master amount: the difference is taken in 64 bits.
    setText("txt_own",
            PartsBaseObj::longToStringWithComma(
                static_cast<std::int64_t>(account.freeGachaPoint) - static_cast<std::int64_t>(coin), false));
    setText("txt_user_name", supporter.nickname);
    setText("txt_rank", PelmoraFormat::format("%d", supporter.rank));
    setText("txt_lv", PelmoraFormat::format("%d", supporter.supportCardDto.cardLevel));
}

void QuestFriendLayer::setupPrince(std::int64_t cardId) {
    constexpr CardViewSituationType kSituation = CardViewSituationType(1003);
    // onEnter can run more than once, so an earlier picture is taken off first, or two would lie
    // on top of each other.
    if (_emotionalPrince) _emotionalPrince->removeFromParent();
    _emotionalPrince = EmotionalPrince::create(kSituation);
    // Without a picture the screen still works, as onEnter goes on to fill in the texts.
    if (!_emotionalPrince) return;
    _emotionalPrince->setCardId(static_cast<long>(cardId));
    _emotionalPrince->reload();
    _emotionalPrince->setAnchorPointToFaceCenter();
    _emotionalPrince->startBlinking();
    addChildObject("nodePrince", _emotionalPrince.get());
    _emotionalPrince->setScale(PrinceImageUtil::getImageScale(cardId, kSituation, 0.625f));
    setNodeVisible("node_bk_background", PrinceImageUtil::getBlackBackgroundFlg(cardId, kSituation) == 1);
}

void QuestFriendLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void QuestFriendLayer::onClickedRequestButton(engine::Ref*, unsigned int) {
    // A second request on its way would answer twice, and each answer moves the result
    // sequence on: the second one would skip the step after this screen.
    if (_isRequesting) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    showLoadingConnect();
    // Both flags are set before the send, so an event raised during it already finds them in
    // place.
    _isRequesting = true;
    _isAwaitingReply = true;
    // Created on the first request and kept for later ones. The reference from new belongs to the
    // layer, and the destructor gives it back.
    if (!_configFriendApproach) {
        _configFriendApproach = new ConfigFriendApproach();
        _configFriendApproach->init();
    }
    _configFriendApproach->setDelegate(this);
    _configFriendApproach->setAccountId(ConfigQuest::getInstance()->configSupporter.accountId);
    _configFriendApproach->sendTo(ConfigFriendApproach::API_PATH, false, false);
}

void QuestFriendLayer::onClickedCloseButton(engine::Ref*, unsigned int) {
    // Not while the request is out: its answer moves the result sequence on too. After a
    // failure the request button stays off, but the screen is not left without a way out.
    if (_isAwaitingReply) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    gotoNextScene();
}

// The single way out, shared by the close button, a successful reply and the popup's button. It
// should run once per visit, because each call moves the sequence on.
void QuestFriendLayer::gotoNextScene() {
    QuestResultSequenceManager::getInstance()->resumeSequence(this);
}

// Every send of the request, a retry from the error popup included: a failure frees the close
// button, so a retry must hold it again, or a close during it and the retry's reply would
// both move the result sequence on.
void QuestFriendLayer::eventConnectionStart(std::string apiPath) {
    if (apiPath == ConfigFriendApproach::API_PATH) _isAwaitingReply = true;
}

void QuestFriendLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    _isRequesting = false;
    _isAwaitingReply = false;
    // No request object counts as result 0 and moves on. The error code can therefore be read
    // further down without another check: a nonzero result means the object exists.
    const int rc = _configFriendApproach ? _configFriendApproach->getResultCode() : 0;
    // Results 0 and 30 both continue without a message.
    if (rc == 0 || rc == 30) {
        gotoNextScene();
        return;
    }
    const std::string message = getApiErrorMsg(apiPath, rc, _configFriendApproach->getErrorCode());
    // Handed to the popup as its button action, so the sequence waits until the player has
    // confirmed the message.
    auto* action = engine::CallFunc::create([this] { gotoNextScene(); });
    // Results 11 and 19 show the message alone, while other errors get a heading too. Both popups
    // carry the same name, by which keyBackClicked recognizes them.
    if (rc == 11 || rc == 19)
        viewSingleButtonPopup(message, lang("10001"), action, kFriendMaxPopup);
    else
        viewSingleButtonPopup(lang("01168"), message, lang("10001"), action, kFriendMaxPopup,
                              PartsBaseObj::_color3BMain);
}

void QuestFriendLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The request flag stays set (the request button stays off); only the ways out are freed.
    _isAwaitingReply = false;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void QuestFriendLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        // Back on the reply's popup has to count as pressing its button, since that resumes the
        // sequence; merely hiding it would leave the player on this screen. Other popups are just
        // closed.
        if (popup->getName() == kFriendMaxPopup)
            popup->execSingleButtonPressed();
        else
            hidePopup(true);
        return;
    }
    // With no popup open, back is the close button, and so it is ignored too while a reply is
    // awaited.
    onClickedCloseButton(nullptr, PartsBase::kTouchUpInside);
}
