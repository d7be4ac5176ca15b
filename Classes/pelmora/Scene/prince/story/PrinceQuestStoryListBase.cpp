/*
 * Drives a story list from entry to leaving, while subclasses supply the rows, caption and row
 * action. Entry shows the menus and calls enterList; listEntered follows once the transition ends
 * and the caption is asked to show. Leaving through leaveWith has two stages: the action is stored
 * while caption and list hide, then notifyCaptionEndComplete runs it. A touched row goes straight
 * to openRow, where beginOpening can claim the page-move flag so that a second touch is refused.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceQuestStoryListBase.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/TableViewCell.h"

void PrinceQuestStoryListBase::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    auto navigate = [this](PelmoraSceneType type) {
        leaveWith([this, type] { leaveToMenuChoice(type); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    enterList();
}

void PrinceQuestStoryListBase::leaveToMenuChoice(int sceneType) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

void PrinceQuestStoryListBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    listEntered();
}

void PrinceQuestStoryListBase::keyBackClicked(engine::Event*) {
    if (!princestory::closeOpenPopupOnBack(this, true)) pressedBack(nullptr);
}

void PrinceQuestStoryListBase::notifyCaptionEndComplete(Caption*) {
    if (!_leaveAction) return;
    // The action changes the scene, which may release this screen.
    std::function<void()> action = std::move(_leaveAction);
    // A moved-from std::function has an unspecified value, so it is emptied by hand; otherwise a
    // second end notice could pass the test above.
    _leaveAction = nullptr;
    action();
}

void PrinceQuestStoryListBase::leaveWith(std::function<void()> action) {
    // Stored before the caption starts hiding, because the end notice looks for it.
    _leaveAction = std::move(action);
    hideCaption();
    hideList();
}

void PrinceQuestStoryListBase::createTableView() {
    if (!_tableView)
        _tableView = princestory::createListTable(*this, this, this, _tableName, _scrollBar, _listY);
}

void PrinceQuestStoryListBase::showList() {
    if (!_tableView) return;
    _tableView->showListItem();
    _tableView->setVisible(true);
}

void PrinceQuestStoryListBase::hideList() {
    if (_tableView) _tableView->hideListItem();
}

void PrinceQuestStoryListBase::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // A negative index would turn into a huge row number in the cast to size_t.
    if (cell && cell->getIdx() >= 0) openRow(static_cast<std::size_t>(cell->getIdx()));
}

bool PrinceQuestStoryListBase::beginOpening() {
    if (getIsMovePage()) return false;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    hideList();
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->questId = 0;
    quest->questGroupId = 0;
    return true;
}

engine::TableViewCell* PrinceQuestStoryListBase::questRowCell(engine::TableView* table,
                                                              QuestListItem*& item) {
    engine::TableViewCell* cell = princestory::questRowCell(table, kItemTag, _listItems, item);
    // Half the spare width goes on the left: a 300 wide item in a 320 wide table gets x = 10.
    if (item) item->setPositionX((table->getContentSize().width - item->getContentSize().width) / 2);
    return cell;
}
