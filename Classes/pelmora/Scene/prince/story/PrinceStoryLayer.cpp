/*
 * Shows the menu of story kinds and opens the scene belonging to the touched one. The rows are
 * fixed when the screen is constructed; the table is built hidden on entry and brought up after
 * the transition. A touched row changes the scene directly through openStoryType, while back and
 * menu choices store _pendingAction, which runs when the caption has hidden. Counting and filling
 * cells both skip unlisted rows and have to agree on that test.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceStoryLayer.h"

#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceSituationStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/TableViewCell.h"

namespace {
// Row id in the voice data of the line played on entry.
constexpr int kNaviVoice = 6654;
} // namespace

PrinceStoryLayer* PrinceStoryLayer::create() {
    return engine::createAutoreleased<PrinceStoryLayer>();
}

// The rows are read once, so the event row keeps its state for as long as this screen lives.
PrinceStoryLayer::PrinceStoryLayer() : _storyRows(buildRows()) {}

std::vector<PrinceStoryLayer::Row> PrinceStoryLayer::buildRows() {
    using S = PrinceStoryListItem::StoryListItemState;
    using K = ConfigPrinceStory::StoryType;
    auto [begin, end] = MEventGroupDao::selectAll();
    // The event kind is listed only if there is at least one event group.
    const S event = begin == end ? S::STATE_NOT_LISTED : S::STATE_OPEN;
    // The order here is the order on screen. The area kind is present but never listed.
    return {{K::STORY_TYPE_MAIN, S::STATE_OPEN},      {K::STORY_TYPE_PRINCE, S::STATE_OPEN},
            {K::STORY_TYPE_MEMOPI, S::STATE_OPEN},    {K::STORY_TYPE_CORRELATIVE, S::STATE_OPEN},
            {K::STORY_TYPE_SIDE, S::STATE_OPEN},      {K::STORY_TYPE_EVENT, event},
            {K::STORY_TYPE_SITUATION, S::STATE_OPEN}, {K::STORY_TYPE_ONEDAY_PRINCE, S::STATE_OPEN},
            {K::STORY_TYPE_AREA, S::STATE_NOT_LISTED}};
}

void PrinceStoryLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // A menu choice only stores the scene change; notifyCaptionEndComplete carries it out.
    princestory::showMenusHidingList(
        this, [this](int type) { _pendingAction = princestory::sceneChange(type); }, [this] { hideList(); });
    setCaption(SCENE_PRINCE_STORY, true, this);
    createTableView();
}

void PrinceStoryLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
    ConfigNaviVoice* navi = ConfigNaviVoice::getInstance();
    // The flag is cleared after playing, so the voice is not repeated on later entries until
    // something sets it again.
    if (navi->getIsPlayNaviVoice()) {
        PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(kNaviVoice).voiceFileId.c_str());
        navi->setIsPlayNaviVoice(false);
    }
}

void PrinceStoryLayer::createTableView() {
    engine::Node* scroll = getObject("node_scroll");
    // Builds at most one table, and none when the layout has no scroll node to hold it.
    if (_tableView || !scroll) return;
    _tableView = PelmoraTableView::create(this, scroll->getContentSize());
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    scroll->addChild(_tableView);
    _tableView->reloadData();
    _tableView->setVisible(false);
    _tableView->setCellOriginType(0);
    // Read after reloadData, since the offset depends on the loaded rows. Below zero means they
    // are taller than the view, as with 680 of rows in a view of 400 (-280); only then is a bar
    // made.
    if (_tableView->getContentOffset().y < 0) {
        _scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (_scrollBar) {
            scroll->addChild(_scrollBar);
            _scrollBar->init(_tableView, 0);
            // Puts the bar 5 units inside the right edge: x 315 for a table at 0 with a 320 wide
            // view.
            _scrollBar->setPosition(
                engine::Vec2(_tableView->getPositionX() + _tableView->getViewSize().width - 5,
                             _tableView->getPositionY()));
        }
    }
}

// Of the nine rows, eight count when there are events and seven when there are none.
ssize_t PrinceStoryLayer::numberOfCellsInTableView(engine::TableView*) {
    ssize_t n = 0;
    for (const Row& row : _storyRows)
        n += row.second < PrinceStoryListItem::STATE_NOT_LISTED ? 1 : 0;
    return n;
}

engine::TableViewCell* PrinceStoryLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    PrinceStoryListItem* item = nullptr;
    engine::TableViewCell* cell = princestory::storyRowCell(table, kItemTag, _listItems, item);
    if (!item) return cell;
    item->setPosition(engine::Vec2(table->getViewSize().width / 2, item->getContentSize().height / 2));
    // Turns the table index into a row by counting listed rows only. Without events, index 5
    // passes over the event row and lands on the situation kind.
    ssize_t listed = -1;
    for (const Row& row : _storyRows) {
        if (row.second >= PrinceStoryListItem::STATE_NOT_LISTED) continue;
        if (++listed == idx) {
            item->setItemDispData(row.first, row.second);
            break;
        }
    }
    return cell;
}

void PrinceStoryLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (getIsMovePage() || !cell) return;
    // Kind and state come from the touched item itself, so the index need not be mapped again. The
    // list hides only if a scene was really opened.
    auto* item = dynamic_cast<PrinceStoryListItem*>(cell->getChildByTag(kItemTag));
    if (item && openStoryType(item->getStoryType(), item->getItemState())) hideList();
}

bool PrinceStoryLayer::openStoryType(int storyType, PrinceStoryListItem::StoryListItemState state) {
    // The range test guards the lookup in kSceneOfType below, and a row that is not open is
    // refused before any sound or flag.
    if (getIsMovePage() || storyType < 0 || storyType >= kStoryTypes ||
        state != PrinceStoryListItem::STATE_OPEN)
        return false;
    const int scene = kSceneOfType[storyType];
    // A kind without a scene opens nothing; the table holds no such kind today.
    if (scene == SCENE_LAST) return false;
    // Never cleared here: the screen leaves with this touch.
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ApplicationManager* app = ApplicationManager::getInstance();
    if (storyType == ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE) {
        // The general story list serves more than one kind, so the kind is stored before its scene
        // is opened.
        ConfigPrinceStory::getInstance()->setGeneralStoryType(ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE);
        app->changeSceneExec(SceneBuildInfo(scene, nullptr));
    } else if (scene == SCENE_PRINCE_EVENT_STORY) {
        app->changeScene(scene, PrinceEventStoryLayer::createDefaultSceneParam());
    } else if (scene == SCENE_PRINCE_SITUATION_STORY) {
        app->changeScene(scene, PrinceSituationStoryLayer::createDefaultSceneParam());
    } else if (scene == SCENE_ARCHIVE_PRINCE_SELECT) {
        ArchivePrinceSelectLayerParameter parameter;
        parameter.value = 3;
        app->changeScene(scene, parameter);
    } else {
        app->changeSceneExec(SceneBuildInfo(scene, nullptr));
    }
    return true;
}

void PrinceStoryLayer::showList() {
    princestory::showTableRows(_tableView);
}

void PrinceStoryLayer::hideList() {
    princestory::hideTableRows(_tableView);
}

void PrinceStoryLayer::keyBackClicked(engine::Event*) {
    if (!princestory::closeOpenPopupOnBack(this, true)) pressedBack(nullptr);
}

void PrinceStoryLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Stored before the caption hides, because its end notice runs whatever is stored. Unlike a
    // menu choice, this returns to the previous scene.
    _pendingAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
    hideList();
}

void PrinceStoryLayer::notifyCaptionEndComplete(Caption*) {
    // Calling an empty std::function throws, and opening a row never stores an action, hence the
    // test.
    if (_pendingAction) _pendingAction();
}
