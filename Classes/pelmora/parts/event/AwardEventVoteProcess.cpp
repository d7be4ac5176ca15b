/*
 * Runs a vote as a chain of callbacks in which each popup's button opens the next step. Up to the
 * server's answer the chain can end in cancel; once the vote is accepted, its popups lead to
 * success. startItemVote fills the members that the later steps read, so a vote has to begin
 * there. The request reports to the host layer, which must pass the reply to
 * handleEventConnectionEnd for the chain to go on. The reward and item popups then consume the
 * lists held by the request object, one entry at a time.
 */
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"

#include <algorithm>
#include <limits>

#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/Config/ConfigAwardEventVote.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/data/event/VotingRewardDao.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

// Nothing here opens a popup of this name; handleBackKey closes it if the host has one up, and the
// vote goes on.
constexpr const char* kRankingInfoPopup = "pelmora-popup-ContributionRankingInfo";

} // namespace

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// The voted animation shows at most five digits.
std::string countText(long long n, bool capped = true) {
    // With the default cap, 123456 is shown as 99999. The reward thresholds pass false and keep
    // their full value.
    return PartsBaseObj::longToStringWithComma(capped ? std::min(n, 99999LL) : n, false);
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

AwardEventVoteProcess::AwardEventVoteProcess(PelmoraCoreLayer* host) : layer(host) {}

AwardEventVoteProcess::~AwardEventVoteProcess() {
    // The listener captures a plain this, so it has to leave the dispatcher before the object is
    // gone.
    stopListeningForErrorClose();
    // If something else still references the request, it no longer reports to the host once the
    // process is gone.
    if (voteApi) voteApi->setDelegate(nullptr);
}

bool AwardEventVoteProcess::startItemVote(const AwardEventInfoDto& event, std::int64_t card,
                                          std::int64_t dispCard, VotingType type, VotingSubType subType) {
    eventInfo = event;
    cardId = card;
    dispCardId = dispCard;
    votingType = type;
    votingSubType = subType;
    isVoting = true;
    // votedCountNow looks the row up by the event, card and types, so those members must be set
    // first. The number is kept from before the request because the animation shows it beside the
    // later one.
    votedCountBefore = votedCountNow();
    // If the counting popup can't be created, this cancels at once: the host's cancel callback
    // then runs before startItemVote returns, and the return value is still true.
    showCountingPopup();
    return true;
}

int AwardEventVoteProcess::votedCountNow() const {
    return TVotingStatusDao::selectById(PlatformUtils::getAccountId<long long>(), eventInfo.awardEventId,
                                        votingType, votingSubType, cardId)
        .voteCount;
}

void AwardEventVoteProcess::addPopup(PelmoraPopupBase* popup, const char* name) {
    // handleBackKey finds the popup by this name among the layer's children.
    popup->setName(name);
    popup->open();
    layer->addChild(popup, kPopupZOrder);
}

void AwardEventVoteProcess::showCountingPopup() {
    auto* popup = AwardEventVoteCountingPopup::createPopup(votingType, votingSubType);
    voteCount = 0;
    if (!popup) {
        // Without it no count can be chosen: end the vote rather than hang with isVoting set.
        cancel();
        return;
    }
    // The popup's buttons act whenever they fire: only the first OK or cancel of an open
    // popup counts, so a double tap opens one confirmation.
    engine::RefPtr<AwardEventVoteProcess> self(this);
    // The captured reference keeps the process alive for as long as the popup can call back, even
    // if the host has dropped its own. The other popups' callbacks do the same.
    popup->setCallbackOnOk([self](AwardEventVoteCountingPopup* p) {
        // With a count of 0 the press does nothing and the popup stays open, so a request never
        // carries less than one vote.
        if (!p->isOpen() || p->getVoteCount() < 1) return;
        se("11001");
        p->close();
        self->voteCount = p->getVoteCount();
        self->showConfirmPopup();
    });
    popup->setCallbackOnCancel([self](AwardEventVoteCountingPopup* p) {
        if (!p->isOpen()) return;
        se("11002");
        p->close();
        self->cancel();
    });
    addPopup(popup, kCountingPopup);
}

void AwardEventVoteProcess::showConfirmPopup() {
    // The confirmation is built from the same members that requestVoteApi copies into the request,
    // so what the user confirms is what is sent.
    auto* popup = AwardEventVoteConfirmPopup::createFromFile(votingType, votingSubType, cardId, voteCount);
    if (!popup) {
        cancel();
        return;
    }
    engine::RefPtr<AwardEventVoteProcess> self(this);
    // The popup runs these only while open, and closing it ends that: one confirmation, one vote.
    popup->setCallbackOnOk([self, popup] {
        se("11001");
        popup->close();
        self->requestVoteApi();
    });
    popup->setCallbackOnCancel([self, popup] {
        se("11002");
        popup->close();
        self->cancel();
    });
    addPopup(popup, kConfirmPopup);
}

void AwardEventVoteProcess::requestVoteApi() {
    // A new object starts with one reference and the RefPtr adds a second; the release below drops
    // the first. Assigning here also lets go of the request of an earlier vote, along with its
    // reply lists.
    voteApi = engine::RefPtr<ConfigAwardEventVote>(new ConfigAwardEventVote());
    voteApi->release(); // the holder keeps it
    voteApi->setDelegate(layer);
    voteApi->awardEventId = eventInfo.awardEventId;
    voteApi->cardId = cardId;
    voteApi->voteCount = voteCount;
    voteApi->votingType = votingType;
    voteApi->votingSubType = votingSubType;
    // The vote spends items: a lost reply is not sent again by itself (its popup leads to the
    // title), and closing the host's error popup of a refusal ends the vote, so the screen can
    // start another.
    stopListeningForErrorClose();
    errorClosedListener = dispatcher()->addCustomEventListener(
        PayingRequests::kErrorClosedEvent, [this](engine::EventCustom* e) {
            // The event goes out through the shared dispatcher, so it may concern another screen
            // or request. Only a popup closed on this host for the vote path ends this vote.
            const auto* closed = static_cast<const PayingRequests::ErrorClosed*>(e->getUserData());
            if (!closed || closed->layer != layer || closed->apiPath != reqpath::ConfigAwardEventVote::vote)
                return;
            // A vote that has already ended must not report a second cancel.
            if (!isVoting) return;
            hideLoading();
            cancel();
        });
    voteApi->sendTo(reqpath::ConfigAwardEventVote::vote, false, false);
    showLoading();
}

bool AwardEventVoteProcess::handleEventConnectionEnd(const std::string& path, engine::Ref* request) {
    if (path != reqpath::ConfigAwardEventVote::vote) return false;
    // The reply has arrived, so its outcome is handled from here on. A listener left in place
    // could cancel the vote through a popup closed later.
    stopListeningForErrorClose();
    // On success the loading display stays up until the download callback hides it, just before
    // the animation starts.
    if (!checkApiResultCode(path, request)) {
        hideLoading();
        return true;
    }
    if (!preloader) {
        // A RefPtr: a completion that lets the process go must not delete the preloader
        // under its own download.
        preloader = engine::RefPtr<ResourcePreloader>(new ResourcePreloader());
        preloader->release(); // the RefPtr holds the one reference
    }
    // The card to load is dispCardId, whose picture showVotedAnim puts on screen. The votes
    // themselves go to cardId, which may differ.
    preloader->registerCard(dispCardId, ResourcePreloader::FLAG_CPK, false);
    // The preloader is the process's own and goes with it: its callback may hold it plainly.
    preloader->download(
        [this] {
            hideLoading();
            showVotedAnim();
        },
        false, true);
    const VotingItemInfo item = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, votingType);
    const std::string shortName =
        AwardCategoryNameDataManager::getInstance()->getCategoryShortName(votingSubType);
    // Sent outside the download callback, so the record of the vote doesn't depend on the images
    // being loaded.
    layer->sendRegisterActionHistory(
        PelmoraFormat::format(text("01671"), item.itemName),
        PelmoraFormat::format(text("02698"), static_cast<long long>(cardId), voteCount, shortName));
    return true;
}

// Returns true for result code 0 alone. Any other result has put up a popup by the time this
// returns false, so the caller just hides the loading display.
bool AwardEventVoteProcess::checkApiResultCode(const std::string& path, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A request that is not a ConfigBase counts as code -1 and takes the general error path, with
    // 0 as its error code.
    const int code = config ? config->getResultCode() : -1;
    if (code == 0) return true;
    if (code == 66) {
        showOutOfDatePopup();
        return false;
    }
    const std::string message =
        PelmoraCoreLayer::getApiErrorMsg(path, code, config ? config->getErrorCode() : 0);
    engine::RefPtr<AwardEventVoteProcess> self(this);
    layer->viewSingleButtonPopup(message, text("01673"), engine::CallFunc::create([self] {
                                     se("11002");
                                     self->layer->hidePopup(false);
                                     self->cancel();
                                 }),
                                 kCommonPopup);
    return false;
}

void AwardEventVoteProcess::showOutOfDatePopup() {
    const auto [title, message] = AwardEventLogic::getOutOfVotingTermPopupTexts();
    engine::RefPtr<AwardEventVoteProcess> self(this);
    // The voting term is over: the vote stays open and the host is not told.
    layer->viewSingleButtonPopupNegative(title, message, text("01673"), engine::CallFunc::create([self] {
                                             se("11002");
                                             self->layer->hidePopup(false);
                                         }),
                                         PartsBaseObj::_color3BPopupBeige, "");
}

void AwardEventVoteProcess::showVotedAnim() {
    engine::RefPtr<AwardEventVoteProcess> self(this);
    // DispUtils removes the part once its timeline has ended and this callback has run.
    votedAnimParts = DispUtils::PartsLoadUI(layer, kVotedAnimLayout, "Default Timeline", [self](PartsBase*) {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        // The part is removed after this callback, so the pointer is cleared before the next step
        // can run.
        self->votedAnimParts = nullptr;
        self->showRewardPopupIfAchieved();
    });
    if (!votedAnimParts) return;
    votedAnimParts->setImg("_princeSprite", PelmoraResourceUtil::getCardImagePath(dispCardId, 0).c_str());
    setupVotedAnimPartsVisible();
    setupVotedAnimTextLabel();
    // This is three below kPopupZOrder, so popups added by addPopup sort above the animation.
    votedAnimParts->setLocalZOrder(kVotedAnimZOrder);
}

void AwardEventVoteProcess::setupVotedAnimPartsVisible() {
    if (!votedAnimParts) return;
    // Main shows the red set and any other type the white one. Both sets are written each time, so
    // the result doesn't depend on what the layout shows at first.
    const bool red = votingType == VotingType::Main;
    for (const char* name :
         {"_roseRedSprite", "_decoRoseRedSprite", "_particleRedNode", "_nowVotedItemCountRedLabel"})
        votedAnimParts->setNodeVisible(name, red);
    for (const char* name :
         {"_roseWhiteSprite", "_decoRoseWhiteSprite", "_particleWhiteNode", "_nowVotedItemCountWhiteLabel"})
        votedAnimParts->setNodeVisible(name, !red);
}

void AwardEventVoteProcess::setupVotedAnimTextLabel() {
    if (!votedAnimParts) return;
    const VotingItemInfo item = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, votingType);
    const char* now =
        votingType == VotingType::Main ? "_nowVotedItemCountRedLabel" : "_nowVotedItemCountWhiteLabel";
    votedAnimParts->setText(now, countText(voteCount) + item.unitName);
    votedAnimParts->setText("_votedCountBeforeLabel", countText(votedCountBefore));
    // Read from the stored row again, not worked out as the earlier count plus voteCount, so it
    // shows what the table holds at this moment.
    votedAnimParts->setText("_votedCountAfterLabel", countText(votedCountNow()));
    votedAnimParts->setText("_votedCountUnitLabel", item.unitName);
    votedAnimParts->setText(
        "_votedCountNameLabel",
        PelmoraFormat::format(text("01677"), std::string(MCardDao::selectById(cardId).name)));
}

// Works through the list by coming back here: each press of OK, or the back key, calls it again
// after an entry has been taken off. With two entries it shows two popups, and the third call
// moves on to the extra items.
void AwardEventVoteProcess::showRewardPopupIfAchieved() {
    // The server decides which rewards the vote reached: one popup per entry, in reply order.
    if (!voteApi || voteApi->rewardList.empty() || voteApi->rewardList.front().rewardObjectList.empty()) {
        showGetSubItemPopup();
        return;
    }
    // Taken as a copy, because pop_front destroys the element and the callbacks and texts below
    // still need its values.
    const VotingRewardDto entry = voteApi->rewardList.front();
    voteApi->rewardList.pop_front();
    // The reply's step number: no next step past the int's top.
    const bool hasNext = entry.seqNo < std::numeric_limits<decltype(entry.seqNo)>::max() &&
                         VotingRewardDao::isById(entry.awardEventId, entry.votingType, entry.seqNo + 1);
    auto* popup = AwardEventRewardPopup::createFromFile(hasNext);
    if (!popup) {
        // The entry is already off the list, so this call goes on to the next one and the
        // recursion ends when the list is empty.
        showRewardPopupIfAchieved();
        return;
    }
    const std::string unit = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, votingType).unitName;
    popup->setTitle(PelmoraFormat::format(text("01674"), countText(entry.requiredVoteCount, false), unit));
    popup->setSubtitle(text(votingType == VotingType::Main ? "01675" : "01676"));
    popup->setObtainedReward(entry.rewardObjectList.front());
    if (hasNext) {
        // hasNext has already confirmed that this row exists and that adding 1 can't overflow.
        const VotingRewardDto next =
            VotingRewardDao::selectById(entry.awardEventId, entry.votingType, entry.seqNo + 1);
        // A next step without rewards is shown with a default reward, since front() on an empty
        // list is not allowed.
        const RewardCommonDto nextReward =
            next.rewardObjectList.empty() ? RewardCommonDto() : next.rewardObjectList.front();
        popup->setNextReward(PelmoraFormat::format("%s%s", countText(next.requiredVoteCount, false), unit),
                             nextReward);
    }
    engine::RefPtr<AwardEventVoteProcess> self(this);
    popup->setCallbackOnOk([self, popup] {
        se("11001");
        popup->close();
        self->showRewardPopupIfAchieved();
    });
    se("13013");
    addPopup(popup, kRewardPopup);
}

// The server has accepted the vote by now, so having no item to show, or no popup to show it in,
// ends in success and not in cancel.
void AwardEventVoteProcess::showGetSubItemPopup() {
    if (!voteApi || voteApi->subVoteItemList.empty()) {
        success();
        return;
    }
    const ConfigAwardEventVote::SubVoteItemInfo entry = voteApi->subVoteItemList.front();
    voteApi->subVoteItemList.pop_front();
    auto* popup = AwardEventGetSubItemPopup::createPopup();
    if (!popup) {
        success();
        return;
    }
    popup->setDispData(entry.itemId, entry.count);
    engine::RefPtr<AwardEventVoteProcess> self(this);
    // Only a press while it is open counts: a second press while it closes would report the
    // vote finished twice or open a second category popup.
    popup->setCallbackOnClickedRightButton([self, popup] {
        if (!popup->isOpen()) return;
        se("11001");
        popup->close();
        self->showCategorySelectPopup();
    });
    popup->setCallbackOnClickedLeftButton([self, popup] {
        if (!popup->isOpen()) return;
        se("11002");
        popup->close();
        self->success();
    });
    se("13013");
    addPopup(popup, kSubItemPopup);
}

void AwardEventVoteProcess::showCategorySelectPopup() {
    auto* popup = AwardEventCategorySelectPopup::createPopup();
    if (!popup) {
        success();
        return;
    }
    engine::RefPtr<AwardEventVoteProcess> self(this);
    popup->setCallbackOnCategoryButton([self](VotingSubType category, AwardEventCategorySelectPopup*) {
        // Success comes first, so isVoting is already false when the host is asked to change the
        // scene. The captured reference keeps the process valid for the second call if the success
        // callback releases it.
        self->success();
        if (self->sceneChangeNominatedListCallback) self->sceneChangeNominatedListCallback(category);
    });
    // The second callback finishes the vote without a category, so the host hears success but gets
    // no request to change the scene.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([self, popup] {
                           self->success();
                           popup->removeFromParent();
                       }));
    addPopup(popup, kCategoryPopup);
}

void AwardEventVoteProcess::showLoading() {
    if (showLoadingCallback) showLoadingCallback();
}

void AwardEventVoteProcess::hideLoading() {
    if (hideLoadingCallback) hideLoadingCallback();
}

void AwardEventVoteProcess::success() {
    stopListeningForErrorClose();
    // Cleared before the callback, so the host can start another vote from inside it.
    isVoting = false;
    if (successCallback) successCallback();
}

void AwardEventVoteProcess::cancel() {
    stopListeningForErrorClose();
    isVoting = false;
    // Calls a copy, so the function stays alive while it runs even if it replaces cancelCallback
    // or releases the process.
    if (auto fn = cancelCallback) fn();
}

// Can be called repeatedly: the pointer is cleared after removal, and a second call returns at
// once. Several paths rely on this, such as a reply followed by success and later the destructor.
void AwardEventVoteProcess::stopListeningForErrorClose() {
    if (!errorClosedListener) return;
    dispatcher()->removeEventListener(errorClosedListener);
    errorClosedListener = nullptr;
}

bool AwardEventVoteProcess::handleBackKey() {
    if (!layer) return false;
    // A popup still closing is no longer the vote's: the one that replaced it takes the key.
    const auto openPopup = [this](const char* name) -> PelmoraPopupBase* {
        // Walks all children because popups can share a name. After OK on one reward popup, the
        // closing one and its successor may both be children, and a lookup by name could return
        // the closing one.
        for (engine::Node* child : layer->getChildren()) {
            auto* popup = dynamic_cast<PelmoraPopupBase*>(child);
            if (popup && child->getName() == name && popup->isOpen()) return popup;
        }
        return nullptr;
    };
    // The host's message popups stay children while they close: a key then is the second
    // press of the one that closed it, taken without a second cancel.
    for (const char* name : {kCommonPopup, kRankingInfoPopup}) {
        auto* closing = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName(name));
        if (closing && !closing->isOpen()) return true;
    }
    // Does the same as the button of the error popup from checkApiResultCode, so the key also ends
    // the vote.
    if (layer->getChildByName(kCommonPopup)) {
        se("11002");
        layer->hidePopup(false);
        cancel();
        return true;
    }
    if (layer->getChildByName(kRankingInfoPopup)) {
        se("11002");
        layer->hidePopup(false);
        return true;
    }
    // No request has been sent while either of these is open, so the key can simply cancel the
    // vote.
    for (const char* name : {kCountingPopup, kConfirmPopup}) {
        PelmoraPopupBase* popup = openPopup(name);
        if (!popup) continue;
        se("11002");
        popup->close();
        cancel();
        return true;
    }
    // The key counts as OK here: the vote is already made, and the remaining rewards must still be
    // shown.
    if (PelmoraPopupBase* popup = openPopup(kRewardPopup)) {
        se("11001");
        popup->close();
        showRewardPopupIfAchieved();
        return true;
    }
    // The key stands for the left button, which finishes the vote without offering the categories.
    if (PelmoraPopupBase* popup = openPopup(kSubItemPopup)) {
        se("11002");
        popup->close();
        success();
        return true;
    }
    if (auto* popup = dynamic_cast<AwardEventCategorySelectPopup*>(openPopup(kCategoryPopup))) {
        popup->keyBackClicked();
        success();
        return true;
    }
    // With none of these popups open, for example while the request or the animation is running,
    // the key is left to the host.
    return false;
}
