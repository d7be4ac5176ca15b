/*
 * Runs the screen that lists welcome parties in two tabs, the player's own and those the player is
 * invited to, and lets the player celebrate the invited ones. Entering sends the list request; its
 * reply builds both lists, picks the tab and sets the badges, and later actions work on that data.
 * Celebrations change the rows in _inviteParties, from which the invited list is filtered again.
 * Only one celebration may be under way, guarded by _celebrating. Tab, filter and scroll position
 * are written to the scene parameter, which the screen reads when it is built.
 */
#include "Classes/pelmora/Scene/party/ImprovePartyLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigPartyDispList.h"
#include "Classes/pelmora/Config/ConfigPartyRequests.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"
#include "Classes/pelmora/parts/party/ImprovePartyListCell.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
// Shared by the popups of the single and the bulk celebration, so keyBackClicked finds whichever
// of them is open.
constexpr const char* kReturnPopupName = "pelmora-popup-ImprovePartyReturnCelebrationPopup";

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Text ids indexed by PartyDispType, so their order must follow the enum and a new filter needs an
// entry here, a wider modulus in operator++ and a wider range check in setSceneParameter.
const char* const kFilterTexts[] = {"00298", "00299", "00300"};
constexpr const char* kSource = "Classes/pelmora/Scene/party/ImprovePartyLayer";

// Takes null, so the callers can pass layout members that were not bound without checking them
// first.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A layout member of the kind it needs, held by the screen under its member name; none or
// another kind leaves it empty (reported once the layout is read).
template <class T> bool bind(engine::RefPtr<T>& member, const char* name, engine::Node* node) {
    // The cast gives null for a null node as well as for a node of another kind. The result is
    // true either way: the name is known, and the empty member is left to reportMissingMembers.
    auto* typed = dynamic_cast<T*>(node);
    if (typed) typed->setName(name);
    member = typed;
    return true;
}

// Changes only the row passed in. The caller has to filter the rows again and reload the list
// before the change shows, and joinType 1 makes the row pass the joined filter.
void celebrate(WelcomePartyDto& row) {
    row.joinType = 1;
    // The count the list said may already be at its limit.
    saturate::addTo(row.celebrationNum, 1);
}

// How far the list is scrolled down from its top.
float scrolledDown(AbstractListboxView* list) {
    // The vertical offset is negative while rows lie below the view. With content 1000 high, a
    // view of 400 and an offset of -600 the result is 0, the top; at an offset of -450 it is 150.
    return list->getContentSize().height - list->getViewSize().height + list->getContentOffset().y;
}

} // namespace

// Steps to the next filter and wraps round, 0 to 1 to 2 and back to 0, so the value stays a valid
// index into kFilterTexts. As a postfix operator it returns the filter held before the step.
PartyDispType operator++(PartyDispType& type, int) {
    const PartyDispType before = type;
    type = static_cast<PartyDispType>((static_cast<int>(type) + 1) % 3);
    return before;
}

ImprovePartyLayer* ImprovePartyLayer::create() {
    return engine::createAutoreleased<ImprovePartyLayer>();
}

ImprovePartyLayer::ImprovePartyLayer() = default;

// The requests are detached before they are released, because release only gives up this screen's
// reference and a request held elsewhere would go on with a pointer to a destroyed delegate.
ImprovePartyLayer::~ImprovePartyLayer() {
    // A reply still on its way finds no screen.
    for (ConfigBase* request :
         {static_cast<ConfigBase*>(_celebrateRequest), static_cast<ConfigBase*>(_dispListRequest)})
        if (request) {
            request->setDelegate(nullptr);
            request->release();
        }
    // The tutorial config is a shared instance, so its delegate is cleared only while it is still
    // this screen; one that another screen has set in the meantime stays.
    if (ConfigSectionTutorial::getInstance()->getDelegate() == this)
        ConfigSectionTutorial::getInstance()->setDelegate(nullptr);
    // Only the fallback made in parameter() belongs to this screen. The one given to
    // setSceneParameter is not deleted here.
    delete _ownParameter;
}

// Has to run before the list reply, since readList takes tab, filter and scroll position from the
// parameter. Null is ignored and leaves parameter() to make its own.
void ImprovePartyLayer::setSceneParameter(ImprovePartyLayerParameter* parameter) {
    if (!parameter) return;
    // A filter out of range would pick a text and an empty notice past their tables: the first.
    _dispType = static_cast<PartyDispType>(
        parameter->dispType >= 0 && parameter->dispType <= 2 ? parameter->dispType : 0);
    // Kept as a pointer and written to later, so the caller's object receives the filter, tab and
    // scroll position and has to outlive its use here.
    _sceneParameter = parameter;
    // readList fills the invited list with all rows. This flag makes the first switch to that tab
    // reload it with the saved filter; otherwise the filter's label would stand above unfiltered
    // rows.
    _applySavedDispType = _dispType != PARTY_DISP_ALL;
}

// Returns a reference that callers write through. The fallback is therefore made once and kept: a
// new one for each call would lose the saved filter and scroll position and play the voice again.
ImprovePartyLayerParameter& ImprovePartyLayer::parameter() {
    if (_sceneParameter) return *_sceneParameter;
    // Opened without one: as the home screen opens it.
    if (!_ownParameter) _ownParameter = new ImprovePartyLayerParameter(true, 2, 0, 0.0f);
    return *_ownParameter;
}

// Copies the matching rows in their given order and leaves the source untouched. The joined filter
// takes any joinType other than 0, while the not-yet filter relies on isOpen() instead of testing
// for joinType 0.
std::vector<WelcomePartyDto> ImprovePartyLayer::filtered(const std::vector<WelcomePartyDto>& rows,
                                                         PartyDispType type) {
    std::vector<WelcomePartyDto> kept;
    for (const WelcomePartyDto& row : rows) {
        const bool keep = type == PARTY_DISP_ALL || (type == PARTY_DISP_NOT_YET && row.isOpen()) ||
                          (type == PARTY_DISP_JOINED && row.joinType != 0);
        if (keep) kept.push_back(row);
    }
    return kept;
}

// A name listed here counts as handled even if its node is of the wrong kind; false is left for
// other targets and unknown names. A member added here also needs a row in reportMissingMembers,
// or its absence goes unreported.
bool ImprovePartyLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "_hostNode") return bind(_hostNode, name, node);
    if (member == "_invitedNode") return bind(_invitedNode, name, node);
    if (member == "_hostBadgeNode") return bind(_hostBadgeNode, name, node);
    if (member == "_invitedBadgeNode") return bind(_invitedBadgeNode, name, node);
    if (member == "_hostBadge") return bind(_hostBadge, name, node);
    if (member == "_invitedBadge") return bind(_invitedBadge, name, node);
    if (member == "_listBoxNode") return bind(_listBoxNode, name, node);
    if (member == "_emptyHostPartyNode") return bind(_emptyHostPartyNode, name, node);
    if (member == "_emptyInvitePartyNode") return bind(_emptyInvitePartyNode, name, node);
    if (member == "_emptyInviteNotYetPartyNode") return bind(_emptyInviteNotYetPartyNode, name, node);
    if (member == "_emptyInviteJoinedPartyNode") return bind(_emptyInviteJoinedPartyNode, name, node);
    if (member == "_sortButtonNode") return bind(_sortButtonNode, name, node);
    if (member == "_sortButtonLabel") return bind(_sortButtonLabel, name, node);
    if (member == "_barRight") return bind(_barRight, name, node);
    if (member == "_barLeft") return bind(_barLeft, name, node);
    if (member == "_imgHostTab") return bind(_imgHostTab, name, node);
    if (member == "_imgInvitedTab") return bind(_imgInvitedTab, name, node);
    if (member == "_receiveTogetherButton") return bind(_receiveTogetherButton, name, node);
    if (member == "_receiveTogetherLabel") return bind(_receiveTogetherLabel, name, node);
    return false;
}

// The line number of a table row is what tells the missing members apart in the report, so each
// member needs a line of its own; two on one line would be reported alike.
void ImprovePartyLayer::reportMissingMembers() const {
    // Each member the layout left out, or gave as none or of another kind, once.
    const struct {
        const engine::Node* node;
        int line;
    } members[] = {
        {_hostNode.get(), __LINE__},
        {_invitedNode.get(), __LINE__},
        {_hostBadgeNode.get(), __LINE__},
        {_invitedBadgeNode.get(), __LINE__},
        {_hostBadge.get(), __LINE__},
        {_invitedBadge.get(), __LINE__},
        {_listBoxNode.get(), __LINE__},
        {_emptyHostPartyNode.get(), __LINE__},
        {_emptyInvitePartyNode.get(), __LINE__},
        {_emptyInviteNotYetPartyNode.get(), __LINE__},
        {_emptyInviteJoinedPartyNode.get(), __LINE__},
        {_sortButtonNode.get(), __LINE__},
        {_sortButtonLabel.get(), __LINE__},
        {_barRight.get(), __LINE__},
        {_barLeft.get(), __LINE__},
        {_imgHostTab.get(), __LINE__},
        {_imgInvitedTab.get(), __LINE__},
        {_receiveTogetherButton.get(), __LINE__},
        {_receiveTogetherLabel.get(), __LINE__},
    };
    for (const auto& member : members)
        if (!member.node) layoutmembers::reportAssertion(kSource, member.line);
}
// Exists for the side effect of its initializer, which registers the check during static
// initialization, before any screen is made. Nothing reads the value, hence the attribute against
// the unused warning.
[[maybe_unused]] const bool kImprovePartyLayerCheckRegistered =
    layoutmembers::registerOwnCheck<ImprovePartyLayer>();

// Any value other than the not-yet and joined filters gives the general notice. The result may be
// null when the layout lacks the node, which show() accepts.
engine::Node* ImprovePartyLayer::emptyInviteNode(int dispType) const {
    switch (dispType) {
    case PARTY_DISP_NOT_YET:
        return _emptyInviteNotYetPartyNode.get();
    case PARTY_DISP_JOINED:
        return _emptyInviteJoinedPartyNode.get();
    default:
        return _emptyInvitePartyNode.get();
    }
}

engine::SEL_CCControlHandler ImprovePartyLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    // The strings must match the selector names used in the layout, so renaming a handler method
    // does not require changing the string beside it, but changing the string breaks the link to
    // the button.
    static constexpr handlertable::Button<ImprovePartyLayer> kButtons[] = {
        {"onClickedHostTabButton", &ImprovePartyLayer::onClickedHostTabButton},
        {"onClickedInviteTabButton", &ImprovePartyLayer::onClickedInviteTabButton},
        {"onClickedSortButton", &ImprovePartyLayer::onClickedSortButton},
        {"onClickedAllInvite", &ImprovePartyLayer::onClickedAllInvite},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The request object is made once and used again if the screen is entered again. The opaque black
// loading layer covers the still empty layout until partyDispListReply or eventConnectionError
// hides it.
void ImprovePartyLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showMenusAndCaption(SCENE_PARTY_TOP);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    if (!_dispListRequest) _dispListRequest = new ConfigPartyDispList();
    _dispListRequest->setDelegate(this);
    _dispListRequest->sendTo(ConfigPartyDispList::API_PATH, false, false);
}

// Two tables are needed because the handlers differ in signature: the first passes on the path and
// the request, the second passes nothing. The second is searched only if the first has no row for
// the path.
void ImprovePartyLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    static const replytable::Row<ImprovePartyLayer, const std::string&, engine::Ref*> kReturning[] = {
        {ConfigPartyDispList::API_PATH, &ImprovePartyLayer::partyDispListReply},
        {reqpath::ConfigPartyCelebrate::celebrate, &ImprovePartyLayer::celebrateReply},
        {reqpath::ConfigPartyCelebrate::celebrateAll, &ImprovePartyLayer::celebrateReply},
        {ConfigSectionTutorial::kStartPath, &ImprovePartyLayer::sectionTutorialStartReply},
    };
    if (replytable::dispatch(*this, kReturning, apiPath, apiPath, request)) return;
    static const replytable::Row<ImprovePartyLayer> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &ImprovePartyLayer::sectionTutorialFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void ImprovePartyLayer::partyDispListReply(const std::string& apiPath, engine::Ref*) {
    hideLoadingLayer(0.2f, 0.2f);
    // A refused list is an error, not an empty one.
    if (_dispListRequest->getResultCode() != 0) {
        // Calls the base class version directly, not the override of this class: the loading layer
        // is already hidden, and the path is neither the tutorial's nor a celebration's.
        PelmoraCoreLayer::eventConnectionError(apiPath, _dispListRequest);
        return;
    }
    readList();
}

void ImprovePartyLayer::celebrateReply(const std::string& apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    // Both flags are cleared before the cast and the result code are looked at, so every way out
    // of this method leaves the celebrate buttons usable again.
    _celebrating = false;
    _celebrationFailed = false;
    auto* celebration = dynamic_cast<ConfigPartyCelebrate*>(request);
    if (!celebration) return;
    const int code = celebration->getResultCode();
    // This code ends the attempt quietly: the rows, badges and popups stay as they are, and the
    // player is not sent to the top page as with the other non-zero codes.
    if (code == 76) return;
    const bool all = apiPath == reqpath::ConfigPartyCelebrate::celebrateAll;
    if (code != 0) {
        // The title id does more than name the popup: refused() compares it with "10333" to choose
        // how the message is built. Changing the bulk title here means changing that comparison
        // too.
        refused(apiPath, celebration, all ? "10333" : "00301", all ? "10334" : "10001");
        return;
    }
    if (all)
        celebratedAll(celebration);
    else
        celebrated(celebration);
}

void ImprovePartyLayer::sectionTutorialStartReply(const std::string&, engine::Ref*) {
    // Scheduled on the screen itself with a short delay, while readList shows the overlay at once
    // if the tutorial had already been started.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, "partySectionTutorial");
}

// The type is checked as well as the tag, so a child of another kind that carries the same tag is
// left in place, and a reply without an overlay does nothing.
void ImprovePartyLayer::sectionTutorialFinishReply() {
    if (dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
        removeChildByTag(kTutorialTag, true);
}

void ImprovePartyLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    // The overlay goes even if the finish request fails. Otherwise it would stay on the screen
    // with its window hidden, since its removal normally waits for the finish reply.
    if (apiPath == ConfigSectionTutorial::kFinishPath &&
        dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
        removeChildByTag(kTutorialTag, true);
    // The celebration stays the one on its way while its error popup may send it again.
    static const replytable::Row<ImprovePartyLayer> kRows[] = {
        {reqpath::ConfigPartyCelebrate::celebrate, &ImprovePartyLayer::celebrateFailed},
        {reqpath::ConfigPartyCelebrate::celebrateAll, &ImprovePartyLayer::celebrateFailed},
    };
    // The flag is set before the base class handles the error, so popupCompleteClose finds it
    // already set whenever the error popup closes.
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void ImprovePartyLayer::celebrateFailed() {
    _celebrationFailed = true;
}

void ImprovePartyLayer::popupCompleteClose() {
    PelmoraCoreLayer::popupCompleteClose();
    // Other popups closing also come through here. Without a failed celebration there is nothing
    // to settle, and _celebrating must not be touched.
    if (!_celebrationFailed) return;
    _celebrationFailed = false;
    // Closed by its retry the request is on its way again (the request layer holds its lock);
    // otherwise that was its last error, and a flag left set would keep every celebrate button
    // dead until the screen is left.
    if (ApplicationManager::getInstance()->isLocked())
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 85), 0, 0);
    else
        _celebrating = false;
}

// Builds the screen from the list reply. The order matters: the lists and _inviteParties come
// first because setTab and the filter read them, then initTab chooses the tab, and only then is
// that tab shown.
void ImprovePartyLayer::readList() {
    engine::Node* box = _listBoxNode.get();
    const engine::Size boxSize = box ? box->getContentSize() : engine::Size();
    // The screen holds its lists only through their parent: without "_listBoxNode" (reported
    // when the layout was read) no list is made, since one attached nowhere would be freed at
    // the end of the frame and every later tab change would use it.
    auto makeList = [this, box](const engine::Size& size, const std::vector<WelcomePartyDto>& rows,
                                std::function<ListboxCell<WelcomePartyDto>*()> loader) {
        // A null result is stored like the absence of a list. The methods that show a tab check
        // for it, so they work without a list.
        if (!box) return static_cast<ListboxView<WelcomePartyDto>*>(nullptr);
        auto* list = ListboxView<WelcomePartyDto>::create(size);
        if (!list) return list;
        list->setCellLoader(std::move(loader));
        list->setRows(rows);
        list->setCellCount(static_cast<long long>(rows.size()));
        list->reloadData();
        list->setScrollBarVisible(false);
        // Both lists start hidden; showing one is left to the tab methods, so the list of the
        // other tab never appears over it.
        list->setListVisible(false);
        box->addChild(list);
        return list;
    };
    const auto& mine = _dispListRequest->getMyPartyList();
    if (!mine.empty() && !_listViews[0]) {
        _listViews[0] = makeList(boxSize, mine, [this]() -> ListboxCell<WelcomePartyDto>* {
            auto* cell = ImprovePartyListCellHostNode::createFromFile();
            if (cell)
                cell->setCallbackViewButton([this](const WelcomePartyDto& row) {
                    se("11001");
                    changePartyDetailScene(row);
                });
            return cell;
        });
    }
    // A copy of the rows that this screen may change. Celebrations mark its rows as joined, and
    // each filter is applied to it and not to the rows the list currently shows.
    _inviteParties = _dispListRequest->getInvitePartyList();
    if (!_inviteParties.empty() && !_listViews[1]) {
        _listViews[1] = makeList(engine::Size(boxSize.width, boxSize.height - 30), _inviteParties,
                                 [this]() -> ListboxCell<WelcomePartyDto>* {
                                     auto* cell = ImprovePartyListCellInvitedNode::createFromFile();
                                     if (!cell) return cell;
                                     // One handler serves the view and the comment button: both
                                     // open the detail screen. The captured screen outlives the
                                     // cells, which belong to lists that are its children.
                                     auto open = [this](const WelcomePartyDto& row) {
                                         se("11001");
                                         changePartyDetailScene(row);
                                     };
                                     cell->setCallbackViewButton(open);
                                     cell->setCallbackCommentButton(open);
                                     cell->setCallbackCelebrateButton([this](const WelcomePartyDto& row) {
                                         se("11001");
                                         requestCelebrateApi(row);
                                     });
                                     return cell;
                                 });
    }
    initTab();
    setTab();
    // Goes straight to the filter with a reload, so a saved filter applies at once when the screen
    // opens on the invited tab, where no tab click would trigger it.
    if (_tabType == 1)
        setSortButton(true);
    else
        showHostTabNode();
    setBadges();
    reloadSetDispData();
    reloadSetDispDataGlobalMenu();

    ImprovePartyLayerParameter& p = parameter();
    // The voice plays only if there are new invitations, but the flag is cleared in either case.
    // It is cleared in the parameter, so a further list reply using the same parameter stays
    // silent.
    if (p.playVoice) {
        if (_dispListRequest->getInviteNewPartyCount() > 0) {
            const std::string& voice = MVoiceDao::selectById(kVoiceId).voiceFileId;
            PelmoraSoundManager::getInstance()->playVOICE(voice.c_str());
        }
        p.playVoice = false;
    }
    ConfigTutorialState* tutorial = ConfigTutorialState::getInstance();
    if (tutorial->checkShowSectionTutorial(SCENE_PARTY_ANIM, 0)) {
        // A tutorial not yet started is first announced to the server, and
        // sectionTutorialStartReply then shows the overlay. One that was started but still has to
        // be shown needs no request.
        if (tutorial->notStartedSectionTutorial(SCENE_PARTY_ANIM, 0))
            ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_PARTY_ANIM, this, 0);
        else
            setSectionTutorialParts(0);
    }
    if (_dispListRequest->getRewardDto().totalFriendCoin > 0) showReceivePopup();
}

// Called only for a reward above 0 coins. The name set here lets keyBackClicked find the popup,
// and the popup itself owns the callback that captures it.
void ImprovePartyLayer::showReceivePopup() {
    auto* popup = ImprovePartyReceiveCelebrationPopup::createFromFile();
    if (!popup) return;
    popup->setName(kReceivePopupName);
    popup->setCallbackOnOk([popup] {
        se("11001");
        popup->close();
    });
    const WelcomePartyGetFriendCoinDto reward = _dispListRequest->getRewardDto();
    popup->dispData(reward.unpaidCelebrationCount, reward.unpaidCommentCount, reward.totalFriendCoin);
    popup->open();
    se("13013");
    addChild(popup, kPopupZOrder);
}

void ImprovePartyLayer::setSectionTutorialParts(float) {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "ImprovePartyLayer: the tutorial overlay cannot be read");
        return;
    }
    parts->setWindowVisible(false);
    // sectionTutorialFinishReply and eventConnectionError look the overlay up by this tag; without
    // it neither could remove it.
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kTutorialZOrder);
    parts->setCallbackSectionInitialError([](TutorialMessageParts* shown) {
        if (shown) shown->removeFromParent();
    });
    parts->initializeSectionParts(this, currentPelmoraSceneType(), 0, 0);
    // Finishing only hides the window and reports to the server. The overlay itself stays a child
    // until the reply, or the error, of the finish request removes it.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        if (shown) shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PARTY_ANIM, this, 0);
    });
}

// Tab type 2 means that the screen chooses. It opens the invited tab only if no coins are waiting,
// at least one invitation is new and no own party has news: 0 coins, 3 invitations and 0 own give
// tab 1, while 50 coins with the same counts give tab 0.
void ImprovePartyLayer::initTab() {
    const ImprovePartyLayerParameter& p = parameter();
    if (p.tabType != 2) {
        // A tab out of range would pick a list past the two: the host tab.
        _tabType = p.tabType == 1 ? 1 : 0;
    } else {
        const bool invited = _dispListRequest->getRewardDto().totalFriendCoin == 0 &&
                             _dispListRequest->getInviteNewPartyCount() >= 1 &&
                             _dispListRequest->getHostNewPartyCount() == 0;
        _tabType = invited ? 1 : 0;
    }
    setBtnWithType();
}

void ImprovePartyLayer::setBtnWithType() {
    show(_receiveTogetherButton.get(), _tabType == 1);
    show(_receiveTogetherLabel.get(), _tabType == 1);
}

// Shows the parts of the tab held in _tabType, which the caller sets first. The filter button
// needs invitations to work on, so it stays hidden when _inviteParties is empty, even on the
// invited tab.
void ImprovePartyLayer::setTab() {
    const bool invited = _tabType == 1;
    show(_hostNode.get(), !invited);
    show(_invitedNode.get(), invited);
    show(_sortButtonNode.get(), invited && !_inviteParties.empty());
    engine::Node* tab = invited ? _imgInvitedTab.get() : _imgHostTab.get();
    const float width = engine::Director::getInstance()->getWinSize().width;
    if (tab) {
        const float half = tab->getContentSize().width * 0.5f;
        // The bars fill the space beside the tab image, with positions counted from the middle of
        // the screen. For a window 640 wide and a tab 200 wide at x 100, the right bar starts at
        // 200 and is 320 - 200 = 120 wide; the left one stands at 0 and is 320 wide.
        if (engine::Node* right = _barRight.get()) {
            right->setPositionX(tab->getPositionX() + half);
            right->setContentSize(
                engine::Size(width * 0.5f - right->getPositionX(), right->getContentSize().height));
        }
        if (engine::Node* left = _barLeft.get()) {
            left->setPositionX(tab->getPositionX() - half);
            left->setContentSize(
                engine::Size(width * 0.5f + left->getPositionX(), left->getContentSize().height));
        }
    }
    setBtnWithType();
}

// Reverses scrolledDown: content 1000, view 400 and a saved 150 give d = 450 and an offset of
// -450. If the list has shrunk to 500, d is -50 and the offset stays as it is. The list must not
// be null and must have its cells loaded, as its content height is read here.
void ImprovePartyLayer::restoreScroll(ListboxView<WelcomePartyDto>* list) {
    ImprovePartyLayerParameter& p = parameter();
    const float d = list->getContentSize().height - list->getViewSize().height - p.scrollOffset;
    if (d >= 0) list->setContentOffset(engine::Vec2(0, -d), false);
    // Used up by the first restore, so later tab or filter changes start without the old position.
    p.scrollOffset = 0;
}

// Hides what the invited tab showed before showing its own. A missing host list counts as no
// parties and brings up the notice. A saved scroll position is restored without the opening
// animation of showList.
void ImprovePartyLayer::showHostTabNode() {
    if (auto* invited = _listViews[1]) {
        invited->setScrollBarVisible(false);
        invited->setListVisible(false);
    } else {
        show(_emptyInvitePartyNode.get(), false);
    }
    auto* host = _listViews[0];
    if (!host) {
        show(_emptyHostPartyNode.get(), true);
        return;
    }
    host->setScrollBarVisible(host->isNeedScrollBar());
    if (parameter().scrollOffset > 0) {
        restoreScroll(host);
        host->setListVisible(true);
    } else {
        host->showList();
    }
}

void ImprovePartyLayer::showIniviteTabNode() {
    if (auto* host = _listViews[0]) {
        host->setScrollBarVisible(false);
        host->setListVisible(false);
    } else {
        show(_emptyHostPartyNode.get(), false);
    }
    // Only the first visit with a saved filter needs a reload. After that the list already holds
    // the filtered rows, and a plain switch of tabs keeps its cells.
    if (_applySavedDispType) {
        setSortButton(true);
        _applySavedDispType = false;
    } else {
        setSortButton(false);
    }
}

void ImprovePartyLayer::setSortButton(bool reload) {
    if (_sortButtonLabel) _sortButtonLabel->setString(partytext::lang(kFilterTexts[_dispType]));
    sortButtonFunction(true, reload);
}

// Everything is hidden first, the list and all three notices, and then either the notice of the
// current filter or the list is shown. So a change from a filter without rows to one with rows
// leaves no notice behind.
void ImprovePartyLayer::sortButtonFunction(bool animate, bool reload) {
    const std::vector<WelcomePartyDto> rows = filtered(_inviteParties, _dispType);
    auto* list = _listViews[1];
    if (list) {
        list->forceStopScrolling(false);
        if (animate && reload) list->hideList();
        list->setListVisible(false);
        list->setScrollBarVisible(false);
    }
    for (int type = PARTY_DISP_ALL; type <= PARTY_DISP_JOINED; ++type)
        show(emptyInviteNode(type), false);
    if (rows.empty()) {
        show(emptyInviteNode(_dispType), true);
        // The hidden list keeps its old rows here; the next filter change that finds rows replaces
        // them through its reload.
        return;
    }
    if (!list) return;
    if (reload) {
        list->setRows(rows);
        list->setCellCount(static_cast<long long>(rows.size()));
        list->reloadData();
    }
    list->setScrollBarVisible(list->isNeedScrollBar());
    ImprovePartyLayerParameter& p = parameter();
    // The animation is used only without a saved scroll position. celebrated() passes animate as
    // false so that the list does not slide in again after a single row has changed.
    if (animate && p.scrollOffset == 0) {
        list->showList();
    } else {
        if (p.scrollOffset > 0) restoreScroll(list);
        list->setListVisible(true);
    }
}

void ImprovePartyLayer::setBadges() {
    auto badge = [](engine::Node* node, LabeledAttensionBadge* label, int count) {
        // A count below 1 hides the badge, so a value that has fallen to 0 or under never shows as
        // a number. The label keeps its old text while hidden.
        show(node, count >= 1);
        if (count >= 1 && label) label->setLabelNumText(count, 99);
    };
    badge(_hostBadgeNode.get(), _hostBadge.get(), _dispListRequest->getHostNewPartyCount());
    badge(_invitedBadgeNode.get(), _invitedBadge.get(), _dispListRequest->getInviteNewPartyCount());
}

void ImprovePartyLayer::onClickedHostTabButton(engine::Ref*, unsigned int) {
    se("11001");
    // Held in the member only; the parameter gets the tab when a party is opened, in
    // changePartyDetailScene. The filter, in contrast, is saved with each click.
    _tabType = 0;
    setTab();
    showHostTabNode();
}

void ImprovePartyLayer::onClickedInviteTabButton(engine::Ref*, unsigned int) {
    se("11001");
    _tabType = 1;
    setTab();
    showIniviteTabNode();
}

void ImprovePartyLayer::onClickedSortButton(engine::Ref*, unsigned int) {
    se("11001");
    _dispType++;
    parameter().dispType = _dispType;
    setSortButton(true);
}

// The callers check _celebrating first; nothing here stops a second request. A bulk celebration
// passes 0 as the party id.
void ImprovePartyLayer::sendCelebration(bool all, std::int64_t partyId) {
    _celebrating = true;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 85), 0, 0);
    // Each celebration gets a new request object. The previous one is detached before release, so
    // it can no longer call this screen.
    if (_celebrateRequest) {
        _celebrateRequest->setDelegate(nullptr);
        _celebrateRequest->release();
    }
    _celebrateRequest = new ConfigPartyCelebrate();
    _celebrateRequest->setDelegate(this);
    _celebrateRequest->welcomePartyId = partyId;
    _celebrateRequest->setIsCelebrateAll(all);
    // The path is asked for only after the bulk flag is set, and the reply is told apart by that
    // same path in celebrateReply.
    _celebrateRequest->sendTo(_celebrateRequest->pathToSend(), false, false);
}

void ImprovePartyLayer::requestCelebrateApi(const WelcomePartyDto& row) {
    if (_celebrating || isLeaving()) return;
    sendCelebration(false, row.welcomePartyId);
}

void ImprovePartyLayer::onClickedAllInvite(engine::Ref*, unsigned int) {
    if (_celebrating || isLeaving()) return;
    int open = 0;
    // Counts all invitations, not only those the filter shows: with the joined filter on, two open
    // parties hidden by it still lead to a bulk request. Without any open one, only a notice
    // appears and nothing is sent.
    for (const WelcomePartyDto& row : _inviteParties)
        open += row.isOpen() ? 1 : 0;
    if (open > 0) {
        sendCelebration(true, 0);
        return;
    }
    viewSingleButtonPopup(partytext::lang("10337"), partytext::lang("10338"), partytext::lang("10334"),
                          engine::CallFunc::create([this] {
                              se("11001");
                              hidePopup(false);
                          }),
                          "onClickedAllInvite", PartsBaseObj::_color3BMain);
}

// Ends the visit: the popup's only button leads to the top page. For the bulk title the message is
// built with the request as well, for the single one from the path and codes alone.
void ImprovePartyLayer::refused(const std::string& path, ConfigPartyCelebrate* request, const char* title,
                                const char* button) {
    const std::string message =
        std::string(title) == "10333"
            ? getApiErrorMsg(path, request->getResultCode(), request->getErrorCode(), request)
            : getApiErrorMsg(path, request->getResultCode(), request->getErrorCode());
    viewSingleButtonPopup(
        partytext::lang(title), message, partytext::lang(button), engine::CallFunc::create([this] {
            // At once, not through the caption; held as the way out so no other is taken.
            _captionEndAction = [] {};
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        }),
        "outdate_party", PartsBaseObj::_color3BMain);
}

void ImprovePartyLayer::celebrated(ConfigPartyCelebrate* request) {
    reloadSetDispData();
    reloadSetDispDataGlobalMenu();
    for (WelcomePartyDto& row : _inviteParties) {
        if (row.welcomePartyId != request->welcomePartyId) continue;
        celebrate(row);
        // A copy, because the OK callback runs later and must not depend on a reference into
        // _inviteParties, whose contents a new list reply replaces.
        const WelcomePartyDto shown = row;
        auto* list = _listViews[1];
        // Measured before sortButtonFunction reloads the list. Afterwards the distance from the
        // top is set again, so the player stays at the same place; if the row dropped out of the
        // filter and the list is now too short for it, the offset of the reload stands.
        const float s = list ? scrolledDown(list) : 0;
        sortButtonFunction(false, true);
        if (list && s > 0) {
            const float d = list->getContentSize().height - list->getViewSize().height - s;
            if (d >= 0) list->setContentOffset(engine::Vec2(0, -d), false);
        }
        if (auto* popup = ImprovePartyReturnCelebrationPopup::createFromFile()) {
            popup->setName(kReturnPopupName);
            popup->setCallbackOnOk([this, popup, shown] {
                se("11001");
                popup->close();
                changePartyDetailScene(shown);
            });
            popup->setCallbackOnCancel([popup] {
                se("11002");
                popup->close();
            });
            popup->setRewardCoinLabel(request->rewardCoinAmount);
            popup->open();
            se("13013");
            addChild(popup, kPopupZOrder);
        }
        break;
    }
    // Kept as the server expects: one less per celebration, new or not.
    _dispListRequest->setInviteNewPartyCount(_dispListRequest->getInviteNewPartyCount() - 1);
    setBadges();
}

void ImprovePartyLayer::celebratedAll(ConfigPartyCelebrate* request) {
    // The server celebrated nothing: rows, counts and badges stay as they are and a notice takes
    // the place of the reward popup.
    if (request->getPartyListSize() == 0) {
        viewSingleButtonPopup(partytext::lang("10335"), partytext::lang("10336"), partytext::lang("10334"),
                              engine::CallFunc::create([this] {
                                  se("11001");
                                  hidePopup(false);
                              }),
                              "onClickedAllInvite", PartsBaseObj::_color3BMain);
        return;
    }
    reloadSetDispData();
    reloadSetDispDataGlobalMenu();
    int celebratedCount = 0;
    for (const engine::Value& id : request->getPartyList()) {
        // The reader works on maps, so the single value is wrapped in one to be read as a 64-bit
        // number; party ids would not all fit into an int.
        const std::int64_t partyId = PartsBaseReader::getDataLL({{"id", id}}, "id");
        for (WelcomePartyDto& row : _inviteParties) {
            if (row.welcomePartyId != partyId) continue;
            celebrate(row);
            // Counts only ids that match a row. With ids 5, 8 and 9 and rows for 5 and 9 the count
            // is 2, and 7 new invitations become 5.
            ++celebratedCount;
            break;
        }
    }
    const std::vector<WelcomePartyDto> rows = filtered(_inviteParties, _dispType);
    _dispListRequest->setInviteNewPartyCount(_dispListRequest->getInviteNewPartyCount() - celebratedCount);
    setBadges();
    auto* list = _listViews[1];
    if (list) {
        // The list gets its new rows now, but its cells are rebuilt only by showCelebrated, once
        // the popup is closed.
        list->setRows(rows);
        list->setCellCount(static_cast<long long>(rows.size()));
    }
    auto showCelebrated = [this] {
        if (auto* invited = _listViews[1]) {
            invited->reloadData();
            invited->showList();
        }
        // With the not-yet filter the bulk celebration empties the shown list; a reload alone
        // would leave the tab blank, with neither a row nor the notice that none is left.
        for (int type = PARTY_DISP_ALL; type <= PARTY_DISP_JOINED; ++type)
            show(emptyInviteNode(type), false);
        if (filtered(_inviteParties, _dispType).empty()) show(emptyInviteNode(_dispType), true);
    };
    auto* popup = ImprovePartyReturnCelebrationPopup::createFromFile();
    if (!popup) {
        // The list holds the new rows already: waiting for a popup that never comes would leave
        // it drawing cells of the old rows, and the notice of an emptied tab unset.
        showCelebrated();
        return;
    }
    popup->setIsCelebrateAll(true);
    popup->setName(kReturnPopupName);
    // Both buttons do the same apart from the sound, since a bulk celebration has no single party
    // to open. Either one must run showCelebrated, or the list would keep its old cells.
    auto closeAndShow = [this, popup, showCelebrated](const char* cue) {
        se(cue);
        popup->close();
        showCelebrated();
    };
    popup->setCallbackOnOk([closeAndShow] { closeAndShow("11001"); });
    popup->setCallbackOnCancel([closeAndShow] { closeAndShow("11002"); });
    popup->setRewardCoinLabel(request->rewardCoinAmount);
    popup->open();
    se("13013");
    addChild(popup, kPopupZOrder);
}

// Saves tab and scroll position for the next time the screen is built from this parameter. A
// second tap while the screen is already leaving is ignored, so neither the saved values nor the
// target change.
void ImprovePartyLayer::changePartyDetailScene(const WelcomePartyDto& row) {
    if (isLeaving()) return;
    const ImprovePartyDetailLayerParameter detail(row, _tabType);
    ConfigPartyDetail::getInstance()->setStrDetailTile(row.partyMessage);
    ImprovePartyLayerParameter& p = parameter();
    p.tabType = _tabType;
    if (auto* list = _listViews[_tabType == 0 ? 0 : 1]) {
        // Taken before the list is hidden, and as a distance from the top, so it can be applied to
        // a list whose height has changed by then.
        p.scrollOffset = scrolledDown(list);
        list->hideList();
    } else {
        p.scrollOffset = 0;
    }
    // The detail parameter is captured by value: the local variable is gone once this method
    // returns, and the action may run later.
    leave([detail] { ApplicationManager::getInstance()->changeScene(SCENE_PARTY_DETAIL, detail); });
}

void ImprovePartyLayer::keyBackClicked(engine::Event*) {
    if (auto* receive =
            dynamic_cast<ImprovePartyReceiveCelebrationPopup*>(findDescendantByName(kReceivePopupName))) {
        // Goes through the popup's own button, so the back key has the same sound and effect as a
        // tap.
        receive->invokeOkButton();
        return;
    }
    if (auto* back =
            dynamic_cast<ImprovePartyReturnCelebrationPopup*>(findDescendantByName(kReturnPopupName))) {
        // Back counts as cancel here. After a bulk celebration this callback also rebuilds the
        // list, so closing the popup directly would skip that step.
        back->invokeCancelButton();
        return;
    }
    closePopupOrBack();
}
