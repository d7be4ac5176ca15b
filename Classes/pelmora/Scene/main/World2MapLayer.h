#pragma once
// The country map of worlds 2 and 3 (scenes 223 and 263): the current country's large
// picture with its name and badge gauge over a moving scenery, and a strip of country
// buttons below. Swipes and the strip move between countries; a tap on an opened
// country opens its road to the area map (SCENE_QUEST_MAP_DETAIL).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/main/worldmap/AreaGroupStatusData.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Ref.h"
#include "engine/layout/StockLoaders.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class VignetteButtonCell;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class ControlButton;
class Label;
} // namespace engine

class World2MapLayerParameter : public SceneParameter {
public:
    bool _fromWorldSwitch = false;
};

class World2MapLayer : public PelmoraCoreLayer,
                       public PartsBaseObj,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/main/World2Map";
    static constexpr const char* kCellLayout = "ccbi/parts/main/VignetteButtonCell";
    static constexpr const char* kTransitionLayout = "ccbi/parts/main/worldmap/MapTransition";
    static constexpr const char* kCurrentWorldKey = "pelmora:current_world_id";
    static constexpr const char* kBadgeRewardPopupName = "pelmora-popup-BadgeGetRewardPopup";
    static constexpr float kCellWidth = 70.25f;
    static constexpr float kCellHeight = 56.25f;

    // Class-wide: the worlds served and, per world, the country selected last in this run.
    static const std::vector<WorldId> _worldIdList;
    static std::vector<int> _currentAreaGroupIndexList;

    static World2MapLayer* create();
    static World2MapLayer* createWithSpriteBuilderFile(const char* file);
    World2MapLayer();
    ~World2MapLayer() override;
    const char* getTypeName() const override { return "World2MapLayer"; }

    void setSceneParameter(World2MapLayerParameter* parameter) { _sceneParameter = parameter; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // The country list, the shown country and the strip.
    void setupData();
    void setupScene();
    void setupVignette(int index);
    void setupTable();
    void setInterfaceTouchable(bool touchable);
    int getCurrentAreaGroupIndex() const;
    void setCurrentAreaGroupIndex(int index);
    WorldId getWorldId() const;
    int getWorldIndex() const;

    // Moves, scrolling and scenery.
    void scrollVignette(int target);
    void autoScrollTableView(int from, int to, bool animated);
    void chooseMobLandAtRandom();
    void chooseStarAtRandom();
    void onClickedStory(engine::Ref* sender, unsigned int event);

    // World switch, new countries, prologue and badge rewards.
    void setupWorldSwitchButtons();
    bool isSwitchButtonTouchable(engine::Ref* sender, unsigned int event);
    void onClickedSwitch1(engine::Ref* sender, unsigned int event);
    void onClickedSwitch2(engine::Ref* sender, unsigned int event);
    void switchToWorld(WorldId target);
    void moveToMainStoryList(WorldId world);
    void releaseNewCountry();
    void showNewCountryRelease(float elapsed);
    void showNewCountryOpenedPopup();
    bool checkAndPlayPrologue();
    void showBadgeRewardPopup(int index);

    PelmoraTableView* getTableView() const { return _tableView; }
    int getSceneType() const { return _sceneType; }

private:
    // A switch that cannot go: the pressed button and the screen take touches again.
    void freeSwitchButtons();
    VignetteButtonCell* getButtonCell(int index) const;
    void playMove(int target);
    void openRoad();
    void onTapVignette();
    void onVignetteEntered();
    void closeNewCountryPopup();
    void closeWorld3Popup();
    void chooseScenery(PartsBase* part, const char* word);
    void runTransition(engine::Node* part, WorldId target, std::function<void()> onFirstCallback);
    bool isStripScrollLocked() const;
    void changeScene(int sceneType, SceneParameter* parameter);
    SceneCallback menuCallback();

    World2MapLayerParameter* _sceneParameter = nullptr; // not owned
    int _sceneType = 0;
    PelmoraTableView* _tableView = nullptr; // child of "scrollview_node"
    engine::RefPtr<engine::Node> _scrollviewNode;
    engine::RefPtr<engine::Node> _nodeVigArea;
    engine::RefPtr<engine::Node> _nodeVinetClickArea;
    engine::RefPtr<engine::Node> _nodeMoonRoad;
    engine::RefPtr<engine::Node> _nodeTransition;
    engine::RefPtr<engine::Node> _nodeCloudCover;
    engine::RefPtr<PartsBase> _wmapVinet;
    engine::RefPtr<PartsBase> _background;
    engine::RefPtr<PartsBase> _wmapMob;
    engine::RefPtr<PartsBase> _wmapStar;
    engine::RefPtr<PartsBase> _wmapCloud;
    engine::RefPtr<PartsBase> _moonRoad;
    engine::RefPtr<engine::Label> _worldSwitchButton2Label;
    engine::RefPtr<engine::ControlButton> _worldSwitchButton2;
    // A switch that cannot go would leave the pressed button off for good.
    engine::RefPtr<engine::ControlButton> _pressedSwitchButton;
    std::function<void()> _captionEndAction;
    std::int64_t _pendingNewAreaGroupId = 0;
    bool _isSwiped = false;
    bool _isInterfaceTouchable = false;
    bool _isBadgeRewardLoaded = false;
    engine::Vec2 _touchStartPoint;
    std::vector<AreaGroupStatusData> _vignettes;
    std::vector<engine::RefPtr<engine::Node>> _pausedTargets;
    WorldId _worldId = static_cast<WorldId>(0);
    int _worldIndex = -1;
    bool _isOtherWorldAdded = false;

    // Replies, one member per request path.
    void badgeRewardInWorldReply(engine::Ref* request);
    void questPlayStartReply(engine::Ref* request);

    friend struct testsupport::TestAccess;
    static constexpr const char* kNewCountryPopupName = "pelmora-popup-NewCountryOpenedPopup";
    static constexpr const char* kWorld3PopupName = "World3-Open-Condition-Popup";
    // The strip's offset for a move; false when the strip stays where it is.
    static bool calcAutoScrollOffset(int from, int to, int count, float viewWidth, float contentWidth,
                                     const std::function<bool(int)>& isCellOnScreen, float& offsetX);
    // Which of the three left and three right images show, for the three draws.
    static void chooseSceneryImages(int flip, int left, int right, bool leftVisible[3], bool rightVisible[3]);
    // The transition part of a switch between two worlds; null when the pair has none.
    static const char* transitionLayoutOf(WorldId from, WorldId to);
};
