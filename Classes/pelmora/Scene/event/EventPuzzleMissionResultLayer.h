#pragma once
// The puzzle-mission result screen (SCENE_PUZZLE_MISSION_RESULT): the battle's score, bonus, high-score mark,
// medals, medal bonus, the mission's mark and its reward popups, played as a queue of steps
// that a tap shows at once; Next back to the event top (or the mission select), Retry to the
// ranking screen.
#include <cstdint>
#include <deque>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Value.h"

namespace engine {
class Label;
}

namespace testsupport {
struct TestAccess;
}

class EventPuzzleMissionResultLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventPuzzleMissionResultLayer";
    static constexpr const char* kRewardPopup = "ccbi/parts/event/EventPuzzleMissionClearRewardPopup";
    static constexpr int kRewardPopupTag = 101;
    enum Step {
        kScore = 1,
        kScoreBonus,
        kHighScore,
        kMedal,
        kMedalBonus,
        kCleared,
        kUnfinished,
        kRewards,
        kEnd
    };

    struct RewardInfo {
        std::string imagePath;
        std::string text;
        int objectType = 0;
        std::int64_t objectId = 0;
        void init(const engine::ValueMap& map);
    };

    static EventPuzzleMissionResultLayer* create();
    const char* getTypeName() const override { return "EventPuzzleMissionResultLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void dispData();
    void nextAnimation();
    void skipAnimation();
    void showStep(bool skip);
    void setupReward(const engine::ValueVector& list);
    void showMissionRewardPopup();
    void dispScore(bool animated);
    void dispScoreBonus(bool skipped);
    void dispHighScoreIcon(bool skipped);
    void dispMedal(bool animated);
    void dispMedalBonus(bool skipped);
    void dispMissionResultIcon(bool cleared, bool skipped);

private:
    friend struct testsupport::TestAccess;
    void countUp(const char* member, std::int64_t value, bool animated);
    void popStep();
    std::int64_t progress() const;
    std::int64_t target() const;

    std::deque<RewardInfo> _rewardInfos;
    std::deque<int> _animationSteps;
    engine::Label* _animatingLabel = nullptr; // a member of the layout
    bool _allShown = false;
};
