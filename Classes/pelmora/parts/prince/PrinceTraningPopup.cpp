/*
 * Fills the question popup and turns a tap on one of its two buttons into one answer. setDispData
 * builds the icon table from the cards and then lets setPopupLayout pick titles, positions and
 * button texts by display type. A long press on an icon leaves for the detail screen, while a
 * button runs its callback and starts hiding the popup. The closing flag and the move-page flag
 * keep these two ways out from both being taken, and the end of the closing animation removes the
 * node.
 */
#include "Classes/pelmora/parts/prince/PrinceTraningPopup.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

// setPopupLayout spells the keys it reads as literals of its own, so renaming one means changing
// both places.
const char* const paramPrinceTraningPopup[7] = {"dispType",   "txtRightBtn",     "txtLeftBtn",  "imgRightBtn",
                                                "imgLeftBtn", "isShowEducation", "hasEducation"};

namespace {
constexpr int kEducationCardType = 2;

bool isEducation(const TUserCard& card) {
    return CardTypeLogic::getCardTypeByCardId(card.cardId) == kEducationCardType;
}
} // namespace

PrinceTraningPopup::PrinceTraningPopup() : PrinceRarityIconTable(CardListViewSortType::Level) {}

PrinceTraningPopup::~PrinceTraningPopup() = default;

void PrinceTraningPopup::onEnter() {
    PartsBase::onEnter();
}

// The same cards go to the table and to the layout, because the titles depend on whether the list
// is empty or holds a single kind of prince.
void PrinceTraningPopup::setDispData(const engine::ValueMap& params, const std::vector<TUserCard>& cards) {
    createTableViewData(cards);
    createTableView();
    setPopupLayout(params, cards);
}

// A null result means the cell could not be made. The callback captures this popup by raw pointer,
// so a cell must not fire it after the popup is gone. The count of -1 is set first so that it is
// in place when setDispData runs.
engine::Node* PrinceTraningPopup::createIcon(const TUserCard& card) {
    PrinceTrainingListItem* item = PrinceTrainingListItem::createFromFile();
    if (!item) return nullptr;
    item->setCallbackOnLongClick([this](PrinceTrainingListItem* i) { btnLongClick(i); });
    item->setDispCardCount(-1);
    item->setDispData(card, nullptr);
    return item;
}

void PrinceTraningPopup::setPopupLayout(const engine::ValueMap& params, const std::vector<TUserCard>& cards) {
    // Without the key the titles, button texts and the stored dispType stay as they were.
    if (params.find("dispType") == params.end()) return;
    const int type = PartsBaseReader::getDataInt(params, "dispType");
    dispType = static_cast<DispType>(type);
    // Switches on the raw number, so a value outside the enum, say 7, is stored but changes
    // nothing on screen.
    switch (type) {
    case DISP_TYPE_NONE:
        for (const char* title : {"node_title4", "node_title2", "node_title5"})
            setNodeVisible(title, false);
        if (cards.empty())
            moveY("node_title3", 12);
        else
            moveY("node_title1", -11);
        break;
    case DISP_TYPE_NOTABLE: {
        setNodeVisible("node_title4", false);
        // This flag ends the case early: hasEducation is then not read and node_title5 stays
        // hidden.
        if (PartsBaseReader::getDataBool(params, "isShowEducation")) {
            setNodeVisible("node_title5", false);
            break;
        }
        // all_of is true for an empty range, so an empty card list takes this branch too.
        if (std::all_of(cards.begin(), cards.end(), isEducation)) {
            setNodeVisible("node_title2", false);
            moveY("node_title1", -11);
            // The hidden fourth title still serves as a position mark: with it at y 20, the third
            // title goes to 32.
            if (engine::Node* four = getObject("node_title4"))
                setNodePositionY("node_title3", four->getPositionY() + 12);
        }
        setNodeVisible("node_title5", PartsBaseReader::getDataBool(params, "hasEducation"));
        break;
    }
    case DISP_TYPE_GOLD_SHORT:
        for (const char* title : {"node_title2", "node_title3", "node_title5"})
            setNodeVisible(title, false);
        if (cards.empty())
            moveY("node_title4", 12);
        else
            moveY("node_title1", -11);
        setText("txt_right", CCINIParserManager::getInstance()->getCNLang("02393"));
        setText("txt_left", CCINIParserManager::getInstance()->getCNLang("02394"));
        // The label takes no image; the button beside it does.
        setBtnimg("btn_right", "images/ui/btn_00007.png");
        break;
    default:
        break;
    }
}

void PrinceTraningPopup::btnLongClick(PrinceTrainingListItem* item) {
    // Once answered the popup only closes: a long press must not leave the screen while the
    // training it confirmed is on its way.
    if (getIsMovePage() || closing || !item) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Set before the screen change, so a second long press returns at the check above.
    setIsMovePage(true);
    // The id of the owned copy, not the card id, since two copies of one prince can differ in
    // being chosen as material.
    const std::int64_t userCardId = item->getTUserCard().userCardId;
    const bool material = ConfigCardEnhance::s_onMemorySaveData.isMaterialUserCardIdContain(userCardId);
    PrinceDetailLayerParameter::changeToOwnPrince(
        userCardId, material ? PrinceDetailLayerParameter::kOpenReasonTrainingMaterial
                             : PrinceDetailLayerParameter::kOpenReasonTraining);
}

// A release outside the button counts as an answer as well as one inside.
void PrinceTraningPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // One answer per popup: the other button must not act during the closing either.
    if (closing) return;
    // Checked before closing is set, so a button with another name cannot lock the popup without
    // an answer.
    if (button->getName() != "btn_right" && button->getName() != "btn_left") return;
    // Set ahead of the callback, so a tap that arrives while the callback runs is already refused.
    closing = true;
    button->setEnabled(false);
    if (button->getName() == "btn_right") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (callbackOnRight) callbackOnRight(this);
    } else if (button->getName() == "btn_left") {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        if (callbackOnLeft) callbackOnLeft(this);
    }
    setBtnEnable("btn_right", false);
    setBtnEnable("btn_left", false);
    // Comes after the callback, which therefore still gets a popup that has not begun to hide.
    hide(0);
}

void PrinceTraningPopup::completedAnimationSequenceNamed(const char* sequence) {
    // The null test must come first, as building a std::string from null is undefined. Removal may
    // destroy the popup, so no member may be touched after it.
    if (sequence && std::string(sequence) == "end") removeFromParent();
}
