#pragma once
// The daily-theme score challenge's top screen (SCENE_SCORE_MODE_ULTIMATE_MAIN): today's theme, the day's
// total of the three best scores and the rank, the reward panel with its countdown to the daily reward time,
// the server-wide and friend rankings; the challenge button sets up today's quest and goes on to the
// supporter choice.
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigScoreUltimate.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankingLayerBase.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class PelmoraTableViewDataSource;
class SpriteBuilderScrollBar;
namespace engine {
class Label;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class ScoreModeTopLayer_Ultimate
    : public ScoreModeRankingLayerBase<ScoreModeTopLayer_Ultimate, SCENE_SCORE_MODE_ULTIMATE_MAIN> {
public:
    static constexpr const char* kLayout = "ccbi/cn/ScoreModeTopLayer_Ultimate";
    static constexpr const char* kGotItemPopupName = "pelmora-popup-UltimateSerialGotItemPopup";
    static constexpr int kPopupZOrder = 2147483647;

    // The reward panel's states, decided anew by every updateUI.
    enum class Panel { HIDDEN, CLOSED, RELOAD, READY, COUNTDOWN, NO_SCORE };

    static ScoreModeTopLayer_Ultimate* create();
    ScoreModeTopLayer_Ultimate();
    ~ScoreModeTopLayer_Ultimate() override;
    const char* getTypeName() const override { return "ScoreModeTopLayer_Ultimate"; }

    void onEnter() override;
    void onExit() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    // Before the base class's error popup, each request lets go of what it held.
    void tutorialFinishError();
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    virtual void ultimateChallenge(engine::Ref* sender, unsigned int event);
    virtual void btnEvent_Rule(engine::Ref* sender, unsigned int event);
    virtual void btnEvent_exchange(engine::Ref* sender, unsigned int event);
    void awardItemBtn(engine::Ref* sender, unsigned int event);

    // --- day and theme
    static int getWhatDayIsToday();
    static std::string getWhatdayInWeek();
    void resetTodayTheme();

    // --- rank and reward panel
    void resetMyRanking();
    void resetTime();
    void updateUI();
    void updateTime(float);

    // --- ranking lists
    void createTableView();
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index,
                                            const engine::ValueVector& rows);

    int getNextSceneType() const { return _nextScene; }

private:
    void presentReceiveError();
    void dispInfoError();
    // Hands today's theme to the quest in play: quest, its group, the score-mode stage of orb
    // cost 3 (else 1) and the theme's slot.
    static void setUpChallenge();
    void setChallengeOpen(bool open);
    void showGotItems();

    engine::RefPtr<engine::Label> timeLeftLabel; // "awardItemTimeLeft"
    int remainSeconds = 0;
    bool isPresentReceivable = false;
    engine::RefPtr<ConfigScoreUltimate> configScoreUltimate;

    // Replies, one member per request path.
    void presentReceiveReply(const std::string& apiPath, engine::Ref* request);
    void dispInfoUltimateReply(const std::string& apiPath, engine::Ref* request);
    void tutorialExecStartReply();
    void tutorialExecFinishReply();

    friend struct testsupport::TestAccess;
    // Seconds from `now` to the next H:M:00 local time, plus 3.
    static int remainSecondsAt(std::int64_t now, int hour, int minute);
    // "%d:%02d:%02d"
    static std::string countdownText(int seconds);
    static std::string rankText(int rank);
    static Panel panelOf(int remainSeconds, int closedMinutes, int presentStatus, long long dayTotal);
    // 0, 1, 2 at the end of the 3, 2 and 1 million bands (two rows or more following), else 3.
    static int bandMarkOf(const engine::ValueVector& rows, std::size_t index);
};
