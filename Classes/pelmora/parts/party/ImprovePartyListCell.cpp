/*
 * Fills the cells of the party list and reports their button clicks together with the party shown.
 * The base cell stores the party in _dispData and writes the parts common to both kinds; the host
 * and invited cells then set their own icons, names and buttons. The base setDispData() therefore
 * has to run first in each derived one, since the button choice reads _dispData. The layout must
 * be loaded before that, because the nodes are found by name and the comment group's original
 * position is saved on loading.
 */
#include "Classes/pelmora/parts/party/ImprovePartyListCell.h"

#include <string>

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceFaceBig.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {

// Gives null after logging when nothing was loaded or the root is not a Cell, so the caller has to
// check before filling it.
template <class Cell> Cell* readCell(const char* layout) {
    auto* cell = dynamic_cast<Cell*>(PartsBase::loadUI(layout));
    if (!cell) engine::log(engine::LogLevel::Error, "party list: %s gives no cell", layout);
    return cell;
}

} // namespace

engine::SEL_CCControlHandler ImprovePartyListCellBaseNode::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                         const char* name) {
    static constexpr handlertable::Button<ImprovePartyListCellBaseNode> kButtons[] = {
        {"onClickedViewButton", &ImprovePartyListCellBaseNode::onClickedViewButton},
    };
    // The target is not compared; only the name decides.
    return handlertable::find(kButtons, name);
}

// The list sits in a function because the invited cell's contract refers to it. A local static is
// built on the first call, so the reference holds whichever contract is asked for first.
const layoutmembers::Contract& ImprovePartyListCellBaseNode::baseMembers() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_princeNameLabel", engine::Label),
        LAYOUT_MEMBER("_titleLabel", engine::Label),
        LAYOUT_MEMBER("_celebrationNode", engine::Node),
        LAYOUT_MEMBER("_commentNode", engine::Node),
        LAYOUT_MEMBER("_remainingTimeLabel", engine::Label),
        LAYOUT_MEMBER("_celebrationCountLabel", engine::Label),
        LAYOUT_MEMBER("_commentCountLabel", engine::Label),
        LAYOUT_MEMBER("_princeFace", PrinceFaceBig),
        LAYOUT_MEMBER("_nodeBadge", engine::Node),
        LAYOUT_MEMBER("_newIconParts", PartsBase),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/party/ImprovePartyListCell",
                                                   kMembers, true);
    return kContract;
}
// The lambda turns the reference into the pointer that the registration takes.
[[maybe_unused]] const bool kImprovePartyListCellBaseNodeRegistered =
    registerMemberContract<ImprovePartyListCellBaseNode>(
        [] { return &ImprovePartyListCellBaseNode::baseMembers(); });

static const layoutmembers::Contract* membersOfImprovePartyListCellInvitedNode() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_hostNameLabel", engine::Label),
        LAYOUT_MEMBER("_celebrateButtonNode", engine::Node),
        LAYOUT_MEMBER("_commentButtonNode", engine::Node),
        LAYOUT_MEMBER("_lookButtonNode", engine::Node),
    };
    // The base list is passed along, so that the names common to both cells need not be repeated
    // here.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/party/ImprovePartyListCell",
                                                   kMembers, true,
                                                   &ImprovePartyListCellBaseNode::baseMembers());
    return &kContract;
}
[[maybe_unused]] const bool kImprovePartyListCellInvitedNodeRegistered =
    registerMemberContract<ImprovePartyListCellInvitedNode>(&membersOfImprovePartyListCellInvitedNode);

bool ImprovePartyListCellBaseNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void ImprovePartyListCellBaseNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Keeps the x from the layout before setDispData() can move the group. Taken later, it could
    // already be the celebration group's x, and the way back would be lost.
    _commentNodePositionX = getNodePositionX("_commentNode");
}

void ImprovePartyListCellBaseNode::setDispData(const WelcomePartyDto& dto) {
    // Stored for the click handlers and for the button choice of the invited cell.
    _dispData = dto;
    const MCard& card = MCardDao::selectById(dto.cardId);
    setText("_princeNameLabel", card.shortDetail + " " + card.name);
    if (auto* face = getObjectAs<PrinceFaceBig>("_princeFace"))
        face->setDispData(dto.cardId, false, false, 0, false);
    if (auto* title = getObjectAs<engine::Label>("_titleLabel"))
        title->setString(TextLabelUtil::convertLineBreakedString(title, dto.partyMessage, false));
    setText("_celebrationCountLabel", std::to_string(dto.celebrationNum));
    setNodeVisible("_celebrationNode", dto.celebrationNum > 0);
    setText("_commentCountLabel", std::to_string(dto.joinNum));
    // Both visibilities must be set before the position is chosen, as the test below reads them
    // back. With 0 celebrations and 3 comments the comment group takes the celebration group's x;
    // with 2 and 3 it returns to its saved x, which also undoes a move from an earlier fill.
    setNodeVisible("_commentNode", dto.joinNum > 0);
    // The comment group moves into the celebration group's place when that one is empty.
    if (!getNodeVisible("_celebrationNode") && getNodeVisible("_commentNode"))
        setNodePositionX("_commentNode", getNodePositionX("_celebrationNode"));
    else
        setNodePositionX("_commentNode", _commentNodePositionX);
    // Only a negative time gets the fixed text; 0 is still formatted as a remaining time.
    if (dto.remainTime < 0) {
        setText("_remainingTimeLabel", partytext::lang("02229"));
        setTextColor("_remainingTimeLabel", _color3BMain);
    } else {
        setText("_remainingTimeLabel", DateUtil::remainTimeString(dto.remainTime));
        setTextColor("_remainingTimeLabel", _color3BPopupBeige);
    }
    if (auto* icon = getObjectAs<PartsBase>("_newIconParts")) {
        // The animation starts whether or not the icon is to be seen; the derived cells decide on
        // its visibility afterwards.
        DispUtils::PartsRunSequenceNamed(icon, "idle");
        icon->getAnimationManager();
    }
}

void ImprovePartyListCellBaseNode::onClickedViewButton(engine::Ref*, unsigned int) {
    // The callback gets the party of the latest setDispData(), so a refilled cell reports its new
    // party.
    run(_callbackViewButton, _dispData);
}

ImprovePartyListCellHostNode* ImprovePartyListCellHostNode::create() {
    return engine::createAutoreleased<ImprovePartyListCellHostNode>();
}

ImprovePartyListCellHostNode* ImprovePartyListCellHostNode::createFromFile() {
    return readCell<ImprovePartyListCellHostNode>(kLayout);
}

void ImprovePartyListCellHostNode::setDispData(const WelcomePartyDto& dto) {
    ImprovePartyListCellBaseNode::setDispData(dto);
    // The flags are used differently in the two cells: here partyViewFlg drives the icon and
    // partyNewFlg the badge, while in the invited cell partyNewFlg drives the icon.
    setNodeVisible("_newIconParts", dto.partyViewFlg);
    setNodeVisible("_nodeBadge", dto.partyNewFlg);
}

ImprovePartyListCellInvitedNode* ImprovePartyListCellInvitedNode::create() {
    return engine::createAutoreleased<ImprovePartyListCellInvitedNode>();
}

ImprovePartyListCellInvitedNode* ImprovePartyListCellInvitedNode::createFromFile() {
    return readCell<ImprovePartyListCellInvitedNode>(kLayout);
}

engine::SEL_CCControlHandler
ImprovePartyListCellInvitedNode::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<ImprovePartyListCellInvitedNode> kButtons[] = {
        {"onClickedCelebrateButton", &ImprovePartyListCellInvitedNode::onClickedCelebrateButton},
        {"onClickedCommentButton", &ImprovePartyListCellInvitedNode::onClickedCommentButton},
    };
    // The two extra buttons are searched first; the view button is found through the base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return ImprovePartyListCellBaseNode::onResolveCCBCCControlSelector(target, name);
}

void ImprovePartyListCellInvitedNode::setDispData(const WelcomePartyDto& dto) {
    ImprovePartyListCellBaseNode::setDispData(dto);
    setText("_hostNameLabel", partytext::format("02230", dto.nickname));
    setNodeVisible("_newIconParts", dto.partyNewFlg);
    // The badge is among the members common to both cells, so it is switched off explicitly here.
    setNodeVisible("_nodeBadge", false);
    setButtonNodes();
}

void ImprovePartyListCellInvitedNode::setButtonNodes() {
    // Sets all three nodes on each call, so no button from an earlier party stays visible beside
    // the new one.
    auto show = [this](bool celebrate, bool comment, bool look) {
        setNodeVisible("_celebrateButtonNode", celebrate);
        setNodeVisible("_commentButtonNode", comment);
        setNodeVisible("_lookButtonNode", look);
    };
    // The time is tested before the join state: remainTime -1 with joinType 0 shows only the look
    // button, while 600 with joinType 0 shows celebrate and 600 with joinType 1 shows comment.
    // With time left, a joinType other than 0, 1 or 2 changes none of the three.
    if (_dispData.remainTime < 0 || _dispData.joinType == 2)
        show(false, false, true);
    else if (_dispData.joinType == 0)
        show(true, false, false);
    else if (_dispData.joinType == 1)
        show(false, true, false);
}

// The handler itself leaves _dispData and the buttons as they are; another button appears only
// once the cell is filled with newer data.
void ImprovePartyListCellInvitedNode::onClickedCelebrateButton(engine::Ref*, unsigned int) {
    run(_callbackCelebrateButton, _dispData);
}

void ImprovePartyListCellInvitedNode::onClickedCommentButton(engine::Ref*, unsigned int) {
    run(_callbackCommentButton, _dispData);
}
