#pragma once
// Editing every deck in one visit: the decks in a looping carousel, a prince list and a
// memory-piece list below. All edits are made on copies; the OK button saves every deck at
// once, any other way out drops the edits without asking.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSortMemopi.h"
#include "Classes/pelmora/Config/ConfigSortPrince.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigDeckUpdate;
class DeckSelectAtOnceBase;
class DeckSelectAtOnceLayerParameter;
class MemopiSortPopup;
class MemopiThumbnailView;
class MemopiThumbnailViewItem;
class PageController;
class MemopiSkillPopup;
class PrinceSimpleDetailPopup;
class PrinceSkillPopup;
class PrinceSortPopup;
class PrinceThumbnailView;
class PrinceThumbnailViewItem;
class SortedCardContainer;
class SortedMemopiContainer;
class TUserCard;

class DeckSelectAtOnceLayer : public PelmoraCoreLayer, protected PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/DeckSelectAtOnceLayer2";
    static constexpr int kErrorDeckLocked = 12056;

    enum class DeckSelectType : int { None = 0, DeckFrame = 1, MemberList = 2 };
    enum class DeckRefreshType : int { Current = 0, Incoming = 1, WithNeighbours = 2 };

    static ConfigSortPrince g_configSortPrince;
    static ConfigSortMemopi g_configSortMemopi;
    static bool s_isPrinceTab;
    static const ConfigSortPrince s_defaultConfigSortPrince;
    static const ConfigSortMemopi s_defaultConfigSortMemopi;

    static DeckSelectAtOnceLayer* create();
    DeckSelectAtOnceLayer();
    ~DeckSelectAtOnceLayer() override;
    const char* getTypeName() const override { return "DeckSelectAtOnceLayer"; }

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
    virtual void loadEditDeckList();

    // A null parameter resets the held one to deck 1 without a slot.
    void setSceneParameter(DeckSelectAtOnceLayerParameter* parameter);

    // --- selection ---
    void setDeckSelectState(DeckSelectType type, int slotNo = 0, long userCardId = 0,
                            long userMemoryPieceId = 0);
    bool isDeckFrameSelected() const { return deckSelectType == DeckSelectType::DeckFrame; }
    bool isMemeberListSelected() const { return deckSelectType == DeckSelectType::MemberList; }
    bool isDeckMemberSelected() const;
    bool isDeckMemopiSelected() const;
    void setDeckChanged(bool changed) { deckChanged = changed; }

    // --- slot edits of the deck on screen ---
    void addUserDeckCard(long userCardId, int slotNo);
    void removeUserDeckCardByUserCardId(long userCardId);
    void addUserDeckMemoryPiece(long userMemoryPieceId, int slotNo);
    void removeUserDeckMemoryPieceBySlotNo(int slotNo);
    void reorderSlotNo();
    void resetLeaderFlag();

    // --- keeping and drawing ---
    void updateEditingDeckList(TUserDeck deck);
    void refreshDeckMember(DeckRefreshType type);
    void redrawDeckBase(const TUserDeck& deck);
    void redrawConnectedDecks(const TUserDeck& deck, DeckRefreshType type);
    void changeConnectedView(int index);
    void recalcTotalStatus(const TUserDeck& deck);
    void resetDeckMember();
    void saveEditingDeckList();
    void onWillChangeDeck(int index, int step);
    void onChangeDeck(int index);

    // --- taps; a null item stands for the list's reset cell ---
    void callbackOnBaseMemberClick(PrinceThumbnailViewItem* item, int slotNo);
    void callbackOnBaseMemopiClick(MemopiThumbnailViewItem* item, int slotNo);
    void callbackOnClick(PrinceThumbnailViewItem* item);
    void callbackOnMemopiClick(MemopiThumbnailViewItem* item);
    void onClickedPrinceResetCell();
    void onClickedMemopiResetCell();

    // --- checks, save and leaving ---
    static bool isDeckMemopiHasPrince(const TUserDeck& deck);
    bool isAllDeckMemopiHasPrince() const;
    bool isAllDeckExistLeader() const;
    void setButtonState();
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void changePreviousScene(float);

    // --- views ---
    void redraw();
    void switchTab();
    std::function<void(engine::Ref*)> createPrinceTabTouchedCallback();
    std::function<void(engine::Ref*)> createMemopiTabTouchedCallback();
    void setDeckLayout();
    void setUpPrinceView();
    void setUpMemopiView();
    void createPrinceSortPopup();
    void createMemopiSortPopup();
    void setSortButtonColorByFiltering();
    void dispMemopiEmptyInfo();
    void showPrinceSimpleDetailPopup(const TUserCard& card);
    void showPrinceSkillPopup(const TUserCard& card);
    void showMemopiSimpleDetailPopup(long userMemoryPieceId);
    void showMemopiSkillPopup(long userMemoryPieceId);
    void transitionPrinceDetail(long userCardId);
    void transitionMemopiDetail(long userMemoryPieceId);
    void backupParameter();
    void restoreParameter();
    bool closePopup();

    const TUserDeck& getCurrentDeck() const { return currentDeck; }
    const std::vector<TUserDeck>& getEditingDeckList() const { return editingDeckList; }
    DeckSelectType getDeckSelectType() const { return deckSelectType; }
    int getSelectedSlotNo() const { return selectedSlotNo; }
    std::int64_t getSelectedUserCardId() const { return selectedUserCardId; }
    std::int64_t getSelectedUserMemoryPieceId() const { return selectedUserMemoryPieceId; }
    bool isDeckChanged() const { return deckChanged; }
    int getCurrentDeckIndex() const { return currentDeckIndex; }
    bool hasCaptionEndAction() const { return static_cast<bool>(captionEndAction); }
    PrinceSimpleDetailPopup* getPrinceSimpleDetailPopup() const { return princeSimpleDetailPopup; }
    PrinceSkillPopup* getPrinceSkillPopup() const { return princeSkillPopup; }
    MemopiSkillPopup* getMemopiSkillPopup() const { return memopiSkillPopup; }
    DeckSelectAtOnceBase* getCarousel() const { return ccbBaseDeckParts; }
    PageController* getPageController() const { return pageController; }
    PrinceThumbnailView* getPrinceView() const { return princeView; }
    MemopiThumbnailView* getMemopiView() const { return memopiView; }
    SortedCardContainer* getCardContainer() const { return cardContainer; }
    SortedMemopiContainer* getMemopiContainer() const { return memopiContainer; }
    using PartsBaseObj::getObject;

private:
    int slotOfPrince(std::int64_t userCardId) const;
    int slotOfMemopi(std::int64_t userMemoryPieceId) const;
    std::int64_t princeAt(int slotNo) const;
    std::int64_t memopiAt(int slotNo) const;
    void applyPrinceSort(PrinceSortPopup* popup);
    void applyMemopiSort(MemopiSortPopup* popup);
    void removePrinceSortPopup();
    void removeMemopiSortPopup();
    void leaveTo(std::function<void()> action);

    DeckSelectAtOnceBase* ccbBaseDeckParts = nullptr; // retained, from the layout
    PrinceThumbnailView* princeView = nullptr;        // owned
    MemopiThumbnailView* memopiView = nullptr;        // owned
    SortedMemopiContainer* memopiContainer = nullptr; // retained
    SortedCardContainer* cardContainer = nullptr;     // retained
    std::function<void()> captionEndAction;
    DeckSelectAtOnceLayerParameter* parameter = nullptr; // the scene history owns it
    TUserDeck currentDeck;
    PrinceSortPopup* princeSortPopup = nullptr;                 // a child while open
    MemopiSortPopup* memopiSortPopup = nullptr;                 // a child while open
    PrinceSimpleDetailPopup* princeSimpleDetailPopup = nullptr; // a child while open
    PrinceSkillPopup* princeSkillPopup = nullptr;               // a child until it closes
    MemopiSkillPopup* memopiSkillPopup = nullptr;               // a child while open
    ConfigDeckUpdate* deckUpdate = nullptr;                     // one reference owned
    bool connectionFailed = false;
    std::vector<TUserDeck> editingDeckList;
    std::vector<DeckTotalStatus> baseStatusList;
    bool deckChanged = false;
    DeckSelectType deckSelectType = DeckSelectType::None;
    int selectedSlotNo = 0;
    std::int64_t selectedUserCardId = 0;
    std::int64_t selectedUserMemoryPieceId = 0;
    int currentDeckIndex = 0;
    PageController* pageController = nullptr; // a child of "_deckGuideRoot"
    bool isMovingForward = false;
};
