/*
 * Runs the country map for two worlds with one layer class, which takes its world from the current
 * scene type. Entering the screen sets the world index, builds the country entries in setupData
 * and sends the badge request. setupScene draws from those entries, so setupData has to run first;
 * a position in _vignettes is also the cell index in the strip. The chosen position sits in a
 * static list with one slot per world, so it outlives the layer. Leaving by menu or back waits in
 * _captionEndAction until the caption has gone.
 */
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MAreaCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestRootCustomDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/QuestShiftGroup.h"
#include "Classes/pelmora/logic/World2MapVignetteLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kCellButtonTag = 101;

} // namespace

namespace {

constexpr unsigned int kTouchUpInside = 32;
const engine::Color3B kUnopenedTint(60, 60, 60);

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The flush writes the value out at once, so the last world visited is kept even if the app ends
// soon afterwards.
void storeCurrentWorld(int world) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(World2MapLayer::kCurrentWorldKey, world);
    store->flush();
}

// A null node or one of another kind empties the slot, replacing whatever it held, and callers get
// the same null back.
template <class T> T* bindAs(engine::RefPtr<T>& slot, engine::Node* node) {
    slot = dynamic_cast<T*>(node);
    return slot.get();
}

} // namespace

// The order matters: getWorldIndex returns positions in this list, 0 for WORLD_ID_2 and 1 for
// WORLD_ID_3. A new world needs an entry here and in both scene type maps below.
const std::vector<WorldId> World2MapLayer::_worldIdList = {WORLD_ID_2, WORLD_ID_3};
// Sized from the list above, so it has to be defined after it: statics in one source file are
// initialised in order of definition. -1 means that no country has been chosen in that world
// during this run.
std::vector<int> World2MapLayer::_currentAreaGroupIndexList(World2MapLayer::_worldIdList.size(), -1);

// The returned layer is autoreleased, so a caller that wants to keep it must retain it or add it
// to a parent. A failed init gives null.
World2MapLayer* World2MapLayer::create() {
    auto* layer = new World2MapLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// A null file falls back to kLayout. The root of the layout has to be a World2MapLayer itself; a
// root of another kind is logged and gives null, so callers must check the result.
World2MapLayer* World2MapLayer::createWithSpriteBuilderFile(const char* file) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(file ? file : kLayout, nullptr,
                                                       engine::Director::getInstance()->getWinSize());
    // Balances the reference from new; the reader is not needed once the node tree exists.
    reader->release();
    auto* layer = dynamic_cast<World2MapLayer*>(root);
    if (!layer)
        engine::log(engine::LogLevel::Error, "World2MapLayer: %s has no country map at its root", file);
    return layer;
}

// The scene type is read once, here, and later decides both world id and world index. The layer
// therefore has to be created while its own scene type is the current one.
World2MapLayer::World2MapLayer() {
    if (auto* manager =
            dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager()))
        _sceneType = manager->getCurrentPelmoraSceneType();
}

// The config objects are singletons that outlive this layer, so they must let go of it before it
// is freed, or a late reply would reach a dead object.
World2MapLayer::~World2MapLayer() {
    replytable::unhook(this, {ConfigWorld::getInstance(), ConfigQuest::getInstance()});
}

bool World2MapLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    // The name map checks each listed member's kind first: a node of another kind is logged
    // and the member stays null.
    const bool taken = assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    // Read back after the map has taken the node, so a node refused for its kind arrives here as
    // null and the typed slot becomes null too.
    engine::Node* checked = getObject(name);
    const std::string n = name;
    // Each call compares the incoming name with one member, so at most one slot changes per node.
    // A new member needs a line here and one in kMembers with the same spelling.
    auto bind = [&](const char* member, auto& slot) {
        if (n == member) bindAs(slot, checked);
    };
    bind("scrollview_node", _scrollviewNode);
    bind("node_vig_area", _nodeVigArea);
    bind("node_vinet_click_area", _nodeVinetClickArea);
    bind("node_moon_road", _nodeMoonRoad);
    bind("node_transition", _nodeTransition);
    bind("node_cloud_cover", _nodeCloudCover);
    bind("wmap_vinet", _wmapVinet);
    bind("background", _background);
    bind("wmap_mob", _wmapMob);
    bind("wmap_star", _wmapStar);
    bind("wmap_cloud", _wmapCloud);
    bind("moon_road", _moonRoad);
    bind("_worldSwitchButton2Label", _worldSwitchButton2Label);
    bind("_worldSwitchButton2", _worldSwitchButton2);
    return taken;
}

// The members the screen binds; one the layout leaves out or gives as another kind writes the
// assertion line and stays null.
static const layoutmembers::Contract* membersOfWorld2MapLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("scrollview_node", engine::Node),
        LAYOUT_MEMBER("node_vig_area", engine::Node),
        LAYOUT_MEMBER("node_vinet_click_area", engine::Node),
        LAYOUT_MEMBER("node_moon_road", engine::Node),
        LAYOUT_MEMBER("node_transition", engine::Node),
        LAYOUT_MEMBER("node_cloud_cover", engine::Node),
        LAYOUT_MEMBER("wmap_vinet", PartsBase),
        LAYOUT_MEMBER("background", PartsBase),
        LAYOUT_MEMBER("wmap_mob", PartsBase),
        LAYOUT_MEMBER("wmap_star", PartsBase),
        LAYOUT_MEMBER("wmap_cloud", PartsBase),
        LAYOUT_MEMBER("moon_road", PartsBase),
        LAYOUT_MEMBER("_worldSwitchButton2Label", engine::Label),
        LAYOUT_MEMBER("_worldSwitchButton2", engine::ControlButton),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/World2MapLayer", kMembers, false);
    return &kContract;
}
// The variable exists for its initialiser, which registers the contract during static
// initialisation, before a layout can be read. Nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool kWorld2MapLayerRegistered =
    registerMemberContract<World2MapLayer>(&membersOfWorld2MapLayer);

// The colon is part of the name the layout uses. A name aimed at another target gets null, so this
// layer's handlers are not bound to foreign objects.
engine::SEL_CCControlHandler World2MapLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<World2MapLayer> kButtons[] = {
        {"onClickedStory:", &World2MapLayer::onClickedStory},
        {"onClickedSwitch1:", &World2MapLayer::onClickedSwitch1},
        {"onClickedSwitch2:", &World2MapLayer::onClickedSwitch2},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- worlds

WorldId World2MapLayer::getWorldId() const {
    static const std::map<int, WorldId> worlds = {{SCENE_QUEST_WORLD2MAP, WORLD_ID_2},
                                                  {SCENE_QUEST_WORLD3MAP, WORLD_ID_3}};
    // at() throws std::out_of_range for a scene type that is not in the map, so this must be
    // called only while the layer stands for one of the two worlds.
    return worlds.at(_sceneType);
}

int World2MapLayer::getWorldIndex() const {
    static const std::map<int, int> indices = {{SCENE_QUEST_WORLD2MAP, 0}, {SCENE_QUEST_WORLD3MAP, 1}};
    return indices.at(_sceneType);
}

// Gives -1 both before the world index is known and while no country has been chosen.
int World2MapLayer::getCurrentAreaGroupIndex() const {
    return _worldIndex < 0 ? -1 : _currentAreaGroupIndexList[static_cast<std::size_t>(_worldIndex)];
}

// Before onEnter has set the world index the value is dropped without notice.
void World2MapLayer::setCurrentAreaGroupIndex(int index) {
    if (_worldIndex >= 0) _currentAreaGroupIndexList[static_cast<std::size_t>(_worldIndex)] = index;
}

// ---- life

void World2MapLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // Without a preloader nothing is fetched, and isFinishedPreloadResource reports true, so the
    // entry is not held up.
    if (!preloader) return;
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    preloader->registerCard(CardStyleLogic::getDispCardId(FavoritePrinceLogic::getDispUserCardId(account)), 7,
                            false);
    // Set this early because the loop below filters by world; onEnter fills it in later if
    // preloading did not get this far.
    _worldId = getWorldId();
    const std::int64_t account64 = PlatformUtils::getAccountId<long long>();
    auto [it, end] = MAreaGroupDao::selectAll();
    for (; it != end; ++it) {
        const MAreaGroup& group = it->second;
        // Countries tied to a plan event row are left out of the preload, as are those of other
        // worlds.
        if (group.worldId != _worldId || MPlanEventDao::isById(group.planEventId)) continue;
        // The row's existence is checked before it is selected, since a country without a status
        // row has not been opened by this account.
        if (!TAreaGroupStatusDao::isById(account64, group.areaGroupId)) continue;
        const int status = TAreaGroupStatusDao::selectById(account64, group.areaGroupId).playStatus;
        if (status < 0 || status > 2) continue;
        for (const MArea& area : MAreaCustomDao::selectByAreaGroupId(group.areaGroupId))
            for (const MQuestGroup& quest : MQuestGroupCustomDao::selectByAreaId(area.areaId)) {
                // Only quest groups of these two types that also have an appearance row add a
                // card; the others cost no download.
                if (quest.questGroupType != 12 && quest.questGroupType != 20) continue;
                if (!MQuestGroupAreaStoryAppearanceDao::isById(quest.questGroupId)) continue;
                preloader->registerCard(
                    MQuestGroupAreaStoryAppearanceDao::selectById(quest.questGroupId).mainCardId, 1, false);
            }
    }
    preloader->download(nullptr, true, true);
}

bool World2MapLayer::isFinishedPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // A missing preloader counts as finished, or the wait would have no end.
    return !preloader || preloader->isFinished();
}

PelmoraCoreLayer::SceneCallback World2MapLayer::menuCallback() {
    return [this](PelmoraSceneType type) {
        const int target = type;
        // The choice is stored before hiding starts, so it is in place whenever the caption
        // reports its end. A second choice made before then replaces the first.
        _captionEndAction = [this, target] { changeScene(target, nullptr); };
        hideCaption();
        // Without a caption (its layout unreadable) no hiding ends: the choice would be lost and
        // the player held on the map.
        if (!caption) notifyCaptionEndComplete(nullptr);
        return true;
    };
}

void World2MapLayer::changeScene(int sceneType, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

void World2MapLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The set-up below runs only while m_rootNode is null, so entering again with it set does not
    // repeat the request or rebuild the list.
    if (m_rootNode) return;
    setCaption(_sceneType, true, this);
    if (_worldId == 0) _worldId = getWorldId();
    // Must come before setupData. With a negative index the chosen country could be neither read
    // nor stored, and setupData would index _vignettes with -1.
    _worldIndex = getWorldIndex();
    setupWorldSwitchButtons();
    // When the prologue takes over, the menus, the list and the request are skipped. The world is
    // still stored, by onEnterTransitionDidFinish.
    if (checkAndPlayPrologue()) return;
    showGlobalMainMenu(true, 0.4f, 0.2f, menuCallback());
    showStatusBar(true, 0.5f, 0.2f, menuCallback(), true);
    PelmoraSoundManager::getInstance()->playLimitedBGM(
        "00002", std::to_string(ConfigQuest::getInstance()->areaGroupId), true);
    if (_wmapVinet) _wmapVinet->setText("txt_gage", "");
    setupData();
    ConfigWorld* world = ConfigWorld::getInstance();
    // The delegate is set before sending so that the reply has a receiver; the destructor takes it
    // off again.
    world->setDelegate(this);
    world->setWorldId(_worldId);
    world->sendTo(reqpath::ConfigWorld::badgeRewardInWorld);
    // The layout's animations stand still until the reply has come and the first country is shown.
    _pausedTargets.clear();
    // The paused nodes are remembered so that exactly these are resumed later, by setupVignette
    // or, in an empty world, by setupScene.
    if (_wmapVinet)
        for (engine::Node* node : _wmapVinet->getActionManager()->pauseAllRunningActions())
            _pausedTargets.emplace_back(node);
    storeCurrentWorld(_worldId);
}

void World2MapLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    storeCurrentWorld(_worldId);
    // Arriving without a parameter, or from anywhere but the world switch, leaves no transition to
    // finish, so the caption shows at once. After a switch it waits until "flow_end" has played.
    if (!_sceneParameter || !_sceneParameter->_fromWorldSwitch) {
        showCaption();
        return;
    }
    if (_nodeTransition) _nodeTransition->setVisible(true);
    PartsBase* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kTransitionLayout));
    if (!part || !_nodeTransition) return;
    _nodeTransition->addChild(part);
    // The holder keeps the part until the callback removes it; a reference in the part's own
    // callback would keep it for ever.
    part->setCallFuncCcb([this](engine::Node*, PartsBase* self) {
        World2MapLayer* screen = this;
        if (screen->_nodeTransition) screen->_nodeTransition->setVisible(false);
        // Freed at the frame's end, not under its own callback.
        self->retain();
        self->autorelease();
        self->removeFromParent();
        screen->showCaption();
    });
    part->runAnimationsForSequenceNamed("flow_end", 0);
}

// ---- the country list

void World2MapLayer::setupData() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    const int shiftGroup = questshift::shiftGroupSeq();

    std::vector<MAreaGroup> groups = MAreaGroupCustomDao::selectByWorldId(_worldId, false);
    // The sort is stable, so countries sharing a seqNo keep the order the query gave them and the
    // strip does not reshuffle between visits.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const MAreaGroup& a, const MAreaGroup& b) { return a.seqNo < b.seqNo; });

    _vignettes.clear();
    // Goes up by one per opened country and is later used as an index into _vignettes, which
    // relies on the opened countries standing first in seqNo order. With three opened out of five
    // it ends at 2.
    int lastOpened = -1;
    int defaultIndex = -1;
    for (const MAreaGroup& group : groups) {
        // The entry is added before the checks, so a country that fails them keeps its place in
        // the strip, shown as unopened.
        _vignettes.emplace_back();
        AreaGroupStatusData& entry = _vignettes.back();
        entry.areaGroupId = group.areaGroupId;
        const std::vector<MQuestRoot> roots = MQuestRootCustomDao::selectByOpenAreaGroupId(group.areaGroupId);
        if (roots.empty()) continue;
        // One root quest released by now is enough; a release time equal to now counts.
        entry.isReleased = std::any_of(roots.begin(), roots.end(), [now](const MQuestRoot& r) {
            return DateUtil::timeValueOf(r.releaseDate) <= now;
        });
        if (!entry.isReleased) continue;
        const std::vector<MArea> areas = MAreaCustomDao::selectByAreaGroupId(group.areaGroupId);
        // Badges are totalled before the opened check, so a released country has its total even
        // when the player has not opened it.
        for (const MArea& area : areas)
            for (const MQuestGroup& quest : MQuestGroupCustomDao::selectByAreaId(area.areaId))
                entry.totalBadgeCount += static_cast<int>(
                    MQuestGroupBadgeCustomDao::selectByQuestGroupId(quest.questGroupId).size());
        if (!TAreaGroupStatusDao::isById(account, group.areaGroupId)) continue;
        entry.isOpened = true;
        entry.ownBadgeCount = TAreaGroupStatusDao::selectById(account, group.areaGroupId).ownBadgeCount;
        ++lastOpened;
        // Counts only while no choice is stored, so a first visit lands on the last opened
        // country: index 2 with three opened. Later visits keep the stored choice.
        if (getCurrentAreaGroupIndex() == -1) ++defaultIndex;
        // The status table is walked in full for each opened country, and rows of other accounts
        // or without a quest group row are skipped before the quest is selected.
        auto [sit, send] = TQuestGroupStatusDao::selectAll();
        for (; sit != send; ++sit) {
            const TQuestGroupStatus& status = sit->second;
            if (status.accountId != account || !MQuestGroupDao::isById(status.questGroupId)) continue;
            const MQuestGroup& quest = MQuestGroupDao::selectById(status.questGroupId);
            const bool inCountry = std::any_of(areas.begin(), areas.end(),
                                               [&](const MArea& a) { return a.areaId == quest.areaId; });
            if (!inCountry) continue;
            // Both ends are inclusive: a quest still counts at the very second it starts or ends.
            if (now < DateUtil::timeValueOf(quest.playableStartDate) ||
                now > DateUtil::timeValueOf(quest.playableEndDate))
                continue;
            // Groups with this join condition count only if their time condition holds for the
            // shift group worked out at the top, which keeps one value for the whole pass.
            if (quest.joinConditionType == 2 &&
                !QuestOpenConditionCheckLogic::validTimeCondition(shiftGroup, quest.questGroupId))
                continue;
            // Status 0 or 1 counts as new and 2 as cleared; other values raise neither count.
            if (status.playStatus == 0 || status.playStatus == 1) ++entry.newQuestGroupCount;
            if (status.playStatus == 2) ++entry.clearedQuestGroupCount;
            if (quest.questGroupType == 0 || quest.questGroupType == 17)
                entry.hasNextMark = status.playStatus == 4 || status.playStatus <= 1;
        }
    }
    if (_vignettes.size() == 1) defaultIndex = 0;
    if (getCurrentAreaGroupIndex() == -1) setCurrentAreaGroupIndex(defaultIndex == -1 ? 0 : defaultIndex);
    // A stored index beyond a shorter list (tables changed in this run) falls back to the first.
    if (getCurrentAreaGroupIndex() >= static_cast<int>(_vignettes.size())) setCurrentAreaGroupIndex(0);
    const int current = getCurrentAreaGroupIndex();
    // With an empty list the index above has settled on 0, which is not a valid position, so the
    // list is checked before it is used.
    if (!_vignettes.empty()) _vignettes[static_cast<std::size_t>(current)].isActive = true;
    _pendingNewAreaGroupId = 0;

    // At least two opened countries are needed, which also keeps lastOpened - 1 from going below
    // 0.
    if (lastOpened >= 1) {
        AreaGroupStatusData& last = _vignettes[static_cast<std::size_t>(lastOpened)];
        PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
        if (last.areaGroupId != options->getLatestAreaGroupId()) {
            // A country that already has cleared quests is no news to the player, so its id is
            // just remembered as the latest.
            if (last.clearedQuestGroupCount > 0) {
                options->saveLatestAreaGroupId(static_cast<long>(last.areaGroupId), true);
            } else {
                // The new country is held back: with lastOpened at 2, entry 2 is marked pending
                // and the map opens on entry 1. The id is not saved at this point.
                _pendingNewAreaGroupId = last.areaGroupId;
                last.isReleasePending = true;
                // The old mark is cleared before the new one is set because both may be the same
                // entry; the other way round, no country would be active.
                if (!_vignettes.empty()) _vignettes[static_cast<std::size_t>(current)].isActive = false;
                setCurrentAreaGroupIndex(lastOpened - 1);
                _vignettes[static_cast<std::size_t>(lastOpened - 1)].isActive = true;
            }
        }
    }
}

void World2MapLayer::setupScene() {
    const int current = getCurrentAreaGroupIndex();
    if (!_vignettes.empty()) setupVignette(current);
    chooseMobLandAtRandom();
    chooseStarAtRandom();
    // Relies on setupData having brought the index into range; only the empty list needs a check
    // here. Clouds cover a country that is not opened.
    const bool opened = !_vignettes.empty() && _vignettes[static_cast<std::size_t>(current)].isOpened;
    if (_nodeCloudCover) _nodeCloudCover->setVisible(!opened);
    setupTable();
    // Scrolling comes after setupTable, which replaces the table and with it the old scroll
    // position.
    autoScrollTableView(0, current, false);
    if (ApplicationManager::getInstance()->getPreviousSceneId() != SCENE_QUEST_WORLDMAP) playSE("11011");
    // An empty world has no vignette to resume the layout or report its entry: both happen now.
    if (_vignettes.empty()) {
        if (_wmapVinet && !_pausedTargets.empty()) {
            std::vector<engine::Node*> targets;
            for (const auto& node : _pausedTargets)
                targets.push_back(node.get());
            _wmapVinet->getActionManager()->resumeTargets(targets);
        }
        _pausedTargets.clear();
        setInterfaceTouchable(true);
    }
}

void World2MapLayer::setupVignette(int index) {
    if (index < 0 || index >= static_cast<int>(_vignettes.size()) || !_wmapVinet) return;
    // Happens on the first country shown; the list is then empty, so later calls skip it. It is
    // cleared after the resume because the raw pointers are borrowed from its entries.
    if (!_pausedTargets.empty()) {
        std::vector<engine::Node*> targets;
        for (const auto& node : _pausedTargets)
            targets.push_back(node.get());
        _wmapVinet->getActionManager()->resumeTargets(targets);
        _pausedTargets.clear();
    }
    const AreaGroupStatusData& entry = _vignettes[static_cast<std::size_t>(index)];
    const MAreaGroup& group = MAreaGroupDao::selectById(entry.areaGroupId);
    _wmapVinet->setImg(
        "vinet", resourcenames::join("images/ui/", World2MapVignetteLogic::getVignetteImagePath(group)));
    // The picture is the same either way; the dark tint and the question marks hide a country that
    // is not opened.
    _wmapVinet->setNodeColor("vinet", entry.isOpened ? engine::Color3B::WHITE : kUnopenedTint);
    _wmapVinet->setText("country_name", entry.isOpened ? group.areaGroupDetail : "？？？");
    _wmapVinet->setCallFuncCcb3([this](engine::Node*, PartsBase*) { onVignetteEntered(); });

    // The zero check also protects the division below. A country without badges shows no gauge.
    if (entry.isOpened && entry.isReleased && entry.totalBadgeCount != 0) {
        _wmapVinet->setNodeVisible("node_gage", true);
        const bool complete = entry.ownBadgeCount == entry.totalBadgeCount;
        _wmapVinet->setNodeVisible("node_txt_gage", !complete);
        _wmapVinet->setNodeVisible("node_complete", complete);
        if (!complete) {
            char text[32];
            // Two ints need at most 11 characters each, so with the slash and the end mark 24 of
            // the 32 bytes are enough.
            std::snprintf(text, sizeof(text), "%d/%d", entry.ownBadgeCount, entry.totalBadgeCount);
            _wmapVinet->setText("txt_gage", text);
        }
        const float ratio =
            static_cast<float>(entry.ownBadgeCount) / static_cast<float>(entry.totalBadgeCount);
        // With 3 of 12 badges the text reads 3/12 and the bar is scaled to 0.25. The limit of 1
        // keeps the bar inside its frame should the own count exceed the total.
        _wmapVinet->setNodeScale("img_bar_gage", std::min(ratio, 1.0f), 1.0f);
        // The button stays off until the badge reward data has come. Nothing in this method turns
        // it on again.
        if (!_isBadgeRewardLoaded) _wmapVinet->setBtnEnable("btn_reward", false);
        // The index is captured by value, so the popup belongs to the country drawn by this call.
        // A later call with a gauge installs a callback with its own index.
        _wmapVinet->setCallbackOnClickBtn(
            [this, index](PartsBase* part, engine::Ref* sender, unsigned int event) {
                if (event != kTouchUpInside || !_isInterfaceTouchable) return;
                // The part reports its buttons through one callback, so the sender has to be
                // compared with the reward button.
                if (sender != part->getObject("btn_reward")) return;
                playSE("11001");
                showBadgeRewardPopup(index);
            });
    } else {
        _wmapVinet->setNodeVisible("node_gage", false);
    }
}

// Locked without a table, while the interface is locked, or when the cells do not fill the view: a
// 640 wide view over 500 of content locks, while equal widths still scroll.
bool World2MapLayer::isStripScrollLocked() const {
    if (!_tableView) return true;
    return !_isInterfaceTouchable || _tableView->getViewSize().width > _tableView->getContentSize().width;
}

void World2MapLayer::setupTable() {
    if (!_scrollviewNode) return;
    // The previous strip is taken out of its holder first, so a repeated call does not stack two
    // tables.
    if (_tableView) _tableView->removeFromParent();
    _tableView = PelmoraTableView::create(this, _scrollviewNode->getContentSize());
    if (!_tableView) return;
    _tableView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setDelegate(this);
    _tableView->setBounceable(true);
    _tableView->setCellOriginType(0);
    _scrollviewNode->addChild(_tableView);
    // The reload comes before the lock is worked out, since the lock depends on the content width
    // that the cells give.
    _tableView->reloadData();
    // Only the scrolling locks: the strip's buttons take taps whether or not it fits.
    _tableView->setScrollLock(isStripScrollLocked());
}

void World2MapLayer::setInterfaceTouchable(bool touchable) {
    // The flag is set first because isStripScrollLocked reads it. Unlocking the interface still
    // leaves a strip that fits its view locked.
    _isInterfaceTouchable = touchable;
    setAllGlobalMenuEnable(touchable, false);
    if (_tableView) _tableView->setScrollLock(isStripScrollLocked());
}

ssize_t World2MapLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_vignettes.size());
}

engine::Size World2MapLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kCellWidth, kCellHeight);
}

engine::TableViewCell* World2MapLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    VignetteButtonCell* button = nullptr;
    if (cell) {
        button = dynamic_cast<VignetteButtonCell*>(cell->getChildByTag(kCellButtonTag));
        // Such a cell comes from an earlier failed layout load; it goes back blank and the layout
        // is not tried again for it.
        if (!button) return cell;
    } else {
        cell = engine::TableViewCell::create();
        button = dynamic_cast<VignetteButtonCell*>(PartsBase::loadUI(kCellLayout));
        if (!button) {
            engine::log(engine::LogLevel::Error, "World2MapLayer: %s has no country cell at its root",
                        kCellLayout);
            return cell;
        }
        // The tag is how the button is found again, both when the cell is reused and in
        // getButtonCell.
        button->setTag(kCellButtonTag);
        cell->addChild(button);
    }
    button->setPosition(engine::Vec2(42.125f, -5.0f));
    if (idx >= 0 && idx < static_cast<ssize_t>(_vignettes.size())) {
        const AreaGroupStatusData& entry = _vignettes[static_cast<std::size_t>(idx)];
        // Runs for reused cells too, and showActiveMode is called with false as well as true, so
        // nothing of the country shown before remains.
        button->setupData(entry);
        button->showActiveMode(entry.isActive);
    }
    return cell;
}

// Null when the table has no cell for that index at the moment or the cell has no button, so
// callers must check.
VignetteButtonCell* World2MapLayer::getButtonCell(int index) const {
    if (!_tableView || index < 0) return nullptr;
    engine::TableViewCell* cell = _tableView->cellAtIndex(index);
    return cell ? dynamic_cast<VignetteButtonCell*>(cell->getChildByTag(kCellButtonTag)) : nullptr;
}

// ---- leaving

void World2MapLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void World2MapLayer::notifyCaptionEndComplete(Caption*) {
    if (!_captionEndAction) return;
    // Moved out and cleared before it runs, so a second end report finds nothing to do and an
    // action may store a follow-up without having it wiped.
    auto action = std::move(_captionEndAction);
    _captionEndAction = nullptr;
    action();
}

void World2MapLayer::pressedBack(Caption*) {
    if (!_isInterfaceTouchable) return;
    // The way out is under way: a second back or a tap on the map while the caption goes
    // must not start another scene change.
    setInterfaceTouchable(false);
    playSE("11002");
    _captionEndAction = [] {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_KEYQUEST_AREA, nullptr));
    };
    hideCaption();
    if (!caption) notifyCaptionEndComplete(nullptr); // as for the menu: no caption, no end to wait for
}

void World2MapLayer::keyBackClicked(engine::Event*) {
    // The screen is locked while its own popups are open; the back key closes them all the same.
    if (PelmoraPopupBase* popup = getCurrentPopup()) {
        // The name is copied before hiding, so the comparisons below do not depend on the popup
        // still existing.
        const std::string name = popup->getName();
        hidePopup(false);
        // These two popups have a further closing step, which the back key must run as well; other
        // popups are simply hidden.
        if (name == kNewCountryPopupName) {
            closeNewCountryPopup();
        } else if (name == kWorld3PopupName) {
            closeWorld3Popup();
        }
        return;
    }
    if (!_isInterfaceTouchable) return;
    // The badge popup is a named child of this layer, looked up apart from getCurrentPopup. It
    // uses up the key press, so one press closes it and the next leaves the map.
    if (auto* badges = dynamic_cast<PelmoraPopupBase*>(getChildByName(kBadgeRewardPopupName))) {
        playSE("11002");
        badges->close();
        return;
    }
    pressedBack(caption);
}
