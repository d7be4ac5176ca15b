#pragma once
// What the award event's vote screens (the player's favourites and a nominee's detail) do
// alike: the event they vote in, the vote process with its loading cover and its road to a
// category's nominee list, and the leave road that waits for the caption.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class AwardEventVoteProcess;
namespace testsupport {
struct TestAccess;
}

class AwardEventVoteScreenBase : public PelmoraCoreLayer, public PartsBaseObj {
public:
    AwardEventVoteScreenBase();
    ~AwardEventVoteScreenBase() override;

    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool isFinishedPreloadResource() override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

protected:
    // Starts one item vote unless one is running; voted runs on each success the process
    // reports.
    void startVote(std::int64_t cardId, std::int64_t shownCardId, VotingType type, VotingSubType subType,
                   std::function<void()> voted);
    // Hides the caption and makes the change once it is hidden; busy locks the page meanwhile.
    void leave(std::function<void()> change, bool busy = false);

    std::function<void()> pendingSceneChange;
    AwardEventInfoDto eventInfo;
    engine::RefPtr<AwardEventVoteProcess> voteProcess;

private:
    friend struct testsupport::TestAccess;
};
