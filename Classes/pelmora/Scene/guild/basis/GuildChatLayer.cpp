/*
 * Runs the guild chat: the stored log is shown at once, and reading, posting, paging back and
 * deleting each go through their own reusable request object. At most one chat request is on its
 * way at a time. _chatRequestRunning guards this: send raises it, and what is asked for meanwhile
 * waits in _pending. A reply, or the end of the error popup after a failed connection, lowers the
 * guard and sendPending starts the next. Replies are routed by API path to handlers that update
 * the log view or rebuild it from the chat store.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildChatLayer.h"

#include "Classes/pelmora/Config/ConfigGuildChat.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatLogScrollView.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace names::GuildChatLayer {
const std::string POSTING_POPUP = "pelmora-popup-GuildChatPostingPopup";
} // namespace names::GuildChatLayer

namespace {

const std::string& kPostingPopupName = names::GuildChatLayer::POSTING_POPUP;

// Creates the request on first use and returns the same object afterwards, so its fields still
// hold the last exchange until it is sent again. Returns null if creation fails, which the callers
// or send check.
template <class T> T* made(engine::RefPtr<T>& slot, INetworkManager* delegate) {
    if (!slot) {
        slot = engine::createAutoreleased<T>();
        if (slot) slot->setDelegate(delegate);
    }
    return slot.get();
}

// These paths share the one guard. A further chat request sent through send has to be listed here
// too, otherwise its reply would not lower the guard and everything after it would stay queued.
bool isChatPath(const std::string& path) {
    return path == reqpath::Guild::chatUpdate || path == reqpath::Guild::chatPost ||
           path == reqpath::Guild::chatLog || path == reqpath::Guild::chatDelete;
}
} // namespace

GuildChatLayer* GuildChatLayer::create() {
    return engine::createAutoreleased<GuildChatLayer>();
}

GuildChatLayer::~GuildChatLayer() {
    // The requests were given this screen as their delegate in made, so they are unhooked before
    // it goes. Those never used are still null here.
    replytable::unhook(this, {_read.get(), _post.get(), _log.get(), _delete.get()});
}

bool GuildChatLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_headerArea") return (_headerArea = node), true;
        if (n == "_historyArea") return (_historyArea = node), true;
        // A node that is not a sprite leaves the member null but still counts as handled;
        // onNodeLoaded checks for that.
        if (n == "_historyBackImage") return (_historyBackImage = dynamic_cast<engine::Sprite*>(node)), true;
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildChatLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<GuildChatLayer> kButtons[] = {
        {"onClickedPostButton", &GuildChatLayer::onClickedPostButton},
        {"onClickedReloadButton", &GuildChatLayer::onClickedReloadButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildChatLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    PelmoraCoreLayer::onNodeLoaded(node, loader);
    // Without both areas there is nothing to fit, so the layout is left as loaded.
    if (!_headerArea || !_historyArea) return;
    fitToHeader(_historyArea.get(), _headerArea.get());
    // The background keeps its own width and takes the height of the history area. That height is
    // read after fitToHeader so that it matches the fitted area.
    if (_historyBackImage)
        _historyBackImage->setTextureRect(engine::Rect(0, 0, _historyBackImage->getContentSize().width,
                                                       _historyArea->getContentSize().height));
}

void GuildChatLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        leaveByCaption(
            [type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    enterGuildScreen(SCENE_GUILD_CHAT, onMenu);
    // The log is drawn from the store before the read is sent, so there is something to see while
    // waiting. The reply to the read calls initChatLogView again and replaces this view.
    initChatLogView();
    doReadChat();
    // Paired with the removal in onExitTransitionDidStart. The listener captures this screen, so
    // one left registered could be called after the screen has gone, and entering again would add
    // a second that asks for confirmation twice.
    getEventDispatcher()->addCustomEventListener(
        GuildChatBalloonNode::kDeleteEvent, [this](engine::EventCustom* event) {
            // The id is valid only during the dispatch; the confirmation comes later.
            const auto* id = static_cast<const std::int64_t*>(event ? event->getUserData() : nullptr);
            if (!id) return;
            confirmDelete(*id);
        });
}

void GuildChatLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void GuildChatLayer::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
    getEventDispatcher()->removeCustomEventListeners(GuildChatBalloonNode::kDeleteEvent);
}

// Builds a new view each time from the whole chat store, after taking the old one out of the area.
// It serves the first display, the reply to a read and the reply to a delete.
void GuildChatLayer::initChatLogView() {
    if (!_historyArea) return;
    if (_logView) _logView->removeFromParent();
    _logView = GuildChatLogScrollView::create(_historyArea->getContentSize());
    if (!_logView) return;
    _logView->setCallbackOnReachOldest([this] { doFindPastChatLog(); });
    _logView->setLogList(GuildChatDao::getInstance()->findAll());
    _historyArea->addChild(_logView.get());
}

bool GuildChatLayer::send(ConfigBase* request, const std::string& path) {
    if (!request) return false;
    // Raised before sendTo, so that an end or error reported from within that call could still
    // lower it. A null request returns earlier and leaves the guard down, so the queue is not
    // blocked by it.
    _chatRequestRunning = true;
    request->sendTo(path, false, false);
    return true;
}

void GuildChatLayer::showPostingPopup() {
    GuildChatPostingPopup* popup = GuildChatPostingPopup::createFromFile();
    if (!popup) return;
    popup->setName(kPostingPopupName);
    popup->setText("");
    popup->setCallbackOnOk([this, popup] {
        playSE("11001");
        popup->close();
        std::string half;
        // Full-width characters are turned into half-width ones first, so doPostChat tests and
        // sends the converted text.
        PlatformUtils::fullWidth2HalfWidth(popup->getText(), half);
        doPostChat(half);
    });
    popup->setCallbackOnCancel([popup] {
        playSE("11002");
        popup->close();
    });
    popup->open();
    addChild(popup, 2147483647);
}

void GuildChatLayer::doPostChat(const std::string& message) {
    // Empty text is dropped before the guard is looked at, so it never takes a place in the queue.
    if (message.empty()) return;
    // The message waits in the queue and is not written to _post yet, because that same object may
    // be the request now on its way.
    if (_chatRequestRunning) return queue({PendingSend::Post, message, 0});
    ConfigGuildChatPost* post = made(_post, this);
    if (!post) return;
    post->message = message;
    send(post, reqpath::Guild::chatPost);
}

void GuildChatLayer::doReadChat() {
    if (_chatRequestRunning) return queue({PendingSend::Read, {}, 0});
    send(made(_read, this), reqpath::Guild::chatUpdate);
}

void GuildChatLayer::doFindPastChatLog() {
    // Checked again when a queued page gets its turn: an earlier page may have reached the oldest
    // message in between and cleared _paging.
    if (!_paging) return;
    if (_chatRequestRunning) return queue({PendingSend::Page, {}, 0});
    send(made(_log, this), reqpath::Guild::chatLog);
}

void GuildChatLayer::sendDelete(std::int64_t guildChatId) {
    // The id is kept with the queued entry, so several deletes can wait without overwriting each
    // other in the shared _delete request.
    if (_chatRequestRunning) return queue({PendingSend::Delete, {}, guildChatId});
    ConfigGuildChatDelCN* request = made(_delete, this);
    if (!request) return;
    request->clientGuildChatId = guildChatId;
    send(request, reqpath::Guild::chatDelete);
}

void GuildChatLayer::queue(PendingSend pending) {
    // Each waits its turn and takes its ids when it goes.
    _pending.push_back(std::move(pending));
}

void GuildChatLayer::sendPending() {
    if (_pending.empty() || _chatRequestRunning) return;
    // Taken out and removed before anything is sent, so a nested sendPending starts from the entry
    // after it. With a page and then a post waiting and _paging already false, the page sends
    // nothing, the guard stays down, and the call at the end sends the post.
    PendingSend next = std::move(_pending.front());
    _pending.pop_front();
    switch (next.kind) {
    case PendingSend::Post:
        doPostChat(next.message);
        break;
    case PendingSend::Read:
        doReadChat();
        break;
    case PendingSend::Page:
        doFindPastChatLog();
        break;
    case PendingSend::Delete:
        sendDelete(next.guildChatId);
        break;
    }
    // A page that is no longer allowed sent nothing: the next one may go.
    if (!_chatRequestRunning) sendPending();
}

void GuildChatLayer::confirmDelete(std::int64_t guildChatId) {
    playSE("11001");
    // The first button only closes the question, the second sends the delete. The loading display
    // stays up until the delete is answered or its connection fails, also while the delete is
    // still queued behind another request.
    viewDoubleButtonPopup(text("10375"), text("10002"),
                          engine::CallFunc::create([this] { hidePopup(false); }), text("10001"),
                          engine::CallFunc::create([this, guildChatId] {
                              sendDelete(guildChatId);
                              showLoadingConnect();
                              hidePopup(false);
                          }),
                          "");
}

void GuildChatLayer::showCampaignReceiptPopup(int index) {
    // This bound is also what ends the chain: with two receipts the popups use index 0 and 1, and
    // the call with 2 returns here.
    if (!_post || index < 0 || index >= static_cast<int>(_post->campaignReceipts.size())) return;
    const GuildCampaignReceipt& receipt = _post->campaignReceipts[static_cast<std::size_t>(index)];
    // hidePopup is called before the next receipt is shown. It is not told which popup to hide, so
    // in the other order it could take away the new one.
    viewSingleButtonPopup(receipt.title, receipt.body, text("10001"), engine::CallFunc::create([this, index] {
                              hidePopup(false);
                              playSE("11001");
                              showCampaignReceiptPopup(index + 1);
                          }),
                          "", PartsBaseObj::_color3BMain);
}

void GuildChatLayer::onClickedPostButton(engine::Ref*, unsigned int) {
    playSE("11001");
    showPostingPopup();
}

void GuildChatLayer::onClickedReloadButton(engine::Ref*, unsigned int) {
    playSE("11001");
    doReadChat();
}

void GuildChatLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (isChatPath(apiPath)) {
        // Lowered before any handler runs, and the watch left by an earlier connection error is
        // stopped, since the reply has now settled that request.
        _chatRequestRunning = false;
        stopErrorWatch(_whenErrorClear);
    }
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A non-zero result code shows the error and skips the reply handlers, so the log view is left
    // alone. The queue still moves on, as one refused request must not hold back the others.
    if (isChatPath(apiPath) && config && config->getResultCode() != 0) {
        showApiError(apiPath, *config, "00567");
        if (apiPath == reqpath::Guild::chatDelete) hideLoadingConnect();
        sendPending();
        return;
    }
    static const replytable::Row<GuildChatLayer> kRows[] = {
        {reqpath::Guild::chatPost, &GuildChatLayer::chatPostReply},
        {reqpath::Guild::chatUpdate, &GuildChatLayer::initChatLogView},
        {reqpath::Guild::chatLog, &GuildChatLayer::chatLogReply},
        {reqpath::Guild::chatDelete, &GuildChatLayer::chatDeleteReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
    // Comes after the handler on purpose: the handler reads its results from the request object,
    // and the next queued entry may reuse that same object.
    if (isChatPath(apiPath)) sendPending();
}

void GuildChatLayer::chatPostReply() {
    if (_logView && _post) _logView->addNewLog(_post->addedChats);
    if (_post && !_post->campaignReceipts.empty()) showCampaignReceiptPopup(0);
}

void GuildChatLayer::chatLogReply() {
    if (!_logView || !_log) return;
    // An empty page, or addOldLog returning true, ends the paging: the stub message is added and
    // _paging keeps further pages from being sent. An empty page is not passed to addOldLog at
    // all.
    if (_log->addedChats.empty() || _logView->addOldLog(_log->addedChats)) {
        _logView->addStubMessage();
        _paging = false;
    }
}

void GuildChatLayer::chatDeleteReply() {
    hideLoadingConnect();
    initChatLogView();
}

void GuildChatLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // No reply handler runs after a connection error, so the loading display of a delete has to be
    // taken down here.
    if (apiPath == reqpath::Guild::chatDelete) hideLoadingConnect();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    if (!isChatPath(apiPath)) return;
    // The request may be sent again from the error popup: the guard stays until the popup
    // has gone and nothing is on its way.
    afterErrorPopup(_whenErrorClear, [this] {
        _chatRequestRunning = false;
        sendPending();
    });
}

void GuildChatLayer::pressedBack(Caption*) {
    playSE("11002");
    leaveByCaption([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// Closes one thing per press: an open currentPopup, then a posting popup among the direct
// children, and with neither the screen is left. The return straight after close also ends the
// walk, so the child list is not read further once close may have changed it.
void GuildChatLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    for (engine::Node* child : getChildren())
        if (child->getName() == kPostingPopupName)
            if (auto* popup = dynamic_cast<PelmoraPopupBase*>(child)) {
                playSE("11002");
                popup->close();
                return;
            }
    pressedBack(nullptr);
}
