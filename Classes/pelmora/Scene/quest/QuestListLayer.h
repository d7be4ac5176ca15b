#pragma once
// The quests of one area (SCENE_QUEST_LIST). Entering asks the server for the play-limit
// statuses under a black cover, then lists the area's quest groups; a tap on a row runs
// the play checks and leads on to the supporter choice.
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/layout/StockLoaders.h"
#include "engine/ui/TableView.h"

template <class T> class ListboxView;
class QuestIconLoader;
class CharByCharLabel;
class EmotionalPrince;
class ConfigCommonSimpleApi;
class ConfigOthersAttributeSupport;
class ConfigSupporter;
class ConfigSupporterList;
class ImprovedPageView;
namespace engine {
class CallFunc;
}
class ConfigEventBonusTime;
class ConfigShopRecoverStamina;
class ConfigStaminaItemRecovery;
class EventBannerLoader;
class MPlanEvent;
class SpriteBuilderScrollBar;
class ConfigAreaBadgeRankingInfo;
class QuestListItem;
class TutorialMessageParts;
class BeginnerLessonParts;

namespace testsupport {
struct TestAccess;
}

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

    static QuestListLayer* createWithSpriteBuilderFile(const char* file);
    QuestListLayer();
    ~QuestListLayer() override;
    const char* getTypeName() const override { return "QuestListLayer"; }

    void setSceneParameter(QuestListLayerParameter* parameter);
    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    // Rows and table
    virtual void setupTableContents();
    // The lower edge of the header: the rows and the supporter list fill the height below it.
    virtual float getHeaderSize();
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    virtual void playQuestBgm();
    // The last arrival popups of a derived list; true when one was shown (the chain goes on
    // either way).
    virtual bool dispAdditionalPopup() { return false; }
    virtual void changeSceneToStoryList();
    // The beginner-lesson arrow; the key-quest list points it its own way.
    virtual void setupBeginnerLesson();

    void recievedEventQuestList(float dt);
    void createQuestLayer();
    void createTableViewQuest();
    void setCellQuestStoryList(const std::list<CellQuestStory>& rows) {
        _cellList.assign(rows.begin(), rows.end());
    }
    void sortQuest();
    void setSortTypeQuest();
    void createTable();
    ImprovedPageView* getPageView() const { return _pageView; }
    void showList();
    void hideList();
    void setListVisible(bool visible);
    void reload(bool resetOffset);
    void dispPopup();
    bool showQuestCompPopup();
    bool showQuestItemCompPopup();
    bool showRewardPopup();
    bool showQuestEmptyPopup();
    bool showFinalQuestCompPopup();
    bool showNewAreaPopup();
    bool showNewRingPrincePopup();
    bool showStoryCompPopup();
    bool showQuestSendItemPopup();
    bool showAreaStoryOpenListPopup();
    // After giving up a ranking quest with points: the give-up results play instead of the list.
    bool gotoRankingRewardAnim();
    // After the popups: the beginner lesson when it is due here, else a section tutorial.
    void checkActionAfterPopup();
    void setupTutorialParts(float dt);
    bool tryTakeWalkTutorial();
    void setTakeWalkSectionParts();
    void setFirstQuestSectionParts();
    void setScoreAttackSectionParts();
    void setupSectionTutorialFromMap(int tutorialId);
    void setupArrowSectionTutorialFromMap(int tutorialId, TutorialMessageParts* parts);
    // The replies of "tutorial/exec/start" and "tutorial/exec/finish".
    void onSectionTutorialReply(const std::string& apiPath);
    // The first unfinished tutorial handed over from the map whose quest is playable in one
    // of these rows; 0 when none.
    int getEnableFromMapSectionTutorialId() const;
    void showReachLimitPopup(const MQuestGroup& group);
    void showScoreAttackBadgeDetail();

    // The area's look and sound, and the sudden-quest announcement.
    static bool hasClearedTriggerQuest(long questId);
    void setupAreaGroupEffect();
    void setAreaBackgroundFile(long areaId);
    void setCaptionName();
    bool showSuddenQuestCutin();
    void dispSuddenQuestPopup();
    void showStaminaRecoveryItemPopup(long itemId, int count);
    void showQuestListRecoverStaminaPopup();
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
    using BonusTimeDone = std::function<void(int, int)>;
    bool showBonusTimePopup();
    bool isBonusTimeEvent() const;
    MPlanEvent findBonusTimeEvent() const;
    std::vector<std::int64_t> findPlanEventIds() const;
    bool hasBonusQuest(const MPlanEvent& event) const;
    void showChangePopup(int first, int second, const MPlanEvent& event, BonusTimeDone done);
    void showChoosePopup(int slot, int first, int second, const MPlanEvent& event, BonusTimeDone done);
    void showConfirmPopup(int first, int second, const MPlanEvent& event, BonusTimeDone done);
    void showCompletePopup();
    // The previous screen, kept in ConfigQuest so that it outlives a rebuild after a battle.
    static void setBeforeSceneId(PelmoraSceneType sceneId);
    static PelmoraSceneType getBeforeSceneId();
    // Shares of the free height for the supporter list and for the restriction message.
    virtual float getScaleForListboxView(bool bannerShown, bool tabsShown, bool restrictionShown);
    virtual float getScaleForAttentionMessage(bool bannerShown, bool tabsShown);

    // The supporter page (page 1): the supporters of one tab for the chosen quest; a tap
    // copies the supporter into the quest in play and opens the party screen.
    static constexpr const char* kUpdateConfirmPopup = "update_support_confirm";
    static constexpr const char* kSupporterInfoPopupName = "pelmora-popup-SupporterInfoPopup";
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr const char* kRestrictionMessageLayout =
        "ccbi/parts/quest/QuestSupporterRestrictionMessage";
    static constexpr float kPullDistance = 6.0f;
    void setupSupporterList();
    void createSupporterListView(const std::vector<ConfigSupporter*>& supporters);
    void showSupporterList();
    void tabSwitchedAction(int tab);
    void receiveSupporterList(float dt);
    std::vector<ConfigSupporter*> getSupporterList();
    void setupSupporterTab();
    bool isShowBanner() const;
    void pressedSelectAll(engine::Ref* sender, unsigned int event);
    void pressedSelectPassion(engine::Ref* sender, unsigned int event);
    void pressedSelectCool(engine::Ref* sender, unsigned int event);
    void pressedSelectGentle(engine::Ref* sender, unsigned int event);
    void pressedSelectCute(engine::Ref* sender, unsigned int event);
    void pressedSelectSexy(engine::Ref* sender, unsigned int event);
    void updateSelectTab();
    void SupportListFilter();
    void setUpdateSupporterFrame();
    void runSupporterUpdateFrameAnimation(engine::Touch* touch);
    void updateSupport();
    void btnEditSupport(engine::Ref* sender, unsigned int event);
    void selectSupporter(ConfigSupporter* supporter);
    void showSupporterInfoPopup();
    void showPrinceSkillPopup(ConfigSupporter* supporter);
    void showMemopiSkillPopup(ConfigSupporter* supporter);
    void setSupportContentsVisible(bool visible);
    void resetOffset(int tab);
    void checkSupportTutorial();
    void onClickedStory(engine::Ref* sender, unsigned int event);
    void onClickedBanner(engine::Ref* sender, unsigned int event);
    // The list box's rows; none before it is built.
    const std::vector<ConfigSupporter*>& getShownSupporters() const;

    static bool _keepScrollOffsetY;
    static std::array<float, 7> _scrollOffsetYList;

    // The handler the global menu and the status bar are given: leaves for the chosen scene.
    SceneCallback menuCallback();
    PelmoraTableView* getQuestTable() const { return _tableView; }
    const std::vector<CellQuestStory>& getCellList() const { return _cellList; }

    QuestListLayerParameter* _sceneParameter = nullptr; // not owned
    std::int64_t _areaId = 0;
    ConfigCommonSimpleApi* _limitStatusApi = nullptr;       // owned
    ConfigEventBonusTime* _bonusTimeApi = nullptr;          // owned, made on first use
    ConfigStaminaItemRecovery* _staminaItemApi = nullptr;   // owned, made on first use
    ConfigShopRecoverStamina* _recoverStaminaApi = nullptr; // owned, made on first use
    // A stamina recovery's lost reply would leave the stones and stamina shown stale.
    PaidBalanceReload _paidReload;
    int _nextSceneType = 0;
    // Read when the caption has closed, the key quest the menu clears would open the wrong area.
    int _nextKeyquestAreaId = 0;
    int _sceneType = SCENE_QUEST_LIST;
    CellQuestStory _selectedCell;
    bool _isEnterFinished = false;
    bool _isLeaving = false;
    bool _isGiveUpAnimPending = false; // the give-up point animation waits for the transition
    bool _isPopupQueueDone = false;
    PelmoraTableView* _tableView = nullptr;       // child of "node_scroll"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of the table's page; null when the rows fit
    int _pageState = 0;
    std::vector<CellQuestStory> _cellList;
    QuestIconLoader* _iconLoader = nullptr; // owned; fetches the rows' images
    bool _isTableReady = false;
    bool _isEmptyPopupEnabled = true;
    int _scoreAttackTutorialIndex = -1;
    int _mapSectionTutorialId = -1;              // the map's tutorial started here; -1 none
    bool _takeWalkTutorial = false;              // the take-a-walk tutorial is due on this screen
    bool _isLessonKeyquest = false;              // set by the key-quest list for the lesson's key quests
    BeginnerLessonParts* _lessonParts = nullptr; // child of the screen once made
    bool _isBackKeyEnabled = true;
    bool _isLimitStatusLoaded = false;
    CharByCharLabel* _talkLabel = nullptr;    // child of "node_talk"
    EmotionalPrince* _headerPrince = nullptr; // child of "node_prince"
    std::string _areaBackgroundFile;
    int _areaGroupEffectId = 0;
    bool _isListLoaded = false;            // with _isLimitStatusLoaded: the key-quest list's cover may go
    ImprovedPageView* _pageView = nullptr; // child of "node_scroll"
    std::int64_t _arrowQuestId = -1;       // the quest a guide arrow points at; -1 none
    MBanner _banner;                       // bannerId 0: none
    std::int64_t _badgeQuestGroupId = 0;
    ConfigAreaBadgeRankingInfo* _badgeRankingInfo = nullptr; // owned, asked on the first badge tap
    engine::RefPtr<EventBannerLoader> _bannerLoader;         // made on first use

    // Supporter page
    ConfigSupporterList* _supporterListApi = nullptr;             // not owned: the process-wide list
    ListboxView<ConfigSupporter*>* _supporterListView = nullptr;  // child of page 1; rows not owned
    engine::Node* _restrictionMessageParts = nullptr;             // retained while it exists
    ConfigOthersAttributeSupport* _attributeSupportApi = nullptr; // owned, made on first use
    double _supporterRequestTime = 0;
    bool _hasSupporters = false;
    bool _isSupporterFrameShown = false;
    bool _isNoUpdateFrame = false;
    bool _lastShowBanner = false;
    bool _lastNpcOnly = false;
    bool _isSupporterTabEnabled = true;
    bool _isSupporterTouchEnabled = true;
    int _attributeFilter = 0;
    bool _attributeFilterShown = true;
    float _supporterTabBaseY = 0;
    bool _touchInSupporterList = false;
    engine::Vec2 _touchStartPoint;

private:
    void leaveEmptyList();
    // The reply whose status is not 0: the rows come from the tables as they are.
    void onLimitStatusFailed();
    // The confirmation's OK: sends the two hours under the connecting indicator.
    void registerBonusTime(int first, int second, const MPlanEvent& event);
    void onBonusTimeRegistered(engine::Ref* request);
    bool bonusTimeBackKey();
    void limitStatusReply(engine::Ref* request);
    void supporterListReply(engine::Ref* request);
    void supporterInfoReply(engine::Ref* request);
    void playFinishReply();
    void playStartReply();
    void quietReply();
    void staminaShopReply();
    void chosenQuestGoesOn();
    void limitStatusFailed();
    void supporterListFailed();
    void supporterInfoFailed();
    void bonusTimeFailed();
    bool supporterListContains(const engine::Vec2& point) const;
    void selectAttributeFilter(int filter);
    // A popup button's action: the cue, then the popup closes and the queue goes on.
    engine::CallFunc* closeAndContinue(const char* cue);
    void leaveByCaption();

    friend struct testsupport::TestAccess;
    // The screen's own layout members: the node bound last (the name map keeps the first).
    engine::RefPtr<engine::Node> _nodeBase;
    engine::RefPtr<engine::Node> _nodeScroll;
    engine::RefPtr<engine::Node> _nodeSupporterScroll;
    engine::RefPtr<engine::Node> _nodePosition;
    engine::RefPtr<engine::Node> _nodeRaidBase;
    engine::RefPtr<engine::Node> _raidButtonBase;
    engine::RefPtr<engine::Node> _nodeRaidtopBtnBase;
    engine::RefPtr<engine::Node> _nodeMsg;
    engine::RefPtr<engine::Label> _msgLabel;
    engine::RefPtr<engine::Node> _nodePrince;
    engine::RefPtr<engine::Node> _nodeTalk;
    engine::RefPtr<PartsBase> _updateSupporterFrame;
    engine::RefPtr<engine::Node> _nodeSelectAttr;
    static constexpr const char* kBonusTimePopupName = "QuestListLayer-BonusTimePopup";
    static constexpr const char* kNewRingPrincePopupName = "pelmora-popup-NewRingPrincePopup";
    // Reads the limit-status reply into the status tables, then builds the rows.
    void onLimitStatusReply(const engine::ValueMap& result);
    TutorialMessageParts* addSectionParts(bool windowHidden);
    // The row whose quest group holds the quest; -1 when none.
    int findRowOfQuest(std::int64_t questId) const;
    // A row's score-attack badge: the area's badge rankings, asked once per screen.
    void onBadgeDetailTapped(QuestListItem* item);
    void requestSupporterDetail(ConfigSupporter* supporter);
};
