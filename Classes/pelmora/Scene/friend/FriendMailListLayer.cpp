/*
 * Lets the player collect mail addresses and opens a mail link that invites them all. Addresses
 * arrive through a callback slot in MailInterface, are checked and stored in _addressList, and the
 * table draws its rows from that list. Sending joins the list into one mailto link with the invite
 * text as its body. Leaving takes two steps: a menu choice or the back key starts hiding the
 * caption, and the scene changes once the caption reports that it has gone. The callback slot is
 * shared by the whole program, so the layer clears it when it is created and when it is destroyed.
 */
#include "Classes/pelmora/Scene/friend/FriendMailListLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigFriendInviteShow.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;
} // namespace

namespace friendmail {
// The picked address goes into the link as it is: one holding "?", "&", "=", "#", ",", "%",
// spaces or control characters would add its own subject, body or recipients to it (or
// smuggle them in encoded), outside input changing the link, so it is refused.
bool isAcceptableAddress(const std::string& address) {
    if (address.empty()) return false;
    // The bytes are read as unsigned: where char is signed, a byte above 0x7f would be negative,
    // fall under the 0x20 test and refuse addresses with UTF-8 letters.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f || c == '?' || c == '&' || c == '=' || c == '#' || c == ',' || c == '%')
            return false;
    return true;
}

// The first address becomes the visible recipient and the others go into bcc, hidden from each
// other: a, b and c give "mailto:a?subject=&body=...&bcc=b,c". Only the body is encoded, so the
// addresses must have passed isAcceptableAddress.
std::string mailtoLink(const std::vector<std::string>& addresses, const std::string& body) {
    if (addresses.empty()) return "";
    std::string link = "mailto:" + addresses.front() + "?subject=&body=" + StrUtil::urlencode(body);
    std::string bcc;
    // Starts at 1 because the first address is already in the link. With a single address bcc
    // stays empty and its parameter is left out.
    for (std::size_t i = 1; i < addresses.size(); ++i)
        bcc += (bcc.empty() ? "" : ",") + addresses[i];
    if (!bcc.empty()) link += "&bcc=" + bcc;
    return link;
}
} // namespace friendmail

FriendMailListLayer* FriendMailListLayer::create() {
    return engine::createAutoreleased<FriendMailListLayer>();
}

// Drops a callback an earlier screen may have left in the shared slot; onEnter sets this layer's
// own.
FriendMailListLayer::FriendMailListLayer() {
    MailInterface::_callbackUpdateAdress = nullptr;
}

FriendMailListLayer::~FriendMailListLayer() {
    // A pick that comes back after the screen has gone finds nobody.
    MailInterface::_callbackUpdateAdress = nullptr;
    // The table holds plain pointers to this layer as its data source and delegate. It may live a
    // little longer than the layer, so both are cleared before it could call back into a destroyed
    // object.
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
}

bool FriendMailListLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler FriendMailListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<FriendMailListLayer> kButtons[] = {
        {"btnEvent:", &FriendMailListLayer::btnEvent},
    };
    // Names meant for another target are not resolved here, so a handler of this class is not
    // bound to a foreign object.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void FriendMailListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Choosing a menu entry only records the scene and hides the caption; notifyCaptionEndComplete
    // makes the change when the caption is gone.
    auto onMenu = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0, 0, onMenu);
    showStatusBar(true, 0, 0.2f, onMenu, true);
    setCaption(SCENE_FRIEND_MAIL_LIST, true, this);
    // Asks for the address list each time the layer is entered, without waiting for the add
    // button.
    MailInterface::showAdressList();
    MailInterface::_callbackUpdateAdress = [this](const char* name, const char* secondName,
                                                  const char* address) {
        selectAddress(name, secondName, address);
    };
    // The table is built now but kept hidden until the transition ends and showList reveals it.
    createTableView();
}

void FriendMailListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
}

// Runs the step about 0.1 seconds later as an action of this layer, so it happens outside the
// picker's callback and belongs to the layer's own running actions.
void FriendMailListLayer::later(std::function<void()> step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                       engine::CallFunc::create(std::move(step)), nullptr));
}

// Takes one picked contact. Each of the three pointers may be null and is then read as an empty
// text.
void FriendMailListLayer::selectAddress(const char* name, const char* secondName, const char* address) {
    const std::string first = name ? name : "";
    const std::string second = secondName ? secondName : "";
    const std::string mail = address ? address : "";
    // An empty address brings up the same popup as a refused one, but only the refused one is
    // logged, and the log line does not contain the address.
    if (!friendmail::isAcceptableAddress(mail)) {
        if (!mail.empty())
            engine::log(engine::LogLevel::Warn,
                        "FriendMailListLayer: an address that is no plain address is left out");
        later([this] { dispAddressError(); });
        return;
    }
    // A contact with neither name is dropped without a message.
    if (first.empty() && second.empty()) return;
    // The names "A" and "B" are shown as "A B"; with no second name it is just "A", without a
    // trailing space.
    const std::string shown = second.empty() ? first : first + " " + second;
    const auto entry = std::make_pair(shown, mail);
    // An entry counts as a duplicate only if shown name and address both match, so one address
    // under two names gives two rows.
    if (std::find(_addressList.begin(), _addressList.end(), entry) != _addressList.end()) return;
    _addressList.push_back(entry);
    later([this] { updateAddressList(); });
}

void FriendMailListLayer::dispAddressError() {
    viewSingleButtonPopup("", lang("00558"), lang("10001"),
                          engine::CallFunc::create([this] { hidePopup(false); }), "", _color3BMain);
}

void FriendMailListLayer::updateAddressList() {
    if (_tableView) _tableView->reloadData();
}

void FriendMailListLayer::createTableView() {
    // onEnter can run more than once for the same layer; the table made the first time is kept.
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* position = getObject("node_position");
    if (!scroll || !position) {
        engine::log(engine::LogLevel::Error,
                    "FriendMailListLayer: the layout has no node_scroll or node_position");
        return;
    }
    engine::Size size = scroll->getContentSize();
    // Gives the list the height the real layout has beyond its scroll area: with node_base at 900,
    // node_baseScroll at 600 and a scroll node of 500, the table is 500 + 300 = 800 high.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll");
    _tableView = PelmoraTableView::create(this, size);
    _tableView->setDelegate(this);
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setPosition(engine::Vec2(0, scroll->getPositionY()));
    _tableView->setName("FriendMailListTable");
    position->addChild(_tableView);
    _tableView->reloadData();
    _tableView->setVisible(false);
    if (_tableView->getContentOffset().y < 0) {
        _scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (_scrollBar) {
            position->addChild(_scrollBar);
            _scrollBar->init(_tableView, 0);
            _scrollBar->setPosition(
                engine::Vec2(_tableView->getPositionX() + size.width - 5, _tableView->getPositionY()));
        }
    }
}

void FriendMailListLayer::showList() {
    if (!_tableView) return;
    _tableView->showListItem();
    _tableView->setVisible(true);
}

void FriendMailListLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

void FriendMailListLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

engine::Size FriendMailListLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(305, 80);
}

ssize_t FriendMailListLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_addressList.size());
}

// Reuses a cell where it can. The row's content is a FriendMailListItem inside the cell, found
// again by its tag, so everything that depends on the row must be set anew on each call.
engine::TableViewCell* FriendMailListLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    FriendMailListItem* item = nullptr;
    if (cell) {
        item = dynamic_cast<FriendMailListItem*>(cell->getChildByTag(kItemTag));
        if (!item) return cell;
    } else {
        cell = engine::TableViewCell::create();
        item = dynamic_cast<FriendMailListItem*>(PartsBase::loadUI(FriendMailListItem::kLayout));
        // If the layout cannot be loaded, the cell is returned empty: the table still gets a valid
        // cell, and the row is blank.
        if (!item) return cell;
        item->setTag(kItemTag);
        cell->addChild(item);
    }
    item->setPositionX((table->getViewSize().width - item->getContentSize().width) / 2);
    // An index outside the list hides the item instead of reading past the end.
    if (idx < 0 || static_cast<std::size_t>(idx) >= _addressList.size()) {
        item->setVisible(false);
        return cell;
    }
    // A reused item may have been hidden for such an index, so it has to be shown again.
    item->setVisible(true);
    const auto& entry = _addressList[static_cast<std::size_t>(idx)];
    item->setDispData(entry.first, entry.second, static_cast<int>(idx));
    // The row number is asked of the item when the button is pressed, so a reused item reports the
    // row it shows at that moment.
    item->setCallbackOnDel([this](FriendMailListItem* shown) { confirmRemove(shown->getIdx()); });
    return cell;
}

void FriendMailListLayer::confirmRemove(int index) {
    viewDoubleButtonPopup(lang("00559"), lang("00560"), engine::CallFunc::create([this] {
                              play("11002");
                              hidePopup(false);
                          }),
                          lang("00561"), engine::CallFunc::create([this, index] {
                              // The index was taken when the popup opened and is checked again
                              // now, because the list may have become shorter since. The erase
                              // comes before the reload, so the rows below move up with new
                              // numbers.
                              if (index >= 0 && static_cast<std::size_t>(index) < _addressList.size())
                                  _addressList.erase(_addressList.begin() + index);
                              updateAddressList();
                              play("11001");
                              hidePopup(false);
                          }),
                          "");
}

// Only the addresses go into the link; the shown names stay on the screen. The invite code and the
// app's short link fill "00562" in that order.
std::string FriendMailListLayer::buildMailLink() const {
    std::vector<std::string> addresses;
    for (const auto& entry : _addressList)
        addresses.push_back(entry.second);
    const std::string body =
        PelmoraFormat::format(lang("00562"), ConfigFriendInviteShow::getInstance()->getInviteCd(),
                              PelmoraAppConfig::getAsString(APP_CONFIG_APP_SHORT_URL_ANDROID, ""));
    return friendmail::mailtoLink(addresses, body);
}

void FriendMailListLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    // Once the scene change has begun, presses are ignored, so no picker or mail opens over a
    // screen that is leaving.
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    play("11001");
    if (button->getName() == "btn_add") {
        MailInterface::showAdressList();
    } else if (button->getName() == "btn_send") {
        // With no address chosen the press is heard but opens nothing.
        if (_addressList.empty()) return;
        ReviewInterface::openWebView(buildMailLink().c_str());
    }
}

// Leaves _nextSceneType as it is. While that is SCENE_LAST, the end of the caption leads back to
// the previous scene.
void FriendMailListLayer::pressedBack(Caption*) {
    play("11002");
    hideCaption();
    hideList();
}

void FriendMailListLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void FriendMailListLayer::notifyCaptionEndComplete(Caption*) {
    // The first call sets the flag and any later one stops here, so the scene is changed only
    // once.
    if (getIsMovePage()) return;
    setIsMovePage(true);
    if (_nextSceneType == SCENE_LAST)
        ApplicationManager::getInstance()->changePreviousScene();
    else
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(static_cast<PelmoraSceneType>(_nextSceneType), nullptr));
}
