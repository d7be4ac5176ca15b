// The rows of the four tabs, their cells, the prince search and order, the memory-piece
// order and the per-tab new marks.
#include <algorithm>
#include <set>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/FacilityBonusLogic.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStorySearchTypePopup.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {
using cnlang::lang;
constexpr const char* kEmptySearchPopupName = "empty-search-story";
constexpr const char* kSearchActiveImage = "images/ui/btn_00253.png";
constexpr const char* kSearchDefaultImage = "images/ui/btn_00254.png";
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The loop returns on its first pass, so the answer depends only on whether the card has any
// evolution row, not on what that row holds.
bool hasEvolutionRow(std::int64_t cardId) {
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(cardId)) {
        (void)row;
        return true;
    }
    return false;
}

// A condition without a predicate lets every entry through, so a search that leaves a part unset
// does not narrow the list by it.
bool passes(const CardStorySelectCondition& condition, const TUserCardStoryStatusInfo& entry) {
    return !condition.predicate || condition.predicate(entry);
}

// Each prince lists its ordinary stories once: under its highest-level copy, ties to the
// smallest user card id.
bool isOutrankedCopy(const TUserCardStoryStatusInfo& entry,
                     const std::vector<TUserCardStoryStatusInfo>& all) {
    // With copies 10 at level 50, 12 at level 80 and 15 at level 80 of one card, 12 outranks both
    // others and only it passes. The result does not depend on list order. The comparison covers
    // just the list handed in, so if a search removes copy 12, copy 15 becomes the one that
    // carries the stories.
    return std::any_of(all.begin(), all.end(), [&](const TUserCardStoryStatusInfo& other) {
        if (other.cardId != entry.cardId || other.userCardId == entry.userCardId) return false;
        return other.cardLevel > entry.cardLevel ||
               (other.cardLevel == entry.cardLevel && other.userCardId < entry.userCardId);
    });
}

// A playStatus of 2 counts as read here and in the other tabs' filters, so these checks have to
// change together.
bool isReadStory(std::int64_t storyId) {
    return TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), storyId).playStatus == 2;
}

// Every prince row, story or quest, sorts by its card's release date.
std::string cardReleaseDate(std::int64_t cardId) {
    // A card without a master row yields an empty text, which compares before any date: such rows
    // come first in ascending and last in descending release order.
    return MCardDao::isById(cardId) ? MCardDao::selectById(cardId).releaseDate : std::string();
}

// The converter fills the row first and the assignments after it overwrite single fields, so they
// must stay below it. levelValue and sortText are the keys that sortPrinceStory later compares,
// and a row built without them would sort as if it had no level or date.
CellQuestStory princeStoryRow(const TUserCardStoryStatusInfo& entry, const MCardStory& cardStory) {
    CellQuestStory row =
        CellQuestStory::mStoryToCell(MStoryDao::selectById(cardStory.cardStoryTypeParam), entry, cardStory);
    row.storyId = cardStory.cardStoryTypeParam; // the same id, also while the header is missing
    row.rootOrTotalSeqNo = cardStory.cardStoryTotalSeqNo;
    row.levelValue = entry.cardLevel;
    row.isRead = isReadStory(cardStory.cardStoryTypeParam);
    row.sortText = cardReleaseDate(entry.cardId);
    row.openFlagA = cardStory.cardStorySeqNo == 1 && hasEvolutionRow(entry.cardId); // isFirst
    row.isReadBack = entry.isReadBackFlg;
    row.hasAdditionalReward = entry.hasAdditionalReward;
    return row;
}

// Byte-wise, a prefix before the longer text.
int compareText(const std::string& a, const std::string& b) {
    // The library's compare promises only the sign of its result, so it is reduced to -1, 0 or 1,
    // which gives both compare helpers the same kind of answer.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Only operator< is needed of the type; two values neither of which is less than the other count
// as equal and let the caller go on to its tie-break.
template <class T> int compareValue(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace

// ---- rows

void NewStoryListLayer::setMarks(StoryMode mode, engine::Node* newNode, LabeledAttensionBadge* badge,
                                 bool hasNew, std::size_t count) {
    // An empty tab hides its mark and leaves before the stored flag and the badge text are
    // touched.
    if (count == 0) {
        showNode(newNode, false);
        return;
    }
    // The flag is remembered per mode because localSaveCurrentTabNewIds reads it later to decide
    // whether the tab's ids need saving at all.
    _hasNewByMode[mode] = hasNew;
    showNode(newNode, true);
    if (auto* b = badge) {
        // New content takes precedence over the number: the badge reads N while something is new,
        // and shows the row count otherwise.
        if (hasNew)
            b->setLabelText("N");
        else
            b->setLabelNumText(static_cast<int>(count), 99);
    }
}

// Rebuilds the prince rows from _filteredStatusList. Passing true reuses the list that
// applySearchParameter has just filtered; passing false filters again with the current search. The
// rows come out in list order, and sorting is a separate step in sortPrinceStory.
void NewStoryListLayer::createTableViewStory(bool useFiltered) {
    _princeRows.clear();
    if (!useFiltered) _filteredStatusList = getFilteredPrinceStory(_searchParameter);
    // The fallback runs at most once, so a player with no prince stories at all ends up with an
    // empty list and a hidden mark rather than a loop.
    if (_filteredStatusList.empty()) {
        // This visit falls back to the full list; the saved search stays as it is.
        _searchParameter = CardStorySearchParameter::createDefault();
        _filteredStatusList = getFilteredPrinceStory(_searchParameter);
    }
    std::set<std::int64_t> lastStoryCards;
    for (const TUserCardStoryStatusInfo& entry : _filteredStatusList) {
        // Entries whose card story is missing from the master data are dropped before the lookup
        // below, which takes a reference to that row.
        if (!MCardStoryDao::isById(entry.cardId, entry.cardStorySeqNo)) continue;
        const MCardStory& cardStory = MCardStoryDao::selectById(entry.cardId, entry.cardStorySeqNo);
        // Rows of sub type 3 appear once per user card. insert reports false for an id already in
        // the set, so if user card 7 has two such entries, the first in list order is kept and the
        // second skipped.
        if (cardStory.cardStorySubType == 3 && !lastStoryCards.insert(entry.userCardId).second) continue;
        // Type 1 entries are quests: their cardStoryTypeParam is a quest group id, whereas for
        // type 0 the same field is a story id. They skip the read and copy checks further down.
        if (cardStory.cardStoryType == 1) {
            if (!MQuestGroupDao::isById(cardStory.cardStoryTypeParam)) continue;
            CellQuestStory row = CellQuestStory::mStoryQuestToCell(
                entry, MQuestGroupDao::selectById(cardStory.cardStoryTypeParam), cardStory);
            row.levelValue = entry.cardLevel;
            row.sortText = cardReleaseDate(entry.cardId);
            _princeRows.push_back(std::move(row));
            continue;
        }
        if (cardStory.cardStoryType != 0) continue;
        switch (cardStory.cardStorySubType) {
        case 0:
            // Ordinary stories with choices bypass both checks, so they stay listed after reading
            // and under each copy of the card.
            if (!entry.isMeetStoryWithChoices) {
                // A read story stays in the list only while its read-back flag is set.
                if (isReadStory(cardStory.cardStoryTypeParam) && !entry.isReadBackFlg) continue;
                if (isOutrankedCopy(entry, _filteredStatusList)) continue;
            }
            break;
        case 1:
        case 3:
        case 4:
        case 5:
            break;
        // An unknown sub type is left out of the list rather than shown as an ordinary story. The
        // continue acts on the for loop, so no row is added.
        default:
            continue;
        }
        _princeRows.push_back(princeStoryRow(entry, cardStory));
    }
    setMarks(STORY_MODE_PRINCE, _nodeNewPrince.get(), _princeBadge.get(), NewStoryLogic::hasNewPrinceStory(),
             _princeRows.size());
}

// Lists the memory-piece stories not yet read, in the order the source supplies them;
// sortMemopiStory orders them afterwards.
void NewStoryListLayer::createMemoryStoryList() {
    _memoryRows.clear();
    ConfigPrinceStoryList* api = _storyListApi ? _storyListApi : ConfigPrinceStoryList::getInstance();
    for (const MemoryPieceStory& entry : api->getMemoryPieceStoryList()) {
        // The piece, the user's own copy and the story must all exist, since the story and piece
        // rows are fetched below without a further check.
        if (!MMemoryPieceDao::isById(entry.memoryPieceId) ||
            !TUserMemoryPieceDao::isById(entry.userMemoryPieceId) || !MStoryDao::isById(entry.storyId))
            continue;
        // Both parts are needed to hide an entry: the account has a status row for the story, and
        // the entry itself reports status 2. An entry with status 2 but no status row is still
        // listed.
        if (TStoryStatusDao::isById(PlatformUtils::getAccountId<long long>(), entry.storyId) &&
            entry.playStatus == 2)
            continue;
        const MStory& story = MStoryDao::selectById(entry.storyId);
        CellQuestStory row;
        row.dispType = CellQuestStory::DISP_MEMORY_STORY;
        row.storyId = entry.storyId;
        row.title = story.storyTitle;
        row.subtitle = story.correlationStoryText;
        row.storySubtitle = story.storySubtitle;
        row.memoryPieceId = entry.memoryPieceId;
        // The user's piece id serves as the tie-break in sortMemopiStory, so that pieces with
        // equal dates or times keep a fixed order.
        row.storyValue2 = entry.userMemoryPieceId;
        row.statusUpdateTime = entry.updDate;
        row.sortText = MMemoryPieceDao::selectById(entry.memoryPieceId).releaseDate;
        _memoryRows.push_back(std::move(row));
    }
    setMarks(STORY_MODE_MEMOPI, _nodeNewMemory.get(), _memoryBadge.get(), NewStoryLogic::hasNewMemopiStory(),
             _memoryRows.size());
}

// Builds one row for each entry of _correlativeStoryData, which has to be filled beforehand.
// Unlike the other tabs it keeps stories already read and only marks them through isRead.
void NewStoryListLayer::createCorrelationStoryList() {
    _correlationRows.clear();
    for (const CorrelativeStoryLogic::CorrelativeStory& entry : _correlativeStoryData) {
        const MCorrelationStoryGroup& group = entry.first;
        const MStory& story = entry.second;
        CellQuestStory row;
        row.dispType = CellQuestStory::DISP_CORRELATIVE_STORY;
        row.isRead = TStoryStatusDao::isById(_accountId, story.storyId) &&
                     TStoryStatusDao::selectById(_accountId, story.storyId).playStatus == 2;
        // Once the account has a use record for the story the expend id becomes 0; before that it
        // carries the story's expendSerialId.
        row.storyExpendId = TUseStoryItemDao::isById(_accountId, story.storyId) ? 0 : story.expendSerialId;
        row.rootOrTotalSeqNo = group.correlationStoryGroupId;
        row.rootSeqNo = story.correlationGroupSeqNo;
        row.partnerCardId = group.keyCardId;
        row.title = story.storyTitle;
        row.subtitle = story.correlationStoryText; // the row's second line
        row.storySubtitle = story.storySubtitle;
        row.note = story.note;
        row.storyId = story.storyId;
        row.openFlagSub = row.openFlagA = row.openFlagB = true;
        // A story tied to a sub quest takes its read state from the quest being cleared, replacing
        // the play status set above.
        if (ConfigPrinceStory::isCorrelativeSubQuest(story.storyId)) {
            MQuest quest;
            const bool cleared = ConfigPrinceStory::isCorrelativeStoryClear(story.storyId, quest);
            row.dispType = CellQuestStory::DISP_CORRELATIVE_QUEST;
            row.isRead = cleared;
            // quest is handed to the clear check above and used only while the sub quest is still
            // open. A cleared quest, or one whose group is missing, leaves the row without quest
            // group data.
            if (!cleared && MQuestGroupDao::isById(quest.questGroupId)) {
                // The quest fields are copied one by one because assigning the whole converted row
                // would wipe the title, ids, flags and display type already set for the story.
                const CellQuestStory fromGroup =
                    CellQuestStory::mQuestToCell(MQuestGroupDao::selectById(quest.questGroupId));
                row.questGroupId = fromGroup.questGroupId;
                row.areaId = fromGroup.areaId;
                row.planEventId = fromGroup.planEventId;
                row.questGroupName = fromGroup.questGroupName;
                row.questGroupType = fromGroup.questGroupType;
                row.joinConditionType = fromGroup.joinConditionType;
                row.monsterLevel = fromGroup.monsterLevel;
                row.playCost = fromGroup.playCost;
                row.imageId = fromGroup.imageId;
                row.seqNo = fromGroup.seqNo;
                row.playableStartDate = fromGroup.playableStartDate;
                row.replayFlg = fromGroup.replayFlg;
                row.compType = fromGroup.compType;
                row.userCardId = 0;
                row.requiredLevel = 0;
            }
            row.isQuestDisp = !cleared;
        }
        _correlationRows.push_back(std::move(row));
    }
    if (_correlationRows.empty()) {
        showNode(_nodeNewCorrelation.get(), false);
        return;
    }
    const bool hasNew = NewStoryLogic::hasNewCorrelativeStory();
    _hasNewByMode[STORY_MODE_CORRELATIVE] = hasNew;
    if (auto* badge = _correlationBadge.get()) {
        if (hasNew)
            badge->setLabelText("N");
        else
            badge->setLabelNumText(static_cast<int>(_correlationRows.size()), 99);
    }
}

void NewStoryListLayer::createSideStoryList() {
    _sideRows.clear();
    // Only the first readable side story still to clear is listed.
    const long long accountId = PlatformUtils::getAccountId<long long>();
    for (const MQuestGroup& group : FacilityBonusLogic::getReadableSideStoryList()) {
        // A group without a status row is passed over just like one with status 2. If the first
        // group is finished, the second has no status row and the third is open, only the third is
        // listed.
        if (!TQuestGroupStatusDao::isById(accountId, group.questGroupId) ||
            TQuestGroupStatusDao::selectById(accountId, group.questGroupId).playStatus == 2)
            continue;
        _sideRows.push_back(CellQuestStory::mQuestToCell(group));
        break;
    }
    setMarks(STORY_MODE_SIDE, _nodeNewSide.get(), _sideBadge.get(), NewStoryLogic::hasNewSideStory(),
             _sideRows.size());
}

// A mode for which rowsOf returns no list counts as empty, the same as a list with no rows.
bool NewStoryListLayer::isEmptyStoryModeCellQuestStory(StoryMode mode) const {
    const std::vector<CellQuestStory>* rows = rowsOf(mode);
    return !rows || rows->empty();
}

engine::TableViewCell* NewStoryListLayer::tableCellAtIndexForPrinceStory(engine::TableView* table,
                                                                         engine::TableViewCell* cell,
                                                                         ssize_t idx) {
    if (!cell) cell = engine::TableViewCell::create();
    // A recycled cell is recognised by its child's name and type. If either does not match, all
    // children are removed and a new item is built, so a cell last used for another kind of row is
    // not shown with two items.
    auto* item =
        dynamic_cast<PrinceNewStoryListItem*>(cell->getChildByName(PrinceNewStoryListItem::NODE_NAME));
    if (!item) {
        cell->removeAllChildren();
        item = PrinceNewStoryListItem::createNode(this);
        if (item) cell->addChild(item);
    }
    cell->setTag(kCellTag);
    cell->setName("story_row_" + std::to_string(idx));
    cell->setContentSize(tableCellSizeForIndex(table, idx));
    // When the item could not be created the table still receives a tagged and sized cell instead
    // of null.
    if (!item) return cell;
    item->setAnchorPoint(engine::Vec2(0.5f, 0));
    item->setPositionX(table->getViewSize().width / 2);
    // The index is checked against the current rows, since they can be rebuilt with fewer entries.
    // The lower bound is tested before the cast, because a negative ssize_t would turn into a huge
    // size_t.
    if (idx >= 0 && idx < static_cast<ssize_t>(_princeRows.size()))
        item->applyData(_princeRows[static_cast<std::size_t>(idx)]);
    return cell;
}

engine::TableViewCell* NewStoryListLayer::tableCellAtIndexForOtherStories(engine::TableView* table,
                                                                          engine::TableViewCell* cell,
                                                                          ssize_t idx) {
    // The other three tabs share this cell type, and the item is found by tag instead of by name.
    // A cell coming from the prince tab fails the cast or the lookup and is refitted below.
    auto* item = cell ? dynamic_cast<QuestListItem*>(cell->getChildByTag(kItemTag)) : nullptr;
    if (!item) {
        if (cell)
            cell->removeAllChildren();
        else
            cell = engine::TableViewCell::create();
        item = QuestListItem::createNode();
        if (!item) return cell;
        item->setAnchorPoint(engine::Vec2(0.5f, 0));
        item->setTag(kItemTag);
        cell->addChild(item);
        cell->setTag(kCellTag);
    }
    cell->setName("story_row_" + std::to_string(idx));
    item->setPositionX(table->getViewSize().width / 2);
    // The rows follow the tab that is current when the cell is drawn, so s_currentStoryMode must
    // be switched before the table is reloaded.
    const std::vector<CellQuestStory>* rows = rowsOf(s_currentStoryMode);
    if (rows && idx >= 0 && idx < static_cast<ssize_t>(rows->size())) {
        item->setQuestGroup((*rows)[static_cast<std::size_t>(idx)]);
        item->onQuestInfoLoaded(table);
    }
    return cell;
}

// ---- the prince search

void NewStoryListLayer::loadPrinceStorySearchParam() {
    ConfigPrinceStoryList* api = _storyListApi ? _storyListApi : ConfigPrinceStoryList::getInstance();
    _searchParameter.loadCardStorySetting(PelmoraOptionManager::getInstance(), api->getPrinceStoryInfoList());
}

std::vector<TUserCardStoryStatusInfo>
NewStoryListLayer::getFilteredPrinceStory(const CardStorySearchParameter& parameter) {
    std::vector<TUserCardStoryStatusInfo> kept;
    ConfigPrinceStoryList* api = _storyListApi ? _storyListApi : ConfigPrinceStoryList::getInstance();
    for (const TUserCardStoryStatusInfo& entry : api->getPrinceStoryInfoList()) {
        // The three conditions are combined with and: an entry must match the prince, the actor
        // and the event part at once.
        if (!passes(parameter.princeCondition, entry) || !passes(parameter.actorCondition, entry) ||
            !passes(parameter.eventCondition, entry))
            continue;
        // The condition types 1 and 2 add a level check on the user's own copy, so of two copies
        // of one card one may be kept and the other dropped. Other values add no check.
        if (parameter.conditionType == 1 && !CardLogic::isCardLevelPossibleForEvo(entry.userCardId)) continue;
        if (parameter.conditionType == 2) {
            // Condition 2 leaves out the entries of sub type 3 themselves and keeps the remaining
            // stories of cards whose level allows the last story.
            if (MCardStoryDao::isById(entry.cardId, entry.cardStorySeqNo) &&
                MCardStoryDao::selectById(entry.cardId, entry.cardStorySeqNo).cardStorySubType == 3)
                continue;
            if (!CardLogic::isCardLevelPossibleForLastStory(entry.userCardId)) continue;
        }
        kept.push_back(entry);
    }
    return kept;
}

// Takes the search chosen by the player, and adopts and saves it only if it finds something. The
// parameter is passed by value, so the later steps do not depend on the caller's object staying
// alive.
void NewStoryListLayer::applySearchParameter(CardStorySearchParameter parameter) {
    if (parameter.isSameSetting(_searchParameter)) return;
    _filteredStatusList = getFilteredPrinceStory(parameter);
    // A search without hits only shows a message: neither _searchParameter nor the saved setting
    // changes, and the rows on screen are not rebuilt.
    if (_filteredStatusList.empty()) {
        viewSingleButtonPopup(lang("02805"), lang("02806"), lang("10001"), closeAndContinue(),
                              kEmptySearchPopupName, PartsBaseObj::_color3BMain);
        return;
    }
    _searchParameter = parameter;
    _searchParameter.saveCardStorySetting(PelmoraOptionManager::getInstance());
    // The list was filtered a few lines above, so true avoids doing it twice. The rows must be
    // rebuilt before the parts and the table are set up from them.
    createTableViewStory(true);
    setPartsView();
    setupTableContents();
}

// The action captures the layer by plain pointer, so the layer has to outlive the popup that runs
// it.
engine::CallFunc* NewStoryListLayer::closeAndContinue() {
    return engine::CallFunc::create([this] {
        playSE("11001");
        hidePopup(false);
        dispPopup();
    });
}

void NewStoryListLayer::onClickedPrinceSortButton(engine::Ref*, unsigned int) {
    // Taps are ignored while a connection is running, so no search popup can open in the middle of
    // it.
    if (_isConnecting) return;
    playSE("11001");
    PrinceNewStorySearchTypePopup* popup =
        PrinceNewStorySearchTypePopup::createFromFile(this, _searchParameter);
    if (!popup) return;
    addChild(popup, kPopupZOrder);
    popup->open();
}

void NewStoryListLayer::setPrinceSortButtonColorByFiltering() {
    auto* button = _princeSortButton.get();
    if (!button) return;
    // The active image shows that some search is in force. After the fallback in
    // createTableViewStory the parameter is the default again, and the button then shows the
    // default image.
    const char* image = _searchParameter.isDefault() ? kSearchDefaultImage : kSearchActiveImage;
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                       engine::Control::State::SELECTED}) {
        // Each button state receives a sprite of its own. If the image cannot be loaded the loop
        // stops with a warning, and the states not yet handled keep their former look.
        engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image);
        if (!sprite) {
            engine::log(engine::LogLevel::Warn, "story list: the search button image %s cannot be read",
                        image);
            return;
        }
        button->setBackgroundSpriteForState(sprite, state);
    }
}

void NewStoryListLayer::sortPrinceStory() {
    // A stored type outside 0-2 imposes no order of its own, but the lesson rule still holds.
    const int type = _searchParameter.sortType;
    const bool ascending = _searchParameter.descendOrder == 1;
    // While lesson 3 guides its first steps, the lesson's card comes first.
    const std::int64_t lessonCard =
        isLessonThreeGuiding(3) ? ConfigBeginnerLessonFixedId::getInstance()->getCardIds().avi : 0;
    // Because the sort is stable, rows that compare as equal stay in the order
    // createTableViewStory produced.
    std::stable_sort(_princeRows.begin(), _princeRows.end(),
                     [type, ascending, lessonCard](const CellQuestStory& a, const CellQuestStory& b) {
                         // The lesson rule applies only when exactly one of the two rows belongs
                         // to the lesson card. Two rows of that card fall through to the normal
                         // order, which keeps the comparison consistent. A lessonCard of 0
                         // switches the rule off.
                         if (lessonCard != 0 && (a.cardId == lessonCard) != (b.cardId == lessonCard))
                             return a.cardId == lessonCard;
                         int c = 0;
                         if (type == 0) c = compareValue(a.statusUpdateTime, b.statusUpdateTime);
                         if (type == 1) c = compareText(a.sortText, b.sortText);
                         if (type == 2) c = compareValue(a.levelValue, b.levelValue);
                         // Returning false for every pair makes the rows count as equal, so an
                         // unknown type leaves their order alone. This has to come before the user
                         // card tie-break, which would otherwise impose an order.
                         if (type < 0 || type > 2) return false;
                         if (c == 0) c = compareValue(a.userCardId, b.userCardId);
                         // The direction also applies to the tie-break: for two level 80 rows with
                         // user cards 5 and 9, ascending order puts 5 first and descending order
                         // puts 9 first. Equal rows give false either way, as std::stable_sort
                         // requires.
                         return ascending ? c < 0 : c > 0;
                     });
}

// ---- the memory-piece order

void NewStoryListLayer::sortMemopiStory() {
    const StorySortType type = s_memorySortType;
    std::stable_sort(
        _memoryRows.begin(), _memoryRows.end(), [type](const CellQuestStory& a, const CellQuestStory& b) {
            int c = type == STORY_SORT_RELEASE_DATE ? compareText(a.sortText, b.sortText)
                                                    : compareValue(a.statusUpdateTime, b.statusUpdateTime);
            if (c == 0) c = compareValue(a.storyValue2, b.storyValue2);
            // The memory tab is always descending: the latest date or update time leads, and on a
            // tie the larger user piece id.
            return c > 0;
        });
}

// The type is stored first because sortMemopiStory reads the static value, and the table is
// reloaded last so that it draws the sorted rows. Being static, the choice is shared by all
// instances of the layer.
void NewStoryListLayer::setSortType(StorySortType type) {
    s_memorySortType = type;
    sortMemopiStory();
    reload(true);
}

StorySortType NewStoryListLayer::rotateSortType() {
    // The remainder keeps the value within the two orders: 0 becomes 1, and 1 becomes 0 again.
    setSortType(static_cast<StorySortType>((s_memorySortType + 1) % 2));
    return s_memorySortType;
}

std::string NewStoryListLayer::convertSortTypeToString(StorySortType type) {
    return lang(type == STORY_SORT_RELEASE_DATE ? "00764" : "00761");
}

std::string NewStoryListLayer::getSortTypeAsString() const {
    return convertSortTypeToString(s_memorySortType);
}

void NewStoryListLayer::onClickedMemorySortButton(engine::Ref*, unsigned int) {
    if (_isConnecting) return;
    playSE("11001");
    rotateSortType();
    // The label is written after the rotation so that it names the order now in use, not the one
    // just left.
    putText(_memorySortLabel.get(), getSortTypeAsString());
}

// ---- new marks

engine::ValueVector NewStoryListLayer::getNewIdList(StoryMode mode) const {
    engine::ValueVector ids;
    const std::vector<CellQuestStory>* rows = rowsOf(mode);
    if (!rows) return ids;
    // Side rows are identified by their quest group, the id createSideStoryList checks status by;
    // the other modes use the story id.
    for (const CellQuestStory& row : *rows)
        ids.emplace_back(static_cast<long long>(mode == STORY_MODE_SIDE ? row.questGroupId : row.storyId));
    return ids;
}

void NewStoryListLayer::localSaveIds() {
    const char* key = nullptr;
    switch (s_currentStoryMode) {
    case STORY_MODE_PRINCE:
        key = NewStoryLogic::kPrinceStoryKey;
        break;
    case STORY_MODE_MEMOPI:
        key = NewStoryLogic::kMemopiStoryKey;
        break;
    case STORY_MODE_CORRELATIVE:
        key = NewStoryLogic::kCorrelativeStoryKey;
        break;
    case STORY_MODE_SIDE:
        key = NewStoryLogic::kSideStoryKey;
        break;
    }
    // A mode outside the four cases leaves key null and nothing is written, so ids are not stored
    // under a wrong key.
    if (key) NewStoryLogic::saveIdsToLocalData(key, getNewIdList(s_currentStoryMode));
}

// Without force the ids are written only if the tab was flagged as new, and then once per mode for
// this layer. With force they are written at once, and the saved flag is neither read nor set.
void NewStoryListLayer::localSaveCurrentTabNewIds(bool force) {
    if (force) {
        localSaveIds();
        return;
    }
    if (!_hasNewByMode[s_currentStoryMode]) return;
    // This is a reference into the per-mode store, so setting it below marks the current tab as
    // done and leaves the other tabs free to save later.
    bool& saved = _savedByMode[s_currentStoryMode];
    if (saved) return;
    saved = true;
    localSaveIds();
}
