/*
 * Lists the stored join requests and sends the player's answer to one of them. A cell's confirm
 * button copies its request into _selected and opens the question, whose buttons lead to doAccept
 * or doReject. Both send through the single _reply object, and eventConnectionEnd turns the reply
 * into a popup whose button reads the stores again. The popup texts take the applicant's name from
 * _selected, so it must not change while an answer is on its way; showConfirmPopup sees to that.
 */
#include "Classes/pelmora/Scene/guild/basis/GuildEntryInboxLayer.h"

#include "Classes/pelmora/Config/ConfigGuildEntry.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildEntryInboxCellNode.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"

namespace {
// keyBackClicked tells the popups apart by these names, so each must differ from the others and
// from kQuestionPopupName.
constexpr const char* kRejectPopupName = "join-question-reject";
constexpr const char* kFullPopupName = "normal";
constexpr const char* kAcceptedPopupName = "join-member";
constexpr const char* kRejectedPopupName = "reject-complete";
} // namespace

GuildEntryInboxLayer::GuildEntryInboxLayer() = default;

GuildEntryInboxLayer* GuildEntryInboxLayer::create() {
    return engine::createAutoreleased<GuildEntryInboxLayer>();
}

GuildEntryInboxLayer::~GuildEntryInboxLayer() {
    // The request can still be running when the screen goes, and its reply must not reach a
    // destroyed delegate. It is null if no answer was ever begun.
    if (_reply) _reply->setDelegate(nullptr);
}

bool GuildEntryInboxLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    // The null test has to come before the std::string is built from name, which is undefined for
    // a null pointer.
    if (target == this && name) {
        const std::string n = name;
        if (bindAreas(n, node, name, __LINE__)) return true;
        if (n == "_memberCountLabel") return bindNode(_memberCountLabel, node, name, __LINE__);
        if (n == "_noresultMessageNode") return bindNode(_noresultMessageNode, node, name, __LINE__);
    }
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

void GuildEntryInboxLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    GuildListScreenBase::onNodeLoaded(node, loader);
    // Stays hidden until onEnter has looked at the stored requests, so the message does not flash
    // up over a filled list.
    if (_noresultMessageNode) _noresultMessageNode->setVisible(false);
}

void GuildEntryInboxLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen(SCENE_GUILD_ENTRY_INBOX);
    // Stands before the early return below, so the count is read again on each entry while the
    // list is built only once.
    reloadMemberCount();
    if (_list || !_listArea) return;
    _list = ListboxView<GuildEntryInbox>::create(_listArea->getContentSize());
    if (!_list) return;
    // Runs whenever the list wants a cell, which may be long after onEnter. The callbacks capture
    // this screen, which owns the list.
    _list->setCellLoader([this]() -> ListboxCell<GuildEntryInbox>* {
        GuildEntryInboxCellNode* cell = GuildEntryInboxCellNode::createFromFile();
        if (!cell) return nullptr;
        cell->setCallbackOnClickedConfirmButton([this](const GuildEntryInbox& request) {
            playSE("11001");
            showConfirmPopup(request);
        });
        cell->setCallbackOnClickedInfoButton([this](const GuildEntryInbox& request) {
            playSE("11001");
            movePrinceDetailScene(request);
        });
        return cell;
    });
    // Copied out of the store, because resetRows takes over a vector of its own.
    const auto& rowsStored = GuildEntryInboxDao::getInstance()->findAll();
    std::vector<GuildEntryInbox> rows(rowsStored.begin(), rowsStored.end());
    // Has to be read before the move below, after which the contents of rows can no longer be
    // relied on.
    const bool empty = rows.empty();
    _list->resetRows(std::move(rows));
    // The list starts hidden and appears when slideListsIn calls showList.
    _list->setListVisible(false);
    // Comes after resetRows, since the fit depends on the rows the list holds.
    guildscreen::fitScrollToRows(*_list);
    _listArea->addChild(_list.get());
    if (empty && _noresultMessageNode) _noresultMessageNode->setVisible(true);
}

void GuildEntryInboxLayer::slideListsIn() {
    if (_list) _list->showList();
}

void GuildEntryInboxLayer::slideListsOut() {
    if (_list) _list->hideList();
}

// Shows members against the limit: 29 members with a limit of 30 read "29/30".
void GuildEntryInboxLayer::reloadMemberCount() {
    const GuildBasis& guild = GuildBasisDao::getInstance()->find();
    if (_memberCountLabel)
        _memberCountLabel->setString(
            PelmoraFormat::format("%d/%d", guild.memberCount, guild.memberCountLimit));
}

void GuildEntryInboxLayer::reloadList() {
    if (!_list) return;
    const auto& rowsStored = GuildEntryInboxDao::getInstance()->findAll();
    std::vector<GuildEntryInbox> rows(rowsStored.begin(), rowsStored.end());
    _list->resetRows(std::move(rows));
}

void GuildEntryInboxLayer::showNoResultWhenEmpty() {
    // Works both ways: the message appears when the last request has gone and hides again if the
    // store holds any.
    if (_noresultMessageNode)
        _noresultMessageNode->setVisible(GuildEntryInboxDao::getInstance()->findAll().empty());
}

// Uses whoever _selected holds at the time of the call. The reply popups call it only when the
// reply arrives, so they rely on _selected still being the applicant who was answered.
std::string GuildEntryInboxLayer::withApplicant(const char* id) const {
    return PelmoraFormat::format(text(id), _selected.userInfo.nickName);
}

void GuildEntryInboxLayer::showConfirmPopup(const GuildEntryInbox& request) {
    // While an answer is on its way the question would name another applicant.
    if (requestOnItsWay()) return;
    // A copy, since the popups read it after the cell's callback has returned and the rows may
    // have been replaced by then.
    _selected = request;
    // Neither button merely dismisses the question: the first goes on to reject, the second to
    // accept. The back key closes it without an answer.
    viewDoubleButtonPopup(withApplicant("00595"), text("00596"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              doReject();
                          }),
                          text("00597"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              doAccept();
                          }),
                          kQuestionPopupName);
}

void GuildEntryInboxLayer::ensureReply() {
    // One object serves acceptance and rejection; the path given to send decides which it is.
    if (_reply) return;
    _reply = engine::createAutoreleased<ConfigGuildEntryReply>();
    if (_reply) _reply->setDelegate(this);
}

void GuildEntryInboxLayer::send(const std::string& path, std::int64_t guildEntryId) {
    // The question opened with nothing on its way; the answer queues behind anything since.
    if (!_reply) return;
    // Set right before sending, because the object still holds the id of the answer before it.
    _reply->guildEntryId = guildEntryId;
    _reply->sendTo(path, false, false);
}

void GuildEntryInboxLayer::doAccept() {
    ensureReply();
    const GuildBasis& guild = GuildBasisDao::getInstance()->find();
    // Checked against the stored guild before anything is sent: 29 of 30 sends the acceptance, 30
    // of 30 opens the popup for a full guild and the request stays unanswered.
    if (guild.memberCount < guild.memberCountLimit) {
        send(reqpath::Guild::entryAccept, _selected.guildEntryId);
        return;
    }
    viewSingleButtonPopup(text("00598"), text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          kFullPopupName);
}

void GuildEntryInboxLayer::doReject() {
    ensureReply();
    // Taken now and captured by value, so the second question rejects the applicant it names
    // whatever _selected holds when its button is pressed.
    const std::int64_t entryId = _selected.guildEntryId;
    viewDoubleButtonPopup(withApplicant("00599"), text("00600"), engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                          }),
                          text("10001"), engine::CallFunc::create([this, entryId] {
                              playSE("11001");
                              hidePopup(false);
                              send(reqpath::Guild::entryReject, entryId);
                          }),
                          kRejectPopupName);
}

void GuildEntryInboxLayer::movePrinceDetailScene(const GuildEntryInbox& request) {
    // Only the account id goes into the function given to leave, so that function needs neither
    // the row nor this screen.
    const std::int64_t accountId = request.userInfo.accountId;
    leave([accountId] {
        changeTo(SCENE_OTHER_FAVORITE_PRINCE,
                 new OtherFavoritePrinceLayerParameter(accountId, 0, false, false));
    });
}

void GuildEntryInboxLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A nonzero result ends here with the error popup: no reply member runs, so the list and the
    // count stay as they are. A request that is not a ConfigBase passes on to the table.
    if (config && config->getResultCode() != 0) {
        showApiError(apiPath, *config, "00600");
        return;
    }
    static const replytable::Row<GuildEntryInboxLayer> kRows[] = {
        {reqpath::Guild::entryAccept, &GuildEntryInboxLayer::entryAcceptReply},
        {reqpath::Guild::entryReject, &GuildEntryInboxLayer::entryRejectReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void GuildEntryInboxLayer::entryAcceptReply() {
    // The list, the count and the empty message are read again when the button is pressed, so the
    // screen behind keeps its old state while the popup is open.
    viewSingleButtonPopup(withApplicant("00602"), text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              reloadList();
                              reloadMemberCount();
                              showNoResultWhenEmpty();
                              hidePopup(false);
                          }),
                          kAcceptedPopupName);
}

// Leaves the member count alone, since a rejection adds nobody to the guild.
void GuildEntryInboxLayer::entryRejectReply() {
    viewSingleButtonPopup(withApplicant("00603"), text("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              reloadList();
                              showNoResultWhenEmpty();
                              hidePopup(false);
                          }),
                          kRejectedPopupName);
}

void GuildEntryInboxLayer::keyBackClicked(engine::Event*) {
    std::string name;
    // Fills in the name of the popup it closed. With none closed there is nothing left to do here;
    // this method itself does not leave the screen.
    if (!closeOpenPopupByBack(name)) return;
    // The full-guild popup sounds the same as with its own button. The question plays 11002 where
    // both its buttons play 11001, as back gives no answer.
    if (name == kFullPopupName)
        playSE("11001");
    else if (name == kQuestionPopupName)
        playSE("11002");
    else if (name == kAcceptedPopupName || name == kRejectedPopupName)
        reloadList();
}
