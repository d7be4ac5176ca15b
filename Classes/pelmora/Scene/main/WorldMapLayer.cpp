/*
 * Runs the map screen of world 1: it builds up to two map pages from master rows and the account's
 * status rows, then turns taps into scene changes. On entry setDispData finds the area groups,
 * marks and page effects first, because the page view and the world switch buttons are set up from
 * what it gathered. Input is gated by one flag, _isTouchEnabled, which a tap handler clears when
 * it starts something and which a page turn, a closed popup or a cancelled move sets again.
 * Leaving through the caption or the menus is delayed: the action is stored, the caption is
 * hidden, and the end of the hiding runs the action. Replies from the server come back by path,
 * and the add-worlds reply starts the effects that light up the switch buttons.
 */
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldReleaseTexts.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/TrainingQuestAppearNode.h"
#include "Classes/pelmora/parts/main/worldmap/WorldMapPagingDisplay.h"
#include "Classes/pelmora/parts/main/worldmap/WorldMapPagingLayout.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kNextIconLayout = "ccbi/parts/anim/country/CountryNextIcon";

} // namespace

namespace names::WorldMapLayer {
// The order matters: setDispData names the left arrow button with entry 0 and the right one with
// entry 1, and pressedArrow compares against entry 1 to tell the direction.
const std::vector<std::string> ARROW_NODES = {"arrow_left", "arrow_right", "slide_right", "slide_left"};
} // namespace names::WorldMapLayer

namespace {

constexpr const char* kSeConfirm = "11001";
constexpr const char* kSeBack = "11002";
// Colour of an area button whose area group has no status row for the account.
const engine::Color3B kGrey(122, 122, 122);

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

void changeScene(int sceneType) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

// Builds layout member names from a pattern holding a single %d, such as "btn_world_%d" with 3
// giving "btn_world_3". A result longer than 63 characters would be cut by snprintf, so patterns
// must stay short.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

// x mod n with the sign of x; x itself when n is 0.
std::int64_t modOrSelf(std::int64_t x, std::int64_t n) {
    // x % -1 traps for the smallest x; its remainder is 0 for every x.
    if (n == -1) return 0;
    // A modulus of 0 would be a division by zero, so x passes through unreduced: modOrSelf(17, 5)
    // is 2, modOrSelf(17, 0) is 17.
    return n == 0 ? x : x % n;
}

// The nearest ancestor that is a layout widget: the page that holds the button.
engine::Layout* pageOf(engine::Node* node) {
    // The walk starts at the parent, so a node that is itself a layout is not taken for its own
    // page. A null node gives null.
    for (engine::Node* p = node ? node->getParent() : nullptr; p; p = p->getParent())
        if (auto* layout = dynamic_cast<engine::Layout*>(p)) return layout;
    return nullptr;
}

// The touch is converted into the node's own space, so the test still holds while the page is
// scrolled or the node is scaled. Points exactly on the border count as inside.
bool touchInside(engine::Node* node, engine::Touch* touch) {
    const engine::Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

} // namespace

// Page index to open, 0 or 1, with -1 meaning that none has been chosen yet. Being static it
// outlives the layer, so coming back to the map shows the page the player left.
int WorldMapLayer::s_currentMapNo = -1;
// The worlds that have a switch button here. Their numbers are put into the member names, so
// adding one also needs matching "_switchToWorld%dButton", "_switchToWorld%dButtonTxt" and
// "node_btn_switch%d" members in the layout.
const std::vector<WorldId> WorldMapLayer::s_switchWorldIds = {WORLD_ID_2, WORLD_ID_3};

// The returned layer is autoreleased: a caller that wants to keep it must retain it or add it to a
// parent. Null comes back when init fails.
WorldMapLayer* WorldMapLayer::create() {
    auto* layer = new WorldMapLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

WorldMapLayer::WorldMapLayer() = default;

// Other objects may outlive the layer and still hold a pointer to it, so the hooks, loader
// callbacks and delegate are taken off before the members go.
WorldMapLayer::~WorldMapLayer() {
    replytable::unhook(this, {ConfigSectionTutorial::getInstance(), _beginnerLessonConfig.get()});
    if (_lessonTextLoader) {
        // A reply still on its way must not reach this screen.
        _lessonTextLoader->setCallbackOnComplete(nullptr);
        _lessonTextLoader->setCallbackOnError(nullptr);
    }
    _mapNodes.clear();
    if (_worldConfig) {
        // The delegate goes first because release gives up just this layer's reference; a config
        // kept alive elsewhere would otherwise report to a destroyed layer.
        _worldConfig->setDelegate(nullptr);
        _worldConfig->release();
    }
}

bool WorldMapLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // A member without a name cannot be registered, so it is refused before the base class sees
    // it.
    if (!name) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler WorldMapLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Button<WorldMapLayer> kButtons[] = {
        {"pressedWorld:", &WorldMapLayer::pressedWorld},
        {"pressedArrow:", &WorldMapLayer::pressedArrow},
        {"pressedStory:", &WorldMapLayer::pressedStory},
        {"pressedSwitchToWorld2:", &WorldMapLayer::pressedSwitchToWorld2},
        {"pressedSwitchToWorld3:", &WorldMapLayer::pressedSwitchToWorld3},
    };
    // The table holds this class's methods, so a selector meant for another target must not be
    // answered from it.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- life

PelmoraCoreLayer::SceneCallback WorldMapLayer::sceneChangeHandler() {
    // Wraps a menu's scene change so that the caption slides away first: the wanted scene is
    // stored as the end action, and notifyCaptionEndComplete carries it out. When there is no
    // caption to report its end, that method is called directly, or the change would not happen.
    return [this](PelmoraSceneType type) {
        const int target = type;
        _captionEndAction = [target] { changeScene(target); };
        hideCaption();
        if (!caption) notifyCaptionEndComplete(nullptr);
        return true;
    };
}

void WorldMapLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showGlobalMainMenu(true, 0, 0, sceneChangeHandler());
    showStatusBar(true, 0.5f, 0.2f, sceneChangeHandler(), true);
    setCaption(SCENE_QUEST_WORLDMAP, true, this);
    // Set before the map is built, as pressedWorld calls it for an accepted tap. The chosen area
    // group does not travel with the scene change but is left in ConfigQuest.
    _callbackPressedWorldBtn = [] { changeScene(SCENE_QUEST_MAP_DETAIL); };
    // These calls depend on their order. setDispData fills _mapNodes, _hasSecondMap and
    // _areaGroupIds; setupAsPageView then moves the map nodes into pages, and setupSwitchButton
    // looks up its release condition in _areaGroupIds.
    setDispData();
    setupAsPageView();
    setupStoryButton();
    setupSwitchButton();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Records world 1 as the current one, which also replaces the number moveToMainStoryList may
    // have stored on an earlier visit.
    store->setIntegerForKey(kCurrentWorldKey, WORLD_ID_1);
    store->flush();
}

void WorldMapLayer::buildViews() {
    // On arrival from another world the menu stays off until the finish step in
    // setupSwitchWorldEffect turns it on again, so the player cannot leave in the middle of the
    // effect.
    if (_sceneParameter && _sceneParameter->isFromWorldSwitch) setAllGlobalMenuEnable(false, false);
    PelmoraSoundManager::getInstance()->playLimitedBGM(
        "00002", std::to_string(ConfigQuest::getInstance()->areaGroupId), true);
}

void WorldMapLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // After a world switch, touches are not opened here but at the end of the arrival effect,
    // which performs the same three steps as the plain path below.
    if (_sceneParameter && _sceneParameter->isFromWorldSwitch) {
        setupSwitchWorldEffect();
        return;
    }
    showCaption();
    _isTouchEnabled = true;
    transferFinishedRoutine();
}

void WorldMapLayer::setupSwitchWorldEffect() {
    // Shared by the path with the effect and the one without. The timeline callback keeps its own
    // copy, since this local is gone by the time the animation ends.
    auto finish = [this] {
        setNodeVisible("node_transition", false);
        showCaption();
        _isTouchEnabled = true;
        transferFinishedRoutine();
        setAllGlobalMenuEnable(true, false);
    };
    auto* transition = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/main/worldmap/MapTransition"));
    if (!transition) {
        // Without the effect its callback never comes: touches and the menu would stay off and the
        // player could not leave the map.
        engine::log(engine::LogLevel::Error,
                    "WorldMapLayer: no world switch transition; arriving without it");
        finish();
        return;
    }
    setNodeVisible("node_transition", true);
    transition->runAnimationsForSequenceNamed("flow_end", 0);
    addChildObject("node_transition", transition);
    // finish runs before the part is removed, because removing the part can destroy the callback
    // that is still executing.
    transition->setCallFuncCcb([finish](engine::Node*, PartsBase* part) {
        finish();
        part->removeFromParent();
    });
}

// Asks the server to add the switch worlds the account lacks. With none missing no request goes
// out. The reply arrives through eventConnectionEnd and worldsAddedReply, which starts the release
// effects.
void WorldMapLayer::addNewWorlds() {
    std::vector<int> worlds;
    for (WorldId world : s_switchWorldIds)
        if (!isWorldAdded(world)) worlds.push_back(world);
    if (worlds.empty()) return;
    // The config is created once and used again for later requests. This layer holds the reference
    // from new, and the destructor releases it.
    if (!_worldConfig) {
        _worldConfig = new ConfigWorld();
        _worldConfig->setDelegate(this);
    }
    _worldConfig->setWorldIdList(worlds);
    _worldConfig->sendTo(reqpath::ConfigWorld::add, false, false);
}

// Relies on _worldAdded still holding the state from before the request: a world is marked as
// added at the end of its own effect, so the ones just granted are those still false here.
void WorldMapLayer::releaseWorldsEffect() {
    for (WorldId world : s_switchWorldIds)
        if (!isWorldAdded(world)) releaseWorldEffect(world);
}

// Plays the unlock animation over one switch button. The layout's callbacks drive it in stages:
// sound, fade-in of button and label, white colour, and finally the enabling of the button. World
// 3 is skipped while its quest group is not active.
void WorldMapLayer::releaseWorldEffect(WorldId world) {
    if (world == WORLD_ID_3 && !QuestStatusLogic::isActiveWorld3QuestGroup()) return;
    auto* effect = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/anim/country/AreaAdd"));
    if (!effect) return;
    const std::string button = numbered("_switchToWorld%dButton", world);
    const std::string label = numbered("_switchToWorld%dButtonTxt", world);
    effect->runAnimationsForSequenceNamed("Default Timeline", 0);
    effect->setCallFuncCcb2([world](engine::Node*, PartsBase*) {
        // Two worlds can be released at once with two effects running; tying the sound to the last
        // released world plays it for one of them.
        if (world == QuestStatusLogic::getLastReleasedWorldId()) playSE("17040");
    });
    effect->setCallFuncCcb3([this, button, label](engine::Node*, PartsBase*) {
        for (const std::string& name : {button, label})
            if (engine::Node* node = getObject(name.c_str())) {
                // Opacity drops to 0 first so that the half-second fade starts from nothing
                // instead of from the visible grey button.
                node->setOpacity(0);
                node->runAction(engine::FadeTo::create(0.5f, 255));
            }
    });
    effect->setCallFuncCcb4([this, button, label](engine::Node*, PartsBase*) {
        setNodeColor(button, engine::Color3B::WHITE);
        setTextColor(label, engine::Color3B::WHITE);
    });
    effect->setAnimCallback([this, effect, button, world](const char*) {
        // The button opens and the world counts as added only now, at the end of the animation.
        // From here on isOkToSwitchWorld lets a tap through instead of showing the release
        // condition, provided that switching is open.
        setBtnEnable(button, true);
        if (auto it = _worldAdded.find(world); it != _worldAdded.end()) it->second = true;
        // Last: removing the effect destroys this callback with it.
        effect->removeFromParent();
    });
    addChildObject(numbered("node_btn_switch%d", world), effect);
    // Without the timeline the switch button would stay grey and off for good: it is given its
    // colour now and the effect ends on the next frame.
    if (DispUtils::PartsRunSequenceOrEnd(effect, "Default Timeline",
                                         {.end = std::nullopt,
                                          .start = DispUtils::SequenceStart::kAutoPlayed,
                                          .who = "WorldMapLayer's release effect"}))
        return;
    setNodeColor(button, engine::Color3B::WHITE);
    setTextColor(label, engine::Color3B::WHITE);
}

// ---- building the map

int WorldMapLayer::calcRotationGroup(std::int64_t accountId, std::int64_t now, int splitCount,
                                     int timezoneOffset) {
    // Puts the account into one of splitCount groups, numbered from 1, that shift by one each
    // local day. With 5 groups, account 17 and day 3: 17 mod 5 is 2, 3 mod 5 is 3, their sum 5 mod
    // 5 is 0, so the group is 1; on day 4 it is 2.
    const std::int64_t n = splitCount;
    // The offset moves the day boundary to local midnight. With 32400 seconds, a time of 54000
    // gives 86400 / 86400, so day 1 has already begun.
    const std::int64_t day = (now + timezoneOffset) / 86400;
    // The account id comes from a reply and n from a master row: the sums saturate.
    const std::int64_t sum = saturate::add(modOrSelf(accountId, n), modOrSelf(day, n));
    return static_cast<int>(saturate::add(modOrSelf(sum, n), 1));
}

// A quest group belongs to an area group through its area: the caller passes the areas of one area
// group, and an empty list matches nothing.
bool WorldMapLayer::isContainsQuestGroup(const std::vector<MArea>& areas, const MQuestGroup& group) {
    return std::any_of(areas.begin(), areas.end(), [&](const MArea& a) { return a.areaId == group.areaId; });
}

// File checks need the full name, while master rows may leave the extension out: "a/b" becomes
// "a/b.ccbi", and "a/b.ccbi" stays as it is.
std::string WorldMapLayer::checkCCBName(std::string name) {
    const std::string suffix = ".ccbi";
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        name += suffix;
    return name;
}

void WorldMapLayer::setDispData() {
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // The rotation group is worked out once for the account and the current day, and later decides
    // which quest groups with joinConditionType 2 are open.
    const int rotationGroup =
        calcRotationGroup(account, now, PelmoraAppConfig::getAsInt(APP_CONFIG_ACCOUNT_SPLIT_COUNT, 0),
                          PelmoraAppConfig::getAsInt(APP_CONFIG_SYSTEM_TIMEZONE_OFFSET, 32400));

    std::vector<MAreaGroup> groups;
    auto [git, gend] = MAreaGroupDao::selectAll();
    for (; git != gend; ++git)
        if (git->second.worldId == 1 && git->second.areaVisible == 1 && git->second.planEventId == 0)
            groups.push_back(git->second);
    // The position after sorting decides which "btn_world_N" a group receives. The stable sort
    // keeps rows with equal seqNo in the order the table gave them.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const MAreaGroup& a, const MAreaGroup& b) { return a.seqNo < b.seqNo; });

    // Index in _mapNodes is the page number used further down for the effects and in
    // setupAsPageView.
    _mapNodes.clear();
    for (int i = 0; i < 2; ++i)
        if (engine::Node* map = getObject((numbered("_map_%d", i)).c_str())) _mapNodes.push_back(map);
    // Map-wide effects of cleared trigger quests, by page; dates are not looked at.
    std::map<std::int64_t, std::vector<engine::RefPtr<engine::Node>>> pageEffects;
    auto [eit, eend] = MAreaGroupEffectDao::selectAll();
    for (auto it = eit; it != eend; ++it) {
        const MAreaGroupEffect& e = it->second;
        if (e.areaGroupEffectRange != 1 || e.triggerQuestId <= 0 ||
            !isQuestCleared(account, e.triggerQuestId))
            continue;
        // A master row names the layout: one outside the layouts' folder is refused.
        const std::string front = resourcenames::inside(resourcenames::kLayoutFolder, e.areaEffectFront);
        if (front.empty() || !engine::FileUtils::getInstance()->isFileExist(checkCCBName(front))) continue;
        if (engine::Node* node = PartsBase::loadUI(front.c_str()))
            pageEffects[e.targetAreaGroupId].emplace_back(node);
    }

    int lastOpenMapNo = 0;
    int k = 0;
    for (const MAreaGroup& group : groups) {
        ++k;
        // Stored before the checks below can skip the group, so that entry k - 1 belongs to button
        // k even when a button is missing or locked. pressedWorld and setTrainingQuestIcon depend
        // on that.
        _areaGroupIds.push_back(group.areaGroupId);
        resetTrainingQuestIcon(k);
        auto* button = dynamic_cast<engine::ControlButton*>(getObject((numbered("btn_world_%d", k)).c_str()));
        if (!button) continue;
        listenToButton(button);
        // The tag is the 1-based button number, from which pressedWorld finds the area group
        // again.
        button->setTag(k);
        button->setColor(engine::Color3B::WHITE);
        applyAreaEffect(group.areaGroupId, button, now);
        // No status row means the group is not open yet. Its button turns grey and gets neither
        // icon nor badge, but it keeps its listener, and pressedWorld turns the tap down.
        if (!TAreaGroupStatusDao::isById(account, group.areaGroupId)) {
            button->setColor(kGrey);
            continue;
        }
        const TAreaGroupStatus& status = TAreaGroupStatusDao::selectById(account, group.areaGroupId);
        // Ends up as the map of the last open group in display order, the page to open when no
        // group asks for the next icon. Map numbers from 1000 on do not take part.
        if (group.mapNo < 1000) lastOpenMapNo = group.mapNo;
        // Groups in another state stay tappable but carry no next icon, badge or training marker.
        if (status.playStatus != 0 && status.playStatus != 1) continue;

        std::vector<MArea> areas;
        auto [ait, aend] = MAreaDao::selectAll();
        for (; ait != aend; ++ait)
            if (ait->second.areaGroupId == group.areaGroupId) areas.push_back(ait->second);
        int count = 0;
        bool next = false;
        auto [qit, qend] = TQuestGroupStatusDao::selectAll();
        for (; qit != qend; ++qit) {
            const TQuestGroupStatus& qs = qit->second;
            // The table can hold rows of other accounts and rows whose master entry is gone. The
            // isById check must come before selectById.
            if (qs.accountId != account || !MQuestGroupDao::isById(qs.questGroupId)) continue;
            const MQuestGroup& quest = MQuestGroupDao::selectById(qs.questGroupId);
            if (!isContainsQuestGroup(areas, quest)) continue;
            const int ps = qs.playStatus;
            if (ps <= 2) {
                // A group outside its playable dates is dropped here altogether, so it also adds
                // no next icon and does not open the second map.
                if (!DateUtil::isStillValidNow(now, quest.playableStartDate, quest.playableEndDate)) continue;
                if (quest.joinConditionType == 2) {
                    if (QuestOpenConditionCheckLogic::validTimeCondition(rotationGroup, quest.questGroupId)) {
                        // State 2 is left out of the badge number but still reaches the training
                        // check below. An open group of type 11 in state 2 thus shows the marker
                        // without raising the count.
                        if (ps != 2) ++count;
                        if (quest.questGroupType == 11) setTrainingQuestIcon(k, quest.areaId);
                    }
                } else if (ps != 2) {
                    ++count;
                }
            }
            // One matching quest group is enough to put the next icon on the button, however many
            // there are. State 4 comes here without the date check, which covers states up to 2.
            if ((ps == 0 || ps == 1 || ps == 4) && (quest.questGroupType == 0 || quest.questGroupType == 17))
                next = true;
            // The second page exists once a quest group of root 9 has at least one cleared quest.
            // The flag stays set for the remaining groups and decides about arrows, page count and
            // background fade.
            if (quest.questRootId == 9 && !_hasSecondMap && qs.clearQuestCount > 0) _hasSecondMap = true;
        }
        const engine::Size size = button->getContentSize();
        if (next) {
            if (engine::Node* icon = PartsBase::loadUI(kNextIconLayout)) {
                // The positions are fractions of the button's size. On a button of 200 by 100 the
                // icon sits at (100, 95) and the badge at (160, 80).
                icon->setPosition(engine::Vec2(0.5f * size.width, 0.95f * size.height));
                icon->setScale(0.8f);
                button->addChild(icon);
            }
            // The first group in display order that has the next icon picks the page, and later
            // ones find the value already set. On a return visit the page the player left is kept.
            if (s_currentMapNo == -1) s_currentMapNo = group.mapNo;
        }
        if (count > 0) {
            if (LabeledAttensionBadge* badge = LabeledAttensionBadge::createFromFile()) {
                badge->setLabelNumText(count, kCountLimit);
                badge->setPosition(engine::Vec2(0.8f * size.width, 0.8f * size.height));
                button->addChild(badge);
            }
        }
    }

    if (s_currentMapNo == -1) s_currentMapNo = lastOpenMapNo;
    // Without a second map, page 1 does not exist. The static may still hold it, for example when
    // the last open group lies on map 1.
    if (!_hasSecondMap && s_currentMapNo == 1) s_currentMapNo = 0;
    // A guided lesson opens on the first page.
    if (s_currentMapNo > 0 && nowGuidingLesson()) s_currentMapNo = 0;
    if (_hasSecondMap) {
        for (const char* member : {"node_arrow_left", "node_arrow_right"}) {
            engine::Node* holder = getObject(member);
            if (!holder) continue;
            auto* arrow = dynamic_cast<PartsBase*>(PartsBase::loadUI(kArrowLayout));
            if (!arrow) continue;
            const bool left = std::string(member) == "node_arrow_left";
            // Both arrows come from the same layout; the left one is that layout turned round.
            if (left) arrow->setRotation(180);
            holder->addChild(arrow);
            auto* button = dynamic_cast<engine::ControlButton*>(arrow->getObject("_btn_arrow"));
            if (!button) continue;
            button->setName(names::WorldMapLayer::ARROW_NODES[left ? 0 : 1]);
            // Hidden until onPageTurned shows the arrow that fits the current page.
            button->setVisible(false);
            button->setTouchExtendMargin(10.f);
            button->addTargetWithActionForControlEvents(this, cccontrol_selector(WorldMapLayer::pressedArrow),
                                                        engine::Control::EventType::TOUCH_UP_INSIDE);
            (left ? _arrowLeftButton : _arrowRightButton) = button;
        }
    }
    _bgRight = dynamic_cast<engine::Sprite*>(getObject("_bg_right"));
    // Page effects are added once _hasSecondMap is final, which needs the whole loop over the
    // groups. The bound on _mapNodes covers a layout that lacks the second map.
    for (int page = 0; page < (_hasSecondMap ? 2 : 1) && page < static_cast<int>(_mapNodes.size()); ++page)
        for (const auto& node : pageEffects[page]) {
            setupParticle(node.get());
            _mapNodes[static_cast<std::size_t>(page)]->addChild(node.get());
        }
}

// For a single quest, playStatus 2 means cleared. A quest without a status row counts as not
// cleared, and selectById is reached only when the row exists.
bool WorldMapLayer::isQuestCleared(std::int64_t accountId, std::int64_t questId) {
    return TQuestStatusDao::isById(accountId, questId) &&
           TQuestStatusDao::selectById(accountId, questId).playStatus == 2;
}

void WorldMapLayer::applyAreaEffect(std::int64_t areaGroupId, engine::Node* button, std::int64_t now) {
    const std::vector<MAreaGroupEffect> effects =
        MAreaGroupEffectCustomDao::selectByAreaGroupIdAndDate(areaGroupId, now);
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    engine::Node* parent = button->getParent();
    for (const MAreaGroupEffect& e : effects) {
        // Range 2 marks effects that belong to one area button; the map-wide ones of range 1 are
        // handled in setDispData.
        if (e.areaGroupEffectRange != 2 || !isQuestCleared(account, e.triggerQuestId)) continue;
        if (!parent) return;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Master rows name the layouts: one outside the layouts' folder is refused.
        const std::string frontName = resourcenames::inside(resourcenames::kLayoutFolder, e.areaEffectFront);
        const std::string backName = resourcenames::inside(resourcenames::kLayoutFolder, e.areaEffectBack);
        if (!frontName.empty() && files->isFileExist(checkCCBName(frontName)))
            if (engine::Node* front = PartsBase::loadUI(checkCCBName(frontName).c_str())) {
                // The layouts are added to the button's parent and not to the button, so pressing
                // or tinting the button leaves them alone.
                setupParticle(front);
                parent->addChild(front);
            }
        if (!backName.empty() && files->isFileExist(checkCCBName(backName)))
            if (engine::Node* back = PartsBase::loadUI(checkCCBName(backName).c_str())) {
                setupParticle(back);
                // One below the button's own order, which draws this layout behind the button
                // while the front layout is added with its own order.
                parent->addChild(back, button->getLocalZOrder() - 1);
            }
        // The first row with the right range and a cleared trigger decides, even if its layouts
        // could not be loaded. Effects of later rows are not stacked on top.
        return;
    }
}

// The effects' particles move with their nodes; a part's "mod_particle" blends over what lies below.
void WorldMapLayer::setupParticle(engine::Node* node) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) {
        // With relative positions the particles already emitted travel along when the page is
        // dragged; otherwise they would stay behind on the screen. Children and grandchildren are
        // covered, deeper nodes are not.
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child))
            p->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
        for (engine::Node* grandchild : child->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(grandchild))
                p->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    }
    auto* part = dynamic_cast<PartsBase*>(node);
    // Only a node that is a PartsBase can be asked for named members; other nodes are done after
    // the position change above.
    engine::Node* holder = part ? part->getObject("mod_particle") : nullptr;
    if (!holder) return;
    for (engine::Node* child : holder->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child))
            p->setBlendFunc(engine::BlendFunc{1, 771});
}

// Replaces the button's own touch handling so that a swipe can start on a button: the touch is
// passed on to the page, which scrolls, and the release is also treated as a tap. The page is
// looked up at touch time because setupAsPageView moves the buttons into their pages after this
// call.
void WorldMapLayer::listenToButton(engine::ControlButton* button) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The button's built-in listener must go, or it would compete with the new one for the same
    // touch.
    dispatcher->removeEventListenersForTarget(button);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [button](engine::Touch* touch, engine::Event* event) {
        engine::Layout* page = pageOf(button);
        if (!page || !touchInside(button, touch)) return false;
        // If the page refuses the touch, the button gives it up too, so the two do not disagree
        // about who follows the finger.
        if (!page->onTouchBegan(touch, event)) return false;
        button->setHighlighted(true);
        return true;
    };
    listener->onTouchMoved = [button](engine::Touch* touch, engine::Event* event) {
        if (engine::Layout* page = pageOf(button)) page->onTouchMoved(touch, event);
    };
    listener->onTouchCancelled = [button](engine::Touch* touch, engine::Event* event) {
        if (engine::Layout* page = pageOf(button)) page->onTouchCancelled(touch, event);
        button->setHighlighted(false);
    };
    listener->onTouchEnded = [this, button](engine::Touch* touch, engine::Event* event) {
        // The page handles the release before pressedWorld runs, since pressedWorld asks the page
        // view whether the finger moved and drops the tap if it did.
        if (engine::Layout* page = pageOf(button)) page->onTouchEnded(touch, event);
        button->setHighlighted(false);
        pressedWorld(button, kTouchUpInside);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, button);
}

void WorldMapLayer::setupAsPageView() {
    engine::Node* area = getObject("_disp_area");
    if (!area) return;
    const engine::Size size = area->getContentSize();
    _pagingDisplay = WorldMapPagingDisplay::create();
    if (!_pagingDisplay) return;
    _pagingDisplay->setTouchEnabled(true);
    _pagingDisplay->setContentSize(size);
    _pagingDisplay->addEventListener([this](engine::Ref*, engine::PageView::EventType) { onPageTurned(); });
    // Taps are shut while the view heads for a page other than the current one. onPageTurned opens
    // them again and stores the new page.
    _pagingDisplay->pageChangedCallback = [this](std::int64_t page, int) {
        if (page != s_currentMapNo) _isTouchEnabled = false;
    };
    _pagingDisplay->setCallbackHandleMove([this](engine::Touch*) { startBgOpacitySchedule(); });
    const int pages = _hasSecondMap ? 2 : 1;
    for (int p = 0; p < pages && p < static_cast<int>(_mapNodes.size()); ++p) {
        engine::Node* map = _mapNodes[static_cast<std::size_t>(p)];
        map->setPositionX(size.width / 2);
        WorldMapPagingLayout* page = WorldMapPagingLayout::create();
        if (!page) continue;
        page->setTouchEnabled(true);
        page->setContentSize(size);
        // The parent may hold the last reference, so the map is retained across the move and
        // released when the page owns it. Removing it without cleanup keeps its running actions.
        map->retain();
        map->removeFromParentAndCleanup(false);
        page->addChild(map);
        map->release();
        page->setPagingDisplay(_pagingDisplay);
        _pagingDisplay->addPage(page);
    }
    // A second map node that no page takes would be drawn outside the page view where the
    // layout put it: the locked map in sight, with buttons that take no tap. It is hidden.
    for (std::size_t p = static_cast<std::size_t>(pages); p < _mapNodes.size(); ++p)
        _mapNodes[p]->setVisible(false);
    _pagingDisplay->doLayout();
    area->addChild(_pagingDisplay);
    // Taken after doLayout and before the scroll below: this is the resting place of the last page
    // while the first one is shown, the reference updateBgOpacity measures against.
    if (!_pagingDisplay->getPages().empty()) _lastPageX = _pagingDisplay->getPages().back()->getPositionX();
    startBgOpacitySchedule();
    _pagingDisplay->scrollToPage(s_currentMapNo);
}

void WorldMapLayer::setupStoryButton() {
    setNodeVisible("node_story", true);
}

void WorldMapLayer::setupSwitchButton() {
    // Switching opens when the player reaches the area group of world 1 the condition names.
    _isWorldSwitchOpen = false;
    // The second field is a 0-based index into _areaGroupIds: "1-5" opens switching once the sixth
    // group in display order has a status row. A text with fewer than two fields leaves switching
    // closed.
    const std::vector<std::string> fields =
        PlatformUtils::split(PelmoraAppConfig::getAsString(APP_CONFIG_WORLD2_RELEASE_CONDITION, ""), '-');
    if (fields.size() >= 2) {
        // Only a whole run of digits counts: "1-", "1-x" or "1-5x" keep switching closed.
        const std::string& piece = fields[1];
        const bool digits = !piece.empty() && std::all_of(piece.begin(), piece.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; });
        char* end = nullptr;
        // strtol reports a number too large for long through errno alone and does not clear an old
        // value, so it is reset first.
        errno = 0;
        const long index = digits ? std::strtol(piece.c_str(), &end, 10) : -1;
        const bool whole = digits && errno == 0 && end && *end == '\0';
        if (!whole)
            engine::log(engine::LogLevel::Warn, "world map: world2_release_condition \"%s\" is malformed",
                        PelmoraAppConfig::getAsString(APP_CONFIG_WORLD2_RELEASE_CONDITION, "").c_str());
        // An index past the list keeps switching closed; without the bound it would read outside
        // the vector.
        if (whole && index >= 0 && index < static_cast<long>(_areaGroupIds.size()))
            _isWorldSwitchOpen = TAreaGroupStatusDao::isById(PlatformUtils::getAccountId<long long>(),
                                                             _areaGroupIds[static_cast<std::size_t>(index)]);
    }
    for (WorldId world : s_switchWorldIds) {
        // Creates an entry for each switch world, true or false. isOkToSwitchWorld tests for the
        // entry itself and so refuses taps until this has run.
        _worldAdded[world] = QuestStatusLogic::isWorldAdded(world);
        const engine::Color3B& colour =
            _isWorldSwitchOpen && isWorldAdded(world) ? engine::Color3B::WHITE : _color3BGray;
        setNodeColor(numbered("_switchToWorld%dButton", world), colour);
        setTextColor(numbered("_switchToWorld%dButtonTxt", world), colour);
    }
}

bool WorldMapLayer::isWorldAdded(WorldId world) const {
    auto it = _worldAdded.find(world);
    // A world without an entry counts as not added.
    return it != _worldAdded.end() && it->second;
}

void WorldMapLayer::pressedSwitchToWorld2(engine::Ref* sender, unsigned int event) {
    if (isOkToSwitchWorld(sender, event, WORLD_ID_2)) switchToWorld(WORLD_ID_2);
}

void WorldMapLayer::pressedSwitchToWorld3(engine::Ref* sender, unsigned int event) {
    if (isOkToSwitchWorld(sender, event, WORLD_ID_3)) switchToWorld(WORLD_ID_3);
}

// Decides what a tap on a switch button does. True means the caller should switch worlds; false
// means the tap was ignored or already answered here, by the story list or by the release
// condition popup.
bool WorldMapLayer::isOkToSwitchWorld(engine::Ref* sender, unsigned int event, WorldId world) {
    if (event != kTouchUpInside || !_isTouchEnabled || _isSwitchingWorld || !_worldAdded.count(world))
        return false;
    // Taps close before the decision. The popup's button or back key opens them again, as does
    // cancelWorldMove when there is nothing to move to.
    _isTouchEnabled = false;
    if (_isWorldSwitchOpen && isWorldAdded(world)) {
        // World 3 is first entered through its story: until its chapter zero is cleared, the tap
        // leads to the quest list instead of the world's map.
        if (world == WORLD_ID_3 && !QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3)) {
            moveToMainStoryList(WORLD_ID_3);
            return false;
        }
        auto* button = dynamic_cast<engine::ControlButton*>(sender);
        if (!button) return false;
        // Stops a second press while the transition plays; cancelWorldMove enables the button
        // again if the move falls through.
        button->setEnabled(false);
        return true;
    }
    showReleaseConditionPopupQoro(world);
    return false;
}

void WorldMapLayer::switchToWorld(WorldId world) {
    // Blocks map, arrow, story and switch taps on its own, even if a page turn sets
    // _isTouchEnabled again during the transition.
    _isSwitchingWorld = true;
    setAllGlobalMenuEnable(false, false);
    const char* layout = world == WORLD_ID_2   ? "ccbi/parts/main/worldmap/MapTransition"
                         : world == WORLD_ID_3 ? "ccbi/parts/main/worldmap/MapTransitionBlue"
                                               : nullptr;
    const int sceneType = world == WORLD_ID_2 ? SCENE_QUEST_WORLD2MAP : SCENE_QUEST_WORLD3MAP;
    auto* transition = layout ? dynamic_cast<PartsBase*>(PartsBase::loadUI(layout)) : nullptr;
    // The scene change hangs on the transition's callback. Without a transition it would not come,
    // so the move is undone and the map stays usable.
    if (!transition) {
        cancelWorldMove(world);
        return;
    }
    playSE("11009");
    hideCaption();
    setNodeVisible("node_transition", true);
    addChildObject("node_transition", transition);
    transition->runAnimationsForSequenceNamed("flow_down_start", 0);
    transition->setCallFuncCcb([sceneType](engine::Node*, PartsBase*) {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, [] {
            auto* parameter = new World2MapLayerParameter();
            // Tells the next map scene that it was reached by a switch. The same parameter type
            // serves worlds 2 and 3.
            parameter->_fromWorldSwitch = true;
            return parameter;
        }()));
    });
}

void WorldMapLayer::moveToMainStoryList(WorldId world) {
    auto* transition =
        dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/main/worldmap/MapTransitionBlue"));
    const std::int64_t groupId = QuestStatusLogic::getFirstOpenedQuestGroupId(world);
    const std::int64_t areaId =
        MQuestGroupDao::isById(groupId) ? MQuestGroupDao::selectById(groupId).areaId : 0;
    // Everything the callback will need is checked before the animation starts, because it calls
    // selectById without asking again.
    if (!transition || !MQuestGroupDao::isById(groupId) || !MAreaDao::isById(areaId)) {
        cancelWorldMove(world);
        return;
    }
    playSE("11009");
    hideCaption();
    setNodeVisible("node_transition", true);
    addChildObject("node_transition", transition);
    transition->runAnimationsForSequenceNamed("flow_down_start", 0);
    transition->setCallFuncCcb([areaId](engine::Node*, PartsBase*) {
        // The quest list takes its place from the shared ConfigQuest, so the values are written
        // just before the scene changes.
        ConfigQuest::getInstance()->areaGroupId = MAreaDao::selectById(areaId).areaGroupId;
        ConfigQuest::getInstance()->areaId = areaId;
        ConfigQuest::getInstance()->selectAreaId = areaId; // the quest list opens on the selected area
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_QUEST_WORLDMAP, 0, false)));
    });
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Reached only when the move goes ahead, so a cancelled move leaves the stored world as it
    // was.
    store->setIntegerForKey(kCurrentWorldKey, world);
    store->flush();
}

// Undoes what isOkToSwitchWorld and switchToWorld shut: the switching flag, taps, the global menu
// and the pressed button.
void WorldMapLayer::cancelWorldMove(WorldId world) {
    engine::log(engine::LogLevel::Warn, "WorldMapLayer: nothing to open for world %d; the map stays",
                static_cast<int>(world));
    _isSwitchingWorld = false;
    _isTouchEnabled = true;
    setAllGlobalMenuEnable(true, false);
    char name[40];
    std::snprintf(name, sizeof name, "_switchToWorld%dButton", static_cast<int>(world));
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject(name))) button->setEnabled(true);
}

void WorldMapLayer::showReleaseConditionPopupQoro(WorldId world) {
    const WorldReleaseTexts t = WorldReleaseTexts::of(world);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    viewSingleButtonPopupNegative(texts->getCNLang(t.title), texts->getCNLang(t.message),
                                  texts->getCNLang(t.button), engine::CallFunc::create([this] {
                                      playSE("11002");
                                      hidePopup(false);
                                      // Taps were closed by isOkToSwitchWorld. The back key closes
                                      // the popup by another route, so keyBackClicked does this
                                      // too and recognises the popup by the name given below; the
                                      // two names must stay equal.
                                      _isTouchEnabled = true;
                                  }),
                                  engine::Color3B(187, 136, 68), "World2-Open-Condition-Popup");
}

void WorldMapLayer::resetTrainingQuestIcon(int buttonNo) {
    // Hidden until a training quest group is found.
    if (auto* marker = dynamic_cast<TrainingQuestAppearNode*>(
            getObject((numbered("ccb_training_%d", buttonNo)).c_str())))
        marker->setVisible(false);
}

void WorldMapLayer::setTrainingQuestIcon(int buttonNo, std::int64_t areaId) {
    auto* marker =
        dynamic_cast<TrainingQuestAppearNode*>(getObject((numbered("ccb_training_%d", buttonNo)).c_str()));
    // The first training quest group found keeps the marker.
    if (!marker || marker->isVisible()) return;
    if (buttonNo < 1 || static_cast<std::size_t>(buttonNo) > _areaGroupIds.size()) return;
    marker->setVisible(true);
    // Button numbers start at 1 and the list at 0, so button 3 reads entry 2.
    const std::int64_t areaGroupId = _areaGroupIds[static_cast<std::size_t>(buttonNo - 1)];
    // The ids are captured by value and the layer is not, so the callback does not depend on the
    // layer's state.
    marker->setCallbackOnButton([areaGroupId, areaId] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        ConfigQuest::getInstance()->areaGroupId = areaGroupId;
        ConfigQuest::getInstance()->areaId = areaId;
        ConfigQuest::getInstance()->selectAreaId = areaId; // the quest list opens on the selected area
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_QUEST_MAP_DETAIL, 0, false)));
    });
}

// ---- paging

void WorldMapLayer::onPageTurned() {
    if (!_pagingDisplay) return;
    // The page view has settled, so its index becomes the page remembered for the next visit.
    s_currentMapNo = static_cast<int>(_pagingDisplay->getCurPageIndex());
    if (_arrowRightButton) _arrowRightButton->setVisible(s_currentMapNo == 0);
    if (_arrowLeftButton) _arrowLeftButton->setVisible(s_currentMapNo == 1);
    _isTouchEnabled = true;
    // One last update with the final position comes before the schedule stops, or the background
    // could stay slightly short of its end value.
    updateBgOpacity(0);
    stopBgOpacitySchedule();
}

void WorldMapLayer::pressedArrow(engine::Ref* sender, unsigned int) {
    if (!_isTouchEnabled || _isSwitchingWorld) return;
    _isTouchEnabled = false;
    playSE(kSeConfirm);
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node, or has another name, counts as the left arrow.
    changeMap(node && node->getName() == names::WorldMapLayer::ARROW_NODES[1] ? 1 : 0);
}

// Direction 1 goes right and 0 goes left. Just the steps from page 0 to 1 and back exist; other
// combinations leave the page where it is.
void WorldMapLayer::changeMap(int direction) {
    if (!_pagingDisplay) return;
    const ssize_t page = _pagingDisplay->getCurPageIndex();
    ssize_t target = -1;
    if (page == 0 && direction == 1) target = 1;
    if (page == 1 && direction == 0) target = 0;
    if (target < 0) return;
    startBgOpacitySchedule();
    _pagingDisplay->scrollToPage(target);
}

void WorldMapLayer::startBgOpacitySchedule() {
    // The move callback calls this repeatedly during a drag, so a running schedule is left alone.
    // With a single map there is nothing to fade.
    if (!_hasSecondMap || isScheduled("updateBgOpacity")) return;
    schedule([this](float dt) { updateBgOpacity(dt); }, "updateBgOpacity");
}

void WorldMapLayer::stopBgOpacitySchedule() {
    if (_hasSecondMap) unschedule("updateBgOpacity");
}

void WorldMapLayer::updateBgOpacity(float) {
    // _lastPageX is the divisor below, so 0 must be turned away here.
    if (!_hasSecondMap || _lastPageX == 0 || !_pagingDisplay || _pagingDisplay->getPages().empty()) return;
    // Fades the right background in as the last page arrives. With _lastPageX at 640, x = 640
    // gives 0, x = 320 gives 127 and x = 0 gives 255.
    const float x = _pagingDisplay->getPages().back()->getPositionX();
    // A bounce past either end gives a value outside 0-255, whose conversion to a byte is
    // undefined: it is clamped first.
    if (_bgRight)
        _bgRight->setOpacity(
            static_cast<unsigned char>(std::clamp((1 - x / _lastPageX) * 255.0f, 0.0f, 255.0f)));
}

// ---- taps

void WorldMapLayer::pressedWorld(engine::Ref* sender, unsigned int event) {
    if (!_isTouchEnabled || _isSwitchingWorld) return;
    _isTouchEnabled = false;
    // The release ended a drag, not a tap. Taps stay closed until the page view reports its turn
    // to onPageTurned.
    if (_pagingDisplay && _pagingDisplay->isMoved()) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : 0;
    const std::int64_t areaGroupId = tag >= 1 && tag <= static_cast<int>(_areaGroupIds.size())
                                         ? _areaGroupIds[static_cast<std::size_t>(tag - 1)]
                                         : 0;
    // While the forced tutorial is running the lock check is passed over, so a group without a
    // status row can be entered too. An unknown tag gives id 0.
    if (ConfigTutorialState::getInstance()->isForceTutorialFinished() &&
        !TAreaGroupStatusDao::isById(PlatformUtils::getAccountId<long long>(), areaGroupId)) {
        // The page view settles after the release and its page-turn event takes taps again;
        // without one, take them again at once.
        if (!_pagingDisplay) _isTouchEnabled = true;
        return;
    }
    // The scene opened next gets no parameter, so the choice is handed over here, ahead of the
    // scene change.
    ConfigQuest::getInstance()->areaGroupId = areaGroupId;
    if (event != kTouchUpInside) return;
    playSE(kSeConfirm);
    if (_callbackPressedWorldBtn) _callbackPressedWorldBtn();
}

void WorldMapLayer::pressedStory(engine::Ref* sender, unsigned int event) {
    if (event != kTouchUpInside || !_isTouchEnabled || _isSwitchingWorld) return;
    _isTouchEnabled = false;
    // The button is switched off as well, since the scene change takes the player away from this
    // map.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    playSE(kSeConfirm);
    changeScene(SCENE_PRINCE_MAIN_STORY);
}

// ---- leaving

void WorldMapLayer::pressedBack(Caption*) {
    // Reached from the caption and, with a null argument, from the back key. Clearing the flag
    // stops a second press from replacing the end action while the caption is hiding.
    if (!_isTouchEnabled) return;
    _isTouchEnabled = false;
    playSE(kSeBack);
    _captionEndAction = [] {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_KEYQUEST_AREA, nullptr));
    };
    hideCaption();
    // Without a caption nothing reports the end of its hiding.
    if (!caption) notifyCaptionEndComplete(nullptr);
}

void WorldMapLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void WorldMapLayer::notifyCaptionEndComplete(Caption*) {
    // Nothing is stored unless the player is leaving, so a caption hidden for another reason, such
    // as a world transition, ends without a scene change.
    if (_captionEndAction) {
        // The action is called through a copy: changing the scene may destroy this layer, and the
        // stored function with it, while the call is still running.
        std::function<void()> action = _captionEndAction;
        action();
    }
}

void WorldMapLayer::keyBackClicked(engine::Event*) {
    // The back key closes the topmost thing first: an open popup, then the information popup, and
    // only then does it leave the map.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        const std::string name = popup->getName();
        hidePopup(true);
        // Closing it this way skips the popup's own button callback, which would have opened taps
        // again. Other popups do not touch the flag here.
        if (name == "World2-Open-Condition-Popup") _isTouchEnabled = true;
        return;
    }
    if (auto* notice = dynamic_cast<InformationPopup*>(getInformationPopup()); notice && notice->isOpen()) {
        notice->closePopup();
        return;
    }
    pressedBack(nullptr);
}

// ---- replies

void WorldMapLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Maps each request path to the method for its reply. A new request sent with this layer as
    // delegate needs its row here.
    static const replytable::Row<WorldMapLayer> kRows[] = {
        {reqpath::ConfigWorld::add, &WorldMapLayer::worldsAddedReply},
        {ConfigSectionTutorial::kStartPath, &WorldMapLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &WorldMapLayer::sectionTutorialFinishReply},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &WorldMapLayer::onGuideSeqReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void WorldMapLayer::worldsAddedReply() {
    // A refused add opened nothing: no release effect, the buttons stay grey.
    if (_worldConfig && _worldConfig->getResultCode() != 0) {
        engine::log(engine::LogLevel::Warn, "WorldMapLayer: worlds not added (status %d)",
                    _worldConfig->getResultCode());
        return;
    }
    releaseWorldsEffect();
}

void WorldMapLayer::sectionTutorialStartReply() {
    // The tutorial parts are set up a moment after the reply. The key names the timer, so it can
    // be found or cancelled.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, "setSectionTutorialParts");
}

void WorldMapLayer::sectionTutorialFinishReply() {
    // The cast yields null when no child has the tag or the child is of another type, so a reply
    // without an overlay on screen is harmless.
    if (auto* overlay = dynamic_cast<TutorialMessageParts*>(getChildByTag(kSectionTutorialTag)))
        overlay->removeFromParent();
    // New worlds are asked for after the tutorial has ended, and just when the release condition
    // read by setupSwitchButton is met. Their unlock effects follow with the reply.
    if (_isWorldSwitchOpen) addNewWorlds();
}

void WorldMapLayer::eventConnectionError(std::string apiPath, engine::Ref*) {
    // The overlay would wait for a finish reply that has failed, so it is taken down here.
    // Whatever the path, a failed request then leads to the top page.
    if (apiPath == ConfigSectionTutorial::kFinishPath)
        if (auto* overlay = dynamic_cast<TutorialMessageParts*>(getChildByTag(kSectionTutorialTag)))
            overlay->removeFromParent();
    changeScene(SCENE_TOP_PAGE);
}
