/*
 * Lists the relation story groups and opens the detail screen for the touched one. Entering loads
 * the group data and builds the table, but the rows are shown only when the transition has
 * finished. A touch stores the row index in ConfigPrinceStory and the scroll offset in a static,
 * since both must outlive this layer. Leaving by a menu or the back button only notes the next
 * scene and hides the caption; the change itself follows when the caption reports its end.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeStoryLayer.h"

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceCorrelativeItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/TableViewCell.h"

float PrinceCorrelativeStoryLayer::_scrollOffsetY = 0;
bool PrinceCorrelativeStoryLayer::_keepScrollOffsetY = false;

PrinceCorrelativeStoryLayer* PrinceCorrelativeStoryLayer::create() {
    return engine::createAutoreleased<PrinceCorrelativeStoryLayer>();
}

PrinceCorrelativeStoryLayer::~PrinceCorrelativeStoryLayer() {
    // The tutorial config is a singleton that outlives this layer, so its delegate is cleared to
    // keep a late reply from reaching a destroyed object.
    ConfigSectionTutorial::getInstance()->setDelegate(nullptr);
}

void PrinceCorrelativeStoryLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    princestory::showMenusHidingList(
        this, [this](int type) { _nextSceneType = type; }, [this] { hideList(); });
    setCaption(SCENE_PRINCE_CORRELATIVE_STORY, true, this);
    // Must come before createTableView, because the table takes its row count and contents from
    // this data.
    ConfigPrinceStory::getInstance()->createCorrelativeStoryData();
    createTableView();
}

void PrinceCorrelativeStoryLayer::createTableView() {
    // onEnter can run more than once for the same layer; the guard keeps the first table.
    if (!_tableView)
        _tableView = princestory::createListTable(*this, this, this, "correlative_table", _scrollBar);
}

ssize_t PrinceCorrelativeStoryLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(ConfigPrinceStory::getInstance()->getMCorrelationStoryGroupList().size());
}

engine::TableViewCell* PrinceCorrelativeStoryLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    PrinceCorrelativeItem* item = nullptr;
    if (cell) {
        item = dynamic_cast<PrinceCorrelativeItem*>(cell->getChildByTag(kItemTag));
        if (!item) return cell;
        // A recycled item still carries the group of its former row, so its old entry is found by
        // that id and dropped. This has to happen before setDispData gives it a new id, or the
        // item would be listed twice.
        for (auto it = _shownItems.begin(); it != _shownItems.end(); ++it)
            if (it->second->getCardGroupId() == item->getCardGroupId()) {
                _shownItems.erase(it);
                break;
            }
    } else {
        cell = engine::TableViewCell::create();
        item = dynamic_cast<PrinceCorrelativeItem*>(PartsBase::loadUI(kItemLayout));
        // If the layout cannot be loaded, the table still gets a cell, only an empty one.
        if (!item) return cell;
        item->setTag(kItemTag);
        cell->addChild(item);
    }
    _shownItems.emplace_back(static_cast<int>(idx), item);
    // Centres the item: in a table 320 wide, an item of 300 is placed at x 10.
    item->setPositionX((table->getContentSize().width - item->getContentSize().width) / 2);
    const auto& groups = ConfigPrinceStory::getInstance()->getMCorrelationStoryGroupList();
    if (idx >= 0 && idx < static_cast<ssize_t>(groups.size()))
        item->setDispData(groups[static_cast<std::size_t>(idx)]);
    return cell;
}

void PrinceCorrelativeStoryLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
    princestory::checkSectionTutorial(this, SCENE_PRINCE_CORRELATIVE_STORY);
}

void PrinceCorrelativeStoryLayer::showList() {
    if (!_tableView) {
        // Without a table the saved position is dropped too, so it cannot turn up on a later
        // visit.
        _keepScrollOffsetY = false;
        _scrollOffsetY = 0;
        return;
    }
    if (_keepScrollOffsetY) {
        _tableView->setContentOffset(engine::Vec2(0, _scrollOffsetY), false);
        const float width = getContentSize().width;
        // Rows slide in from the right one after another, in the order they were filled. With a
        // width of 320 they start at x 480; the fourth row (i = 3) waits 0.06 seconds and arrives
        // 0.2 seconds later.
        for (std::size_t i = 0; i < _shownItems.size(); ++i) {
            PrinceCorrelativeItem* item = _shownItems[i].second;
            item->setVisible(true);
            item->setPositionX(1.5f * width);
            const float x = (_tableView->getViewSize().width - item->getContentSize().width) / 2;
            item->runAction(
                engine::Sequence::create(engine::DelayTime::create(static_cast<float>(i) * 0.02f),
                                         engine::EaseQuadraticActionOut::create(engine::MoveTo::create(
                                             0.2f, engine::Vec2(x, item->getPositionY())))));
        }
    } else {
        _tableView->showListItem();
    }
    _tableView->setVisible(true);
    // The saved position serves one return only; the next ordinary visit starts with the normal
    // list animation.
    _keepScrollOffsetY = false;
    _scrollOffsetY = 0;
}

void PrinceCorrelativeStoryLayer::hideList() {
    princestory::hideTableRows(_tableView);
}

void PrinceCorrelativeStoryLayer::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (getIsMovePage() || !cell) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    hideList();
    ConfigPrinceStory::getInstance()->setDataindex(static_cast<int>(cell->getIdx()));
    // Read from the table before the scene change, as the table goes away with this layer.
    _scrollOffsetY = table->getContentOffset().y;
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_CORRELATIVE_DETAIL, nullptr));
}

void PrinceCorrelativeStoryLayer::keyBackClicked(engine::Event*) {
    if (!princestory::closeOpenPopupOnBack(this, true)) pressedBack(nullptr);
}

void PrinceCorrelativeStoryLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Overwrites any scene a menu has noted before; changeAfterCaption receives this value once
    // the caption is gone.
    _nextSceneType = SCENE_LAST;
    hideCaption();
    hideList();
}

void PrinceCorrelativeStoryLayer::notifyCaptionEndComplete(Caption*) {
    princestory::changeAfterCaption(_nextSceneType);
}

void PrinceCorrelativeStoryLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    princestory::onSectionTutorialReply(this, SCENE_PRINCE_CORRELATIVE_STORY, apiPath);
}

void PrinceCorrelativeStoryLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The tutorial parts are taken down first, then the error takes the usual way through the base
    // class.
    if (apiPath == ConfigSectionTutorial::kFinishPath) princestory::removeSectionTutorialParts(this);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}
