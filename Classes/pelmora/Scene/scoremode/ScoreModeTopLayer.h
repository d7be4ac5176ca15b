#pragma once
// The score mode's top screen (SCENE_SCORE_MODE_TOP): the week's friend or guild ranking, the orb
// hearts, the daily mission and the time left in the ranking week, loaded by one
// "scoremode/disp/info" on every entry; the orb gifts to ranked players, the send-all and the
// orb recovery for coins start here. Leads to the stage select, the titles, the present box
// and the ultimate challenge.
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankingLayerBase.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeItem.h"
#include "engine/ui/TableView.h"

class PaidBalanceReload;
class PelmoraTableView;
class PelmoraTableViewDataSource;
class SpriteBuilderScrollBar;
namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The ultimate challenge's minimum level, rewritten by every construction of the top screen.
extern int Level_Limit;

class ScoreModeTopLayer : public ScoreModeRankingLayerBase<ScoreModeTopLayer, SCENE_SCORE_MODE_TOP> {
public:
    static constexpr const char* kLayout = "ccbi/scene/scoremode/ScoreModeTopLayer";
    static constexpr int kTabGuild = 0;
    // The daily missions opened by themselves once in this run of the process.
    static bool _isDispTodaysMission;

    static ScoreModeTopLayer* create();
    ScoreModeTopLayer();
    ~ScoreModeTopLayer() override;
    const char* getTypeName() const override { return "ScoreModeTopLayer"; }

    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    virtual void ultimateChallenge(engine::Ref* sender, unsigned int event);

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void recoveryError(const std::string& apiPath, engine::Ref* request);
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    void createTableView();
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index,
                                            const engine::ValueVector& rows);
    void dispTodaysMission();
    void dispMission() {}
    void showRankingRemainTime();
    static void showOrbSendableInvalidReceivedPopup(PelmoraCoreLayer* layer);

    // Seconds from `now` (Unix seconds) to the week's end in the device's local time.
    static std::int64_t rankingRemaining(std::int64_t now);
    // The remaining-time text: hours and minutes on the last day, else the days.
    static std::string remainTimeText(std::int64_t remaining);

    // --- orb gifts and recovery
    void onHeartTouched(ScoreModeItem* row);
    void confirmSendAll();
    void offerOrbRecovery();
    // The visible row part of an account on the current tab, found again for each use: the
    // table rebuilds its cells on a reload or a scroll.
    ScoreModeItem* findRowPart(std::int64_t accountId);

    int getCurrentTab() const { return _currentTab; }
    int getNextScene() const { return _nextScene; }
    bool isSendAllPending() const { return _sendAllPending; }
    bool isRecoveryPending() const { return _recoveryPending; }
    bool isUltimateAllowed() const { return _ultimateAllowed; }

private:
    void sendAllRequestError(const std::string& apiPath, engine::Ref* request);
    // The ranking week's end after local midnight, by weekday (0 Sunday): the next Monday 00:00.
    static std::int64_t weekEndAfterMidnight(int weekday);
    void sendOrb(std::int64_t accountId);
    void afterSingleGift();
    void afterSendAll();
    void openMissionCleared();
    void sendAllError(const std::string& apiPath);
    void dispInfoReply(const std::string& apiPath, engine::Ref* request);
    void orbPresentReply(const std::string& apiPath, engine::Ref* request);
    void sendAllReply(const std::string& apiPath, engine::Ref* request);
    void orbCureReply(const std::string& apiPath, engine::Ref* request);
    void sectionTutorialStartReply();

    engine::RefPtr<ConfigScoreModeOrbCure> _orbCure;
    std::unique_ptr<PaidBalanceReload> _paidReload; // the balances read again after a lost recovery
    engine::RefPtr<ConfigScoreModeOrbPresent> _orbPresent;
    std::int64_t _touchedAccountId = 0; // the row whose heart was touched last
    bool _ultimateAllowed = false;
    engine::RefPtr<engine::ControlButton> _ultimateButton;
    engine::RefPtr<engine::Label> _ultimateLimitLabel;
    bool _sendAllPending = false;
    bool _recoveryPending = false; // a recovery spends coins: one at a time
};
