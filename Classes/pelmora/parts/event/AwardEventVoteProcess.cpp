#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigAwardEventVote.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// The voted animation shows at most five digits.
std::string countText(long long n) {
    return PartsBaseObj::longToStringWithComma(std::min(n, 99999LL), false);
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

AwardEventVoteProcess::AwardEventVoteProcess(PelmoraCoreLayer* host) : layer(host) {}

AwardEventVoteProcess::~AwardEventVoteProcess() {
    stopListeningForErrorClose();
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
    votedCountBefore = votedCountNow();
    showCountingPopup();
    return true;
}

int AwardEventVoteProcess::votedCountNow() const {
    return TVotingStatusDao::selectById(PlatformUtils::getAccountId<long long>(), eventInfo.awardEventId,
                                        votingType, votingSubType, cardId)
        .voteCount;
}

void AwardEventVoteProcess::showCountingPopup() {
    voteCount = 0;
    // waits for AwardEventVoteCountingPopup: the count chosen there (OK below 1 does nothing, OK plays
    // "11001", closes and goes to showConfirmPopup; cancel plays "11002", closes and cancels). Until it
    // exists no count can be chosen, and the vote ends at once rather than hang with isVoting set.
    engine::log(engine::LogLevel::Warn,
                "AwardEventVoteProcess: no counting popup yet; the vote is cancelled");
    cancel();
}

void AwardEventVoteProcess::showConfirmPopup() {
    // waits for AwardEventVoteConfirmPopup: OK plays "11001", closes it and sends; cancel plays "11002",
    // closes it and cancels. Until then the chosen count is sent as confirmed.
    requestVoteApi();
}

void AwardEventVoteProcess::requestVoteApi() {
    voteApi = engine::RefPtr<ConfigAwardEventVote>(new ConfigAwardEventVote());
    voteApi->release(); // the holder keeps it
    voteApi->setDelegate(layer);
    voteApi->awardEventId = eventInfo.awardEventId;
    voteApi->cardId = cardId;
    voteApi->voteCount = voteCount;
    voteApi->votingType = votingType;
    voteApi->votingSubType = votingSubType;
    // The vote spends items: a lost reply is not sent again by itself, and closing the host's
    // error popup ends the vote, so the screen can start another.
    stopListeningForErrorClose();
    errorClosedListener = dispatcher()->addCustomEventListener(
        PayingRequests::kErrorClosedEvent, [this](engine::EventCustom* e) {
            const auto* closed = static_cast<const PayingRequests::ErrorClosed*>(e->getUserData());
            if (!closed || closed->layer != layer || closed->apiPath != reqpath::ConfigAwardEventVote::vote)
                return;
            if (!isVoting) return;
            hideLoading();
            cancel();
        });
    voteApi->sendTo(reqpath::ConfigAwardEventVote::vote, false, false);
    showLoading();
}

bool AwardEventVoteProcess::handleEventConnectionEnd(const std::string& path, engine::Ref* request) {
    if (path != reqpath::ConfigAwardEventVote::vote) return false;
    stopListeningForErrorClose();
    if (!checkApiResultCode(path, request)) {
        hideLoading();
        return true;
    }
    if (!preloader) preloader = std::make_unique<ResourcePreloader>();
    preloader->registerCard(static_cast<long>(dispCardId), ResourcePreloader::FLAG_CPK, false);
    // The preloader is the process's own and goes with it: its callback may hold it plainly.
    preloader->download(
        [this] {
            hideLoading();
            showVotedAnim();
        },
        false, true);
    const VotingItemInfo item = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, votingType);
    // waits for AwardCategoryNameDataManager: the category's short name as the third argument of "02698".
    const std::string shortName;
    layer->sendRegisterActionHistory(
        PelmoraFormat::format(text("01671"), item.itemName),
        PelmoraFormat::format(text("02698"), static_cast<long long>(cardId), voteCount, shortName));
    return true;
}

bool AwardEventVoteProcess::checkApiResultCode(const std::string& path, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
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
    PelmoraCoreLayer* host = layer;
    // The host is not told: the vote stays open (isVoting) as the server refused its term.
    layer->viewSingleButtonPopupNegative(title, message, text("01673"), engine::CallFunc::create([host] {
                                             se("11002");
                                             host->hidePopup(false);
                                         }),
                                         PartsBaseObj::_color3BPopupBeige, "");
}

void AwardEventVoteProcess::showVotedAnim() {
    engine::RefPtr<AwardEventVoteProcess> self(this);
    // DispUtils removes the part once its timeline has ended and this callback has run.
    votedAnimParts = DispUtils::PartsLoadUI(layer, kVotedAnimLayout, "Default Timeline", [self](PartsBase*) {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        self->votedAnimParts = nullptr;
        self->showRewardPopupIfAchieved();
    });
    if (!votedAnimParts) return;
    votedAnimParts->setImg("_princeSprite", PelmoraResourceUtil::getCardImagePath(dispCardId, 0).c_str());
    setupVotedAnimPartsVisible();
    setupVotedAnimTextLabel();
    votedAnimParts->setLocalZOrder(kVotedAnimZOrder);
}

void AwardEventVoteProcess::setupVotedAnimPartsVisible() {
    if (!votedAnimParts) return;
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
    votedAnimParts->setText("_votedCountAfterLabel", countText(votedCountNow()));
    votedAnimParts->setText("_votedCountUnitLabel", item.unitName);
    votedAnimParts->setText(
        "_votedCountNameLabel",
        PelmoraFormat::format(text("01677"), std::string(MCardDao::selectById(cardId).name)));
}

void AwardEventVoteProcess::showRewardPopupIfAchieved() {
    // waits for VotingRewardDto: the first entry's reward objects decide whether a popup shows.
    // waits for AwardEventRewardPopup: one popup per reward reached ("01674" with the required count and
    // unit, "01675"/"01676", the next reward when VotingRewardDao has seqNo + 1), "13013" as it opens, its
    // OK the next one. Until then the rewards are taken off and the vote goes on.
    if (voteApi) voteApi->rewardList.clear();
    showGetSubItemPopup();
}

void AwardEventVoteProcess::showGetSubItemPopup() {
    // waits for AwardEventGetSubItemPopup: the first extra item (right button to showCategorySelectPopup,
    // left button to success). Until then the vote ends here.
    if (voteApi) voteApi->subVoteItemList.clear();
    success();
}

void AwardEventVoteProcess::showCategorySelectPopup() {
    // waits for AwardEventCategorySelectPopup: a category chosen runs success, then the nominated list
    // of that category; the popup's close runs success again.
    success();
}

void AwardEventVoteProcess::showLoading() {
    if (showLoadingCallback) showLoadingCallback();
}

void AwardEventVoteProcess::hideLoading() {
    if (hideLoadingCallback) hideLoadingCallback();
}

void AwardEventVoteProcess::success() {
    stopListeningForErrorClose();
    isVoting = false;
    if (successCallback) successCallback();
}

void AwardEventVoteProcess::cancel() {
    stopListeningForErrorClose();
    isVoting = false;
    if (auto fn = cancelCallback) fn();
}

void AwardEventVoteProcess::stopListeningForErrorClose() {
    if (!errorClosedListener) return;
    dispatcher()->removeEventListener(errorClosedListener);
    errorClosedListener = nullptr;
}

bool AwardEventVoteProcess::handleBackKey() {
    if (!layer) return false;
    const auto closePopup = [this](const char* name) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName(name))) popup->close();
    };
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
    for (const char* name : {kCountingPopup, kConfirmPopup}) {
        if (!layer->getChildByName(name)) continue;
        se("11002");
        closePopup(name);
        cancel();
        return true;
    }
    if (layer->getChildByName(kRewardPopup)) {
        se("11001");
        closePopup(kRewardPopup);
        showRewardPopupIfAchieved();
        return true;
    }
    if (layer->getChildByName(kSubItemPopup)) {
        se("11002");
        closePopup(kSubItemPopup);
        success();
        return true;
    }
    if (layer->getChildByName(kCategoryPopup)) {
        // waits for AwardEventCategorySelectPopup: its own keyBackClicked first.
        closePopup(kCategoryPopup);
        success();
        return true;
    }
    return false;
}
