/*
 * Holds the state of a two-tab picker: a pair of support records, the picked ids, one view and one
 * sorted container per tab, and the popups opened over it. The scene parameter tells which slot is
 * edited. Beside the picked ids stands a deck selection, a type with a slot number and two ids,
 * which is handed over as one unit through setDeckSelectState. The sort settings are static, so
 * they belong to the class and not to one layer.
 */
#pragma once
// The slot support editor (248): the support prince and memory piece of one attribute slot,
// chosen from the player's princes and memory pieces behind a prince / memory-piece tab, and
// saved with "card/support/setAttrSupport". The choice is made on a copy; only OK sends it.
#include <cstdint>
#include <string>

#include "Classes/CN/support/SupportEditLayerBase.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/navigation/SupportSceneParameters.h"

// Only pointers and references to these types appear below, so forward declarations are enough
// here. Code that calls through the pointers has to include the full headers.
class MemopiSimpleDetailPopup;
class MemopiSkillPopup;
class MemopiSortPopup;
class PrinceSimpleDetailPopup;
class PrinceSortPopup;
class SortedCardContainer;
class SortedMemopiContainer;
class SupportMemopiThumbnailView;
class SupportMemopiThumbnailViewItem;
class SupportPrinceThumbnailView;
class SupportPrinceThumbnailViewItem;
class TUserCard;
namespace testsupport {
// The friend line in the class names this struct with its namespace, and a qualified name needs an
// earlier declaration such as this one.
struct TestAccess;
}

class SupportSelectAtOnceLayer : public SupportEditLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/support/SupportDeckSelectAtOnceLayer3";
    // One less than the largest 32-bit int, so a child added with it sorts above siblings of lower
    // order, while one higher order stays free.
    static constexpr int kPopupZOrder = 2147483646;
    // The states exclude each other. With DECK_SELECT_NONE both isDeckFrameSelected() and
    // isMemeberListSelected() are false.
    enum DeckSelectType { DECK_SELECT_NONE = 0, DECK_SELECT_FRAME = 1, DECK_SELECT_MEMBER_LIST = 2 };

    // Static, so both sort settings outlive a layer: the next one opened starts with what the last
    // one left, and a change made through one instance is seen by every other.
    static ConfigSortPrince g_configSortPrince;
    static ConfigSortMemopi g_configSortMemopi;

    static SupportSelectAtOnceLayer* create();
    SupportSelectAtOnceLayer();
    ~SupportSelectAtOnceLayer() override;
    const char* getTypeName() const override { return "SupportSelectAtOnceLayer"; }

    void onEnter() override;
    void onExit() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // Null clears the slot of the parameter held.
    void setSceneParameter(SupportSelectAtOnceLayerParameter* parameter);

    void loadEditSupportPrince();
    void loadEditSupportPrinceMemoryPiece();
    void setDeckSelectState(DeckSelectType type, int slotNo, std::int64_t userCardId,
                            std::int64_t userMemoryPieceId);
    // Goes through the setter with zeros instead of resetting the type alone, so the slot number
    // and both ids are handed over as 0 together with it.
    void refreshDeckMember() { setDeckSelectState(DECK_SELECT_NONE, 0, 0, 0); }
    bool isDeckFrameSelected() const { return deckSelectType == DECK_SELECT_FRAME; }
    bool isMemeberListSelected() const { return deckSelectType == DECK_SELECT_MEMBER_LIST; }
    void setUserSupportCard(std::int64_t userCardId);
    void setUserSupportCardMemoryPiece(std::int64_t userMemoryPieceId);
    void callbackOnClick(SupportPrinceThumbnailViewItem* item);
    void callbackOnMemopiClick(SupportMemopiThumbnailViewItem* item);

    void setUpPrinceView();
    void setUpMemopiView();
    void redraw();
    void setSortButtonColorByFiltering();
    void dispMemopiEmptyInfo();
    void backupParameter();
    void restoreParameter();

    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void createPrinceSortPopup();
    void createMemopiSortPopup();
    void showPrinceSimpleDetailPopup(const TUserCard& card);
    void showMemopiSimpleDetailPopup(std::int64_t userMemoryPieceId);
    void showMemopiSkillPopup(std::int64_t userMemoryPieceId);
    // Shows nothing: the detail popup's skill button only closes it.
    void showPrinceSkillPopup(const TUserCard&) {}
    void transitionPrinceDetail(std::int64_t userCardId);
    void transitionMemopiDetail(std::int64_t userMemoryPieceId);
    std::function<void(engine::Ref*)> createPrinceTabTouchedCallback();
    std::function<void(engine::Ref*)> createMemopiTabTouchedCallback();
    bool closePopup();
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    // 0 is the starting value, before a prince has been picked. The memory-piece id below starts
    // the same way.
    std::int64_t getSelectedUserCardId() const { return selectedUserCardId; }
    std::int64_t getSelectedUserMemoryPieceId() const { return selectedUserMemoryPieceId; }
    // Refers to the layer's own record: later edits show through it, and it must not be kept
    // beyond the layer's life. Copy it to hold a fixed state.
    const TUserSupport& getEditSupport() const { return editSupport; }
    std::int64_t getDeckSelectUserMemoryPieceId() const { return deckSelectUserMemoryPieceId; }
    // The layer keeps ownership of both views, so callers must not delete them. The pointers start
    // as null.
    SupportPrinceThumbnailView* getPrinceView() const { return princeView; }
    SupportMemopiThumbnailView* getMemopiView() const { return memopiView; }

private:
    friend struct testsupport::TestAccess;
    // Static, so the answer comes from state outside any single layer.
    static bool isPrinceTabShown();
    // Private here, yet a virtual call through the base class still reaches it.
    void saved() override;
    // Reads 0 as long as no parameter is held, so callers need no null test of their own.
    int slotNo() const { return sceneParameter ? sceneParameter->slotNo : 0; }
    void removePrinceSortPopup();
    void removeMemopiSortPopup();
    void applyPrinceSort();
    void applyMemopiSort();

    // Null until setSceneParameter() supplies one, so any direct read needs the null test that
    // slotNo() makes.
    SupportSelectAtOnceLayerParameter* sceneParameter = nullptr; // the scene history's
    SortedCardContainer* cardContainer = nullptr;                // owned (one reference)
    SortedMemopiContainer* memopiContainer = nullptr;            // owned (one reference)
    SupportPrinceThumbnailView* princeView = nullptr;            // owned
    SupportMemopiThumbnailView* memopiView = nullptr;            // owned
    // Two separate objects held by value, so assigning to editSupport does not replace
    // loadedSupport.
    TUserSupport loadedSupport;
    TUserSupport editSupport;
    std::int64_t selectedUserCardId = 0;
    std::int64_t selectedUserMemoryPieceId = 0;
    // These four fields describe one selection and belong together. They are apart from the picked
    // ids above, so changing one group does not by itself change the other.
    DeckSelectType deckSelectType = DECK_SELECT_NONE;
    int deckSelectSlotNo = 0;
    std::int64_t deckSelectUserCardId = 0;
    std::int64_t deckSelectUserMemoryPieceId = 0;
    // This and the four pointers after it hold no reference of their own. Once a popup leaves the
    // node tree its pointer must go back to null, or a later test for an open popup would read a
    // destroyed object.
    PrinceSortPopup* princeSortPopup = nullptr;           // a child while open
    MemopiSortPopup* memopiSortPopup = nullptr;           // a child while open
    PrinceSimpleDetailPopup* princeDetailPopup = nullptr; // a child while open
    MemopiSimpleDetailPopup* memopiDetailPopup = nullptr; // a child while open
    MemopiSkillPopup* memopiSkillPopup = nullptr;         // a child while open
};
