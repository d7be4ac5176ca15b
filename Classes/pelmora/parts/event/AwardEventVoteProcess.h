#pragma once
// One vote of the prince popularity vote on behalf of a host screen: the counting and confirm
// popups, the "event/award/vote" request, the voted animation, a popup per vote-count reward
// reached, the extra vote items and the category choice after them. The host forwards its
// request ends and its back key, and hears when to show loading and how the vote ended.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "engine/base/Ref.h"

class ConfigAwardEventVote;
class PartsBase;
class PelmoraCoreLayer;
class PelmoraPopupBase;
class ResourcePreloader;
namespace engine {
class EventListenerCustom;
}

class AwardEventVoteProcess : public engine::Ref {
public:
    static constexpr const char* kCommonPopup = "pelmora-popup-AwardEventVoteProcess-Common";
    static constexpr const char* kCountingPopup = "pelmora-popup-AwardEventVoteCountingPopup";
    static constexpr const char* kConfirmPopup = "pelmora-popup-AwardEventVoteConfirmPopup";
    static constexpr const char* kRewardPopup = "pelmora-popup-AwardEventRewardPopup";
    static constexpr const char* kSubItemPopup = "pelmora-popup-AwardEventGetSubItemPopup";
    static constexpr const char* kCategoryPopup = "pelmora-popup-AwardEventCategorySelectPopup";
    static constexpr const char* kVotedAnimLayout = "ccbi/parts/anim/Event/AwardEventVotedAnim";
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr int kVotedAnimZOrder = 2147483643;

    explicit AwardEventVoteProcess(PelmoraCoreLayer* layer);
    ~AwardEventVoteProcess() override;

    void onShowLoading(std::function<void()> fn) { showLoadingCallback = std::move(fn); }
    void onHideLoading(std::function<void()> fn) { hideLoadingCallback = std::move(fn); }
    void onSuccess(std::function<void()> fn) { successCallback = std::move(fn); }
    void onCancel(std::function<void()> fn) { cancelCallback = std::move(fn); }
    void setCallbackSceneChangeNominatedList(std::function<void(VotingSubType)> fn) {
        sceneChangeNominatedListCallback = std::move(fn);
    }

    bool startItemVote(const AwardEventInfoDto& event, std::int64_t cardId, std::int64_t dispCardId,
                       VotingType votingType, VotingSubType votingSubType);
    // True for "event/award/vote", whatever its outcome; other paths are the host's.
    bool handleEventConnectionEnd(const std::string& path, engine::Ref* request);
    // True when one of the process's popups took the key.
    bool handleBackKey();

    bool getIsVoting() const { return isVoting; }

protected:
    void showCountingPopup();
    void showConfirmPopup();
    void requestVoteApi();
    bool checkApiResultCode(const std::string& path, engine::Ref* request);
    void showOutOfDatePopup();
    void showVotedAnim();
    void setupVotedAnimPartsVisible();
    void setupVotedAnimTextLabel();
    void showRewardPopupIfAchieved();
    void showGetSubItemPopup();
    void showCategorySelectPopup();
    void showLoading();
    void hideLoading();
    void success();
    void cancel();

    PelmoraCoreLayer* layer = nullptr; // the host; not owned
    std::function<void()> showLoadingCallback;
    std::function<void()> hideLoadingCallback;
    std::function<void()> successCallback;
    std::function<void()> cancelCallback;
    std::function<void(VotingSubType)> sceneChangeNominatedListCallback;
    AwardEventInfoDto eventInfo;
    std::int64_t cardId = 0;
    std::int64_t dispCardId = 0;
    bool isVoting = false;
    VotingType votingType{};
    VotingSubType votingSubType{};
    int voteCount = 0;
    engine::RefPtr<ConfigAwardEventVote> voteApi;
    PartsBase* votedAnimParts = nullptr; // a child of the layer while it plays; not owned
    int votedCountBefore = 0;
    engine::RefPtr<ResourcePreloader> preloader;

private:
    int votedCountNow() const;
    void addPopup(PelmoraPopupBase* popup, const char* name);
    void stopListeningForErrorClose();
    // Else a refused vote, shown by the host's error popup, would stay voting and block every later vote.
    engine::EventListenerCustom* errorClosedListener = nullptr; // held by the dispatcher
};
