#pragma once
// The puzzle-mission event's top screen (SCENE_PUZZLE_MISSION_TOP): the event state from "event/disp/top",
// an unread event story first, then the still as a jigsaw board and the entry sequence (the
// pieces just won fly in, the complete effect, rewards, the reward story, the scan of a new
// still, the still popups) before it idles with its event buttons.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Value.h"

class EventPuzzleMissionTopLayerParameter;
class InformationPopup;
class JigsawPuzzleNode;
class PuzzleMissionFrameNode;
class ScenarioStillLoader;
class SceneParameter;
namespace engine {
class EventListenerTouchOneByOne;
}
namespace testsupport {
struct TestAccess;
}

class EventPuzzleMissionTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventPuzzleMissionTopLayer";
    static constexpr int kPopupZ = 2147483646;
    static constexpr int kSlots = 10;
    enum EffectStage { kIdle = 0, kScan = 1, kPiecesFit = 2, kComplete = 3 };

    static EventPuzzleMissionTopLayer* create();
    EventPuzzleMissionTopLayer();
    ~EventPuzzleMissionTopLayer() override;
    const char* getTypeName() const override { return "EventPuzzleMissionTopLayer"; }

    void setSceneParameter(EventPuzzleMissionTopLayerParameter* parameter);
    void onEnter() override;
    void onExitTransitionDidStart() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void dispData();
    bool isPrologueRead() const;
    void addEventStartBtn();
    void addPrologueBtn();
    void overridePrologueBtn();
    void displayUI(bool show);
    JigsawPuzzleNode* createPuzzleNode(int rows, int cols, const engine::ValueVector& owned);
    void configureBackground(const engine::ValueVector& owned);
    void dispEventDetailPopup(int informationId);
    void moveTopPage();
    void moveRankingPage();
    void moveSceneScenario();
    void btnEvent(engine::Ref* sender, unsigned int event);

    void pressedBack(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    // --- the entry sequence, in its order
    void doSceneFlow();
    void nextSceneSequence();
    void effectPiecesFit();
    void effectPuzzleComplete();
    void showPuzzleCompletePopup();
    void showNewPrizeInfoPopup();
    void playRewardStory();
    void effectPuzzleScan();
    void showNewStillPopup();
    void showAddedStillPopup();
    void showNextReleasePuzzleStillPopup();
    void startIdling();

    bool isTapEnabled() const { return _tapEnabled; }
    int getNextSceneType() const { return _nextSceneType; }
    int getLastResultCode() const { return _lastResultCode; }
    std::int64_t getStoryIdToPlay() const { return _storyIdToPlay; }
    std::size_t pendingSteps() const { return _sceneSequence.size(); }

private:
    friend struct testsupport::TestAccess;
    // The current still's master row, as dispData takes it.
    void setStill(int stillImageId, int rows, int cols) {
        _stillImageId = stillImageId;
        _numOfRows = rows;
        _numOfCols = cols;
    }

    void changeScene(int sceneType, SceneParameter* parameter);
    void openStory(std::int64_t storyId);
    void onStillLoaded();
    void flyPieces(PartsBase* effect, const std::vector<int>& pieces);
    void onPiecesLanded();
    void runScan();
    const engine::ValueMap& still() const;
    bool pickScene(PelmoraSceneType type);

    int _nextSceneType = 0;
    int _eventStatus = 3;
    std::int64_t _storyIdToPlay = 0;
    PuzzleMissionFrameNode* _frameNode = nullptr; // child of node_event_frame
    int _lastResultCode = 0;
    bool _tapEnabled = false;
    bool _uiShown = false;
    engine::RefPtr<InformationPopup> _informationPopup;
    std::unique_ptr<ScenarioStillLoader> _stillLoader;
    JigsawPuzzleNode* _jigsawNode = nullptr; // child of _jigsawBaseNode
    std::deque<std::function<void()>> _sceneSequence;
    EventPuzzleMissionTopLayerParameter* _sceneParameter = nullptr; // the scene history owns it
    int _effectStage = kIdle;
    int _stillImageId = 0;
    int _numOfRows = 0;
    int _numOfCols = 0;
    bool _preloaded = false;      // the event's files are in and the screen is built from them
    bool _landingPending = false; // the pieces fly and their landing has not been handled
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
