/*
 * Lets the player put princes and memory pieces into seven support slots and saves the result. Two
 * parallel lists hold the edit: index n belongs to slot n + 1, and 0 means empty. Taps on a slot
 * or on the grid change a selection first and the lists second, after which refreshSupportMember
 * clears the selection and redraws. Entering takes the lists from a kept edit or from the stored
 * rows. Saving checks them, sends them, and writes them back to the local table only when the
 * reply arrives.
 */
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <cstdio>

#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigSupportDeckUpdate.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/DeckEditSupport.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "Classes/pelmora/logic/SupportEditLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/SupporterEditList.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/SectionOverlay.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Shown instead of sending when some slot holds a memory piece but no prince.
constexpr const char* kMemopiWithoutPrinceMessage = "存在未设定王子的记忆碎片";

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/Scene/prince/SupporterEditLayer";

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}

// Slots 6 and 7 take a prince of any attribute. Slots 1 to 5 are each tied to the attribute whose
// enum value equals the slot number.
bool isFreeSlot(int slotNo) {
    return slotNo == 6 || slotNo == 7;
}

const std::string& kPrinceSortPopupName = names::PrinceListAllLayer::PRINCE_SORT_POPUP;
const std::string& kMemopiSortPopupName = names::PrinceListAllLayer::MEMOPI_SORT_POPUP;
constexpr const char* kAutoSelectPopupName = "pelmora-popup-SupporterAutoSelectPopup";
// The popup is found by this tag in its own callbacks and in execAutoMemberSelect, and by its name
// in closePopup, so it has to be given both.
constexpr int kAutoSelectPopupTag = 10001;
constexpr int kTutorialPartsTag = 100;
// Four below the largest int, which puts the tutorial above siblings with a lower order, popups
// included.
constexpr int kTutorialPartsZOrder = 2147483643;
constexpr const char* kNoPrinceLabel = "未设定王子";
} // namespace

// The tab and the sort settings below are static, so they outlive the screen and are still there
// the next time it opens.
bool SupporterEditLayer::s_isPrinceTab = true;
const ConfigSortPrince SupporterEditLayer::s_defaultConfigSortPrince =
    princeSortOf(sortdefault::SupporterEditLayer::prince);
const ConfigSortMemopi SupporterEditLayer::s_defaultConfigSortMemopi =
    memopiSortOf(sortdefault::SupporterEditLayer::memopi);
// Statics of one source file are initialised in the order they are defined, so these copies have
// to stay below the defaults they are made from.
ConfigSortPrince SupporterEditLayer::g_configSortPrince = SupporterEditLayer::s_defaultConfigSortPrince;
ConfigSortMemopi SupporterEditLayer::g_configSortMemopi = SupporterEditLayer::s_defaultConfigSortMemopi;

SupporterEditLayer* SupporterEditLayer::createFromCcb() {
    return screenlayout::as<SupporterEditLayer>(PartsBase::loadUI(kLayout), "SupporterEditLayer", kLayout);
}

SupporterEditLayer* SupporterEditLayer::create() {
    return engine::createAutoreleased<SupporterEditLayer>();
}

// Both lists get their full length here and keep it. The rest of the code writes by index and
// relies on one entry for each slot.
SupporterEditLayer::SupporterEditLayer()
    : DeckEditLayerBase({SCENE_SUPPORTER_EDIT, false, g_configSortPrince, g_configSortMemopi,
                         s_defaultConfigSortPrince, s_defaultConfigSortMemopi, s_isPrinceTab}),
      supportUserCardIds(kSlotCount, 0), supportUserMemoryPieceIds(kSlotCount, 0) {}

// Each delegate is cleared only if it is still this screen, since another receiver may have been
// set in the meantime. For the save request this has to happen before the release, after which the
// pointer may no longer be valid.
SupporterEditLayer::~SupporterEditLayer() {
    if (supportDeckUpdate) {
        // A reply after the screen is gone must not reach it.
        if (supportDeckUpdate->getDelegate() == this) supportDeckUpdate->setDelegate(nullptr);
        supportDeckUpdate->release();
    }
    if (supporterEditList) supporterEditList->release();
    // The tutorial finish may still be on its way: its reply must not reach this screen.
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    if (section->getDelegate() == this) section->setDelegate(nullptr);
}

bool SupporterEditLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // The null test must come first, because building a std::string from a null pointer is
    // undefined.
    if (name && std::string(name) == "supporter_edit_list")
        return bindSlotParts(supporterEditList, node, kSource, __LINE__);
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler SupporterEditLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<SupporterEditLayer> kButtons[] = {
        {"onClickedOkButton", &SupporterEditLayer::onClickedOkButton},
        {"onClickedAutoEditButton", &SupporterEditLayer::onClickedAutoEditButton},
    };
    // Selectors aimed at another target are refused. This screen's own buttons are looked up next,
    // and names not in the table go on to the base class.
    if (target != this || !name) return nullptr;
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return DeckEditLayerBase::onResolveCCBCCControlSelector(target, name);
}

void SupporterEditLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    EventEffectController::getInstance()->setShowEventEffect(true, -1);
    showMenus();
    setCaption(SCENE_SUPPORTER_EDIT, true, this);
    setText("_okButtonLabel", kOkLabel);

    // The slots have to be filled before setSupportLayout and the grids below, because both draw
    // from the two lists.
    initAttributeSupportInfo();

    // Princes: the profile prince and every deck member rank first.
    const std::int64_t profileCard = TAccountDao::selectById(accountId()).profileUserCardId;
    // The rank is 1 or 0, so the comparison handed to loadLists gives 1 when only the first card
    // ranks, -1 when only the second does, and 0 when they are equal.
    auto rank = [profileCard](const TUserCard& c) {
        return (c.userCardId == profileCard || CardLogic::isBattleMember(c)) ? 1 : 0;
    };
    loadLists([rank](const TUserCard& a, const TUserCard& b) { return rank(a) - rank(b); },
              [](const TUserMemoryPiece& a, const TUserMemoryPiece& b) {
                  // For memory pieces only deck membership counts; the profile plays no part.
                  return (MemopiLogic::isBattleMember(a) ? 1 : 0) - (MemopiLogic::isBattleMember(b) ? 1 : 0);
              });

    setSupportLayout();
    setUpSortAndTab();
    setUpPrinceView();
    setUpMemopiView();
    showGrids();
    if (supporterEditList) supporterEditList->changeView(s_isPrinceTab);
    // A kept or stored edit may already hold a piece without a prince, so the button state is
    // worked out on entry and not only after a tap.
    setButtonState();
    setSortButtonColorByFiltering();
    dispMemopiEmptyInfo();
}

void SupporterEditLayer::onEnterTransitionDidFinish() {
    DeckEditLayerBase::onEnterTransitionDidFinish();
    // The tutorial waits until the transition is over, and is added only while this section has
    // not been finished.
    if (!ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_SUPPORTER_EDIT, 0))
        setSectionTutorialParts(0);
}

void SupporterEditLayer::onExit() {
    // Undoes the switch made in onEnter, so the event effect does not stay on after leaving.
    EventEffectController::getInstance()->setShowEventEffect(false, -1);
    PelmoraCoreLayer::onExit();
}

// --- slots ---

std::int64_t SupporterEditLayer::princeAt(int slotNo) const {
    return SupportEditLogic::getUserCardIdBySlotNo(supportUserCardIds, slotNo);
}

std::int64_t SupporterEditLayer::memopiAt(int slotNo) const {
    return SupportEditLogic::getUserMemoryPieceIdBySlotNo(supportUserMemoryPieceIds, slotNo);
}

// The result 0 means "in no slot". The id 0 is answered here without a search, because empty slots
// also hold 0 and a search could report one of them as its place.
int SupporterEditLayer::slotOfPrince(std::int64_t userCardId) const {
    return userCardId == 0 ? 0 : SupportEditLogic::getSlotNoByUserCardId(supportUserCardIds, userCardId);
}

int SupporterEditLayer::slotOfMemopi(std::int64_t userMemoryPieceId) const {
    return userMemoryPieceId == 0
               ? 0
               : SupportEditLogic::getSlotNoByUserMemoryPieceId(supportUserMemoryPieceIds, userMemoryPieceId);
}

// The slot number is cast straight to an attribute, so this is meaningful for slots 1 to 5. An
// empty slot's id 0 has no attribute and gives false.
bool SupporterEditLayer::hasAttr(std::int64_t userCardId, int slotNo) const {
    return userCardId != 0 &&
           SupportEditLogic::isSameAttrTypeWithSelectedAttr(userCardId, static_cast<CardAttr>(slotNo));
}

// Keeps the selection to one kind at a time: a slot, an entry of the grid, or nothing. Each case
// clears the fields of the others, so an id left from an earlier tap cannot be mixed into the next
// move.
void SupporterEditLayer::setSupportSelectState(SupportSelectType type, int slotNo, long userCardId,
                                               long userMemoryPieceId) {
    supportSelectType = type;
    switch (type) {
    case SupportSelectType::SupportFrame:
        selectedSlotNo = slotNo;
        selectedUserCardId = 0;
        selectedUserMemoryPieceId = 0;
        break;
    case SupportSelectType::MemberList:
        selectedSlotNo = 0;
        selectedUserCardId = userCardId;
        selectedUserMemoryPieceId = userMemoryPieceId;
        break;
    default:
        selectedSlotNo = 0;
        selectedUserCardId = 0;
        selectedUserMemoryPieceId = 0;
        break;
    }
}

void SupporterEditLayer::refreshSupportMember() {
    // The selection is dropped before the redraw, which passes the selected ids on to the list and
    // would otherwise still mark them.
    setSupportSelectState(SupportSelectType::None, 0, 0, 0);
    redrawSupportBase();
}

void SupporterEditLayer::addUserSupportCard(long userCardId, int slotNo) {
    // Slot numbers start at 1. The range test also lets callers pass the 0 that slotOfPrince gives
    // for a prince in no slot; nothing is written then.
    if (slotNo < 1 || slotNo > static_cast<int>(supportUserCardIds.size())) return;
    supportUserCardIds[slotNo - 1] = userCardId;
}

void SupporterEditLayer::removeSupportCardBySlotNo(int slotNo) {
    // Removing is writing the empty id 0, so the list keeps its length and the other slots do not
    // move.
    addUserSupportCard(0, slotNo);
}

void SupporterEditLayer::removeSupportCardByUserCardId(long userCardId) {
    if (const int slot = slotOfPrince(userCardId)) removeSupportCardBySlotNo(slot);
}

void SupporterEditLayer::addUserDeckMemoryPiece(long userMemoryPieceId, int slotNo) {
    // The same range rule as for princes: slot 0 is ignored.
    if (slotNo < 1 || slotNo > static_cast<int>(supportUserMemoryPieceIds.size())) return;
    supportUserMemoryPieceIds[slotNo - 1] = userMemoryPieceId;
}

void SupporterEditLayer::removeSupportMemoryPieceByUseSlotNo(int slotNo) {
    addUserDeckMemoryPiece(0, slotNo);
}

// True only for a selected slot that holds a prince. A selected empty slot gives false, and
// callbackOnClick relies on that to tell replacing from filling.
bool SupporterEditLayer::isSupportMemberSelected() const {
    return isSupportFrameSelected() && selectedSlotNo >= 1 && selectedSlotNo <= kSlotCount &&
           princeAt(selectedSlotNo) != 0;
}

bool SupporterEditLayer::isSupportMemopiSelected() const {
    return isSupportFrameSelected() && selectedSlotNo >= 1 && selectedSlotNo <= kSlotCount &&
           memopiAt(selectedSlotNo) != 0;
}

// Tells whether the princes of two slots may change places, each one having to suit the slot it
// lands in. With a prince of attribute 2 in slot 6, a swap with slot 2 is allowed; with attribute
// 3 in slot 6 it is refused.
bool SupporterEditLayer::isSwitchablePrinceSlots(int a, int b) const {
    if (a <= 0 || b <= 0 || a > kSlotCount || b > kSlotCount) return false;
    const std::int64_t inA = princeAt(a);
    const std::int64_t inB = princeAt(b);
    // The prince from a fits any free slot, so only the one coming back to a matters: a is free
    // too, nothing comes back, or the prince has a's attribute.
    if (isFreeSlot(b)) return isFreeSlot(a) || inB == 0 || hasAttr(inB, a);
    // From here b is tied to an attribute. An empty free slot can take b's prince without further
    // checks.
    if (inA == 0 && isFreeSlot(a)) return true;
    // This also refuses an empty slot a among 1 to 5, because the id 0 has no attribute.
    if (!hasAttr(inA, b)) return false;
    return isFreeSlot(a) || hasAttr(inB, a);
}

bool SupporterEditLayer::isSupportMemopiHasPrince() const {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (memopiAt(slot) != 0 && princeAt(slot) == 0) return false;
    return true;
}

void SupporterEditLayer::setButtonState() {
    const bool ok = isSupportMemopiHasPrince();
    // The label gives the reason while the button is off, so state and text are set together and
    // have to be refreshed after each change of the slots.
    setBtnEnable("_okButton", ok);
    setText("_okButtonLabel", ok ? kOkLabel : kNoPrinceLabel);
}

void SupporterEditLayer::setSelectMark(int slotNo, bool visible, bool isPrince) {
    if (supporterEditList) supporterEditList->setNodeSelectVisible(slotNo, visible, isPrince);
}

// Keeps the visible mark and the stored selection in step: marking a slot selects it, and
// unmarking clears the whole selection.
void SupporterEditLayer::markSlot(int slotNo, bool chosen, bool isPrince) {
    setSelectMark(slotNo, chosen, isPrince);
    if (chosen)
        setSupportSelectState(SupportSelectType::SupportFrame, slotNo, 0, 0);
    else
        setSupportSelectState(SupportSelectType::None, 0, 0, 0);
}

// --- taps ---

void SupporterEditLayer::callbackOnBaseMemberClick(PrinceThumbnailViewItem*, int s) {
    // A prince was picked in the grid first, so this tap says where he goes. Without such a pick
    // the tap is passed to tapSlot below.
    if (isMemeberListSelected()) {
        play("11002");
        const std::int64_t p = selectedUserCardId;
        if (SupportEditLogic::isOperableMemberUserCardToSelectedSlot(supportUserCardIds, p, s)) {
            // Both places are read before either is cleared. If p is in slot 6 and q in slot 2,
            // tapping slot 2 puts p into 2 and q into 6.
            const std::int64_t old = princeAt(s);
            const int d = slotOfPrince(p);
            removeSupportCardBySlotNo(s);
            removeSupportCardBySlotNo(d);
            // Tapping the slot where the picked prince already sits only takes him out, as both
            // removals above hit the same slot.
            if (old != p) {
                addUserSupportCard(p, s);
                // The displaced prince moves to p's former slot only if p had one and the card
                // still exists; otherwise he leaves the support.
                if (TUserCardDao::isById(old) && d != 0) addUserSupportCard(old, d);
            }
        }
        refreshSupportMember();
        setButtonState();
        return;
    }
    tapSlot(s, true, "11002", [this](int e, int t) {
        if (isSwitchablePrinceSlots(e, t)) {
            // The first slot's prince is kept aside, since the next line overwrites that slot.
            // When the swap is refused only the sound differs, and the selection is cleared all
            // the same.
            const std::int64_t inE = princeAt(e);
            addUserSupportCard(princeAt(t), e);
            addUserSupportCard(inE, t);
            play("11001");
        } else {
            play("11002");
        }
        refreshSupportMember();
        setButtonState();
    });
}

void SupporterEditLayer::callbackOnBaseMemopiClick(MemopiThumbnailViewItem*, int s) {
    if (isMemeberListSelected()) {
        play("11001");
        // Memory pieces have no attribute rule, so unlike princes they are moved without asking
        // whether they suit the slot.
        const std::int64_t m = selectedUserMemoryPieceId;
        const std::int64_t old = memopiAt(s);
        if (TUserMemoryPieceDao::isById(old)) removeSupportMemoryPieceByUseSlotNo(s);
        // If the slot already held the picked piece, the removal above was the whole change.
        // Otherwise the old piece, or 0 for an empty slot, takes the place the new one leaves, so
        // a piece is not in two slots.
        if (old != m) {
            if (const int d = slotOfMemopi(m)) addUserDeckMemoryPiece(old, d);
            addUserDeckMemoryPiece(m, s);
        }
        refreshSupportMember();
        setButtonState();
        return;
    }
    tapSlot(s, false, "11001", [this](int e, int t) {
        // The same exchange through a saved value as for princes, but without a test that could
        // refuse it.
        const std::int64_t inE = memopiAt(e);
        addUserDeckMemoryPiece(memopiAt(t), e);
        addUserDeckMemoryPiece(inE, t);
        play("11001");
        refreshSupportMember();
        setButtonState();
    });
}

void SupporterEditLayer::callbackOnClick(PrinceThumbnailViewItem* item) {
    const int e = selectedSlotNo;
    // The first cell of the grid calls this with a null item. p is then the selected slot's own
    // prince, which makes the code below empty that slot.
    const std::int64_t p = item ? item->getStatus().userCardId : princeAt(e);
    // A filled slot is selected, so the tapped prince replaces the one in it. If he already sits
    // in another slot the two change places, which is allowed only when both suit their new slots.
    if (isSupportMemberSelected()) {
        const int at = slotOfPrince(p);
        if (at != 0 && !isSwitchablePrinceSlots(e, at)) {
            play("11002");
            refreshSupportMember();
            setButtonState();
            return;
        }
        play("11001");
        const std::int64_t old = princeAt(e);
        // The slot is cleared first. If p equals old, nothing more follows and the slot stays
        // empty.
        removeSupportCardBySlotNo(e);
        if (p != old) {
            if (const int d = slotOfPrince(p)) {
                removeSupportCardBySlotNo(d);
                addUserSupportCard(old, d);
            }
            addUserSupportCard(p, e);
        }
    } else if (!isSupportFrameSelected()) {
        // No slot is selected, so the tap only picks a prince, and a second tap on the same one
        // drops him again.
        if (p == selectedUserCardId) {
            play("11002");
            setSupportSelectState(SupportSelectType::None, 0, 0, 0);
        } else {
            play("11001");
            setSupportSelectState(SupportSelectType::MemberList, 0, p, 0);
        }
        // Only a redraw here: refreshSupportMember would clear the selection that was just made.
        redrawSupportBase();
        setButtonState();
        return;
    } else {
        play("11001");
        // The selected slot is empty. The prince leaves the slot he may have had before, so that
        // he does not end up in two.
        removeSupportCardByUserCardId(p);
        addUserSupportCard(p, e);
    }
    refreshSupportMember();
    setButtonState();
}

void SupporterEditLayer::callbackOnMemopiClick(MemopiThumbnailViewItem* item) {
    const int e = selectedSlotNo;
    // As with princes, a null item stands for the piece in the selected slot, which is then
    // removed.
    const std::int64_t m = item ? item->getStatus().userMemoryPieceId : memopiAt(e);
    if (isSupportMemopiSelected()) {
        play("11002");
        const std::int64_t old = memopiAt(e);
        if (TUserMemoryPieceDao::isById(old)) removeSupportMemoryPieceByUseSlotNo(e);
        if (m != old) {
            // If the new piece was already in use, its former slot receives the old one, so the
            // two change places. If it was unused, the old piece simply leaves the support.
            if (const int d = slotOfMemopi(m)) addUserDeckMemoryPiece(old, d);
            addUserDeckMemoryPiece(m, e);
        }
    } else if (!isSupportFrameSelected()) {
        if (m == selectedUserMemoryPieceId) {
            play("11002");
        } else {
            play("11001");
            setSupportSelectState(SupportSelectType::MemberList, 0, 0, m);
        }
        redrawSupportBase();
        return;
    } else {
        play("11001");
        // The piece is taken out of its former slot before it fills the empty one.
        if (const int d = slotOfMemopi(m)) removeSupportMemoryPieceByUseSlotNo(d);
        addUserDeckMemoryPiece(m, e);
    }
    refreshSupportMember();
    setButtonState();
}

void SupporterEditLayer::onClickedPrinceFirstCell() {
    // With a filled slot selected the first cell empties just that slot. In any other state it
    // empties all the slots of the current tab.
    if (isSupportMemberSelected()) {
        callbackOnClick(nullptr);
    } else {
        play("11001");
        resetSupportMember();
    }
    setButtonState();
}

void SupporterEditLayer::onClickedMemopiFirstCell() {
    if (isSupportMemopiSelected()) {
        callbackOnMemopiClick(nullptr);
    } else {
        play("11001");
        resetSupportMember();
    }
    setButtonState();
}

void SupporterEditLayer::resetSupportMember() {
    // Only the list of the visible tab is cleared. Clearing the princes can leave pieces without
    // one, which is why the first cell handlers call setButtonState afterwards.
    std::vector<std::int64_t>& slots = s_isPrinceTab ? supportUserCardIds : supportUserMemoryPieceIds;
    std::fill(slots.begin(), slots.end(), 0);
    refreshSupportMember();
    redraw();
}

// --- loading and saving ---

bool SupporterEditLayer::isValidSupportSlot(int slotNo, std::int64_t userCardId) {
    // Slots 6 and 7, empty slots and cards that are gone pass; a prince of slots 1 to 5
    // must have that slot's attribute, so a stored or saved row never breaks the rule.
    if (isFreeSlot(slotNo) || userCardId == 0 || !TUserCardDao::isById(userCardId)) return true;
    const TUserCard& card = TUserCardDao::selectById(userCardId);
    // A card without a master row has no attribute to compare, and passes in slot 1 only.
    if (!MCardDao::isById(card.cardId)) return slotNo == 1;
    return SupportEditLogic::isSameAttrTypeWithSelectedAttr(userCardId, static_cast<CardAttr>(slotNo));
}

void SupporterEditLayer::initAttributeSupportInfo() {
    ConfigSupportDeckSaveTemporary* saved = ConfigSupportDeckSaveTemporary::getInstance();
    // Only an edit of all seven slots in both lists is taken over.
    const std::size_t slots = kSlotCount;
    if (saved->isSaved && saved->userCardIds.size() == slots && saved->userMemoryPieceIds.size() == slots) {
        supportUserCardIds = saved->userCardIds;
        supportUserMemoryPieceIds = saved->userMemoryPieceIds;
        // The kept edit is used once. With the flag cleared, the next entry reads the stored rows
        // unless backupParameter has run again.
        saved->isSaved = false;
        return;
    }
    initFromDaoData();
}

void SupporterEditLayer::initFromDaoData() {
    const std::int64_t me = accountId();
    for (int n = 0; n < kSlotCount; ++n) {
        // Both entries start empty, so a slot whose row is missing or refused below stays empty.
        supportUserCardIds[n] = 0;
        supportUserMemoryPieceIds[n] = 0;
        if (!TAccountByAttributeSupportDao::isById(me, static_cast<AttributeSupportType>(n))) continue;
        const TAccountByAttributeSupport& row =
            TAccountByAttributeSupportDao::selectById(me, static_cast<AttributeSupportType>(n));
        // The stored type counts from 0 and slots from 1, so row 2 is checked against slot 3. A
        // row that does not fit is dropped with its memory piece, as a piece may not stand without
        // a prince.
        if (!isValidSupportSlot(n + 1, row.userCardId)) {
            engine::log(engine::LogLevel::Warn, "SupporterEditLayer: stored support %d does not fit its slot",
                        n);
            continue;
        }
        supportUserCardIds[n] = row.userCardId;
        supportUserMemoryPieceIds[n] = row.userMemoryPieceId;
    }
}

void SupporterEditLayer::onClickedOkButton(engine::Ref*, unsigned int) {
    // A further tap while the flag is set does nothing, so one press starts one save. The flag
    // also makes supportDeckUpdateReply leave the screen.
    if (isSaving) return;
    play("11001");
    isSaving = true;
    sendEditSupportApi();
}

void SupporterEditLayer::onClickedAutoEditButton(engine::Ref*, unsigned int) {
    SupporterAutoSelectPopup* popup = SupporterAutoSelectPopup::createFromFile();
    if (!popup) return;
    popup->setName(kAutoSelectPopupName);
    popup->setTag(kAutoSelectPopupTag);
    popup->setBackgroundTouchEnable(false);
    popup->setNoCallback([this] { removeChildByTag(kAutoSelectPopupTag, true); });
    popup->setYesCallback([this](PrinceAutoSelectPopup* chosen) {
        using Target = ConfigSortPrince::EditTarget;
        // The choices are read before anything removes the popup they come from.
        const Target target = chosen->getEditTarget();
        const ConfigSortPrince::AutoEditType type = chosen->getAutoEditType();
        const CardAttr attr = chosen->getPrinceSortAttrType();
        PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
        // With no target chosen, the targets remembered from earlier stay as they are; the type is
        // remembered either way.
        if (target != Target::None) {
            options->setAutoSupportEditTarget(target == Target::Prince || target == Target::PrinceAndMemory,
                                              target == Target::Memory || target == Target::PrinceAndMemory,
                                              true);
        }
        options->setAutoSupportEditSetting(static_cast<int>(type), true);
        execAutoMemberSelect(target, type, attr);
        // Needed for the target None, where execAutoMemberSelect returns before it takes the popup
        // off.
        removeChildByTag(kAutoSelectPopupTag, true);
    });
    play("11001");
    addChild(popup, kPopupZOrder);
}

void SupporterEditLayer::execAutoMemberSelect(ConfigSortPrince::EditTarget target,
                                              ConfigSortPrince::AutoEditType type, CardAttr attr) {
    if (target == ConfigSortPrince::EditTarget::None) return;
    PelmoraSoundManager::getInstance()->stopVOICENoWait(false);
    SupportEditLogic::runAutoSelectSupport(supportUserCardIds, supportUserMemoryPieceIds, target, type, attr);
    // Automatic selection changes the slots and saves them at once. isSaving is not set on this
    // way, so if no save from the button is under way the screen stays open after the reply.
    setButtonState();
    sendEditSupportApi();
    if (engine::Node* popup = getChildByTag(kAutoSelectPopupTag)) popup->removeFromParent();
}

void SupporterEditLayer::sendEditSupportApi() {
    if (!isSupportMemopiHasPrince()) {
        viewSingleButtonPopup(kMemopiWithoutPrinceMessage, kOkLabel,
                              engine::CallFunc::create([this] { hidePopup(false); }), "");
        return;
    }
    // The last check before sending. A slot that fails loses its piece along with its prince,
    // because a piece left alone would break the rule tested above.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (isValidSupportSlot(slot, princeAt(slot))) continue;
        removeSupportCardBySlotNo(slot);
        removeSupportMemoryPieceByUseSlotNo(slot);
    }
    // The menus stay off while the save is under way; the reply and the error handler each turn
    // them on again.
    setAllGlobalMenuEnable(false, false);
    // An earlier request is let go before the new one takes its place. Clearing its delegate keeps
    // a late answer from being taken for the new save's reply.
    if (supportDeckUpdate) {
        if (supportDeckUpdate->getDelegate() == this) supportDeckUpdate->setDelegate(nullptr);
        supportDeckUpdate->release();
    }
    showLoadingConnect();
    // The new request belongs to this screen, which releases it at the next send or in the
    // destructor.
    supportDeckUpdate = new ConfigSupportDeckUpdate();
    supportDeckUpdate->init();
    supportDeckUpdate->setDelegate(this);
    supportDeckUpdate->userCardIdList = supportUserCardIds;
    supportDeckUpdate->userMemoryPieceIdList = supportUserMemoryPieceIds;
    // A send refused at once answers nothing: the back key must not stay held.
    _saveOnItsWay = supportDeckUpdate->sendTo(reqpath::ConfigSupportDeckUpdate::exec, false, false);
}

// Brings the local table in line with the saved slots. initFromDaoData reads the same rows, so
// without this the next visit would show the state from before the save.
void SupporterEditLayer::updateAttributeSupport() {
    const std::int64_t me = accountId();
    for (int n = 0; n < kSlotCount; ++n) {
        const bool stored = TAccountByAttributeSupportDao::isById(me, static_cast<AttributeSupportType>(n));
        // An empty slot without a row needs none. An empty slot with a row is still written, or
        // the removed prince would come back at the next load.
        if (supportUserCardIds[n] == 0 && !stored) continue;
        TAccountByAttributeSupport row;
        if (stored) {
            // Starting from the stored row keeps its other fields; only the two ids below are
            // replaced.
            row = TAccountByAttributeSupportDao::selectById(me, static_cast<AttributeSupportType>(n));
        } else {
            row.accountId = me;
            row.attributeSupportType = static_cast<AttributeSupportType>(n);
        }
        row.userCardId = supportUserCardIds[n];
        row.userMemoryPieceId = supportUserMemoryPieceIds[n];
        TAccountByAttributeSupportDao::updateEntity(row);
    }
}

// Every send of the save, retries from the error popup included.
void SupporterEditLayer::eventConnectionStart(std::string apiPath) {
    if (apiPath == reqpath::ConfigSupportDeckUpdate::exec) _saveOnItsWay = true;
}

void SupporterEditLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    hideLoadingConnect();
    connectionFailed = false;
    // The flag is cleared before the dispatch, since the reply's handler may already start leaving
    // the screen.
    if (apiPath == reqpath::ConfigSupportDeckUpdate::exec) _saveOnItsWay = false;
    static const replytable::Row<SupporterEditLayer> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &SupporterEditLayer::removeTutorialParts},
        {reqpath::ConfigSupportDeckUpdate::exec, &SupporterEditLayer::supportDeckUpdateReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void SupporterEditLayer::supportDeckUpdateReply() {
    // The table is written before the redraw and before the screen is left, so whatever reads it
    // next finds the new slots.
    updateAttributeSupport();
    refreshSupportMember();
    redraw();
    setAllGlobalMenuEnable(true, false);
    // Only a save from the OK button leads back; one from automatic selection stays here.
    if (isSaving) changePreviousScene();
}

void SupporterEditLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingConnect();
    connectionFailed = true;
    if (apiPath == reqpath::ConfigSupportDeckUpdate::exec) _saveOnItsWay = false;
    // The screen is made usable again before the base class handles the error. Only the tutorial's
    // finish has a handler of its own here; a failed save keeps the edited slots in the lists.
    setAllGlobalMenuEnable(true, false);
    static const replytable::Row<SupporterEditLayer> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &SupporterEditLayer::tutorialFinishError},
    };
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// The finish is the tutorial's last step: a failed one must not leave the screen covered.
void SupporterEditLayer::tutorialFinishError() {
    removeTutorialParts();
}

// Keeps an edit that has not been sent, for initAttributeSupportInfo to pick up at the next entry.
// The flag is set last, once both lists are in place.
void SupporterEditLayer::backupParameter() {
    ConfigSupportDeckSaveTemporary* saved = ConfigSupportDeckSaveTemporary::getInstance();
    saved->userCardIds = supportUserCardIds;
    saved->userMemoryPieceIds = supportUserMemoryPieceIds;
    saved->isSaved = true;
}

void SupporterEditLayer::changePreviousScene() {
    const int previous = ApplicationManager::getInstance()->getPreviousSceneId();
    if (previous == SCENE_QUEST_LIST || previous == SCENE_KEYQUEST_QUEST_LIST) {
        // The quest lists are rebuilt with a parameter, while other scenes are returned to
        // directly. The scene id is captured by value because the action runs after this method
        // has ended.
        captionEndAction = [previous] {
            ApplicationManager::getInstance()->backToParentSceneExec(
                SceneBuildInfo(previous, new QuestListLayerParameter(0, 1, false)));
        };
    } else {
        captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    }
    // The action has to be stored before the caption is hidden, so that it is ready when the
    // caption has gone.
    hideCaption();
}

void SupporterEditLayer::pressedBack(Caption*) {
    play("11002");
    // Going back sends nothing, so changes made since the last save are left behind.
    changePreviousScene();
}

// --- views ---

void SupporterEditLayer::redrawSupportBase() {
    if (supporterEditList)
        supporterEditList->setDispData(supportUserCardIds, supportUserMemoryPieceIds, selectedUserCardId,
                                       selectedUserMemoryPieceId);
}

void SupporterEditLayer::redraw() {
    redrawGrids(false);
}

void SupporterEditLayer::tabSwitched() {
    // A selection belongs to one tab, so it is dropped before the other view is shown.
    refreshSupportMember();
    if (supporterEditList) supporterEditList->changeView(s_isPrinceTab);
}

void SupporterEditLayer::setSupportLayout() {
    refreshSupportMember();
    if (supporterEditList) wireSlotTaps(supporterEditList);
}

void SupporterEditLayer::setUpPrinceView() {
    deckedit::GridHooks<PrinceThumbnailViewItem> hooks;
    // The hooks read the screen's fields each time they are called, so cells filled later follow
    // the current selection and slots.
    hooks.resetsOneSlot = [this] { return isSupportMemberSelected(); };
    hooks.fill = [this](PrinceThumbnailViewItem* item, int entry) {
        const TUserCard& card = cardContainer->getUserCard(entry);
        // Only a slot selection gives a prince to compare with; otherwise 0 stands for none.
        const std::int64_t inSlot = isSupportFrameSelected() ? princeAt(selectedSlotNo) : 0;
        item->setStatus(PrinceThumbnailViewItem::Status::createSupportMemberStatus(
            card.userCardId, inSlot, selectedUserCardId, supportUserCardIds,
            static_cast<int>(cardContainer->getCurrentSortType()), selectedSlotNo));
    };
    hooks.onResetCell = [this] { onClickedPrinceFirstCell(); };
    setUpPrinceGrid(hooks);
}

void SupporterEditLayer::setUpMemopiView() {
    deckedit::GridHooks<MemopiThumbnailViewItem> hooks;
    hooks.resetsOneSlot = [this] { return isSupportMemopiSelected(); };
    hooks.fill = [this](MemopiThumbnailViewItem* item, int entry) {
        const TUserMemoryPiece& piece = memopiContainer->getViewPiece(entry);
        // As in the prince grid, 0 is passed while no slot is selected. The piece's own slot
        // number goes along as well, with 0 for an unused piece.
        const std::int64_t inSlot = isSupportFrameSelected() ? memopiAt(selectedSlotNo) : 0;
        item->setStatus(MemopiThumbnailViewItem::Status::createSupportMemberStatus(
            piece.userMemoryPieceId, inSlot, selectedUserMemoryPieceId, supportUserMemoryPieceIds,
            static_cast<int>(memopiContainer->getCurrentSortType()), isSupportFrameSelected(),
            slotOfMemopi(piece.userMemoryPieceId), true, true));
    };
    hooks.onResetCell = [this] { onClickedMemopiFirstCell(); };
    setUpMemopiGrid(hooks);
}

// --- sort popups ---

void SupporterEditLayer::princeSortPopupOpened(PrinceSortPopup* popup) {
    // The name is how closePopup and removePrinceSortPopup find the popup again.
    popup->setName(kPrinceSortPopupName);
}

void SupporterEditLayer::memopiSortPopupOpened(MemopiSortPopup* popup) {
    popup->setName(kMemopiSortPopupName);
}

void SupporterEditLayer::removePrinceSortPopup() {
    removePopupNamed(kPrinceSortPopupName.c_str());
}

void SupporterEditLayer::removeMemopiSortPopup() {
    removePopupNamed(kMemopiSortPopupName.c_str());
}

void SupporterEditLayer::removePopupNamed(const char* name) {
    deckedit::removeKeepingAlive(getChildByName(name));
}

// --- detail popups ---

void SupporterEditLayer::showPrinceSimpleDetailPopup(const TUserCard& card) {
    PrinceSimpleDetailPopup* popup = createPrinceDetailPopup(card);
    if (!popup) return;
    play("11001");
    // The card is captured by value, as the callback runs long after the reference passed in may
    // have gone.
    popup->callbackOnSkillDetail = [this, card](PrinceSimpleDetailPopup* shown) {
        play("11001");
        showPrinceSkillPopup(card);
        // Removing the popup comes last, since it can destroy the popup and with it this callback
        // and the captured card.
        shown->removeFromScreen();
    };
    popup->callbackOnEnd = [](PrinceSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
}

void SupporterEditLayer::showPrinceSkillPopup(const TUserCard& card) {
    PrinceSkillPopup::openOn(this, static_cast<long>(card.cardId), card, false);
}

void SupporterEditLayer::showMemopiSimpleDetailPopup(long userMemoryPieceId) {
    MemopiSimpleDetailPopup* popup = createMemopiDetailPopup(userMemoryPieceId);
    if (!popup) return;
    play("11001");
    addChild(popup, kPopupZOrder);
}

void SupporterEditLayer::showMemopiSkillPopup(long userMemoryPieceId) {
    MemopiSkillPopup::openOn(this, userMemoryPieceId, kPopupZOrder);
}

// Closes at most one popup for each call and returns true if it did, so popups lying on each other
// go one at a time. A name that is not found yields null, the cast stays null, and the next kind
// is tried.
bool SupporterEditLayer::closePopup() {
    // The search popups opened from the prince sort popup are hidden first.
    if (deckedit::hideSortSearchPopup(this)) return true;
    // Never opened through the popup base, so closing it is taking it off.
    if (dynamic_cast<SupporterAutoSelectPopup*>(getChildByName(kAutoSelectPopupName))) {
        play("11002");
        removePopupNamed(kAutoSelectPopupName);
        return true;
    }
    if (auto* popup = dynamic_cast<PrinceSortPopup*>(getChildByName(kPrinceSortPopupName))) {
        play("11002");
        // Holds the popup until the end of this block, because close may take it off the screen
        // and drop its last other reference.
        engine::RefPtr<PrinceSortPopup> keep(popup);
        popup->close();
        removePopupNamed(kPrinceSortPopupName.c_str());
        return true;
    }
    if (dynamic_cast<MemopiSortPopup*>(getChildByName(kMemopiSortPopupName))) {
        play("11002");
        removePopupNamed(kMemopiSortPopupName.c_str());
        return true;
    }
    if (auto* popup =
            dynamic_cast<PrinceSimpleDetailPopup*>(getChildByName(PrinceSimpleDetailPopup::kNodeName))) {
        popup->keyBackClicked();
        return true;
    }
    if (auto* popup =
            dynamic_cast<MemopiSimpleDetailPopup*>(getChildByName(MemopiSimpleDetailPopup::kNodeName))) {
        popup->keyBackClicked();
        return true;
    }
    if (auto* popup = dynamic_cast<PrinceSkillPopup*>(getChildByName(PrinceSkillPopup::kNodeName))) {
        play("11002");
        popup->close();
        return true;
    }
    if (auto* popup = dynamic_cast<MemopiSkillPopup*>(getChildByName(MemopiSkillPopup::kNodeName))) {
        popup->keyBackClicked();
        return true;
    }
    // Nothing was open, which tells the caller that the request to close has not been used up.
    return false;
}

void SupporterEditLayer::setSectionTutorialParts(float) {
    // The scene type is read once and captured, so the finish is reported for the same section
    // that was started.
    const int sceneType = currentPelmoraSceneType();
    // A section that cannot start must not leave the screen covered.
    TutorialMessageParts* parts = sectionoverlay::add(this, kTutorialPartsTag, kTutorialPartsZOrder);
    if (!parts) return;
    // The callback is set before the parts are started. At the end of the messages it only hides
    // the window; the parts themselves are taken off when the finish is answered or fails.
    parts->setCallbackMessageFinish([this, sceneType](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(sceneType, this, 0);
    });
    parts->initializeSectionParts(this, sceneType, 0, 0);
}

void SupporterEditLayer::removeTutorialParts() {
    // A second call finds no child with the tag and does nothing, so both the reply and the error
    // may lead here.
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialPartsTag)))
        parts->removeFromParent();
}
