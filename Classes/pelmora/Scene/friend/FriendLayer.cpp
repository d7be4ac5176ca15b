/*
 * Runs the friend screen, whose friend, unapproved and search tabs share one layout and, for the
 * first two, one table view. Entering asks the server for the friend list; the reply is sorted
 * into _friendDataList, updates the counters and builds the table, and tab, sort and display
 * buttons rebuild it from data already held. Replies arrive in eventConnectionEnd or
 * eventConnectionError, which pick a handler by API path. _isConnecting blocks the buttons while a
 * request runs and must be cleared by whichever path ends it. The chosen tab, sort order, display
 * mode and scroll offsets are static, so they outlast the screen object. Leaving only stores a
 * target scene; the change itself waits for the caption's closing animation.
 */
#include "Classes/pelmora/Scene/friend/FriendLayer.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/Config/ConfigFriendAction.h"
#include "Classes/pelmora/Config/ConfigFriendChangeSwitch.h"
#include "Classes/pelmora/Config/ConfigFriendList.h"
#include "Classes/pelmora/Config/ConfigFriendSearch.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceDetailInfoPopup.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/friend/FriendSearch.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/SectionOverlay.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace {

// keyBackClicked finds the popup among this layer's children by this tag alone, so it has to be
// added under the same number.
constexpr int kPrinceDetailInfoPopupTag = 200;

// The arguments are a cue id, no looping and no delay value; screen sounds go through here so they
// share these settings.
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// A release counts even when the finger has slid off the button. A null sender, or one that is not
// a ControlButton, gives false because the cast yields null.
bool released(engine::Ref* sender, unsigned int event) {
    return dynamic_cast<engine::ControlButton*>(sender) &&
           (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside);
}

// Indexed by the numeric value of SortType, so the order here has to follow that enum.
// sortFriendList falls back to entry 0 for a value outside 0 to 3.
const char* const kSortTexts[] = {"00540", "00541", "00542", "00543"};
} // namespace

namespace friendlayer {
// An empty text gives true, since all_of holds for an empty range; a caller that needs at least
// one digit checks that itself, as parseAccountId does. Only ASCII digits pass, so a sign or a
// space fails.
bool isAllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads digits up to the first other character: "12ab" gives 12, while "ab" and an empty text give
// 0. A number too large for 64 bits becomes INT64_MAX instead of wrapping.
std::int64_t leadingNumber(const std::string& text) {
    constexpr std::int64_t kMax = INT64_MAX;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const int digit = c - '0';
        // Tested before multiplying, because signed overflow is undefined in C++. With value
        // 922337203685477580, digit 7 still fits and gives exactly INT64_MAX; for digit 8 the
        // bound drops to 922337203685477579 and the function returns the maximum.
        if (value > (kMax - digit) / 10) return kMax;
        value = value * 10 + digit;
    }
    return value;
}

// Stricter than leadingNumber: the whole text must be digits and fit 64 bits. On false, id keeps
// its old value, as it is written only after the loop has finished. Leading zeros are accepted, so
// "007" gives 7.
bool parseAccountId(const std::string& text, std::int64_t& id) {
    if (text.empty() || !isAllDigits(text)) return false;
    constexpr std::int64_t kMax = INT64_MAX;
    std::int64_t value = 0;
    for (char c : text) {
        const int digit = c - '0';
        // Refuses where leadingNumber clamps, since a clamped value would name a different account
        // from the one typed.
        if (value > (kMax - digit) / 10) return false;
        value = value * 10 + digit;
    }
    id = value;
    return true;
}
} // namespace friendlayer

// These statics belong to the class, not to one screen object, so a screen built later opens on
// the tab, sort order and display mode last used. The two scroll offsets are kept per tab.
FriendLayer::FRIEND_TYPE FriendLayer::_friendTypeNow = FriendLayer::FRIEND_TYPE_FRIEND;
// Holds 0 or 1; btnSwitch flips it, and the value picks the text of the switch button.
int FriendLayer::_dispType = 0;
FriendLayer::SortType FriendLayer::_sortType = FriendLayer::SORT_TYPE_LAST_PLAY;
std::int64_t FriendLayer::_searchAccountId = 0;
std::int64_t FriendLayer::_searchnewAccountId = 0;
float FriendLayer::_friendScrollOffsetY = 0;
float FriendLayer::_unapprovedScrollOffsetY = 0;

FriendLayer* FriendLayer::create() {
    return engine::createAutoreleased<FriendLayer>();
}

FriendLayer::FriendLayer() = default;

FriendLayer::~FriendLayer() {
    // The table refers back to this object as its data source and delegate. Both are cleared
    // first, so a table that is released later cannot call into a destroyed screen.
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
    // The screen holds one reference to each of these request objects, and a new request member
    // has to be added here to be released.
    engine::Ref* owned[] = {_friendList,     _friendSearch,           _friendApproach,     _friendAgree,
                            _friendNotAgree, _othersAttributeSupport, _friendChangeSwitch, _friendDissolve};
    for (engine::Ref* r : owned) {
        if (!r) continue;
        // A reply may still arrive after the screen is gone, so the delegate is detached. It is
        // cleared only while it points here, which leaves another screen's registration alone.
        if (auto* config = dynamic_cast<ConfigBase*>(r); config && config->getDelegate() == this)
            config->setDelegate(nullptr);
        r->release();
    }
    // This is a shared instance, so it is detached but not released.
    if (ConfigSectionTutorial* tutorial = ConfigSectionTutorial::getInstance())
        tutorial->setDelegate(nullptr);
}

bool FriendLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler FriendLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                        const char* name) {
    // The strings must match the selector names in the layout exactly, including the trailing
    // colon that some of them carry.
    static constexpr handlertable::Button<FriendLayer> kButtons[] = {
        {"btn_sort", &FriendLayer::btnSort},
        {"btnSwitch", &FriendLayer::btnSwitch},
        {"tabFriendEvent:", &FriendLayer::btnFriend},
        {"tabUnapprovedEvent:", &FriendLayer::btnUnapproved},
        {"tabSearchEvent:", &FriendLayer::btnSearch},
        {"btn_FriendApplicationFunction", &FriendLayer::btnFriendApplicationFunction},
    };
    // Selectors meant for another target get null, so this table does not claim them.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Returns false without sending when r is null or not a ConfigBase. The delegate is set before
// sending, so the reply finds this screen. Callers that have already marked the screen busy need
// the result, because no reply comes after a failed send.
bool FriendLayer::send(engine::Ref* r, const char* apiPath) {
    auto* config = dynamic_cast<ConfigBase*>(r);
    if (!config) return false;
    config->setDelegate(this);
    return config->sendTo(apiPath, false, false);
}

// Shows a message without a title whose single button closes it; id is a text key, not the text
// itself.
void FriendLayer::closePopupAction(const char* id) {
    viewSingleButtonPopup(lang(id), lang("10001"), engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                          }),
                          "");
}

// ---- entering and leaving

void FriendLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Shared by the main menu and the status bar. It only stores the target and starts closing the
    // caption; notifyCaptionEndComplete then changes the scene. The input box is disabled so it
    // takes no text in the meantime.
    auto onMenu = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        setSearchInputEnabled(false);
        return true;
    };
    showGlobalMainMenu(true, 0, 0, onMenu);
    showStatusBar(false, 0, 0.2f, onMenu, true);
    setInitialState();
    setCaption(SCENE_FRIEND, true, this);
    _infoLabel = dynamic_cast<engine::Label*>(getObject("txt_info"));
    // Restores the tab used last, before any list has come; the table itself is built by
    // listReply.
    showTab(_friendTypeNow);
    // If the restored tab is the search tab, showTab has just built its page. It stays hidden
    // until the list reply arrives and listReply shows it.
    if (_searchPage && _searchPage->isVisible()) _searchPage->setVisible(false);
    // The reference to an earlier list is given up and the pointer nulled before a new request
    // object is set up, so entering starts from a fresh list.
    if (_friendList) _friendList->release();
    _friendList = nullptr;
    request(_friendList);
    // Not a busy request: a tab chosen before the list comes is built again by its reply.
    send(_friendList, ConfigFriendList::API_PATH);
    showLoadingConnect();
    // Hidden until the number of pending requests is known; showNumData decides afterwards.
    if (engine::Node* badge = getObject("node_unapproved_badge")) badge->setVisible(false);
    if (engine::Node* chat = getObject("_nodeChat")) chat->setVisible(false);
    setText("txt_switch", lang(_dispType == 1 ? "00517" : "00516"));
    CNUserDefault::setIntegerForKey(kFavoriteKey, 1);
}

void FriendLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(kVoiceId).voiceFileId.c_str());
    auto* scenes = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    // Falls back to SCENE_FRIEND when the scene manager is of another type or reports scene 0, so
    // the tutorial checks below have a real scene number.
    const int scene = scenes && scenes->getCurrentPelmoraSceneType() != 0
                          ? scenes->getCurrentPelmoraSceneType()
                          : static_cast<int>(SCENE_FRIEND);
    const ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (state->checkShowSectionTutorial(scene, 0)) {
        // A tutorial not yet started is first reported to the server, and its overlay is added
        // when that reply comes. One already started but unfinished gets its overlay at once.
        if (state->notStartedSectionTutorial(scene, 0))
            ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(scene, this, 0);
        else
            setSectionTutorialParts(0);
    }
    // While this screen's tutorial is unfinished, entering makes no date check.
    if (state->isSectionTutorialFinished(scene, 0)) DateBoundaryLogic::checkChangeDate();
}

// Finishing the messages only hides the window and reports to the server. The overlay node itself
// stays under kTutorialTag until that request ends, and sectionTutorialFinishReply then removes it
// by the tag.
void FriendLayer::setSectionTutorialParts(float) {
    TutorialMessageParts* parts = sectionoverlay::add(this, kTutorialTag, kTutorialZOrder);
    if (!parts) return;
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_FRIEND, this, 0);
    });
    parts->initializeSectionParts(this, SCENE_FRIEND, 0, 0);
}

void FriendLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// Undoes the disabling done when leaving began, in case the search page still exists.
void FriendLayer::onExit() {
    PelmoraCoreLayer::onExit();
    setSearchInputEnabled(true);
}

// Does nothing unless the search tab has built its page, so callers need not know which tab is
// open.
void FriendLayer::setSearchInputEnabled(bool enabled) {
    if (!_searchPage) return;
    if (engine::EditBox* box = _searchPage->getInputBox()) box->setEnabled(enabled);
}

void FriendLayer::pressedBack(Caption*) {
    // Ignored while a request runs or once the scene change has begun.
    if (_isConnecting || _leaving) return;
    play("11002");
    leaveTo(SCENE_TOP_PAGE);
}

// Starts leaving but does not change the scene. The target waits in _nextSceneType until the
// caption has closed, so the closing animations can be seen.
void FriendLayer::leaveTo(int sceneType) {
    _nextSceneType = sceneType;
    hideCaption();
    hideList();
    setSearchInputEnabled(false);
}

void FriendLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// The one place where this screen changes the scene. _leaving lets only the first end of the
// caption animation through, so a repeated notification cannot request a second change.
void FriendLayer::notifyCaptionEndComplete(Caption*) {
    if (_leaving) return;
    _leaving = true;
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(static_cast<PelmoraSceneType>(_nextSceneType), nullptr));
}

// The key goes to the topmost thing first: an open popup, then the prince detail popup, then the
// other prince popups, and last the screen itself. Each step that handles the key returns, so one
// press closes one layer.
void FriendLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        play("11002");
        return;
    }
    if (auto* info = dynamic_cast<PrinceDetailInfoPopup*>(getChildByTag(kPrinceDetailInfoPopupTag))) {
        info->keyBackClicked();
        return;
    }
    if (passBackKeyToPrincePopups(this, kSupporterPopupName)) return;
    pressedBack(nullptr);
}

// ---- list order and counts

bool FriendLayer::compareByLastPlayTime(const FriendData& a, const FriendData& b) {
    // Newest first. The strict comparison matters: std::stable_sort needs equal entries to compare
    // false both ways.
    return DateUtil::timeValueOf(a.lastPlayTime) > DateUtil::timeValueOf(b.lastPlayTime);
}

// Rank and level put the higher value first, attribute the lower. Any other type calls all entries
// equal, which under a stable sort leaves the order as it was.
bool FriendLayer::compareBySortType(const FriendData& a, const FriendData& b, SortType type) {
    const MCard ca = MCardDao::selectById(a.card.cardId);
    const MCard cb = MCardDao::selectById(b.card.cardId);
    switch (type) {
    case SORT_TYPE_RANK:
        return b.rank < a.rank;
    case SORT_TYPE_ATTRIBUTE:
        return ca.attr < cb.attr;
    case SORT_TYPE_LEVEL:
        return b.card.cardLevel < a.card.cardLevel;
    default:
        return false;
    }
}

// Starts again from the server's order each time and sorts a copy, so earlier sorts have no
// effect; without a list the result is empty. For example, ranks 10, 30, 10 with play times 3, 2,
// 5 become 10 (5), 10 (3), 30 (2) by time, then 30 (2), 10 (5), 10 (3) by rank. The friend tab's
// rows read _friendDataList, so a table on show has to be rebuilt afterwards.
void FriendLayer::sortFriendList(SortType type) {
    _friendDataList = _friendList ? _friendList->getFriendList() : std::vector<FriendData>();
    std::stable_sort(_friendDataList.begin(), _friendDataList.end(), compareByLastPlayTime);
    // Stable: equal keys keep the newest-first order.
    if (type != SORT_TYPE_LAST_PLAY)
        std::stable_sort(
            _friendDataList.begin(), _friendDataList.end(),
            [type](const FriendData& a, const FriendData& b) { return compareBySortType(a, b, type); });
    const int index = type >= 0 && type <= 3 ? static_cast<int>(type) : 0;
    setText("txt_sort", lang(kSortTexts[index]));
}

void FriendLayer::showNumData(ConfigFriendList* list) {
    if (!list) return;
    _settingDataList = list->getSettingList();
    // Before a settings entry has come there is no limit to show.
    const int maxFriend = _settingDataList.empty() ? 0 : _settingDataList.front().maxFriend;
    // Two 32-bit values need at most 11 characters each with sign; with the slash and the
    // terminator that is 24, so the text is never cut.
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", list->getFriendCount(), maxFriend);
    if (engine::Node* label = getObject("txt_friendnum")) label->setVisible(true);
    setText("txt_friendnum", text);
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(getObject("node_unapproved_badge"));
    const int pending = list->getFriendUnApprovedCount();
    // The layout node may be a labelled badge, which also gets the number, or a plain node, which
    // is only shown or hidden.
    if (badge) {
        badge->setVisible(pending != 0);
        if (pending != 0) badge->setLabelNumText(pending, 99);
    } else if (engine::Node* node = getObject("node_unapproved_badge")) {
        node->setVisible(pending != 0);
    }
}

void FriendLayer::btnSort(engine::Ref* sender, unsigned int event) {
    if (!released(sender, event) || _isConnecting) return;
    // Steps through the four orders and wraps, so 3 goes back to 0. Sorting comes before
    // pressedButton because that call rebuilds the table from the sorted list.
    _sortType = static_cast<SortType>((static_cast<int>(_sortType) + 1) % 4);
    sortFriendList(_sortType);
    pressedButton();
}

// ---- tabs

void FriendLayer::setFriendCaptionName(FRIEND_TYPE type) {
    static const char* const names[] = {"00544", "00545", "00546", "00547"};
    if (type < FRIEND_TYPE_FRIEND || type > FRIEND_TYPE_NONE || !caption) return;
    // Tab types count from 1, hence the subtraction; the names must stay in enum order. The check
    // above keeps the index inside the array.
    caption->setCaptionName(lang(names[type - 1]));
}

// Only the two tabs with a list remember a position; the others report 0.
float FriendLayer::getScrollOffsetY() const {
    if (_friendTypeNow == FRIEND_TYPE_FRIEND) return _friendScrollOffsetY;
    if (_friendTypeNow == FRIEND_TYPE_UNAPPROVED) return _unapprovedScrollOffsetY;
    return 0;
}

// Writes to the slot of the current tab, so it must be called before _friendTypeNow changes. On a
// tab without a list the offset is dropped.
void FriendLayer::setScrollOffsetY(float offset) {
    if (_friendTypeNow == FRIEND_TYPE_FRIEND) _friendScrollOffsetY = offset;
    if (_friendTypeNow == FRIEND_TYPE_UNAPPROVED) _unapprovedScrollOffsetY = offset;
}

// Switches the tab's surrounding nodes but leaves the table alone; the caller rebuilds that,
// through pressedButton or a list reply.
void FriendLayer::showTab(FRIEND_TYPE type) {
    // Has to precede the assignment below, otherwise the old tab's position would be stored under
    // the new tab.
    if (_tableView) setScrollOffsetY(_tableView->getScrollPosition());
    _friendTypeNow = type;
    setFriendCaptionName(type);
    if (!_nodeFriendTab) _nodeFriendTab = getObject("_nodeFriendTab");
    if (!_nodeUnapprovedTab) _nodeUnapprovedTab = getObject("_nodeUnapprovedTab");
    if (!_nodeSearchTab) _nodeSearchTab = getObject("_nodeSearchTab");
    // A node missing from the layout is skipped, so one absent name does not stop the switch.
    auto shown = [this](const char* name, bool visible) {
        if (engine::Node* node = getObject(name)) node->setVisible(visible);
    };
    engine::Node* selected = nullptr;
    if (type == FRIEND_TYPE_FRIEND || type == FRIEND_TYPE_UNAPPROVED) {
        const bool friends = type == FRIEND_TYPE_FRIEND;
        _searchSwitchState = 0;
        shown("_nodeFriendTab", friends);
        shown("node_sort", friends);
        shown("node_switch", true);
        shown("_nodeUnapprovedTab", !friends);
        shown("node_FriendApplicationFunction", !friends);
        // Read from the stored key, which btnFriend sets to 1 before it calls this method.
        if (friends) shown("node_Relieve", CNUserDefault::getIntegerForKey(kFavoriteKey, 0) != 0);
        selected = getObject(friends ? "_friendTab" : "_unapprovedTab");
        shown("_nodeSearchTab", false);
        // The page and the found cell exist only while the search tab is open. Removal may free
        // them, so the pointers are nulled, and the next visit builds a new page.
        if (_searchPage) {
            _searchPage->removeFromParent();
            _searchPage = nullptr;
        }
        if (_searchResultCell) {
            _searchResultCell->removeFromParent();
            _searchResultCell = nullptr;
        }
        shown("node_gray", false);
        shown("node_friend_num", true);
    } else if (type == FRIEND_TYPE_SEARCH) {
        for (const char* name : {"_nodeFriendTab", "node_sort", "_nodeUnapprovedTab",
                                 "node_FriendApplicationFunction", "node_friend_num", "node_switch"})
            shown(name, false);
        shown("_nodeSearchTab", true);
        if (!_searchPage) {
            createImgGray();
            showSearchPage();
        }
        selected = getObject("_searchTab");
    }
    if (!selected) return;
    // The bars fill the row on both sides of the selected tab, with x counted from the screen
    // centre. In a window 640 wide, a tab at x 100 and 80 wide puts the right bar at 140 with
    // width 180 and the left bar at 60 with width 380; with the tab itself that makes 640.
    const float x = selected->getPositionX();
    const float width = selected->getContentSize().width;
    const float half = engine::Director::getInstance()->getWinSize().width * 0.5f;
    if (engine::Node* right = getObject("_barRight")) {
        right->setPositionX(x + width * 0.5f);
        // Uses the position set on the line before, so the two statements cannot be swapped.
        right->setContentSize(engine::Size(half - right->getPositionX(), right->getContentSize().height));
    }
    if (engine::Node* left = getObject("_barLeft")) {
        left->setPositionX(x - width * 0.5f);
        left->setContentSize(engine::Size(half + left->getPositionX(), left->getContentSize().height));
    }
}

// Builds the black overlay once; later calls return early because _graySprite is kept. The sprite
// has no image, so its size comes from the texture rectangle, and opacity 80 of 255 makes it about
// 31 percent opaque.
void FriendLayer::createImgGray() {
    _grayNode = getObject("node_gray");
    if (!_grayNode || _graySprite) return;
    _graySprite = engine::Sprite::create();
    _graySprite->setTextureRect(
        engine::Rect(0, 0, _grayNode->getContentSize().width, _grayNode->getContentSize().height));
    _graySprite->setPosition(_grayNode->getPosition());
    _graySprite->setOpacity(80);
    _graySprite->setColor(engine::Color3B(0, 0, 0));
    _grayNode->addChild(_graySprite);
}

void FriendLayer::btnFriend(engine::Ref* sender, unsigned int event) {
    if (_isConnecting || !dynamic_cast<engine::ControlButton*>(sender)) return;
    // Any event of the tab button marks where a friend cell leads; only a release turns the tab.
    CNUserDefault::setIntegerForKey(kFavoriteKey, 1);
    if (!released(sender, event) || _friendTypeNow == FRIEND_TYPE_FRIEND) return;
    // showTab goes first: it saves the old position and sets the new type, and pressedButton then
    // builds the table for that type. The other two tab buttons rely on the same order.
    showTab(FRIEND_TYPE_FRIEND);
    pressedButton();
}

void FriendLayer::btnUnapproved(engine::Ref* sender, unsigned int event) {
    if (_isConnecting || !dynamic_cast<engine::ControlButton*>(sender)) return;
    // Any event of the tab button marks where a friend cell leads; only a release turns the tab.
    CNUserDefault::setIntegerForKey(kFavoriteKey, 0);
    if (!released(sender, event) || _friendTypeNow == FRIEND_TYPE_UNAPPROVED) return;
    showTab(FRIEND_TYPE_UNAPPROVED);
    pressedButton();
}

void FriendLayer::btnSearch(engine::Ref* sender, unsigned int event) {
    if (_isConnecting || !dynamic_cast<engine::ControlButton*>(sender)) return;
    // Any event of the tab button marks where a friend cell leads; only a release turns the tab.
    CNUserDefault::setIntegerForKey(kFavoriteKey, 0);
    if (!released(sender, event) || _friendTypeNow == FRIEND_TYPE_SEARCH) return;
    showTab(FRIEND_TYPE_SEARCH);
    pressedButton();
}

void FriendLayer::btnSwitch(engine::Ref* sender, unsigned int event) {
    if (!released(sender, event) || _isConnecting) return;
    _dispType = _dispType == 1 ? 0 : 1;
    setText("txt_switch", lang(_dispType == 1 ? "00517" : "00516"));
    // The list is built again where it stood.
    if (_tableView) setScrollOffsetY(_tableView->getScrollPosition());
    pressedButton();
}

// Common end of the tab, sort and display buttons: it clears the table and any search result, then
// builds a new table from the data already held, without a request. The search tab gets no table.
void FriendLayer::pressedButton() {
    play("11001");
    removeTableView();
    resetNodeSearch();
    if (_searchResultCell) {
        _searchResultCell->removeFromParent();
        _searchResultCell = nullptr;
    }
    if (_friendTypeNow != FRIEND_TYPE_SEARCH) {
        createTableView();
        showList();
    }
}

// Can be called when nothing is shown. The back pointers are cleared before removal, since
// something else may still hold the table for a moment.
void FriendLayer::removeTableView() {
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
        _tableView->removeFromParent();
        _tableView = nullptr;
    }
    // The bar was set up with this table, so it must not outlive it.
    if (_scrollBar) {
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
}

// Used after a friend request has been answered. The table goes at once and a new list is
// requested 0.1 seconds later; until it comes, the tab shows no table.
void FriendLayer::reloadData(FRIEND_TYPE type) {
    removeTableView();
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                       engine::CallFunc::create([this] { getFriendListData(0); }), nullptr));
    _friendTypeNow = type;
    if (type == FRIEND_TYPE_UNAPPROVED) {
        ConfigMypage* home = ConfigMypage::getInstance();
        // One pending request has just been answered, so the home count is lowered locally and the
        // menu is right before the new list comes. It never drops below 0.
        if (home->friendReceivedCount > 0) --home->friendReceivedCount;
    }
    reloadSetDispDataGlobalMenu();
}

void FriendLayer::getFriendListData(float) {
    request(_friendList);
    // If nothing was sent, no reply will come to clear the busy flag, and the buttons would stay
    // blocked.
    if (!send(_friendList, ConfigFriendList::API_PATH)) _isConnecting = false;
}

// ---- the list

void FriendLayer::createTableView() {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "FriendLayer: the layout has no node_scroll");
        return;
    }
    engine::Size size = scroll->getContentSize();
    // Adds whatever height node_base has beyond node_baseScroll. With a scroll node of 600, a base
    // of 1000 and a scroll base of 900, the table becomes 700 high.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll");
    _tableView = PelmoraTableView::create(this, size);
    _tableView->setDelegate(this);
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Director* director = engine::Director::getInstance();
    // Centred across the window, with its lower edge at 11 percent of the visible height, so at
    // 110 when that height is 1000.
    _tableView->setPosition(engine::Vec2((director->getWinSize().width - size.width) * 0.5f,
                                         director->getVisibleSize().height * 0.11f));
    _tableView->setName("FriendListTable");
    // The rows start hidden, so whoever calls createTableView must call showList afterwards.
    setListVisible(false);
    addChild(_tableView);
    _tableView->reloadData();
    // Needs the offset that reloadData has just set, and must run before the saved position is
    // restored: a list restored to its very end stands at offset 0 and would get no scroll bar.
    setupData();
    const float saved = getScrollOffsetY();
    if (saved > 0) {
        // The saved value is the distance from the top, while the table's offset counts up from
        // the bottom. With content 2000 and view 800, room is 1200; a saved 300 gives offset -900,
        // which is 300 below the top at -1200. If the list has shrunk and the saved value exceeds
        // room, it goes to the end at 0. A list that fits the view is not moved.
        const float room = _tableView->getContentSize().height - _tableView->getViewSize().height;
        const float d = room - saved;
        if (d >= 0)
            _tableView->setContentOffset(engine::Vec2(0, -d), false);
        else if (room > 0)
            _tableView->setContentOffset(engine::Vec2(0, 0), false);
        // The position is used once. A later rebuild starts at the top unless the position is
        // saved again first.
        setScrollOffsetY(0);
    }
}

void FriendLayer::setupData() {
    // A freshly loaded top-down table has a negative offset only when its content is taller than
    // the view; a shorter list gets no bar.
    if (!_tableView || _tableView->getContentOffset().y >= 0) return;
    _scrollBar = SpriteBuilderScrollBar::createFromFile();
    if (!_scrollBar) return;
    addChild(_scrollBar);
    _scrollBar->init(_tableView, 0);
    _scrollBar->setPosition(engine::Vec2(_scrollBar->getPositionX(), _tableView->getPositionY()));
}

void FriendLayer::showList() {
    if (_tableView) _tableView->showListItem();
}

void FriendLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

void FriendLayer::setListVisible(bool visible) {
    if (_tableView) _tableView->setListItemVisible(visible);
}

void FriendLayer::setInitialState() {
    _searchAccountId = 0;
}

void FriendLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

engine::Size FriendLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(engine::Director::getInstance()->getVisibleSize().width, 90);
}

engine::Size FriendLayer::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    return cellSizeForTable(table);
}

// The reference points into a member or into the request object, so it must not be kept across a
// new sort or a new list request.
const std::vector<FriendData>& FriendLayer::currentList() const {
    // Counted and read from the same list, so a row never reads past it; by reference, as
    // each cell reads it.
    static const std::vector<FriendData> kNone;
    if (_friendTypeNow == FRIEND_TYPE_FRIEND) return _friendDataList;
    if (_friendTypeNow == FRIEND_TYPE_UNAPPROVED && _friendList) return _friendList->unapprovedList();
    return kNone;
}

ssize_t FriendLayer::numberOfCellsInTableView(engine::TableView*) {
    const ssize_t n = static_cast<ssize_t>(currentList().size());
    // The table asks for the count whenever it reloads, so the empty-list message follows the list
    // without a separate call.
    if (_infoLabel) {
        if (n == 0) {
            _infoLabel->setVisible(true);
            if (_friendTypeNow == FRIEND_TYPE_FRIEND) _infoLabel->setString(lang("00538"));
            if (_friendTypeNow == FRIEND_TYPE_UNAPPROVED) _infoLabel->setString(lang("00539"));
        } else {
            _infoLabel->setVisible(false);
        }
    }
    return n;
}

engine::TableViewCell* FriendLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    const std::vector<FriendData>& list = currentList();
    // An index outside the list gives an empty cell; a reused cell is cleared so that it does not
    // show its former row.
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) {
        cell->removeAllChildren();
        return cell;
    }
    createFriendListCell(table, cell, list[static_cast<std::size_t>(idx)]);
    return cell;
}

// Returns null, leaving the cell empty, when the row layout cannot be loaded. Cells are reused, so
// the old row goes first.
FriendListCell* FriendLayer::createFriendListCell(engine::TableView* table, engine::TableViewCell* cell,
                                                  const FriendData& entry) {
    cell->removeAllChildren();
    auto* row = dynamic_cast<FriendListCell*>(PartsBase::loadUI(FriendListCell::kLayout));
    if (!row) {
        engine::log(engine::LogLevel::Error, "FriendLayer: %s cannot be read", FriendListCell::kLayout);
        return nullptr;
    }
    row->setTableView(table);
    // tableCellTouched recognises a filled cell by this tag.
    row->setTag(kCellTag);
    row->setDispData(entry);
    if (_friendTypeNow == FRIEND_TYPE_UNAPPROVED)
        row->setCallbackCheck([this, entry](FriendListCell*) { showResponsePopup(entry); });
    // The entry is captured by value, because the list may be replaced while the row can still be
    // pressed.
    row->setCallbackRelieve([this, entry](FriendListCell*) { confirmRemove(entry); });
    row->setCallbackInfo([this](FriendListCell*) {
        // Stores the position before the row's info is opened, so the next table built for this
        // tab stands where this one did.
        if (_tableView) setScrollOffsetY(_tableView->getScrollPosition());
    });
    const std::int64_t accountId = entry.accountId;
    row->setCallbackSupportList([this, accountId](FriendListCell*) { requestSupporters(accountId); });
    row->setPositionX((table->getViewSize().width - row->getContentSize().width) * 0.5f);
    cell->addChild(row);
    return row;
}

// On the unapproved tab, touching the row opens the same popup as its check button. The index is
// tested against the list as it is now, since the cell may come from a longer one.
void FriendLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (_friendTypeNow != FRIEND_TYPE_UNAPPROVED || _isConnecting || !cell || !_friendList) return;
    if (!dynamic_cast<FriendListCell*>(cell->getChildByTag(kCellTag))) return;
    const std::vector<FriendData> pending = _friendList->getFriendUnApprovedList();
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<std::size_t>(idx) >= pending.size()) return;
    showResponsePopup(pending[static_cast<std::size_t>(idx)]);
}

// ---- replies

void FriendLayer::eventConnectionEnd(std::string apiPath, engine::Ref* r) {
    using L = FriendLayer;
    PelmoraCoreLayer::eventConnectionEnd(apiPath, r);
    // An answer to a friend request and a dissolution say themselves whether the screen stays busy.
    static const replytable::Row<L, const std::string&> kBusy[] = {
        {ConfigFriendAgree::API_PATH, &L::answerReply},
        {ConfigFriendNotAgree::API_PATH, &L::answerReply},
        {ConfigFriendDissolve::API_PATH, &L::dissolveReply},
    };
    // These handlers decide about _isConnecting themselves, so the method returns before the line
    // at the end that clears it.
    if (replytable::dispatch(*this, kBusy, apiPath, apiPath)) return;
    static const replytable::Row<L, const std::string&> kRows[] = {
        {ConfigFriendList::API_PATH, &L::listReply},
        {ConfigFriendSearch::API_PATH, &L::searchReply},
        {ConfigFriendApproach::API_PATH, &L::approachReply},
        {ConfigFriendChangeSwitch::API_PATH, &L::switchReply},
        {ConfigSectionTutorial::kStartPath, &L::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &L::sectionTutorialFinishReply},
        {reqpath::ConfigOthersAttributeSupport::others, &L::supporterReply},
    };
    replytable::dispatch(*this, kRows, apiPath, apiPath);
    // Also reached for a path that is in neither table, so an unknown reply still unblocks the
    // buttons.
    _isConnecting = false;
}

void FriendLayer::listReply(const std::string&) {
    reloadSetDispDataGlobalMenu();
    // refreshList returns false on a tab without a table. For the search tab this is the moment to
    // show the page that onEnter has hidden.
    if (!refreshList() && _friendTypeNow == FRIEND_TYPE_SEARCH && _searchPage && !_searchPage->isVisible())
        _searchPage->setVisible(true);
}

bool FriendLayer::refreshList() {
    // Must come before the table is built, because the friend tab's rows are read from the sorted
    // copy.
    sortFriendList(_sortType);
    showNumData(_friendList);
    hideLoadingConnect();
    if (_friendTypeNow != FRIEND_TYPE_FRIEND && _friendTypeNow != FRIEND_TYPE_UNAPPROVED) return false;
    removeTableView();
    createTableView();
    showList();
    return true;
}

void FriendLayer::searchReply(const std::string&) {
    searchReplied();
}

void FriendLayer::approachReply(const std::string& apiPath) {
    // A missing request object counts as code 1, a failure; 0 and below mean success.
    const int code = _friendApproach ? _friendApproach->getResultCode() : 1;
    if (code <= 0) {
        closePopupAction("00526");
        resetNodeSearch();
    } else {
        showErrorPopup(apiPath, code);
    }
}

void FriendLayer::switchReply(const std::string&) {
    // Only a change made frees the switch: after a refusal (or a lost request) it stays inert
    // until the screen is built again.
    if (!_friendChangeSwitch || _friendChangeSwitch->getResultCode() != 0) return;
    _isSwitchChanging = false;
    // Stores the status that came with the reply, so the saved setting follows the server and not
    // the button.
    CNUserDefault::setIntegerForKey(ConfigFriendList::kReceiveSwitchKey,
                                    _friendChangeSwitch->getResultStatus());
}

// Handles both answers to a friend request and tells them apart by the path. Success shows a
// message and reloads the list; failure shows an error and unblocks the buttons here, since no
// further reply will follow.
void FriendLayer::answerReply(const std::string& apiPath) {
    const bool agree = apiPath == ConfigFriendAgree::API_PATH;
    const int code = agree ? (_friendAgree ? _friendAgree->getResultCode() : 1)
                           : (_friendNotAgree ? _friendNotAgree->getResultCode() : 1);
    // The transport takes status 2 for an error status, so that road ends in the common error
    // popup; the check stays for a reply that carries it here.
    if (code <= 0 || (agree && code == 2)) {
        closePopupAction(agree ? "00527" : "00528");
        reloadData(_friendTypeNow);
        return; // busy until the reloaded list arrives
    }
    showErrorPopup(apiPath, code);
    _isConnecting = false;
}

void FriendLayer::sectionTutorialStartReply(const std::string&) {
    sectionoverlay::addAfterStartReply(this, [this] { setSectionTutorialParts(0); });
}

// Also called when the finish request fails, so the overlay goes away either way and no popup is
// shown for that failure.
void FriendLayer::sectionTutorialFinishReply(const std::string&) {
    if (engine::Node* overlay = getChildByTag(kTutorialTag)) overlay->removeFromParent();
}

void FriendLayer::supporterReply(const std::string&) {
    showSupporterInfoPopup();
}

// dissolveReplied says itself whether the screen stays busy.
void FriendLayer::dissolveReply(const std::string&) {
    dissolveReplied(_friendDissolve ? _friendDissolve->getResultCode() : 1);
}

// Codes without a case of their own, such as 7, get the general text "00535"; 0 and below show
// nothing.
void FriendLayer::showErrorPopup(const std::string& apiPath, int code) {
    if (code <= 0) return;
    const char* id = "00535";
    switch (code) {
    case 11:
        id = "00529";
        break;
    case 19:
        // The same code has a different text for accepting a request than for the other calls.
        id = apiPath == ConfigFriendAgree::API_PATH ? "00530" : "00531";
        break;
    case 25:
        id = "00532";
        break;
    // Uses the same text as a successful friend request and, further down, resets the search in
    // the same way as approachReply does.
    case 30:
        id = "00526";
        break;
    case 32:
        id = "00534";
        break;
    default:
        break;
    }
    closePopupAction(id);
    if (code == 30) resetNodeSearch();
}

void FriendLayer::eventConnectionError(std::string apiPath, engine::Ref* r) {
    using L = FriendLayer;
    _searchnewAccountId = 0;
    // These are said by the screen's own popup.
    static const replytable::Row<L, const std::string&> kRows[] = {
        {ConfigFriendSearch::API_PATH, &L::searchFailed},
        {ConfigSectionTutorial::kFinishPath, &L::sectionTutorialFinishReply},
        {reqpath::ConfigOthersAttributeSupport::others, &L::supporterFailed},
    };
    // These are said by the common error popup.
    static const replytable::Row<L> kBeforeErrorPopup[] = {
        {ConfigFriendList::API_PATH, &L::listFailed},
    };
    // The base class, with its common popup, is called only for paths without a row of their own,
    // so no failure shows two popups. listFailed runs before it, so the loading display is gone
    // when the popup opens.
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath)) {
        replytable::dispatch(*this, kBeforeErrorPopup, apiPath);
        PelmoraCoreLayer::eventConnectionError(apiPath, r);
    }
    _isConnecting = false;
}

// Like closePopupAction but with a title; both arguments are text keys.
void FriendLayer::errorPopup(const char* title, const char* message) {
    viewSingleButtonPopup(lang(title), lang(message), lang("10001"), engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                          }),
                          "", _color3BMain);
}

void FriendLayer::searchFailed(const std::string&) {
    // Cleared here because a failed search never reaches searchReply.
    _isSearching = false;
    errorPopup("00536", "00537");
}

void FriendLayer::supporterFailed(const std::string&) {
    errorPopup("00198", "03097");
}

// Counterpart of the loading display started in onEnter; on success refreshList hides it.
void FriendLayer::listFailed() {
    hideLoadingConnect();
}
