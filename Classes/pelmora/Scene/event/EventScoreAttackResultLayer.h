#pragma once
// The result of a quest played in score-attack mode (scene 225, a step of the result
// sequence): the play's figures, the total counted up (a tap skips), a new best's icon, the
// score badges earned in popups, then "next" hands control back to the sequence.
#include <cstdint>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

struct QuestBadgeRewardDto;
namespace testsupport {
struct TestAccess;
}

class EventScoreAttackResultLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventScoreAttackResultLayer";

    static EventScoreAttackResultLayer* create() {
        return engine::createAutoreleased<EventScoreAttackResultLayer>();
    }
    const char* getTypeName() const override { return "EventScoreAttackResultLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    bool isSkipped() const { return _isSkipped; }

private:
    void dispData();
    void dispRollUpScore();
    void finishCount();
    void dispHighScoreIcon();
    void showRewardPopup();
    void showQuestRewardPopup();
    void showAreaRewardPopup();
    bool rewardsDue() const;

    bool _isOpeningDone = false;
    bool _isSkipped = false;
    bool _isCountEnded = false;
    int _questBadgeIndex = 0;
    int _areaBadgeIndex = 0;

    friend struct testsupport::TestAccess;

    // Where the quest badge popup is still due from: 0 when the list is empty or starts with a
    // badge of this play, else the number of leading entries of other plays.
    static int firstQuestBadgeIndex(const std::vector<QuestBadgeRewardDto>& rewards);
    // The count shown with the area reward at `index`: the count at which it was reached.
    static int areaBadgeCountAt(int owned, int rewards, int index) { return owned - rewards + index + 1; }
};
