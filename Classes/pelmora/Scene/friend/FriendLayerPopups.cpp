// The friend screen's search page and its popups: apply, answer, remove, the request
// settings and another player's supporters.
#include "Classes/pelmora/Scene/friend/FriendLayer.h"

#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigFriendChangeSwitch.h"
#include "Classes/pelmora/Config/ConfigFriendList.h"
#include "Classes/pelmora/Config/ConfigFriendSearch.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/friend/FriendApplicationPopup.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/friend/FriendSearch.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace {

// The search page and the result cell share this z-order, so both are placed in the same layer of
// the screen.
constexpr int kSearchZOrder = 100;

} // namespace

namespace {

// Marks the popup that asks for an answer to a request. onTouchPopup acts on a popup with this
// name only, so a tap beside any other popup is not taken here.
constexpr const char* kRequestPopupName = "friend-request";

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;
} // namespace

// Nothing is replaced, whatever the name says: the text is left as it is and the result tells
// whether isAllDigits accepts it. searchPressed uses it to refuse input before sending.
bool FriendLayer::replace_all_string(std::string text) {
    return friendlayer::isAllDigits(text);
}

// ---- the search page

void FriendLayer::showSearchPage() {
    if (_infoLabel) _infoLabel->setVisible(false);
    if (_grayNode) _grayNode->setVisible(true);
    // The cast gives null when the layout cannot be loaded or is of another type. The page is then
    // not added, and _searchPage stays null, which the other search methods check for.
    _searchPage = dynamic_cast<FriendSearch*>(PartsBase::loadUI(FriendSearch::kLayout));
    if (!_searchPage) {
        engine::log(engine::LogLevel::Error, "FriendLayer: %s cannot be read", FriendSearch::kLayout);
        return;
    }
    const float width = engine::Director::getInstance()->getWinSize().width;
    // Centres the page: in a window 640 wide, a page 600 wide gets x = (640 - 600) * 0.5 = 20.
    _searchPage->setPositionX((width - _searchPage->getContentSize().width) * 0.5f);
    addChild(_searchPage, kSearchZOrder);
    _searchPage->setDispData();
    _searchPage->setCallbackSearch([this](FriendSearch*) { searchPressed(); });
    _searchPage->setCallbackReset([this](FriendSearch*) {
        play("11002");
        resetNodeSearch();
    });
    _searchPage->setCallbackOnCopy([this](FriendSearch*) {
        // The own id is turned into text once and used twice, for the clipboard and for the popup,
        // so the player sees exactly what was copied.
        const std::string own = std::to_string(PlatformUtils::getAccountId<long long>());
        ReviewInterface::copyToClipBorad(own);
        viewSingleButtonPopup(own, lang("00549"), lang("10001"), engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "", _color3BMain);
    });
    _searchPage->setCallbackReview([](FriendSearch*) {
        ReviewInterface::openWebView(
            PelmoraAppConfig::getAsString(APP_CONFIG_APP_SHORT_URL_ANDROID, "").c_str());
    });
    _searchPage->setCallbackOnSwitch([this](FriendSearch* page) {
        // Flips between 0 and 1. In state 0 the result cell is visible and the label is "00516";
        // in state 1 the cell is hidden, not removed, and the label is "00517".
        _searchSwitchState = _searchSwitchState == 0 ? 1 : 0;
        if (_searchResultCell) _searchResultCell->setVisible(_searchSwitchState == 0);
        page->setText("txt_switch_search", lang(_searchSwitchState == 0 ? "00516" : "00517"));
    });
    _searchPage->setReviewVisible(false);
    // A search still on its way keeps its request object.
    if (_searchAccountId != 0 && !_isSearching) {
        // Repeats the last successful search when the page is opened again. _isConnecting is not
        // set, so the rest of the screen stays usable meanwhile; searchReplied therefore has to
        // cope with a reply that comes after a change of tab.
        _isSearching = true;
        if (_friendSearch) _friendSearch->release();
        _friendSearch = nullptr;
        request(_friendSearch)->setSearchAccountId(_searchAccountId);
        // When nothing was sent no reply will clear the flag, so it is taken back here; left set,
        // it would make searchPressed refuse each later search.
        if (!send(_friendSearch, ConfigFriendSearch::API_PATH)) _isSearching = false;
    }
}

// Checks the typed id in a fixed order (own id, search already running, malformed id, same id
// again) and only then sends it. The result arrives in searchReplied.
void FriendLayer::searchPressed() {
    if (_isConnecting || !_searchPage) return;
    _myAccountId = PlatformUtils::getAccountId<long long>();
    engine::EditBox* box = _searchPage->getInputBox();
    if (!box || box->getText().empty()) return;
    const std::string text = box->getText();
    // The own id is told apart by the leading number before the characters are looked at.
    if (friendlayer::leadingNumber(text) == _myAccountId) {
        closePopupAction("00548");
        return;
    }
    if (_isSearching) return;
    std::int64_t id = 0;
    // Past 64 bits the id would name another account: refused as letters are.
    if (!replace_all_string(text) || !friendlayer::parseAccountId(text, id)) {
        viewSingleButtonPopup(lang("10252"), lang("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "");
        // Forgetting both ids means that opening the page again does not repeat the earlier
        // search.
        _searchnewAccountId = 0;
        _searchAccountId = 0;
        return;
    }
    // The id is compared and sent as the 64-bit integer typed, not as a floating-point reading:
    // past 2^53 that rounds, and would search for (and send a request to) another account.
    if (_searchnewAccountId == id) return; // already on its way
    // As an example of the rounding, 9007199254740993 read as a double becomes 9007199254740992,
    // the id of a different account.
    _searchnewAccountId = id;
    _isSearching = true;
    // The former request object is released and its pointer cleared before request() gets the
    // pointer, so the new search does not start from the old one's result.
    if (_friendSearch) _friendSearch->release();
    _friendSearch = nullptr;
    request(_friendSearch)->setSearchAccountId(id);
    // Unlike the repeated search in showSearchPage, a search the player starts holds the whole
    // screen until it is answered.
    _isConnecting = true;
    if (!send(_friendSearch, ConfigFriendSearch::API_PATH)) {
        // A failed send brings no reply, so all three marks are undone here. With
        // _searchnewAccountId left set, pressing search again for the same id would do nothing.
        _isConnecting = false;
        _isSearching = false;
        _searchnewAccountId = 0;
    }
}

// Turns the reply into a result cell. The search marks are cleared before any early return, so an
// error or a reply that is ignored still lets the next search start.
void FriendLayer::searchReplied() {
    _isSearching = false;
    _searchnewAccountId = 0;
    // The search page's own repeated search does not hold the screen: a reply that comes once
    // the player has turned to another tab would lay its result cell over that tab's list.
    if (_friendTypeNow != FRIEND_TYPE_SEARCH || !_searchPage) return;
    // A missing request object counts as code 1 and ends in the error popup, so the code further
    // down can use _friendSearch without checking it again.
    const int code = _friendSearch ? _friendSearch->getResultCode() : 1;
    if (code > 0) {
        showErrorPopup(ConfigFriendSearch::API_PATH, code);
        return;
    }
    // The cell of the previous result goes first, and the pointer is cleared with it: should the
    // new layout fail to load, nothing is left pointing at a removed node.
    if (_searchResultCell) {
        _searchResultCell->removeFromParent();
        _searchResultCell = nullptr;
    }
    _searchResultCell = dynamic_cast<FriendListCell*>(PartsBase::loadUI(FriendListCell::kLayout));
    if (!_searchResultCell) {
        engine::log(engine::LogLevel::Error, "FriendLayer: %s cannot be read", FriendListCell::kLayout);
        return;
    }
    // A copy is taken, and the supporter callback below captures only the id from it. The cell
    // thus does not depend on the request object, which the next search releases.
    const FriendData result = _friendSearch->getSearchResult();
    _searchResultCell->setDispData(result);
    _searchResultCell->setCallbackCell([this](FriendListCell*) { showApplyFriendPopup(); });
    _searchResultCell->setCallbackMotion([this](FriendListCell*) { showApplyFriendPopup(); });
    addChild(_searchResultCell, kSearchZOrder);
    const std::int64_t accountId = result.accountId;
    // The result's own supporter button sounds once it is let through.
    _searchResultCell->setCallbackSupportList([this, accountId](FriendListCell*) {
        if (getChildByName(kSupporterPopupName) || _isConnecting) return;
        play("11001");
        requestSupporters(accountId);
    });
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    engine::Node* anchor = getObject("result_position");
    // The cell is centred and its height is taken off the anchor's y: an anchor at 700 and a cell
    // 120 high give y = 580. Without the anchor the count starts from 0, which gives -120.
    _searchResultCell->setPosition(
        engine::Vec2((width - _searchResultCell->getContentSize().width) * 0.5f,
                     (anchor ? anchor->getPositionY() : 0) - _searchResultCell->getContentSize().height));
    if (_searchPage) {
        // With a result on show, the own id makes room and the reset button appears;
        // resetNodeSearch brings the id and the search button back.
        _searchPage->deleteMyId();
        _searchPage->showSearchResetBtn();
        if (engine::Node* sw = _searchPage->getObject("node_switch_search")) sw->setVisible(false);
    }
    _searchResultCell->setVisible(true);
    if (engine::Node* button = _searchResultCell->getObject("node_btn_cell")) button->setVisible(true);
    // Kept so that showSearchPage can repeat this search the next time the page is opened. It is
    // set only after a result was shown, not when a search is sent.
    _searchAccountId = accountId;
}

// Brings the page back to its state before a search. The result cell is only hidden; searchReplied
// removes it when the next result comes.
void FriendLayer::resetNodeSearch() {
    if (_searchPage) {
        _searchPage->showSearchBtn();
        _searchPage->showMyId();
        if (engine::EditBox* box = _searchPage->getInputBox()) box->setText("");
    }
    if (_searchResultCell) {
        _searchResultCell->setVisible(false);
        if (_searchPage)
            if (engine::Node* sw = _searchPage->getObject("node_switch_search")) sw->setVisible(false);
    }
    // With this at 0, opening the page again sends no search. Clearing the second id lets the same
    // number be typed and searched once more.
    _searchAccountId = 0;
    _searchnewAccountId = 0;
}

// ---- applying

void FriendLayer::showApplyFriendPopup() {
    // The popup needs the search result, so without a request object there is nobody to apply to.
    if (_isConnecting || !_friendSearch) return;
    const FriendData entry = _friendSearch->getSearchResult();
    // The button callback holds its own copy of the entry, so the request goes to the player named
    // in the text even if _friendSearch is replaced while the popup is open.
    viewDoubleButtonPopup(PelmoraFormat::format(lang("00521"), entry.nickName), lang("00522"),
                          engine::CallFunc::create([this] {
                              play("11002");
                              hidePopup(false);
                          }),
                          lang("00523"), engine::CallFunc::create([this, entry] { applyFriend(entry); }), "");
}

// Two local checks come before the request: the player is already in the friend list, or the list
// is full. Either one ends in a message without anything being sent.
void FriendLayer::applyFriend(const FriendData& entry) {
    play("11001");
    hidePopup(false);
    // The popup opened only while no request ran, and being modal it lets none start.
    // Bounded by the list that is read.
    for (const FriendData& known : _friendDataList) {
        if (known.accountId == entry.accountId) {
            closePopupAction("03098");
            return;
        }
    }
    // Without a settings entry yet there is no local limit: the server decides.
    const int count = _friendList ? _friendList->getFriendCount() : 0;
    // The limit itself counts as full: with maxFriend 50, a count of 50 is refused and 49 goes
    // through. Without a friend list the count is 0.
    if (!_settingDataList.empty() && count >= _settingDataList.front().maxFriend) {
        closePopupAction("00520");
        return;
    }
    // The flag goes up before the send and comes down at once if the send fails, since no reply
    // would then lower it. The other requests of this screen follow the same pattern.
    request(_friendApproach)->setAccountId(entry.accountId);
    _isConnecting = true;
    if (!send(_friendApproach, ConfigFriendApproach::API_PATH)) _isConnecting = false;
}

// ---- answering a request

void FriendLayer::showResponsePopup(const FriendData& entry) {
    // Approving sends at once, while rejecting first opens a second popup to confirm. Each
    // callback captures the entry by value, because they run long after this method has returned
    // and its reference may have ended.
    if (_isConnecting) return;
    auto approve = [this, entry] {
        play("11001");
        hidePopup(false);
        request(_friendAgree)->setAccountId(entry.accountId);
        _isConnecting = true;
        if (!send(_friendAgree, ConfigFriendAgree::API_PATH)) _isConnecting = false;
    };
    auto reject = [this, entry] {
        play("11002");
        hidePopup(false);
        // Cancelling here closes the confirmation without sending anything, so the request stays
        // unanswered. Only the "00523" button sends the refusal.
        viewDoubleButtonPopup(lang("00552"), lang("00522"), engine::CallFunc::create([this] {
                                  play("11002");
                                  hidePopup(false);
                              }),
                              lang("00523"), engine::CallFunc::create([this, entry] {
                                  play("11001");
                                  hidePopup(false);
                                  request(_friendNotAgree)->setAccountId(entry.accountId);
                                  _isConnecting = true;
                                  if (!send(_friendNotAgree, ConfigFriendNotAgree::API_PATH))
                                      _isConnecting = false;
                              }),
                              "");
    };
    viewDoubleButtonPopup(PelmoraFormat::format(lang("00555"), entry.nickName), lang("00556"),
                          engine::CallFunc::create(reject), lang("00557"), engine::CallFunc::create(approve),
                          kRequestPopupName);
    // The name is compared again so that the touch handler is attached only if the popup just
    // asked for really is the current one.
    if (currentPopup && currentPopup->getName() == kRequestPopupName)
        currentPopup->takeTouchesWith(
            [this](engine::Touch* touch, engine::Event* event) { return onTouchPopup(touch, event); });
}

// Lets a tap outside the frame dismiss the answer popup. Nothing is sent, so the request is
// neither approved nor rejected and can be answered later.
bool FriendLayer::onTouchPopup(engine::Touch* touch, engine::Event*) {
    if (!currentPopup || !currentPopup->isOpen() || currentPopup->getName() != kRequestPopupName)
        return false;
    // A touch inside the frame returns false and is not used up here; true is returned only when
    // the touch closed the popup.
    if (!currentPopup->isTouchedOutOfFrame(touch)) return false;
    hidePopup(false);
    play("11002");
    return true;
}

// ---- removing a friend

void FriendLayer::confirmRemove(const FriendData& entry) {
    // One removal at a time: a second would race on the target.
    if (_isConnecting) return;
    play("11001");
    // A friend without a supporter record shows its own rank.
    const int level = entry.supportInfo ? entry.supportInfo->rank : entry.rank;
    // The text takes the nickname first and the level second, so "01056" must hold its places in
    // that order.
    viewDoubleButtonPopup(PelmoraFormat::format(lang("01056"), entry.nickName, level), lang("01057"),
                          engine::CallFunc::create([this] {
                              play("11002");
                              hidePopup(false);
                          }),
                          lang("01058"), engine::CallFunc::create([this, entry] {
                              play("11001");
                              hidePopup(false);
                              // Opened only while no request ran; the modal popup lets none start.
                              _dissolveTarget = entry;
                              // dissolveReplied is given only a code, so the target stored above
                              // is how it knows whom to take off the list. A fresh request object
                              // also keeps an earlier removal's error code from being read for
                              // this one.
                              if (_friendDissolve) _friendDissolve->release();
                              _friendDissolve = nullptr;
                              request(_friendDissolve)->setAccountId(entry.accountId);
                              _isConnecting = true;
                              if (!send(_friendDissolve, ConfigFriendDissolve::API_PATH))
                                  _isConnecting = false;
                          }),
                          "");
}

// Handles three cases: 0 removes the friend locally, a code above 0 shows this screen's own error
// text, and one below 0 shows the common one. Each path lowers _isConnecting, so the screen can be
// used again.
void FriendLayer::dissolveReplied(int code) {
    // Only a removal the server made is made here too: a refusal shown as done would report a
    // failure as success. A code below 0 has no text of this screen, so the common one says it.
    if (code != 0) {
        _isConnecting = false;
        if (code > 0) {
            showErrorPopup(ConfigFriendDissolve::API_PATH, code);
        } else {
            // The common message also takes the request's own error code; 0 stands in when there
            // is no request object.
            const int errorCode = _friendDissolve ? _friendDissolve->getErrorCode() : 0;
            viewSingleButtonPopup(getApiErrorMsg(ConfigFriendDissolve::API_PATH, code, errorCode),
                                  lang("10001"), engine::CallFunc::create([this] { hidePopup(false); }), "");
        }
        return;
    }
    // The removal is applied with the reply, and "01049" only tells of it: the back key closes
    // that popup without its button, which would leave the removed friend listed and the screen
    // busy (every button dead) for the rest of the visit.
    if (_friendList) _friendList->eraseFriendList(_dissolveTarget);
    // Runs after the erase, so the list is rebuilt without the removed friend.
    refreshList();
    _isConnecting = false;
    viewSingleButtonPopup(lang("01049"), lang("10001"), engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                          }),
                          "");
}

// ---- another player's supporters

void FriendLayer::requestSupporters(std::int64_t accountId) {
    // The popup is found by its name among this layer's children, so a second request is refused
    // both while one is running and while its popup is still open.
    if (getChildByName(kSupporterPopupName) || _isConnecting) return;
    _isConnecting = true;
    sendOthersAttributeSupportApi(static_cast<long>(accountId));
}

// Expects the caller to have raised _isConnecting, as requestSupporters does; here it is only
// lowered again when the send fails.
void FriendLayer::sendOthersAttributeSupportApi(long accountId) {
    request(_othersAttributeSupport)->otherAccountId = accountId;
    if (!send(_othersAttributeSupport, reqpath::ConfigOthersAttributeSupport::others.c_str()))
        _isConnecting = false;
}

// Builds the popup from the supporter list held by the request object, so it must run after the
// reply has come in.
void FriendLayer::showSupporterInfoPopup() {
    if (!_othersAttributeSupport) return;
    SupporterInfoPopup* popup = SupporterInfoPopup::createPopup(_othersAttributeSupport->getSupporterList());
    if (!popup) return;
    // This is the name requestSupporters looks for. Removing the popup when it closes frees the
    // name, and with it the next request.
    popup->setName(kSupporterPopupName);
    popup->setCallbackOnClosed([](SupporterInfoPopup* p) { p->removeFromParent(); });
    addChild(popup, kSupporterZOrder);
}

// ---- the request settings

void FriendLayer::btnFriendApplicationFunction(engine::Ref* sender, unsigned int event) {
    // Only a finger lifted from a control button counts, inside or outside its bounds; other
    // senders and events are ignored.
    if (!dynamic_cast<engine::ControlButton*>(sender) ||
        (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside))
        return;
    // A popup that is already attached is left as it is, so repeated presses do not stack several
    // of them.
    if (getChildByName(FriendApplicationPopup::kNodeName)) return;
    FriendApplicationPopup* popup = FriendApplicationPopup::createPopup();
    if (!popup) return;
    popup->setName(FriendApplicationPopup::kNodeName);
    // Shared by the yes and no buttons. Both callbacks capture it by copy, since they outlive this
    // local variable.
    auto choose = [this](FriendApplicationPopup* p, bool yes) {
        play("11001");
        p->setYesOrNoValue(yes);
        p->setPopupVisible(true);
        p->setPopupLabel(lang(yes ? "10379" : "10382").c_str());
        // With nothing to answer, the text changes to "10380" or "10383" and the flag makes the
        // inner popup's button just close it, so no request is sent.
        if (!_friendList || _friendList->getFriendUnApprovedList().empty()) {
            _noPendingApplication = true;
            p->setPopupLabel(lang(yes ? "10380" : "10383").c_str());
        }
    };
    popup->setCallbackOnOk([choose](FriendApplicationPopup* p) { choose(p, true); });
    popup->setCallbackOnNo([choose](FriendApplicationPopup* p) { choose(p, false); });
    popup->setCallbackButton([this](FriendApplicationPopup* p) {
        play("11001");
        // A press while a change is on its way makes its sound but sends nothing, so two opposite
        // changes cannot overlap.
        if (_isSwitchChanging) return;
        _isSwitchChanging = true;
        // The stored switch decides what is asked for: a stored 1 sends status 0, a stored 0 or a
        // missing key sends status 1. The stored value itself is not changed here.
        const bool receiving = CNUserDefault::getIntegerForKey(ConfigFriendList::kReceiveSwitchKey, 0) != 0;
        request(_friendChangeSwitch)->setClientStatus(receiving ? 0 : 1);
        p->setOpenOrClose(receiving);
        _isConnecting = true;
        if (!send(_friendChangeSwitch, ConfigFriendChangeSwitch::API_PATH)) {
            // Both flags were raised for this request and both must come down, or the switch would
            // stay dead after a failed send.
            _isConnecting = false;
            _isSwitchChanging = false;
        }
    });
    popup->setCallbackbtnEvent([](FriendApplicationPopup* p) { p->close(); });
    popup->setCallbackPopupButton([this](FriendApplicationPopup* p) {
        if (_noPendingApplication) {
            p->setPopupVisible(false);
            return;
        }
        // The choice is read when the player confirms, not when yes or no was pressed, so the
        // latest stored choice counts.
        const bool yes = CNUserDefault::getIntegerForKey(FriendApplicationPopup::kYesOrNoKey, 0) != 0;
        _isConnecting = true;
        bool sent = false;
        // Id 0 answers every pending request.
        if (yes) {
            request(_friendAgree)->setAccountId(0);
            sent = send(_friendAgree, ConfigFriendAgree::API_PATH);
        } else {
            request(_friendNotAgree)->setAccountId(0);
            sent = send(_friendNotAgree, ConfigFriendNotAgree::API_PATH);
        }
        if (!sent) _isConnecting = false;
        // The popup closes whether or not the send worked; only the flag above depends on that.
        p->close();
    });
    // Cancelling hides just the inner question; the settings popup stays open for another choice.
    popup->setCallbackPopupCanelButton([](FriendApplicationPopup* p) { p->setPopupVisible(false); });
    popup->open();
    popup->show(this);
}
