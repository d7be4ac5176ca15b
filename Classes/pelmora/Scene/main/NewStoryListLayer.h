/*
 * Declares one screen object that is at once the table's data source and delegate, the host of the
 * search popup, the reader a row calls back, and the receiver of request results. Rows are kept in
 * one vector per tab, while the current tab, the memory sort and the last past-story popup are
 * static and outlive an instance. A touched row opens a popup, sends a request or changes the
 * scene. Replies return through the eventConnection members and are told apart by request path.
 * Popups that open by themselves take turns through dispPopup, which runs again as they close.
 */
#pragma once
// The story list (SCENE_NEW_STORY_LIST): the player's unread stories in four tabs (prince,
// memory-piece, correlative, side stories). Entering asks for the card-story data; the
// prince and memory-piece tabs are built from its reply, and taps wait until then.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/NewStoryListTypes.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/logic/CorrelativeStoryLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

class ConfigBeginnerLesson;
class LabeledAttensionBadge;
class ConfigPrinceStoryList;
class ConfigShopRecoverStamina;
class ConfigStaminaItemRecovery;
class MItem;
class MStory;
class MStoryTextLoader;
class PelmoraTableView;
class SpriteBuilderScrollBar;

namespace testsupport {
// Only the name is needed here, so that the friend line in the class can open the private members
// to it.
struct TestAccess;
}

class NewStoryListLayer : public PelmoraCoreLayer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public PrinceNewStoryListItemDelegate,
                          public INewStorySearchPopupScene,
                          public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/AllStoryLayer";
    static constexpr int kCellTag = 200;
    // tableCellTouched looks for the row's QuestListItem under this tag. A cell without such a
    // child is treated as no row, so the code that builds cells has to set the same tag.
    static constexpr int kItemTag = 1001;
    // One below the largest 32-bit int (2147483647) and three above the tutorial overlay's order,
    // so a past-story popup is drawn over the overlay.
    static constexpr int kPopupZOrder = 2147483646;
    // The overlay is not kept in a member: the finish reply and the failure handler find it again
    // by this tag.
    static constexpr int kSectionTutorialTag = 101;
    // Differs from the section tutorial's tag, so removing one overlay cannot take away the other.
    static constexpr int kBeginnerLessonTag = 301;
    static constexpr const char* kTouchParticle =
        "pelmora/images/effects/particles/particle_deleff_coin.plist";

    // Kept for the whole process.
    static StoryMode s_currentStoryMode;
    static StorySortType s_memorySortType;
    // Zero or less means none. It is set when an episode is chosen in the past-story popup, and
    // dispPopup then opens that popup again if the prince tab still has a row for the card.
    static std::int64_t s_pastPopupUserCardId;

    static NewStoryListLayer* createWithSpriteBuilderFile(const char* file);
    NewStoryListLayer();
    // Defined out of line because the RefPtr members hold types that are only forward-declared
    // here. A destructor written in this header would need their full definitions.
    ~NewStoryListLayer() override;
    const char* getTypeName() const override { return "NewStoryListLayer"; }

    void setSceneParameter(NewStoryListLayerParameter* parameter);
    static void setBeforeSceneId(int sceneId);
    // notifyCaptionEndComplete compares this with _nextSceneType to tell going back from going on
    // to another scene.
    static int getBeforeSceneId();

    // --- INewStorySearchPopupScene ---
    std::vector<TUserCardStoryStatusInfo> getStoryStatusInfoList() override;
    PelmoraCoreLayer* getCoreLayer() override { return this; }
    void applySearchParameter(CardStorySearchParameter parameter) override;

    // --- screen ---
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Only records the target and starts the leaving steps. The caption may be null, as it is when
    // the back key calls this.
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    // The point where the scene really changes, so _nextSceneType must be set before the caption's
    // end starts.
    void notifyCaptionEndComplete(Caption* caption) override;

    void showList();
    void hideList();
    void setListVisible(bool visible);
    void setStoryButtonLabel(const std::string& text);
    void setEmptyStoryLabel(const std::string& text);
    bool checkBtnEnable() const;
    void reload(bool resetOffset);
    void setScrollOffsetY();
    void tabClicked(StoryMode mode);
    void btnPrinceEvent(engine::Ref* sender, unsigned int event);
    void btnMemoryEvent(engine::Ref* sender, unsigned int event);
    void btnCorrelationEvent(engine::Ref* sender, unsigned int event);
    void btnSideEvent(engine::Ref* sender, unsigned int event);
    void onClickedStory(engine::Ref* sender, unsigned int event);
    static void changeScene();
    void showTabs();
    void setPartsView();
    void showEmptyStoryLabel();
    virtual void setupTableContents();
    void createTable();

    // --- table ---
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;

    // --- rows ---
    void createTableViewStory(bool useFiltered);
    void createMemoryStoryList();
    void createCorrelationStoryList();
    void createSideStoryList();
    bool isEmptyStoryModeCellQuestStory(StoryMode mode) const;
    engine::TableViewCell* tableCellAtIndexForPrinceStory(engine::TableView* table,
                                                          engine::TableViewCell* cell, ssize_t idx);
    engine::TableViewCell* tableCellAtIndexForOtherStories(engine::TableView* table,
                                                           engine::TableViewCell* cell, ssize_t idx);
    const std::vector<CellQuestStory>* rowsOf(StoryMode mode) const;

    // --- sorting, search and new marks ---
    void loadPrinceStorySearchParam();
    std::vector<TUserCardStoryStatusInfo> getFilteredPrinceStory(const CardStorySearchParameter& parameter);
    void onClickedPrinceSortButton(engine::Ref* sender, unsigned int event);
    void setPrinceSortButtonColorByFiltering();
    void sortPrinceStory();
    void sortMemopiStory();
    void setSortType(StorySortType type);
    StorySortType rotateSortType();
    static std::string convertSortTypeToString(StorySortType type);
    std::string getSortTypeAsString() const;
    void onClickedMemorySortButton(engine::Ref* sender, unsigned int event);
    engine::ValueVector getNewIdList(StoryMode mode) const;
    void localSaveIds();
    void localSaveCurrentTabNewIds(bool force);

    // --- row touch, key items and reading ---
    void readStory(const CellQuestStory& row) override;
    // Zero stands for an id that does not apply: a plain correlative story passes only storyId,
    // and a past episode passes its owner in pastUserCardId with userCardId left at 0.
    void moveToScenario(long storyId, long questId, long userCardId, long cardId,
                        std::vector<long> storyIdList, int cardStorySeqNo, long pastUserCardId,
                        bool isReadBack);
    void setKeyLabel();

    // --- popups and tutorials ---
    void dispPopup();
    // In this group a true result means the step has taken the turn and dispPopup must stop. False
    // lets it try the next step.
    bool showQuestCompPopup();
    bool showStoryCompPopup();
    bool showRewardPopup();
    bool showEmtpyNewStoryPopup();
    void showStoryPast(long userCardId) override;
    void showQuestListRecoverStaminaPopup();
    void showStaminaRecoveryItemPopup(long itemId, int count);
    void setupTutorialParts(float delay);
    void setCardStorySectionParts();
    void setupBeginnerLesson();
    // Runs last in dispPopup, and only when no earlier step ended the chain. It can run with the
    // past-story popup just opened, since that step does not return.
    virtual void dispAdditionalPopup() {}

    // --- requests and back ---
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionMaintenance(const engine::ValueMap& reply) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool flag) override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionReview() override;
    void showLoadingConnectLayerIfNeeded(float);
    void hideLoadingConnectLayerIfNeeded();
    // Handles the reply whose path is in _lastApiPath, either directly from eventConnectionEnd or
    // later through the scheduler.
    void executeEventConnectionEnd(float);

    // --- read by tests and by the parts ---
    PelmoraTableView* getTableView() const { return _tableView; }
    const CardStorySearchParameter& getSearchParameter() const { return _searchParameter; }
    bool isConnecting() const { return _isConnecting; }
    bool isReady() const { return _isReady; }
    bool isLeaving() const { return _isLeaving; }
    int getNextSceneType() const { return _nextSceneType; }

    // May be null, so test it before use.
    NewStoryListLayerParameter* _sceneParameter = nullptr; // not owned
    // The key for the account, wallet, item and quest-status lookups.
    std::int64_t _accountId = 0;
    PelmoraTableView* _tableView = nullptr;                 // child of "_nodeScroll"
    ConfigShopRecoverStamina* _recoverStaminaApi = nullptr; // owned, made on first use
    ConfigStaminaItemRecovery* _staminaItemApi = nullptr;   // owned, made on first use
    ConfigPrinceStoryList* _storyListApi = nullptr;         // shared, not owned
    // Written before leaving and read once the caption has ended.
    int _nextSceneType = 0;
    // This list's own scene id. It is handed to the scenario and supporter scenes as the place to
    // return to, and it also selects the section tutorial.
    int _sceneType = 0;
    // A copy of the touched row's record, not a pointer into the cell, so it stays valid when the
    // table reuses or rebuilds cells.
    CellQuestStory _selectedCell;
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "_nodeScroll"
    // Until this is true dispPopup skips the date-change check.
    bool _isEnterFinished = false;
    bool _isLeaving = false;
    // True from a request's start to its end, error or other outcome. Row touches are dropped
    // meanwhile.
    bool _isConnecting = false;
    // False while a section tutorial is being started or shown. Each path that ends or fails the
    // tutorial must set it back to true, or the list stays locked.
    bool _isReady = true;
    // Set only once the loading layer is really up, which a quick reply avoids.
    bool _isLoadingShown = false;
    // Kept because a reply may be handled up to one second after it came in, when the call's own
    // argument is gone.
    std::string _lastApiPath;
    // In milliseconds. eventConnectionEnd divides the difference by 1000 before comparing it with
    // its one-second minimum.
    double _loadingShownTime = 0;
    std::vector<TUserCardStoryStatusInfo> _filteredStatusList;
    std::map<StoryMode, bool> _hasNewByMode;
    std::map<StoryMode, bool> _savedByMode;
    std::map<StoryMode, float> _scrollPositionByMode;
    // Lesson lines still to be shown. The front one is handed to the message window and removed at
    // once, so an empty list means that the last line is on screen.
    std::list<MStoryText> _lessonLines;
    engine::RefPtr<MStoryTextLoader> _lessonTextLoader;      // owned, made on first use
    engine::RefPtr<ConfigBeginnerLesson> _beginnerLessonApi; // owned; this screen is its delegate
    // The new correlative stories as they stood on entry, one per correlative row.
    std::vector<CorrelativeStoryLogic::CorrelativeStory> _correlativeStoryData;
    // One vector per tab. The correlative rows must keep the order of _correlativeStoryData,
    // because a touched cell's index is used to look into both.
    std::vector<CellQuestStory> _princeRows;
    std::vector<CellQuestStory> _memoryRows;
    std::vector<CellQuestStory> _correlationRows;
    std::vector<CellQuestStory> _sideRows;
    // Works once: showEmtpyNewStoryPopup clears it on the first empty tab it handles, so the next
    // pass of dispPopup takes the quiet label branch.
    bool _isReturnToPrince = false;
    bool _isOpenStartTab = false;
    CardStorySearchParameter _searchParameter;

private:
    friend struct testsupport::TestAccess;
    // These three are run by executeEventConnectionEnd after the loading layer has been hidden.
    void onCardStoryLoaded();
    void onUseKeyItemReply();
    void onQuestFinishReply();
    // The question before a memory piece's story; read opens its opening (235).
    void showMemoryStoryConfirmPopup(std::int64_t memoryPieceId, std::int64_t storyId);
    void moveToSupporterChoice();
    // A locked prince-to-prince row: its keys, else coins, through "story/item/usekeyitem".
    void useStoryKeyItem(const MStory& story);
    SceneCallback menuCallback();
    void leaveByCaption();
    void setMarks(StoryMode mode, engine::Node* newNode, LabeledAttensionBadge* badge, bool hasNew,
                  std::size_t count);
    // A layout member's visibility or text; nothing for one the layout left out.
    static void showNode(engine::Node* node, bool visible) {
        // The null test lets one class serve layouts that lack some of the nodes. Go through these
        // helpers rather than calling the members directly.
        if (node) node->setVisible(visible);
    }
    static void putText(engine::Label* label, const std::string& text) {
        if (label) label->setString(text);
    }
    int findScrollTargetRow() const;
    // Beginner lesson 3 guides its first steps on this list.
    static bool isLessonThreeGuiding(int upToSeq);
    engine::CallFunc* closeAndContinue();
    // The story key item valid now with the smallest id, or null.
    static const MItem* findKeyItem();

    // Replies, one member per request path.
    void tutorialFinishFailed();

    // The layout members, each the node bound last (the name map keeps the first).
    engine::RefPtr<engine::Node> _nodeBase;
    // A RefPtr keeps its node alive even after the node has left the scene tree, but it is null
    // when the layout never bound that name.
    engine::RefPtr<engine::Node> _nodeScroll;
    engine::RefPtr<engine::Node> _nodeBaseScroll;
    engine::RefPtr<engine::Label> _princeSortLabel;
    engine::RefPtr<engine::Label> _memorySortLabel;
    engine::RefPtr<engine::Label> _storyLabel;
    engine::RefPtr<engine::Node> _nodeMsg;
    engine::RefPtr<engine::Label> _msgLabel;
    engine::RefPtr<engine::Label> _keyLabel;
    engine::RefPtr<engine::Node> _nodePrinceTab;
    engine::RefPtr<engine::Node> _nodeMemoryTab;
    engine::RefPtr<engine::Node> _nodeCorrelationTab;
    engine::RefPtr<engine::Node> _nodeSideTab;
    engine::RefPtr<engine::Node> _nodeNewPrince;
    engine::RefPtr<engine::Node> _nodeNewMemory;
    engine::RefPtr<engine::Node> _nodeNewCorrelation;
    engine::RefPtr<engine::Node> _nodeNewSide;
    engine::RefPtr<engine::Node> _nodeMsgCorrelation;
    engine::RefPtr<engine::Node> _nodeMsgSideStory;
    engine::RefPtr<engine::Node> _nodeMsgMemory;
    engine::RefPtr<engine::ControlButton> _princeSortButton;
    engine::RefPtr<LabeledAttensionBadge> _princeBadge;
    engine::RefPtr<LabeledAttensionBadge> _memoryBadge;
    engine::RefPtr<LabeledAttensionBadge> _correlationBadge;
    engine::RefPtr<LabeledAttensionBadge> _sideBadge;
    engine::RefPtr<engine::Node> _barRight;
    engine::RefPtr<engine::Node> _barLeft;
    engine::RefPtr<engine::Node> _princeTab;
    engine::RefPtr<engine::Node> _memoryTab;
    engine::RefPtr<engine::Node> _correlationTab;
    engine::RefPtr<engine::Node> _sideStoryTab;
};
