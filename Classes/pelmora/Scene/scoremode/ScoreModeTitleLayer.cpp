/*
 * Shows the sorted titles in a table and leads on to the present box, a menu target or the
 * previous scene. onEnter sorts the titles and then builds the list, whose cells are filled by
 * index from _titles. The ways out store a target in _nextScene, set the move flag and hide the
 * caption; notifyCaptionEndComplete turns the stored target into the scene change. The move flag
 * keeps buttons and the back key quiet in between.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

ScoreModeTitleLayer* ScoreModeTitleLayer::create() {
    auto* layer = new ScoreModeTitleLayer();
    if (!layer->init()) {
        // The layer is not in the autorelease pool yet, so it is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ScoreModeTitleLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (target != this || !name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ScoreModeTitleLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<ScoreModeTitleLayer> kButtons[] = {
        {"btnEvent:", &ScoreModeTitleLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Sorts twice: first by id, then by rank with a stable sort, which keeps the id order among equal
// ranks. Rank 2 id 1, rank 1 id 5 and rank 1 id 3 come out as ids 3, 5, 1. A plain sort in the
// second step could mix equal ranks.
std::vector<MTitle> ScoreModeTitleLayer::sortedTitles() {
    std::vector<MTitle> titles;
    auto [it, end] = MTitleDao::selectAll();
    for (; it != end; ++it)
        titles.push_back(it->second);
    std::sort(titles.begin(), titles.end(),
              [](const MTitle& a, const MTitle& b) { return a.titleId < b.titleId; });
    std::stable_sort(titles.begin(), titles.end(),
                     [](const MTitle& a, const MTitle& b) { return a.titleRank < b.titleRank; });
    return titles;
}

void ScoreModeTitleLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The callback gets the scene chosen in the global menu and leaves by the same path as the
    // screen's own buttons.
    scoremodescreen::showMenusAndCaption(this, SCENE_SCORE_MODE_TITLE, [this](int target) {
        setIsMovePage(true);
        _nextScene = target;
        scoremodescreen::hideCaption(this);
    });
    // Has to come before createTableView, because making the list already loads its rows from
    // _titles.
    _titles = sortedTitles();
    createTableView();
}

void ScoreModeTitleLayer::createTableView() {
    // onEnter can run again for the same layer; the first table is kept and no second one is
    // added.
    if (_table) return;
    const float dh = getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    _table = scoremodescreen::createList(this, *this, this, this, 15, &_scrollBar);
    setNodeScaleY("img_win", 2 * (getNodeScaleY("img_win") + dh));
}

// Takes a recycled cell or makes a new one, and gives it an item if it has none, so a cell whose
// layout failed to load gets another try on reuse.
engine::TableViewCell* ScoreModeTitleLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    ScoreModeTitleItem* item = nullptr;
    if (cell) {
        item = dynamic_cast<ScoreModeTitleItem*>(cell->getChildByTag(kCellTag));
    } else {
        cell = engine::TableViewCell::create();
    }
    if (!item) {
        item = dynamic_cast<ScoreModeTitleItem*>(PartsBase::loadUI(ScoreModeTitleItem::kLayout));
        if (!item) return cell;
        item->setTag(kCellTag);
        cell->addChild(item);
    }
    // Centred and then moved 4 to the left: a table 315 wide with an item 295 wide gives 10 - 4 =
    // 6. It is set for recycled cells too.
    item->setPositionX((table->getContentSize().width - item->getContentSize().width) * 0.5f - 4);
    // A recycled cell shows nothing of the title it held before.
    item->clearDispData();
    if (index >= 0 && static_cast<std::size_t>(index) < _titles.size())
        item->setDispData(_titles[static_cast<std::size_t>(index)]);
    return cell;
}

void ScoreModeTitleLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void ScoreModeTitleLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
}

// The table class animates its own items, so no separate list of rows is kept here.
void ScoreModeTitleLayer::showList() {
    if (!_table) return;
    _table->showListItem();
    _table->setVisible(true);
}

void ScoreModeTitleLayer::hideList() {
    if (_table) _table->hideListItem();
}

void ScoreModeTitleLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || getIsMovePage() ||
        (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside))
        return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    if (button->getName() == "btn_help") {
        // The popup opens over the screen, so the move flag stays off; while it is there the back
        // key is swallowed in keyBackClicked.
        scoremodescreen::openPopup<ScoreModeDairyMissonPopup>(this);
    } else if (button->getName() == "btn_item") {
        setIsMovePage(true);
        _nextScene = SCENE_PRESENT_TOP;
        scoremodescreen::hideCaption(this);
        hideList();
    }
}

void ScoreModeTitleLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
    // SCENE_LAST stands for the previous scene and is resolved in notifyCaptionEndComplete; it is
    // not built as a scene of its own.
    _nextScene = SCENE_LAST;
    scoremodescreen::hideCaption(this);
    setIsMovePage(true);
    hideList();
}

void ScoreModeTitleLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

// Three ways out: the supporter choice, which is told to return to the stage select and not to
// this screen; the previous scene; or any other target, opened without a parameter.
void ScoreModeTitleLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_nextScene == SCENE_SELECT_SUPPORTER) {
        ConfigQuest::getInstance()->setReturnSceneId(SCENE_SCORE_MODE_SELECT);
        auto* parameter = new QuestSupporterListParameter();
        parameter->previousSceneId = SCENE_SCORE_MODE_SELECT;
        app->changeSceneExec(SceneBuildInfo(SCENE_SELECT_SUPPORTER, parameter));
    } else if (_nextScene == SCENE_LAST) {
        app->changePreviousScene();
    } else {
        app->changeSceneExec(SceneBuildInfo(_nextScene, nullptr));
    }
}

void ScoreModeTitleLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    // The daily-mission popup is closed by its own buttons only.
    if (scoremodescreen::findPopup<ScoreModeDairyMissonPopup>(scoremodescreen::popupParent(this))) return;
    // While the screen is leaving, the key must not replace the target already stored in
    // _nextScene.
    if (getIsMovePage()) return;
    pressedBack(caption);
}
