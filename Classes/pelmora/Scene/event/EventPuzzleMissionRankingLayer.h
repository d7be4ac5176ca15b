#pragma once
// The puzzle-mission ranking screen (SCENE_PUZZLE_MISSION_RANKING), from which a mission battle starts: the
// still as a dimmed jigsaw board, the chosen mission, the orb hearts, the guild and friend
// rankings with their orb gifts, and Next into the supporter choice (or an orb recovery).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PaidBalanceReload;
class ConfigPuzzleMissionRanking;
class ConfigScoreModeOrbCure;
class ConfigScoreModeOrbPresent;
class EventPuzzleMissionRankingItem;
class EventPuzzleMissionRankingLayerParameter;
class MissionEventCell;
class PelmoraTableView;
class PelmoraTableViewDataSource;
class ScenarioStillLoader;
class ScoreModeHeart;
class SpriteBuilderScrollBar;
namespace scoremode {
struct OrbRecoveryWays;
}
namespace testsupport {
struct TestAccess;
}

class EventPuzzleMissionRankingLayer : public PelmoraCoreLayer,
                                       public PartsBaseObj,
                                       public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventPuzzleMissionRankingLayer";
    static constexpr int kRowTag = 100;
    static constexpr int kTabGuild = 0;
    static constexpr int kTabFriend = 1;

    static EventPuzzleMissionRankingLayer* create();
    EventPuzzleMissionRankingLayer();
    ~EventPuzzleMissionRankingLayer() override;
    const char* getTypeName() const override { return "EventPuzzleMissionRankingLayer"; }

    void setSceneParameter(EventPuzzleMissionRankingLayerParameter* parameter);
    void onEnter() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void recoveryError();
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onClickedNextButton(engine::Ref* sender, unsigned int event);
    void onClickedCommunityButton(engine::Ref* sender, unsigned int event);
    void onClickedFriendButton(engine::Ref* sender, unsigned int event);
    void createTableView();
    void showList();
    void hideList();
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index);
    void setupRankingList();

    int getCurrentTab() const { return _currentTab; }
    PelmoraTableView* getTable(int tab) const { return _tables[tab]; }

private:
    friend struct testsupport::TestAccess;
    void orbSendError();
    void onStillLoaded(int stillId, int rows, int cols);
    void onHeart(EventPuzzleMissionRankingItem* row);
    void afterOrbSent();
    void leaveByCaption(std::function<void()> action);
    // The orb recovery's popups on this screen: on the layer, the confirmation under its own
    // name, the coin shop after the caption.
    scoremode::OrbRecoveryWays recoveryWays();
    void toTopAfterEventEnd();

    std::function<void()> _captionEndAction;
    engine::RefPtr<ConfigPuzzleMissionRanking> _rankingRequest;
    engine::RefPtr<ConfigScoreModeOrbPresent> _orbPresentRequest;
    engine::RefPtr<ConfigScoreModeOrbCure> _orbCureRequest;
    // The layout members, each the node bound last (the name map keeps the first).
    engine::RefPtr<engine::Node> _nodeBase;
    engine::RefPtr<engine::Node> _nodeJigsawBase;
    engine::RefPtr<engine::Node> _nodeJigsawPuzzleArea;
    engine::RefPtr<engine::Node> _nodeScroll;
    engine::RefPtr<engine::Node> _nodePosition;
    engine::RefPtr<engine::Node> _nodeMission;
    engine::RefPtr<ScoreModeHeart> _ccbHeart;
    engine::RefPtr<engine::Node> _nodeCommunity;
    engine::RefPtr<engine::Node> _nodeFriend;
    engine::RefPtr<MissionEventCell> _ccbMissionFrame;
    engine::RefPtr<engine::Node> _nodeMessage;
    std::unique_ptr<PaidBalanceReload> _paidReload;          // the balances read again after a lost recovery
    PelmoraTableView* _tables[2] = {nullptr, nullptr};       // children of node_position
    std::unique_ptr<PelmoraTableViewDataSource> _sources[2]; // owned
    SpriteBuilderScrollBar* _scrollBars[2] = {nullptr, nullptr}; // children of node_position
    int _currentTab = kTabGuild;
    EventPuzzleMissionRankingItem* _selectedItem = nullptr; // a row of a cell; found again by account
    std::int64_t _selectedAccountId = 0;
    EventPuzzleMissionRankingLayerParameter* _sceneParameter = nullptr; // the scene history owns it
    std::unique_ptr<ScenarioStillLoader> _stillLoader;
    int _lastResultCode = 0;
    bool _orbSending = false;
    bool _recovering = false;

    // Replies, one member per request path.
    void rankingReply();
    void sendReply();
    void recoveryReply();
};
