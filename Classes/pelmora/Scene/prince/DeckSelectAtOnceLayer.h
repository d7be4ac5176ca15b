#pragma once
// Editing every deck in one visit: the decks in a looping carousel, a prince list and a
// memory-piece list below. All edits are made on copies; the OK button saves every deck at
// once, any other way out drops the edits without asking.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/DeckEditLayerBase.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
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
namespace testsupport {
struct TestAccess;
}

class DeckSelectAtOnceLayer : public DeckEditLayerBase {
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
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // A layout without "_ccbBaseDeckParts" is reported as one that offers another kind is.
    void reportMissingMembers() const;
    void pressedBack(Caption* caption) override;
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

    // --- taps; a null item stands for the list's reset cell ---
    void callbackOnBaseMemberClick(PrinceThumbnailViewItem* item, int slotNo) override;
    void callbackOnBaseMemopiClick(MemopiThumbnailViewItem* item, int slotNo) override;
    void callbackOnClick(PrinceThumbnailViewItem* item) override;
    void callbackOnMemopiClick(MemopiThumbnailViewItem* item) override;

    // --- checks, save and leaving ---
    static bool isDeckMemopiHasPrince(const TUserDeck& deck);
    bool isAllDeckMemopiHasPrince() const;
    bool isAllDeckExistLeader() const;
    void setButtonState();
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void changePreviousScene(float);

    // --- views ---
    void redraw() override;
    void setDeckLayout();
    void setUpPrinceView();
    void setUpMemopiView();
    void showPrinceSimpleDetailPopup(const TUserCard& card) override;
    void showPrinceSkillPopup(const TUserCard& card);
    void showMemopiSimpleDetailPopup(long userMemoryPieceId) override;
    void showMemopiSkillPopup(long userMemoryPieceId) override;
    void backupParameter() override;
    void restoreParameter();
    bool closePopup() override;

    bool isDeckChanged() const { return deckChanged; }
    PageController* getPageController() const { return pageController; }

private:
    friend struct testsupport::TestAccess;
    int slotOfPrince(std::int64_t userCardId) const;
    int slotOfMemopi(std::int64_t userMemoryPieceId) const;
    std::int64_t princeAt(int slotNo) const override;
    std::int64_t memopiAt(int slotNo) const override;
    bool isSlotChosen() const override { return isDeckFrameSelected(); }
    void markSlot(int slotNo, bool chosen, bool isPrince) override;
    // Swaps two slots of the deck on screen, then plays, marks the deck changed and redraws.
    template <class Slots> void swapSlots(Slots& slots, int r, int s);
    void tabSwitched() override;
    void princeSortPopupOpened(PrinceSortPopup* popup) override { princeSortPopup = popup; }
    void memopiSortPopupOpened(MemopiSortPopup* popup) override { memopiSortPopup = popup; }
    void removePrinceSortPopup() override;
    void removeMemopiSortPopup() override;
    std::string memopiSortFailedOk() const override { return lang("10001"); }

    DeckSelectAtOnceBase* ccbBaseDeckParts = nullptr; // retained, from the layout
    // A missing "_ccbBaseDeckParts" is reported once loaded, one of another kind when bound.
    bool baseDeckPartsOffered = false;
    DeckSelectAtOnceLayerParameter* parameter = nullptr; // the scene history owns it
    TUserDeck currentDeck;
    PrinceSortPopup* princeSortPopup = nullptr;                 // a child while open
    MemopiSortPopup* memopiSortPopup = nullptr;                 // a child while open
    ConfigDeckUpdate* deckUpdate = nullptr;                     // one reference owned
    PrinceSimpleDetailPopup* princeSimpleDetailPopup = nullptr; // a child while open
    PrinceSkillPopup* princeSkillPopup = nullptr;               // a child until it closes
    MemopiSimpleDetailPopup* memopiSimpleDetailPopup = nullptr; // a child while open
    MemopiSkillPopup* memopiSkillPopup = nullptr;               // a child while open
    std::vector<TUserDeck> editingDeckList;
    std::vector<DeckTotalStatus> baseStatusList;
    bool deckChanged = false;
    // A slot tap before the leave re-enables OK: a second tap would send the decks again.
    bool saving = false;
    DeckSelectType deckSelectType = DeckSelectType::None;
    int currentDeckIndex = 0;
    PageController* pageController = nullptr; // a child of "_deckGuideRoot"
    bool isMovingForward = false;

    void onWillChangeDeck(int index, int step);
    void onChangeDeck(int index);
    void onClickedPrinceResetCell();
    void onClickedMemopiResetCell();
};
