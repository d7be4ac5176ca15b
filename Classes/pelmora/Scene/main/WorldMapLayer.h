#pragma once
// The map of world 1 (SCENE_QUEST_WORLDMAP): one button per country on one or two pages that the
// player pages through sideways; a tap on a country the player has leads to its area
// map (SCENE_QUEST_MAP_DETAIL).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <list>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/layout/StockLoaders.h"

class ConfigBeginnerLesson;
class MArea;
class MStoryTextLoader;
class MQuestGroup;
class WorldMapPagingDisplay;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

class WorldMapLayerParameter : public SceneParameter {
public:
    bool isFromWorldSwitch = false; // opened by switching back from world 2 or 3
};

class ConfigWorld;

class WorldMapLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/main/WorldMap";
    static constexpr const char* kCurrentWorldKey = "pelmora:current_world_id";
    static constexpr const char* kArrowLayout = "ccbi/parts/anim/common/Arrow";
    static constexpr int kCountLimit = 99;
    static constexpr int kTouchUpInside = 32;

    static constexpr int kSectionTutorialTag = 101;

    static int s_currentMapNo;
    static const std::vector<WorldId> s_switchWorldIds;

    static WorldMapLayer* create();
    WorldMapLayer();
    ~WorldMapLayer() override;
    const char* getTypeName() const override { return "WorldMapLayer"; }

    void setSceneParameter(WorldMapLayerParameter* parameter) { _sceneParameter = parameter; }
    void setCallbackPressedWorldBtn(std::function<void()> callback) {
        _callbackPressedWorldBtn = std::move(callback);
    }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    static bool isContainsQuestGroup(const std::vector<MArea>& areas, const MQuestGroup& group);
    static std::string checkCCBName(std::string name);
    static void setupParticle(engine::Node* node);

    void setDispData();
    void setupAsPageView();
    void setupStoryButton();
    void setupSwitchButton();
    void changeMap(int direction);
    void updateBgOpacity(float dt);
    void startBgOpacitySchedule();
    void stopBgOpacitySchedule();
    void resetTrainingQuestIcon(int buttonNo);
    void setTrainingQuestIcon(int buttonNo, std::int64_t areaId);

    void pressedWorld(engine::Ref* sender, unsigned int event);
    void pressedArrow(engine::Ref* sender, unsigned int event);
    void pressedStory(engine::Ref* sender, unsigned int event);
    void pressedSwitchToWorld2(engine::Ref* sender, unsigned int event);
    void pressedSwitchToWorld3(engine::Ref* sender, unsigned int event);
    bool isOkToSwitchWorld(engine::Ref* sender, unsigned int event, WorldId world);
    bool isWorldAdded(WorldId world) const;
    void switchToWorld(WorldId world);
    void moveToMainStoryList(WorldId world);
    void showReleaseConditionPopupQoro(WorldId world);
    void addNewWorlds();
    void releaseWorldsEffect();
    void releaseWorldEffect(WorldId world);
    void setupSwitchWorldEffect();
    void transferFinishedRoutine();

    // --- guidance ---
    // A beginner lesson guides now, except lesson 1 from its step 6 and lesson 2 from its step 2.
    static bool nowGuidingLesson();
    void setSectionTutorialParts(float dt);
    void setWorld2OpenedTutorial();
    void setupBeginnerLesson();
    void setTutorialParts();

    const std::vector<std::int64_t>& getAreaGroupIds() const { return _areaGroupIds; }
    bool isTouchEnabled() const { return _isTouchEnabled; }
    WorldMapPagingDisplay* getPagingDisplay() const { return _pagingDisplay; }

private:
    // A switch or story move that finds nothing to play gives the screen back.
    void cancelWorldMove(WorldId world);
    static bool isQuestCleared(std::int64_t accountId, std::int64_t questId);
    // The first effect of the country that its time and trigger quest allow, around its button.
    void applyAreaEffect(std::int64_t areaGroupId, engine::Node* button, std::int64_t now);
    void listenToButton(engine::ControlButton* button);
    void onPageTurned();
    SceneCallback sceneChangeHandler();
    ConfigBeginnerLesson* beginnerLessonConfig();
    void sendGuideSeq();
    void showLessonMessages(std::int64_t unitId);
    void onGuideSeqReply();

    std::function<void()> _captionEndAction;
    std::vector<std::int64_t> _areaGroupIds;
    std::function<void()> _callbackPressedWorldBtn;
    WorldMapLayerParameter* _sceneParameter = nullptr; // not owned
    bool _hasSecondMap = false;
    std::vector<engine::Node*> _mapNodes;            // layout nodes, kept by their parents
    WorldMapPagingDisplay* _pagingDisplay = nullptr; // child of "_disp_area"
    engine::Sprite* _bgRight = nullptr;              // layout node
    engine::ControlButton* _arrowLeftButton = nullptr;
    engine::ControlButton* _arrowRightButton = nullptr;
    float _lastPageX = 0;
    bool _isTouchEnabled = false;
    bool _isSwitchingWorld = false;
    bool _isWorldSwitchOpen = false;
    ConfigWorld* _worldConfig = nullptr; // owned, made on first use
    std::map<WorldId, bool> _worldAdded;
    std::list<MStoryText> _lessonMessages;
    engine::RefPtr<ConfigBeginnerLesson> _beginnerLessonConfig; // owned, made on first use
    engine::RefPtr<MStoryTextLoader> _lessonTextLoader;         // owned, made on first use
    bool _isWaitingGuideSeqReply = false;

    // Replies, one member per request path.
    void worldsAddedReply();
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply();

    friend struct testsupport::TestAccess;
    // The player's rotation group: the shift groups turn by one every game day.
    static int calcRotationGroup(std::int64_t accountId, std::int64_t now, int splitCount,
                                 int timezoneOffset);
};

PELMORA_NAMED_NODE_LOADER(WorldMapLayerLoader, WorldMapLayer, engine::LayerLoader);
