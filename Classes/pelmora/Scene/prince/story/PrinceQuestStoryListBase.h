#pragma once
// What the story lists of quest rows share (the chapter lists 86 and 88, the general story
// list 102): the menus and caption, the list table of 320 × 85 rows holding a QuestListItem
// each, the back key, and leaving once the caption has hidden.
#include <functional>
#include <vector>

#include "Classes/pelmora/Scene/prince/story/PrinceStoryListScreen.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"

class QuestListItem;

class PrinceQuestStoryListBase : public PrinceStoryListScreen {
public:
    static constexpr int kItemTag = 100;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    // Runs the leave action last set, if any.
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(320, 85); }
    // A touched row opens the reader at once.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // Built once; later calls keep the table.
    void createTableView();
    void showList();
    void hideList();
    PelmoraTableView* getTableView() const { return _tableView; }

protected:
    explicit PrinceQuestStoryListBase(const char* tableName,
                                      princestory::ListY listY = princestory::ListY::WhereScrollStands)
        : _tableName(tableName), _listY(listY) {}
    // On entry, after the menus: the screen's rows and caption.
    virtual void enterList() = 0;
    // After the entering transition, once the caption shows.
    virtual void listEntered() {}
    virtual bool openRow(std::size_t row) = 0;
    // Where a global-menu or status-bar choice leads once the caption has gone.
    virtual void leaveToMenuChoice(int sceneType);
    // A row's first steps to the reader: false while leaving; else the screen leaves, the list
    // hides and the quest selection is cleared (a story read here is no quest's).
    bool beginOpening();
    // The caption and the list hide; the action runs when the caption has gone. A later call
    // before that replaces the action.
    void leaveWith(std::function<void()> action);
    // The row item of a cell, centred in the table; null (the cell bare) when none could be read.
    engine::TableViewCell* questRowCell(engine::TableView* table, QuestListItem*& item);

private:
    const char* _tableName;
    princestory::ListY _listY;
    std::vector<QuestListItem*> _listItems; // children of the cells
    std::function<void()> _leaveAction;
};
