#pragma once
// The value record behind one row of the quest and story lists; the row's cell reads
// nothing but this record and the tables it names.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTerm.h"
#include "Classes/pelmora/logic/RepetitionTicketLogic.h"

class MCardStory;
class MQuest;
class MQuestGroup;
class MStory;
class TUserCardStoryStatusInfo;

class CellQuestStory {
public:
    enum DispType : int {
        DISP_QUEST = 0,
        DISP_CARD_STORY = 1,
        DISP_STORY_QUEST = 2,
        DISP_FREE_QUEST = 3,
        DISP_MAIN_STORY = 4,
        DISP_EVENT_STORY = 5,
        DISP_CORRELATIVE_STORY = 6,
        DISP_CORRELATIVE_QUEST = 7,
        DISP_INVALID = 8,
        DISP_PRINCE_DETAIL_STORY = 9,
        DISP_SIDE_STORY = 11,
        DISP_AREA_STORY = 12,
        DISP_ONEDAY_PRINCE_STORY = 13,
        DISP_STORY_ONLY = 14,
        DISP_FREE_QUEST_STORY = 15,
        DISP_MEMORY_STORY = 16,
    };

    static CellQuestStory mQuestToCell(const MQuestGroup& group);
    // A card story episode read as a story.
    static CellQuestStory mStoryToCell(const MStory& story, const TUserCardStoryStatusInfo& status,
                                       const MCardStory& cardStory);
    // A card story episode played as a quest group; no remaining time and no play limit.
    static CellQuestStory mStoryQuestToCell(const TUserCardStoryStatusInfo& status, const MQuestGroup& group,
                                            const MCardStory& cardStory);
    static int dicideDispType(QuestGroupType type);
    bool isNew() const;

    int dispType = DISP_QUEST;
    std::int64_t questGroupId = 0;
    std::int64_t spareId = 0;
    std::int64_t areaId = 0;
    // Quest rows: a value of the quest root; new-story rows: the story's total sequence number.
    int rootOrTotalSeqNo = 0;
    int rootSeqNo = 0;
    std::int64_t planEventId = 0;
    std::string questGroupName;
    int questGroupType = 0;
    int joinConditionType = 0;
    std::string monsterLevel;
    int playCost = 0;
    std::string imageId;
    int seqNo = 0;
    std::string playableStartDate;
    std::string spareText;
    int spareValue = 0;
    std::int64_t spareRef = 0;
    int replayFlg = 0;
    std::string remainTimeText;
    std::function<std::string()> remainTimeProvider;
    std::int64_t storyId = 0;
    std::int64_t firstTextUnitId = 0;
    std::int64_t partnerCardId = 0;
    int storyType = 0;
    std::string title;
    std::string subtitle;
    std::string storySubtitle;
    std::string note;
    // The prince story rows: the story's summary, shown once the row is open.
    std::string outlineText;
    int storyExpendId = 0;
    bool isReadable = false;
    int requiredLevel = 0;
    bool openFlagSub = false;
    bool openFlagA = false; // isFirst: the first row of its list, or story 1 of a card that can evolve
    bool openFlagB = false;
    bool isRead = false;
    bool hasBalance = false; // the row shows the card's sun and moon balance
    // The episode before this row was read, so a qualifying card may open it as a new story.
    bool isNewStoryAllowed = false;
    bool isQuestDisp = false; // the row shows its first uncleared quest
    int cardStorySeqNo = 0;
    int compType = 0;
    bool thumbnailLit = false; // the detail cell's thumbnail in full colour: the player has owned the card
    int storyValue = 0;
    std::int64_t statusUpdateTime = 0;
    std::int64_t memoryPieceId = 0;
    std::int64_t storyValue2 = 0;
    std::string sortText;
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int levelValue = 0;
    // Balance points may be shown: off on the rows of a double form; the one flag that starts set.
    bool storyFlagC = true;
    bool isReadBack = false; // the reply's "isReadBackFlg": the story is held back from reading
    bool hasAdditionalReward = false;
    std::vector<MQuestGroupBonusEffectTerm> bonusEffects;
    std::int64_t limitValue = 0;
    bool isDisabled = false;
    int remainingPlays = 0;
    bool hasPlayLimit = false;
};

// The order of the quests of a group.
bool Ascending(const MQuest& a, const MQuest& b);
// The quests of a group in that order.
std::vector<MQuest> questsOfGroupAscending(std::int64_t questGroupId);
