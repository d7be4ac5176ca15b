#pragma once
// The quests of one area (scene 32). Entering asks the server for the play-limit
// statuses under a black cover, then lists the area's quest groups; a tap on a row runs
// the play checks and leads on to the supporter choice.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/Scene/quest/QuestListLayerParameter.h"
#include "Classes/pelmora/loader/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "engine/layout/StockLoaders.h"
#include "engine/ui/TableView.h"

class QuestIconLoader;
class CharByCharLabel;
class ConfigCommonSimpleApi;
namespace engine {
class CallFunc;
}
class ConfigEventBonusTime;
class MPlanEvent;

class QuestListLayer : public PelmoraCoreLayer,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/quest/QuestListLayer";
    static constexpr const char* kApiLimitStatus = "quest/play/updateQuestLimitStatus";
    static constexpr int kCellTag = 200;
    static constexpr int kItemTag = 1001;
    static constexpr float kCellWidth = 305.0f;
    static constexpr float kCellHeight = 85.0f;
    static constexpr const char* kRecievedKey = "recievedEventQuestList";

    static QuestListLayer* createWithSpriteBuilderFile(const char* file);
    QuestListLayer();
    ~QuestListLayer() override;
    const char* getTypeName() const override { return "QuestListLayer"; }

    void setSceneParameter(QuestListLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void startPreloadResource() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    // Rows and table
    virtual void setupTableContents();
    virtual engine::Size getHeaderSize();
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    virtual void playQuestBgm();
    virtual void dispAdditionalPopup() {}
    virtual void changeSceneToStoryList();

    void recievedEventQuestList(float dt);
    // Reads the limit-status reply into the status tables, then builds the rows.
    void onLimitStatusReply(const engine::ValueMap& result);
    // The reply whose status is not 0: the rows come from the tables as they are.
    void onLimitStatusFailed();
    void createQuestLayer();
    void createTableViewQuest();
    void setCellQuestStoryList(std::vector<CellQuestStory> rows) { _cellList = std::move(rows); }
    void sortQuest();
    void setSortTypeQuest();
    void createTable();
    void showList();
    void reload(bool resetOffset);
    void dispPopup();
    bool showQuestCompPopup();
    bool showQuestItemCompPopup();
    bool showRewardPopup() { return false; } // waits for MissionClearNotification
    bool showQuestEmptyPopup();
    bool showFinalQuestCompPopup();
    bool showNewAreaPopup();
    bool showNewRingPrincePopup();
    bool showStoryCompPopup();
    bool showQuestSendItemPopup();
    // After giving up a ranking quest with points: the give-up results play instead of the list.
    bool gotoRankingRewardAnim();
    void checkActionAfterPopup() {} // the section tutorials wait for the tutorial requests
    void showReachLimitPopup(const MQuestGroup& group);

    // The area's look and sound, and the sudden-quest announcement.
    static constexpr const char* kSuddenCutinLayout = "ccbi/parts/anim/quest/SuddenQuestCutIn";
    static constexpr const char* kSuddenPopupLayout = "ccbi/parts/quest/SuddenQuestPopup";
    static bool hasClearedTriggerQuest(long questId);
    void setupAreaGroupEffect();
    void setAreaBackgroundFile(long areaId);
    void setCaptionName();
    bool showSuddenQuestCutin();
    void dispSuddenQuestPopup();
    void showStaminaRecoveryItemPopup(long itemId, int count);
    void hideLoadingCondition();
    long getQuestCount() const;
    void setEmptyStoryLabel(const std::string& text);
    void dispQuestIconWithTopBar();
    void loadQuestIcon();
    void scheduleRecievedEventQuestList();
    void unscheduleRecievedEventQuestList();
    // The area's prince line in the header, made once.
    void setupCardAndVoice();

    // Bonus hours of an event, chosen by the player and registered with the server.
    static constexpr const char* kBonusTimeCompleteLayout = "ccbi/parts/event/EventChangedBonusTimePopup";
    using BonusTimeDone = std::function<void(int, int)>;
    bool showBonusTimePopup();
    bool isBonusTimeEvent() const;
    MPlanEvent findBonusTimeEvent() const;
    std::vector<std::int64_t> findPlanEventIds() const;
    bool hasBonusQuest(const MPlanEvent& event) const;
    void showChangePopup(int first, int second, const MPlanEvent& event, BonusTimeDone done);
    void showChoosePopup(int slot, int first, int second, const MPlanEvent& event, BonusTimeDone done);
    void showConfirmPopup(int first, int second, const MPlanEvent& event, BonusTimeDone done);
    // The confirmation's OK: sends the two hours under the connecting indicator.
    void registerBonusTime(int first, int second, const MPlanEvent& event);
    void onBonusTimeRegistered(engine::Ref* request);
    void showCompletePopup();
    void setBeforeSceneId(int sceneId);
    int getBeforeSceneId() const;
    // Shares of the free height for the supporter list and for the restriction message.
    virtual float getScaleForListboxView(bool bannerShown, bool tabsShown, bool restrictionShown);
    virtual float getScaleForAttentionMessage(bool bannerShown, bool tabsShown);

    engine::TableView* getQuestTable() const { return _questTable; }
    const std::vector<CellQuestStory>& getCellList() const { return _cellList; }

    QuestListLayerParameter* _sceneParameter = nullptr; // not owned
    std::int64_t _areaId = 0;
    ConfigCommonSimpleApi* _limitStatusApi = nullptr; // owned
    ConfigEventBonusTime* _bonusTimeApi = nullptr;    // owned, made on first use
    int _nextSceneType = 0;
    int _sceneType = SCENE_QUEST_LIST;
    CellQuestStory _selectedCell;
    bool _isEnterFinished = false;
    bool _isLeaving = false;
    bool _isPopupQueueDone = false;
    engine::TableView* _questTable = nullptr; // child of "node_scroll"
    int _pageState = 0;
    std::vector<CellQuestStory> _cellList;
    QuestIconLoader* _iconLoader = nullptr; // owned; fetches the rows' images
    bool _isTableReady = false;
    bool _isEmptyPopupEnabled = true;
    int _scoreAttackTutorialIndex = -1;
    bool _isBackKeyEnabled = true;
    bool _isLimitStatusLoaded = false;
    CharByCharLabel* _talkLabel = nullptr; // child of "node_talk"
    std::string _areaBackgroundFile;
    int _areaGroupEffectId = 0;
    bool _limitStatusReceived = false;
    bool _eventQuestListReceived = false;

private:
    // A popup button's action: the cue, then the popup closes and the queue goes on.
    engine::CallFunc* closeAndContinue(const char* cue);
    void leaveByCaption();
    SceneCallback menuCallback();
};
