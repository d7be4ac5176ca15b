/*
 * Shows one party and lets its viewer write to it: the host edits the party message, a guest posts
 * a comment. Entry draws what the scene parameter and the stored message already give, then
 * requests the detail; its reply adds the info button and the comment list and lifts the loading
 * cover. Both texts pass through an edit popup, with _editingText holding what was typed between
 * popups, checks and requests. The _sending flag allows one send at a time, and _sendFailed
 * carries a failed one over to the moment its popup closes. Replies find their handlers by request
 * path.
 */
#include "Classes/pelmora/Scene/party/ImprovePartyDetailLayer.h"

#include <memory>
#include <vector>

#include "Classes/pelmora/Config/ConfigPartyRequests.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/party/ImprovePartyCommentParts.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

namespace {

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// A label the layout does not have is skipped. The breaks are worked out for the label that will
// show the text, so the same message may break differently in the host and the guest label.
void showBroken(engine::Label* label, const std::string& text) {
    if (label) label->setString(TextLabelUtil::convertLineBreakedString(label, text, false));
}

// The first voice of the kind, in the table's order.
std::string voiceLine(std::int64_t cardId, int voiceType) {
    auto [it, end] = MCardVoiceDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId && static_cast<int>(it->second.voiceType) == voiceType)
            return MVoiceDao::selectById(it->second.voiceId).voiceText;
    // A card with no voice of this kind gives an empty text, which blanks the label instead of
    // leaving the layout's sample there.
    return "";
}

} // namespace

ImprovePartyDetailLayer* ImprovePartyDetailLayer::create() {
    return engine::createAutoreleased<ImprovePartyDetailLayer>();
}

ImprovePartyDetailLayer::ImprovePartyDetailLayer() = default;

// Each request was made with new and is held by one reference of this layer, given back here. The
// delegate is cleared first: a request kept alive elsewhere could otherwise report to a destroyed
// layer. A request that was never sent is still null and is skipped.
ImprovePartyDetailLayer::~ImprovePartyDetailLayer() {
    for (ConfigBase* request :
         {static_cast<ConfigBase*>(_postCommentRequest), static_cast<ConfigBase*>(_updateMessageRequest),
          static_cast<ConfigBase*>(_detailRequest)})
        if (request) {
            request->setDelegate(nullptr);
            request->release();
        }
}

void ImprovePartyDetailLayer::setSceneParameter(ImprovePartyDetailLayerParameter* parameter) {
    if (parameter) _sceneParameter = parameter;
}

// Tab type 0 marks the viewer's own party. A missing parameter counts as not own; the rest of the
// class treats everything that is not own as a party the viewer was invited to.
bool ImprovePartyDetailLayer::own() const {
    return _sceneParameter && _sceneParameter->tabType == 0;
}

bool ImprovePartyDetailLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// The screen's members; the binder refuses other names and reports a member of another kind.
static const layoutmembers::Contract* membersOfImprovePartyDetailLayer() {
    // These names are also the keys the methods below pass to getObject, setText and
    // setNodeVisible, so renaming one here means renaming it there and in the layout.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_princeNode", engine::Node),
        LAYOUT_MEMBER("_princeInfoButton", engine::ControlButton),
        LAYOUT_MEMBER("_hostCommentNode", engine::Node),
        LAYOUT_MEMBER("_hostCommentLabel", engine::Label),
        LAYOUT_MEMBER("_inviteCommentNode", engine::Node),
        LAYOUT_MEMBER("_inviteCommentLabel", engine::Label),
        LAYOUT_MEMBER("_hostNameLabel", engine::Label),
        LAYOUT_MEMBER("_celebrationNode", engine::Node),
        LAYOUT_MEMBER("_celebrationCountLabel", engine::Label),
        LAYOUT_MEMBER("_commentNode", engine::Node),
        LAYOUT_MEMBER("_commentCountLabel", engine::Label),
        LAYOUT_MEMBER("_remainingTimeLabel", engine::Label),
        LAYOUT_MEMBER("_princeCommentLabel", engine::Label),
        LAYOUT_MEMBER("_princeNameLabel", engine::Label),
        LAYOUT_MEMBER("_commentButtonNode", engine::Node),
        LAYOUT_MEMBER("_alreadyCommentNode", engine::Node),
        LAYOUT_MEMBER("_descLabel", engine::Label),
        LAYOUT_MEMBER("_commonListboxNode", engine::Node),
        LAYOUT_MEMBER("_notCommentListboxNode", engine::Node),
        LAYOUT_MEMBER("_alreadyCommentListboxNode", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/party/ImprovePartyDetailLayer",
                                                   kMembers, true);
    return &kContract;
}
// Exists for the call in its initializer, which registers the contract at static initialization;
// nothing reads the value itself.
[[maybe_unused]] const bool kImprovePartyDetailLayerRegistered =
    registerMemberContract<ImprovePartyDetailLayer>(&membersOfImprovePartyDetailLayer);

engine::SEL_CCControlHandler ImprovePartyDetailLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<ImprovePartyDetailLayer> kButtons[] = {
        {"onClickedInfoButton", &ImprovePartyDetailLayer::onClickedInfoButton},
        {"onClickedEditCommentButton", &ImprovePartyDetailLayer::onClickedEditCommentButton},
        {"onClickedCommentButton", &ImprovePartyDetailLayer::onClickedCommentButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ImprovePartyDetailLayer::startPreloadResource() {
    // Without a parameter there is no card to register, so nothing is downloaded; onEnter then
    // sends the viewer back.
    if (!_sceneParameter) return;
    getResourcePreloader()->registerCard(static_cast<long>(_sceneParameter->cardId), 1, false);
    getResourcePreloader()->download([] {}, true, true);
}

bool ImprovePartyDetailLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// Entry needs the scene parameter to be set already: the methods it calls below read it without a
// check. That is why a missing one returns before the first of them.
void ImprovePartyDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showMenusAndCaption(SCENE_PARTY_DETAIL);
    if (!_sceneParameter) {
        // Nothing names the party: back to where it was opened from.
        engine::log(engine::LogLevel::Error, "ImprovePartyDetailLayer: opened without its party");
        leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
        return;
    }
    if (own()) {
        if (caption) caption->setCaptionName(partytext::lang("00291"));
        // The host's editor starts from the current message. A guest's text is left alone, so the
        // comment editor opens with what _editingText already holds.
        _editingText = ConfigPartyDetail::getInstance()->getStrDetailTile();
    }
    // This cover stays up until detailReply hides it.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    // From here to the two button setups no reply is needed: they use the scene parameter, master
    // data and the stored message. What depends on the server's answer waits for detailReply.
    setPrinceNode();
    setRemainingTimeNode();
    setCelebrationCommentNode();
    setPartyMessageNode();
    setEditCommentButton();
    setCommentButton();
    requestPartyDetailApi();
}

void ImprovePartyDetailLayer::setPrinceNode() {
    engine::Node* area = getObject("_princeNode");
    if (area) {
        // Emptied first, so setting the prince again does not draw a second one over the first.
        area->removeAllChildren();
        if (auto* prince = EmotionalPrince::create(kSituation)) {
            prince->setTextureScale(0.5f);
            prince->setCardId(static_cast<long>(_sceneParameter->cardId));
            prince->reload();
            prince->startBlinking();
            prince->setAnchorPointToFaceCenter();
            prince->setScale(0.5f);
            area->addChild(prince);
        }
    }
    setText("_princeNameLabel", MCardDao::selectById(_sceneParameter->cardId).name);
    setText("_princeCommentLabel", voiceLine(_sceneParameter->cardId, kVoiceType));
}

// A negative time gets a fixed text and anything from zero up is formatted: -1 shows text 00295,
// while 0 and 3600 go through DateUtil.
void ImprovePartyDetailLayer::setRemainingTimeNode() {
    const std::int64_t left = _sceneParameter->remainTime;
    setText("_remainingTimeLabel",
            left < 0 ? partytext::lang("00295") : DateUtil::remainTimeStringForParty(left));
}

// A count of zero hides its whole node and not just the number. With 3 celebrations and 0 joined,
// the first node shows 3 and the second is hidden, though its label was set to 0.
void ImprovePartyDetailLayer::setCelebrationCommentNode() {
    setText("_celebrationCountLabel", std::to_string(_sceneParameter->celebrationNum));
    setNodeVisible("_celebrationNode", _sceneParameter->celebrationNum != 0);
    setText("_commentCountLabel", std::to_string(_sceneParameter->joinNum));
    setNodeVisible("_commentNode", _sceneParameter->joinNum != 0);
}

// Chooses between two message nodes. The host's own running party (say 3600 left) uses the host
// node; the host's ended party (-1) and a guest's party at any time use the invite node.
void ImprovePartyDetailLayer::setPartyMessageNode() {
    const std::string& message = ConfigPartyDetail::getInstance()->getStrDetailTile();
    const std::int64_t left = _sceneParameter->remainTime;
    const std::string hostLine = partytext::format("00296", _sceneParameter->nickname);
    if (left < 0 || !own()) {
        setNodeVisible("_hostCommentNode", false);
        setNodeVisible("_inviteCommentNode", true);
        showBroken(getObjectAs<engine::Label>("_inviteCommentLabel"), message);
        // In the invite node a guest also sees a line with the host's nickname; the host, looking
        // at an ended party, has no need of it.
        if (own())
            setNodeVisible("_hostNameLabel", false);
        else
            setText("_hostNameLabel", hostLine);
        return;
    }
    if (left == 0) return; // the layout's own state
    setNodeVisible("_hostCommentNode", true);
    setNodeVisible("_inviteCommentNode", false);
    showBroken(getObjectAs<engine::Label>("_hostCommentLabel"), message);
}

// The request object is made on first use and kept for the layer's life, since detailReply, the
// info button and the list read their data from it. The ids are filled in before sendTo.
void ImprovePartyDetailLayer::requestPartyDetailApi() {
    if (!_detailRequest) _detailRequest = new ConfigPartyDispDetail();
    _detailRequest->setDelegate(this);
    _detailRequest->welcomePartyId = _sceneParameter->welcomePartyId;
    _detailRequest->welcomePartyAccountId = _sceneParameter->accountId;
    _detailRequest->sendTo(reqpath::ConfigPartyDispDetail::detail, false, false);
}

void ImprovePartyDetailLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    static const replytable::Row<ImprovePartyDetailLayer, const std::string&> kReturning[] = {
        {reqpath::ConfigPartyDispDetail::detail, &ImprovePartyDetailLayer::detailReply},
        {reqpath::ConfigPartyDispComment::comment, &ImprovePartyDetailLayer::commentReply},
    };
    // The path is passed twice: once as the key to look up and once as the handler's argument,
    // which the comment and message handlers need to word an error. A path found in the first
    // table ends here, so the second is searched only for the others.
    if (replytable::dispatch(*this, kReturning, apiPath, apiPath)) return;
    static const replytable::Row<ImprovePartyDetailLayer, const std::string&> kRows[] = {
        {reqpath::ConfigPartyUpdateMessage::updatePartyMessage,
         &ImprovePartyDetailLayer::updatePartyMessageReply},
    };
    replytable::dispatch(*this, kRows, apiPath, apiPath);
}

// The button needs the reply's user card and the list its comments, so both are set here, and the
// cover is lifted only once they are in place.
void ImprovePartyDetailLayer::detailReply(const std::string&) {
    setInfoButton();
    setCommentListNode();
    hideLoadingLayer(0.2f, 0.2f);
}

void ImprovePartyDetailLayer::commentReply(const std::string& apiPath) {
    hideLoadingConnect();
    // Cleared before the result is looked at, so a refused comment frees the buttons just as an
    // accepted one does.
    _sending = false;
    if (_postCommentRequest->getResultCode() != 0) {
        showErrorPopup(apiPath, _postCommentRequest);
        return;
    }
    // After an accepted comment, the popup's button leads back to the previous scene, so the list
    // here is not requested again.
    viewSingleButtonPopup(partytext::lang("00294"), partytext::lang("10001"),
                          engine::CallFunc::create([this] {
                              se("11001");
                              leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
                          }),
                          "");
}

void ImprovePartyDetailLayer::updatePartyMessageReply(const std::string& apiPath) {
    hideLoadingConnect();
    _sending = false;
    // A refused message changes neither the label nor the stored message; the typed text stays in
    // _editingText and is offered again by the editor.
    if (_updateMessageRequest->getResultCode() != 0) {
        showErrorPopup(apiPath, _updateMessageRequest);
        return;
    }
    showBroken(getObjectAs<engine::Label>("_hostCommentLabel"), _editingText);
    // The stored message follows the label, so the next entry, which reads it from there, shows
    // the new text.
    ConfigPartyDetail::getInstance()->setStrDetailTile(_editingText);
}

void ImprovePartyDetailLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<ImprovePartyDetailLayer> kRows[] = {
        {reqpath::ConfigPartyDispComment::comment, &ImprovePartyDetailLayer::commentFailed},
        {reqpath::ConfigPartyUpdateMessage::updatePartyMessage, &ImprovePartyDetailLayer::commentFailed},
    };
    // Runs before the base class handles the error, so the failure is already marked if a popup
    // opened by that handling is closed.
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Hides the connecting display but leaves _sending set: whether the send is over or being retried
// is known only when the popup closes, so popupCompleteClose decides.
void ImprovePartyDetailLayer::commentFailed() {
    hideLoadingConnect();
    _sendFailed = true;
}

void ImprovePartyDetailLayer::popupCompleteClose() {
    PelmoraCoreLayer::popupCompleteClose();
    if (!_sendFailed) return;
    // Cleared at once, so a popup closed later for another reason does not take this branch, and a
    // retry that fails again can set it anew.
    _sendFailed = false;
    // Closed by its retry the send is on its way again (the request layer holds its lock);
    // otherwise it has ended: the buttons and the way back are free again, which a flag left
    // set would keep dead until the screen is left.
    if (ApplicationManager::getInstance()->isLocked())
        showLoadingConnect();
    else
        _sending = false;
}

void ImprovePartyDetailLayer::showErrorPopup(const std::string& path, ConfigBase* request) {
    viewSingleButtonPopup(partytext::lang("00292"),
                          getApiErrorMsg(path, request->getResultCode(), request->getErrorCode()),
                          partytext::lang("10001"), engine::CallFunc::create([this] {
                              se("11001");
                              hidePopup(false);
                          }),
                          "ivalid comment", _color3BMain);
}

// Runs after the detail reply, because the card comes from it. A card without a user card id hides
// the button for everyone. Beyond that, a host loses it when the time left is negative, and a
// guest when the card's archive view type is 2. A host with a valid card and 0 left therefore
// still has it.
void ImprovePartyDetailLayer::setInfoButton() {
    auto* button = getObject("_princeInfoButton");
    if (!button) return;
    button->setVisible(true);
    const TUserCard& card = _detailRequest->getTUserCard();
    bool hidden = card.userCardId == 0;
    if (own())
        hidden = hidden || _sceneParameter->remainTime < 0;
    else
        hidden = hidden || MCardDao::selectById(card.cardId).archiveViewType == 2;
    if (hidden) {
        button->setVisible(false);
        return;
    }
    // Copied by value because the reference above points into the request's data, while the
    // callback runs later, at a tap.
    const TUserCard copy = card;
    const bool invited = !own();
    _callbackInfoButton = [this, copy, invited] {
        // Disabled before anything else so that further taps do not start a second exit while this
        // one is under way.
        if (auto* info = getObjectAs<engine::ControlButton>("_princeInfoButton")) info->setEnabled(false);
        se("11001");
        PrinceDetailLayerParameter detail;
        // Another player's prince is addressed by account and user card together; the viewer's own
        // needs the user card id alone.
        if (invited) {
            detail.dispType = PrinceDetailLayerParameter::kDispOthersPrince;
            detail.targetId = copy.accountId;
            detail.subTargetId = copy.userCardId;
        } else if (copy.userCardId != 0) {
            detail.dispType = PrinceDetailLayerParameter::kDispOwnPrince;
            detail.targetId = copy.userCardId;
        } else {
            detail.dispType = PrinceDetailLayerParameter::kDispCardPreview;
            detail.targetId = copy.cardId;
        }
        leave([detail] { ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_DETAIL, detail); });
    };
}

// The comment button is for a guest whose join type is not 2 while time is left; join type 2 shows
// the already-commented node instead. With join type 1, a time of 500 shows the button, and 0
// hides it but still uses the not-commented list area. With -1 neither area applies and the frame
// stays where the layout put it.
void ImprovePartyDetailLayer::setCommentListNode() {
    const bool invited = !own();
    const int joinType = _sceneParameter->joinType;
    const std::int64_t left = _sceneParameter->remainTime;
    setNodeVisible("_commentButtonNode", invited && joinType != 2 && left > 0);
    setNodeVisible("_alreadyCommentNode", invited && joinType == 2);
    engine::Node* frame = getObject("_commonListboxNode");
    if (invited && frame) {
        engine::Node* target = nullptr;
        if (joinType == 2)
            target = getObject("_alreadyCommentListboxNode");
        else if (left >= 0)
            target = getObject("_notCommentListboxNode");
        if (target) {
            // The frame takes over position and size before the list is created, because the list
            // below is built with the frame's content size.
            frame->setPosition(target->getPosition());
            frame->setContentSize(target->getContentSize());
        }
    }
    // Works on a copy of the reply's rows, each given the party's remaining time, which is the
    // same for the whole list.
    std::vector<PartyCommentDto> rows = _detailRequest->getPartyCommentDtoList();
    for (PartyCommentDto& row : rows)
        row.remainTime = left;
    if (rows.empty()) {
        // For the host an empty list is explained with text 00290. Its node was hidden a few lines
        // up, as it is for any own party, so it has to be shown again here.
        if (!invited) {
            setText("_descLabel", partytext::lang("00290"));
            setNodeVisible("_alreadyCommentNode", true);
        }
        return;
    }
    // The list is built once; a later reply leaves the existing one as it is.
    if (!frame || _commentListView) return;
    _commentListView = ListboxView<PartyCommentDto>::create(frame->getContentSize());
    if (!_commentListView) return;
    _commentListView->setCellLoader(
        []() -> ListboxCell<PartyCommentDto>* { return ImprovePartyCommentListCellNode::createFromFile(); });
    // Loader, rows and cell count are all set before reloadData, which builds the list from them.
    _commentListView->setRows(rows);
    _commentListView->setCellCount(static_cast<long long>(rows.size()));
    _commentListView->reloadData();
    // Kept hidden while it is attached and its scroll bar decided; showList then brings it in
    // complete.
    _commentListView->setListVisible(false);
    frame->addChild(_commentListView);
    _commentListView->setScrollBarVisible(_commentListView->isNeedScrollBar());
    _commentListView->showList();
}

// The three button handlers forward to stored functions, so a tap before the matching setup has
// run does nothing. The info function stays empty when setInfoButton hid its button.
void ImprovePartyDetailLayer::onClickedInfoButton(engine::Ref*, unsigned int) {
    if (_callbackInfoButton) _callbackInfoButton();
}

void ImprovePartyDetailLayer::onClickedEditCommentButton(engine::Ref*, unsigned int) {
    if (_callbackEditCommentButton) _callbackEditCommentButton();
}

void ImprovePartyDetailLayer::onClickedCommentButton(engine::Ref*, unsigned int) {
    se("11001");
    if (_callbackCommentButton) _callbackCommentButton();
}

// Takes the id of a text, not the text itself; used when the input check refuses what was typed.
// Its button only closes the popup, so the viewer stays on the screen.
void ImprovePartyDetailLayer::showCheckPopup(const char* message) {
    viewSingleButtonPopup(partytext::lang(message), partytext::lang("10001"),
                          engine::CallFunc::create([this] {
                              se("11001");
                              hidePopup(false);
                          }),
                          "");
}

// Does the part common to both editors: creation, name and Cancel. The caller still has to set the
// OK callback and the message, open the popup and add it to the layer, and must expect null when
// it could not be created.
ImprovePartyEditCommentPopup* ImprovePartyDetailLayer::openEditPopup(int editType) {
    auto* edit = ImprovePartyEditCommentPopup::createFromFile(
        static_cast<ImprovePartyEditCommentPopup::EDIT_TYPE>(editType));
    if (!edit) return nullptr;
    edit->setName(kEditPopupName);
    // Cancel keeps what was typed for the next opening.
    edit->setCallbackOnCancel([this, edit] {
        se("11002");
        _editingText = edit->getMessage();
        // The name is dropped before closing begins. The guards and the back key look popups up by
        // name, so one that is on its way out no longer blocks a new one or catches the key.
        edit->setName("");
        edit->close();
    });
    return edit;
}

// Stores the guest's path: edit, confirm, check, post. Cancelling the confirmation calls this same
// function again, which reopens the editor with the text typed so far.
void ImprovePartyDetailLayer::setCommentButton() {
    _callbackCommentButton = [this] {
        // Refuses to start while a send is open, the screen is leaving, or either popup of this
        // path is still up, so repeated taps do not stack editors.
        if (_sending || isLeaving() || getChildByName(kEditPopupName) || getChildByName(kConfirmPopupName))
            return;
        auto* edit = openEditPopup(ImprovePartyEditCommentPopup::EDIT_TYPE_COMMENT);
        if (!edit) return;
        edit->setCallbackOnOk([this, edit] {
            se("11001");
            // Read before the popup closes; from here on the confirmation, the check and the
            // request all use this copy.
            _editingText = edit->getMessage();
            edit->setName("");
            edit->close();
            auto* confirm = ImprovePartyConfirmCommentPopup::createFromFile();
            if (!confirm) return;
            confirm->setName(kConfirmPopupName);
            confirm->setDispData(_editingText);
            confirm->setCallbackOnCancel([this, confirm] {
                se("11002");
                // Has to come before the function is called again below, since the guard there
                // would find the confirmation by its name and refuse.
                confirm->setName("");
                confirm->close();
                if (_callbackCommentButton) _callbackCommentButton();
            });
            // Answers once: the post goes out a single time however often OK is tapped.
            auto answered = std::make_shared<bool>(false);
            confirm->setCallbackOnOk([this, confirm, answered] {
                // The flag is held through a shared pointer, so every copy of this callback sees
                // the first answer.
                if (*answered) return;
                *answered = true;
                if (auto* ok = dynamic_cast<engine::ControlButton*>(confirm->getObject("_okButton")))
                    ok->setEnabled(false);
                se("11001");
                confirm->setName("");
                confirm->close();
                // Checked only after the confirmation. Results 1 and 2 each have their own refusal
                // text and any other result is posted. Refused text remains in _editingText, so
                // the next tap on the button brings it back for correction.
                const int check = PartsBaseReader::Dastrel_CheckInputString(_editingText.c_str(), 256);
                if (check == 1) {
                    showCheckPopup("10258");
                } else if (check == 2) {
                    showCheckPopup("10259");
                } else {
                    requestPartyPostCommentApi();
                }
            });
            confirm->open();
            addChild(confirm, kPopupZOrder);
        });
        edit->setMessage(_editingText);
        edit->open();
        addChild(edit, kPopupZOrder);
    };
}

// Stores the host's path, which has no confirmation step. The check runs while the editor is still
// open.
void ImprovePartyDetailLayer::setEditCommentButton() {
    _callbackEditCommentButton = [this] {
        if (_sending || isLeaving() || getChildByName(kEditPopupName)) return;
        se("11001");
        auto* edit = openEditPopup(ImprovePartyEditCommentPopup::EDIT_TYPE_MESSAGE);
        if (!edit) return;
        edit->setCallbackOnOk([this, edit] {
            // A send already under way makes further taps on OK do nothing.
            if (_sending) return;
            se("11001");
            _editingText = edit->getMessage();
            const int check = PartsBaseReader::Dastrel_CheckInputString(_editingText.c_str(), 256);
            if (check == 1) {
                showCheckPopup("10256");
            } else if (check == 2) {
                showCheckPopup("10257");
            } else {
                // Only accepted text closes the editor; after a refusal it stays open under the
                // popup with the typed text in it.
                requestPartyUpdateMessageApi();
                edit->setName("");
                edit->close();
            }
        });
        edit->setMessage(_editingText);
        edit->open();
        addChild(edit, kPopupZOrder);
    };
}

void ImprovePartyDetailLayer::requestPartyPostCommentApi() {
    if (_sending) return;
    // Set before sendTo, because the reply handler clears it; setting it afterwards could undo
    // that and leave the buttons dead.
    _sending = true;
    showLoadingConnect();
    if (!_postCommentRequest) _postCommentRequest = new ConfigPartyDispComment();
    _postCommentRequest->welcomePartyId = _sceneParameter->welcomePartyId;
    _postCommentRequest->partyComment = _editingText;
    _postCommentRequest->setDelegate(this);
    _postCommentRequest->sendTo(reqpath::ConfigPartyDispComment::comment, false, false);
}

void ImprovePartyDetailLayer::requestPartyUpdateMessageApi() {
    if (_sending) return;
    _sending = true;
    showLoadingConnect();
    // Unlike the comment request, which has fields of its own, this one takes its content as a
    // map. The party id goes in as decimal text, so 42 is sent as "42".
    engine::ValueMap body;
    body["partyMessage"] = engine::Value(_editingText);
    body["welcomePartyId"] =
        engine::Value(std::to_string(static_cast<long long>(_sceneParameter->welcomePartyId)));
    if (!_updateMessageRequest) _updateMessageRequest = new ConfigPartyUpdateMessage();
    _updateMessageRequest->setSendValueMap(body);
    _updateMessageRequest->setDelegate(this);
    _updateMessageRequest->sendTo(reqpath::ConfigPartyUpdateMessage::updatePartyMessage, false, false);
}

bool ImprovePartyDetailLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch)
        showParticle("pelmora/images/effects/particles/particle_deleff_coin.plist", touch->getLocation(),
                     nullptr);
    // Declines the touch after drawing the particle, so the effect does not keep the touch from
    // the buttons and the list.
    return false;
}

// Answers the innermost step first: editor, confirmation, one-button popup, then the screen
// itself. The two named popups are asked to cancel instead of being closed here, so the typed text
// is kept and a cancelled confirmation returns to the editor.
void ImprovePartyDetailLayer::keyBackClicked(engine::Event*) {
    if (auto* edit = dynamic_cast<ImprovePartyEditCommentPopup*>(getChildByName(kEditPopupName))) {
        edit->invokeCancelButton();
        return;
    }
    if (auto* confirm = dynamic_cast<ImprovePartyConfirmCommentPopup*>(getChildByName(kConfirmPopupName))) {
        confirm->invokeCancelButton();
        return;
    }
    // An open one-button popup is answered as its button would be: the comment's success
    // popup then leaves the screen, as it does when tapped.
    if (PelmoraPopupBase* popup = getCurrentPopup();
        popup && popup->isOpen() && popup->getButtonLabels().size() == 1) {
        popup->execSingleButtonPressed();
        return;
    }
    pressedBack(nullptr);
}
