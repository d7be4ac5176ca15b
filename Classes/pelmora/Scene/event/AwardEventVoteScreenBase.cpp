/*
 * Runs one item vote at a time and carries the way out for the screens derived from it. startVote
 * builds a new process for each vote, and eventConnectionEnd passes finished requests on to it.
 * Scene changes go through leave, which stores the change and hides the caption;
 * notifyCaptionEndComplete then runs it.
 */
#include "Classes/pelmora/Scene/event/AwardEventVoteScreenBase.h"

#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

AwardEventVoteScreenBase::AwardEventVoteScreenBase() = default;

AwardEventVoteScreenBase::~AwardEventVoteScreenBase() {
    voteProcess = nullptr;
}

bool AwardEventVoteScreenBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

bool AwardEventVoteScreenBase::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void AwardEventVoteScreenBase::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00022", true);
}

void AwardEventVoteScreenBase::startVote(std::int64_t cardId, std::int64_t shownCardId, VotingType type,
                                         VotingSubType subType, std::function<void()> voted) {
    // A call during a running vote is dropped together with its voted callback, so that callback
    // never runs.
    if (voteProcess && voteProcess->getIsVoting()) return;
    voteProcess = nullptr;
    auto* process = new AwardEventVoteProcess(this);
    voteProcess = engine::RefPtr<AwardEventVoteProcess>(process);
    // The RefPtr now holds its own reference, so the one from new is given up; otherwise the
    // process would outlive this screen.
    process->release();
    process->onShowLoading(
        [this] { showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0); });
    process->onHideLoading([this] { hideLoadingLayer(0, 0); });
    process->onSuccess(std::move(voted));
    process->onCancel([] {});
    // The list is captured by value because the change runs only after this callback has returned.
    process->setCallbackSceneChangeNominatedList([this](VotingSubType s) {
        AwardEventNominatedListLayerParameter list = AwardEventNominatedListLayer::createDefaultSceneParam();
        list.votingType = VotingType::Category;
        list.votingSubType = s;
        leave([list] {
            ApplicationManager::getInstance()->changeScene(SCENE_AWARD_EVENT_NOMINATED_LIST, list);
        });
    });
    process->startItemVote(eventInfo, cardId, shownCardId, type, subType);
}

void AwardEventVoteScreenBase::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (voteProcess) voteProcess->handleEventConnectionEnd(apiPath, request);
}

void AwardEventVoteScreenBase::leave(std::function<void()> change, bool busy) {
    if (busy) setIsMovePage(true);
    // Stored before the caption hides, so the change is already in place when the end notice
    // arrives.
    pendingSceneChange = std::move(change);
    hideCaption();
}

void AwardEventVoteScreenBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void AwardEventVoteScreenBase::notifyCaptionEndComplete(Caption*) {
    // A caption that ends with no change stored leaves the screen as it is.
    if (pendingSceneChange) pendingSceneChange();
}
