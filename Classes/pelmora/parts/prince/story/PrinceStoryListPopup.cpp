/*
 * Shows a user card's episodes in a table and passes taps and closing touches to the owner's
 * callbacks. createPopup reads the layout, which binds the list area, and then sets up the base
 * popup; setUserCard comes after that, because it needs the area. It fills the episodes and
 * measures a cell before the table loads, since the table asks for both. Rows are reused while
 * scrolling, so setEpisode sets the visibility of its marks and labels afresh.
 */
#include "Classes/pelmora/parts/prince/story/PrinceStoryListPopup.h"

#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/TableViewCell.h"

PrinceStoryListCell* PrinceStoryListCell::create() {
    return engine::createAutoreleased<PrinceStoryListCell>();
}

// The reader is needed for this one read and released at once. A root of another type gives null
// just as a failed read does, and both are logged.
PrinceStoryListCell* PrinceStoryListCell::createNode() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* cell = dynamic_cast<PrinceStoryListCell*>(root);
    if (!cell) engine::log(engine::LogLevel::Error, "PrinceStoryListCell: no cell from %s", kLayout);
    return cell;
}

namespace {
// Returns true even for a missing or wrong node: the name was recognised, and the field is left
// null. That is why users of the fields test them first.
template <class T> bool bindMember(engine::RefPtr<T>& field, engine::Node* node, const char* name) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed)
        engine::log(engine::LogLevel::Error, "PrinceStoryListCell: member %s is missing or of another kind",
                    name);
    field = typed;
    return true;
}
void showNode(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
} // namespace

bool PrinceStoryListCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    // False tells the loader that the name was not taken here.
    if (target != this || !name) return false;
    const std::string_view n = name;
    if (n == "_storyTitle") return bindMember(_storyTitle, node, name);
    if (n == "_condTypeLabel") return bindMember(_condTypeLabel, node, name);
    if (n == "_condParamLabel") return bindMember(_condParamLabel, node, name);
    if (n == "_newMark") return bindMember(_newMark, node, name);
    if (n == "_questMark") return bindMember(_questMark, node, name);
    return false;
}

void PrinceStoryListCell::setEpisode(const CardEpisodeInfo& info) {
    if (_storyTitle) _storyTitle->setString(info.title);
    showNode(_newMark.get(), info.status == CardEpisodeInfo::OPEN);
    showNode(_questMark.get(), info.cardStoryType == 1);
    // Relies on the order of the status values: WAITING and those after it are locked.
    const bool locked = info.status >= CardEpisodeInfo::WAITING;
    showNode(_condTypeLabel.get(), locked);
    showNode(_condParamLabel.get(), locked);
    // An open row keeps the old condition text, which is hidden with its label.
    if (!locked || !_condParamLabel) return;
    // WAITING shows a fixed text; a later status shows the level needed, so a param of 30 reads
    // "Lv30".
    _condParamLabel->setString(info.status == CardEpisodeInfo::WAITING
                                   ? CCINIParserManager::getInstance()->getCNLang("02322")
                                   : PelmoraFormat::format("Lv%d", info.param));
}

PrinceStoryListPopup* PrinceStoryListPopup::create() {
    return engine::createAutoreleased<PrinceStoryListPopup>();
}

PrinceStoryListPopup* PrinceStoryListPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<PrinceStoryListPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceStoryListPopup: no popup from %s", kLayout);
        return nullptr;
    }
    // Runs after the read, when the layout members are already assigned.
    popup->initPopup();
    // The second action takes the popup off its parent, which may drop the last reference, so the
    // lambda holds one until it ends. The capture itself is a plain pointer: a counted one would
    // let the popup and its own action keep each other alive.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([popup] {
                           engine::RefPtr<PrinceStoryListPopup> keep(popup);
                           popup->removeFromParent();
                       }));
    return popup;
}

bool PrinceStoryListPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    // Takes the list area and leaves other names to the base popup.
    if (target == this && name && std::string_view(name) == "_listboxArea") {
        _listboxArea = node;
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void PrinceStoryListPopup::setUserCard(const TUserCard& userCard) {
    const std::list<CardEpisodeInfo> found = CardEpisodeLogic::findUserCardEpisodeList(userCard, false);
    // Copied into a vector because rows are fetched by index.
    episodes.assign(found.begin(), found.end());
    // A hidden sample gives the row size the table will ask for. As a child it belongs to the
    // popup; if it cannot be loaded, cellSize stays as it was.
    if (PrinceStoryListCell* sample = PrinceStoryListCell::createNode()) {
        cellSize = sample->getContentSize();
        sample->setVisible(false);
        addChild(sample);
    }
    engine::Node* area = _listboxArea.get();
    // Without the area the episodes are still stored, but no table is made.
    if (!area) return;
    PelmoraTableView* table = PelmoraTableView::create(this, area->getContentSize());
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setBounceable(false);
    table->setDelegate(this);
    // Calls back into this popup for count, size and cells, so episodes and cellSize must be ready
    // by now.
    table->reloadData();
    area->addChild(table);
}

engine::TableViewCell* PrinceStoryListPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    PrinceStoryListCell* row = nullptr;
    if (cell) {
        // Finds the row added under the same tag when the cell was first made; null if its layout
        // failed, and the cell then stays empty.
        row = dynamic_cast<PrinceStoryListCell*>(cell->getChildByTag(kCellTag));
    } else {
        cell = engine::TableViewCell::create();
        row = PrinceStoryListCell::createNode();
        if (row) {
            row->setTag(kCellTag);
            cell->addChild(row);
        }
    }
    if (row && idx >= 0 && idx < static_cast<ssize_t>(episodes.size()))
        row->setEpisode(episodes[static_cast<std::size_t>(idx)]);
    return cell;
}

void PrinceStoryListPopup::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell || !callbackOnSelect) return;
    const ssize_t idx = cell->getIdx();
    // Guards the lookup against a cell that has no valid row at the moment.
    if (idx < 0 || idx >= static_cast<ssize_t>(episodes.size())) return;
    // A copy: the owner may close and remove the popup.
    const CardEpisodeInfo episode = episodes[static_cast<std::size_t>(idx)];
    // The callback is copied as well, so it outlives a call that replaces it or frees the popup.
    SelectCallback select = callbackOnSelect;
    select(this, episode);
}

void PrinceStoryListPopup::onTouchEnded(engine::Touch*, engine::Event*) {
    // Only reports the touch; without a callback nothing happens, and the popup stays until its
    // owner closes it.
    if (CloseCallback close = callbackOnClose) close(this);
}
