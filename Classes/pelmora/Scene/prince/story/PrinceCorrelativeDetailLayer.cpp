/*
 * Builds and runs the screen of one correlation story group, picked by the data index held in
 * ConfigPrinceStory. On entry the header is filled first, which also loads the sorted stories and
 * the key prince flag; the table callbacks then build each row from those two on demand. Once the
 * transition ends, popups run one after another and the rows are revealed last. Leaving works in
 * two steps: the target goes into nextSceneType, and the scene changes only when the caption
 * reports that it has finished.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeDetailLayer.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryCardCustomDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardCustomDao.h"
#include "Classes/pelmora/data/story/MCorrelationTextCustomDao.h"
#include "Classes/pelmora/data/story/MStoryCustomDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestRewardBox.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/TableViewCell.h"

namespace {
constexpr const char* kUnclearedImage = "images/ui/ico_00107.png";

constexpr int kKeyItemType = 4;

long long me() {
    return PlatformUtils::getAccountId<long long>();
}

// A story without a status record counts as not cleared, and the record is looked up only after
// isById confirms it. Any play status other than 2 also counts as not cleared.
bool isStoryCleared(std::int64_t storyId) {
    return TStoryStatusDao::isById(me(), storyId) &&
           TStoryStatusDao::selectById(me(), storyId).playStatus == 2;
}

// The sort key is passed as a member pointer, so one helper serves the card and text rows alike.
// Being stable, it leaves rows with equal sequence numbers in the order the query gave them.
template <class Row> void sortBy(std::vector<Row>& rows, int Row::*seq) {
    std::stable_sort(rows.begin(), rows.end(), [seq](const Row& a, const Row& b) { return a.*seq < b.*seq; });
}

} // namespace

PrinceCorrelativeDetailLayer* PrinceCorrelativeDetailLayer::create() {
    return engine::createAutoreleased<PrinceCorrelativeDetailLayer>();
}

PrinceCorrelativeDetailLayer::PrinceCorrelativeDetailLayer() {
    princestory::installQuestModules(this);
}

PrinceCorrelativeDetailLayer::~PrinceCorrelativeDetailLayer() {
    // The delegate is cleared before the request is let go, because release only drops this
    // layer's reference: a request still held elsewhere could otherwise report back to a destroyed
    // layer.
    if (recoverStaminaRequest) {
        recoverStaminaRequest->setDelegate(nullptr);
        recoverStaminaRequest->release();
    }
    // Both configs are shared singletons that outlive this screen, so they are unhooked here and
    // not freed.
    replytable::unhook(this, {ConfigPrinceStory::getInstance(), ConfigQuest::getInstance()});
    if (staminaItemRecoveryRequest) {
        staminaItemRecoveryRequest->setDelegate(nullptr);
        delete staminaItemRecoveryRequest;
    }
}

// ---- rows

bool PrinceCorrelativeDetailLayer::isCanPlay(const CellQuestStory& row) {
    // A story already read stays playable whatever the other flags say, so losing a condition
    // later does not lock it again.
    if (row.isRead) return true;
    // openFlagA marks the first row, which depends on the key prince alone. For example, an unread
    // first row without the key prince gives false even though its openFlagB is true; an unread
    // second row ignores the key prince and follows openFlagB.
    return row.openFlagA ? row.openFlagSub : row.openFlagB;
}

// Takes the whole list because a row's lock state depends on the story before it.
std::vector<CellQuestStory> PrinceCorrelativeDetailLayer::buildRows(const std::vector<MStory>& stories,
                                                                    bool hasKeyPrince) {
    std::vector<CellQuestStory> rows;
    for (std::size_t i = 0; i < stories.size(); ++i)
        rows.push_back(buildRow(stories, i, hasKeyPrince));
    return rows;
}

// Clear states and item use are looked up afresh on each call, so a rebuilt row shows the player's
// current progress. The index must be inside the list, and the list must be in play order, since
// the entry at i - 1 is taken as the story to finish first.
CellQuestStory PrinceCorrelativeDetailLayer::buildRow(const std::vector<MStory>& stories, std::size_t i,
                                                      bool hasKeyPrince) {
    const MStory& story = stories[i];
    CellQuestStory row;
    row.dispType = CellQuestStory::DISP_CORRELATIVE_STORY;
    row.storyId = story.storyId;
    row.title = story.storyTitle;
    row.storySubtitle = story.storySubtitle;
    // The item shows this text once the story is cleared.
    row.subtitle = story.correlationStoryText;
    row.note = story.note;
    row.openFlagSub = hasKeyPrince;
    row.imageId = kDefaultIcon;
    // The icon comes from the group of the story's first quest. A group id of 0, or one with no
    // group record, leaves the default icon set above.
    const MQuest first = ConfigPrinceStory::getFirstCorrelativeQuestData(story.storyId);
    if (first.questGroupId != 0 && MQuestGroupDao::isById(first.questGroupId))
        row.imageId = resourcenames::join("images/ui/",
                                          MQuestGroupDao::selectById(first.questGroupId).questGroupImageId);
    // Once the player has a use record for this story the row carries 0, so no key cost remains on
    // it.
    row.storyExpendId = TUseStoryItemDao::isById(me(), story.storyId) ? 0 : story.expendSerialId;
    row.openFlagA = i == 0;
    if (i == 0) {
        row.openFlagB = true;
    } else {
        // Only the direct predecessor counts: with stories 10, 11 and 12, the row for 12 asks
        // about 11 and not about 10. The predecessor is judged by its own kind, through its quests
        // if it has them and through its play status otherwise.
        const std::int64_t previous = stories[i - 1].storyId;
        MQuest unused;
        row.openFlagB = ConfigPrinceStory::isCorrelativeSubQuest(previous)
                            ? ConfigPrinceStory::isCorrelativeStoryClear(previous, unused)
                            : isStoryCleared(previous);
    }
    if (ConfigPrinceStory::isCorrelativeSubQuest(story.storyId)) {
        // Handed to the clear check below as an output and read only when that check returns
        // false, where its questGroupId selects the group to show.
        MQuest open;
        row.dispType = CellQuestStory::DISP_CORRELATIVE_QUEST;
        row.isRead = ConfigPrinceStory::isCorrelativeStoryClear(story.storyId, open);
        row.isQuestDisp = false;
        if (!row.isRead) {
            // The group is converted to a separate cell and its quest fields are copied over one
            // by one. Assigning the whole cell would overwrite the story id, titles, icon and open
            // flags already set on the row.
            const CellQuestStory group =
                CellQuestStory::mQuestToCell(MQuestGroupDao::selectById(open.questGroupId));
            row.questGroupId = group.questGroupId;
            row.areaId = group.areaId;
            row.rootOrTotalSeqNo = group.rootOrTotalSeqNo;
            row.rootSeqNo = group.rootSeqNo;
            row.planEventId = group.planEventId;
            row.questGroupName = group.questGroupName;
            row.questGroupType = group.questGroupType;
            row.joinConditionType = group.joinConditionType;
            row.monsterLevel = group.monsterLevel;
            row.playCost = group.playCost;
            row.seqNo = group.seqNo;
            row.playableStartDate = group.playableStartDate;
            row.replayFlg = group.replayFlg;
            row.compType = group.compType;
            row.userCardId = 0;
            row.requiredLevel = 0;
            row.isQuestDisp = true;
        }
    } else {
        row.isQuestDisp = false;
        row.isRead = isStoryCleared(story.storyId);
    }
    return row;
}

int PrinceCorrelativeDetailLayer::heldKeyItems() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<MItem> items;
    auto [begin, end] = MItemDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.itemType == kKeyItemType) items.push_back(it->second);
    // Sorting by item id fixes which key item is found first, whatever order the master table is
    // walked in.
    std::stable_sort(items.begin(), items.end(),
                     [](const MItem& a, const MItem& b) { return a.itemId < b.itemId; });
    for (const MItem& item : items) {
        // The period is checked only when both dates are present; an item missing either one is
        // treated as valid.
        if (!item.validStartDate.empty() && !item.validEndDate.empty() &&
            !DateUtil::isStillValidNow(now, item.validStartDate, item.validEndDate))
            continue;
        // The first valid item ends the search, even if the player has none of it. With items 5
        // and 8 both valid, and 0 of the first and 3 of the second held, the result is 0.
        return TUserItemDao::isById(me(), item.itemId) ? TUserItemDao::selectById(me(), item.itemId).num : 0;
    }
    return 0;
}

// ---- building

void PrinceCorrelativeDetailLayer::startPreloadResource() {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    const auto& groups = config->getMCorrelationStoryGroupList();
    const std::int64_t index = config->getDataindex();
    // With an index outside the list nothing is registered or downloaded; buildHeader applies the
    // same bounds test later.
    if (index < 0 || index >= static_cast<std::int64_t>(groups.size())) return;
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(groups[static_cast<std::size_t>(index)].keyCardId), 1, false);
    preloader->download([] {}, true, true);
}

bool PrinceCorrelativeDetailLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrinceCorrelativeDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The engine can call onEnter again for a layer that is already built; an existing root node
    // means the views are kept and not built twice.
    if (m_rootNode) return;
    princestory::showMenusHidingList(
        this, [this](int type) { nextSceneType = type; }, [this] { hideList(); });
    setCaption(SCENE_PRINCE_CORRELATIVE_DETAIL, true, this);
    // Has to come before the table is created, because it fills the stories that the table counts
    // and draws.
    buildHeader();
    createTableView();
}

void PrinceCorrelativeDetailLayer::buildHeader() {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    const auto& groups = config->getMCorrelationStoryGroupList();
    const std::int64_t index = config->getDataindex();
    // A data index off the list shows an empty group: no stories, nothing to touch.
    if (index < 0 || index >= static_cast<std::int64_t>(groups.size())) {
        engine::log(engine::LogLevel::Error, "PrinceCorrelativeDetailLayer: group %lld of %d",
                    static_cast<long long>(index), static_cast<int>(groups.size()));
        dispKeyCount();
        return;
    }
    const MCorrelationStoryGroup group = groups[static_cast<std::size_t>(index)];
    // Looked up once here and kept, so every row built later uses the same answer.
    hasKeyPrince = TUserCardBookDao::isById(me(), group.keyCardId);
    setText("txt_name", group.title);
    if (auto* picture = dynamic_cast<engine::Sprite*>(getObject("img_prince")))
        PelmoraResourceUtil::setCardFullImage(picture, group.keyCardId, 1106);
    const MCard& key = MCardDao::selectById(group.keyCardId);
    setRarity(key.rare);
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(key.attr, 0));
    dispKeyCount();
    setText("txt_title1", group.storyText);
    std::vector<MCorrelationStoryGroupCard> princes =
        MCorrelationStoryGroupCardCustomDao::selectByCorrelationStoryGroupCardGroupId(
            group.correlationStoryGroupCardGroupId)
            .collectTo();
    sortBy(princes, &MCorrelationStoryGroupCard::groupSeqNo);
    // The layout has four picture slots. With three princes, slots 1 to 3 get a picture and slot 4
    // is hidden; a fifth prince would not be shown.
    for (int k = 1; k <= 4; ++k) {
        const std::string slot = PelmoraFormat::format("img_prince1_%d", k);
        const bool has = k <= static_cast<int>(princes.size());
        if (has) setImg(slot, PelmoraResourceUtil::getCardImagePath(princes[k - 1].cardId, 1));
        setNodeVisible(slot, has);
    }
    setNodeVisible("node_rela1", true);
    for (const char* view : {"node_rela2", "node_rela3", "node_rela4"})
        setNodeVisible(view, false);
    stories = MStoryCustomDao::selectByCorrelationStoryGroupId(group.correlationStoryGroupId).collectTo();
    // Story id order is also the unlock order, because buildRow treats the preceding entry as the
    // story to finish first.
    std::stable_sort(stories.begin(), stories.end(),
                     [](const MStory& a, const MStory& b) { return a.storyId < b.storyId; });
    // One uncleared story is enough to swap the picture. An empty list has none, so the picture
    // then stays as it was.
    if (std::any_of(stories.begin(), stories.end(),
                    [](const MStory& s) { return !isStoryCleared(s.storyId); }))
        setImg("img_get", kUnclearedImage);
}

void PrinceCorrelativeDetailLayer::dispKeyCount() {
    setText("txt_key", PelmoraFormat::format("x%d", heldKeyItems()));
}

void PrinceCorrelativeDetailLayer::createTableView() {
    // Besides keeping a single table, this guard stops the backdrop below from being enlarged a
    // second time.
    if (tableView) return;
    tableView = princestory::createListTable(*this, this, this, "correlative_detail_table", scrollBar,
                                             princestory::ListY::OfScroll);
    // The backdrop grows with the list.
    if (engine::Node* background = getObject("img_bg")) {
        engine::Size size = background->getContentSize();
        // Adds the height by which node_base exceeds node_position: with 400 and 300, the backdrop
        // becomes 100 taller.
        size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
        background->setContentSize(size);
    }
}

ssize_t PrinceCorrelativeDetailLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(stories.size());
}

engine::TableViewCell* PrinceCorrelativeDetailLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    QuestListItem* item = nullptr;
    engine::TableViewCell* cell = princestory::questRowCell(table, kItemTag, listItems, item);
    if (!item) return cell;
    if (idx < 0 || idx >= static_cast<ssize_t>(stories.size())) return cell;
    const int relation = stories[static_cast<std::size_t>(idx)].correlationGroupId;
    // The relation id is captured by value and the callback is set on each binding, so a reused
    // cell reports the story it shows now.
    item->setCallbackOnRelation([this, relation](QuestListItem*) { dispRelation(relation); });
    item->setQuestGroup(buildRow(stories, static_cast<std::size_t>(idx), hasKeyPrince));
    item->onQuestInfoLoaded(table);
    return cell;
}

// Switches the upper area to the relation of one story, reached through the callback set on its
// row.
void PrinceCorrelativeDetailLayer::dispRelation(int correlationGroupId) {
    std::vector<MCorrelationStoryCard> princes =
        MCorrelationStoryCardCustomDao::selectByCorrelationGroupId(correlationGroupId).collectTo();
    sortBy(princes, &MCorrelationStoryCard::cardSeqNo);
    std::vector<MCorrelationText> texts =
        MCorrelationTextCustomDao::selectByCorrelationGroupId(correlationGroupId).collectTo();
    sortBy(texts, &MCorrelationText::textSeqNo);
    for (const char* view : {"node_rela1", "node_rela2", "node_rela3", "node_rela4"})
        setNodeVisible(view, false);
    const int n = static_cast<int>(princes.size());
    // Layouts are filled only for two to four princes. Any other number leaves all four nodes
    // hidden by the loop above.
    if (n < 2 || n > 4) return;
    setNodeVisible(PelmoraFormat::format("node_rela%d", n), true);
    for (int k = 1; k <= n; ++k) {
        // The first number selects the layout and the second the place in it: the second of three
        // princes goes to img_prince3_2, and its text to txt_title3_2. Texts are matched to
        // princes by their rank after sorting, not by an id.
        setImg(PelmoraFormat::format("img_prince%d_%d", n, k),
               PelmoraResourceUtil::getCardImagePath(princes[k - 1].cardId, 1));
        if (k <= static_cast<int>(texts.size()))
            setText(PelmoraFormat::format("txt_title%d_%d", n, k), texts[k - 1].correlationText);
    }
}

void PrinceCorrelativeDetailLayer::showList() {
    princestory::showQuestRows(listItems, tableView);
}

void PrinceCorrelativeDetailLayer::hideList() {
    princestory::hideQuestRows(listItems);
}

// ---- arrival

void PrinceCorrelativeDetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    dispPopup();
}

// Works as a chain: each popup is given a callback that enters this method again, so the next one
// gets its turn. Quest rewards come before mission notices, and the rows appear only when neither
// has anything to show.
void PrinceCorrelativeDetailLayer::dispPopup() {
    if (showQuestCompPopup()) return;
    if (showRewardPopup()) return;
    showList();
}

bool PrinceCorrelativeDetailLayer::showQuestCompPopup() {
    // Taken by reference, so the popup helper works on the shared list in ConfigQuest and not on a
    // copy.
    engine::ValueVector& rewards = ConfigQuest::getInstance()->compRewardList;
    return questrewardbox::showFirstOf(this, rewards, "pelmora-popup-QuestRoadBonus",
                                       [this](QuestRoadBonus*) { dispPopup(); }) != nullptr;
}

bool PrinceCorrelativeDetailLayer::showRewardPopup() {
    return MissionClearNotification::showAnyOn(this, [this] { dispPopup(); });
}

// ---- leaving

void PrinceCorrelativeDetailLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Set before the caption is hidden, because notifyCaptionEndComplete reads it to decide where
    // to go.
    nextSceneType = SCENE_PRINCE_CORRELATIVE_STORY;
    hideCaption();
    hideList();
}

void PrinceCorrelativeDetailLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (nextSceneType == SCENE_PRINCE_CORRELATIVE_STORY) {
        // The flag is static on the story list's class and is raised before the scene change, so
        // that it is already set when that screen comes up.
        PrinceCorrelativeStoryLayer::_keepScrollOffsetY = true;
        app->backToParentSceneExec(SceneBuildInfo(SCENE_PRINCE_CORRELATIVE_STORY, nullptr));
        return;
    }
    // Other targets, such as one chosen from the menus, replace the scene instead of returning to
    // the parent, and receive no parameter.
    app->changeSceneExec(SceneBuildInfo(nextSceneType, nullptr));
}
