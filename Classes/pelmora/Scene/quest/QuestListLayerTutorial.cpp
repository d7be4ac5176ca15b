// The guided steps of the quest list once its popups have run out: the beginner lesson,
// then one of the section tutorials (the first quest, score attack, the take-a-walk quest,
// or the one the area map handed over), and the replies of their requests.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/hideout/TakeWalkQuestWork.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/BeginnerLessonParts.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

namespace {
// The same id goes into the finished check, the not-started check, the start and finish requests
// and the message setup, so all of them must keep using this one constant.
constexpr int kTakeWalkTutorialId = 147;

// Four below the largest 32-bit int, so the overlay sorts above siblings of ordinary order while
// four values stay free above it.
constexpr int kTutorialZOrder = 2147483643;
// Shared by the walk and score attack waits, so only one of them can be pending on the layer; each
// wait removes this key before it tries again.
constexpr const char* kWaitTableViewInKey = "waitTableViewIn";

// Both ids must match: the same area id in another area group is not the first quest.
bool isFirstQuestArea() {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    return quest->areaGroupId == 1 && quest->selectAreaId == 3;
}

// The item of the table's first shown cell, or null.
QuestListItem* firstItem(engine::TableView* table) {
    // A null table and an empty container both end in null, so callers only have to test the
    // result. A cell without a matching item does the same, because dynamic_cast passes null
    // through.
    engine::Node* container = table ? table->getContainer() : nullptr;
    if (!container || container->getChildren().empty()) return nullptr;
    return dynamic_cast<QuestListItem*>(
        container->getChildren().front()->getChildByTag(QuestListLayer::kItemTag));
}

// The item's position is read as the middle of its bottom edge, so only x is shifted by half the
// width. An item at world (320, 100) sized 600 by 120 gives a rectangle starting at (20, 100). An
// item without a parent keeps its raw position.
engine::Rect worldRectOf(engine::Node* item) {
    const engine::Vec2 at =
        item->getParent() ? item->getParent()->convertToWorldSpace(item->getPosition()) : item->getPosition();
    const engine::Size size = item->getContentSize();
    return engine::Rect(at.x - size.width / 2, at.y, size.width, size.height);
}

} // namespace

// The tag is what lets later steps and the reply handler find this overlay again through
// getChildByTag, so no field holds it. Callers must be ready for null when creation fails.
TutorialMessageParts* QuestListLayer::addSectionParts(bool windowHidden) {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return nullptr;
    if (windowHidden) parts->setWindowVisible(false);
    parts->setTag(TutorialMessageParts::kSectionTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kTutorialZOrder);
    // An overlay whose setup fails takes itself off the layer instead of staying on top of the
    // list.
    parts->setCallbackSectionInitialError([](TutorialMessageParts* p) { p->removeFromParent(); });
    return parts;
}

// A due beginner lesson returns before the section tutorials are looked at, so one pass never
// starts both.
void QuestListLayer::checkActionAfterPopup() {
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    if (lessons->getNowGuidingFlg() || lessons->hasAllCaseDispGuide()) {
        const ConfigBeginnerLessonFixedId* fixed = ConfigBeginnerLessonFixedId::getInstance();
        const bool inLessonCountry =
            ConfigQuest::getInstance()->areaGroupId == fixed->getAreaGroupIds().arusutoria;
        bool due = false;
        switch (lessons->getBeginnerLessonId()) {
        case 1:
            due = inLessonCountry && _areaId == fixed->getAreaIds().startingForest;
            break;
        case 2:
            due = inLessonCountry && _areaId == fixed->getAreaIds().arusutoriaDowntown;
            break;
        // Unlike lessons 1 and 2, this one depends on the key quest flag alone and ignores country
        // and area.
        case 9:
            due = _isLessonKeyquest;
            break;
        default:
            break;
        }
        if (due) {
            // Set before the setup, so the guiding state is already on when the lesson parts are
            // initialised.
            lessons->setNowGuidingFlg(true);
            setupBeginnerLesson();
            return;
        }
    }
    setupTutorialParts(0);
}

// The parts object is created once and initialised again for each page: page state 0 is the quest
// list, 1 the supporter choice. In another state nothing is shown.
void QuestListLayer::setupBeginnerLesson() {
    if (!_lessonParts) _lessonParts = BeginnerLessonParts::create();
    if (!_lessonParts) return;
    auto onError = [this](const std::string& path, engine::Ref* request) {
        PelmoraCoreLayer::eventConnectionError(path, request);
    };
    if (_pageState == 0) {
        _lessonParts->initWithScene(this, BeginnerLessonParts::BEGINNER_SCENE_QUEST_LIST, onError);
        QuestListItem* item = firstItem(_tableView);
        // With no row to point at, the lesson still starts, with an empty arrow rectangle.
        const engine::Rect arrow = item ? worldRectOf(item) : engine::Rect();
        _lessonParts->setArrowRect(arrow, engine::Rect(getPosition(), getContentSize()), 180);
        _lessonParts->nextAction();
    } else if (_pageState == 1) {
        _lessonParts->initWithScene(this, BeginnerLessonParts::BEGINNER_SCENE_SELECT_SUPPORTER, onError);
        _lessonParts->nextAction();
    }
}

// Picks at most one tutorial per call, in the order first quest, score attack, walk, map. One that
// has not started only sends its start request here; its overlay is built when the reply reaches
// onSectionTutorialReply. The float argument is ignored.
void QuestListLayer::setupTutorialParts(float) {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    const int scene = _sceneType;
    if (isFirstQuestArea() && !state->isSectionTutorialFinished(scene, 1)) {
        if (state->notStartedSectionTutorial(scene, 1)) {
            section->sendStartSectionTutorial(scene, this, 1);
            return;
        }
        // Started but not finished: the messages are skipped and only the arrow is put back.
        QuestListItem* item = firstItem(_tableView);
        if (!item) return;
        const engine::Rect itemRect = worldRectOf(item);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // Only y and size come from the row; x is centred in the window. With a window 640 wide
        // and a row 600 wide, x is 320 - 300 = 20, even if the row is still off to one side.
        const engine::Rect rect(win.width * 0.5f - itemRect.size.width * 0.5f, itemRect.origin.y,
                                itemRect.size.width, itemRect.size.height);
        TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->setTag(TutorialMessageParts::kSectionTutorialTag);
        parts->setWaitManager(this);
        addChild(parts, kTutorialZOrder);
        parts->initializeArrowMode();
        parts->createGuideArrow();
        parts->setArrowAdjustPosition(rect, 180, 0);
        return;
    }
    // An index of -1 means the list has no score attack row to explain.
    if (_scoreAttackTutorialIndex != -1 && !state->isSectionTutorialFinished(scene, 2)) {
        if (state->notStartedSectionTutorial(scene, 2))
            section->sendStartSectionTutorial(scene, this, 2);
        else
            setScoreAttackSectionParts();
        return;
    }
    // The walk is tried first, and its true result keeps the map tutorial from starting. The -1
    // test stops a second start request while a map tutorial is already in hand.
    if (!tryTakeWalkTutorial() && _mapSectionTutorialId == -1) {
        const int id = getEnableFromMapSectionTutorialId();
        if (id != 0) {
            // Stored before the request goes out, because the reply handler reads the id from this
            // field.
            _mapSectionTutorialId = id;
            section->sendStartSectionTutorial(id, this);
        }
    }
}

// True means the walk has claimed the list, whether a request was sent or the overlay was built
// directly.
bool QuestListLayer::tryTakeWalkTutorial() {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    // Lists outside a key quest (key quest 0) are never the walk, whatever is configured.
    if (!TakeWalkQuestWork::isTakeWalkQuest(ConfigQuest::getInstance()->keyquestId) ||
        state->isSectionTutorialFinished(kTakeWalkTutorialId))
        return false;
    // Needed on both paths below: the start and finish replies are routed to the walk by this
    // flag.
    _takeWalkTutorial = true;
    if (state->notStartedSectionTutorial(static_cast<TutorialId>(kTakeWalkTutorialId)))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(kTakeWalkTutorialId, this);
    else
        setTakeWalkSectionParts();
    return true;
}

void QuestListLayer::setTakeWalkSectionParts() {
    // This method calls itself again after each wait, so it reuses the tagged overlay; creating
    // one each time would stack a new overlay every frame.
    auto* parts =
        dynamic_cast<TutorialMessageParts*>(getChildByTag(TutorialMessageParts::kSectionTutorialTag));
    if (!parts) parts = addSectionParts(true);
    if (!parts) return;
    // The walk's messages wait for the rows to finish sliding in, looked at again each frame.
    if (_tableView && _tableView->listItemMoving) {
        schedule(
            [this](float) {
                // The key is freed first, so the call below can schedule the next wait under it if
                // rows are still moving.
                unschedule(kWaitTableViewInKey);
                setTakeWalkSectionParts();
            },
            0.0f, kWaitTableViewInKey);
        return;
    }
    // The window is hidden at once, but the overlay stays until the reply to the finish request
    // removes it.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(kTakeWalkTutorialId, this);
    });
    parts->setCallbackSetNextMessage([](TutorialMessageParts* p) { p->setNextStoryImage(); });
    parts->initializeSectionParts(this, kTakeWalkTutorialId);
}

void QuestListLayer::setFirstQuestSectionParts() {
    // Both the start and the finish reply build the overlay: the earlier one, still gating
    // touches, would otherwise stay under the new one.
    if (engine::Node* shown = getChildByTag(TutorialMessageParts::kSectionTutorialTag))
        shown->removeFromParent();
    TutorialMessageParts* parts = addSectionParts(true);
    if (!parts) return;
    // Copied into the callback, so the page on which the messages began decides the ending, even
    // if _pageState changes meanwhile.
    const bool supporters = _pageState == 1;
    parts->setCallbackMessageFinish([this, supporters](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        if (supporters) {
            // Only the list takes touches; the arrow points down at its first row.
            if (_supporterListView) {
                const engine::Vec2 at = _supporterListView->getPosition();
                const engine::Size view = _supporterListView->getViewSize();
                // The touch area has the view's size, moved 50 right and 50 up: a view at (20,
                // 100) sized 600 by 700 gives (70, 150) with the same size.
                p->setTouchEnableArea(engine::Rect(at.x + 50, at.y + 50, view.width, view.height), false);
                p->initializeArrowMode();
                p->createGuideArrow();
                // The arrow points at the first supporter, whose info button would lead away: the
                // cell's world x, at the top of the list as the touch area places it.
                float x = _supporterListView->getParent()
                              ? _supporterListView->getParent()->convertToWorldSpace(at).x
                              : at.x;
                for (engine::Node* node : _supporterListView->getRunningCellNodes()) {
                    auto* cell = dynamic_cast<QuestSupporterListCell*>(node);
                    if (!cell) continue;
                    cell->setInfoButtonEnable(false);
                    x = cell->getParent() ? cell->getParent()->convertToWorldSpace(cell->getPosition()).x
                                          : cell->getPosition().x;
                    break;
                }
                // A rectangle without size makes the target a single point on the view's top edge,
                // for example y = 100 + 700 = 800.
                p->setArrowAdjustPosition(engine::Rect(x, at.y + view.height, 0, 0), 180, 0);
            }
            // From here on the back key is off, so this step cannot be left that way.
            _isBackKeyEnabled = false;
            return;
        }
        // The row is looked up when the messages end, not when the overlay is built, so the arrow
        // uses the position it has now.
        QuestListItem* item = firstItem(_tableView);
        if (!item) {
            // Without a row there is nothing to point at, and the hidden overlay would go on
            // gating touches.
            p->removeFromParent();
            return;
        }
        p->initializeArrowMode();
        p->createGuideArrow();
        p->setArrowAdjustPosition(worldRectOf(item), 180, 0);
    });
    parts->setCallbackSetNextMessage([](TutorialMessageParts* p) { p->setNextStoryImage(); });
    if (supporters)
        parts->initializeSectionParts(this, SCENE_SELECT_SUPPORTER, 0, 0);
    else
        parts->initializeSectionParts(this, _sceneType, 1, 0);
}

// Scrolls the score attack row to the top, shows the messages, scrolls back to where the player
// was, then sends the finish request. Each step waits for the scroll before it to end.
void QuestListLayer::setScoreAttackSectionParts() {
    auto* parts =
        dynamic_cast<TutorialMessageParts*>(getChildByTag(TutorialMessageParts::kSectionTutorialTag));
    if (!parts) parts = addSectionParts(true);
    if (!parts || !_tableView) return;
    // Rows still sliding in would move under the scroll: look again each frame until they stand.
    if (_tableView->listItemMoving) {
        schedule(
            [this](float) {
                unschedule(kWaitTableViewInKey);
                setScoreAttackSectionParts();
            },
            0.0f, kWaitTableViewInKey);
        return;
    }
    float above = 0;
    // Heights are summed row by row, since tableCellSizeForIndex may give each row its own.
    for (int i = 0; i < _scoreAttackTutorialIndex; ++i)
        above += tableCellSizeForIndex(_tableView, i).height;
    const float height = _tableView->getContainer()->getContentSize().height;
    const float view = _tableView->getViewSize().height;
    const engine::Vec2 kept = _tableView->getContentOffset();
    // Offset 0 shows the bottom of the content, and more negative values show higher rows. With
    // content 1000, view 400 and 200 above the row, the offset is -(1000 - 400 - 200) = -400,
    // which puts the row at the top edge; -600 would be the top of the list.
    _tableView->setContentOffsetInDuration(engine::Vec2(kept.x, -(height - view - above)), 0.5f);
    const int scene = _sceneType;
    // Runs the given action once, on the first frame in which the table is not animating. All uses
    // share one key, so a second wait must not begin before the first has fired.
    auto whenStill = [this](std::function<void()> then) {
        schedule(
            [this, then](float) {
                // A missing table counts as still, so the action runs and the tutorial does not
                // hang.
                if (_tableView && _tableView->isAnimating()) return;
                unschedule("checkScrollEnd");
                then();
            },
            0.0f, "checkScrollEnd");
    };
    whenStill([this, parts, scene] { parts->initializeSectionParts(this, scene, 2, 0); });
    // whenStill is captured by copy because this callback runs long after the enclosing method has
    // returned.
    parts->setCallbackMessageFinish([this, kept, scene, whenStill](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        if (_tableView) _tableView->setContentOffsetInDuration(kept, 0.7f);
        // The finish request waits until the list is back in place, as its reply removes the
        // overlay.
        whenStill([this, scene] {
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(scene, this, 2);
        });
    });
    parts->setCallbackSetNextMessage([](TutorialMessageParts* p) { p->setNextStoryImage(); });
}

// Either sends the player to the title to read the story, or shows the arrow and reports the
// tutorial finished at once, without waiting for a tap on the row.
void QuestListLayer::setupSectionTutorialFromMap(int tutorialId) {
    // An unread story of the country is read first, from the title.
    const std::int64_t areaGroupId = ConfigQuest::getInstance()->areaGroupId;
    // The existence check comes first, so selectById is only asked for a group that isById has
    // confirmed.
    if (MAreaGroupDao::isById(areaGroupId) &&
        NewStoryLogic::hasUnreadAreaStory(MAreaGroupDao::selectById(areaGroupId))) {
        CCINIParserManager* texts = CCINIParserManager::getInstance();
        viewSingleButtonPopup(
            texts->getCNLang("02825"), texts->getCNLang("10001"), engine::CallFunc::create([] {
                PelmoraSoundManager::getInstance()->playSE("11001", false);
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
            }),
            "popup_move_title");
        // No finish request is sent on this path, so the tutorial is not reported as done.
        return;
    }
    TutorialMessageParts* parts = addSectionParts(true);
    if (parts) setupArrowSectionTutorialFromMap(tutorialId, parts);
    ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(tutorialId, this);
}

void QuestListLayer::setupArrowSectionTutorialFromMap(int tutorialId, TutorialMessageParts* parts) {
    if (!_tableView || _tableView->getContainer()->getChildren().empty()) return;
    // The tutorial's conditionParam names the quest to point at; a negative row means that quest
    // is not in this list.
    const int row = findRowOfQuest(MTutorialDao::selectById(tutorialId).conditionParam);
    if (row < 0) return;
    // The row's own cell, not the container's child at that index: cells are reused and sit
    // in the container in any order, so that child may show another quest and the arrow
    // would point at the wrong row.
    engine::TableViewCell* cell = _tableView->cellAtIndex(row);
    auto* item = cell ? dynamic_cast<QuestListItem*>(cell->getChildByTag(kItemTag)) : nullptr;
    if (!item) return;
    float above = 0;
    for (int i = 0; i < row; ++i)
        above += tableCellSizeForIndex(_tableView, i).height;
    const float height = _tableView->getContainer()->getContentSize().height;
    const float view = _tableView->getViewSize().height;
    // Same offset rule as the score attack scroll, but as a jump without animation: content 1000,
    // view 400 and 300 above the row give -300.
    _tableView->setContentOffset(engine::Vec2(_tableView->getContentOffset().x, -(height - view - above)),
                                 false);
    // The quest's id is kept rather than the item, since a reused cell may later show a different
    // quest.
    _arrowQuestId = item->questId;
    item->setTutorialArrow();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The touch area is the whole window, so the player is not held to the marked row.
    parts->setTouchEnableArea(engine::Rect(0, 0, win.width, win.height), false);
}

// The reply carries only its path, so the tutorial it belongs to is worked out from the layer's
// state, tested in the order first quest, score attack, walk, map. The fields set before a request
// must therefore stay unchanged until its reply arrives.
void QuestListLayer::onSectionTutorialReply(const std::string& apiPath) {
    auto removeParts = [this] {
        if (engine::Node* parts = getChildByTag(TutorialMessageParts::kSectionTutorialTag))
            parts->removeFromParent();
    };
    if (apiPath == ConfigSectionTutorial::kStartPath) {
        if (isFirstQuestArea())
            setFirstQuestSectionParts();
        else if (_scoreAttackTutorialIndex != -1)
            setScoreAttackSectionParts();
        else if (_takeWalkTutorial)
            setTakeWalkSectionParts();
        else if (_mapSectionTutorialId != -1)
            setupSectionTutorialFromMap(_mapSectionTutorialId);
        return;
    }
    // Every path other than the start path is handled as a finish reply.
    if (isFirstQuestArea()) {
        setFirstQuestSectionParts();
    } else if (_scoreAttackTutorialIndex != -1) {
        removeParts();
    } else if (_takeWalkTutorial) {
        // Cleared so that later replies are no longer taken for the walk's.
        _takeWalkTutorial = false;
        removeParts();
    } else {
        // Back to -1, which lets setupTutorialParts look for another map tutorial. The overlay is
        // not removed here, since this request was sent as soon as the arrow appeared.
        _mapSectionTutorialId = -1;
    }
}
