// The story modes of the quest list cell.
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/logic/CardStoryLogic.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestListItemNodes.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/renderer/TextureCache.h"

namespace {
// Background frames by kind of row, followed by the two counter pictures and the icons used when a
// row brings none of its own.
constexpr const char* kFrameCardStory = "images/ui/tab_00003.png";
constexpr const char* kFrameLoveStory = "images/ui/tab_00114.png";
constexpr const char* kFrameMain = "images/ui/tab_00057.png";
constexpr const char* kFrameEvent = "images/ui/tab_00068.png";
constexpr const char* kFrameFree = "images/ui/tab_00004.png";
constexpr const char* kCounterLove = "images/ui/tab_00116.png";
constexpr const char* kCounter = "images/ui/tab_00013.png";
constexpr const char* kSideIcon = "images/ui/que_00003.png";
constexpr const char* kFallbackIcon = "images/ui/que_00006.png";
constexpr const char* kUiDir = "images/ui/";
constexpr int kLoveStorySubType = 3;
const engine::Color3B kWhite(255, 255, 255);

using cnlang::lang;
// Tests a picture by loading it through the texture cache, so a successful check also leaves the
// texture there for the sprite that uses it next. An empty path fails without touching the cache.
bool loads(const std::string& path) {
    return !path.empty() && engine::TextureCache::getInstance()->addImage(path) != nullptr;
}
// A table's image id under "images/ui/". An empty id names no picture, and one that would
// leave the folder is refused (unsafe input): either shows the fallback icon.
std::string uiImage(const std::string& id) {
    const std::string path = id.empty() ? std::string() : resourcenames::join(kUiDir, id);
    // The result is never empty. setBackIconImg skips an empty icon, so going through here makes
    // sure that the icon of the former row is replaced.
    return path.empty() ? std::string(kFallbackIcon) : path;
}
// The sub type belongs to the single story, not to the card, so both the card id and the sequence
// number are needed for the lookup.
bool isLoveStory(const CellQuestStory& r) {
    return MCardStoryDao::selectById(r.cardId, r.cardStorySeqNo).cardStorySubType == kLoveStorySubType;
}
} // namespace

// Frame and icon are independent, and an empty string leaves that picture as it is. The fallback
// icon stands in only for a path that is given but does not load; an empty icon does not bring it
// up.
void QuestListItem::setBackIconImg(const std::string& frame, const std::string& icon) {
    if (!frame.empty()) questlistitem::setImg(_imgBk.get(), frame);
    if (!icon.empty()) setImg("_img_quest_icon", loads(icon) ? icon : std::string(kFallbackIcon));
}

void QuestListItem::dispCardStoryInfo() {
    // Decided once, as it selects the frame, the heart, the counter text, its color and the
    // counter picture together.
    const bool love = isLoveStory(record);
    questlistitem::setImg(_imgBk.get(), love ? kFrameLoveStory : kFrameCardStory);
    questlistitem::setVisible(_nodeHeart.get(), love);
    setImg("_img_quest_icon", PelmoraResourceUtil::getCardImagePath(record.cardId, 1));
    setNodeScale("_img_quest_icon", 0.9f, 0.9f);
    questlistitem::setVisible(_nodeLv.get(), false);
    questlistitem::setVisible(_nodeChapter.get(), false);
    questlistitem::setVisible(_nodeStoryCount.get(), true);
    if (love) {
        // Both branches set text and color, so a counter that was white for a love story does not
        // stay white for another one. The counter picture changes only if the new one loads;
        // otherwise the present one stays.
        questlistitem::setText(_txtStoryCount.get(), lang("02398"));
        setLabelTextColor(_txtStoryCount.get(), kWhite);
        if (loads(kCounterLove)) questlistitem::setImg(_imgStoryCount.get(), kCounterLove);
    } else {
        const MCardStory& story = MCardStoryDao::selectById(record.cardId, record.cardStorySeqNo);
        // The last story of a card gets a fixed text in place of its number; the others show
        // cardStoryTotalSeqNo.
        if (CardStoryLogic::isLastCardStory(record.cardId, record.cardStorySeqNo))
            questlistitem::setText(_txtStoryCount.get(), lang("02399"));
        else
            questlistitem::setText(_txtStoryCount.get(),
                                   PelmoraFormat::format(lang("02400"), story.cardStoryTotalSeqNo));
        setLabelTextColor(_txtStoryCount.get(), _color3BMain);
        if (loads(kCounter)) questlistitem::setImg(_imgStoryCount.get(), kCounter);
    }
    questlistitem::setVisible(_imgDropitem.get(), false);
    // Fills the title, the body and the public ids. It leaves the level, chapter and counter nodes
    // set above alone, so the choices made here hold.
    dispStoryInfo();
}

// The common end of a card story row: shows _nodeStory as the one body and records which story the
// row stands for.
void QuestListItem::dispStoryInfo() {
    questlistitem::setText(_txtQuestNameLabel.get(), record.title);
    questlistitem::setText(_txtCorrelationStory.get(), record.subtitle);
    questlistitem::setVisible(
        {_nodeQuest.get(), _ccbNew.get(), _ccbAttribute.get(), _nodeMainStory.get(), _nodeEventStory.get()},
        false);
    setNodeVisible("node_rela", false);
    questlistitem::setVisible(_nodeStory.get(), true);
    questlistitem::setText(_txtLvValue.get(), std::to_string(record.levelValue));
    // Has to come after the group hiding above, which includes _ccbNew; in the other order an
    // unread story would lose its mark.
    questlistitem::setVisible(_ccbNew.get(), !record.isRead);
    relatedStoryId = record.storyId;
    userCardId = record.userCardId;
    // Clears what a quest row may have left in the cell, so that a callback reading these fields
    // finds a story with no quest and no cost.
    questId = 0;
    displayedCost = 0;
}

void QuestListItem::dispMainStoryInfo() {
    setBackIconImg(kFrameMain, uiImage(record.imageId));
    questlistitem::setVisible(_nodeLv.get(), false);
    questlistitem::setVisible(_nodeStoryCount.get(), false);
    questlistitem::setVisible(_nodeChapter.get(), true);
    questlistitem::setEnabled(_itemInfoButton.get(), false);
    // A sequence number below 1 means the row has none, and the title stands alone: 0 gives just
    // the title, while 3 puts both 3 and the title into text 02408.
    questlistitem::setText(_txtQuestNameLabel.get(),
                           record.rootSeqNo < 1
                               ? record.title
                               : PelmoraFormat::format(lang("02408"), record.rootSeqNo, record.title));
    questlistitem::setText(_txtStory.get(), record.subtitle);
    questlistitem::setVisible(_nodeMainStory.get(), true);
    questlistitem::setVisible({_nodeQuest.get(), _nodeStory.get(), _nodeEventStory.get(), _ccbNew.get()},
                              false);
    setNodeVisible("node_rela", false);
    setChapterLabel();
}

// Shared by the event, area and one day prince modes. It hides the chapter node, so a caller that
// wants something else there must set it after this call.
void QuestListItem::eventStoryCommon() {
    setBackIconImg(kFrameEvent, uiImage(record.imageId));
    questlistitem::setVisible(_nodeLv.get(), false);
    questlistitem::setVisible(_nodeStoryCount.get(), false);
    questlistitem::setEnabled(_itemInfoButton.get(), false);
    questlistitem::setText(_txtQuestNameLabel.get(), record.title);
    questlistitem::setText(_txtEvent.get(), record.subtitle);
    questlistitem::setVisible(_nodeEventStory.get(), true);
    questlistitem::setVisible(
        {_nodeQuest.get(), _nodeStory.get(), _nodeMainStory.get(), _nodeChapter.get(), _ccbNew.get()}, false);
    setNodeVisible("node_rela", false);
}

void QuestListItem::dispEventStoryInfo() {
    eventStoryCommon();
    // Runs after the common part, so that nothing it sets is undone by the hiding there.
    setChapterLabel();
}

void QuestListItem::dispAreaStoryInfo() {
    eventStoryCommon();
}

void QuestListItem::dispOneDayPrinceStoryInfo() {
    eventStoryCommon();
    // The value label has a visible flag of its own beside that of the chapter node, which the
    // common part has already switched off.
    questlistitem::setVisible(_txtChapValue.get(), false);
}

// Shows the title and the icon alone: all four bodies are off, and the subtitle is not written
// anywhere.
void QuestListItem::dispFreeQuestStoryInfo() {
    setBackIconImg(kFrameFree, uiImage(record.imageId));
    questlistitem::setVisible({_nodeLv.get(), _nodeStoryCount.get(), _nodeChapter.get()}, false);
    questlistitem::setEnabled(_itemInfoButton.get(), false);
    questlistitem::setText(_txtQuestNameLabel.get(), record.title);
    questlistitem::setVisible(
        {_nodeQuest.get(), _nodeStory.get(), _nodeMainStory.get(), _nodeEventStory.get(), _ccbNew.get()},
        false);
    setNodeVisible("node_rela", false);
}

// Records the memory piece beside the story id, so a callback can tell which piece the row belongs
// to.
void QuestListItem::dispMemoryStoryInfo() {
    relatedStoryId = record.storyId;
    memoryPieceRef = record.memoryPieceId;
    // If no path comes back for the piece, the icon stays as it is; a path that does not load
    // gives the fallback icon.
    setBackIconImg(kFrameEvent, PelmoraResourceUtil::getMemopiImagePath(
                                    record.memoryPieceId, PelmoraResourceUtil::MEMOPI_IMAGE_SMALL));
    convertMaskNode("clip_mask_node", "_img_quest_icon", 0.01f);
    setNodeScale("_img_quest_icon", 0.9f, 0.9f);
    questlistitem::setText(_txtQuestNameLabel.get(), record.title);
    questlistitem::setVisible(_nodeStory.get(), true);
    questlistitem::setText(_txtCorrelationStory.get(), record.subtitle);
    questlistitem::setVisible({_nodeLv.get(), _nodeStoryCount.get(), _nodeChapter.get()}, false);
    questlistitem::setEnabled(_itemInfoButton.get(), false);
    questlistitem::setVisible({_nodeQuest.get(), _nodeMainStory.get(), _nodeEventStory.get()}, false);
    // Shown without asking record.isRead, unlike in dispStoryInfo.
    questlistitem::setVisible(_ccbNew.get(), true);
    // Restriction, gray cover, time, limit and bonus marks do not apply to this mode, so they are
    // switched off by name here.
    questlistitem::setVisible({_nodeRestriction.get(), _nodeGrayout.get()}, false);
    for (const char* name : {"node_rela", "node_special", "node_time", "node_limit", "node_bonus"})
        setNodeVisible(name, false);
}

void QuestListItem::dispSideStoryInfo() {
    // Must come first: the quest fill supplies the base of the row, and the lines below then
    // replace its frame and icon and set the level, counter, chapter and info button their own
    // way.
    dispQuestInfo();
    std::string icon = kSideIcon;
    // The row's own picture wins only if it loads. An empty id, or one naming a missing file,
    // keeps the side icon. An id refused by uiImage comes back as the fallback path, so that icon
    // is shown if it loads.
    if (!record.imageId.empty() && loads(uiImage(record.imageId))) icon = uiImage(record.imageId);
    setBackIconImg(kFrameMain, icon);
    questlistitem::setVisible(_nodeLv.get(), false);
    questlistitem::setVisible(_nodeStoryCount.get(), false);
    questlistitem::setVisible(_nodeChapter.get(), true);
    setChapterLabel();
    questlistitem::setEnabled(_itemInfoButton.get(), false);
}

void QuestListItem::dispStoryOnlyInfo() {
    // The row's quest is the group's first in table order (by quest id), not by sequence.
    MQuest first;
    // Stops at the first match. If the group has no quest, first stays a default MQuest, and its
    // values go into the ids and the status lookup below.
    for (auto [it, end] = MQuestDao::selectAll(); it != end; ++it)
        if (it->second.questGroupId == record.questGroupId) {
            first = it->second;
            break;
        }
    questId = first.questId;
    relatedStoryId = first.questBeforeStoryId;
    userCardId = 0;
    displayedCost = 0;
    setBackIconImg(kFrameMain, uiImage(record.imageId));
    questlistitem::setVisible(_nodeLv.get(), false);
    questlistitem::setVisible(_nodeStoryCount.get(), false);
    questlistitem::setEnabled(_itemInfoButton.get(), false);
    questlistitem::setText(_txtQuestNameLabel.get(), record.questGroupName);
    // Groups of this one type carry a chapter. Node and value label are set in both cases, so a
    // reused cell does not keep the chapter of another group.
    const bool chapter = record.questGroupType == 17;
    questlistitem::setVisible(_nodeChapter.get(), chapter);
    questlistitem::setVisible(_txtChapValue.get(), chapter);
    if (chapter) setChapterLabel();
    // The quest body is used without its level, HP and attribute parts, and _nodeStory is shown
    // beside it further down.
    questlistitem::setVisible(_nodeQuest.get(), true);
    questlistitem::setVisible({_txtEnemyLvLabel.get(), _txtHpLabel.get(), _txtHp.get(), _txtLv.get(),
                               _ccbAttribute.get(), _nodeMainStory.get(), _nodeEventStory.get()},
                              false);
    setNodeVisible("node_rela", false);
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // No status row counts as unplayed, just like a row with playStatus 0. isById is asked first,
    // so selectById runs only for a row that exists.
    const bool unplayed = !TQuestStatusDao::isById(account, first.questId) ||
                          TQuestStatusDao::selectById(account, first.questId).playStatus == 0;
    // The mark needs both a clear reward and an unplayed quest. With clearRewardLotteryId 0 it
    // stays off even if the quest was never played; with a reward it goes off once playStatus is
    // no longer 0.
    questlistitem::setVisible(
        _ccbNew.get(), MQuestGroupDao::selectById(record.questGroupId).clearRewardLotteryId != 0 && unplayed);
    questlistitem::setVisible(_nodeStory.get(), true);
    setClearRewardIcom();
    // The text comes ready made in the record. If it is empty, the time nodes are left untouched;
    // otherwise exactly one of the three time pictures is on.
    if (!record.remainTimeText.empty()) {
        setNodeVisible("node_time", true);
        setNodeVisible("img_time_act", true);
        setNodeVisible("img_time_sudden", false);
        setNodeVisible("img_time_norm", false);
        setText("txt_time", record.remainTimeText);
    }
}

// Writes the price of opening a story: the record names an expend row, which in turn names the
// item and how many of it are needed.
void QuestListItem::showKeyText() {
    setNodeVisible("node_key", true);
    // An item outside its validity dates counts as no item; the count is still shown.
    const MStoryExpend& expend = MStoryExpendDao::selectById(record.storyExpendId);
    const MItem& item = MItemDao::selectById(expend.expendId);
    // Both dates must be empty for the item to count as undated. With just one of them set, the
    // date check decides, using the synced time.
    const bool undated = item.validStartDate.empty() && item.validEndDate.empty();
    const bool valid = undated || DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                                            item.validStartDate, item.validEndDate);
    // For an outdated item with a count of 3, the text is built from an empty name and 3.
    setText("txt_key",
            PelmoraFormat::format(lang("02409"), valid ? item.itemName : std::string(), expend.expendCount));
}

// First puts the row in a closed state with mask, key and notice off, then lets the flags choose
// one case. The quest or story body is opened in a second step, and the partner card has the last
// word on counter, select node and icon.
void QuestListItem::dispCorrelativeStoryInfo() {
    questlistitem::setVisible({_nodeLv.get(), _nodeStoryCount.get(), _nodeChapter.get()}, false);
    questlistitem::setEnabled(_itemInfoButton.get(), false);
    setNodeScale("_img_quest_icon", 0.9f, 0.9f);
    questlistitem::setText(_txtQuestNameLabel.get(), record.title);
    questlistitem::setVisible(
        {_nodeQuest.get(), _nodeMainStory.get(), _nodeEventStory.get(), _ccbNew.get(), _nodeStory.get()},
        false);
    setNodeVisible("node_rela", true);
    setNodeVisible("node_mask", false);
    setNodeVisible("node_key", false);
    setText("txt_notice", "");
    bool open = false;
    // The order of the cases matters. A read story shows its text whatever the flags or the price
    // say. openFlagB counts only while openFlagA is off: with A on, Sub off and B on, the row is
    // still masked with notice 02410.
    if (record.isRead) {
        questlistitem::setVisible(_nodeMainStory.get(), true);
        questlistitem::setText(_txtStory.get(), record.subtitle);
    } else if (record.openFlagA && record.openFlagSub) {
        questlistitem::setVisible(_ccbNew.get(), true);
        // A story with a price shows the price and stays unopened, so neither the quest nor the
        // story body appears; without a price it opens at once.
        if (record.storyExpendId != 0)
            showKeyText();
        else
            open = true;
    } else if (record.openFlagA) {
        setNodeVisible("node_mask", true);
        setText("txt_notice", lang("02410"));
    } else if (record.openFlagB) {
        questlistitem::setVisible(_ccbNew.get(), true);
        if (record.storyExpendId != 0)
            showKeyText();
        else
            open = true;
    } else if (record.storyExpendId != 0) {
        // Closed and priced: the key node shows under the mask, with its text blanked so that no
        // price of a former row remains.
        setNodeVisible("node_key", true);
        setNodeVisible("node_mask", true);
        setText("txt_key", "");
    } else {
        setNodeVisible("node_mask", true);
    }
    if (open) {
        // dispQuestInfo fills the whole cell for a plain quest, so the relation, select, mask and
        // key nodes are set again after it. Moving those lines before the call would leave them to
        // the quest fill.
        if (record.dispType == CellQuestStory::DISP_CORRELATIVE_QUEST) {
            dispQuestInfo();
            setNodeVisible("node_rela", true);
            setNodeVisible("node_select", true);
            setNodeVisible("node_mask", false);
            setNodeVisible("node_key", false);
        } else {
            questlistitem::setVisible(_nodeStory.get(), true);
        }
    }
    // Has to follow the opening step, since it hides the select node which that step may have
    // shown. The counter is made of two numbers: rootOrTotalSeqNo 2 and rootSeqNo 5 give "2-5".
    if (record.partnerCardId != 0) {
        questlistitem::setText(_txtStoryCount.get(),
                               PelmoraFormat::format("%d-%d", record.rootOrTotalSeqNo, record.rootSeqNo));
        questlistitem::setVisible(_nodeStoryCount.get(), true);
        setNodeVisible("node_select", false);
        setBackIconImg(kFrameFree, PelmoraResourceUtil::getCardImagePath(record.partnerCardId, 1));
    } else {
        setBackIconImg(kFrameFree, record.imageId);
    }
}

// Works like the correlative mode, with a level requirement in place of a price.
void QuestListItem::dispPrinceDetailStoryInfo() {
    const bool love = isLoveStory(record);
    setBackIconImg(love ? kFrameLoveStory : kFrameCardStory,
                   PelmoraResourceUtil::getCardImagePath(record.cardId, 1));
    questlistitem::setVisible(_nodeHeart.get(), love);
    setNodeScale("_img_quest_icon", 0.9f, 0.9f);
    questlistitem::setVisible(_nodeLv.get(), false);
    questlistitem::setVisible(_nodeChapter.get(), false);
    questlistitem::setVisible(_nodeStoryCount.get(), true);
    questlistitem::setEnabled(_itemInfoButton.get(), false);
    questlistitem::setText(_txtQuestNameLabel.get(), record.title);
    questlistitem::setVisible(
        {_nodeQuest.get(), _nodeMainStory.get(), _nodeEventStory.get(), _ccbNew.get(), _nodeStory.get()},
        false);
    setNodeVisible("node_rela", true);
    for (const char* name : {"node_mask", "node_key", "node_select"})
        setNodeVisible(name, false);
    setText("txt_notice", "");
    // Masks the row and names the level it needs: requiredLevel 20 puts 20 into text 02412 for a
    // love story, or 02413 for another one.
    auto levelNotice = [this, love] {
        questlistitem::setVisible(_nodeLv.get(), false);
        setNodeVisible("node_mask", true);
        setText("txt_notice", PelmoraFormat::format(lang(love ? "02412" : "02413"), record.requiredLevel));
    };
    bool open = false;
    // Taken together, the cases for an unread story come to this: a nonzero requiredLevel gives
    // the level notice whatever the flags are. With level 0, either flag opens the row, and with
    // both off it is masked with a general notice.
    if (record.isRead) {
        questlistitem::setVisible(_nodeMainStory.get(), true);
        questlistitem::setText(_txtStory.get(), record.subtitle);
    } else if (record.openFlagA) {
        if (record.requiredLevel == 0)
            open = true;
        else
            levelNotice();
    } else if (!record.openFlagB) {
        questlistitem::setVisible(_nodeLv.get(), false);
        setNodeVisible("node_mask", true);
        if (record.requiredLevel == 0)
            setText("txt_notice", lang(love ? "02418" : "02419"));
        else
            levelNotice();
    } else if (record.requiredLevel != 0) {
        levelNotice();
    } else {
        open = true;
    }
    if (open) {
        // An opened row is either a playable quest or a story with its subtitle; the record
        // decides which.
        if (record.isQuestDisp) {
            dispPrinceDetailSubQuestInfo();
        } else {
            questlistitem::setVisible(_nodeStory.get(), true);
            questlistitem::setText(_txtCorrelationStory.get(), record.subtitle);
        }
    }
    // Runs after the quest fill, so the counter set here is the one that stays. Love stories get
    // the same number, color and picture as the others here, unlike in dispCardStoryInfo.
    const MCardStory& story = MCardStoryDao::selectById(record.cardId, record.cardStorySeqNo);
    questlistitem::setText(_txtStoryCount.get(),
                           PelmoraFormat::format(lang("02400"), story.cardStoryTotalSeqNo));
    setLabelTextColor(_txtStoryCount.get(), _color3BMain);
    questlistitem::setImg(_imgStoryCount.get(), kCounter);
}

// For a row that has just been found open. The nodes are set after dispQuestInfo so that the
// relation part stays visible and neither mask nor key covers the quest.
void QuestListItem::dispPrinceDetailSubQuestInfo() {
    dispQuestInfo();
    setNodeVisible("node_rela", true);
    setNodeVisible("node_mask", false);
    setNodeVisible("node_key", false);
}
