/*
 * Lists the chosen princes in a table of icons and hands the player's answer to two callbacks. The
 * caller sets the counts and callbacks, passes the cards to setDispData, which builds the table
 * and then fits the titles to it, and puts the popup on screen with show. The table comes from
 * PrinceRarityIconTable, which gets its layout nodes through iconTableLayout and its icons from
 * createIcon. The buttons do not close the popup themselves; that is up to the callbacks.
 */
#include "Classes/pelmora/parts/prince/PrinceGoodbyePopup.h"

#include <algorithm>
#include <cstring>

#include "Classes/pelmora/logic/CardTypeLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/base/Log.h"

namespace {
constexpr int kGoldRaceCardType = 1;
// The layout names this class claims for itself. The titles that setTitleLayout hides or moves are
// among them, so a title newly used there has to be listed here as well.
const char* const kMembers[] = {"node_window", "node_tableview", "node_top",       "node_bottom",
                                "img_window",  "img_top_bar",    "img_bottom_bar", "node_title1",
                                "node_title2", "node_title3",    "node_title5",    "node_tableview_base"};
} // namespace

PrinceGoodbyePopup* PrinceGoodbyePopup::create() {
    return engine::createAutoreleased<PrinceGoodbyePopup>();
}

PrinceGoodbyePopup::PrinceGoodbyePopup() : PrinceRarityIconTable(CardListViewSortType::Level) {}

PrinceGoodbyePopup::~PrinceGoodbyePopup() = default;

PrinceGoodbyePopup* PrinceGoodbyePopup::createPopup() {
    auto* popup = dynamic_cast<PrinceGoodbyePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceGoodbyePopup: %s yields no popup", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

bool PrinceGoodbyePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target == this && name &&
        std::any_of(std::begin(kMembers), std::end(kMembers),
                    [name](const char* member) { return std::strcmp(member, name) == 0; })) {
        // A listed name without a node is skipped but still reported as handled, so it doesn't go
        // on to the popup base.
        if (node) PartsBaseObj::onAssignCCBMemberVariable(name, node);
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PrinceGoodbyePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<PrinceGoodbyePopup> kButtons[] = {
        {"onClickedOkButton", &PrinceGoodbyePopup::onClickedOkButton},
        {"onClickedCancelButton", &PrinceGoodbyePopup::onClickedCancelButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceGoodbyePopup::setCardCountMap(const std::map<std::int64_t, int>& counts) {
    // createIcon looks the counts up when it makes an icon, so the map should be set before
    // setDispData; icons already made keep their old number.
    if (&counts != &_counts) _counts = counts;
}

// The titles come last because setTitleLayout asks getSections() whether the table has any rows.
void PrinceGoodbyePopup::setDispData(const std::vector<TUserCard>& cards, bool showGoldRace, bool leftOut) {
    createTableViewData(cards);
    createTableView();
    setTitleLayout(cards, showGoldRace, leftOut);
}

// Titles are only ever hidden here, never shown again, so a second call on the same popup keeps
// what the first one hid.
void PrinceGoodbyePopup::setTitleLayout(const std::vector<TUserCard>& cards, bool showGoldRace,
                                        bool leftOut) {
    if (showGoldRace) {
        setNodeVisible("node_title5", false);
    } else {
        // True when no card is of another type: two cards of type 1 hide node_title2, while one
        // card of type 2 among them keeps it. An empty list counts as true too.
        const bool onlyGoldRace = std::none_of(cards.begin(), cards.end(), [](const TUserCard& card) {
            return CardTypeLogic::getCardTypeByCardId(card.cardId) != kGoldRaceCardType;
        });
        if (onlyGoldRace) setNodeVisible("node_title2", false);
        // node_title5 therefore stays only with showGoldRace off, leftOut on and at least one
        // section in the table.
        if (!leftOut) setNodeVisible("node_title5", false);
    }
    // With no rows to head, both titles go whatever the options say, and the two remaining ones
    // are moved.
    if (getSections().empty()) {
        setNodeVisible("node_title5", false);
        setNodeVisible("node_title2", false);
        moveY("node_title3", 12);
        moveY("node_title1", -11);
    }
}

engine::Node* PrinceGoodbyePopup::createIcon(const TUserCard& card) {
    PrinceBookItem* item = PrinceBookItem::createFromFile();
    if (!item) return nullptr;
    // The callback holds a bare pointer to this popup, so an icon must not outlive it and still
    // receive long presses.
    item->setCallbackOnLongClick([this](PrinceBookItem* i) { onLongClickIcon(i); });
    const auto count = _counts.find(card.userCardId);
    // Counts are keyed by userCardId, the player's own copy, not by cardId. A card missing from
    // the map shows 0.
    item->setSelectedCount(count == _counts.end() ? 0 : count->second);
    item->setDispDataTuserCard(card, nullptr, getTableView());
    item->updateCardInfo(CardListViewSortType::Level);
    return item;
}

void PrinceGoodbyePopup::show(engine::Node* node) {
    if (!node) return;
    // Climbs until a node has no parent: for a button in a layer in a scene, that is the scene.
    // Given a root, it adds to that node itself.
    while (node->getParent())
        node = node->getParent();
    node->addChild(this);
}

void PrinceGoodbyePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // The popup passes itself along so that the callback can close it; with no callback set, the
    // button does nothing.
    if (_onGoodbye) _onGoodbye(this);
}

void PrinceGoodbyePopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onClose) _onClose(this);
}

void PrinceGoodbyePopup::onLongClickIcon(PrinceBookItem* item) {
    if (!item) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Opens the detail of the player's own copy, hence userCardId.
    PrinceDetailLayerParameter::changeToOwnPrince(item->getTUserCard().userCardId);
}
