/*
 * Lets a master or sub-master change roles and dismiss members from up to three tabbed lists,
 * sending each change after a confirmation. The player's own role, read in onEnter, settles which
 * tabs are offered. A cell's button leads through one of the do methods to confirm, whose OK sends
 * a request; the reply comes in through eventConnectionEnd, which opens a completion popup, and
 * closing that reloads the lists or leaves the screen. _completionText and _sentRole carry what
 * was asked over to the reply, so confirm refuses a new question while a request is on its way.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildMemberManageLayer.h"

#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

namespace {

// The names tell keyBackClicked which popup the back key has closed, and so which follow-up is
// due.
constexpr const char* kRolePopupName = "guild-organize-role";
constexpr const char* kDismissPopupName = "guild-organize-dismiss";

} // namespace

namespace {
// These three tables, _button, _buttonBase and _lists are all indexed by Tab: 0 master, 1
// sub-master, 2 member. A change of order has to be made in all of them and in the enum.
const char* const kButtonNames[3] = {"_manageMasterButton", "_manageSubmasterButton", "_manageMemberButton"};
const char* const kBaseNames[3] = {"_manageMasterButtonBase", "_manageSubmasterButtonBase",
                                   "_manageMemberButtonBase"};
const GuildMemberCellNode::ControlType kControlTypes[3] = {GuildMemberCellNode::ChangeMaster,
                                                           GuildMemberCellNode::AssignSubmaster,
                                                           GuildMemberCellNode::DismissMember};
// Stands in for a role in confirm. It lies outside the roles that are sent (0 member, 1 master, 2
// sub-master), so one parameter can tell a dismissal from a role change.
constexpr int kDismiss = -1;
} // namespace

// The two request classes are complete in this file, while the header only declares them.
GuildMemberManageLayer::GuildMemberManageLayer() = default;

GuildMemberManageLayer* GuildMemberManageLayer::create() {
    return engine::createAutoreleased<GuildMemberManageLayer>();
}

GuildMemberManageLayer::~GuildMemberManageLayer() {
    // confirm made this screen the delegate of both requests; either pointer is still null if its
    // kind of request was never asked for.
    replytable::unhook(this, {_role.get(), _dismiss.get()});
}

bool GuildMemberManageLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        // The areas shared with the base come first; the header names _memberListArea as the
        // layout's name for _listArea.
        if (bindAreas(n, node, name, __LINE__)) return true;
        if (n == "_tabArea") return bindNode(_tabArea, node, name, __LINE__);
        if (n == "_decorationTopBarImage") return bindNode(_decorationTopBarImage, node, name, __LINE__);
        for (int i = 0; i < 3; ++i) {
            if (n == kBaseNames[i]) return bindNode(_buttonBase[i], node, name, __LINE__);
            if (n == kButtonNames[i]) return bindNode(_button[i], node, name, __LINE__);
        }
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildMemberManageLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<GuildMemberManageLayer> kButtons[] = {
        {"onClickedManageMasterButton", &GuildMemberManageLayer::onClickedManageMasterButton},
        {"onClickedManageSubmasterButton", &GuildMemberManageLayer::onClickedManageSubmasterButton},
        {"onClickedManageMemberButton", &GuildMemberManageLayer::onClickedManageMemberButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildMemberManageLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen(SCENE_GUILD_MEMBER_MANAGE);
    // The player's own role decides: 1 gets all three tabs and starts on the sub-master one, 2
    // gets only the dismissal list without tabs. setTabButtonsVisible runs before the list is
    // shown because it sets the height of _listArea, from which showTab sizes a new list.
    const int role =
        GuildMemberDao::getInstance()->findMember(PlatformUtils::getAccountId<long long>()).guildRole;
    if (role == 1) {
        setTabButtonsVisible(true);
        showManageSubmasterList();
    } else if (role == 2) {
        setTabButtonsVisible(false);
        showManageMemberList();
    } else {
        // Not offered to an ordinary member: nothing to manage, the tabs stay away.
        setTabButtonsVisible(false);
    }
    // Hidden until slideListsIn shows it. For an ordinary member no tab has been shown, so
    // _current can be null here.
    if (_current) _current->setListVisible(false);
}

void GuildMemberManageLayer::slideListsIn() {
    if (_current) _current->showList();
}

void GuildMemberManageLayer::slideListsOut() {
    if (_current) _current->hideList();
}

void GuildMemberManageLayer::setTabButtonsVisible(bool visible) {
    for (auto& base : _buttonBase)
        if (base) base->setVisible(visible);
    if (!_headerArea || !_listArea) return;
    // The list area reaches from its own position up to the header's, and takes over the tab
    // strip's height when the tabs are hidden. With the header at 900, the area at 100 and tabs 80
    // high, the height is 800 with tabs and 880 without, which puts the top bar image at 900 or
    // 980. Computing from positions rather than from the old height lets this be called repeatedly
    // without the area growing.
    float height = _headerArea->getPositionY() - _listArea->getPositionY();
    if (!visible && _tabArea) height += _tabArea->getContentSize().height;
    engine::Size size = _listArea->getContentSize();
    size.height = height;
    _listArea->setContentSize(size);
    if (_decorationTopBarImage) _decorationTopBarImage->setPositionY(_listArea->getPositionY() + height);
}

void GuildMemberManageLayer::onClickedManageMasterButton(engine::Ref*, unsigned int) {
    playSE("11001");
    showManageMasterList();
}

void GuildMemberManageLayer::onClickedManageSubmasterButton(engine::Ref*, unsigned int) {
    playSE("11001");
    showManageSubmasterList();
}

void GuildMemberManageLayer::onClickedManageMemberButton(engine::Ref*, unsigned int) {
    playSE("11001");
    showManageMemberList();
}

void GuildMemberManageLayer::showManageMasterList() {
    showTab(MasterTab);
}

void GuildMemberManageLayer::showManageSubmasterList() {
    showTab(SubmasterTab);
}

void GuildMemberManageLayer::showManageMemberList() {
    showTab(MemberTab);
}

void GuildMemberManageLayer::showTab(Tab tab) {
    // A reference to the slot, so the list created below is kept in _lists and later visits to the
    // tab reuse it.
    engine::RefPtr<ListboxView<GuildMemberDto>>& list = _lists[tab];
    if (!list && _listArea) {
        list = ListboxView<GuildMemberDto>::create(_listArea->getContentSize());
        if (list) {
            // Captured by value: the loader makes cells after showTab has returned, and each list
            // keeps the control type of its own tab.
            const GuildMemberCellNode::ControlType type = kControlTypes[tab];
            list->setCellLoader([this, type]() -> ListboxCell<GuildMemberDto>* {
                GuildMemberCellNode* cell = GuildMemberCellNode::createFromFile();
                if (!cell) return nullptr;
                cell->setControlType(type);
                cell->setCallbackOnClickedInfoButton(
                    [this](const GuildMemberDto& m) { movePrinceDetailScene(m); });
                // A cell gets only the callbacks of its tab's control type, beside the info button
                // that all tabs share.
                if (type == GuildMemberCellNode::ChangeMaster)
                    cell->setCallbackOnClickedChangeButton(
                        [this](const GuildMemberDto& m) { doChangeMaster(m); });
                if (type == GuildMemberCellNode::AssignSubmaster) {
                    cell->setCallbackOnClickedAssignButton(
                        [this](const GuildMemberDto& m) { doAssignSubmaster(m); });
                    cell->setCallbackOnClickedReleaseButton(
                        [this](const GuildMemberDto& m) { doReleaseSubmaster(m); });
                }
                if (type == GuildMemberCellNode::DismissMember)
                    cell->setCallbackOnClickedDismissButton(
                        [this](const GuildMemberDto& m) { doDismissMember(m); });
                return cell;
            });
            // Each tab lists the same stored members in a copy of its own, which is why reloadList
            // has to go through all the lists.
            const auto& rowsStored = GuildMemberDao::getInstance()->findAll();
            std::vector<GuildMemberDto> rows(rowsStored.begin(), rowsStored.end());
            list->resetRows(std::move(rows));
            guildscreen::fitScrollToRows(*list);
            _listArea->addChild(list.get());
        }
    }
    // Showing the current tab again must not hide it. _current is a bare pointer into _lists,
    // which does the owning, and becomes null if no list could be made.
    if (_current && _current != list.get()) _current->setVisible(false);
    _current = list.get();
    if (_current) _current->setVisible(true);
    // The shown tab's button is disabled and the others enabled: for SubmasterTab (1), buttons 0
    // and 2 can be pressed.
    for (int i = 0; i < 3; ++i)
        if (_button[i]) _button[i]->setEnabled(i != tab);
}

void GuildMemberManageLayer::reloadList() {
    // The hidden lists are refilled too, or switching tabs after a change would show the old roles
    // or a dismissed member. A list not built yet is skipped, as showTab fills it from the stored
    // members.
    for (auto& list : _lists) {
        if (!list) continue;
        const auto& rowsStored = GuildMemberDao::getInstance()->findAll();
        std::vector<GuildMemberDto> rows(rowsStored.begin(), rowsStored.end());
        list->resetRows(std::move(rows));
    }
}

// The last argument is the role the member is to have: 1 makes this member the master.
void GuildMemberManageLayer::doChangeMaster(const GuildMemberDto& member) {
    confirm(member, "00634", "00635", 1);
}

void GuildMemberManageLayer::doAssignSubmaster(const GuildMemberDto& member) {
    confirm(member, "00637", "00638", 2);
}

// Releasing a sub-master means sending role 0, that of an ordinary member.
void GuildMemberManageLayer::doReleaseSubmaster(const GuildMemberDto& member) {
    confirm(member, "00640", "00641", 0);
}

void GuildMemberManageLayer::doDismissMember(const GuildMemberDto& member) {
    confirm(member, "00643", "00644", kDismiss);
}

void GuildMemberManageLayer::confirm(const GuildMemberDto& member, const char* confirmId, const char* doneId,
                                     int role) {
    // A second answer while one is on its way would change the request in flight.
    if (requestOnItsWay()) return;
    // Only the request object that is needed gets made, and it is kept for later questions. If it
    // can't be made, no popup opens, so the OK callback can use the pointer without checking it.
    if (role == kDismiss && !_dismiss) {
        _dismiss = engine::createAutoreleased<ConfigGuildMemberDismiss>();
        if (!_dismiss) return;
        _dismiss->setDelegate(this);
    }
    if (role != kDismiss && !_role) {
        _role = engine::createAutoreleased<ConfigGuildMemberRoleUpdate>();
        if (!_role) return;
        _role->setDelegate(this);
    }
    // Written now, while the member is at hand: the reply handlers take no arguments, and by then
    // the member may be gone from the stored list.
    _completionText = PelmoraFormat::format(text(doneId), member.nickName);
    // The callbacks run after this method has returned, when the member reference may no longer
    // hold, so only the id is captured.
    const std::int64_t accountId = member.accountId;
    viewDoubleButtonPopup(PelmoraFormat::format(text(confirmId), member.nickName), text("00636"),
                          engine::CallFunc::create([this] {
                              // Cancel sends nothing and leaves _sentRole as it was.
                              playSE("11002");
                              hidePopup(false);
                          }),
                          text("10001"), engine::CallFunc::create([this, accountId, role] {
                              playSE("11001");
                              hidePopup(false);
                              // The question was asked with nothing on its way; a request sent since
                              // waits in the queue with this one, which must not be dropped.
                              if (role == kDismiss) {
                                  // The target is filled in on OK rather than when the question
                                  // opens, so a cancelled question leaves the request object
                                  // untouched.
                                  _dismiss->targetAccountId = accountId;
                                  _dismiss->sendTo(reqpath::Guild::dismiss, false, false);
                                  return;
                              }
                              _role->targetAccountId = accountId;
                              _role->guildRole = role;
                              // Remembered for afterRoleDone, which must tell a handed-over
                              // mastership (1) from an appointment (2) or a release (0). A
                              // dismissal doesn't set it, and dismissReply doesn't read it.
                              _sentRole = role;
                              _role->sendTo(reqpath::Guild::role, false, false);
                          }),
                          kConfirmPopupName);
}

void GuildMemberManageLayer::movePrinceDetailScene(const GuildMemberDto& member) {
    // The info button on the player's own row does nothing.
    if (member.accountId == PlatformUtils::getAccountId<long long>()) return;
    const std::int64_t accountId = member.accountId;
    leave([accountId] {
        changeTo(SCENE_OTHER_FAVORITE_PRINCE,
                 new OtherFavoritePrinceLayerParameter(accountId, 0, false, true));
    });
}

void GuildMemberManageLayer::afterRoleDone() {
    // A master who has handed the mastership over has nothing left to manage here.
    // Its reply is in; left waiting on someone else's request, the former master would stay
    // here with the master's buttons.
    if (_sentRole == 1) {
        leaveAnyway(changeToPrevious);
        return;
    }
    reloadList();
}

void GuildMemberManageLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A failed request ends here with an error popup: no completion text is shown, the lists are
    // not reloaded, and a master whose handover failed stays on the screen.
    if (config && config->getResultCode() != 0) {
        showApiError(apiPath, *config, "00646");
        return;
    }
    static const replytable::Row<GuildMemberManageLayer> kRows[] = {
        {reqpath::Guild::role, &GuildMemberManageLayer::roleReply},
        {reqpath::Guild::dismiss, &GuildMemberManageLayer::dismissReply},
    };
    // The path alone picks the handler, so what was asked has to be read from the fields confirm
    // has set.
    replytable::dispatch(*this, kRows, apiPath);
}

void GuildMemberManageLayer::roleReply() {
    // afterRoleDone waits until the popup is closed, as it may leave the screen. The popup is
    // hidden first for the same reason.
    viewSingleButtonPopup(_completionText, text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              afterRoleDone();
                          }),
                          kRolePopupName);
}

void GuildMemberManageLayer::dismissReply() {
    // A dismissal never ends the player's right to manage, so the lists are reloaded whatever role
    // was sent last.
    viewSingleButtonPopup(_completionText, text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              reloadList();
                          }),
                          kDismissPopupName);
}

void GuildMemberManageLayer::keyBackClicked(engine::Event*) {
    std::string name;
    // Closing by the back key doesn't go through the button callbacks, so the branches below
    // repeat what the popup's button would have done.
    if (!closeOpenPopupByBack(name)) return;
    // Back on the question counts as cancel: the cancel sound, and no request.
    if (name == kConfirmPopupName) {
        playSE("11002");
    } else if (name == kRolePopupName) {
        // Without this call a former master who closes the popup by the back key would stay on the
        // screen with the master's tabs.
        playSE("11001");
        afterRoleDone();
    } else if (name == kDismissPopupName) {
        playSE("11001");
        reloadList();
    }
}
