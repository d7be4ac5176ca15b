#pragma once
// The party screen (scenes 34 and 219): the player's decks as looping pages with the
// chosen supporter, the shown deck's totals and friend skill, and the start, which
// checks the deck, sends the play start and the battle start and hands over to the
// battle's loading scene.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/quest/MQuestRestriction.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/quest/QuestMemberRestrictionPopup.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PaidBalanceReload;
class ConfigBeginnerLesson;
class ConfigScoreModeOrbCure;
class ConfigDeckUpdate;
class ConfigSupporter;
class MArea;
class MQuest;
class LoopPageView;
class MBonusEffect;
class MStoryTextLoader;
class QuestMemberTableCell;
class QuestMemberTableCellCN;
class ThumbnailViewItem;
class ThumbnailViewItemDelegate;
class TUserCard;
class TUserMemoryPiece;
class TutorialMessageParts;
namespace engine {
class CallFunc;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

struct DeckTotalStatus;

class QuestMemberLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/quest/QuestMemberLayer";
    static constexpr const char* kDownLoadModeKey = "CN_DownLoadMode";
    static constexpr int kCellTag = 10002;
    static constexpr int kOptionPopupTag = 10001;
    static constexpr int kResultDataErrorCode = 50000;
    static constexpr const char* kStaminaItemLayout =
        "ccbi/parts/quest/RepetitionTicketStaminaRecoverConfirmPopup";
    // The start's refusals, in the order they are checked.
    enum StartRefusal { START_OK = 0, DUPLICATE_PRINCE, COST_OVER, RESTRICTION, ATTRIBUTE };

    static QuestMemberLayer* create();
    QuestMemberLayer();
    ~QuestMemberLayer() override;
    const char* getTypeName() const override { return "QuestMemberLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void tutorialStartError();
    void tutorialFinishError();
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    // --- deck pages ---
    void createTableView();
    QuestMemberTableCell* createQuestMemberCell(const TUserDeck& deck, const std::list<MBonusEffect>& bonus,
                                                std::int64_t questGroupId);
    // Either mode's row, by its own class: special-up marks, bonus effects, the callbacks.
    template <class Row>
    void dressRow(Row* cell, const TUserDeck& deck, const std::list<MBonusEffect>& bonusEffects,
                  std::int64_t questGroupId);
    // The edition's page cell, whose member cells the timer builds one at a time.
    QuestMemberTableCellCN* createQuestMemberCellCN(const TUserDeck& deck,
                                                    const std::list<MBonusEffect>& bonusEffects,
                                                    std::int64_t questGroupId);
    // (Re)starts the member-cell timer: -1 for every deck, else only that deck's cells.
    void regSchedule(int deckIndex);
    // One timer run: the next member cell still to build, the current deck's first.
    void scheduleUpdateCell(float);
    virtual void updateDeckDisp();
    void showTotalStatus(const TUserDeck& deck);
    // The plain totals alone, each in its plain label; no group is shown or hidden.
    void showTotalStatus(const DeckTotalStatus& status);
    void pageScrollStarted(std::int64_t newPage, std::int64_t previousPage);
    void pageTurned();
    void pressedArrow(int step);
    // The deck shown first: ConfigQuest's deck number, else the last main deck, else page 0.
    static int firstShownIndex(const std::vector<TUserDeck>& decks, int deckNo);

    // --- buttons ---
    void pressedDeckButton();
    void pressedSwitchButton();
    void pressedLeaderSkillButton();
    void pressedFriendSkillButton();
    void pressedStartButton();
    void disableControll();
    void enableControll();

    // --- start ---
    // Puzzle-mission starts: an orb missing, then the boost items; true when a popup took over.
    bool showOrbLackPopup();
    bool showBoostItemSelectPopup();
    void battleStart();
    virtual void sendApiPlayStart();
    void requestPlayStart(float);
    void sendApiBattleStart();

    // --- guides: section tutorials and the beginner lesson ---
    static constexpr int kGuideZOrder = 2147483643;
    static constexpr int kBeginnerLessonTag = 101;
    void setSectionTutorialParts();
    void setPuzzleMissionSectionTutorialParts(float);
    // The current guide of the lesson on this screen, when there is one.
    void setupBeginnerLesson();

    // --- dressing after the quest ---
    void playSceneBgm();
    void setupAreaGroupEffect();
    void setupBackgroundFile(const MArea& area);
    static bool hasClearedTriggerQuest(long questId);
    // The story is the before-story of the group's first quest that has one.
    static bool isFirstStoryInQuestGroup(std::int64_t questGroupId, std::int64_t storyId);

    // --- leader skill, bonus effects and arrows ---
    void setLeaderSkill(const std::vector<TUserDeckCard>& slots);
    // --- member popups ---
    static constexpr const char* kPrinceDetailPopupName = "pelmora-popup-PrinceDetailPopup";
    static constexpr const char* kMemopiDetailPopupName = "pelmora-popup-MemopiDetailPopup";
    static constexpr int kPopupZOrder = 2147483646;
    // A supporter's card shows no detail button; its skill button shows the supporter's skills.
    void showPrinceSimpleDetailPopup(const TUserCard& card, bool supporter);
    void showPrinceSimpleDetailPopup(long userCardId, bool supporter = false);
    // Another player's card: no detail button, its skill button shows the supporter's skills.
    void showPrinceSimpleDetailPopup(const ConfigSupporter& supporter);
    void showPrinceSkillPopup(long userCardId, bool isSupporter);
    // The supporter's piece is another player's: no detail button, its skill button shows the
    // supporter's piece.
    void showMemopiSimpleDetailPopup(const TUserMemoryPiece& piece, bool isSupporter);
    void showMemopiSimpleDetailPopup(long userMemoryPieceId, bool isSupporter);
    void showMemopiSkillPopup(const TUserMemoryPiece& piece);
    void showMemopiSkillPopup(long userMemoryPieceId);
    void changeSceneToPrinceDetail(long userCardId);
    // Whether a memory-piece thumbnail belongs to the cell of the page shown.
    bool isCurrentThumbnailItem(const ThumbnailViewItem* item) const;
    std::list<MBonusEffect> getBonusEffectList(std::int64_t accountId, std::int64_t questGroupId) const;
    // The arrows show only with a page to turn to.
    virtual void setSwipeBtn();

    // --- automatic building of the shown deck ---
    void pressedAutoEditButton();
    void execAutoMemberSelect(ConfigSortPrince::EditTarget target, ConfigSortPrince::AutoEditType type,
                              CardAttr attr);
    std::function<void()> getFinishedDownloadCallback();

    // --- repetition tickets ---
    void setViewRepetitionTicketMode();
    void setViewRepetitionTicketStamina();
    void setViewRepetitionTicketLimitCount();
    void setViewRepetitionTicketUseCount();
    void pressedRepetitionTicketMinusButton();
    void pressedRepetitionTicketPlusButton();
    void pressedRepetitionTicketInfoButton();
    // False, showing nothing, when the quest group takes no tickets.
    bool showRepetitionTicketConfirmPopup(std::function<void()> continuation);
    void checkRepetitionTicketStamina(std::function<void()> continuation);
    bool showRepetitionTicketStaminaRecoverConfirmPopup(std::function<void()> continuation);

    // --- restriction of the quest group ---
    static MQuestRestriction getMQuestRestriction(std::int64_t questId);
    static std::string getRestrictionMessage();
    // True when the deck numbered deckIndex + 1 passes; the record, when given, is filled whole.
    static bool checkRestrictionErrorInfo(int deckIndex,
                                          QuestMemberRestrictionPopup::RestrictionInvalidInfo* info);
    // The score challenge's rules on top of a quest's: its themes' kinds 9-12 with their parameter,
    // the rarity cap that spares cards without a further evolution, the cost of the princes alone,
    // no required cards.
    struct ThemeRule {
        int param = 0;
    };
    static bool checkDeckRestriction(int deckIndex, const MQuestRestriction& restriction,
                                     const std::set<int>& params, const ThemeRule* theme,
                                     QuestMemberRestrictionPopup::RestrictionInvalidInfo* info);
    static std::set<int> restrictionParameters(const std::string& param);
    // The screen's one validity test of a deck.
    virtual bool checkDeck(int deckIndex, QuestMemberRestrictionPopup::RestrictionInvalidInfo* info);
    static int getMemoryPieceCost(const std::vector<TUserDeckMemoryPiece>& pieces);
    float getMessageCenteringY();
    void applyRestriction(int deckIndex, QuestMemberTableCell* cell, const MQuestRestriction& restriction);
    void applyRestriction(int deckIndex, QuestMemberTableCellCN* cell, const MQuestRestriction& restriction);
    void applyPuzzleMissionRestriction(QuestMemberTableCell* cell, const TUserDeck& deck);
    void applyPuzzleMissionRestriction(QuestMemberTableCellCN* cell, const TUserDeck& deck);
    void setRestriction();
    void displayMissionWarning(const TUserDeck& deck);

    LoopPageView* getPageView() const { return _pageView; }

    static std::int64_t _selectedQuestId;
    static std::int64_t _selectedQuestGroupId;

protected:
    // The decks offered and the one shown, for the screens built on this one.
    const std::vector<TUserDeck>& getDeckList() const { return _deckList; }
    int getShownDeckIndex() const { return _shownDeckIndex; }
    // The back key's popups after the restriction popup, before the caption's back; true when
    // one took the key.
    virtual bool otherPopupTakesBackKey();
    bool orbCureTakesBackKey();
    bool spendingPopupTakesBackKey();
    // The popups' texts; the daily-theme challenge's party screen has its own.
    struct Texts {
        const char* duplicatePrince = "01230";
        const char* costOver = "01231";
        const char* keyquestOver = "01232";
        const char* timeOverButton = "01238";
        const char* cardChanged = "01239";
        const char* cardChangedButton = "01241";
        const char* noFriendSkill = "01223";    // a format of the label
        const char* friendSkillLabel = nullptr; // the label as it stands; null: text "01222"
        // The start's refusals with a title; null: none.
        const char* duplicateTitle = nullptr;
        const char* costOverTitle = nullptr;
        const char* keyquestOverTitle = nullptr;
    };
    Texts _texts;
    // What the daily-theme challenge's party screen changes.
    virtual int captionSceneType() const { return SCENE_QUEST_MEMBER; }
    virtual int supporterSceneType() const { return SCENE_SELECT_SUPPORTER; }
    // Whether "btn_deck" opens the deck editor on its prince tab rather than its last tab.
    virtual bool deckEditorChoosesTab() const { return false; }
    // The way back to the supporters after the supporter's card changed.
    virtual void backToSupporters(int previousSceneId);
    // The quest's cost line: "txt_hp", "txt_hpValue", "txt_start".
    virtual void showPlayCost();
    // The start button's tint for a deck that passes (white) or fails (grey): the button and
    // its label's node.
    virtual void tintStartButton(const engine::Color3B& tint);
    // The user cards to hatch, or all of them, for the rule the deck breaks.
    virtual std::vector<std::int64_t> restrictionHatching(int deckIndex, const MQuestRestriction& restriction,
                                                          bool* all);
    // True where a lesson's arrow step takes over the overlay its lines played in (the
    // ordinary party); false where every step starts from a fresh overlay, the arrow being
    // the section tutorial's own (the challenge's party).
    virtual bool lessonArrowReusesOverlay() const { return true; }
    // Whether the screen is dressed for its quest: on entry the caption's quest name, the event
    // bonus marks, the score mode's title, the unquitable mark, the repetition-ticket mode, the
    // puzzle item balloon and the hidden debug node; on exit the quest kept for the next build
    // and the event marks taken down. Without it the restriction warning shows with its parent.
    virtual bool dressesForTheQuest() const { return true; }
    // The back key on "SupportUserCardChangedPopup" cues before pressing its button (whose own
    // action cues too); false: the button's cue alone.
    virtual bool cuesBeforeCardChangedButton() const { return true; }
    // A failed deck save: true hides the loading layer and asks for the error popup once; false
    // asks for it, turns the controls on, hides the loading layer and asks for it again.
    virtual bool deckSaveErrorOnce() const { return true; }
    // The time-over popup's message also from the request (its screen text or the server's
    // message); false: from the path and the codes alone.
    virtual bool timeOverReadsTheRequest() const { return false; }
    // The caption's back returns to a quest list it came from, else to the supporter choice.
    virtual bool backsToQuestLists() const { return true; }
    // The skill popup shows one area chosen by the card's own skills; false: as the popup sets
    // itself up.
    virtual bool choosesSkillAreaByCard() const { return false; }
    // The story screen shown before the battle (the ordinary party screen's rule).
    virtual int storySceneBeforeBattle(const MQuest& played, std::int64_t userCardId) const {
        return storyBeforeBattleScene(played, userCardId);
    }
    // A start refusal that means the chosen supporter's card changed: back to the supporters.
    virtual bool isSupporterCardChanged(int code) const { return code == 88 || code == 71; }
    // A long press on the supporter: his card alone, or the whole record with its closeness.
    virtual void showSupporterDetail();
    bool isShownDeckValid() const { return _restrictionInfo.invalidType == 0; }
    // Runs the change once the caption has hidden; at once when the screen has no caption.
    void leaveThroughCaption(std::function<void()> change);

private:
    friend struct testsupport::TestAccess;
    // The deck's cell with the quest's restriction and the puzzle mission's hatching applied.
    QuestMemberTableCell* createRestrictedCell(const TUserDeck& deck, const std::list<MBonusEffect>& bonus,
                                               const MQuestRestriction& restriction,
                                               std::int64_t questGroupId);
    // A slot tap opens the bulk editor on it, a long tap the member's detail popup.
    void setMemberCallbacks(QuestMemberTableCell* cell);
    // The page cell's two thumbnail delegates: the deck's memory pieces and the supporter's.
    ThumbnailViewItemDelegate* createMemberThumbnailDelegate();
    ThumbnailViewItemDelegate* createSupporterThumbnailDelegate();
    // With two decks the deck's one cell goes to the page that comes on screen.
    void placeCellOnPage(std::int64_t pageIndex, int deckIndex);
    // The start once every check and confirmation has passed: controls off, then the request.
    void startAfterChecks();
    // After the entry transition: the beginner lesson here, else the section tutorial.
    void startGuides();
    bool isBeginnerLessonHere() const;
    // No page move under way, the thumbnail on the page shown and the screen not leaving.
    bool thumbnailTouchAllowed(const ThumbnailViewItem* item) const;
    static int ageBand(const std::string& age);
    static bool isMissionCellHiddenByStillStatus();

    static constexpr const char* kTicketConfirmPopupName = "pelmora-popup-RepetitionTicketConfirmPopup";
    static constexpr const char* kStaminaRecoverPopupName =
        "pelmora-popup-RepetitionTicketStaminaRecoverConfirmPopup";
    static constexpr int kPuzzleMissionTutorialTag = 102;
    // The first refusal a deck meets for ConfigQuest's quest and supporter.
    static StartRefusal checkStart(const TUserDeck& deck, int restrictionResult);
    // The story screen a quest's before-story opens on: 22 for a prince's own quest, 21 unless it
    // is the group's first story, 20 for the main story groups that show their opening, else 22.
    static int storyBeforeBattleScene(const MQuest& played, std::int64_t userCardId);
    // The day's rotation of the bonus effects: by account and server day, split count apart.
    static std::int64_t bonusRotationIndex(std::int64_t accountId, std::int64_t serverTime);
    // The puzzle mission's panel "ccb_mission" with its hint popup.
    void setupMissionCell();

    void deckSavedReply(const std::string& apiPath);
    void sectionTutorialStartReply(const std::string& apiPath);
    void sectionTutorialFinishReply(const std::string& apiPath);
    void playStartReply(const std::string& apiPath);
    void battleStartReply(const std::string& apiPath);
    std::string friendSkillLabel() const;
    void showStartRefusal(const char* title, const char* message, engine::CallFunc* action, const char* name);
    void setupFriendSkill();
    void showBackground();
    void buildRestrictionPlate();
    void showRestrictionPopup();
    void leaveForStoryBeforeBattle(const MQuest& played);
    void pointArrowAtStartButton(TutorialMessageParts* parts);
    // Reports the lesson's current step; `then` runs once the answer (or the failure) is in.
    void reportGuideStep(std::function<void()> then = {});
    void runAfterGuideReport();
    void beginnerLessonLinesLoaded(const std::vector<MStoryText>& lines);
    const TUserDeck* shownDeck() const;

    std::vector<TUserDeck> _deckList;
    LoopPageView* _pageView = nullptr; // child of "node_scroll"
    int _shownDeckIndex = -1;
    QuestMemberRestrictionPopup::RestrictionInvalidInfo _restrictionInfo; // of the deck shown last
    bool _isPaging = false;
    bool _controlsEnabled = true;
    bool _isKeyquest = false;
    std::function<void()> _callbackOnCaptionEnd;
    // Set while a menu's leave waits for the caption. The menu marks the screen leaving, or the start
    // could spend stamina on a screen already going; this lets a back still replace that leave.
    bool _menuLeaveWaits = false;
    std::list<MStoryText> _lessonLines;              // the lesson's lines still to show
    MStoryTextLoader* _storyTextLoader = nullptr;    // retained; made on first use
    ConfigBeginnerLesson* _beginnerLesson = nullptr; // retained; made with the screen
    std::function<void()> _leaderSkillAction;
    std::function<void()> _friendSkillAction;
    ConfigDeckUpdate* _deckUpdate = nullptr; // retained; the last automatic building
    float _memberCellOffset = 0;
    std::vector<QuestMemberTableCell*> _cells; // children of the pages, in page order
    // The same cells by the edition's class, which the timer builds and the screen dresses;
    // null where a page holds a full row or no cell.
    std::vector<QuestMemberTableCellCN*> deckCells;
    std::set<int> builtCellKeys; // deck index x 1000 + slot of the built member cells
    int _pendingDeckIndex = -1;
    PartsBase* _restrictionPart = nullptr; // child of "node_restriction_warning"
    std::string _backgroundFile;           // under "images/backgrounds/"
    int _areaGroupEffectId = 0;
    int _ticketUseCount = 0, _recoveryItemCount = 0, _recoveryCoinCount = 0;
    engine::Label* _dreamExplainLabel = nullptr; // retained
    std::function<void()> _afterGuideReport;     // what waits for the step's report
    bool _guideReportPending = false;
    engine::RefPtr<ConfigScoreModeOrbCure> _orbCure; // made on the first orb recovery
    std::unique_ptr<PaidBalanceReload> _paidReload;  // the balances read again after a lost recovery
    bool _orbCurePending = false;                    // the recovery spends coins: one until its answer
    bool _deckSaveOnItsWay = false;                  // the automatic building's save, until its answer
};
