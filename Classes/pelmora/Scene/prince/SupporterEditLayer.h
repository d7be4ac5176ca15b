/*
 * Declares a screen whose editable state is small: two lists of ids, one for princes and one for
 * memory pieces, plus a selection that records what was tapped first. Taps arrive through
 * overrides of the deck-edit base, which in turn reads slot contents through princeAt and
 * memopiAt. The sort settings and the open tab are static, so they belong to the class and not to
 * one opened screen.
 */
#pragma once
// The player's own supporters: one prince and one memory piece in each of the seven
// attribute-support slots, edited from two grids and saved to the game server. Slots 1 to 5
// take princes of their attribute only, slots 6 and 7 any prince.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/DeckEditLayerBase.h"
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigSupportDeckUpdate;
class MemopiSortPopup;
class MemopiThumbnailView;
class MemopiThumbnailViewItem;
class PrinceSortPopup;
class PrinceThumbnailView;
class PrinceThumbnailViewItem;
class SortedCardContainer;
class SortedMemopiContainer;
class SupporterEditList;
class TUserCard;
// An opaque declaration is enough to pass the enum by value in execAutoMemberSelect. Its
// underlying type must match the one in the full definition, or the build fails.
enum class CardAttr : int;
namespace testsupport {
// The friend line in the class uses a qualified name, which compiles only if the struct has been
// declared beforehand.
struct TestAccess;
}

class SupporterEditLayer : public DeckEditLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/SupporterEditLayer";
    // With slots counted from 1, valid numbers run from 1 to 7 inclusive. A loop over slot numbers
    // must therefore include kSlotCount itself.
    static constexpr int kSlotCount = 7;
    static constexpr const char* kOkLabel = "OK";

    enum class SupportSelectType : int { None = 0, SupportFrame = 1, MemberList = 2 };

    // These statics outlive the layer: a screen opened later finds the values the previous one
    // left, unless something resets them. The two defaults are const, so edits to the working
    // settings can't alter them.
    static bool s_isPrinceTab;
    static ConfigSortPrince g_configSortPrince;
    static ConfigSortMemopi g_configSortMemopi;
    static const ConfigSortPrince s_defaultConfigSortPrince;
    static const ConfigSortMemopi s_defaultConfigSortMemopi;

    // The scene factory's builder: the layout's root as this screen, or null.
    static SupporterEditLayer* createFromCcb();
    static SupporterEditLayer* create();
    SupporterEditLayer();
    ~SupporterEditLayer() override;
    const char* getTypeName() const override { return "SupporterEditLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void tutorialFinishError();
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    // --- selection and slots (slots count from 1) ---
    void setSupportSelectState(SupportSelectType type, int slotNo, long userCardId, long userMemoryPieceId);
    void refreshSupportMember();
    void addUserSupportCard(long userCardId, int slotNo);
    void removeSupportCardBySlotNo(int slotNo);
    // Works from the card rather than the slot, for a caller that knows which prince has to go but
    // not where it stands.
    void removeSupportCardByUserCardId(long userCardId);
    void addUserDeckMemoryPiece(long userMemoryPieceId, int slotNo);
    void removeSupportMemoryPieceByUseSlotNo(int slotNo);
    // This check and the next are both false while the selection is None. A false answer here does
    // not mean that the member list is selected.
    bool isSupportFrameSelected() const { return supportSelectType == SupportSelectType::SupportFrame; }
    bool isMemeberListSelected() const { return supportSelectType == SupportSelectType::MemberList; }
    bool isSupportMemberSelected() const;
    bool isSupportMemopiSelected() const;
    // A switch moves two princes, so both must fit their new slot. Moving the prince of slot 2 to
    // slot 6 is free, but the one coming from slot 6 must have the attribute of slot 2.
    bool isSwitchablePrinceSlots(int selectedSlot, int tappedSlot) const;
    bool isSupportMemopiHasPrince() const;
    void setButtonState();

    // --- taps; a null item stands for the grid's first cell ---
    void callbackOnBaseMemberClick(PrinceThumbnailViewItem* item, int slotNo) override;
    void callbackOnBaseMemopiClick(MemopiThumbnailViewItem* item, int slotNo) override;
    // Unlike the two callbacks above, the grid taps carry no slot number, so the tap alone doesn't
    // tell which slot is meant.
    void callbackOnClick(PrinceThumbnailViewItem* item) override;
    void callbackOnMemopiClick(MemopiThumbnailViewItem* item) override;
    void resetSupportMember();

    // --- loading, saving and leaving ---
    void initAttributeSupportInfo();
    void initFromDaoData();
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedAutoEditButton(engine::Ref* sender, unsigned int event);
    void execAutoMemberSelect(ConfigSortPrince::EditTarget target, ConfigSortPrince::AutoEditType type,
                              CardAttr attr);
    void sendEditSupportApi();
    void updateAttributeSupport();
    void backupParameter() override;
    void changePreviousScene();

    // --- views ---
    void redrawSupportBase();
    void redraw() override;
    void setUpPrinceView();
    void setUpMemopiView();
    void setSupportLayout();
    void showPrinceSimpleDetailPopup(const TUserCard& card) override;
    void showPrinceSkillPopup(const TUserCard& card);
    void showMemopiSimpleDetailPopup(long userMemoryPieceId) override;
    void showMemopiSkillPopup(long userMemoryPieceId) override;
    bool closePopup() override;
    void setSectionTutorialParts(float);

    // Hands out a borrowed pointer. A caller that keeps it beyond the life of this layer needs its
    // own reference.
    SupporterEditList* getSupporterEditList() const { return supporterEditList; }

private:
    friend struct testsupport::TestAccess;
    // Whether the prince may stand in the slot as loaded or saved (see the .cpp).
    static bool isValidSupportSlot(int slotNo, std::int64_t userCardId);
    // Private here, yet the base can still call these overrides through its own virtual
    // declarations.
    std::int64_t princeAt(int slotNo) const override;
    std::int64_t memopiAt(int slotNo) const override;
    // True for SupportFrame only: a grid entry picked first sets MemberList, which doesn't count
    // as a chosen slot.
    bool isSlotChosen() const override { return isSupportFrameSelected(); }
    void markSlot(int slotNo, bool chosen, bool isPrince) override;
    int slotOfPrince(std::int64_t userCardId) const;
    int slotOfMemopi(std::int64_t userMemoryPieceId) const;
    bool hasAttr(std::int64_t userCardId, int slotNo) const;
    void setSelectMark(int slotNo, bool visible, bool isPrince);
    void tabSwitched() override;
    void princeSortPopupOpened(PrinceSortPopup* popup) override;
    void memopiSortPopupOpened(MemopiSortPopup* popup) override;
    void removePrinceSortPopup() override;
    void removeMemopiSortPopup() override;
    std::string memopiSortFailedOk() const override { return kOkLabel; }
    void removePopupNamed(const char* name);
    void removeTutorialParts();

    // View fields.
    SupporterEditList* supporterEditList = nullptr; // retained, from the layout
    // Model fields.
    ConfigSupportDeckUpdate* supportDeckUpdate = nullptr; // one reference owned
    std::vector<std::int64_t> supportUserCardIds;
    std::vector<std::int64_t> supportUserMemoryPieceIds;
    bool isSaving = false;
    // Starts at None, so both inline selection checks answer false on a fresh screen.
    SupportSelectType supportSelectType = SupportSelectType::None;

    // Replies, one member per request path.
    void supportDeckUpdateReply();

    // These two take no item, because the first cell of a grid reaches the tap callbacks as null
    // and has no card or piece to pass on.
    void onClickedPrinceFirstCell();
    void onClickedMemopiFirstCell();
};
