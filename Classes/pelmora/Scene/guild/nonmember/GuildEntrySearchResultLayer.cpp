/*
 * Runs a guild search on entry, lists the guilds that come back and takes a chosen one through a
 * chain of popups to an entry request. The criteria must be set after the layout has loaded, since
 * onNodeLoaded makes the request that holds them, and before onEnter sends it. Replies arrive in
 * eventConnectionEnd and are routed by request path. The request objects stay members because
 * later steps read the reply data from them: the rows from _candidates, the entry status, id and
 * comment from _entry.
 */
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchResultLayer.h"

#include "Classes/pelmora/Config/ConfigGuildEntry.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/navigation/GuildEntrySearchLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntrySearchResultCellNode.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Compared with entryStatus in the entry reply: 4 brings the welcome and the way to the entrance,
// any other value the comment editor.
constexpr int kAcceptedAtOnce = 4;

} // namespace

namespace {
// keyBackClicked compares these two names to see which popup it has closed, because the back key
// must then leave the screen just as the popup's own button does.
constexpr const char* kAutoAcceptPopupName = "guild-auto-accept";
constexpr const char* kNoGuildPopupName = "guild-entry-candidates";
constexpr const char* kSource = "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchResultLayer";
const engine::Color4B kConnectingCover(0, 0, 0, 64);
} // namespace

GuildEntrySearchResultLayer::GuildEntrySearchResultLayer()
    : GuildSearchLayerBase(SCENE_GUILD_ENTRY_SEARCH_RESULT) {}

// _entry has this screen as its delegate, so the requests are unhooked before the members go.
// _entry and _comment are made on first use and may still be null here.
GuildEntrySearchResultLayer::~GuildEntrySearchResultLayer() {
    replytable::unhook(this, {_candidates.get(), _entry.get(), _comment.get()});
}

GuildEntrySearchResultLayer* GuildEntrySearchResultLayer::create() {
    return engine::createAutoreleased<GuildEntrySearchResultLayer>();
}

bool GuildEntrySearchResultLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_headerArea") return guildcell::bindRetained(_headerArea, node, name, kSource, __LINE__);
        if (n == "_searchResultListArea")
            return guildcell::bindRetained(_searchResultListArea, node, name, kSource, __LINE__);
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

// The request is made here, not in onEnter, so that setSceneParameter has an object to fill before
// the search is sent.
void GuildEntrySearchResultLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    PelmoraCoreLayer::onNodeLoaded(node, loader);
    // showGuilds later takes the list's size from the content size of this area, so the fitting
    // has to come first.
    fitToHeader(_searchResultListArea.get(), _headerArea.get());
    _candidates = engine::createAutoreleased<ConfigGuildEntryCandidate>();
}

// Copies the criteria into the request, so the parameter isn't needed afterwards. Called before
// the layout has loaded, it finds no _candidates and the criteria are dropped without a message.
void GuildEntrySearchResultLayer::setSceneParameter(GuildEntrySearchResultLayerParameter* parameter) {
    if (!parameter || !_candidates) return;
    _candidates->guildName = parameter->guildName;
    _candidates->playingPolicy = parameter->playingPolicy;
    _candidates->agreementPolicy = parameter->agreementPolicy;
}

// Each entry sends the search again, so showGuilds must cope with a list already in place. The
// cover put up here is taken down at the end of eventConnectionEnd.
void GuildEntrySearchResultLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen();
    showLoadingConnectLayerWithBackGroundColor(kConnectingCover, 0, 0);
    sendOnce(_candidates.get(), reqpath::Guild::entryCandidates);
}

void GuildEntrySearchResultLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    using L = GuildEntrySearchResultLayer;
    replied();
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::Guild::entryCandidates, &L::candidatesReply},
        {reqpath::Guild::entry, &L::entryReply},
        {reqpath::Guild::entryComment, &L::entryCommentReply},
    };
    // The first apiPath picks the row; the second one and the request are the arguments the chosen
    // handler receives.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
    hideLoadingConnect();
}

void GuildEntrySearchResultLayer::candidatesReply(const std::string&, engine::Ref*) {
    // Whatever the result code: no guilds, for any reason, leads back to the form.
    if (_candidates->guildList.empty()) {
        viewSingleButtonPopup(text("00678"), text("10001"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                                  leaveBack();
                              }),
                              kNoGuildPopupName);
    } else {
        showGuilds();
    }
}

// Only a request with a nonzero result code counts as refused. With code 0 the next popup depends
// on entryStatus, not on which button the player pressed.
void GuildEntrySearchResultLayer::entryReply(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (config && config->getResultCode() != 0)
        showErrorPopup(apiPath, config, false);
    else
        showCommentEditPopup();
}

void GuildEntrySearchResultLayer::entryCommentReply(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (config && config->getResultCode() != 0) {
        // 17: the comment itself was refused, so the editor comes back for another one.
        showErrorPopup(apiPath, config, config->getResultCode() == 17);
    } else {
        viewSingleButtonPopup(text("00682"), text("10001"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                              }),
                              "");
    }
}

void GuildEntrySearchResultLayer::showErrorPopup(const std::string& apiPath, ConfigBase* request,
                                                 bool commentAgain) {
    // commentAgain is captured by value, so the callback may run after this method has returned.
    showApiError(apiPath, *request, "00679", [this, commentAgain] {
        if (commentAgain) showCommentEditPopup();
    });
}

void GuildEntrySearchResultLayer::showGuilds() {
    // A list from an earlier reply is taken off the area first; otherwise the new one would lie on
    // top of it.
    if (_list) {
        _list->removeFromParent();
        _list = nullptr;
    }
    if (!_searchResultListArea) return;
    _list = ListboxView<GuildBasis>::create(_searchResultListArea->getContentSize());
    if (!_list) return;
    _list->setCellLoader([this]() -> ListboxCell<GuildBasis>* {
        GuildEntrySearchResultCellNode* cell = GuildEntrySearchResultCellNode::createFromFile();
        if (!cell) return nullptr;
        // Both buttons of a cell share this handler. Which kind of entry it becomes is settled in
        // showConfirmPopup from the guild's agreementPolicy.
        const auto ask = [this](const GuildBasis& guild) {
            // One question at a time, none once the screen is being left.
            if (isBusy() || hasPendingAction()) return;
            playSE("11001");
            showConfirmPopup(guild);
        };
        cell->setCallbackOnClickedRequestButton(ask);
        cell->setCallbackOnClickedEntryButton(ask);
        return cell;
    });
    // Copied before the move, so _candidates keeps its own list when the rows go to the list box.
    std::vector<GuildBasis> rows = _candidates->guildList;
    _list->resetRows(std::move(rows));
    // Added hidden, so the rows don't appear before runListShowAnimation is called.
    _list->setListVisible(false);
    _searchResultListArea->addChild(_list.get());
    runListShowAnimation();
}

void GuildEntrySearchResultLayer::showConfirmPopup(const GuildBasis& guild) {
    if (getChildByName(kConfirmPopupName)) return;
    GuildInfoPopup* popup = GuildInfoPopup::createFromFile();
    if (!popup) return;
    popup->setName(kConfirmPopupName);
    popup->setGuildInfo(guild);
    // Policy 1 gives the yes button text 00683 and leads to doEntry; any other value, say 2, gives
    // 00684 and leads to doRequest.
    const bool atOnce = guild.agreementPolicy == 1;
    popup->setFacilityButtonVisible(false);
    popup->setButtonSetToDouble();
    popup->setYesButtonText(text(atOnce ? "00683" : "00684"));
    // The yes callback runs long after this method has returned, when the caller's reference may
    // no longer hold, so it carries its own copy.
    const GuildBasis kept = guild;
    popup->setCallbackOnYesButton([this, popup, kept, atOnce] {
        // A second tap while the popup closes ends here, so the question can't be asked twice.
        if (!popup->isOpen()) return;
        playSE("11001");
        popup->close();
        if (atOnce)
            doEntry(kept);
        else
            doRequest(kept);
    });
    popup->setNoButtonText(text("00679"));
    popup->setCallbackOnNoButton([popup] {
        if (!popup->isOpen()) return;
        playSE("11002");
        popup->close();
    });
    popup->open();
    // The largest int as z-order puts the popup above its siblings.
    addChild(popup, 2147483647);
}

// Differs from doRequest only in the question shown. Both send the same request to the same path,
// and the reply tells whether the player was taken at once.
void GuildEntrySearchResultLayer::doEntry(const GuildBasis& guild) {
    ask(guild, "00686");
}

void GuildEntrySearchResultLayer::doRequest(const GuildBasis& guild) {
    ask(guild, "00688");
}

// Asks once more and sends the entry request on the confirming button. The request object is
// reused for later guilds; its reply is read by showCommentEditPopup and doSendEntryComment.
void GuildEntrySearchResultLayer::ask(const GuildBasis& guild, const char* messageId) {
    if (!_entry) _entry = engine::createAutoreleased<ConfigGuildEntryExec>();
    if (!_entry) return;
    _entry->setDelegate(this);
    // Kept in a member because the welcome text needs the name after the reply, when the guild
    // passed in is out of reach.
    _entryGuildName = guild.guildName;
    const int guildId = guild.guildId;
    viewDoubleButtonPopup(PelmoraFormat::format(text(messageId), _entryGuildName), text("00687"),
                          engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                          }),
                          text("10001"), engine::CallFunc::create([this, guildId] {
                              // A second tap while the popup closes finds the request on its way.
                              if (isBusy()) return;
                              playSE("11001");
                              hidePopup(false);
                              // Set only on confirmation, so a declined question leaves the last
                              // request and its id untouched.
                              _entry->guildId = guildId;
                              sendOnce(_entry.get(), reqpath::Guild::entry);
                              showLoadingConnectLayerWithBackGroundColor(kConnectingCover, 0, 0);
                          }),
                          "");
}

// Needs _entry to exist: it is reached from the entry reply, or again after a comment was refused
// with code 17.
void GuildEntrySearchResultLayer::showCommentEditPopup() {
    const GuildEntryOutbox& entry = _entry->entry;
    if (entry.entryStatus == kAcceptedAtOnce) {
        viewSingleButtonPopup(PelmoraFormat::format(text("00690"), _entryGuildName), text("10001"),
                              engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                                  leaveTo(SCENE_GUILD_ENTRANCE);
                              }),
                              kAutoAcceptPopupName);
        return;
    }
    if (getChildByName(kCommentPopupName)) return;
    GuildEntryCommentEditPopup* popup = GuildEntryCommentEditPopup::createFromFile();
    if (!popup) return;
    popup->setName(kCommentPopupName);
    // The editor starts with the comment that came in the entry reply.
    popup->setText(entry.entryComment.c_str());
    popup->setCallbackOnOk([this, popup] {
        if (!popup->isOpen() || isBusy()) return;
        playSE("11001");
        popup->close();
        doSendEntryComment(popup->getText());
    });
    popup->setCallbackOnCancel([popup] {
        if (!popup->isOpen()) return;
        playSE("11002");
        popup->close();
    });
    popup->open();
    addChild(popup, 2147483647);
    // The asked guild's row shows its disabled button now.
    if (_list) _list->reloadData();
}

// guildEntryId comes from the entry reply and ties the comment to that entry, so the entry must
// have been answered first; without an _entry the id is 0.
void GuildEntrySearchResultLayer::doSendEntryComment(const std::string& comment) {
    if (!_comment) _comment = engine::createAutoreleased<ConfigGuildEntryCommentEdit>();
    if (!_comment) return;
    _comment->guildEntryId = _entry ? _entry->entry.guildEntryId : 0;
    _comment->comment = comment;
    sendOnce(_comment.get(), reqpath::Guild::entryComment);
}

// One press handles one layer: the shared popup first, then the comment editor, and only with
// neither open is the screen left.
void GuildEntrySearchResultLayer::keyBackClicked(engine::Event*) {
    if (currentPopup) {
        // Copied before hidePopup, after which currentPopup may no longer point to this popup.
        const std::string name = currentPopup->getName();
        hidePopup(true);
        if (name == kNoGuildPopupName) {
            playSE("11001");
            leaveBack();
        } else if (name == kAutoAcceptPopupName) {
            playSE("11001");
            leaveTo(SCENE_GUILD_ENTRANCE);
        }
        return;
    }
    if (closeChildPopup(kCommentPopupName)) return;
    pressedBack(nullptr);
}
