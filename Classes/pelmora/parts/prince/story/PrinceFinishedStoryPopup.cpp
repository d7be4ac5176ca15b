/*
 * Builds a popup whose table lists one card's finished stories in two blocks with a divider row
 * between, and reports the chosen story when the read button is pressed. On entering, the blocks
 * are filled first, then the frame is stretched to fit them, then the table is made at the
 * stretched size, so that order matters. A tap changes the selection and reloads the table, which
 * rebuilds its rows from the blocks. The popup leaves its parent when the "end" timeline has
 * finished.
 */
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryPopup.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatus.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/CardStoryLogic.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr const char* kBreakLayout = "ccbi/parts/prince/story/PrinceFinishedStoryCellEvoBreak";

} // namespace

namespace {
// The row between the two blocks.
constexpr float kBreakHeight = 30.0f;
} // namespace

PrinceFinishedStoryPopup* PrinceFinishedStoryPopup::create() {
    return engine::createAutoreleased<PrinceFinishedStoryPopup>();
}

// The id has to be set before the popup enters the stage, because onEnter reads the story list
// with it.
PrinceFinishedStoryPopup* PrinceFinishedStoryPopup::createFromFile(long id) {
    auto* popup = dynamic_cast<PrinceFinishedStoryPopup*>(PartsBase::loadUI(kLayout));
    if (popup) popup->initialize(id);
    return popup;
}

void PrinceFinishedStoryPopup::onEnter() {
    PartsBase::onEnter();
    setStoryInfoList();
    modifyLayout();
    createTableView();
    setReadBtnEnable(selectedIndex >= 0);
}

void PrinceFinishedStoryPopup::convertMCardStoryToCardStoryInfo(const MCardStory& story,
                                                                PrinceFinishedStoryCellInfo& info) {
    // Without a matching story the info is left exactly as it came in. The card story's type
    // parameter serves as the story id.
    if (!MStoryDao::isById(story.cardStoryTypeParam)) return;
    info.cardId = story.cardId;
    info.cardStoryTotalSeqNo = story.cardStoryTotalSeqNo;
    info.cardStorySeqNo = story.cardStorySeqNo;
    info.storyId = story.cardStoryTypeParam;
    info.storyTitle = MStoryDao::selectById(story.cardStoryTypeParam).storyTitle;
}

// Adds what the user's status and the config know to the fields copied from the card story. The
// result tells whether the story is secret, not whether the conversion worked: an ordinary story
// is converted in full and still gives false.
bool PrinceFinishedStoryPopup::convertTUserCardStoryStatusToCardStoryInfo(const TUserCardStoryStatus& status,
                                                                          PrinceFinishedStoryCellInfo& info) {
    const MCardStory& story = MCardStoryDao::selectById(status.cardId, status.cardStorySeqNo);
    if (!MStoryDao::isById(story.cardStoryTypeParam)) return false;
    convertMCardStoryToCardStoryInfo(story, info);
    info.userCardId = status.userCardId;
    info.isReadBack = ConfigPrinceStoryList::getInstance()->getIsReadBackFlgByCardIdAndCardStorySeqNo(
        story.cardId, story.cardStorySeqNo);
    info.isSecretStory = story.cardStorySubType == 3;
    return info.isSecretStory;
}

void PrinceFinishedStoryPopup::setStoryInfoList() {
    firstBlock.clear();
    secondBlock.clear();
    bool secretTaken = false;
    for (const TUserCardStoryStatus& status : CardStoryLogic::getFinishedCardStoryList(userCardId)) {
        if (!MCardStoryDao::isById(status.cardId, status.cardStorySeqNo)) continue;
        const MCardStory& story = MCardStoryDao::selectById(status.cardId, status.cardStorySeqNo);
        // Subtype 3 marks a secret story, and only the first one in the list gets a row.
        if (story.cardStorySubType == 3) {
            if (secretTaken) continue;
            secretTaken = true;
        }
        // A story whose own number equals its total number goes to the first block, such as 3 with
        // total 3; number 1 with total 6 goes to the second.
        std::vector<PrinceFinishedStoryCellInfo>& block =
            story.cardStorySeqNo == story.cardStoryTotalSeqNo ? firstBlock : secondBlock;
        block.emplace_back();
        convertTUserCardStoryStatusToCardStoryInfo(status, block.back());
    }
}

// How much node_scroll has to grow. 5 and 2 stories need 7 * 42 + 30 = 324, so a node of 200 gives
// 124, or 100 if node_max is 300 high. Content lower than the node gives 0 and leaves the layout
// as it is.
float PrinceFinishedStoryPopup::getModifiedHeight() {
    const float content = static_cast<float>(firstBlock.size() + secondBlock.size()) * kRowHeight +
                          (secondBlock.empty() ? 0.0f : kBreakHeight);
    const float h = getNodeContentSizeHeight("node_scroll");
    if (h > content) return 0.0f;
    return std::min(content, getNodeContentSizeHeight("node_max")) - h;
}

void PrinceFinishedStoryPopup::modifyLayout() {
    const float e = getModifiedHeight();
    if (e == 0.0f) return;
    setNodeContentHeight("popupFrame", getNodeContentSizeHeight("popupFrame") + e);
    setNodeContentHeight("node_scroll", getNodeContentSizeHeight("node_scroll") + e);
    // The extra height is split: 124 more moves the title up by 62 and the buttons down by 62,
    // which keeps their distance to the edges of a frame that grows from its centre.
    setNodePositionY("node_title", getNodePositionY("node_title") + e / 2);
    setNodePositionY("node_button", getNodePositionY("node_button") - e / 2);
}

void PrinceFinishedStoryPopup::createTableView() {
    engine::Node* scroll = getObject("node_scroll");
    // A second onEnter keeps the table that exists, since adding another would stack two lists in
    // the node.
    if (tableView || !scroll) return;
    tableView = engine::TableView::create(this, scroll->getContentSize());
    tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView->setDelegate(this);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView->setName("finished_story_table");
    scroll->addChild(tableView);
    tableView->reloadData();
    // A vertical table filled from the top has a negative offset when its content is higher than
    // the view, such as 200 - 324 = -124; only then is there something to scroll.
    if (tableView->getContentOffset().y < 0) {
        scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (scrollBar) {
            scroll->addChild(scrollBar);
            scrollBar->init(tableView, 2.0f);
            scrollBar->setPosition(engine::Vec2(
                tableView->getPositionX() + tableView->getViewSize().width + 5, tableView->getPositionY()));
        }
    }
}

ssize_t PrinceFinishedStoryPopup::numberOfCellsInTableView(engine::TableView*) {
    // The divider counts as a row, but only with stories below it: 5 and 2 stories make 8 rows, 5
    // and 0 make 5.
    return static_cast<ssize_t>(firstBlock.size() + secondBlock.size() + (secondBlock.empty() ? 0 : 1));
}

engine::Size PrinceFinishedStoryPopup::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return engine::Size(kRowWidth, idx == breakRow() ? kBreakHeight : kRowHeight);
}

engine::TableViewCell* PrinceFinishedStoryPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A reused cell still holds the part of its former row, and tableCellTouched finds the part by
    // tag, so the old one has to go first.
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    const int f = static_cast<int>(firstBlock.size());
    if (idx == breakRow()) {
        auto* divider = dynamic_cast<PartsBase*>(PartsBase::loadUI(kBreakLayout));
        if (!divider) return cell;
        divider->setTag(kPartTag);
        cell->addChild(divider);
        const char* shown = nullptr;
        const TUserCard& card = TUserCardDao::selectById(userCardId);
        std::vector<MCardEvolution> from =
            MCardEvolutionCustomDao::selectByEvolutionedCardId(card.cardId).collectTo();
        if (!from.empty()) {
            switch (from.front().characterType) {
            case CharacterType::Sun:
                shown = "node_sun_story_break";
                break;
            case CharacterType::Moon:
                shown = "node_moon_story_break";
                break;
            case CharacterType::Star:
                shown = "node_star_story_break";
                break;
            // The higher of the card's two values picks the divider; with equal values no name is
            // chosen and the loop below hides all three.
            case CharacterType::Twinkle:
                if (card.characterSun > card.characterMoon)
                    shown = "node_sun_story_break";
                else if (card.characterSun < card.characterMoon)
                    shown = "node_moon_story_break";
                break;
            default:
                break;
            }
        }
        for (const char* name : {"node_sun_story_break", "node_moon_story_break", "node_star_story_break"})
            divider->setNodeVisible(name, shown && std::string(name) == shown);
        return cell;
    }
    // The divider takes one index, hence the extra 1: with 5 rows above it, index 6 is
    // secondBlock[0].
    const PrinceFinishedStoryCellInfo& info = idx < f ? firstBlock[static_cast<std::size_t>(idx)]
                                                      : secondBlock[static_cast<std::size_t>(idx - f - 1)];
    PrinceFinishedStoryCell* row = PrinceFinishedStoryCell::createFromData(info);
    if (!row) return cell;
    row->setTag(kPartTag);
    cell->addChild(row);
    row->setSelected(idx == selectedIndex);
    return cell;
}

void PrinceFinishedStoryPopup::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    auto* row = cell ? dynamic_cast<PrinceFinishedStoryCell*>(cell->getChildByTag(kPartTag)) : nullptr;
    if (!row) return;
    // A copy, because reloadData below may destroy the row that holds the original.
    const PrinceFinishedStoryCellInfo info = row->getCellInfo();
    const int index = static_cast<int>(cell->getIdx());
    if (index == selectedIndex) {
        selectedIndex = -1;
        selectedStoryId = selectedCardId = 0;
        selectedCardStorySeqNo = 0;
    } else {
        selectedIndex = index;
        selectedStoryId = info.storyId;
        selectedCardId = info.cardId;
        selectedCardStorySeqNo = info.cardStorySeqNo;
    }
    // Saved and put back so that the list stays where the user had scrolled it.
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset, false);
    // A read-back row cannot stay selected. This comes after the reload, so the row selected
    // before has already lost its highlight; the tapped one never got it, because setSelected
    // refuses it.
    if (info.isReadBack) {
        selectedIndex = -1;
        setReadBtnEnable(false);
        return;
    }
    setReadBtnEnable(selectedIndex >= 0);
}

void PrinceFinishedStoryPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void PrinceFinishedStoryPopup::setReadBtnEnable(bool enable) {
    const engine::Color3B& colour = enable ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray;
    setBtnEnableWithColor("_btnRead", enable, colour);
    setTextColor("txt_read", colour);
}

void PrinceFinishedStoryPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // Once a button has set the move flag, further taps are ignored, so a double tap does not run
    // the callback twice.
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "_btnRead") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        setIsMovePage(true);
        if (callbackOnClick)
            callbackOnClick(static_cast<long>(selectedStoryId), static_cast<long>(selectedCardId),
                            selectedCardStorySeqNo);
        hide(0.0f);
    } else if (name == "_btnCancel") {
        setIsMovePage(true);
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        hide(0.0f);
    }
}

void PrinceFinishedStoryPopup::completedAnimationSequenceNamed(const char* name) {
    PartsBase::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "end") {
        // Leaving the parent drops its reference. The extra retain with autorelease keeps the
        // popup alive until the pool is drained, as the code that called this is still on the
        // stack.
        retain();
        autorelease();
        removeFromParent();
    }
}
