/*
 * Shows the guild management menu, with rows that depend on the player's role, and handles leaving
 * or dissolving the guild. onEnter rebuilds the list from generateMenuItem, and a touched row runs
 * the action stored in it: most change the scene, two open a confirmation. Confirming sends the
 * _leave or _dissolve request; its reply arrives in eventConnectionEnd and opens a popup from
 * which the only way on is the guild entrance. Popup names tell keyBackClicked which of these
 * stages it is closing.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildManagementMenuLayer.h"

#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/constants/SharedConstants.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"

namespace {
// These two names mark the popups shown after the player is out of the guild; for them
// keyBackClicked must go on to the entrance instead of back to the menu.
constexpr const char* kDissolvedPopupName = "guild-dissolve";
constexpr const char* kLeftPopupName = "guild-leave";
const char* const kFont = "fonts/ModeMinAStd-B.ttf";
const engine::Color3B kRed(255, 0, 0);
// The middle line of an open guild event's warning is red.
const char* const kRedLine = "00622";
} // namespace

GuildManagementMenuLayer::GuildManagementMenuLayer() = default;

GuildManagementMenuLayer* GuildManagementMenuLayer::create() {
    return engine::createAutoreleased<GuildManagementMenuLayer>();
}

GuildManagementMenuLayer::~GuildManagementMenuLayer() {
    // A reply may still be due when the menu goes, so the requests are detached from it first.
    // Each is null if its row was never used.
    replytable::unhook(this, {_dissolve.get(), _leave.get()});
}

bool GuildManagementMenuLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (bindAreas(n, node, name, __LINE__)) return true;
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

std::vector<GuildMenuItem> GuildManagementMenuLayer::generateMenuItem() {
    // Builds a row that leads to another scene. The action captures the scene type by value,
    // because it runs on a touch, long after this function has returned.
    const auto sceneRow = [this](const char* label, int badge, int sceneType) {
        return GuildMenuItem{text(label), badge, [this, sceneType] {
                                 playSE("11001");
                                 leave([sceneType] { changeTo(sceneType); });
                             }};
    };
    // The badges are counts taken at this moment: 3 stored invitations put a 3 on the outbox row.
    // They change only when the menu is entered again.
    const int outbox = static_cast<int>(GuildInvitationOutboxDao::getInstance()->findAll().size());
    const int inbox = static_cast<int>(GuildEntryInboxDao::getInstance()->findAll().size());
    const GuildMenuItem search = sceneRow("00613", 0, SCENE_GUILD_INVITATION_SEARCH_TOP);
    const GuildMenuItem sent = sceneRow("00614", outbox, SCENE_GUILD_INVITATION_OUTBOX);
    const GuildMenuItem entries = sceneRow("00615", inbox, SCENE_GUILD_ENTRY_INBOX);
    const GuildMenuItem settings = sceneRow("00616", 0, SCENE_GUILD_CONFIG);
    const GuildMenuItem facilities = sceneRow("00617", 0, SCENE_GUILD_FACILITY_LIST);
    const GuildMenuItem dissolve{text("00618"), 0, [this] {
                                     playSE("11001");
                                     doDissolve();
                                 }};
    const GuildMenuItem leaveGuild{text("00619"), 0, [this] {
                                       playSE("11001");
                                       doLeave();
                                   }};
    const int role =
        GuildMemberDao::getInstance()->findMember(PlatformUtils::getAccountId<long long>()).guildRole;
    // Role 1 gets six rows ending in dissolve, role 2 the same with leave in its place, so no role
    // is offered both. Any other value, 3 for instance, gets just the facilities and leave rows.
    if (role == 1) return {search, sent, entries, settings, facilities, dissolve};
    if (role == 2) return {search, sent, entries, settings, facilities, leaveGuild};
    return {facilities, leaveGuild};
}

void GuildManagementMenuLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen(SCENE_GUILD_MANAGEMENT_MENU);
    if (!_listArea) return;
    // A fresh list on every entry, its rows and badges as they are now; the earlier one goes
    // first, never two lists at once.
    if (_list) _list->removeFromParent();
    _list = ListboxView<GuildMenuItem>::create(_listArea->getContentSize());
    if (!_list) return;
    _list->setCellLoader([]() -> ListboxCell<GuildMenuItem>* { return GuildMenuCellNode::createFromFile(); });
    _list->setCallbackOnCellTouched([](long long, const GuildMenuItem& item) {
        // An empty std::function would throw when called, so a row without an action does nothing.
        if (item.action) item.action();
    });
    std::vector<GuildMenuItem> rows = generateMenuItem();
    _list->resetRows(std::move(rows));
    // Kept hidden until the enter transition is over and slideListsIn shows it.
    _list->setListVisible(false);
    _listArea->addChild(_list.get());
    // When all rows fit into the area there is nothing to scroll, so bouncing and the scroll bar
    // are switched off.
    if (!_list->isNeedScrollBar()) {
        _list->setBounceable(false);
        _list->setScrollBarVisible(false);
    }
}

void GuildManagementMenuLayer::slideListsIn() {
    if (_list) _list->showList();
}

void GuildManagementMenuLayer::slideListsOut() {
    if (_list) _list->hideList();
}

// Makes the request on first use and keeps it for later tries. Nothing is sent before the popup is
// confirmed.
void GuildManagementMenuLayer::doLeave() {
    if (!_leave) {
        _leave = engine::createAutoreleased<ConfigGuildLeave>();
        if (!_leave) return;
        _leave->setDelegate(this);
    }
    viewGuildLeavePopup();
}

void GuildManagementMenuLayer::doDissolve() {
    // With 2 or more members the player gets only a notice and no request is made; a memberCount
    // of 1 goes on to the confirmation. The notice shares the confirmation's popup name, so the
    // back key simply closes it.
    if (GuildBasisDao::getInstance()->find().memberCount >= 2) {
        viewSingleButtonPopup(text("00620"), text("10001"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                              }),
                              kConfirmPopupName);
        return;
    }
    if (!_dissolve) {
        _dissolve = engine::createAutoreleased<ConfigGuildDissolve>();
        if (!_dissolve) return;
        _dissolve->setDelegate(this);
    }
    viewGuildDissolvePopup();
}

// While a guild event is open the single line gives way to three, the middle one red.
void GuildManagementMenuLayer::viewGuildLeavePopup() {
    viewConfirmPopup({"00624"}, {"00621", kRedLine, "00623"}, _leave.get(), reqpath::Guild::leave);
}

void GuildManagementMenuLayer::viewGuildDissolvePopup() {
    viewConfirmPopup({"00626"}, {"00626", kRedLine, "00628"}, _dissolve.get(), reqpath::Guild::dissolve);
}

// Opens the question shared by leaving and dissolving, and sends the request to the path only from
// its OK button. Nothing opens when the request is null or another one is in flight or queued.
void GuildManagementMenuLayer::viewConfirmPopup(const std::vector<const char*>& closedLines,
                                                const std::vector<const char*>& openLines,
                                                ConfigBase* request, const std::string& path) {
    if (!request || requestOnItsWay()) return;
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return; // one of the screen's popups is opening or open
    popup->setName(kConfirmPopupName);
    // Read once as the popup is built, so the choice of lines and the red colour agree with each
    // other.
    const bool eventOpen = GuildBelongingDao::getInstance()->getGuildEvent().guildEventOpened;
    for (const char* id : eventOpen ? openLines : closedLines) {
        // Compared as a std::string, because == on two char pointers would compare addresses and
        // not the text.
        const bool red = eventOpen && std::string(id) == kRedLine;
        popup->addItemString(text(id), red ? kRed : PartsBase::_color3BMain, kFont, 12);
    }
    // The OK action holds this reference, which keeps the request alive for as long as the button
    // can be pressed. It takes a copy of path for the same reason.
    engine::RefPtr<ConfigBase> held(request);
    popup->addItemButtonGroupSettings(
        {{text("00625"), PelmoraCoreLayer::kNegativeButtonImage, engine::CallFunc::create([this] {
              playSE("11002");
              hidePopup(false);
          })},
         {text("10001"), PelmoraCoreLayer::kPositiveButtonImage, engine::CallFunc::create([this, held, path] {
              playSE("11001");
              hidePopup(false);
              held->sendTo(path, false, false);
          })}},
        shared::kDefaultPopupButtonSize);
    addChild(popup, 2147483646);
    popup->open();
}

void GuildManagementMenuLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A refused leave or dissolve stops here with the error popup: the player is still in the
    // guild and stays on the menu.
    if (config && config->getResultCode() != 0) {
        showApiError(apiPath, *config, "00631");
        return;
    }
    static const replytable::Row<GuildManagementMenuLayer> kRows[] = {
        {reqpath::Guild::dissolve, &GuildManagementMenuLayer::dissolveReply},
        {reqpath::Guild::leave, &GuildManagementMenuLayer::leaveReply},
    };
    // The handlers take no arguments, so only the path is passed, to find the row.
    replytable::dispatch(*this, kRows, apiPath);
}

void GuildManagementMenuLayer::dissolveReply() {
    viewGoneFromGuildPopup("00632", kDissolvedPopupName);
}

void GuildManagementMenuLayer::leaveReply() {
    viewGoneFromGuildPopup("00633", kLeftPopupName);
}

// Both accepted replies end here, differing only in message and popup name. The button closes the
// popup and leads to the entrance; there is no way back to the menu.
void GuildManagementMenuLayer::viewGoneFromGuildPopup(const char* message, const char* name) {
    viewSingleButtonPopup(text(message), text("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              playSE("11001");
                              leaveToEntrance(true);
                          }),
                          name);
}

// The popup's button passes true and the list slides out with the caption; the back key passes
// false and the list stays where it is while the caption closes.
void GuildManagementMenuLayer::leaveToEntrance(bool slideOut) {
    // Not refused while another request is on its way, as the other ways out are: the
    // popup has gone, and the player would stay on the menu of a guild he is no longer in,
    // whose back leads to the guild top. The entrance's own refresh finds him out of it.
    leaveByCaption([] { changeTo(SCENE_GUILD_ENTRANCE); });
    if (slideOut) slideListsOut();
}

void GuildManagementMenuLayer::keyBackClicked(engine::Event*) {
    std::string name;
    // False means no popup was open and the caption's back has already been handled. Otherwise the
    // popup is hidden by now and only its name is left to act on.
    if (!closeOpenPopupByBack(name)) return;
    // Hiding the confirmation counts as declining, so nothing is sent.
    if (name == kConfirmPopupName) {
        playSE("11001");
    } else if (name == kDissolvedPopupName || name == kLeftPopupName) {
        playSE("11001");
        // Hiding the popup by the back key does not run its button's action, so the way to the
        // entrance has to be started here.
        leaveToEntrance(false);
    }
}
