/*
 * Turns the archive's rows into table cells and sends taps back out by row type. The rows are set
 * from outside; for each index the table asks for, tableCellAtIndex has makeCell build the part
 * for that row's type and hangs it in a table cell under one shared name. A tap takes the cell's
 * index back into the same rows, so drawing and tapping both depend on _rows and on the two
 * switches treating a type alike.
 */
#include "Classes/pelmora/parts/archive/story/StoryArchiveTableView.h"

#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryCell.h"
#include "Classes/pelmora/parts/archive/story/OneDayPrinceStoryCell.h"
#include "Classes/pelmora/parts/archive/story/PrinceMainStoryCell.h"
#include "Classes/pelmora/parts/archive/story/SideStoryCell.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "engine/ui/TableViewCell.h"

namespace {
// The name of the row part a cell holds.
constexpr const char* kCellName = "StoryArchiveCell";
} // namespace

using Row = StoryArchiveCellData;

StoryArchiveTableView* StoryArchiveTableView::create(const engine::Size& viewSize) {
    return createList<StoryArchiveTableView>(viewSize);
}

engine::Size StoryArchiveTableView::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t StoryArchiveTableView::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_rows.size());
}

// Returns null when the layout does not load as the expected part or the type is unknown; the
// caller then leaves the table cell empty. A new row type needs a case here and another in
// cellTouched.
engine::Node* StoryArchiveTableView::makeCell(const Row& row) {
    switch (row.type) {
    case Row::kPrinceStory:
        if (auto* cell = PrinceMainStoryCell::createFromFile()) {
            cell->setData(static_cast<long>(row.cardId));
            return cell;
        }
        return nullptr;
    case Row::kCorrelativeStory:
        if (auto* cell = CorrelativeStoryCell::createFromFile()) {
            cell->setData(MStoryDao::selectById(row.storyId));
            // The list's own callback is looked up at the moment of the tap, so it may be set or
            // replaced after the cell was built.
            cell->setCallbackOnClickedInfo([this](const MStory& story) {
                if (_onCorrelativeStoryInfo) _onCorrelativeStoryInfo(story);
            });
            return cell;
        }
        return nullptr;
    case Row::kSideStory:
        if (auto* cell = SideStoryCell::createFromFile()) {
            const MQuestGroup& group = MQuestGroupDao::selectById(row.questGroupId);
            // The chapter comes from two records: the group leads to its quest root, whose seqNo
            // is the first number, and the group's own questRootSeqNo is the second. Root 2 with
            // group 5 shows 2-5.
            cell->setData(MStoryDao::selectById(row.storyId),
                          MQuestRootDao::selectById(group.questRootId).seqNo, group.questRootSeqNo);
            return cell;
        }
        return nullptr;
    // Both types draw the same part from an event group; they differ only in which callback a tap
    // calls.
    case Row::kEventGroup:
    case Row::kSituationStory:
        if (auto* cell = PrinceEventStoryListItem::createFromFile()) {
            cell->setDispDataMainList(MEventGroupDao::selectById(row.eventId));
            return cell;
        }
        return nullptr;
    case Row::kOneDayPrinceStory:
        if (auto* cell = OneDayPrinceStoryCell::createFromFile()) {
            cell->setData(MQuestGroupDao::selectById(row.questGroupId), MStoryDao::selectById(row.storyId));
            return cell;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

// Only the outer table cell is reused. The part inside is built anew each time, because the next
// row may be of another type and need another layout.
engine::TableViewCell* StoryArchiveTableView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A reused cell drops the row it showed before.
        if (engine::Node* previous = cell->getChildByName(kCellName)) previous->removeFromParent();
    } else {
        cell = engine::TableViewCell::create();
    }
    // By now a reused cell has lost its old part, so an index outside the rows gives a blank cell,
    // not a stale row.
    if (idx < 0 || static_cast<std::size_t>(idx) >= _rows.size()) return cell;
    if (engine::Node* part = makeCell(_rows[static_cast<std::size_t>(idx)])) {
        // The name is what lets the next reuse find this part and remove it; without it parts
        // would pile up in the cell.
        part->setName(kCellName);
        part->setPosition(engine::Vec2::ZERO);
        cell->addChild(part);
    }
    return cell;
}

void StoryArchiveTableView::onEnter() {
    ArchiveTableViewBase::onEnter();
    _delegate->callbackOnTouched = [this](engine::TableView*, engine::TableViewCell* cell) {
        cellTouched(cell);
    };
}

void StoryArchiveTableView::cellTouched(engine::TableViewCell* cell) {
    // The cell keeps only its index, and setupDataSource may have put in a shorter list since it
    // was drawn, so the index is checked again before use.
    if (!cell || cell->getIdx() < 0 || static_cast<std::size_t>(cell->getIdx()) >= _rows.size()) return;
    const Row& row = _rows[static_cast<std::size_t>(cell->getIdx())];
    switch (row.type) {
    case Row::kPrinceStory:
        for (engine::Node* child : cell->getChildren())
            if (auto* prince = dynamic_cast<PrinceMainStoryCell*>(child)) {
                // Whether the prince has been met is known to the drawn part, not to the row,
                // hence the search through the children. An unmet prince ignores the tap.
                if (prince->IsMeet() && _onPrinceStory) _onPrinceStory(static_cast<long>(row.cardId));
                return;
            }
        return;
    case Row::kCorrelativeStory:
    case Row::kSideStory: {
        // Only a story the player has read opens again from here.
        if (!ArchiveStoryCellBase::isCleared(row.storyId)) return;
        // Both types share the callback signature and the cleared check, so only the target
        // differs; the reference avoids copying the function object.
        const StoryCallback& callback =
            row.type == Row::kCorrelativeStory ? _onCorrelativeStory : _onSideStory;
        if (callback)
            callback(MStoryDao::selectById(row.storyId), MQuestGroupDao::selectById(row.questGroupId));
        return;
    }
    case Row::kEventGroup:
        if (_onEventGroup) _onEventGroup(MEventGroupDao::selectById(row.eventId));
        return;
    case Row::kSituationStory:
        if (_onSituationStory) _onSituationStory(MEventGroupDao::selectById(row.eventId));
        return;
    case Row::kOneDayPrinceStory:
        if (_onOneDayPrinceStory)
            _onOneDayPrinceStory(MStoryDao::selectById(row.storyId),
                                 MQuestGroupDao::selectById(row.questGroupId));
        return;
    default:
        return;
    }
}
