/*
 * Runs the screen where the player picks a supporter for the chosen quest. onEnter builds the
 * list, the tabs and the frames from the data already held, and onEnterTransitionDidFinish then
 * either shows that list or asks the server for a new one. A reply passes through
 * eventConnectionEnd and a short scheduled wait to showList, which swaps the rows inside the same
 * list view. Picking a row stores the supporter in ConfigQuest and leaves for the member screen.
 * _isButtonEnable is the shared lock that keeps requests and popups from overlapping, and scene
 * changes normally wait until the caption has slid away.
 */
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <string>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/quest/SupporterPopupsBackKey.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/QuestNpcSupportLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"
#include "Classes/pelmora/parts/quest/QuestSupporterLogic.h"
#include "Classes/pelmora/parts/quest/SupporterListTab.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// Stands in for the current tab when createTableView runs without a supporter list. The saved
// scroll positions cover indexes 0 to 6, and a tab outside that range simply has none.
constexpr int kDefaultTab = 5;

} // namespace

namespace {
// The loading cover stays up at least this long, so that it does not flash.
constexpr float kMinimumCoverTime = 0.5f;

// Shared by scheduleOnce in supportListReply and unschedule in receiveSupportList; both must use
// the same key.
constexpr const char* kReceiveKey = "QuestSupporterList.receiveSupportList";

// The scene under which the tutorial progress is looked up. A manager of another class, or one
// that reports type 0, gives SCENE_SELECT_SUPPORTER, so the lookup has a usable key in either
// case.
int currentSceneType() {
    auto* manager = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    return manager && manager->getCurrentPelmoraSceneType() != 0 ? manager->getCurrentPelmoraSceneType()
                                                                 : SCENE_SELECT_SUPPORTER;
}
// The order is the numbering of _selectAttrType, because updateSelectTab uses that value as an
// index: pressedSelectGentle passes 3, and entry 3 is "_gentleBtn". Reordering the names means
// renumbering the handlers too.
const char* const kAttrButtons[] = {"_allBtn",    "_passionBtn", "_coolBtn",
                                    "_gentleBtn", "_cuteBtn",    "_sexyBtn"};

void playSe(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The plate's glow: additive blending on the plate and every sprite below it.
void setAdditive(engine::Node* node) {
    // The source colour is weighted by its alpha and added to what is already drawn, so the plate
    // can brighten the background but not darken it.
    const engine::BlendFunc additive{engine::GL_SRC_ALPHA, engine::GL_ONE};
    if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) nine->setBlendFunc(additive);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setBlendFunc(additive);
    // Nodes that are neither kind of sprite keep their blending but are still descended through,
    // so sprites nested under plain container nodes are reached as well.
    for (engine::Node* child : node->getChildren())
        setAdditive(child);
}

using cnlang::lang;

// Binds a layout node to a typed field that holds its own reference. A node of the wrong class, or
// a null one, is reported and leaves the field as it was; the answer is still true, so the name
// counts as handled.
template <class T> bool bindRetained(T*& field, engine::Node* node, const char* source, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion(source, line);
        return true;
    }
    // Retain comes before release: if the same node is bound twice, releasing first could drop its
    // last reference and destroy it while it is being stored.
    typed->retain();
    if (field) field->release();
    field = typed;
    return true;
}

} // namespace

// Static, so it outlives one screen. onEnter overwrites it only when a scene parameter was given;
// otherwise the previous screen remembered from an earlier visit stays in force.
int QuestSupporterList::_beforeSceneId = SCENE_QUEST_LIST;
// Asks the next createTableView to restore the saved scroll position. That method clears it at its
// end, so it works for one build of the list.
bool QuestSupporterList::_keepScrollOffsetY = false;
// One saved scroll distance for each tab index from 0 to 6. Zero means nothing to restore, and
// createTableView resets the entry of the tab it builds, whether or not it was used.
std::array<float, 7> QuestSupporterList::_scrollOffsetYList{};

QuestSupporterList* QuestSupporterList::create() {
    return engine::createAutoreleased<QuestSupporterList>();
}

QuestSupporterList::QuestSupporterList() = default;

QuestSupporterList::~QuestSupporterList() {
    // The supporter list is a shared instance, and a following screen may already have registered
    // itself. The delegate is therefore cleared only while it is still this screen; clearing it
    // blindly would cut the other one off from its replies.
    if (_configSupporterList && _configSupporterList->getDelegate() == this)
        _configSupporterList->setDelegate(nullptr);
    if (_updateFramePart) _updateFramePart->release();
    if (_nodeList) _nodeList->release();
    if (_configOthersAttributeSupport) {
        if (_configOthersAttributeSupport->getDelegate() == this)
            _configOthersAttributeSupport->setDelegate(nullptr);
        _configOthersAttributeSupport->release();
    }
    ConfigSectionTutorial::clearDelegate(this);
}

// Copies the mode flags into ConfigQuest, where onEnter and memberSceneType read them, so it has
// to run before the screen is entered. A null parameter leaves the flags of the previous visit
// untouched. The parameter itself is kept because onEnter still takes previousSceneId from it.
void QuestSupporterList::setSceneParameter(QuestSupporterListParameter* parameter) {
    _sceneParameter = parameter;
    if (!parameter) return;
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->isScoreMode = parameter->isScoreMode;
    // The score mode's stage is kept past its screens; a quest chosen outside the mode would
    // start as that stage's play ("scoremodeId" of the battle start).
    if (!parameter->isScoreMode) quest->setScoremodeId(0);
    quest->isPrinceStory = parameter->isPrinceStory;
    quest->isRankingEvent = parameter->isRankingEvent;
    quest->isPuzzleMission = parameter->isPuzzleMission;
}

// The two names below get retained fields because later methods use those nodes directly. Other
// names, and nodes meant for another target, go on to the base class, while a null name is refused
// at once.
bool QuestSupporterList::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (!name) return false;
    if (target == this) {
        const std::string member = name;
        if (member == "update_supporter_frame")
            return bindRetained(_updateFramePart, node, memberSource(), __LINE__);
        if (member == "node_list") return bindRetained(_nodeList, node, memberSource(), __LINE__);
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler QuestSupporterList::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<QuestSupporterList> kButtons[] = {
        {"btnEditSupport", &QuestSupporterList::btnEditSupport},
        {"pressedSelectAll", &QuestSupporterList::pressedSelectAll},
        {"pressedSelectPassion", &QuestSupporterList::pressedSelectPassion},
        {"pressedSelectCool", &QuestSupporterList::pressedSelectCool},
        {"pressedSelectGentle", &QuestSupporterList::pressedSelectGentle},
        {"pressedSelectCute", &QuestSupporterList::pressedSelectCute},
        {"pressedSelectSexy", &QuestSupporterList::pressedSelectSexy},
    };
    // Handlers are given out only for this layer; a null answer for any other target tells the
    // caller that nothing was resolved here.
    if (target != static_cast<PelmoraCoreLayer*>(this)) return nullptr;
    return handlertable::find(kButtons, name);
}

void QuestSupporterList::startPreloadResource() {
    // An area without a background image registers and downloads nothing. When there is one, it is
    // fetched before entry because onEnter loads the file straight into the texture cache.
    const MArea& area = MAreaDao::selectById(ConfigQuest::getInstance()->selectAreaId);
    if (area.areaBackgroundImageId.empty()) return;
    getResourcePreloader()->registerBackgroundImage(area.areaBackgroundImageId);
    getResourcePreloader()->download(nullptr, true, true);
}

bool QuestSupporterList::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void QuestSupporterList::onEnter() {
    PelmoraCoreLayer::onEnter();
    _isSelectAttrVisible = true;
    // Stopping here leaves _configSupporterList and _listView unset, which is why the methods that
    // run after entry test them before use.
    if (entryStopsOnOwnRootNode() && m_rootNode) return;
    // Used by both the global menu and the status bar. The scene change is handed to
    // leaveThroughCaption, so with a caption present it happens only after that has gone, while
    // the list slides out in the meantime.
    auto menu = [this](PelmoraSceneType type) {
        leaveThroughCaption(
            [type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        if (_listView) _listView->hideList();
        return true;
    };
    showGlobalMainMenu(true, 0, 0.2f, menu);
    showStatusBar(true, 0, 0.2f, menu, true);
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->isScoreMode) setDispTitle();
    setCaption(SCENE_SELECT_SUPPORTER, true, this);
    if (_sceneParameter) _beforeSceneId = _sceneParameter->previousSceneId;

    _configSupporterList = ConfigSupporterList::getInstance();
    _configSupporterList->setDelegate(this);
    // Must precede createTableView, which reads _currentTab to decide whose saved scroll position
    // is restored and later overwritten.
    _configSupporterList->_currentTab =
        QuestSupporterLogic::getActiveTabTypeIndex(static_cast<long>(quest->questId));
    const std::vector<ConfigSupporter*> supporters = questSupporters();
    createTableView(std::list<ConfigSupporter*>(supporters.begin(), supporters.end()));

    // Everything optional starts hidden and is brought back by the conditions that follow.
    // node_tabs and the empty message wait longer still, until the list view reports that it has
    // finished showing.
    for (const char* n : {"node_tabs", "supporter_list_tab", "node_update_frame", "node_no_support_message"})
        setNodeVisible(n, false);
    // The setting defaults to false, so without it updating is disabled and
    // setUpdateSupporterFrame is not called.
    _isUpdateFrameDisabled = !PelmoraAppConfig::getAsBool(APP_CONFIG_SUPPORT_UPDATE_ENABLE_FLG, false);
    _isNpcOnly = QuestNpcSupportLogic::isNpcOnly(static_cast<long>(quest->questId));
    setNodeVisible("node_edit_support", true);
    setNodeVisible("node_update_frame", !_isNpcOnly);
    bool npcWithOthers = false;
    if (QuestSupporterLogic::isRestrictionMessageQuest(static_cast<long>(quest->questId))) {
        _restrictionMessagePart = DispUtils::PartsCreate(kRestrictionMessageLayout);
        if (_restrictionMessagePart) {
            // Three outcomes for a restricted quest. NPC supporters with none marked
            // isOtherFriendList: message 01273, and updating is switched off. NPC supporters with
            // at least one marked: the layout's own text stays and the tabs are set up below. No
            // NPC supporters: message 01274.
            if (QuestNpcSupportLogic::isNpcSupporterExist(static_cast<long>(quest->questId))) {
                bool othersAllowed = false;
                for (const ConfigSupporter* npc : _configSupporterList->getNpcSupporterList())
                    if (npc && npc->isOtherFriendList) othersAllowed = true;
                if (!othersAllowed) {
                    _restrictionMessagePart->setText("_messageLabel", lang("01273"));
                    _isUpdateFrameDisabled = true;
                } else {
                    npcWithOthers = true;
                }
            } else {
                _restrictionMessagePart->setText("_messageLabel", lang("01274"));
            }
            // The message hides the attribute buttons. The flag has to be settled before
            // updateSelectTab at the end of this method, which applies it.
            _isSelectAttrVisible = false;
            if (auto* plate = dynamic_cast<engine::Scale9Sprite*>(
                    _restrictionMessagePart->getObject("img_plate_effect")))
                setAdditive(plate);
            addChildObject("node_restriction_message", _restrictionMessagePart);
            setNodeVisible("node_restriction_message", true);
        }
    }
    // Tabs and updating are for quests that can list other players. NPC supporters normally rule
    // them out, except in a restricted quest where an NPC entry admits others.
    if (!QuestNpcSupportLogic::isNpcSupporterExist(static_cast<long>(quest->questId)) || npcWithOthers) {
        setupTab();
        if (!_isUpdateFrameDisabled) setUpdateSupporterFrame();
    }
    setNodeVisible("node_btn_reset", false);

    const MArea& area = MAreaDao::selectById(quest->selectAreaId);
    if (quest->areaGroupId != 0 && !area.areaBackgroundImageId.empty()) {
        auto* background = getObjectAs<engine::Sprite>("img_background");
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
            resourcenames::join("images/backgrounds/", area.areaBackgroundImageId));
        // Only a loaded texture replaces the layout's standard background. If the image or its
        // sprite is lacking, img_background is hidden and ccb_background is left as it is.
        if (background && texture) {
            background->setTexture(texture);
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            const engine::Size size = texture->getContentSize();
            // The larger ratio makes the picture cover the window, cropping instead of leaving
            // gaps. A 640x960 picture in a 640x1136 window has ratios 1 and about 1.18; the scale
            // 1.18 gives about 757x1136. The size test avoids a division by zero.
            if (size.width > 0 && size.height > 0)
                background->setScale(std::max(win.width / size.width, win.height / size.height));
            background->setVisible(true);
            setNodeVisible("ccb_background", false);
        } else {
            setNodeVisible("img_background", false);
        }
    }
    _selectAttrType = 0;
    updateSelectTab();
}

// The answer depends on the current quest alone; the supporters passed in are not looked at.
bool QuestSupporterList::listIsRestricted(const std::vector<ConfigSupporter*>&) const {
    return QuestSupporterLogic::isRestrictionMessageQuest(
        static_cast<long>(ConfigQuest::getInstance()->questId));
}

std::vector<ConfigSupporter*> QuestSupporterList::questSupporters() const {
    // NPC supporters, then friends, then other players, each in the held order. Also after a
    // reply these are the quest's own lists, not always the common ones: a limited group's
    // reply fills only that group's lists, so the common lists would offer the supporters
    // fetched for another quest, and an NPC-only quest would offer players it never asked for.
    return QuestSupporterLogic::getQuestSupporter(true);
}

// Returns a reference into the list view, so it must not be kept across showList, which replaces
// the rows. Without a view it refers to a static empty list, which spares callers a null check and
// cannot dangle.
const std::vector<ConfigSupporter*>& QuestSupporterList::getShownSupporters() const {
    static const std::vector<ConfigSupporter*> kNone;
    return _listView ? _listView->getRows() : kNone;
}

// Builds the list view once, on entry; later changes of tab or data go through showList, which
// reuses the view and its callbacks. The view starts hidden and is shown after the transition or
// after a reply.
void QuestSupporterList::createTableView(std::list<ConfigSupporter*> list) {
    const std::vector<ConfigSupporter*> supporters(list.begin(), list.end());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const bool full = DefineFunc::getInstance()->isFullScreen();
    const long questId = static_cast<long>(ConfigQuest::getInstance()->questId);
    // Full screen takes precedence over the restriction. At a visible height of 1000 the list is
    // 710 high in full screen, 660 when a restriction message needs room, and 690 otherwise.
    const float share = full ? 0.71f : listIsRestricted(supporters) ? 0.66f : 0.69f;
    const engine::Size viewSize(visible.width, visible.height * share);
    const bool npcs = QuestNpcSupportLogic::isNpcSupporterExist(questId);
    // The tab current when the list is built: its saved scroll position is the one kept.
    const int builtTab = _configSupporterList ? _configSupporterList->_currentTab : kDefaultTab;
    _listView = ListboxView<ConfigSupporter*>::create(viewSize);
    if (!_listView) return;
    const std::int64_t questGroupId = MQuestDao::selectById(ConfigQuest::getInstance()->questId).questGroupId;
    _listView->setCellNodeLoader([this, questGroupId, builtTab]() -> engine::Node* {
        auto* cell = dynamic_cast<QuestSupporterListCell*>(PartsBase::loadUI(kCellLayout));
        if (!cell) return nullptr;
        cell->setCallbackOnInfoBtn([this, builtTab] {
            if (!_listView || builtTab < 0 || builtTab >= 7) return;
            // Saves the distance from the end of the scroll range instead of the raw offset, which
            // is negative. With content 3000 high, a view of 800 and an offset of -1700, 500 is
            // saved. The restore further down undoes this with 3000 - 800 - 500 = 1700, giving
            // -1700 again.
            scrollOffsetYList()[builtTab] = _listView->getContentSize().height -
                                            _listView->getViewSize().height + _listView->getContentOffset().y;
        });
        cell->setCallbackOnSupportListBtn([this](ConfigSupporter* supporter) {
            if (supporter) requestOthersAttributeSupport(*supporter);
        });
        cell->setSpecialUpEffectTargetId(questGroupId);
        return cell;
    });
    _listView->setCellNodeSetupper(
        [view = _listView](engine::Node* node, long long index) { view->setupCell(node, index); });
    _listView->setCallbackOnCellTouched(
        [this](long long, ConfigSupporter* supporter) { selectSupporter(supporter); });
    // Runs once the list has finished showing. An NPC quest keeps its tabs hidden and stops there.
    // Otherwise an empty list brings up the message and, unless the quest takes NPC supporters
    // only, slides in the update frame without waiting for a pull.
    _listView->setCallbackCompletedShowList([this, npcs] {
        setNodeVisible("node_tabs", !npcs);
        if (npcs) return;
        setNodeVisible("node_no_support_message", !_hasSupporter);
        if (!_hasSupporter && !_isNpcOnly && _updateFramePart && !_isUpdateFrameShown) {
            _isUpdateFrameShown = true;
            _updateFramePart->runAnimationsForSequenceNamed("show", 0);
        }
    });
    // The rows and the cell count must agree before reloadData, since the cells are set up by
    // index into the rows.
    _listView->setRows(supporters);
    _listView->setCellCount(static_cast<long long>(supporters.size()));
    _listView->reloadData();
    _listView->setListVisible(false);
    _listView->setPosition(engine::Vec2(0, visible.height * 0.1f));
    if (_nodeList) _nodeList->addChild(_listView);
    _listView->setScrollBarVisible(_listView->isNeedScrollBar());

    std::array<float, 7>& offsets = scrollOffsetYList();
    if (_keepScrollOffsetY && builtTab >= 0 && builtTab < 7 && offsets[builtTab] > 0) {
        // A list that has become shorter can make this negative: content 1000, view 800 and a
        // saved 500 give -300. The position is then not restored, because the offset would lie
        // outside the content.
        const float r = _listView->getContentSize().height - viewSize.height - offsets[builtTab];
        if (r >= 0) _listView->setContentOffset(engine::Vec2(0, -r), false);
    }
    if (builtTab >= 0 && builtTab < 7) offsets[builtTab] = 0;
    _hasSupporter = !supporters.empty();
    _keepScrollOffsetY = false;
}

// Decides, once the transition is over, whether the list built in onEnter is good enough. It
// either shows that list at once or calls sendSupportList, in which case the list appears only
// after the reply.
void QuestSupporterList::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    ConfigQuest* quest = ConfigQuest::getInstance();
    ConfigSupporterList* list = _configSupporterList;
    // Set up in onEnter; a screen torn down before it ran has no list to refresh.
    if (!list) return;
    const long questId = static_cast<long>(quest->questId);
    if (QuestNpcSupportLogic::isNpcSupporterExist(questId)) {
        // NPC supporters alone need no request: the list built on entry is the whole list.
        const ConfigSupporterList::List npcs = list->getNpcSupporterList();
        bool othersAllowed = false;
        for (const ConfigSupporter* npc : npcs)
            if (npc && npc->isOtherFriendList) othersAllowed = true;
        // No request is made when the held NPC supporters admit no other players, or when an
        // NPC-only quest has none at all. Any other NPC quest falls through to the same age check
        // as an ordinary one.
        if ((!npcs.empty() && !othersAllowed) || (npcs.empty() && QuestNpcSupportLogic::isNpcOnly(questId))) {
            list->_intervalApplies = true;
            if (_listView) _listView->showList();
            showSectionTutorialParts();
            return;
        }
        showSectionTutorialParts();
    }
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(quest->questId).questGroupId);
    double fetched = list->_commonListTime;
    // A group with this join condition has its own lists and its own fetch time, so the age of the
    // common list says nothing about it. A group not fetched before gets time 0 and so counts as
    // expired.
    if (group.joinConditionType == 1) {
        auto it = list->_limitListTimes.find(group.questGroupId);
        fetched = it == list->_limitListTimes.end() ? 0 : it->second;
    }
    // The comparison is strict: with an interval of 600 and a list fetched at 1000, it is still
    // good at 1600 and expired just after.
    const bool expired =
        TimeUtil::getTime() - fetched > PelmoraAppConfig::getAsInt(APP_CONFIG_INTERVAL_GET_SUPPORT, 0);
    // Age and a finished battle count only while _intervalApplies is set. A forced refresh or a
    // change of event asks regardless. When nothing is asked, the flag is set below, so a visit
    // that skipped the age check makes the next one subject to it.
    const bool ask = ((expired || list->_refreshAfterBattle) && list->_intervalApplies) ||
                     list->_forceRefresh ||
                     QuestSupporterLogic::isDifferentEvent(static_cast<long>(quest->questId));
    if (!ask) {
        setNodeVisible("node_no_support_message", false);
        if (_listView) _listView->showList();
        showSectionTutorialParts();
        list->_intervalApplies = true;
        return;
    }
    sendSupportList(false);
}

// withTab is false for the refresh on entry and true for the update button. Only the entry refresh
// uses up the two refresh flags and calls supportListSent; the update sends the current tab along
// and leaves those flags alone.
void QuestSupporterList::sendSupportList(bool withTab) {
    ConfigSupporterList* list = _configSupporterList;
    if (!list) return;
    if (!withTab) {
        list->_forceRefresh = false;
        list->_refreshAfterBattle = false;
    }
    list->_questId = ConfigQuest::getInstance()->questId;
    list->_sendCurrentTab = withTab;
    list->setDelegate(this);
    list->sendApi(ConfigSupporterList::SUPPORT_LIST);
    if (!withTab) supportListSent(*list);
    // Start of the wait that supportListReply measures to keep the loading cover up long enough.
    _requestTime = TimeUtil::getTime();
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

// Routes each successful reply by its request path. The two tutorial replies form a chain: the
// finish reply of the quest list's section may send the start request for this screen, and that
// reply opens the tutorial.
void QuestSupporterList::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    using L = QuestSupporterList;
    static const replytable::Row<L> kRows[] = {
        {reqpath::ConfigSupporterList::support, &L::supportListReply},
        {reqpath::ConfigOthersAttributeSupport::others, &L::othersSupportReply},
        {ConfigSectionTutorial::kStartPath, &L::setSectionTutorialParts},
        {ConfigSectionTutorial::kFinishPath, &L::sectionTutorialFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void QuestSupporterList::supportListReply() {
    if (_configSupporterList) supportListReplied(*_configSupporterList);
    // Ends the lock taken by updateSupport, which holds from the confirmation popup until this
    // reply.
    _isButtonEnable = true;
    const double waited = TimeUtil::getTime() - _requestTime;
    // Only the rest of the minimum time is waited: after 0.2 seconds another 0.3 are added, and
    // after 2 seconds nothing. The max keeps a slow reply from giving a negative delay.
    const float delay = static_cast<float>(std::max(0.0, kMinimumCoverTime - waited));
    scheduleOnce([this](float dt) { receiveSupportList(dt); }, delay, kReceiveKey);
}

void QuestSupporterList::othersSupportReply() {
    // A refused look shows its error, not the supporters an earlier answer left.
    if (_configOthersAttributeSupport && _configOthersAttributeSupport->getResultCode() != 0) {
        _isButtonEnable = true;
        PelmoraCoreLayer::eventConnectionError(reqpath::ConfigOthersAttributeSupport::others,
                                               _configOthersAttributeSupport);
    } else {
        showSupporterInfoPopup();
    }
}

// Reached when the quest list's section has been reported finished. A section of this screen that
// has not started is first reported to the server, whose reply opens it; one started earlier but
// not finished is opened directly.
void QuestSupporterList::sectionTutorialFinishReply() {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    const int scene = currentSceneType();
    if (state->isSectionTutorialFinished(scene, 0)) return;
    if (state->notStartedSectionTutorial(scene, 0))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(scene, this, 0);
    else
        setSectionTutorialParts();
}

// Takes the button lock before sending, so a second tap on a cell does nothing. The lock is given
// back when the info popup closes, when that popup cannot be made, or when the request is refused
// or fails.
void QuestSupporterList::requestOthersAttributeSupport(const ConfigSupporter& supporter) {
    if (!_isButtonEnable) return;
    _isButtonEnable = false;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (!_configOthersAttributeSupport) {
        // Created on first use and then reused for each look at a supporter. The screen owns this
        // reference, and the destructor releases it.
        _configOthersAttributeSupport = new ConfigOthersAttributeSupport();
    }
    _configOthersAttributeSupport->setDelegate(this);
    _configOthersAttributeSupport->otherAccountId = supporter.accountId;
    _configOthersAttributeSupport->sendTo(reqpath::ConfigOthersAttributeSupport::others, false, false);
}

void QuestSupporterList::showPrinceSkillPopup(ConfigSupporter* supporter) {
    if (!supporter) return;
    PrinceSkillPopup::openOn(this, static_cast<long>(supporter->supportCardDto.cardId),
                             supporter->supportCardDto, true);
}

void QuestSupporterList::showMemopiSkillPopup(ConfigSupporter* supporter) {
    if (!supporter) return;
    MemopiSkillPopup::openOn(this, supporter->supportMemoryPiece, kPopupZOrder);
}

void QuestSupporterList::showSupporterInfoPopup() {
    SupporterInfoPopup* popup =
        _configOthersAttributeSupport
            ? SupporterInfoPopup::createPopup(_configOthersAttributeSupport->getSupporterList())
            : nullptr;
    if (!popup) {
        // Without the popup the buttons must not stay locked.
        _isButtonEnable = true;
        return;
    }
    // The back key finds the popup by this name in keyBackClicked.
    popup->setName(kSupporterInfoPopupName);
    popup->setCallbackOnClosed([this](SupporterInfoPopup* shown) {
        _isButtonEnable = true;
        // Removing the popup from its parent may drop the last reference while its own callback is
        // still running; the extra one keeps it alive until the callback returns.
        engine::RefPtr<SupporterInfoPopup> keep(shown);
        shown->removeFromParent();
    });
    addChild(popup, kPopupZOrder);
}

void QuestSupporterList::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A failed finish report is not shown to the player. Open tutorial parts are removed, so that
    // they do not stay over the list, and the rest of the error handling is skipped.
    if (apiPath == ConfigSectionTutorial::kFinishPath) {
        if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
            parts->removeFromParent();
        return;
    }
    hideLoadingLayer(0, 0);
    // A failed look at another player's supporters must not leave the buttons locked.
    if (apiPath == reqpath::ConfigOthersAttributeSupport::others) _isButtonEnable = true;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void QuestSupporterList::receiveSupportList(float) {
    unschedule(kReceiveKey);
    hideLoadingLayer(0, 0);
    showList();
    showSectionTutorialParts();
}

// This screen's tutorial waits for section 1 of the quest list. If that is still open, it is
// reported finished here, but only in area 3 of area group 1, and sectionTutorialFinishReply
// carries on from there. In other areas nothing happens.
void QuestSupporterList::showSectionTutorialParts() {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    const int scene = currentSceneType();
    const ConfigQuest* quest = ConfigQuest::getInstance();
    if (state->isSectionTutorialFinished(SCENE_QUEST_LIST, 1)) {
        if (!state->isSectionTutorialFinished(scene, 0) && state->notStartedSectionTutorial(scene, 0))
            ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(scene, this, 0);
    } else if (quest->areaGroupId == 1 && quest->selectAreaId == 3) {
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_QUEST_LIST, this, 1);
    }
}

void QuestSupporterList::setSectionTutorialParts() {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setWindowVisible(false);
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kTutorialZOrder);
    // A tutorial that cannot start must not leave the list covered.
    parts->setCallbackSectionInitialError([](TutorialMessageParts* shown) { shown->removeFromParent(); });
    // After the message, touches are confined to the list's rectangle and an arrow is placed over
    // the first cell. The positions are converted to world space because the list and the tutorial
    // hang under different parents.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        if (!_listView || !_listView->getParent()) return;
        const engine::Vec2 origin = _listView->getParent()->convertToWorldSpace(_listView->getPosition());
        const engine::Size view = _listView->getViewSize();
        shown->setTouchEnableArea(engine::Rect(origin.x, origin.y, view.width, view.height), false);
        QuestSupporterListCell* cell = firstShownCell();
        if (!cell) return;
        // With its info button off, a tap on the guided cell cannot open the supporter's details
        // instead of choosing the supporter.
        cell->setInfoButtonEnable(false);
        const engine::Vec2 at = cell->getParent()
                                    ? cell->getParent()->convertToWorldSpace(cell->getPosition())
                                    : cell->getPosition();
        shown->initializeArrowMode();
        shown->createGuideArrow();
        shown->setArrowAdjustPosition(engine::Rect(at.x, origin.y + view.height, 0, 0), 180, 0);
    });
    parts->initializeSectionParts(this, currentSceneType(), 0, 0);
}

QuestSupporterListCell* QuestSupporterList::firstShownCell() const {
    if (!_listView) return nullptr;
    // The first cell shown, else the first one built (the list may still be sliding in).
    QuestSupporterListCell* first = nullptr;
    QuestSupporterListCell* built = nullptr;
    // Walks the tree depth first in child order, which need not be the order on screen. It does
    // not descend into cells, and stops as soon as a visible one is found. The result is null if
    // no cell has been built yet, and the caller must allow for that.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (first) return;
            if (auto* cell = dynamic_cast<QuestSupporterListCell*>(child)) {
                if (!built) built = cell;
                if (cell->isVisible()) first = cell;
                continue;
            }
            walk(child);
        }
    };
    walk(_listView);
    return first ? first : built;
}

// Fetches the rows again and shows them in the existing view, after a reply and on each change of
// tab. The empty message is hidden first; the view's completion callback brings it back if there
// is still nobody to list.
void QuestSupporterList::showList() {
    std::vector<ConfigSupporter*> supporters = questSupporters();
    _hasSupporter = !supporters.empty();
    setNodeVisible("node_no_support_message", false);
    if (!_listView) return;
    _listView->setVisible(_hasSupporter);
    // The count is read before the rows are moved away; after the move the vector could no longer
    // be relied on for its size.
    _listView->setCellCount(static_cast<long long>(supporters.size()));
    _listView->setRows(std::move(supporters));
    _listView->reloadData();
    _listView->setListVisible(false);
    _listView->showList();
    _listView->setScrollBarVisible(_listView->isNeedScrollBar());
    // The update frame that came up for an empty list, or through a pull, is taken away once there
    // are supporters to choose from.
    if (_hasSupporter && _isUpdateFrameShown && _updateFramePart) {
        _isUpdateFrameShown = false;
        _updateFramePart->runAnimationsForSequenceNamed("hide", 0);
    }
}

void QuestSupporterList::setupTab() {
    auto* bar = dynamic_cast<SupporterListTab*>(getObject("supporter_list_tab"));
    if (!bar) return;
    const long questId = static_cast<long>(ConfigQuest::getInstance()->questId);
    bar->dispTab(QuestSupporterLogic::getTabInfo(questId), QuestSupporterLogic::isEventQuest(questId));
    bar->setVisible(true);
    // Each callback captures its own index by value. The loop number, the AttributeSupportTab
    // value and _currentTab are the same numbering, so they have to change together.
    for (int tab = 0; tab < SupporterListTab::kTabCount; ++tab)
        bar->setCallbackOnTabTouched([this, tab] { tabClickedAction(tab); },
                                     static_cast<AttributeSupportTab>(tab));
}

void QuestSupporterList::tabClickedAction(int tabIndex) {
    playSe("11001");
    // showList is given no tab, so the new one must be stored before it runs.
    _configSupporterList->_currentTab = tabIndex;
    resetOffset(tabIndex);
    showList();
}

void QuestSupporterList::resetOffset(int tabIndex) {
    if (tabIndex > 6 || !_listView) return;
    // A scroll still in motion would go on moving the content and undo the offset set next.
    _listView->forceStopScrolling(false);
    _listView->setContentOffset(engine::Vec2(0, 0), false);
}

void QuestSupporterList::updateSelectTab() {
    setNodeVisible("node_select_attr", _isSelectAttrVisible);
    for (const char* b : kAttrButtons)
        setBtnEnable(b, true);
    // The chosen button is disabled to mark it, and the others are enabled. Type 3 disables
    // "_gentleBtn"; a value outside 1 to 5 falls back to "_allBtn", which also keeps the index
    // inside the table.
    const int pressed = _selectAttrType >= 1 && _selectAttrType <= 5 ? _selectAttrType : 0;
    setBtnEnable(kAttrButtons[pressed], false);
}

void QuestSupporterList::selectAttr(int type) {
    playSe("11001");
    _selectAttrType = type;
    updateSelectTab();
}

void QuestSupporterList::pressedSelectAll(engine::Ref*, unsigned int) {
    selectAttr(0);
}
void QuestSupporterList::pressedSelectPassion(engine::Ref*, unsigned int) {
    selectAttr(1);
}
void QuestSupporterList::pressedSelectCool(engine::Ref*, unsigned int) {
    selectAttr(2);
}
void QuestSupporterList::pressedSelectGentle(engine::Ref*, unsigned int) {
    selectAttr(3);
}
void QuestSupporterList::pressedSelectCute(engine::Ref*, unsigned int) {
    selectAttr(4);
}
void QuestSupporterList::pressedSelectSexy(engine::Ref*, unsigned int) {
    selectAttr(5);
}

// The lock is not given back here because the screen is being left. It also blocks the other
// locked actions while the caption slides out.
void QuestSupporterList::btnEditSupport(engine::Ref* sender, unsigned int) {
    if (!_isButtonEnable) return;
    _isButtonEnable = false;
    playSe("11001");
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    leaveThroughCaption([] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SUPPORTER_EDIT, nullptr));
    });
}

// Connects the frame's button: the frame hides first, then updateSupport asks for confirmation.
// The flag is cleared along with the animation, so that a later pull can show the frame again.
void QuestSupporterList::setUpdateSupporterFrame() {
    setNodeVisible("node_update_frame", true);
    if (!_updateFramePart) return;
    _updateFramePart->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
        _isUpdateFrameShown = false;
        _updateFramePart->runAnimationsForSequenceNamed("hide", 0);
        updateSupport();
    });
}

// Tests against the visible window of the list, not its whole content, in world coordinates like
// those of the touch. A list that is missing or not attached contains nothing.
bool QuestSupporterList::listContains(const engine::Vec2& point) const {
    if (!_listView || !_listView->getParent()) return false;
    const engine::Vec2 origin = _listView->getParent()->convertToWorldSpace(_listView->getPosition());
    const engine::Size size = _listView->getViewSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(point);
}

bool QuestSupporterList::onTouchBegan(engine::Touch* touch, engine::Event*) {
    static const std::string kParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";
    if (engine::FileUtils::getInstance()->isFileExist(kParticle))
        showParticle(kParticle, touch->getLocation(), this);
    _touchStartPos = touch->getLocation();
    // Decided once per touch: a drag that starts outside the list cannot move the update frame,
    // even if it later passes over the list.
    _isTouchInList = listContains(_touchStartPos);
    // Claiming the touch is what makes the engine deliver its move and end events.
    return true;
}

void QuestSupporterList::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (_isTouchInList) runSupporterUpdateFrameAnimation(touch);
}

void QuestSupporterList::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (_isTouchInList) runSupporterUpdateFrameAnimation(touch);
}

void QuestSupporterList::runSupporterUpdateFrameAnimation(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    if (!listContains(at) || !_updateFramePart) return;
    // y grows upwards, so a downward pull lowers it. If kPullDistance were 50, a touch going from
    // 500 to 440 would show the frame; from there it would have to rise above 490 to hide it.
    // Resetting the start at each switch makes the opposite pull count from the turning point, not
    // from the first contact.
    if (_touchStartPos.y - at.y > kPullDistance && !_isUpdateFrameShown) {
        _isUpdateFrameShown = true;
        _updateFramePart->runAnimationsForSequenceNamed("show", 0);
        _touchStartPos = at;
    } else if (at.y - _touchStartPos.y > kPullDistance && _isUpdateFrameShown) {
        _isUpdateFrameShown = false;
        _updateFramePart->runAnimationsForSequenceNamed("hide", 0);
        _touchStartPos = at;
    }
}

// Locks the buttons while the confirmation is open. Declining it, or closing it with the back key,
// unlocks them. Accepting it keeps them locked through the request, until the reply arrives.
void QuestSupporterList::updateSupport() {
    if (!_isButtonEnable) return;
    _isButtonEnable = false;
    playSe("11001");
    // The ignore term and the allowed count come from the app settings, with 20 and 2 as the
    // values used when they are absent.
    const std::string message = PelmoraFormat::format(
        lang("01276"), PelmoraAppConfig::getAsInt(APP_CONFIG_SAME_SUPPORT_IGNORE_TERM_MIN, 20),
        PelmoraAppConfig::getAsInt(APP_CONFIG_SAME_SUPPORT_ENABLED_COUNT, 2));
    auto* keep = engine::CallFunc::create([this] {
        playSe("11002");
        _isButtonEnable = true;
        hidePopup(false);
    });
    auto* update = engine::CallFunc::create([this] {
        playSe("11001");
        hidePopup(false);
        // Brought back into its bounds with animation before the new list comes.
        if (_listView) _listView->forceStopScrolling(true);
        sendSupportList(true);
    });
    viewDoubleButtonPopup(lang("01275"), message, lang("01277"), keep, lang("01278"), update,
                          kUpdateConfirmPopup, PartsBaseObj::_color3BAttention);
}

void QuestSupporterList::selectSupporter(ConfigSupporter* supporter) {
    playSe("11001");
    // A supporter without a card cannot be chosen, and getIsMovePage stops a second tap while the
    // screen is already on its way out.
    if (!supporter || supporter->supportCardDto.cardId == 0 || getIsMovePage()) return;
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Stored as a copy, so the choice does not depend on the list's objects, which a later fetch
    // may replace.
    quest->configSupporter = *supporter;
    setIsMovePage(true);
    const int next = memberSceneType();
    if (_listView) _listView->hideList();
    leaveThroughCaption(
        [next] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(next, nullptr)); });
}

int QuestSupporterList::memberSceneType() const {
    return ConfigQuest::getInstance()->isPuzzleMission ? SCENE_PUZZLE_MISSION_MEMBER : SCENE_QUEST_MEMBER;
}

// Keeps the scene change until the caption has slid out, when notifyCaptionEndComplete runs it;
// without a caption it runs immediately. A second call before that replaces the first change. The
// function passed in must not be empty, since it is called without a check.
void QuestSupporterList::leaveThroughCaption(std::function<void()> change) {
    _callbackOnCaptionEnd = std::move(change);
    if (caption) {
        hideCaption();
        return;
    }
    // Moved out and cleared before the call, so that a change which itself calls
    // leaveThroughCaption does not have its new callback wiped afterwards.
    auto run = std::move(_callbackOnCaptionEnd);
    _callbackOnCaptionEnd = nullptr;
    run();
}

void QuestSupporterList::pressedBack(Caption*) {
    playSe("11002");
    const int back = backSceneType();
    // Here the scene change comes first and the caption and list slide out alongside it. No
    // callback is stored, so the end of the caption triggers nothing more.
    if (backsAtOnce()) {
        ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(back, nullptr));
        if (caption) hideCaption();
        if (_listView) _listView->hideList();
        return;
    }
    if (_listView) _listView->hideList();
    leaveThroughCaption(
        [back] { ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(back, nullptr)); });
}

void QuestSupporterList::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void QuestSupporterList::notifyCaptionEndComplete(Caption*) {
    // The caption can also end with no change waiting, as after an immediate back; calling the
    // empty function would throw.
    if (!_callbackOnCaptionEnd) return;
    auto run = std::move(_callbackOnCaptionEnd);
    _callbackOnCaptionEnd = nullptr;
    run();
}

// Closes the topmost thing first: the screen's own popup, then the supporter popups, and only then
// the screen itself. Closing the update confirmation this way must also unlock the buttons,
// because its "keep" callback does not run.
void QuestSupporterList::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        if (popup->getName() == kUpdateConfirmPopup) {
            playSe("11002");
            _isButtonEnable = true;
        }
        hidePopup(true);
        return;
    }
    if (passBackKeyToSupporterPopups(this, kSupporterInfoPopupName)) return;
    pressedBack(caption);
}

// Gives up the delegate already on leaving, as the object may live on for a while and should not
// receive a late list reply. The check for this screen matters here too, since the next one may
// have registered first.
void QuestSupporterList::onExit() {
    if (_configSupporterList && _configSupporterList->getDelegate() == this)
        _configSupporterList->setDelegate(nullptr);
    DispUtils::PartsRemove(_restrictionMessagePart);
    _restrictionMessagePart = nullptr;
    PelmoraCoreLayer::onExit();
}
