/*
 * Lists the key quests of three tabs, one list per tab, and leads from a tapped row to a deeper
 * area, another scene or a popup. Nothing is built on entry: the reply to the restriction request
 * builds the views, then an enter request is sent, and taps are refused until it is answered. A
 * tap goes through checkClickNg, selectKeyquest and decideKeyquest. Leaving takes two steps,
 * hiding the caption and running the stored action when it is gone. The tab shown is static and
 * outlives the screen, while each tab's level and the current area belong to the instance.
 */
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigKeyquestEnter.h"
#include "Classes/pelmora/Config/ConfigKeyquestOpen.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/WorldReleaseTexts.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestCellNode.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemReceivePopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemShortagePopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestNoticePopup.h"
#include "Classes/pelmora/parts/main/keyquest/TrainingKeyPopups.h"
#include "Classes/pelmora/parts/main/keyquest/UsingKeyPopup.h"
#include "Classes/pelmora/parts/quest/QuestTabParts.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

namespace {

// Stands in for a tab that has no stored select time yet. It has the same layout as the times
// written by saveKeyquestTabTime, since both go to the same badge check.
constexpr const char* kDefaultTabTime = "2010-01-01 00:00:00";
// The row index is appended, so the cell for row 3 is named "keyquest_cell_3".
constexpr const char* kCellNamePrefix = "keyquest_cell_";

} // namespace

namespace {

constexpr const char* kNewWorldReleasedLayout = "ccbi/parts/anim/country/NewWorldReleased";
constexpr const char* kSeConfirm = "11001";
constexpr const char* kSeBack = "11002";
constexpr int kListTagBase = 0;

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

void changeScene(int sceneType) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

// The first open-group row of a key quest, in table order.
const MKeyquestOpenGroup* firstOpenGroup(int keyquestId) {
    // The result points at the row inside the table and is null when the key quest has no group,
    // so callers test it before use.
    auto [it, end] = MKeyquestOpenGroupDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestId == keyquestId) return &it->second;
    return nullptr;
}

// The first open-group row that links the area as a sub-area.
const MKeyquestOpenGroup* parentLinkOf(int keyquestAreaId) {
    auto [it, end] = MKeyquestOpenGroupDao::selectAll();
    // An area id of 0 means that the row links no sub-area. Without that test, asking for area 0
    // would match every such row.
    for (; it != end; ++it)
        if (it->second.keyquestAreaId != 0 && it->second.keyquestAreaId == keyquestAreaId) return &it->second;
    return nullptr;
}

// The first open-group row that links the area to a key quest that exists: its parent.
const MKeyquestOpenGroup* parentKeyquestLinkOf(int keyquestAreaId) {
    auto [it, end] = MKeyquestOpenGroupDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestAreaId != 0 && it->second.keyquestAreaId == keyquestAreaId &&
            MKeyquestDao::isById(it->second.keyquestId))
            return &it->second;
    return nullptr;
}

// False for areas that hang below another key quest and have no button of their own;
// resolveAreaAndTab relies on this to tell the two apart.
bool isTab(int value) {
    return KeyquestAreaLayer::s_keyquestTabTypes.count(static_cast<KeyquestTabType>(value)) > 0;
}

const MKeyquestArea* firstAreaOfTab(int tab) {
    auto [it, end] = MKeyquestAreaDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestTabType == tab) return &it->second;
    return nullptr;
}

} // namespace

// Where the back button leads from a tab's top level. It is set back to the home screen whenever
// scene parameters are handed over, and only a parameter that names a scene changes it.
int KeyquestAreaLayer::s_previoutSceneId = SCENE_TOP_PAGE;
// Static, so a new screen opens on the tab used last unless a parameter or a lesson step chooses
// another.
KeyquestTabType KeyquestAreaLayer::s_keyquestTabType = KEYQUEST_TAB_MAIN;
const std::set<KeyquestTabType> KeyquestAreaLayer::s_keyquestTabTypes = {
    KEYQUEST_TAB_MAIN, KEYQUEST_TAB_EVENT, KEYQUEST_TAB_DAILY};
const std::map<KeyquestTabType, std::string> KeyquestAreaLayer::s_tabButtonMemberNames = {
    {KEYQUEST_TAB_MAIN, "ccbQuestTabMain"},
    {KEYQUEST_TAB_EVENT, "ccbQuestTabEvent"},
    {KEYQUEST_TAB_DAILY, "ccbQuestTabDaily"},
};
// Keys under which the time of the last visit to each tab is stored; setQuestTab compares the rows
// against it for the new badge.
const std::map<KeyquestTabType, std::string> KeyquestAreaLayer::s_tabSelectTimeKeys = {
    {KEYQUEST_TAB_MAIN, "pelmora:select_keyquest_area_tab_main_select_time"},
    {KEYQUEST_TAB_EVENT, "pelmora:select_keyquest_area_tab_event_select_time"},
    {KEYQUEST_TAB_DAILY, "pelmora:select_keyquest_area_tab_daily_select_time"},
};
// A world without an entry here has no map to go to, and moveQuestListScene then stays on this
// screen.
const std::map<WorldId, int> KeyquestAreaLayer::s_worldSceneTypes = {{WORLD_ID_1, SCENE_QUEST_WORLDMAP},
                                                                     {WORLD_ID_2, SCENE_QUEST_WORLD2MAP},
                                                                     {WORLD_ID_3, SCENE_QUEST_WORLD3MAP}};

// ---- construction

KeyquestAreaLayer* KeyquestAreaLayer::create() {
    auto* layer = new KeyquestAreaLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Each tab starts without a list and at its top level. A list stays null when its tab has no rows,
// so every user of _listboxes has to allow for null.
KeyquestAreaLayer::KeyquestAreaLayer() {
    for (KeyquestTabType tab : s_keyquestTabTypes) {
        _listboxes[tab] = nullptr;
        _isTopHierarchy[tab] = true;
    }
    // A width of zero marks a cell kind that has not been measured; cellSize fills it in on first
    // use.
    for (int kind = 1; kind <= 3; ++kind)
        _cellSizeCache[kind] = engine::Size::ZERO;
}

// Requests may still be waiting for replies, so each is cut off from this screen before its
// reference is given up. The shared ConfigMypage is released only if this screen is still its
// delegate, because another screen may have taken it over in the meantime.
KeyquestAreaLayer::~KeyquestAreaLayer() {
    if (ConfigMypage::getInstance()->getDelegate() == this) ConfigMypage::getInstance()->setDelegate(nullptr);
    for (ConfigBase* request : {static_cast<ConfigBase*>(_enterConfig), static_cast<ConfigBase*>(_openConfig),
                                static_cast<ConfigBase*>(_beginnerLessonConfig)}) {
        if (!request) continue;
        request->setDelegate(nullptr);
        request->release();
    }
    _enterConfig = nullptr;
    _openConfig = nullptr;
    _beginnerLessonConfig = nullptr;
    if (_lessonTextLoader) {
        // A reply still on its way must not reach this screen.
        _lessonTextLoader->setCallbackOnComplete(nullptr);
        _lessonTextLoader->setCallbackOnError(nullptr);
        _lessonTextLoader->release();
        _lessonTextLoader = nullptr;
    }
    replytable::unhook(this, {ConfigSectionTutorial::getInstance(), ConfigWorld::getInstance()});
}

// Must run before the views are built. The area is read after the tab and wins over it, since its
// own table row says which tab type it has. An unknown tab or area is ignored, and a previous
// scene of 0 means that none was given.
void KeyquestAreaLayer::setSceneParameter(KeyquestAreaLayerParameter* parameter) {
    s_previoutSceneId = SCENE_TOP_PAGE;
    if (!parameter) return;
    if (isTab(parameter->keyquestTabType))
        s_keyquestTabType = static_cast<KeyquestTabType>(parameter->keyquestTabType);
    if (MKeyquestAreaDao::isById(parameter->keyquestAreaId)) {
        _keyquestAreaId = parameter->keyquestAreaId;
        s_keyquestTabType = static_cast<KeyquestTabType>(
            MKeyquestAreaDao::selectById(parameter->keyquestAreaId).keyquestTabType);
    }
    if (parameter->previousSceneId != 0) s_previoutSceneId = parameter->previousSceneId;
}

bool KeyquestAreaLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler KeyquestAreaLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<KeyquestAreaLayer> kButtons[] = {
        {"btnQstBanner:", &KeyquestAreaLayer::btnQstBanner},
        {"btnScoreChallenge:", &KeyquestAreaLayer::btnScoreChallenge},
    };
    // Selectors meant for another target are left to that target.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- life

void KeyquestAreaLayer::startPreloadResource() {
    std::map<KeyquestTabType, std::list<MKeyquest>> quests;
    // Type 4 is outside the loop over the tabs below, so its key quests are added separately. Tabs
    // without active key quests get no entry in the map.
    const std::vector<MKeyquest> sub = KeyquestLogic::findActiveKeyquests(static_cast<KeyquestTabType>(4));
    if (!sub.empty()) quests[static_cast<KeyquestTabType>(4)].assign(sub.begin(), sub.end());
    for (KeyquestTabType tab : s_keyquestTabTypes) {
        const std::vector<MKeyquest> active = KeyquestLogic::findActiveKeyquests(tab);
        if (!active.empty()) quests[tab].assign(active.begin(), active.end());
    }
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerKeyQuestImages(quests);
    const auto eventTab = quests.find(KEYQUEST_TAB_EVENT);
    if (eventTab != quests.end())
        for (const MKeyquest& quest : eventTab->second) {
            auto [it, end] = MKeyquestOpenGroupDao::selectAll();
            for (; it != end; ++it) {
                if (it->second.keyquestId != quest.keyquestId) continue;
                if (MPlanEventDao::isById(it->second.planEventId))
                    preloader->registerEventImages(static_cast<long>(it->second.planEventId));
                // Only the first open group row of a key quest counts, the same row
                // moveQuestListScene goes by when it looks for the event.
                break;
            }
        }
    // The completion callback has nothing to do because isFinishedPreloadResource asks the
    // preloader itself.
    preloader->download([] {}, true, true);
}

bool KeyquestAreaLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void KeyquestAreaLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void KeyquestAreaLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // An opening spends key items: after its lost reply the counts come from the server again.
    if (!_paidReload) _paidReload = std::make_unique<PaidBalanceReload>();
    _paidReload->listen(this, {reqpath::ConfigKeyquestOpen::open}, true, [this] { refreshCurrentList(); });
    // Hidden until the restriction reply has built the lists and tabs; initializeOnRestrictReply
    // shows it as its last step.
    setNodeVisible("node_base", false);
}

// The request that builds the screen goes out only after the scene transition, so its reply does
// not build views in the middle of it. The reply comes back through eventConnectionEnd.
void KeyquestAreaLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    ConfigMypage::getInstance()->setDelegate(this);
    ConfigMypage::getInstance()->sendToRestrictFunction();
}

void KeyquestAreaLayer::onExit() {
    // The config is shared between screens, so it is let go only while it still points here.
    if (ConfigMypage::getInstance()->getDelegate() == this) ConfigMypage::getInstance()->setDelegate(nullptr);
    PelmoraCoreLayer::onExit();
}

void KeyquestAreaLayer::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
}

// Handed to the main menu and the status bar, which ask it before they change scene. False refuses
// the change; true means the screen has begun to leave and will change scene itself once the
// caption is hidden.
PelmoraCoreLayer::SceneCallback KeyquestAreaLayer::sceneChangeHandler() {
    return [this](PelmoraSceneType type) {
        if (checkClickNg(false)) return false;
        sceneChangeHide();
        const int target = type;
        setCaptionEndAction([target] { changeScene(target); });
        return true;
    };
}

// Builds everything once the server has said which functions are open. The order matters: the tab
// and area are settled first, the lists are made from them, and the tab badges and the event
// background then read the rows of those lists.
void KeyquestAreaLayer::initializeOnRestrictReply() {
    showGlobalMainMenu(true, 0.4f, 0.2f, sceneChangeHandler());
    showStatusBar(true, 0.5f, 0.2f, sceneChangeHandler(), true);
    setCaption(SCENE_KEYQUEST_AREA, true, this);
    _isLessonArrowMode = false;
    const bool lessonStep = isLessonArrowStep();
    // In a lesson step the lesson decides the tab, whatever was used last, and arrows may be put
    // on cells. Otherwise the section tutorial is looked up.
    if (lessonStep) {
        _isLessonArrowMode = true;
        s_keyquestTabType =
            s_lessonTabTypes.at(BeginnerLessonInfoRepository::getInstance()->getBeginnerLessonId());
    } else {
        setSectionTutorialInfo();
    }
    resolveAreaAndTab();
    createListbox();
    setQuestTab();
    setBackground();
    setCaptionName(_keyquestAreaId);
    showCaption();
    setScoreChallenge();
    if (lessonStep) {
        BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
        if (lesson->hasAllCaseDispGuide()) lesson->setNowGuidingFlg(true);
        setupBeginnerLesson();
        if (_hasSectionTutorial) showSectionTutorial();
    } else if (_hasSectionTutorial) {
        showSectionTutorial(); // the enter request follows its end
    } else {
        requestEnterAPI();
    }
    // "banner_stay" is used when the screen opens directly on a sub-area, where the parent's
    // banner takes the place of the tabs.
    runAnimationsForSequenceNamed(isTopHierarchy(s_keyquestTabType) ? "stay" : "banner_stay", 0);
    setNodeVisible("node_base", true);
}

// Settles which tab and which area to show. For a tab, the area is the first one of that tab. For
// a sub-area the loop climbs to the tab above it: if area 40 is linked from a key quest in area 12
// and area 12 belongs to the event tab, the result is the event tab below its top level, with area
// 40 still the one shown.
void KeyquestAreaLayer::resolveAreaAndTab() {
    if (isTab(s_keyquestTabType)) {
        if (const MKeyquestArea* area = firstAreaOfTab(s_keyquestTabType))
            _keyquestAreaId = area->keyquestAreaId;
        return;
    }
    // A sub-area: walk up through the parent key quests to the tab that holds it. The
    // visited set keeps a ring of areas in the tables from walking for ever.
    const int subArea = _keyquestAreaId;
    int area = _keyquestAreaId;
    bool parentFound = false;
    std::set<int> visited;
    while (!isTab(s_keyquestTabType) && visited.insert(area).second) {
        const MKeyquestOpenGroup* link = parentKeyquestLinkOf(area);
        if (!link) break;
        const MKeyquest& parent = MKeyquestDao::selectById(link->keyquestId);
        // Only the nearest parent gives the banner; the ones further up serve just to find the
        // tab.
        if (!parentFound) showParentBanner(parent);
        parentFound = true;
        area = parent.keyquestAreaId;
        s_keyquestTabType = static_cast<KeyquestTabType>(MKeyquestAreaDao::selectById(area).keyquestTabType);
    }
    if (!isTab(s_keyquestTabType)) {
        // No tab above it: fall back to the main tab rather than leave the screen blank.
        s_keyquestTabType = KEYQUEST_TAB_MAIN;
        parentFound = false;
    }
    // With a parent the tab starts on the sub-area. Without one it starts at its top level, with
    // area 1.
    _isTopHierarchy[s_keyquestTabType] = !parentFound;
    _keyquestAreaId = parentFound ? subArea : 1;
}

// The first banner of the parent's group takes precedence over the parent's own image. If no
// picture results, the banner is hidden and not drawn empty. The information id is kept for
// btnQstBanner, where 0 means there is no notice to open.
void KeyquestAreaLayer::showParentBanner(const MKeyquest& parent) {
    _bannerInformationId = parent.informationId;
    std::string image = parent.bannerImage;
    const std::list<MBanner> banners = BannerLogic::getBannersFromGroupId(parent.bannerGroupId, true);
    if (!banners.empty()) image = banners.front().imageId;
    engine::Texture2D* texture = nullptr;
    if (!image.empty())
        texture = engine::TextureCache::getInstance()->addImage(
            PelmoraResourceUtil::getCheckImagePath("images/ui/", image));
    engine::Node* banner = getObject("qst_banner");
    if (auto* sprite = dynamic_cast<engine::Sprite*>(banner)) {
        // With its full rectangle: a frameless sprite given the texture alone draws nothing.
        if (texture) setImg(sprite, texture);
        sprite->setVisible(texture != nullptr);
    } else if (banner) {
        banner->setVisible(texture != nullptr);
    }
}

// ---- replies

void KeyquestAreaLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Maps each request path to the method that takes its reply. The reply to adding a world goes
    // straight to the enter request, so the area is entered after the world has been added.
    static const replytable::Row<KeyquestAreaLayer> kRows[] = {
        {ConfigMypage::API_RESTRICT_FUNCTION, &KeyquestAreaLayer::initializeOnRestrictReply},
        {reqpath::ConfigKeyquestEnter::enter, &KeyquestAreaLayer::enterReply},
        {reqpath::ConfigKeyquestOpen::open, &KeyquestAreaLayer::openReply},
        {reqpath::ConfigWorld::add, &KeyquestAreaLayer::requestEnterAPI},
        {ConfigSectionTutorial::kStartPath, &KeyquestAreaLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &KeyquestAreaLayer::onSectionTutorialFinished},
        {ConfigBeginnerLesson::API_GET_DISTRIBUTION, &KeyquestAreaLayer::onDistributionReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
    (void)request;
}

// Opens the screen for use: until now checkClickNg refused taps because _isEntered was not set,
// and an animation for a new world may have locked input as well. If items came with the reply
// they are shown first, and that popup makes the date check when it is confirmed; otherwise the
// check is made here.
void KeyquestAreaLayer::enterReply() {
    _isEntered = true;
    if (ListboxView<MKeyquest>* list = currentListbox()) list->setScrollEnable(true);
    _isInputLocked = false;
    if (_enterConfig && (!_enterConfig->itemList.empty() || !_enterConfig->reservedList.empty()))
        showItemReceivePopup();
    else
        DateBoundaryLogic::checkChangeDate();
}

void KeyquestAreaLayer::openReply() {
    // A status in the reply means the key quest has been opened. Without one the other popup
    // explains the outcome. Both refresh the list when they are confirmed.
    if (_openConfig && _openConfig->hasTKeyquestStatus())
        showKeyquestOpenPopup();
    else
        showFreeTimeNowPopup();
}

void KeyquestAreaLayer::sectionTutorialStartReply() {
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, "setSectionTutorialParts");
}

void KeyquestAreaLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A tutorial that cannot be finished must not keep the area closed; every other failure,
    // a tutorial start too, goes to the base's error popups and their retry.
    static const replytable::Row<KeyquestAreaLayer> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &KeyquestAreaLayer::sectionTutorialFinishFailed},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// The overlay would stay over the list, so it is removed, and the enter request that normally
// follows the tutorial's end is sent from here.
void KeyquestAreaLayer::sectionTutorialFinishFailed() {
    if (auto* overlay = dynamic_cast<TutorialMessageParts*>(getChildByTag(kSectionTutorialTag)))
        overlay->removeFromParent();
    requestEnterAPI();
}

// ---- guard, caption and leaving

bool KeyquestAreaLayer::checkClickNg(bool withList) {
    if (_captionEndAction) return true;
    if (withList)
        if (ListboxView<MKeyquest>* list = currentListbox()) {
            // A finger held still is a tap in progress, not a scroll: the list reports its
            // cell touch while that finger is still down.
            const engine::TableView* table = list->getTableView();
            const bool scrolling = table && (table->isDecelerating() || table->isAnimating());
            if (scrolling || list->isTouchMoved() || list->isNowAnimation()) return true;
        }
    if (!_isEntered) return true;
    // While an open is on its way a second one would be confirmed and then dropped.
    if (_openConfig && PayingSend::isInFlight(_openConfig)) return true;
    // A notice popup that is not closed refuses taps.
    return _informationPopup && _informationPopup->getPopupStatus() != InformationPopup::CLOSED;
}

// The first half of leaving: callers follow it with setCaptionEndAction to say where to go. The
// function given to lockForLeave undoes the hiding by showing the list again and letting it
// scroll.
void KeyquestAreaLayer::sceneChangeHide() {
    hideCaption();
    hideListbox();
    lockForLeave([this] {
        if (ListboxView<MKeyquest>* list = currentListbox()) {
            list->showList();
            list->setScrollEnable(true);
        }
    });
}

// Stores what to do once the caption is hidden. While an action is stored checkClickNg refuses
// taps, so a second tap cannot start another scene change.
void KeyquestAreaLayer::setCaptionEndAction(std::function<void()> action) {
    _captionEndAction = std::move(action);
    if (_captionEndAction) lockForLeave([this] { _captionEndAction = nullptr; });
    // Without a caption nothing reports the end of its hiding: leave at the next frame
    // instead of staying locked.
    if (!caption && _captionEndAction)
        scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.0f, "captionEndFallback");
}

void KeyquestAreaLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void KeyquestAreaLayer::notifyCaptionEndComplete(Caption*) {
    if (!_captionEndAction) return;
    // The action changes scene; keep it set so taps stay refused until the screen goes.
    std::function<void()> action = _captionEndAction;
    action();
}

// An unknown area or an empty name leaves the caption as it is.
void KeyquestAreaLayer::setCaptionName(int keyquestAreaId) {
    if (!caption || !MKeyquestAreaDao::isById(keyquestAreaId)) return;
    const std::string& name = MKeyquestAreaDao::selectById(keyquestAreaId).keyquestAreaName;
    if (!name.empty()) caption->setCaptionName(name);
}

// At a tab's top level this leaves for the stored previous scene, without asking checkClickNg, so
// going back does not depend on the enter reply. In a sub-area it climbs one level and follows the
// same rules as a tap on the list.
void KeyquestAreaLayer::pressedBack(Caption*) {
    if (_captionEndAction || _isInputLocked) return;
    if (isTopHierarchy(s_keyquestTabType)) {
        playSE(kSeBack);
        sceneChangeHide();
        const int target = s_previoutSceneId;
        setCaptionEndAction([target] { changeScene(target); });
        return;
    }
    if (!checkClickNg(true)) goUpHierarchy();
}

// Hands the key to the topmost thing that can take it, in this order: the notice, the base's
// current popup, one of the popups opened by openKeyquestPopup, and last the screen itself. Only
// one of them reacts to a key press.
void KeyquestAreaLayer::keyBackClicked(engine::Event*) {
    if (_isInputLocked) return;
    if (_informationPopup) {
        // A notice on its way out takes the key and does nothing with it; one opening or open closes.
        const InformationPopup::PopupStatus status = _informationPopup->getPopupStatus();
        if (status == InformationPopup::CLOSING) return;
        if (status != InformationPopup::CLOSED) {
            playSE(kSeBack);
            _informationPopup->closePopup();
            return;
        }
    }
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        // The name is copied before the popup is hidden, because the popup may not outlive that
        // call and the name is still needed below.
        const std::string name = popup->getName();
        hidePopup(false);
        if (name == "TimeoverPopup") {
            playSE(kSeConfirm);
            return;
        }
        // Closing these two with the key has to redraw the list just as their button does, or the
        // cells would still show the state from before the open.
        if (name == "KeyquestOpenPopup" || name == "FreeTimeNowPopup")
            if (ListboxView<MKeyquest>* list = currentListbox()) {
                _arrowKeyquestId = -1;
                list->reloadData();
                updateArrowIfExist();
            }
        if (name == "NoPlayablePopup") pressedBack(nullptr);
        playSE(kSeBack);
        return;
    }
    for (const char* name : {"pelmora-popup-UsingKeyPopup", "pelmora-popup-KeyquestItemShortagePopup",
                             "pelmora-popup-KeyquestNoticePopup", "pelmora-popup-TrainingQuestOpenPopup",
                             "pelmora-popup-TrainingKeyBuyPopup", "pelmora-popup-KeyquestItemReceivePopup",
                             "pelmora-popup-KeyquestTutorialItemReceivePopup", "beginnerDistribution",
                             "beginnerDistributionReceived"}) {
        // Popups are found by the name openKeyquestPopup gave them, so a popup under a new name
        // has to be added to this list or the key will pass it by.
        auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
        if (!popup) continue;
        // A popup on its way out still takes the key, so the key cannot leave the screen under it.
        if (popup->getState() == PelmoraPopupBase::kClosing) return;
        if (!popup->isOpen()) continue;
        const std::string n = name;
        if (n != "pelmora-popup-KeyquestItemReceivePopup" &&
            n != "pelmora-popup-KeyquestTutorialItemReceivePopup")
            playSE(kSeBack);
        popup->close();
        // Only this popup's button enters the area after a tutorial: closed by the key, the
        // area would never be entered and every tap would stay refused.
        if (n == "pelmora-popup-KeyquestTutorialItemReceivePopup") requestEnterAPI();
        return;
    }
    pressedBack(nullptr);
}

void KeyquestAreaLayer::btnQstBanner(engine::Ref*, unsigned int) {
    if (checkClickNg(false) || _bannerInformationId == 0) return;
    playSE(kSeConfirm);
    showInformation(_bannerInformationId);
}

// Shows either the open or the disabled form of the score challenge, never both. The disabled form
// has a working button of its own, which lets btnScoreChallenge explain what is still needed.
void KeyquestAreaLayer::setScoreChallenge() {
    ConfigMypage* mypage = ConfigMypage::getInstance();
    const bool open = mypage->isOpenFunction(FUNCTION_TYPE_SCORE_CHALLENGE);
    setNodeVisible("node_scoreChallenge", open);
    setNodeVisible("node_scoreChallenge_disable", !open);
    if (auto* button = getObjectAs<engine::ControlButton>("btn_scoreChallenge")) button->setEnabled(open);
    if (auto* button = getObjectAs<engine::ControlButton>("btn_scoreChallenge_disable"))
        button->setEnabled(!open);
    if (!mypage->getIsScoreChallengeNewFlg()) return;
    // The flag is cleared before the popup appears, so the announcement is made once and not on
    // each entry.
    mypage->setIsScoreChallengeNewFlg(false);
    mypage->setRestrictFunctionData(FUNCTION_TYPE_SCORE_CHALLENGE, false);
    viewSingleButtonPopup("", text("02791"), text("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              playSE(kSeConfirm);
                          }),
                          "ReleasedScoreModePopup", PartsBaseObj::_color3BMain);
}

void KeyquestAreaLayer::btnScoreChallenge(engine::Ref*, unsigned int) {
    if (checkClickNg(false)) return;
    playSE(kSeConfirm);
    const engine::ValueMap data =
        ConfigMypage::getInstance()->getRestrictFunctionData(FUNCTION_TYPE_SCORE_CHALLENGE);
    // Only status 2 leads on to the score mode.
    if (PartsBaseObj::getDataInt(data, "playStatus") != 2) {
        // Still closed: the server's note says what opens it.
        viewSingleButtonPopup(text("02792"), PartsBaseObj::getDataStr(data, "note"), text("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "",
                              PartsBaseObj::_color3BMain);
        return;
    }
    if (_captionEndAction) return;
    sceneChangeHide();
    setCaptionEndAction([] { changeScene(SCENE_SCORE_MODE_TOP); });
}

// Looks the manager up on first use and keeps it. While the layout has not provided one the result
// is null and the lookup is tried again next time. Becoming its delegate is what makes
// completedAnimationSequenceNamed get called.
engine::LayoutAnimationManager* KeyquestAreaLayer::getAnimationManager() {
    if (!_animationManager) {
        _animationManager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
        if (_animationManager) _animationManager->setDelegate(this);
    }
    return _animationManager;
}

void KeyquestAreaLayer::runAnimationsForSequenceNamed(const char* name, float delay) {
    if (!name) return;
    if (delay <= 0) {
        if (engine::LayoutAnimationManager* manager = getAnimationManager())
            manager->runAnimationsForSequenceNamed(name);
        return;
    }
    // Copied because the delayed call runs after this method has returned, when the caller's
    // character pointer may no longer be valid.
    const std::string sequence = name;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, sequence] {
                                     if (engine::LayoutAnimationManager* manager = getAnimationManager())
                                         manager->runAnimationsForSequenceNamed(sequence.c_str());
                                 }),
                                 nullptr));
}

void KeyquestAreaLayer::completedAnimationSequenceNamed(const char*) {
    if (_animCallback) _animCallback();
}

// Sets the main tab's picture from the key quests of the current world. The loop does not stop at
// a match, so the last matching row decides. The event picture is read from the event list, which
// therefore has to exist already.
void KeyquestAreaLayer::setBackground() {
    auto* background = dynamic_cast<PartsBase*>(getObject("QuestBg"));
    if (!background) return;
    const WorldId world = getCurrentWorldId();
    for (const MKeyquest& k : getMKeyquestList(KEYQUEST_TAB_MAIN))
        if (k.worldId == world)
            background->setImg("img_key_visual", PelmoraResourceUtil::getCheckImagePath(
                                                     "images/backgrounds/", k.backgroundImageFile));
    setEventBackground();
    const char* stay = s_keyquestTabType == KEYQUEST_TAB_EVENT   ? "eventStay"
                       : s_keyquestTabType == KEYQUEST_TAB_DAILY ? "dailyStay"
                                                                 : "mainStay";
    background->runAnimationsForSequenceNamed(stay, 0);
}

// The event tab's background is the picture of the first row of the level it shows.
void KeyquestAreaLayer::setEventBackground() {
    auto* background = dynamic_cast<PartsBase*>(getObject("QuestBg"));
    ListboxView<MKeyquest>* list = _listboxes[KEYQUEST_TAB_EVENT];
    // Without rows there is no picture to take, and the one set before stays.
    if (!background || !list || list->getRows().empty()) return;
    background->setImg("img_event_bg",
                       PelmoraResourceUtil::getCheckImagePath("images/backgrounds/",
                                                              list->getRows().front().backgroundImageFile));
}

// A tab switch plays the closing form for the old tab and the opening form for the new one. The
// daily tab has a single timeline for both.
void KeyquestAreaLayer::runBackgroundAnimation(KeyquestTabType tab, bool open) {
    auto* background = dynamic_cast<PartsBase*>(getObject("QuestBg"));
    if (!background) return;
    const char* name = tab == KEYQUEST_TAB_MAIN    ? (open ? "mainOpen" : "mainClose")
                       : tab == KEYQUEST_TAB_EVENT ? (open ? "eventOpen" : "eventClose")
                                                   : "dailyStay";
    background->runAnimationsForSequenceNamed(name, 0);
}

// ---- lists and tabs

bool KeyquestAreaLayer::isTopHierarchy(KeyquestTabType tab) const {
    auto it = _isTopHierarchy.find(tab);
    return it == _isTopHierarchy.end() || it->second;
}

// Null when the shown tab had no rows at the time the lists were made.
ListboxView<MKeyquest>* KeyquestAreaLayer::currentListbox() const {
    auto it = _listboxes.find(s_keyquestTabType);
    return it == _listboxes.end() ? nullptr : it->second;
}

const std::vector<MKeyquest>& KeyquestAreaLayer::currentRows() const {
    // The method returns a reference, so it needs an object that outlives the call for the case
    // without a list.
    static const std::vector<MKeyquest> kNone;
    const ListboxView<MKeyquest>* list = currentListbox();
    return list ? list->getRows() : kNone;
}

// Gives the rows for a tab's top level. Only lesson 9 changes their order, and only on the daily
// tab while its guide is showing or due; any other case returns the rows as found.
std::vector<MKeyquest> KeyquestAreaLayer::getMKeyquestList(KeyquestTabType tab) {
    std::vector<MKeyquest> rows = KeyquestLogic::findActiveKeyquests(tab);
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (tab != KEYQUEST_TAB_DAILY || !(lesson->getNowGuidingFlg() || lesson->hasAllCaseDispGuide()) ||
        lesson->getBeginnerLessonId() != 9)
        return rows;
    // Lesson 9 puts its key quests first on the daily tab.
    const std::vector<int> lessonIds = ConfigBeginnerLessonFixedId::getInstance()->getKeyquestIds();
    std::stable_partition(rows.begin(), rows.end(), [&](const MKeyquest& k) {
        return std::find(lessonIds.begin(), lessonIds.end(), k.keyquestId) != lessonIds.end();
    });
    return rows;
}

// Puts the playable rows first and keeps the order inside both groups. Rows A closed, B open, C
// closed, D open become B, D, A, C.
std::vector<MKeyquest> KeyquestAreaLayer::arrangeOpenedQuestToTop(const std::vector<MKeyquest>& rows) {
    std::vector<MKeyquest> out = rows;
    std::stable_partition(out.begin(), out.end(),
                          [](const MKeyquest& k) { return KeyquestLogic::isPlayable(k); });
    return out;
}

// Main story and event rows keep their kind at every level. Only the remaining rows are split,
// into 3 at a tab's top level and 4 below it. The kind decides the size and the reuse tag of a
// cell, so both always agree.
int KeyquestAreaLayer::cellKind(KeyquestTabType tab, const MKeyquest& row) const {
    if (KeyquestLogic::isMainStory(row.keyquestId)) return 1;
    if (KeyquestLogic::isEventQuest(row.keyquestId)) return 2;
    return isTopHierarchy(tab) ? 3 : 4;
}

// Gives the height the table needs for a row without building a cell each time: one cell per kind
// is made for measuring, and its size is kept. An index outside the rows has size zero.
engine::Size KeyquestAreaLayer::cellSize(KeyquestTabType tab, long long index) {
    const ListboxView<MKeyquest>* list = _listboxes[tab];
    if (!list || index < 0 || index >= static_cast<long long>(list->getRows().size()))
        return engine::Size::ZERO;
    const std::vector<MKeyquest>& rows = list->getRows();
    const MKeyquest& row = rows[static_cast<std::size_t>(index)];
    const int kind = cellKind(tab, row);
    engine::Size size = _cellSizeCache[kind];
    if (size.width == 0) {
        if (KeyquestCellNode* cell = KeyquestCellNode::createFromFile(row, isTopHierarchy(tab))) {
            size = cell->getContentSize();
            if (kind == 4)
                if (engine::Node* node = cell->getObject("hierarchy_cell_size_node"))
                    size = engine::Size(node->getContentSize().width * node->getScaleX(),
                                        node->getContentSize().height * node->getScaleY());
        }
        _cellSizeCache[kind] = size;
    }
    // The margin is added after the size has been stored, so it applies to the first row only.
    // With a stored height of 150 and a margin of 20, row 0 is 170 high and the other rows stay at
    // 150.
    if (index == 0)
        if (engine::Node* margin = getObject("margin_node")) size.height += margin->getContentSize().height;
    return size;
}

// Makes a list for each tab that has rows, all in the same place and hidden, then shows only the
// current one. A tab that starts on a sub-area gets that area's rows with the playable ones first;
// the others get their top level.
void KeyquestAreaLayer::createListbox() {
    engine::Node* area = getObject("_keyquestListArea");
    if (!area) {
        engine::log(engine::LogLevel::Error, "KeyquestAreaLayer: the layout has no _keyquestListArea");
        return;
    }
    for (KeyquestTabType tab : s_keyquestTabTypes) {
        std::vector<MKeyquest> rows =
            isTopHierarchy(tab)
                ? getMKeyquestList(tab)
                : arrangeOpenedQuestToTop(KeyquestLogic::findActiveKeyquests(_keyquestAreaId));
        if (rows.empty()) continue;
        ListboxView<MKeyquest>* list = ListboxView<MKeyquest>::create(area->getContentSize());
        if (!list) continue;
        _listboxes[tab] = list;
        list->setRows(rows);
        list->setCellCount(static_cast<long long>(rows.size()));
        // One tag for each cell kind, so that the table reuses a cell only for a row of the same
        // kind. The callback below must return one of these four: with a base of 5, a main story
        // row gets 1005 and a row below the top level 3005.
        list->setCallbackGetTagList([](int base) {
            return std::vector<int>{base, base + 1000, base + 2000, base + 3000};
        });
        list->setCallbackCellTag([this, tab, list](long long index, int base) {
            const std::vector<MKeyquest>& r = list->getRows();
            if (index < 0 || index >= static_cast<long long>(r.size())) return base;
            switch (cellKind(tab, r[static_cast<std::size_t>(index)])) {
            case 1:
                return base + 1000;
            case 2:
                return base + 2000;
            case 4:
                return base + 3000;
            default:
                return base;
            }
        });
        list->setCallbackTableCellSizeForIndex(
            [this, tab](engine::TableView*, long long index) { return cellSize(tab, index); });
        // The form of each cell follows its row.
        list->setCellLoader([this, tab](const MKeyquest& row) -> ListboxCell<MKeyquest>* {
            KeyquestCellNode* cell = KeyquestCellNode::createFromFile(row, isTopHierarchy(tab));
            if (!cell) return nullptr;
            // Hands the cell the key quest that currently carries the lesson arrow; -1 stands for
            // none.
            cell->setArrowDrawKeyquestId(_arrowKeyquestId);
            cell->setCallbackOnClickedInfoButton([this](const MKeyquest& k) {
                if (checkClickNg(true)) return;
                playSE(kSeConfirm);
                showInformation(k.informationId);
            });
            // Does the same as touching the cell itself, with the same guard.
            cell->setCallbackOnClickedTrainingReleaseButton([this](const MKeyquest& k) {
                if (checkClickNg(true)) return;
                playSE(kSeConfirm);
                selectKeyquest(k);
            });
            return cell;
        });
        // A reused cell shows the row it now stands for, under that row's name; the list hands
        // it the row.
        list->setCellNodeSetupper([this, tab, list](engine::Node* node, long long index) {
            auto* cell = dynamic_cast<KeyquestCellNode*>(node);
            if (!cell) return;
            // The level is set before the row because one list serves both the top level and the
            // sub-areas, and a reused cell may come from the other level.
            cell->setIsTopHierarchy(isTopHierarchy(tab));
            list->setupCell(node, index);
            cell->setName(kCellNamePrefix + std::to_string(index));
        });
        list->setCallbackOnCellTouched([this](long long, MKeyquest row) {
            if (checkClickNg(true)) return;
            playSE(kSeConfirm);
            selectKeyquest(row);
        });
        // Scrolling is off while a list slides in and is turned on here. If a new world has been
        // released, the main tab first scrolls down to show it, and scrolling comes back with the
        // enter reply instead.
        list->setCallbackCompletedShowList([this, tab] {
            if (s_keyquestTabType == KEYQUEST_TAB_MAIN &&
                ConfigQuest::getInstance()->getHasNewReleasedWorldFlag()) {
                autoScrollMainStoryViewToTheBottom();
                return;
            }
            if (ListboxView<MKeyquest>* l = _listboxes[tab]) l->setScrollEnable(true);
        });
        // Reset before the cells are loaded, so that no cell draws an arrow chosen for an earlier
        // set of rows; updateArrowIfExist picks a new one afterwards.
        _arrowKeyquestId = -1;
        list->reloadData();
        list->setVisible(false);
        list->setBounceable(true);
        list->setScrollBarVisible(list->isNeedScrollBar());
        area->addChild(list);
        if (tab == KEYQUEST_TAB_MAIN && list->isNeedScrollBar()) {
            // The first row of the current world stands at the top.
            const WorldId world = getCurrentWorldId();
            engine::Vec2 offset = list->getContentOffset();
            // Moves the list by the heights of the rows before the current world. With worlds 2,
            // 2, 1, heights 170, 150, 150 and current world 1, the offset grows by 170 and 150,
            // which brings the third row to the top.
            if (rows.front().worldId != world) {
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    offset.y += cellSize(tab, static_cast<long long>(i)).height;
                    if (i + 1 < rows.size() && rows[i + 1].worldId == world) break;
                }
                list->setContentOffset(offset, false);
            }
        }
    }
    // Shown by default and hidden again only if the current tab has a list.
    setNodeVisible("node_no_quest", true);
    if (ListboxView<MKeyquest>* list = currentListbox()) {
        list->setVisible(true);
        list->showList();
        list->setScrollEnable(false);
        setNodeVisible("node_no_quest", false);
    }
    updateArrowIfExist();
}

// Works only in a lesson step. It goes through the rows in order and gives the arrow to the first
// one whose running cell accepts it, so at most one cell has it. It has to run again after each
// reload because the cells are set up anew.
void KeyquestAreaLayer::updateArrowIfExist() {
    ListboxView<MKeyquest>* list = currentListbox();
    const std::vector<MKeyquest>& rows = currentRows();
    if (!_isLessonArrowMode || !list || rows.empty()) return;
    const std::vector<engine::Node*> cells = list->getRunningCellNodes();
    for (const MKeyquest& row : rows)
        for (engine::Node* node : cells) {
            auto* cell = dynamic_cast<KeyquestCellNode*>(node);
            if (!cell || cell->getCellKeyquestId() != row.keyquestId) continue;
            if (cell->setupLessonArrow()) {
                _arrowKeyquestId = row.keyquestId;
                return;
            }
        }
}

// Null for a tab without a button name or when the layout holds no such part.
QuestTabParts* KeyquestAreaLayer::tabPart(KeyquestTabType tab) const {
    auto name = s_tabButtonMemberNames.find(tab);
    return name == s_tabButtonMemberNames.end()
               ? nullptr
               : dynamic_cast<QuestTabParts*>(getObject(name->second.c_str()));
}

// Input is locked from here until enterReply unlocks it. The scroll is animated and its end is
// found by asking every 0.1 seconds; only then does the release animation start.
void KeyquestAreaLayer::autoScrollMainStoryViewToTheBottom() {
    ListboxView<MKeyquest>* list = _listboxes[KEYQUEST_TAB_MAIN];
    if (!list) return;
    _isInputLocked = true;
    list->setContentOffset(list->getMaxContentOffset(), true);
    list->setScrollEnable(false);
    scheduleOnce([](float) { playSE("17039"); }, 0.5f, "playNewWorldReleasedSe");
    // Takes off a poll that may still be running from an earlier call before the same key is
    // scheduled again.
    unschedule("scrollingCallbackOnTimer");
    schedule(
        [this](float) {
            ListboxView<MKeyquest>* main = _listboxes[KEYQUEST_TAB_MAIN];
            if (main && main->isScrolling()) return;
            unschedule("scrollingCallbackOnTimer");
            showNewWorldReleasedAnim();
        },
        0.1f, "scrollingCallbackOnTimer");
}

void KeyquestAreaLayer::showNewWorldReleasedAnim() {
    ListboxView<MKeyquest>* list = _listboxes[KEYQUEST_TAB_MAIN];
    auto* part = list ? dynamic_cast<PartsBase*>(PartsBase::loadUI(kNewWorldReleasedLayout)) : nullptr;
    if (!part) return; // stays locked until the next enter reply
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Centred across the screen and half a main story cell above the list's bottom, where the
    // scroll has just brought the last row. The height comes from the sizes stored by cellSize.
    part->setPosition(engine::Vec2(win.width / 2, _cellSizeCache[1].height / 2));
    part->setAnimCallback([this, part](const char*) {
        // The tutorial's end clears the flag, adds the world and sends the enter request
        // that unlocks the screen.
        showMainStorytabSectionTutorial();
        // Last: removing the part destroys this callback with it.
        part->removeFromParent();
    });
    list->addChild(part);
    // A layout without the timeline never reports its end, and the screen would stay locked for
    // good: the end comes on the next frame instead.
    DispUtils::PartsRunSequenceOrEnd(part, "Default Timeline");
}

void KeyquestAreaLayer::setQuestTab() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const auto& [tab, member] : s_tabButtonMemberNames) {
        QuestTabParts* part = tabPart(tab);
        if (!part) continue;
        // The argument is true for the tabs that can be pressed, so the tab already shown is the
        // one that cannot.
        part->initTabButton(tab != s_keyquestTabType);
        const std::string saved =
            store->getStringForKey(s_tabSelectTimeKeys.at(tab).c_str(), kDefaultTabTime);
        bool badge = false;
        if (_listboxes[tab])
            for (const MKeyquest& row : _listboxes[tab]->getRows())
                if (KeyquestLogic::isNewBadgeCheck(row.keyquestId, tab, saved)) {
                    badge = true;
                    break;
                }
        part->setNewBadge(badge);
        const KeyquestTabType pressed = tab;
        part->setCallbackPressedBtn([this, pressed] { pressedQuestTab(pressed); });
    }
    // Stored only after the badges have been worked out; saving earlier would compare the current
    // tab with this very visit and not with the one before.
    saveKeyquestTabTime(s_keyquestTabType);
}

// Uses the time synchronised with the server, not the device clock, and writes it out at once so
// that it is kept if the app is closed.
void KeyquestAreaLayer::saveKeyquestTabTime(KeyquestTabType tab) {
    auto key = s_tabSelectTimeKeys.find(tab);
    if (key == s_tabSelectTimeKeys.end()) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(
        key->second.c_str(),
        DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime()));
    store->flush();
}

// Starts the change by hiding the current list; switchToTab completes it when the list is gone. A
// tab without a list waits 0.3 seconds instead, as there is no hiding to wait for.
void KeyquestAreaLayer::pressedQuestTab(KeyquestTabType tab) {
    if (tab == s_keyquestTabType || checkClickNg(true)) return;
    if (ListboxView<MKeyquest>* list = currentListbox()) {
        list->setCallbackCompletedHideList([this, tab] { switchToTab(tab); });
        list->hideList();
        list->setScrollEnable(false);
    } else {
        runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                           engine::CallFunc::create([this, tab] { switchToTab(tab); }),
                                           nullptr));
    }
    // s_keyquestTabType still names the old tab here, since it changes only in switchToTab; that
    // is why the old tab's button and background are reached through it.
    if (QuestTabParts* part = tabPart(s_keyquestTabType)) part->setEnabledTabButton(true);
    runBackgroundAnimation(s_keyquestTabType, false);
    playSE(kSeConfirm);
    saveKeyquestTabTime(tab);
}

// The old list has to be fetched before s_keyquestTabType changes, because currentListbox goes by
// it. The arrow is looked for after the change for the same reason.
void KeyquestAreaLayer::switchToTab(KeyquestTabType tab) {
    ListboxView<MKeyquest>* previous = currentListbox();
    if (previous) previous->setVisible(false);
    setNodeVisible("node_no_quest", true);
    if (ListboxView<MKeyquest>* next = _listboxes[tab]) {
        next->setVisible(true);
        next->showList();
        if (previous) previous->setScrollEnable(false);
        setNodeVisible("node_no_quest", false);
    }
    // Every button except the one of the tab now shown can be pressed.
    for (const auto& [shown, member] : s_tabButtonMemberNames)
        if (QuestTabParts* part = tabPart(shown)) part->setEnabledTabButton(shown != tab);
    runBackgroundAnimation(tab, true);
    s_keyquestTabType = tab;
    updateArrowIfExist();
    // A tab that shows a sub-area keeps it: the tab's first top area would have a refresh list
    // that area's rows as sub-area cells and the next enter request ask for it.
    const ListboxView<MKeyquest>* shown = _listboxes[tab];
    if (!isTopHierarchy(tab) && shown && !shown->getRows().empty()) {
        _keyquestAreaId = shown->getRows().front().keyquestAreaId;
        setCaptionName(_keyquestAreaId);
    } else if (const MKeyquestArea* area = firstAreaOfTab(tab)) {
        _keyquestAreaId = area->keyquestAreaId;
        setCaptionName(_keyquestAreaId);
    }
}

void KeyquestAreaLayer::hideListbox() {
    if (ListboxView<MKeyquest>* list = currentListbox()) {
        list->hideList();
        list->setScrollEnable(false);
        // Drops a leftover tab switch or change of level, which would otherwise run on a screen
        // that is leaving.
        list->setCallbackCompletedHideList(nullptr);
    }
}

// Swaps the list's rows for those of the sub-area once the old rows have slid out. The same list
// object is used for both levels.
void KeyquestAreaLayer::descendToSubArea(const MKeyquest& parent, int subAreaId) {
    ListboxView<MKeyquest>* list = currentListbox();
    if (!list) return;
    const KeyquestTabType tab = s_keyquestTabType;
    // The tab and the parent are captured by value: the callback runs after the animation, when
    // the caller's row may be gone.
    list->setCallbackCompletedHideList([this, tab, parent, subAreaId] {
        ListboxView<MKeyquest>* l = _listboxes[tab];
        if (!l) return;
        // Has to change before the rows are reset, since the size and form of the cells depend on
        // the level.
        _isTopHierarchy[tab] = false;
        _arrowKeyquestId = -1;
        l->resetRows(arrangeOpenedQuestToTop(KeyquestLogic::findActiveKeyquests(subAreaId)));
        l->showList();
        l->setScrollEnable(false);
        if (tab == KEYQUEST_TAB_EVENT) setEventBackground();
        _keyquestAreaId = subAreaId;
        setCaptionName(subAreaId);
        updateArrowIfExist();
        showParentBanner(parent);
        runAnimationsForSequenceNamed("banner_in", 0);
    });
    list->hideList();
    list->setScrollEnable(false);
    runAnimationsForSequenceNamed("tab_out", 0);
}

// Finds the key quest that links the area on show and returns to the area that quest belongs to.
// If area 40 is linked from key quest 7 in area 12, the rows of area 12 come back. That level is
// the top one unless one of its rows lies in an area that is itself linked from somewhere.
void KeyquestAreaLayer::goUpHierarchy() {
    ListboxView<MKeyquest>* list = currentListbox();
    const std::vector<MKeyquest>& current = currentRows();
    if (!list || current.empty()) return;
    // Copied, because the list's rows are replaced before the callback is done with it.
    const MKeyquest first = current.front();
    const MKeyquestOpenGroup* link = parentLinkOf(first.keyquestAreaId);
    // An area that nothing links leads back to its tab's top level.
    const int upper = link ? MKeyquestDao::selectById(link->keyquestId).keyquestAreaId : 0;
    const KeyquestTabType tab = s_keyquestTabType;
    std::vector<MKeyquest> rows =
        upper != 0 ? KeyquestLogic::findActiveKeyquests(upper) : getMKeyquestList(tab);
    bool top = true;
    for (const MKeyquest& r : rows)
        if (parentLinkOf(r.keyquestAreaId)) top = false;
    if (upper == 0) top = true;
    _isTopHierarchy[tab] = top;
    list->setCallbackCompletedHideList([this, tab, rows, top, upper, first] {
        ListboxView<MKeyquest>* l = _listboxes[tab];
        if (!l) return;
        _arrowKeyquestId = -1;
        // The top level keeps its own order; only sub-areas put the playable rows first.
        l->resetRows(top ? rows : arrangeOpenedQuestToTop(rows));
        l->showList();
        l->setScrollEnable(false);
        l->setScrollBarVisible(l->isNeedScrollBar());
        updateArrowIfExist();
        if (tab == KEYQUEST_TAB_EVENT) setEventBackground();
        if (upper != 0) {
            _keyquestAreaId = upper;
        } else if (const MKeyquestArea* area = firstAreaOfTab(tab)) {
            _keyquestAreaId = area->keyquestAreaId;
        }
        setCaptionName(_keyquestAreaId);
        if (top) {
            // At the top level the tabs return, so the banner and the notice behind it are taken
            // away.
            _bannerInformationId = 0;
            setNodeVisible("qst_banner", false);
            runAnimationsForSequenceNamed("tab_in", 0);
        } else {
            showParentBanner(first);
            runAnimationsForSequenceNamed("banner_in", 0);
        }
    });
    list->hideList();
    list->setScrollEnable(false);
    runAnimationsForSequenceNamed("banner_out", 0);
    playSE(kSeBack);
}

// ---- selection and entry

KeyquestAreaLayer::Selection KeyquestAreaLayer::decideKeyquest(const MKeyquest& k) {
    if (KeyquestLogic::isMainStory(k.keyquestId)) {
        const WorldId world = static_cast<WorldId>(k.worldId);
        if (!QuestStatusLogic::isWorldAdded(world)) return Selection::WorldNotAdded;
        return QuestStatusLogic::isChapterZeroCleared(world) ? Selection::MoveQuestList
                                                             : Selection::ChapterZero;
    }
    if (KeyquestLogic::isPlayable(k)) return Selection::MoveQuestList;
    // These two purchase destinations use the training popups. With 3 items needed, owning 2 leads
    // to the buy popup and owning 3 to the open popup.
    if (k.purchaseDestType == 1 || k.purchaseDestType == 2) {
        const int need = MKeyquestOpenItemDao::selectById(k.keyquestId).needItemAmount;
        return KeyquestLogic::countKeyItem(k.keyquestId) < need ? Selection::TrainingKeyBuy
                                                                : Selection::TrainingOpen;
    }
    if (KeyquestLogic::canOpen(k)) return Selection::UsingItem;
    if (MKeyquestOpenItemDao::isById(k.keyquestId)) return Selection::ItemShortage;
    return Selection::Timeover;
}

void KeyquestAreaLayer::selectKeyquest(const MKeyquest& k) {
    const MKeyquestOpenItem& item = MKeyquestOpenItemDao::selectById(k.keyquestId);
    switch (decideKeyquest(k)) {
    case Selection::MoveQuestList:
        moveQuestListScene(k);
        break;
    case Selection::ChapterZero:
        moveToQuestListOfChaperZero(static_cast<WorldId>(k.worldId));
        break;
    case Selection::WorldNotAdded:
        showWorldNotAddedPopup(k.worldId);
        break;
    case Selection::TrainingKeyBuy:
        showTrainingKeyBuyPopup(item, KeyquestLogic::countKeyItem(k.keyquestId));
        break;
    case Selection::TrainingOpen:
        showTrainingQuestOpenPopup(item, KeyquestLogic::countKeyItem(k.keyquestId));
        break;
    case Selection::UsingItem:
        showUsingItemPopup(item);
        break;
    case Selection::ItemShortage:
        showItemShortagePopup(k);
        break;
    case Selection::Timeover:
        showTimeoverPopup();
        break;
    }
}

// Goes from the most specific destination to the most general: a sub-area inside this screen, a
// world map for the main story, a running event, the map of an area group, and otherwise the plain
// quest list.
void KeyquestAreaLayer::moveQuestListScene(const MKeyquest& k) {
    const MKeyquestOpenGroup* group = firstOpenGroup(k.keyquestId);
    // Going down a level happens inside the current list, so this way is taken only if there is
    // one.
    if (group && MKeyquestAreaDao::isById(group->keyquestAreaId) && currentListbox()) {
        descendToSubArea(k, group->keyquestAreaId);
        return;
    }
    if (KeyquestLogic::isMainStory(k.keyquestId)) {
        auto world = s_worldSceneTypes.find(static_cast<WorldId>(k.worldId));
        if (world == s_worldSceneTypes.end()) {
            // A world without a map of its own: stay, usable, rather than leave for nowhere.
            engine::log(engine::LogLevel::Warn,
                        "KeyquestAreaLayer: key quest %d names world %d without a map", k.keyquestId,
                        k.worldId);
            return;
        }
        sceneChangeHide();
        const int target = world->second;
        setCaptionEndAction([target] { changeScene(target); });
        return;
    }
    sceneChangeHide();
    // Stored before the scene changes, since the next scene is not given the id as a parameter.
    ConfigQuest::getInstance()->keyquestId = k.keyquestId;
    if (!group) {
        setCaptionEndAction([] { changeScene(SCENE_KEYQUEST_QUEST_LIST); });
        return;
    }
    // An event counts only within its start and show end dates. Outside them the key quest falls
    // through to its area group.
    if (MPlanEventDao::isById(group->planEventId)) {
        const MPlanEvent& event = MPlanEventDao::selectById(group->planEventId);
        if (DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                      event.planEventStartDate, event.planEventShowEndDate)) {
            ConfigEvent::getInstance()->setEventId(event.planEventId);
            if (event.planEventType == 6) {
                // The parameter is created inside the action, so it exists only if the scene
                // change really takes place.
                setCaptionEndAction([] {
                    auto* parameter = new EventPuzzleMissionTopLayerParameter();
                    parameter->scanPending = true;
                    ApplicationManager::getInstance()->changeSceneExec(
                        SceneBuildInfo(SCENE_PUZZLE_MISSION_TOP, parameter));
                });
            } else {
                setCaptionEndAction([] { changeScene(SCENE_EVENT_TOP); });
            }
            return;
        }
    }
    // A group id below 1 means that the row names no area group, so there is no map to open.
    if (group->areaGroupId < 1) {
        setCaptionEndAction([] { changeScene(SCENE_KEYQUEST_QUEST_LIST); });
        return;
    }
    ConfigQuest::getInstance()->areaGroupId = group->areaGroupId;
    setCaptionEndAction([] {
        auto* parameter = new QuestMapLayerParameter();
        parameter->_enterWithFocusInAndOut = true;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, parameter));
    });
}

// Works from the world's first opened quest group to its area and area group, and stays on the
// screen if either row does not exist. The world is stored first, as getCurrentWorldId reads it
// from there.
void KeyquestAreaLayer::moveToQuestListOfChaperZero(WorldId world) {
    const std::int64_t groupId = QuestStatusLogic::getFirstOpenedQuestGroupId(world);
    if (!MQuestGroupDao::isById(groupId)) return;
    const std::int64_t areaId = MQuestGroupDao::selectById(groupId).areaId;
    if (!MAreaDao::isById(areaId)) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kCurrentWorldKey, world);
    store->flush();
    ConfigQuest::getInstance()->areaGroupId = MAreaDao::selectById(areaId).areaGroupId;
    ConfigQuest::getInstance()->areaId = areaId;
    // The quest list builds on the selected area: without this it would open on the area
    // selected last, with that area's quests, background and music, not the chapter's.
    ConfigQuest::getInstance()->selectAreaId = areaId;
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_KEYQUEST_AREA, 0, false)));
}

// The stored world 2 or 3 counts only if the account has reached the area group named by the
// release condition; everything else falls back to world 1. The second number of the condition is
// an index from 0 into the visible, event-free area groups of world 1, sorted by seqNo. A
// condition of "1-4-2" therefore asks for the fifth group.
WorldId KeyquestAreaLayer::getCurrentWorldId() {
    const int stored = engine::UserDefault::getInstance()->getIntegerForKey(kCurrentWorldKey, -1);
    if (stored != 2 && stored != 3) return WORLD_ID_1;
    const std::string condition = PelmoraAppConfig::getAsString(APP_CONFIG_WORLD2_RELEASE_CONDITION, "");
    const std::size_t dash = condition.find('-');
    if (dash == std::string::npos) return WORLD_ID_1;
    // Takes the text between the first and second dash. Without a second dash the count becomes
    // very large and substr stops at the end of the text, so "1-4" gives "4" as well.
    const std::string second = condition.substr(dash + 1, condition.find('-', dash + 1) - dash - 1);
    char* end = nullptr;
    const long index = std::strtol(second.c_str(), &end, 10);
    // Refuses text that does not begin with a number, and negative numbers, which could not be
    // used as an index.
    if (second.empty() || end == second.c_str() || index < 0) return WORLD_ID_1;
    std::vector<const MAreaGroup*> groups;
    auto [it, last] = MAreaGroupDao::selectAll();
    for (; it != last; ++it)
        if (it->second.worldId == 1 && it->second.planEventId == 0 && it->second.areaVisible == 1)
            groups.push_back(&it->second);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const MAreaGroup* a, const MAreaGroup* b) { return a->seqNo < b->seqNo; });
    if (static_cast<std::size_t>(index) >= groups.size()) return WORLD_ID_1;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    if (!TAreaGroupStatusDao::isById(account, groups[static_cast<std::size_t>(index)]->areaGroupId))
        return WORLD_ID_1;
    return static_cast<WorldId>(stored);
}

// The request object is made once and used again, but the area is set on each call because it
// changes with the tab and the level. Its reply is what first lets taps through.
void KeyquestAreaLayer::requestEnterAPI() {
    if (!_enterConfig) {
        _enterConfig = new ConfigKeyquestEnter();
        _enterConfig->init();
        _enterConfig->setDelegate(this);
    }
    _enterConfig->keyquestAreaId = _keyquestAreaId;
    _enterConfig->sendTo(reqpath::ConfigKeyquestEnter::enter, false, false);
}

void KeyquestAreaLayer::requestOpenAPI(int keyquestId) {
    // The open spends key items: one open on its way at a time, never sent again by itself.
    if (_openConfig && PayingSend::isInFlight(_openConfig)) return;
    playSE(kSeConfirm);
    if (_openConfig) {
        // An earlier request is cut off from this screen before it is released, so that it can no
        // longer call back. Each open gets a new object, marked as paying before it is sent.
        _openConfig->setDelegate(nullptr);
        _openConfig->release();
    }
    _openConfig = new ConfigKeyquestOpen();
    _openConfig->init();
    _openConfig->keyquestId = keyquestId;
    PayingSend::setPaying(_openConfig, true);
    _openConfig->setDelegate(this);
    _openConfig->sendTo(reqpath::ConfigKeyquestOpen::open, false, false);
}

// ---- popups

void KeyquestAreaLayer::showWorldNotAddedPopup(int worldId) {
    const WorldReleaseTexts t = WorldReleaseTexts::of(worldId);
    viewSingleButtonPopupNegative(text(t.title), text(t.message), text(t.button),
                                  engine::CallFunc::create([this] {
                                      playSE(kSeBack);
                                      hidePopup(false);
                                  }),
                                  engine::Color3B(187, 136, 68), "");
}

// Redraws the list after an open. In a sub-area the rows are fetched again, because a key quest
// that has just become playable moves to the front; a top level keeps its rows and only draws them
// anew.
void KeyquestAreaLayer::refreshCurrentList() {
    ListboxView<MKeyquest>* list = currentListbox();
    if (!list) return;
    const KeyquestTabType tab = s_keyquestTabType;
    if (!isTopHierarchy(tab)) {
        std::vector<MKeyquest> rows =
            arrangeOpenedQuestToTop(KeyquestLogic::findActiveKeyquests(_keyquestAreaId));
        // The count is taken before the rows are moved away, after which the vector may be empty.
        list->setCellCount(static_cast<long long>(rows.size()));
        list->setRows(std::move(rows));
    }
    _arrowKeyquestId = -1;
    list->reloadData();
    updateArrowIfExist();
}

// The popup's name is the one keyBackClicked looks for, so that closing by key refreshes the list
// too.
void KeyquestAreaLayer::showKeyquestOpenPopup() {
    viewSingleButtonPopup(text("00715"), text("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              playSE(kSeConfirm);
                              refreshCurrentList();
                          }),
                          "KeyquestOpenPopup");
}

void KeyquestAreaLayer::showFreeTimeNowPopup() {
    viewSingleButtonPopup(text("00716"), text("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              playSE(kSeConfirm);
                              refreshCurrentList();
                          }),
                          "FreeTimeNowPopup");
}

void KeyquestAreaLayer::showNoPlayablePopup() {
    viewSingleButtonPopup(text("00718"), text("10001"), engine::CallFunc::create([this] {
                              playSE(kSeConfirm);
                              pressedBack(nullptr);
                          }),
                          "NoPlayablePopup");
}

void KeyquestAreaLayer::showTimeoverPopup() {
    viewSingleButtonPopup(text("00719"), text("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              playSE(kSeConfirm);
                          }),
                          "TimeoverPopup");
}

// Every key quest popup goes through here to get its name, which checkable code such as
// keyBackClicked later uses to find it among the children.
template <class Popup> void KeyquestAreaLayer::openKeyquestPopup(Popup* popup, const char* name, int zOrder) {
    popup->setName(name);
    popup->open();
    addChild(popup, zOrder);
}

void KeyquestAreaLayer::showUsingItemPopup(const MKeyquestOpenItem& item) {
    UsingKeyPopup* popup = UsingKeyPopup::createFromFile();
    if (!popup) return;
    popup->setDispData(item);
    // The id is copied for the callback, as the item is only a reference and need not exist any
    // more when the button is pressed.
    const int keyquestId = item.keyquestId;
    popup->setCallbackOnOk([this, popup, keyquestId] {
        // The popup closes before the request goes out, so the reply's own popup does not open
        // over it.
        popup->close();
        requestOpenAPI(keyquestId);
    });
    popup->setCallbackOnCancel([popup] {
        playSE(kSeBack);
        popup->close();
    });
    openKeyquestPopup(popup, "pelmora-popup-UsingKeyPopup", kTopZOrder);
}

// Hides the screen first and then stores the target, in the same order as every other way out.
void KeyquestAreaLayer::leaveForShop(int sceneType) {
    sceneChangeHide();
    setCaptionEndAction([sceneType] { changeScene(sceneType); });
    playSE(kSeConfirm);
}

// A key quest whose items can be bought or exchanged sends the player there on confirmation:
// destination 1 to the limited item shop, 2 to the gacha exchange. For any other value the button
// only closes the popup, and no cancel action is set.
void KeyquestAreaLayer::showItemShortagePopup(const MKeyquest& keyquest) {
    KeyquestItemShortagePopup* popup = KeyquestItemShortagePopup::createFromFile();
    if (!popup) return;
    popup->setDispData(keyquest.keyquestId);
    const int destination = keyquest.purchaseDestType;
    popup->setCallbackOnOk([this, popup, destination] {
        if (destination == 1 || destination == 2) {
            leaveForShop(destination == 1 ? SCENE_SHOP_LIMITED_ITEM : SCENE_GACHA_EXCHANGE);
        } else {
            playSE(kSeConfirm);
        }
        popup->close();
    });
    if (destination == 1 || destination == 2)
        popup->setCallbackOnCancel([popup] {
            playSE(kSeConfirm);
            popup->close();
        });
    openKeyquestPopup(popup, "pelmora-popup-KeyquestItemShortagePopup", kTopZOrder);
}

void KeyquestAreaLayer::showItemReceivePopup() {
    KeyquestItemReceivePopup* popup = KeyquestItemReceivePopup::createFromFile();
    if (!popup || !_enterConfig) {
        // The date check normally follows the popup's confirmation, so it has to be made here when
        // there is no popup.
        DateBoundaryLogic::checkChangeDate();
        return;
    }
    popup->setDispData(_enterConfig->itemList, _enterConfig->reservedList);
    popup->setCallbackOnOk([this, popup] {
        playSE(kSeConfirm);
        popup->close();
        if (ListboxView<MKeyquest>* list = currentListbox()) {
            // Received items can change what a cell shows, so the list is drawn again.
            _arrowKeyquestId = -1;
            list->reloadData();
            updateArrowIfExist();
        }
        DateBoundaryLogic::checkChangeDate();
    });
    // The button appears only if the area has a text on how to get keys. It closes this popup and
    // opens the notice, whose confirmation builds this popup again from the lists still held by
    // _enterConfig.
    popup->setInfoButtonVisible(!MKeyquestAreaDao::selectById(_keyquestAreaId).howToObtainKey.empty());
    popup->setCallbackOnInfo([this, popup] {
        playSE(kSeConfirm);
        popup->close();
        showNoticePopup(text("00717"), MKeyquestAreaDao::selectById(_keyquestAreaId).howToObtainKey);
    });
    openKeyquestPopup(popup, "pelmora-popup-KeyquestItemReceivePopup", kTopZOrder);
}

void KeyquestAreaLayer::showTutorialItemReceivePopup(const engine::ValueVector& rewards) {
    if (rewards.empty()) return;
    KeyquestItemReceivePopup* popup = KeyquestItemReceivePopup::createFromFile();
    if (!popup) {
        // Without the popup the area still has to be entered.
        requestEnterAPI();
        return;
    }
    popup->setTutorialDispData(rewards);
    popup->setCallbackOnOk([this, popup] {
        playSE(kSeConfirm);
        popup->close();
        // The enter request was held back for the tutorial and is sent only when its reward is
        // confirmed.
        requestEnterAPI();
    });
    openKeyquestPopup(popup, "pelmora-popup-KeyquestTutorialItemReceivePopup", kTutorialPopupZOrder);
}

// The popup is created on the first call and used again for each later notice. checkClickNg reads
// its status, so taps are refused until it has closed completely.
void KeyquestAreaLayer::showInformation(int informationId) {
    if (!_informationPopup) {
        _informationPopup = InformationPopup::createFromFile();
        if (!_informationPopup) return;
        _informationPopup->setDelegate(this);
        _informationPopup->setName("pelmora-popup-InformationPopup");
        addChild(_informationPopup, InformationPopup::getDefaultZOrder());
        // Closed, it stays on the screen hidden for the next notice.
        InformationPopup* popup = _informationPopup;
        _informationPopup->setCallbackOnClosed([popup] { popup->setVisible(false); });
    }
    _informationPopup->showInformationDetail(informationId, false, false, false);
    _informationPopup->setVisible(true);
    _informationPopup->openPopup();
}

void KeyquestAreaLayer::showNoticePopup(const std::string& topText, const std::string& bottomText) {
    // Counts lines as line breaks plus one and chooses the layout by it: two breaks make 3 lines
    // and give false, three breaks make 4 and give true.
    const long lines = 1 + std::count(bottomText.begin(), bottomText.end(), '\n');
    KeyquestNoticePopup* popup = KeyquestNoticePopup::createFromFile(lines > 3);
    if (!popup) return;
    popup->setTopText(topText);
    popup->setBottomText(bottomText);
    popup->setCallbackOnOk([this, popup] {
        playSE(kSeConfirm);
        popup->close();
        // Leads back to the receive popup from which the notice was opened.
        showItemReceivePopup();
    });
    openKeyquestPopup(popup, "pelmora-popup-KeyquestNoticePopup", kTopZOrder);
}

// Offers two ways to get the key items, the shop or the exchange. Both leave the screen, while
// cancelling returns to the list.
void KeyquestAreaLayer::showTrainingKeyBuyPopup(const MKeyquestOpenItem& item, int owned) {
    TrainingKeyBuyPopup* popup = TrainingKeyBuyPopup::createFromFile();
    if (!popup) return;
    popup->setDispData(item, owned);
    popup->setCallbackOnBuy([this, popup] {
        leaveForShop(SCENE_SHOP_LIMITED_ITEM);
        popup->close();
    });
    popup->setCallbackOnExchange([this, popup] {
        leaveForShop(SCENE_GACHA_EXCHANGE);
        popup->close();
    });
    popup->setCallbackOnCancel([popup] {
        playSE(kSeBack);
        popup->close();
    });
    openKeyquestPopup(popup, "pelmora-popup-TrainingKeyBuyPopup", kTopZOrder);
}

// Works like showUsingItemPopup for training key quests: the id is copied, the popup closes first,
// and the open request does the rest.
void KeyquestAreaLayer::showTrainingQuestOpenPopup(const MKeyquestOpenItem& item, int owned) {
    TrainingQuestOpenPopup* popup = TrainingQuestOpenPopup::createFromFile();
    if (!popup) return;
    popup->setDispData(item, owned);
    const int keyquestId = item.keyquestId;
    popup->setCallbackOnOpen([this, popup, keyquestId] {
        popup->close();
        requestOpenAPI(keyquestId);
    });
    popup->setCallbackOnCancel([popup] {
        playSE(kSeBack);
        popup->close();
    });
    openKeyquestPopup(popup, "pelmora-popup-TrainingQuestOpenPopup", kTopZOrder);
}
