#pragma once
// The deck top (SCENE_DECK_TOP): every deck of the player is one page of a looping page view;
// around the pages the shown deck's name, totals, leader skill, main-deck mark and a
// spoken line of one of its princes. Renaming, the main deck and the automatic member
// selection are saved at once; the other buttons leave for the deck editors.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/prince/DeckTopLayerParameter.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class CharByCharLabel;
class ConfigDeckUpdate;
class DeckTopPagingDisplay;
class ThumbnailViewItem;
class ThumbnailViewItemDelegate;
class ImprovedPageView;
namespace testsupport {
struct TestAccess;
}

class DeckTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/DeckTopLayer2";
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr int kTopZOrder = 2147483647;
    static constexpr int kOptionPopupTag = 10001;
    static constexpr int kTutorialTag = 100;
    static constexpr int kTutorialZOrder = 2147483647;
    static constexpr int kSectionTutorialZOrder = 2147483643;
    static constexpr int kSerifVoiceType = 19;
    static constexpr const char* kPrinceDetailPopupName = "pelmora-popup-PrinceDetailPopup";
    // Crossed with kMemopiSkillPopupName in the .cpp on purpose: the back key looks them up so.
    static inline const std::string& kMemopiDetailPopupName = names::PrinceListAllLayer::MEMOPI_SKILL_POPUP;

    static DeckTopLayer* create();
    DeckTopLayer();
    ~DeckTopLayer() override;
    const char* getTypeName() const override { return "DeckTopLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    // Null keeps the screen's own parameter (deck 1, warnings on).
    void setSceneParameter(DeckTopLayerParameter* parameter);
    void deckLayoutSetTouchEnabled(bool enabled);
    void changeSceneToPrinceDetail(long userCardId);

    // --- buttons ---
    void onClickedAssignMainButton(engine::Ref* sender, unsigned int event);
    void onClickedDeckNameEditButton(engine::Ref* sender, unsigned int event);
    void onClickedDeckAtOnceButton(engine::Ref* sender, unsigned int event);
    void onClickedAutoEditButton(engine::Ref* sender, unsigned int event);
    void onClickedSkillOpenButton(engine::Ref* sender, unsigned int event);
    void onClickedSupportEditButton(engine::Ref* sender, unsigned int event);
    void onClickedSupportSet(engine::Ref* sender, unsigned int event);

    // --- saves ---
    void execAutoMemberSelect(ConfigSortPrince::EditTarget target, ConfigSortPrince::AutoEditType type,
                              CardAttr attr);

    // --- pages and summary ---
    void buildMemberDisplay();
    void showDeck(int deckIndex);
    void showSerif(const std::vector<TUserCard>& members);
    void setMainDeckBtn(const TUserDeck& deck);
    bool isCurrentThumbnailItem(ThumbnailViewItem* item);
    std::function<ImprovedPageView*()> createGetImprovedPageViewCallback();
    std::function<void(ThumbnailViewItem*, int, int)> createMemopiTouchedCallback();
    std::function<void(ThumbnailViewItem*, int, int)> createMemopiLongTouchedCallback();
    void playDownloadedVoice(float);
    void pageScrollStarted(std::int64_t targetPage, std::int64_t previousPage);
    void pageTurned();
    void pressedArrow(int step);

    // --- member popups ---
    void showPrinceSimpleDetailPopup(const TUserCard& card);
    void showPrinceSimpleDetailPopup(long userCardId);
    void showPrinceSkillPopup(long userCardId);
    void showMemopiSimpleDetailPopup(long userMemoryPieceId);
    void showMemopiSkillPopup(long userMemoryPieceId);

    // --- tutorials ---
    void setTutorialParts();
    void setSectionTutorialParts();
    void startTutorial(int step);
    void requestTutorialStart(float);
    void requestTutorialFinish(float);

    DeckTopLayerParameter* getSceneParameter() const { return sceneParameter; }
    DeckTopPagingDisplay* getPagingDisplay() const { return pagingDisplay; }
    CharByCharLabel* getSerifLabel() const { return serifLabel; }
    const MVoice& getSerifVoice() const { return serifVoice; }
    std::int64_t getLeaderUserCardId() const { return leaderUserCardId; }
    ConfigDeckUpdate* getDeckUpdate() const { return deckUpdate; }
    bool isDeckChanged() const { return deckChanged; }

private:
    friend struct testsupport::TestAccess;
    // Deck mainNo becomes the only main deck, in the page list and the table.
    void applyMainDeck(int mainNo);
    void leaveWith(std::function<void()> change);
    // Step 18's deck: the tutorial's three princes and the player's first deck.
    void showTutorialDeck();
    // A checkpoint request ended: the section overlay goes, the first-run one takes taps again.
    void tutorialRequestEnded();
    void toDeckSelectAtOnce(int deckNo, int slotNo, bool tabPreset, bool princeTab);
    void sendDeckSave(const TUserDeck& deck, int targetDeckNo, std::function<void()> onSuccess);
    void restoreAfterFailedSave();
    TUserDeck* currentDeck();
    void showBalloon(bool shown);
    void startSerif();

    std::function<void()> leaveAction;
    DeckTopPagingDisplay* pagingDisplay = nullptr;   // child of "_memberDispArea", retained
    CharByCharLabel* serifLabel = nullptr;           // child of "_serifArea"
    DeckTopLayerParameter* sceneParameter = nullptr; // the scene history's, not owned
    // Built without a parameter, the screen would read the deck index through null.
    DeckTopLayerParameter ownParameter;
    ConfigDeckUpdate* deckUpdate = nullptr; // retained
    bool refreshLeaderAfterSave = false;
    bool mainDeckSavePending = false;
    // The back key while a save is on its way would lose its reply: the tables keep the old deck.
    bool _saveOnItsWay = false;
    // A retried main-deck save that succeeds would leave the leader data on the old main deck.
    bool mainDeckRequestHeld = false;
    // A re-sent rename that succeeds would leave the old name in the label and the table.
    bool renameRequestHeld = false;
    bool deckChanged = false;
    std::vector<TUserDeck> userDecks; // by deckNo, one per page
    MVoice serifVoice;
    std::int64_t leaderUserCardId = 0;
    bool sectionTutorialActive = false;
    engine::Node* supportSetNode = nullptr; // retained
    std::optional<std::string> nameBeforeEdit;
    std::string newDeckName;

    // Replies, one member per request path.
    void cardDeckExecReply(const std::string& apiPath, engine::Ref* request);
    void sectionTutorialStartReply();
    void cardDeckExecFailed();

    // The rename popup's OK: trimmed, an empty name refused, otherwise stored and sent.
    void applyNewDeckName(const std::string& text);
    void pageIndexChanged(std::int64_t page, int moveCode);
    void princeLongTapped(int deckNo, int slotNo);
};
