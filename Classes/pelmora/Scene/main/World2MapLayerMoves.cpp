// The country map's touches: swipes and the strip move between countries, a tap on the
// picture opens the road or tells why the country is closed, and the story button.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestRootCustomDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

namespace {

// Turns touches on the country picture and taps on the strip into moves between countries or a
// scene change. A swipe or a strip tap ends in scrollVignette, which marks the buttons, shifts the
// strip and lets playMove start the timelines; their callbacks swap the picture and then store the
// new index. A plain tap goes to onTapVignette, which opens the road, plays a story or shows a
// popup. _isInterfaceTouchable is the shared lock: a move turns it off, and arrival turns it on
// again unless a new country waits to be released.
constexpr float kSwipeDistance = 10.0f;

} // namespace

namespace {

constexpr unsigned int kTouchUpInside = 32;
constexpr float kStripRightMargin = 14.0f;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// A node's bounding box is in its parent's space, so the point is converted through the parent. A
// missing node, or one without a parent, counts as not hit.
bool contains(engine::Node* node, const engine::Vec2& worldPoint) {
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(worldPoint));
}

int randomDraw() {
    // The mask drops the sign bit, so the remainders taken in chooseScenery cannot be negative.
    return static_cast<int>(engine::random::shared().next() & 0x7fffffff);
}

} // namespace

// ---- touches

bool World2MapLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_isInterfaceTouchable) return false;
    _touchStartPoint = touch->getLocation();
    _isSwiped = false;
    return contains(_nodeVigArea.get(), _touchStartPoint);
}

void World2MapLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    // Either axis is enough, and the distance must exceed 10: from x 200, a move to 210 is still a
    // tap, one to 211 is a swipe. The flag stays set even if the finger comes back.
    if (std::fabs(p.x - _touchStartPoint.x) > kSwipeDistance ||
        std::fabs(p.y - _touchStartPoint.y) > kSwipeDistance)
        _isSwiped = true;
}

void World2MapLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // The lock is tested again because a move may have begun after this touch did.
    if (!_isInterfaceTouchable) return;
    const int current = getCurrentAreaGroupIndex();
    if (_isSwiped) {
        // Dragging left brings the next country: from x 200 to 150 with country 2 shown, the
        // target is 3. Past either end of the list nothing moves.
        const int target = touch->getLocation().x < _touchStartPoint.x ? current + 1 : current - 1;
        if (target >= 0 && target < static_cast<int>(_vignettes.size())) scrollVignette(target);
        return;
    }
    if (contains(_nodeVinetClickArea.get(), _touchStartPoint)) onTapVignette();
}

// The order of the tests matters: a country that is not released gets its popup whatever isOpened
// says, and the special case of index 0 applies to a closed country.
void World2MapLayer::onTapVignette() {
    const int current = getCurrentAreaGroupIndex();
    if (current < 0 || current >= static_cast<int>(_vignettes.size())) return;
    const AreaGroupStatusData& entry = _vignettes[static_cast<std::size_t>(current)];
    auto closeWithSound = engine::CallFunc::create([this] {
        playSE("11001");
        hidePopup(false);
    });
    if (!entry.isReleased) {
        playSE("11001");
        viewSingleButtonPopup(lang("00244"), lang("10001"), closeWithSound, "");
        return;
    }
    if (entry.isOpened) {
        openRoad();
        return;
    }
    if (current == 0) {
        // The closed first country plays a story instead of naming a condition. The ids are those
        // ConfigQuest already holds, such as the ones checkAndPlayPrologue stored.
        ConfigQuest* quest = ConfigQuest::getInstance();
        auto* parameter = new ScenarioSecondLayerParameter();
        parameter->questId = quest->questId;
        parameter->storyId = quest->getStoryOnlyStoryId();
        parameter->nextSceneType = _worldId == WORLD_ID_3 ? SCENE_QUEST_WORLD3MAP : SCENE_QUEST_WORLD2MAP;
        changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
        return;
    }
    // The country's index serves as the sequence number: index 3 in world 2 looks up part 2,
    // number 3. Without such a root the tap has no effect.
    const std::vector<MQuestRoot> roots = MQuestRootCustomDao::selectByPartNoAndSeqNo(_worldId, current);
    if (roots.empty()) return;
    const MQuestRoot& root = roots.front();
    playSE("11001");
    std::vector<MQuestGroup> groups = MQuestGroupCustomDao::selectByRootId(root.questRootId);
    // Sorting puts the highest questRootSeqNo last, so groups numbered 3, 1, 2 give 3 as the last
    // step for the popup.
    std::stable_sort(groups.begin(), groups.end(), [](const MQuestGroup& a, const MQuestGroup& b) {
        return a.questRootSeqNo < b.questRootSeqNo;
    });
    // A root without groups names no last step: 0 stands in.
    const int lastStep = groups.empty() ? 0 : groups.back().questRootSeqNo;
    viewSingleButtonPopup(PelmoraFormat::format(lang("03184"), root.partNo, root.seqNo, lastStep),
                          lang("10001"), closeWithSound, "");
}

// Expects a valid current index, which onTapVignette has checked. The lock taken here is not
// released in this method, as it ends in a scene change.
void World2MapLayer::openRoad() {
    setInterfaceTouchable(false);
    playSE("11009");
    hideCaption();
    // The delayed zoom just accompanies the road; the scene change waits for the callback of
    // _moonRoad, not for this action.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(1.43f), engine::ScaleTo::create(0.23f, 1.5f)));
    const int current = getCurrentAreaGroupIndex();
    const std::int64_t areaGroupId = _vignettes[static_cast<std::size_t>(current)].areaGroupId;
    PelmoraOptionManager::getInstance()->setVisibleMapVignetteNewMark(static_cast<long>(areaGroupId), false,
                                                                      true);
    if (_nodeMoonRoad) _nodeMoonRoad->setVisible(true);
    auto enter = [this, areaGroupId] {
        ConfigQuest::getInstance()->areaGroupId = areaGroupId;
        auto* parameter = new QuestMapLayerParameter();
        parameter->_fromCountryMap = true;
        parameter->_enterWithFocusInAndOut = true;
        changeScene(SCENE_QUEST_MAP_DETAIL, parameter);
    };
    // Without the road part no callback would come, so the scene changes at once.
    if (!_moonRoad) {
        enter();
        return;
    }
    _moonRoad->setCallFuncCcb2([enter](engine::Node*, PartsBase*) { enter(); });
    _moonRoad->runAnimationsForSequenceNamed("openRoad", 0);
}

void World2MapLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!_isInterfaceTouchable || !cell) return;
    const int index = static_cast<int>(cell->getIdx());
    if (index == getCurrentAreaGroupIndex() || index < 0 || index >= static_cast<int>(_vignettes.size()))
        return;
    scrollVignette(index);
}

void World2MapLayer::completedAnimationSequenceNamed(const char* name) {
    if (!name || std::string(name) != "Country_IN") return;
    const int current = getCurrentAreaGroupIndex();
    if (current < 0 || current >= static_cast<int>(_vignettes.size())) return;
    ConfigQuest::getInstance()->areaGroupId = _vignettes[static_cast<std::size_t>(current)].areaGroupId;
    changeScene(SCENE_QUEST_MAP_DETAIL, nullptr);
}

// ---- moving between countries

void World2MapLayer::scrollVignette(int target) {
    // The stored index changes on arrival, so until then it still names the country being left;
    // autoScrollTableView and playMove rely on that for the direction.
    const int current = getCurrentAreaGroupIndex();
    if (target < 0 || target >= static_cast<int>(_vignettes.size())) return;
    setInterfaceTouchable(false);
    playSE("11011");
    if (current >= 0 && current < static_cast<int>(_vignettes.size()))
        _vignettes[static_cast<std::size_t>(current)].isActive = false;
    _vignettes[static_cast<std::size_t>(target)].isActive = true;
    if (VignetteButtonCell* button = getButtonCell(target)) button->showActiveMode(true);
    if (VignetteButtonCell* button = getButtonCell(current)) button->showActiveMode(false);
    autoScrollTableView(current, target, true);
    playMove(target);
}

void World2MapLayer::playMove(int target) {
    const char* timeline = target > getCurrentAreaGroupIndex() ? "moveL" : "moveR";
    // Arrival stores the index first, because showNewCountryRelease works on the current country.
    // With a release waiting, the lock stays on until that release ends.
    auto arrive = [this, target] {
        setCurrentAreaGroupIndex(target);
        if (_pendingNewAreaGroupId != 0)
            releaseNewCountry();
        else
            setInterfaceTouchable(true);
    };
    if (_wmapVinet) {
        _wmapVinet->setCallFuncCcb([this, target](engine::Node*, PartsBase*) { setupVignette(target); });
        _wmapVinet->setCallFuncCcb2([arrive](engine::Node*, PartsBase*) { arrive(); });
        _wmapVinet->runAnimationsForSequenceNamed(timeline, 0);
    } else {
        setupVignette(target);
        arrive();
    }
    if (_wmapMob) {
        _wmapMob->setCallFuncCcb([this](engine::Node*, PartsBase*) { chooseMobLandAtRandom(); });
        _wmapMob->runAnimationsForSequenceNamed(timeline, 0);
    }
    if (_wmapStar) {
        _wmapStar->setCallFuncCcb([this](engine::Node*, PartsBase*) { chooseStarAtRandom(); });
        _wmapStar->runAnimationsForSequenceNamed(timeline, 0);
    }
    if (_wmapCloud) {
        // The target is captured since the stored index may still be the old one. A new country
        // arrives covered although it is opened, and showNewCountryRelease lifts the cover.
        _wmapCloud->setCallFuncCcb([this, target](engine::Node*, PartsBase*) {
            const AreaGroupStatusData& entry = _vignettes[static_cast<std::size_t>(target)];
            if (_nodeCloudCover) _nodeCloudCover->setVisible(!entry.isOpened || entry.isReleasePending);
        });
        _wmapCloud->runAnimationsForSequenceNamed(timeline, 0);
    }
    if (_background) {
        _background->setCallFuncCcb(nullptr);
        _background->runAnimationsForSequenceNamed(timeline, 0);
    }
}

// Tries to keep a neighbour beyond the target in view, and writes offsetX only when it returns
// true. Moving right lines up a cell with the right edge or goes back to the strip's start; moving
// left lines one up with the left edge or goes to the strip's end.
bool World2MapLayer::calcAutoScrollOffset(int from, int to, int count, float viewWidth, float contentWidth,
                                          const std::function<bool(int)>& isCellOnScreen, float& offsetX) {
    if (contentWidth <= viewWidth) return false;
    const int visible = static_cast<int>(viewWidth / kCellWidth);
    auto inRange = [count](int i) { return i >= 0 && i < count; };
    int t = -1;
    bool right = false;
    if (from < to) {
        const int f = to + 1;
        // Moving right, the strip stays if the next two cells are on screen; if just the next one
        // is, that one goes to the right edge.
        if (inRange(f) && isCellOnScreen(f)) {
            if (inRange(to + 2) && isCellOnScreen(to + 2)) return false;
            t = f;
            right = true;
        } else if (inRange(f)) {
            // The next cell is off screen. With a view width of 300 four whole cells fit, so cell
            // 6 is lined up on the right, while cell 3 sends the strip to offset 0.
            if (visible < f) {
                t = f;
                right = true;
            } else {
                offsetX = 0;
                return true;
            }
        } else {
            if (to == -1) return false;
            t = to;
            right = true;
        }
    } else {
        const int f = to - 1;
        if (!inRange(f)) {
            if (to == -1) return false;
            t = to;
        } else if (isCellOnScreen(f)) {
            if (!inRange(to - 2) || isCellOnScreen(to - 2)) return false;
            t = f;
        } else if (inRange(visible + f)) {
            // Enough cells must follow for the left edge to be used: with 10 cells and 4 fitting,
            // cell 4 qualifies because cell 8 exists, but cell 7 does not, and the last cell goes
            // to the right edge instead.
            t = f;
        } else {
            if (count == 0) return false;
            t = count - 1;
            right = true;
        }
    }
    // For a width of 300 and cell 5 on the right: 300 - 6 * 70.25 - 14 = -135.5. Cell 3 on the
    // left gives -210.75.
    offsetX = right ? viewWidth - static_cast<float>(t + 1) * kCellWidth - kStripRightMargin
                    : -static_cast<float>(t) * kCellWidth;
    return true;
}

void World2MapLayer::autoScrollTableView(int from, int to, bool animated) {
    if (!_tableView) return;
    const float viewWidth = _tableView->getViewSize().width;
    // On screen as the strip's buttons are: a cell the table shows, even in part.
    auto onScreen = [this](int i) { return _tableView->cellAtIndex(i) != nullptr; };
    float x = 0;
    if (!calcAutoScrollOffset(from, to, static_cast<int>(_vignettes.size()), viewWidth,
                              _tableView->getContentSize().width, onScreen, x))
        return;
    if (animated)
        _tableView->setContentOffsetInDuration(engine::Vec2(x, 0), 0.3f);
    else
        _tableView->setContentOffset(engine::Vec2(x, 0), false);
    _tableView->scrollViewDidScroll(_tableView);
}

// ---- scenery

void World2MapLayer::chooseSceneryImages(int flip, int left, int right, bool leftVisible[3],
                                         bool rightVisible[3]) {
    // One side shows the single image drawn, the other the two that were not: flip 0, left 1,
    // right 2 shows left image 1 and right images 0 and 1.
    for (int i = 0; i < 3; ++i) {
        leftVisible[i] = (flip == 0 && left == i) || (flip == 1 && left != i);
        rightVisible[i] = (flip == 0 && right != i) || (flip == 1 && right == i);
    }
}

void World2MapLayer::chooseScenery(PartsBase* part, const char* word) {
    const int flip = randomDraw() % 2;
    const int left = randomDraw() % 3;
    const int right = randomDraw() % 3;
    bool leftVisible[3];
    bool rightVisible[3];
    chooseSceneryImages(flip, left, right, leftVisible, rightVisible);
    if (!part) return;
    for (int i = 0; i < 3; ++i) {
        // Image names count from 1 and the arrays from 0, so entry 0 of the left side with "mob"
        // is img_worldmap_mob_l_1.
        char name[64];
        std::snprintf(name, sizeof(name), "img_worldmap_%s_%c_%d", word, 'l', i + 1);
        part->setNodeVisible(name, leftVisible[i]);
        std::snprintf(name, sizeof(name), "img_worldmap_%s_%c_%d", word, 'r', i + 1);
        part->setNodeVisible(name, rightVisible[i]);
    }
}

void World2MapLayer::chooseMobLandAtRandom() {
    chooseScenery(_wmapMob.get(), "mob");
}

void World2MapLayer::chooseStarAtRandom() {
    chooseScenery(_wmapStar.get(), "sta");
}

// ---- story button

void World2MapLayer::onClickedStory(engine::Ref* sender, unsigned int event) {
    // The screen and the button are locked before the change, so a second press cannot start it
    // again.
    if (event != kTouchUpInside || !_isInterfaceTouchable) return;
    setInterfaceTouchable(false);
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    playSE("11001");
    auto* parameter = new PrinceMainStoryLayerParameter();
    parameter->dispType = _worldId == WORLD_ID_3 ? 2 : 1;
    changeScene(SCENE_PRINCE_MAIN_STORY, parameter);
}
