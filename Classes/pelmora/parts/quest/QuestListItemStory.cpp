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
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/renderer/TextureCache.h"

namespace {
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
bool loads(const std::string& path) {
    return !path.empty() && engine::TextureCache::getInstance()->addImage(path) != nullptr;
}
// A table's image id under "images/ui/". An empty id names no picture, and one that would
// leave the folder is refused (unsafe input): either shows the fallback icon.
std::string uiImage(const std::string& id) {
    const std::string path = id.empty() ? std::string() : resourcenames::join(kUiDir, id);
    return path.empty() ? std::string(kFallbackIcon) : path;
}
bool isLoveStory(const CellQuestStory& r) {
    return MCardStoryDao::selectById(r.cardId, r.cardStorySeqNo).cardStorySubType == kLoveStorySubType;
}
} // namespace

void QuestListItem::setBackIconImg(const std::string& frame, const std::string& icon) {
    if (!frame.empty()) setImg("_img_bk", frame);
    if (!icon.empty()) setImg("_img_quest_icon", loads(icon) ? icon : std::string(kFallbackIcon));
}

void QuestListItem::dispCardStoryInfo() {
    const bool love = isLoveStory(record);
    setImg("_img_bk", love ? kFrameLoveStory : kFrameCardStory);
    setNodeVisible("node_heart", love);
    setImg("_img_quest_icon", PelmoraResourceUtil::getCardImagePath(record.cardId, 1));
    setNodeScale("_img_quest_icon", 0.9f, 0.9f);
    setNodeVisible("node_lv", false);
    setNodeVisible("node_chapter", false);
    setNodeVisible("node_storyCount", true);
    if (love) {
        setText("_txt_storyCount", lang("02398"));
        setTextColor("_txt_storyCount", kWhite);
        if (loads(kCounterLove)) setImg("_img_storyCount", kCounterLove);
    } else {
        const MCardStory& story = MCardStoryDao::selectById(record.cardId, record.cardStorySeqNo);
        if (CardStoryLogic::isLastCardStory(record.cardId, record.cardStorySeqNo))
            setText("_txt_storyCount", lang("02399"));
        else
            setText("_txt_storyCount", PelmoraFormat::format(lang("02400"), story.cardStoryTotalSeqNo));
        setTextColor("_txt_storyCount", _color3BMain);
        if (loads(kCounter)) setImg("_img_storyCount", kCounter);
    }
    setNodeVisible("_img_dropitem", false);
    dispStoryInfo();
}

void QuestListItem::dispStoryInfo() {
    setText("_txtQuestNameLabel", record.title);
    setText("txt_correlation_story", record.subtitle);
    for (const char* name :
         {"node_quest", "ccb_new", "ccb_attribute", "node_mainStory", "node_eventStory", "node_rela"})
        setNodeVisible(name, false);
    setNodeVisible("node_story", true);
    setText("_txt_lvValue", std::to_string(record.levelValue));
    setNodeVisible("ccb_new", !record.isRead);
    relatedStoryId = record.storyId;
    userCardId = record.userCardId;
    questId = 0;
    displayedCost = 0;
}

void QuestListItem::dispMainStoryInfo() {
    setBackIconImg(kFrameMain, uiImage(record.imageId));
    setNodeVisible("node_lv", false);
    setNodeVisible("node_storyCount", false);
    setNodeVisible("node_chapter", true);
    setBtnEnable("_itemInfoButton", false);
    setText("_txtQuestNameLabel", record.rootSeqNo < 1
                                      ? record.title
                                      : PelmoraFormat::format(lang("02408"), record.rootSeqNo, record.title));
    setText("_txt_story", record.subtitle);
    setNodeVisible("node_mainStory", true);
    for (const char* name : {"node_quest", "node_story", "node_eventStory", "ccb_new", "node_rela"})
        setNodeVisible(name, false);
    setChapterLabel();
}

void QuestListItem::eventStoryCommon() {
    setBackIconImg(kFrameEvent, uiImage(record.imageId));
    setNodeVisible("node_lv", false);
    setNodeVisible("node_storyCount", false);
    setBtnEnable("_itemInfoButton", false);
    setText("_txtQuestNameLabel", record.title);
    setText("_txt_event", record.subtitle);
    setNodeVisible("node_eventStory", true);
    for (const char* name :
         {"node_quest", "node_story", "node_mainStory", "node_chapter", "ccb_new", "node_rela"})
        setNodeVisible(name, false);
}

void QuestListItem::dispEventStoryInfo() {
    eventStoryCommon();
    setChapterLabel();
}

void QuestListItem::dispAreaStoryInfo() {
    eventStoryCommon();
}

void QuestListItem::dispOneDayPrinceStoryInfo() {
    eventStoryCommon();
    setNodeVisible("_txt_chapValue", false);
}

void QuestListItem::dispFreeQuestStoryInfo() {
    setBackIconImg(kFrameFree, uiImage(record.imageId));
    for (const char* name : {"node_lv", "node_storyCount", "node_chapter"})
        setNodeVisible(name, false);
    setBtnEnable("_itemInfoButton", false);
    setText("_txtQuestNameLabel", record.title);
    for (const char* name :
         {"node_quest", "node_story", "node_mainStory", "node_eventStory", "ccb_new", "node_rela"})
        setNodeVisible(name, false);
}

void QuestListItem::dispMemoryStoryInfo() {
    relatedStoryId = record.storyId;
    memoryPieceRef = record.memoryPieceId;
    setBackIconImg(kFrameEvent, PelmoraResourceUtil::getMemopiImagePath(record.memoryPieceId, 0));
    convertMaskNode("clip_mask_node", "_img_quest_icon", 0.01f);
    setNodeScale("_img_quest_icon", 0.9f, 0.9f);
    setText("_txtQuestNameLabel", record.title);
    setNodeVisible("node_story", true);
    setText("txt_correlation_story", record.subtitle);
    for (const char* name : {"node_lv", "node_storyCount", "node_chapter"})
        setNodeVisible(name, false);
    setBtnEnable("_itemInfoButton", false);
    for (const char* name : {"node_quest", "node_mainStory", "node_eventStory"})
        setNodeVisible(name, false);
    setNodeVisible("ccb_new", true);
    for (const char* name : {"node_rela", "node_special", "node_restriction", "node_time", "node_limit",
                             "node_bonus", "node_grayout"})
        setNodeVisible(name, false);
}

void QuestListItem::dispSideStoryInfo() {
    dispQuestInfo();
    std::string icon = kSideIcon;
    if (!record.imageId.empty() && loads(uiImage(record.imageId))) icon = uiImage(record.imageId);
    setBackIconImg(kFrameMain, icon);
    setNodeVisible("node_lv", false);
    setNodeVisible("node_storyCount", false);
    setNodeVisible("node_chapter", true);
    setChapterLabel();
    setBtnEnable("_itemInfoButton", false);
}

void QuestListItem::dispStoryOnlyInfo() {
    // The row's quest is the group's first in table order (by quest id), not by sequence.
    MQuest first;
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
    setNodeVisible("node_lv", false);
    setNodeVisible("node_storyCount", false);
    setBtnEnable("_itemInfoButton", false);
    setText("_txtQuestNameLabel", record.questGroupName);
    const bool chapter = record.questGroupType == 17;
    setNodeVisible("node_chapter", chapter);
    setNodeVisible("_txt_chapValue", chapter);
    if (chapter) setChapterLabel();
    setNodeVisible("node_quest", true);
    for (const char* name : {"_txtEnemyLvLabel", "_txtHpLabel", "txt_hp", "txt_lv", "ccb_attribute",
                             "node_mainStory", "node_eventStory", "node_rela"})
        setNodeVisible(name, false);
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    const bool unplayed = !TQuestStatusDao::isById(account, first.questId) ||
                          TQuestStatusDao::selectById(account, first.questId).playStatus == 0;
    setNodeVisible("ccb_new",
                   MQuestGroupDao::selectById(record.questGroupId).clearRewardLotteryId != 0 && unplayed);
    setNodeVisible("node_story", true);
    setClearRewardIcom();
    if (!record.remainTimeText.empty()) {
        setNodeVisible("node_time", true);
        setNodeVisible("img_time_act", true);
        setNodeVisible("img_time_sudden", false);
        setNodeVisible("img_time_norm", false);
        setText("txt_time", record.remainTimeText);
    }
}

void QuestListItem::showKeyText() {
    setNodeVisible("node_key", true);
    // An item outside its validity dates counts as no item; the count is still shown.
    const MStoryExpend& expend = MStoryExpendDao::selectById(record.storyExpendId);
    const MItem& item = MItemDao::selectById(expend.expendId);
    const bool undated = item.validStartDate.empty() && item.validEndDate.empty();
    const bool valid = undated || DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                                            item.validStartDate, item.validEndDate);
    setText("txt_key",
            PelmoraFormat::format(lang("02409"), valid ? item.itemName : std::string(), expend.expendCount));
}

void QuestListItem::dispCorrelativeStoryInfo() {
    for (const char* name : {"node_lv", "node_storyCount", "node_chapter"})
        setNodeVisible(name, false);
    setBtnEnable("_itemInfoButton", false);
    setNodeScale("_img_quest_icon", 0.9f, 0.9f);
    setText("_txtQuestNameLabel", record.title);
    for (const char* name : {"node_quest", "node_mainStory", "node_eventStory", "ccb_new", "node_story"})
        setNodeVisible(name, false);
    setNodeVisible("node_rela", true);
    setNodeVisible("node_mask", false);
    setNodeVisible("node_key", false);
    setText("txt_notice", "");
    bool open = false;
    if (record.isRead) {
        setNodeVisible("node_mainStory", true);
        setText("_txt_story", record.subtitle);
    } else if (record.openFlagA && record.openFlagSub) {
        setNodeVisible("ccb_new", true);
        if (record.storyExpendId != 0)
            showKeyText();
        else
            open = true;
    } else if (record.openFlagA) {
        setNodeVisible("node_mask", true);
        setText("txt_notice", lang("02410"));
    } else if (record.openFlagB) {
        setNodeVisible("ccb_new", true);
        if (record.storyExpendId != 0)
            showKeyText();
        else
            open = true;
    } else if (record.storyExpendId != 0) {
        setNodeVisible("node_key", true);
        setNodeVisible("node_mask", true);
        setText("txt_key", "");
    } else {
        setNodeVisible("node_mask", true);
    }
    if (open) {
        if (record.dispType == CellQuestStory::DISP_CORRELATIVE_QUEST) {
            dispQuestInfo();
            setNodeVisible("node_rela", true);
            setNodeVisible("node_select", true);
            setNodeVisible("node_mask", false);
            setNodeVisible("node_key", false);
        } else {
            setNodeVisible("node_story", true);
        }
    }
    if (record.partnerCardId != 0) {
        setText("_txt_storyCount", PelmoraFormat::format("%d-%d", record.rootOrTotalSeqNo, record.rootSeqNo));
        setNodeVisible("node_storyCount", true);
        setNodeVisible("node_select", false);
        setBackIconImg(kFrameFree, PelmoraResourceUtil::getCardImagePath(record.partnerCardId, 1));
    } else {
        setBackIconImg(kFrameFree, record.imageId);
    }
}

void QuestListItem::dispPrinceDetailStoryInfo() {
    const bool love = isLoveStory(record);
    setBackIconImg(love ? kFrameLoveStory : kFrameCardStory,
                   PelmoraResourceUtil::getCardImagePath(record.cardId, 1));
    setNodeVisible("node_heart", love);
    setNodeScale("_img_quest_icon", 0.9f, 0.9f);
    setNodeVisible("node_lv", false);
    setNodeVisible("node_chapter", false);
    setNodeVisible("node_storyCount", true);
    setBtnEnable("_itemInfoButton", false);
    setText("_txtQuestNameLabel", record.title);
    for (const char* name : {"node_quest", "node_mainStory", "node_eventStory", "ccb_new", "node_story"})
        setNodeVisible(name, false);
    setNodeVisible("node_rela", true);
    for (const char* name : {"node_mask", "node_key", "node_select"})
        setNodeVisible(name, false);
    setText("txt_notice", "");
    auto levelNotice = [this, love] {
        setNodeVisible("node_lv", false);
        setNodeVisible("node_mask", true);
        setText("txt_notice", PelmoraFormat::format(lang(love ? "02412" : "02413"), record.requiredLevel));
    };
    bool open = false;
    if (record.isRead) {
        setNodeVisible("node_mainStory", true);
        setText("_txt_story", record.subtitle);
    } else if (record.openFlagA) {
        if (record.requiredLevel == 0)
            open = true;
        else
            levelNotice();
    } else if (!record.openFlagB) {
        setNodeVisible("node_lv", false);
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
        if (record.isQuestDisp) {
            dispPrinceDetailSubQuestInfo();
        } else {
            setNodeVisible("node_story", true);
            setText("txt_correlation_story", record.subtitle);
        }
    }
    const MCardStory& story = MCardStoryDao::selectById(record.cardId, record.cardStorySeqNo);
    setText("_txt_storyCount", PelmoraFormat::format(lang("02400"), story.cardStoryTotalSeqNo));
    setTextColor("_txt_storyCount", _color3BMain);
    setImg("_img_storyCount", kCounter);
}

void QuestListItem::dispPrinceDetailSubQuestInfo() {
    dispQuestInfo();
    setNodeVisible("node_rela", true);
    setNodeVisible("node_mask", false);
    setNodeVisible("node_key", false);
}
