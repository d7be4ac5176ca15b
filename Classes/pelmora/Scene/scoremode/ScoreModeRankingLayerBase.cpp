#include "Classes/pelmora/Scene/scoremode/ScoreModeRankingLayerBase.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

// Out of line: the lists' data sources are complete only here.
ScoreModeRankingLayerBase::ScoreModeRankingLayerBase(int sceneType) : _sceneType(sceneType) {}

ScoreModeRankingLayerBase::~ScoreModeRankingLayerBase() {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    if (state->getDelegate() == this) state->setDelegate(nullptr);
    ConfigSectionTutorial::clearDelegate(this);
}

void ScoreModeRankingLayerBase::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

void ScoreModeRankingLayerBase::showMenusAndCaption() {
    scoremodescreen::showMenusAndCaption(this, _sceneType, [this](int target) {
        _nextScene = target;
        scoremodescreen::hideCaption(this);
        setIsMovePage(true);
    });
}

void ScoreModeRankingLayerBase::setupRankingFrame() {
    const float dh = getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    setNodeScaleY("img_win", 2 * (getNodeScaleY("img_win") + dh));
    setBtnZoomOnTouchDown("btn_guild", false);
    setBtnZoomOnTouchDown("btn_friend", false);
    if (auto* check = getObjectAs<TouchCheckParts>("_ccbTouchCheck"))
        if (engine::Node* scroll = getObject("node_scroll"))
            check->setTouchHitArea(engine::Rect(scroll->getPositionX(), scroll->getPositionY(),
                                                scroll->getContentSize().width,
                                                scroll->getContentSize().height + dh));
}

void ScoreModeRankingLayerBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_SCORE_MODE_TOP, 0))
        DateBoundaryLogic::checkChangeDate();
}

const engine::ValueVector& ScoreModeRankingLayerBase::rowsOf(int tab) const {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    return tab == kTabFriend ? state->getFriendRankingList() : state->getGuildRankingList();
}

bool ScoreModeRankingLayerBase::showTab(int tab) {
    for (int t : {0, kTabFriend}) {
        if (_tables[t]) _tables[t]->setVisible(t == tab);
        if (_scrollBars[t]) _scrollBars[t]->setVisible(t == tab);
    }
    if (!_tables[tab]) return false;
    _tables[tab]->reloadData();
    return true;
}

void ScoreModeRankingLayerBase::addRankingList(int tab, std::function<ssize_t(std::size_t)> rowCount) {
    auto source = std::make_unique<PelmoraTableViewDataSource>();
    source->cellCountCallback = [this, tab, rowCount](engine::TableView*) {
        return rowCount(rowsOf(tab).size());
    };
    source->cellSizeCallback = [](engine::TableView*, ssize_t) { return engine::Size(295, 65); };
    source->cellAtIndexCallback = [this, tab](engine::TableView* table, ssize_t index) {
        return tableCellAtIndex(table, index, rowsOf(tab));
    };
    _sources[tab] = std::move(source);
    _tables[tab] = scoremodescreen::createList(this, *this, _sources[tab].get(), this, 15, &_scrollBars[tab]);
}

void ScoreModeRankingLayerBase::scrollViewDidScroll(engine::ScrollView* view) {
    for (int tab : {0, kTabFriend})
        if (view == _tables[tab] && _scrollBars[tab]) _scrollBars[tab]->scrollViewDidScroll(view);
}

void ScoreModeRankingLayerBase::showList() {
    PelmoraTableView* table = _tables[_currentTab];
    if (!table || table->isVisible()) return;
    table->showListItem();
    table->setVisible(true);
}

void ScoreModeRankingLayerBase::hideList() {
    if (PelmoraTableView* table = _tables[_currentTab]) table->hideListItem();
}

bool ScoreModeRankingLayerBase::showWeeklyHighScorePopup() {
    if (ConfigScoreMode::getInstance()->getWeeklyRewardList().empty()) return false;
    if (auto* popup = ScoreModePopup::load<ScoreModeHighScorePopup>(ScoreModeHighScorePopup::kClass)) {
        popup->setCallbackOnCenter([](ScoreModePopup*) {
            const engine::ValueVector titles = ConfigScoreMode::getInstance()->getTitleRewardList();
            if (titles.empty()) return;
            ConfigQuest::getInstance()->setTitleRewardList(titles);
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_SCORE_MODE_TITLE_UP, nullptr));
        });
        scoremodescreen::attach(this, popup);
    }
    return true;
}

int ScoreModeRankingLayerBase::currentSceneType() const {
    auto* scenes = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    return scenes ? scenes->getCurrentPelmoraSceneType() : _sceneType;
}

void ScoreModeRankingLayerBase::startSectionTutorialIfDue() {
    const int t = currentSceneType();
    ConfigTutorialState* tutorials = ConfigTutorialState::getInstance();
    if (!tutorials->checkShowSectionTutorial(t, 0)) return;
    if (tutorials->notStartedSectionTutorial(t, 0))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(t, this, 0);
    else
        setSectionTutorialParts(0.1f);
}

void ScoreModeRankingLayerBase::setSectionTutorialParts(float) {
    const int t = currentSceneType();
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setWindowVisible(false);
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, 2147483647);
    parts->setCallbackSectionInitialError([this](TutorialMessageParts* shown) { removeChild(shown, true); });
    parts->initializeSectionParts(this, t, 0, 0);
    parts->setCallbackMessageFinish([this, t](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(t, this, 0);
    });
}

void ScoreModeRankingLayerBase::removeTutorial() {
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
        parts->removeFromParentAndCleanup(true);
}

void ScoreModeRankingLayerBase::leave(int sceneType, bool lock) {
    if (lock) setIsMovePage(true);
    _nextScene = sceneType;
    scoremodescreen::hideCaption(this);
    hideList();
}

void ScoreModeRankingLayerBase::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

void ScoreModeRankingLayerBase::notifyCaptionEndComplete(Caption*) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextScene, nullptr));
}
