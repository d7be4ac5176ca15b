// The quest list's supporter page: the supporters of the chosen quest, one tab at a time,
// fetched again only when the held lists are stale, with the pull-down update frame, the
// attribute filter and the other player's supporter details.
#include <algorithm>
#include <string>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/QuestNpcSupportLogic.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"
#include "Classes/pelmora/parts/quest/QuestSupporterLogic.h"
#include "Classes/pelmora/parts/quest/SupporterListTab.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"

namespace {

// Fills and runs the supporter page: it decides whether the held lists will do or the server must
// be asked, builds the list view and handles taps, pulls and filters on it. ConfigSupporterList
// holds the supporters and the current tab, and the rows here are pointers into it. Both the
// direct path and the server's answer end in createSupporterListView, after which the caller must
// call showList because the rows are built hidden. Starting a request or opening details locks the
// back key or the supporter buttons, and the matching end has to unlock them.
constexpr const char* kSupporterCellLayout = "ccbi/parts/quest/QuestSupporterListCell";

} // namespace

namespace {
// How far the tab bar moves down when a banner is shown above it.
constexpr float kBannerTabDrop = 43.0f;

// Key of the scheduled call that receiveSupporterList cancels; scheduling has to use the same one.
constexpr const char* kReceiveSupporterKey = "QuestListLayer.receiveSupporterList";
// The order is fixed: the attribute filter is used as the index, so filter 2 stands for
// "_coolBtn".
const char* const kAttributeButtons[] = {"_allBtn",    "_passionBtn", "_coolBtn",
                                         "_gentleBtn", "_cuteBtn",    "_sexyBtn"};
// The parts of the page that setSupportContentsVisible shows or hides together.
const char* const kPanelNodes[] = {"node_tabs", "supporter_list_tab", "node_edit_support",
                                   "node_update_frame", "node_no_support_message"};

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

long currentQuestId() {
    return static_cast<long>(ConfigQuest::getInstance()->questId);
}

// Guards the index into _scrollOffsetYList; createSupporterListView passes -1 when there is no
// supporter list object.
bool validTab(int tab) {
    return tab >= 0 && tab < ConfigSupporterList::kTabCount;
}

} // namespace

// Static, so the request to restore the scroll position and the positions themselves outlive this
// layer and reach the next one built.
bool QuestListLayer::_keepScrollOffsetY = false;
// Distance scrolled from the top, one entry per tab; 0 means nothing is saved.
std::array<float, 7> QuestListLayer::_scrollOffsetYList{};

// Opens the supporter page for the chosen quest. NPC quests are built from master data at once;
// for the others the held lists are used, or a request is sent and the page is built when the
// answer comes.
void QuestListLayer::setupSupporterList() {
    const long q = currentQuestId();
    if (!_supporterListApi) _supporterListApi = ConfigSupporterList::getInstance();
    _supporterListApi->setDelegate(this);
    _isSupporterTabEnabled = true;
    // The tab is set first because the building steps below read it back from the list object.
    _supporterListApi->_currentTab = QuestSupporterLogic::getActiveTabTypeIndex(q);

    auto showPage = [this] {
        if (_pageView) _pageView->scrollToPage(1);
        if (caption) caption->setCaptionName(lang("01206"));
        if (_supporterListView) _supporterListView->showList();
    };
    // The raid buttons are hidden only when their base has children; otherwise their visibility is
    // left alone.
    auto hideRaidButtons = [this] {
        engine::Node* raidTop = _nodeRaidtopBtnBase.get();
        if (raidTop && !raidTop->getChildren().empty()) {
            if (_nodeRaidBase) _nodeRaidBase->setVisible(false);
            if (_raidButtonBase) _raidButtonBase->setVisible(false);
            raidTop->setVisible(false);
        }
    };

    if (QuestNpcSupportLogic::isNpcSupporterExist(q)) {
        // NPC supporters come from the master data: nothing to ask the server.
        _isSupporterTabEnabled = false;
        updateSelectTab();
        _isNoUpdateFrame = QuestNpcSupportLogic::isNpcOnly(q);
        setNodeVisible("node_edit_support", true);
        setNodeVisible("node_tabs", false);
        setNodeVisible("_topBar", true);
        setNodeVisible("_underBar", true);
        createSupporterListView(QuestSupporterLogic::getQuestSupporter(true));
        showPage();
        hideRaidButtons();
        return;
    }

    setNodeVisible("_topBar", false);
    setNodeVisible("_underBar", false);
    setNodeVisible("node_btn_reset", false);
    // Locked until createSupporterListView reaches its end, with or without a request in between.
    _isBackKeyEnabled = false;
    setupSupporterTab();
    setNodeVisible("node_edit_support", true);

    ConfigSupporterList* list = _supporterListApi;
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(q).questGroupId);
    double fetched = list->_commonListTime;
    // Groups with join condition 1 have lists, and fetch times, of their own. A group never
    // fetched counts as fetched at 0 and so as stale.
    if (group.joinConditionType == 1) {
        auto it = list->_limitListTimes.find(group.questGroupId);
        fetched = it == list->_limitListTimes.end() ? 0 : it->second;
    }
    // Strictly more than the interval must have passed: with 300 and a fetch at 1000, time 1300
    // still uses the held list and 1301 does not.
    const bool expired =
        PelmoraAppConfig::getAsInt(APP_CONFIG_INTERVAL_GET_SUPPORT, 0) < TimeUtil::getTime() - fetched;
    // Staleness and a finished battle count only while _intervalApplies is set. A forced refresh
    // or a quest of a different event asks the server regardless.
    const bool fetch = ((expired || list->_refreshAfterBattle) && list->_intervalApplies) ||
                       list->_forceRefresh || QuestSupporterLogic::isDifferentEvent(q);
    if (!fetch) {
        createSupporterListView(QuestSupporterLogic::getQuestSupporter(true));
        showPage();
        // Skipping the interval holds for one showing; from the next one on the age of the list
        // counts again.
        list->_intervalApplies = true;
        hideRaidButtons();
        return;
    }
    list->setDelegate(this);
    // The refresh marks are cleared as the request goes out, so the next visit does not fetch
    // again on their account.
    list->_forceRefresh = false;
    list->_refreshAfterBattle = false;
    list->_questId = ConfigQuest::getInstance()->questId;
    // False when the page is opened; the player's own update in updateSupport sends true.
    list->_sendCurrentTab = false;
    list->sendApi(ConfigSupporterList::SUPPORT_LIST);
    _supporterRequestTime = TimeUtil::getTime();
    // Opened on the supporter page, the entering cover still stands.
    if (!(_sceneParameter && _sceneParameter->pageState != 0))
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    hideRaidButtons();
}

void QuestListLayer::receiveSupporterList(float) {
    // Cancels its own schedule first, so the list is shown once and not again on every tick.
    unschedule(kReceiveSupporterKey);
    showSupporterList();
}

// Gathers the rows of the current tab in display order: NPCs, then friends, then the others. The
// pointers are borrowed from the list object, so the caller must not release them. It also settles
// whether the update frame is left out.
std::vector<ConfigSupporter*> QuestListLayer::getSupporterList() {
    std::vector<ConfigSupporter*> result;
    if (!_supporterListApi) _supporterListApi = ConfigSupporterList::getInstance();
    const int tab = _supporterListApi->_currentTab;
    const ConfigSupporterList::FriendList friends = _supporterListApi->getFriendShowListByTab(tab);
    const ConfigSupporterList::List others = _supporterListApi->getSupporterListByTab(tab);
    const long q = currentQuestId();
    const bool updateEnabled = PelmoraAppConfig::getAsBool(APP_CONFIG_SUPPORT_UPDATE_ENABLE_FLG, false);
    if (QuestNpcSupportLogic::isNpcSupporterExist(q)) {
        const std::vector<ConfigSupporter*> npcs = QuestNpcSupportLogic::createNpcSupporterList(q);
        if (!npcs.empty()) {
            // The list takes over the new references; the rows point into it.
            _supporterListApi->setNpcSupporterList(npcs);
            // Read back from the list object instead of using the local vector, so the rows are
            // the ones it holds.
            const ConfigSupporterList::List kept = _supporterListApi->getNpcSupporterList();
            result.insert(result.end(), kept.begin(), kept.end());
        }
        // For a quest with NPCs alone the flag keeps the value it had; with regular supporters
        // beside them the configuration decides.
        if (!QuestNpcSupportLogic::isNpcOnly(q)) _isNoUpdateFrame = !updateEnabled;
    } else {
        _isNoUpdateFrame = !updateEnabled;
    }
    result.insert(result.end(), friends.begin(), friends.end());
    result.insert(result.end(), others.begin(), others.end());
    return result;
}

const std::vector<ConfigSupporter*>& QuestListLayer::getShownSupporters() const {
    // Returning a reference needs an object that outlives the call, so a static empty vector
    // stands in when there is no view.
    static const std::vector<ConfigSupporter*> kNone;
    return _supporterListView ? _supporterListView->getRows() : kNone;
}

// Builds the rows for the current tab and brings the page into view.
void QuestListLayer::showSupporterList() {
    createSupporterListView(getSupporterList());
    if (_pageView) _pageView->scrollToPage(1);
    if (caption) caption->setCaptionName(lang("01206"));
    setNodeVisible("node_no_support_message", false);
    if (_supporterListView) _supporterListView->showList();
    engine::Node* frame = _updateSupporterFrame.get();
    // _hasSupporters was just set by the build. With rows to show the frame is put away; with an
    // empty list it stays so the player can ask for an update.
    if (_hasSupporters && _isSupporterFrameShown) {
        _isSupporterFrameShown = false;
        if (auto* part = dynamic_cast<PartsBase*>(frame)) part->runAnimationsForSequenceNamed("hide", 0);
    }
}

void QuestListLayer::tabSwitchedAction(int tab) {
    playSE("11001");
    if (!_supporterListApi) _supporterListApi = ConfigSupporterList::getInstance();
    // Set before showSupporterList, which picks its rows by the current tab.
    _supporterListApi->_currentTab = tab;
    resetOffset(tab);
    showSupporterList();
}

// Builds or refreshes the list view for the given rows. The view is reused when nothing that
// affects its height has changed; callbacks, message, rows and scroll position are renewed in any
// case. The rows stay hidden until the caller runs showList, and the back key is free again at the
// end.
void QuestListLayer::createSupporterListView(const std::vector<ConfigSupporter*>& supporters) {
    _hasSupporters = !supporters.empty();
    engine::Node* scroll = _nodeScroll.get();
    const float scrollY = scroll ? scroll->getPositionY() : 0.0f;
    const float h = getHeaderSize() - scrollY;
    const float w = scroll ? scroll->getContentSize().width : kCellWidth;
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;

    const long q = currentQuestId();
    const bool npcExists = QuestNpcSupportLogic::isNpcSupporterExist(q);
    const bool npcOnly = QuestNpcSupportLogic::isNpcOnly(q);
    const bool banner = isShowBanner();
    bool restricted = QuestSupporterLogic::isRestrictionMessageQuest(q);
    // An NPC offered beside the regular supporters needs no restriction message.
    if (std::any_of(supporters.begin(), supporters.end(),
                    [](const ConfigSupporter* s) { return s && s->isNpc && s->isOtherFriendList; }))
        restricted = false;

    // Message, banner and NPC-only state decide the share of the screen the view gets. If one
    // differs from the last build, the view has the wrong height and is made anew.
    const bool keep = _supporterListView && (_restrictionMessageParts != nullptr) == restricted &&
                      banner == _lastShowBanner && npcOnly == _lastNpcOnly;
    bool created = false;
    if (!keep) {
        if (_restrictionMessageParts) {
            _restrictionMessageParts->removeFromParent();
            // Pays back the retain() made when the message was stored; removing it from the parent
            // alone would leak it.
            _restrictionMessageParts->release();
            _restrictionMessageParts = nullptr;
        }
        if (_supporterListView) {
            _supporterListView->removeFromParent();
            _supporterListView = nullptr;
        }
        const float share = getScaleForListboxView(banner, !npcOnly, restricted);
        _supporterListView = ListboxView<ConfigSupporter*>::create(engine::Size(w, share * visibleHeight));
        created = _supporterListView != nullptr;
    }
    _lastShowBanner = banner;
    _lastNpcOnly = npcOnly;
    if (!_supporterListView) return;

    engine::Layout* page = nullptr;
    if (_pageView) {
        // Page 1 holds the supporters. It is added on the first build and found again on later
        // ones.
        if (_pageView->getPages().size() < 2) {
            page = engine::Layout::create();
            page->setContentSize(scroll ? scroll->getContentSize() : engine::Size(w, h));
            _pageView->addPage(page);
        } else {
            page = _pageView->getPage(1);
        }
    }
    // Given on every build, with the build's quest: a view kept for a second quest on this
    // screen would otherwise show the first one's tabs, messages and special-up group.
    const std::int64_t groupId = MQuestDao::selectById(q).questGroupId;
    _supporterListView->setCellNodeLoader([this, groupId]() -> engine::Node* {
        auto* cell = dynamic_cast<QuestSupporterListCell*>(PartsBase::loadUI(kSupporterCellLayout));
        if (!cell) return nullptr;
        cell->setSpecialUpEffectTargetId(groupId);
        cell->setCallbackOnInfoBtn([this] {
            if (!_supporterListView || !_supporterListApi) return;
            const int tab = _supporterListApi->_currentTab;
            if (!validTab(tab)) return;
            // Turns the view's offset into a distance from the top, which can be applied to a list
            // of another length. With content 2000, view 800 and offset -1000 the result is 200.
            _scrollOffsetYList[static_cast<std::size_t>(tab)] = _supporterListView->getContentSize().height -
                                                                _supporterListView->getViewSize().height +
                                                                _supporterListView->getContentOffset().y;
        });
        cell->setCallbackOnSupportListBtn(
            [this](ConfigSupporter* supporter) { requestSupporterDetail(supporter); });
        return cell;
    });
    // The view that asks, not the member: a replaced view still alive until the frame ends
    // would otherwise fill its cells from the new one's rows, or through null.
    _supporterListView->setCellNodeSetupper(
        [view = _supporterListView, groupId](engine::Node* node, long long index) {
            if (auto* cell = dynamic_cast<QuestSupporterListCell*>(node))
                cell->setSpecialUpEffectTargetId(groupId); // a reused cell too
            view->setupCell(node, index);
        });
    // Runs when the rows have been shown. A quest with NPCs hides the tabs and stops there, while
    // an empty list of regular supporters brings up the message and the update frame.
    _supporterListView->setCallbackCompletedShowList([this, npcExists, npcOnly] {
        setNodeVisible("node_tabs", !npcExists);
        if (npcExists) return;
        setNodeVisible("node_no_support_message", !_hasSupporters);
        if (!_hasSupporters && !npcOnly) {
            _isSupporterFrameShown = true;
            if (PartsBase* frame = _updateSupporterFrame.get())
                frame->runAnimationsForSequenceNamed("show", 0);
        }
    });
    // A kept view already has its touch callback and its place on the page; adding it a second
    // time would be wrong.
    if (created) {
        _supporterListView->setCallbackOnCellTouched(
            [this](long long, ConfigSupporter* supporter) { selectSupporter(supporter); });
        if (page) {
            // Clears what an earlier build left on the page. The restriction message is added
            // further down, so it is not swept away here.
            page->removeAllChildren();
            page->addChild(_supporterListView);
        } else if (scroll) {
            scroll->addChild(_supporterListView);
        }
    }

    bool npcMessageShown = false;
    // The message is made again on each restricted build, even when the view is kept, because its
    // text depends on the quest.
    if (restricted) {
        if (_restrictionMessageParts) {
            _restrictionMessageParts->removeFromParent();
            _restrictionMessageParts->release();
            _restrictionMessageParts = nullptr;
        }
        PartsBase* message = DispUtils::PartsCreate(kRestrictionMessageLayout);
        if (message) {
            // The member keeps a reference of its own, so the pointer stays valid even if the page
            // drops its children.
            message->retain();
            _restrictionMessageParts = message;
        }
        _isSupporterTabEnabled = false;
        bool place = message != nullptr;
        if (message && npcExists) {
            const ConfigSupporterList::List npcs =
                _supporterListApi ? _supporterListApi->getNpcSupporterList() : ConfigSupporterList::List{};
            // If a held NPC is offered beside the regular supporters, the message is created but
            // not placed.
            if (std::any_of(npcs.begin(), npcs.end(),
                            [](const ConfigSupporter* s) { return s && s->isOtherFriendList; }))
                place = false;
            else {
                message->setText("_messageLabel", lang("01169"));
                npcMessageShown = true;
            }
        } else if (message) {
            message->setText("_messageLabel", lang("01170"));
        }
        if (place) {
            if (auto* plate = dynamic_cast<engine::Scale9Sprite*>(message->getObject("img_plate_effect")))
                DispUtils::applyBlendFuncWithChildren(plate, engine::BlendFunc::ADDITIVE);
            // Centred across the width, so 320 for a width of 640; the height is a share of h that
            // depends on the banner and on the tabs.
            message->setPosition(engine::Vec2(w * 0.5f, getScaleForAttentionMessage(banner, !npcOnly) * h));
            if (page)
                page->addChild(message);
            else if (scroll)
                scroll->addChild(message);
        }
    }
    // Replaces the value the caller set with the configured one. Only when the NPC message was
    // written does the caller's value stand.
    if (!npcMessageShown)
        _isNoUpdateFrame = !PelmoraAppConfig::getAsBool(APP_CONFIG_SUPPORT_UPDATE_ENABLE_FLG, false);

    // The rows come before the scroll bar check, which depends on how much content there is.
    _supporterListView->resetRows(supporters);
    _supporterListView->setListVisible(false);
    _supporterListView->setScrollBarVisible(_supporterListView->isNeedScrollBar());
    if (!_isNoUpdateFrame) setUpdateSupporterFrame();

    const int tab = _supporterListApi ? _supporterListApi->_currentTab : -1;
    if (validTab(tab)) {
        float& saved = _scrollOffsetYList[static_cast<std::size_t>(tab)];
        // Restores the position saved by the info button, if asked to. With content 2000, view 800
        // and 200 saved, d is 1000 and the offset becomes -1000 again. If the content has shrunk
        // to 900, d is -100 and the list stays where it is.
        if (_keepScrollOffsetY && saved > 0) {
            const float d = _supporterListView->getContentSize().height -
                            _supporterListView->getViewSize().height - saved;
            if (d >= 0) _supporterListView->setContentOffset(engine::Vec2(0, -d), false);
        }
        // A saved position serves once; without this an old one could come back on a later visit.
        saved = 0;
    }
    _keepScrollOffsetY = false;

    checkSupportTutorial();
    hideLoadingLayer(0, 0);
    // Ends the lock from setupSupporterList or updateSupport, now that there is a list to leave.
    _isBackKeyEnabled = true;
    updateSelectTab();
}

// Prepares the tab bar of a quest with regular supporters; without the bar in the layout nothing
// is done.
void QuestListLayer::setupSupporterTab() {
    auto* bar = dynamic_cast<SupporterListTab*>(getObject("supporter_list_tab"));
    if (!bar) return;
    setNodeVisible("_topBar", false);
    setNodeVisible("_underBar", false);
    bar->setVisible(true);
    const long q = currentQuestId();
    bar->dispTab(QuestSupporterLogic::getTabInfo(q), QuestSupporterLogic::isEventQuest(q));
    // The index is captured by value, so each callback keeps its own tab. The cast needs the
    // AttributeSupportTab values to run from 0 in the order of the supporter tabs.
    for (int tab = 0; tab < SupporterListTab::kTabCount; ++tab)
        bar->setCallbackOnTabTouched([this, tab] { tabSwitchedAction(tab); },
                                     static_cast<AttributeSupportTab>(tab));
    if (isShowBanner()) {
        // Measured once, so building the bar again does not push it further down.
        if (!(_supporterTabBaseY > 0)) _supporterTabBaseY = bar->getPositionY();
        // Worked out from the stored base, so a bar at 500 lands on 457 however often this runs.
        bar->setPositionY(_supporterTabBaseY - kBannerTabDrop);
    }
}

bool QuestListLayer::isShowBanner() const {
    // The banner row names its picture: one outside the resources is not shown.
    return _banner.bannerId > 0 && !_banner.imageId.empty() && resourcenames::isPlainName(_banner.imageId) &&
           engine::FileUtils::getInstance()->isFileExist(_banner.imageId);
}

// The filter is stored before the two calls because both read the member and take no argument.
void QuestListLayer::selectAttributeFilter(int filter) {
    playSE("11001");
    _attributeFilter = filter;
    updateSelectTab();
    SupportListFilter();
}

void QuestListLayer::pressedSelectAll(engine::Ref*, unsigned int) {
    selectAttributeFilter(0);
}
// The numbers 1 to 5 are both the index into kAttributeButtons and the key into the attribute
// maps, so the two must stay in step.
void QuestListLayer::pressedSelectPassion(engine::Ref*, unsigned int) {
    selectAttributeFilter(1);
}
void QuestListLayer::pressedSelectCool(engine::Ref*, unsigned int) {
    selectAttributeFilter(2);
}
void QuestListLayer::pressedSelectGentle(engine::Ref*, unsigned int) {
    selectAttributeFilter(3);
}
void QuestListLayer::pressedSelectCute(engine::Ref*, unsigned int) {
    selectAttributeFilter(4);
}
void QuestListLayer::pressedSelectSexy(engine::Ref*, unsigned int) {
    selectAttributeFilter(5);
}

// Enables all filter buttons and then disables the chosen one, so the active filter shows and
// cannot be pressed again.
void QuestListLayer::updateSelectTab() {
    if (_nodeSelectAttr) _nodeSelectAttr->setVisible(_attributeFilterShown);
    for (const char* button : kAttributeButtons)
        setBtnEnable(button, true);
    // Keeps the index inside the table: a filter of 7 is treated as 0.
    const int chosen = _attributeFilter >= 1 && _attributeFilter <= 5 ? _attributeFilter : 0;
    setBtnEnable(kAttributeButtons[chosen], false);
}

void QuestListLayer::SupportListFilter() {
    std::vector<ConfigSupporter*> list;
    if (!_supporterListApi) _supporterListApi = ConfigSupporterList::getInstance();
    if (_attributeFilter >= 1 && _attributeFilter <= 5) {
        // Takes either map, whatever its type. Friends are added before the others, and an
        // attribute without an entry adds nothing.
        auto take = [&](const auto& holder) {
            auto it = holder.find(_attributeFilter);
            if (it == holder.end()) return;
            for (ConfigSupporter* s : it->second) {
                if (!s) continue;
                // Marks the held supporter itself, not a copy, so the cell draws the icon of the
                // filtered attribute.
                s->useAttrIcon = true;
                s->iconAttr = _attributeFilter;
                list.push_back(s);
            }
        };
        take(_supporterListApi->_attrFriendShowMap);
        take(_supporterListApi->_attrSupporterMap);
    }
    if (!_supporterListView) return;
    _supporterListView->resetRows(std::move(list));
    // The rows hidden, not the view: showList brings back only the rows.
    _supporterListView->setListVisible(false);
    _supporterListView->showList();
    _supporterListView->setScrollBarVisible(_supporterListView->isNeedScrollBar());
}

// Shows the update frame and gives it its button callback. It runs on each build that has the
// frame, so the callback is simply set again.
void QuestListLayer::setUpdateSupporterFrame() {
    setNodeVisible("node_update_frame", true);
    PartsBase* frame = _updateSupporterFrame.get();
    if (!frame) return;
    frame->setCallbackOnClickBtn([this](PartsBase* part, engine::Ref*, unsigned int) {
        // The state is changed along with the animation; otherwise the next pull would be judged
        // against a frame thought to be still shown.
        _isSupporterFrameShown = false;
        if (part) part->runAnimationsForSequenceNamed("hide", 0);
        updateSupport();
    });
}

// Tells whether a world point lies in the visible window of the list. The view size is used, not
// the content size, since most of a long list lies outside the window. A view without a parent has
// no world position and contains nothing.
bool QuestListLayer::supporterListContains(const engine::Vec2& point) const {
    if (!_supporterListView || !_supporterListView->getParent()) return false;
    const engine::Vec2 origin =
        _supporterListView->getParent()->convertToWorldSpace(_supporterListView->getPosition());
    const engine::Size size = _supporterListView->getViewSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(point);
}

bool QuestListLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return true;
    static const std::string kParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";
    if (engine::FileUtils::getInstance()->isFileExist(kParticle))
        showParticle(kParticle, touch->getLocation(), this);
    // On the supporter page it notes whether the touch began in the list and where; the move and
    // end handlers work from these two values.
    if (_pageView && _pageView->getCurPageIndex() != 0) {
        _touchInSupporterList = supporterListContains(touch->getLocation());
        _touchStartPoint = touch->getLocation();
    }
    return true;
}

void QuestListLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch && _pageView && _pageView->getCurPageIndex() != 0 && _touchInSupporterList)
        runSupporterUpdateFrameAnimation(touch);
}

void QuestListLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch && _pageView && _pageView->getCurPageIndex() != 0 && _touchInSupporterList)
        runSupporterUpdateFrameAnimation(touch);
}

// Shows the frame on a pull down and hides it on a push up. With y growing upwards, a finger going
// from 600 to 500 has pulled down by 100, and that must exceed kPullDistance.
void QuestListLayer::runSupporterUpdateFrameAnimation(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    if (!supporterListContains(at)) return;
    PartsBase* frame = _updateSupporterFrame.get();
    if (_touchStartPoint.y - at.y > kPullDistance && !_isSupporterFrameShown) {
        _isSupporterFrameShown = true;
        if (frame) frame->runAnimationsForSequenceNamed("show", 0);
        // The start moves to the current point, so the opposite gesture is measured from here
        // within the same touch.
        _touchStartPoint = at;
    } else if (at.y - _touchStartPoint.y > kPullDistance && _isSupporterFrameShown) {
        _isSupporterFrameShown = false;
        if (frame) frame->runAnimationsForSequenceNamed("hide", 0);
        _touchStartPoint = at;
    }
}

// Asks before fetching the supporters again. The touch flag is taken at once so that a second tap
// cannot open another popup, and the refusing button gives it back.
void QuestListLayer::updateSupport() {
    if (!_isSupporterTouchEnabled) return;
    _isSupporterTouchEnabled = false;
    const std::string message = PelmoraFormat::format(
        lang("01172"), PelmoraAppConfig::getAsInt(APP_CONFIG_SAME_SUPPORT_IGNORE_TERM_MIN, 20),
        PelmoraAppConfig::getAsInt(APP_CONFIG_SAME_SUPPORT_ENABLED_COUNT, 2));
    playSE("11001");
    auto* keep = engine::CallFunc::create([this] {
        playSE("11002");
        _isSupporterTouchEnabled = true;
        hidePopup(false);
    });
    // Sends the request without looking at the age of the held lists, since the player asked for
    // it.
    auto* update = engine::CallFunc::create([this] {
        playSE("11001");
        _isBackKeyEnabled = false;
        hidePopup(false);
        // The scrolling is stopped before the answer replaces the rows under it.
        if (_supporterListView) _supporterListView->forceStopScrolling(false);
        if (!_supporterListApi) _supporterListApi = ConfigSupporterList::getInstance();
        _supporterListApi->setDelegate(this);
        _supporterListApi->_questId = ConfigQuest::getInstance()->questId;
        // Unlike the request on opening the page, this one has the current tab sent along.
        _supporterListApi->_sendCurrentTab = true;
        _supporterListApi->sendApi(ConfigSupporterList::SUPPORT_LIST);
        _supporterRequestTime = TimeUtil::getTime();
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    });
    viewDoubleButtonPopup(lang("01171"), message, lang("01194"), keep, lang("01195"), update,
                          kUpdateConfirmPopup, PartsBaseObj::_color3BAttention);
}

void QuestListLayer::btnEditSupport(engine::Ref* sender, unsigned int) {
    if (!_isSupporterTouchEnabled) return;
    // Not given back here, because the scene is being left; the flag and the disabled button stop
    // a second change of scene.
    _isSupporterTouchEnabled = false;
    _isBackKeyEnabled = false;
    playSE("11001");
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SUPPORTER_EDIT, nullptr));
    hideCaption();
}

// Asks the server for another player's supporters. Buttons and back key stay locked until
// showSupporterInfoPopup fails to open its popup or that popup is closed.
void QuestListLayer::requestSupporterDetail(ConfigSupporter* supporter) {
    if (!supporter || !_isSupporterTouchEnabled) return;
    _isSupporterTouchEnabled = false;
    _isBackKeyEnabled = false;
    playSE("11001");
    // Created on first use and kept, because showSupporterInfoPopup reads the answer from it.
    if (!_attributeSupportApi) _attributeSupportApi = new ConfigOthersAttributeSupport();
    _attributeSupportApi->setDelegate(this);
    _attributeSupportApi->otherAccountId = supporter->accountId;
    _attributeSupportApi->sendTo(reqpath::ConfigOthersAttributeSupport::others, true, false);
}

void QuestListLayer::selectSupporter(ConfigSupporter* supporter) {
    playSE("11001");
    // The card decides, not the user card id: an NPC supporter's card is no player's (id 0) and
    // must still be chosen.
    if (!supporter || supporter->supportCardDto.cardId == 0 || _isLeaving) return;
    // The object is assigned, not the pointer, so the choice does not depend on the rows of this
    // list.
    ConfigQuest::getInstance()->configSupporter = *supporter;
    // Set before the scene change, so a second tap on a row returns at the check above.
    _isLeaving = true;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MEMBER, nullptr));
    hideCaption();
    if (_supporterListView) _supporterListView->hideList();
}

void QuestListLayer::showSupporterInfoPopup() {
    SupporterInfoPopup* popup =
        _attributeSupportApi ? SupporterInfoPopup::createPopup(_attributeSupportApi->getSupporterList())
                             : nullptr;
    if (!popup) {
        // Without the popup the buttons must not stay locked.
        _isBackKeyEnabled = true;
        _isSupporterTouchEnabled = true;
        return;
    }
    popup->setName(kSupporterInfoPopupName);
    popup->setCallbackOnClosed([this](SupporterInfoPopup* shown) {
        _isBackKeyEnabled = true;
        _isSupporterTouchEnabled = true;
        // Holds a reference while the popup is taken off its parent. Without it the removal could
        // free the popup, and this callback with it, in the middle of the call.
        engine::RefPtr<SupporterInfoPopup> keep(shown);
        shown->removeFromParent();
    });
    addChild(popup, kPopupZOrder);
}

void QuestListLayer::showPrinceSkillPopup(ConfigSupporter* supporter) {
    if (!supporter) return;
    const TUserCard& card = supporter->supportCardDto;
    // Compares the card's owner with the player's own account, so the skill popup knows whose card
    // it shows.
    const bool others = card.accountId != TMyAccountDao::selectMyTAccount().accountId;
    PrinceSkillPopup::openOn(this, static_cast<long>(card.cardId), card, others);
}

void QuestListLayer::showMemopiSkillPopup(ConfigSupporter* supporter) {
    if (!supporter) return;
    MemopiSkillPopup::openOn(this, supporter->supportMemoryPiece, kPopupZOrder);
}

void QuestListLayer::setSupportContentsVisible(bool visible) {
    for (const char* node : kPanelNodes)
        setNodeVisible(node, visible);
}

void QuestListLayer::resetOffset(int tab) {
    // The last index of the saved positions is 6; beyond it, or without a view, there is nothing
    // to reset.
    if (tab > 6 || !_supporterListView) return;
    // Stopped before the offset is set, so a scroll still running cannot carry the list away from
    // it.
    _supporterListView->forceStopScrolling(true);
    _supporterListView->setContentOffset(engine::Vec2(0, 0), false);
}

// Moves the tutorial on when the supporter list appears. The beginner lesson comes first and ends
// the check; otherwise one section step at most is sent per call.
void QuestListLayer::checkSupportTutorial() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    const ConfigBeginnerLessonFixedId* fixed = ConfigBeginnerLessonFixedId::getInstance();
    // The lesson id alone is not enough: area group, area and quest group must all be those fixed
    // for the lesson.
    if (lessons->getNowGuidingFlg() && static_cast<int>(lessons->getBeginnerLessonId()) == 1 &&
        quest->areaGroupId == fixed->getAreaGroupIds().arusutoria &&
        quest->selectAreaId == fixed->getAreaIds().startingForest &&
        quest->questGroupId == fixed->getQuestGroupIds().lessonQuest) {
        setupBeginnerLesson();
        return;
    }
    if (quest->areaGroupId != 1 || quest->selectAreaId != 3) return;
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    // The quest list's section must be finished before the supporter section may start, so the
    // start waits for a later call. The old message is removed before the finish is sent.
    if (!state->isSectionTutorialFinished(SCENE_QUEST_LIST, 1)) {
        if (auto* parts =
                dynamic_cast<TutorialMessageParts*>(getChildByTag(TutorialMessageParts::kSectionTutorialTag)))
            parts->removeFromParent();
        section->sendFinishSectionTutorial(SCENE_QUEST_LIST, this, 1);
    } else if (!state->isSectionTutorialFinished(SCENE_SELECT_SUPPORTER, 0) &&
               state->notStartedSectionTutorial(SCENE_SELECT_SUPPORTER, 0)) {
        section->sendStartSectionTutorial(SCENE_SELECT_SUPPORTER, this, 0);
    }
}

void QuestListLayer::onClickedStory(engine::Ref*, unsigned int) {
    // Shares _isLeaving with the choice of a supporter and the give-up sequence, so only the first
    // departure goes through.
    if (_isLeaving) return;
    _isLeaving = true;
    playSE("11001");
    changeSceneToStoryList();
}
