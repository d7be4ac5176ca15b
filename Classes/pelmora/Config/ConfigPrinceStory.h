#pragma once
// The story archive's state kept for the run: the searches of the prince-to-prince story
// list and of the story reader's prince choice, and the request that unlocks a story with
// its key items or with coins ("story/item/usekeyitem").
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroup.h"
#include "Classes/pelmora/data/story/TStoryStatus.h"
#include "Classes/pelmora/logic/CorrelativeStoryLogic.h"
#include "Classes/pelmora/logic/SearchParameter.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPrinceStory : public ConfigBase {
public:
    static ConfigPrinceStory* getInstance();
    static void destroyInstance();
    ~ConfigPrinceStory() override = default;

    // Every kept search back to no conditions and the first page, and no general story kind.
    void clearParam();
    // Only the reader's prince choice search; the reader clears it after a choice.
    void clearStoryPrinceChoiceParam() { _searchParamStoryPrinceChoice.reset(); }

    // Spends key items or coins: sent once, never again by itself.
    void sendUseKeyItem();

    engine::ValueMap putBack() override;
    // The key use's reply: the paid story's row, the item's and the coins' new counts.
    void setup(const engine::ValueMap& reply) override;

    // A new prince-to-prince story: its group and the story, whose correlationGroupSeqNo
    // holds its 1-based place among the group's stories.
    using CorrelativeStory = CorrelativeStoryLogic::CorrelativeStory;
    // Rebuilds the list: the first unread story of each group released now whose key prince
    // the player has met.
    void createNewCorrelativeStoryData();
    const std::vector<CorrelativeStory>& getNewCorrelativeStoryList() const {
        return _newCorrelativeStoryList;
    }
    // The relation story groups released now, by list number (equal ones by group id); filled
    // once, while empty. The lists and the detail screen share it through the data index.
    void createCorrelativeStoryData();
    // The kinds of story; the general story list shows the one-day prince or the area ones.
    // Fixed int: a menu asked for a type it does not have shows no name.
    enum StoryType : int {
        STORY_TYPE_MAIN = 0,
        STORY_TYPE_PRINCE = 1,
        STORY_TYPE_MEMOPI = 2,
        STORY_TYPE_CORRELATIVE = 3,
        STORY_TYPE_SIDE = 4,
        STORY_TYPE_EVENT = 5,
        STORY_TYPE_ONEDAY_PRINCE = 6,
        STORY_TYPE_AREA = 7,
        STORY_TYPE_SITUATION = 8,
    };
    void setGeneralStoryType(int type) { _generalStoryType = type; }
    int getGeneralStoryType() const { return _generalStoryType; }

    // A chapter: quest groups whose first carries the chapter's quest root.
    using QuestGroupChapter = std::vector<MQuestGroup>;
    // The main story: one chapter per main quest root, built once while empty.
    void createMainStoryData();
    // The first chapter's three entries; the later two carry the titles of its stories.
    static QuestGroupChapter createFirstChapterGroupList();
    // Rebuilt on every call: per main root (by root id), its free quest groups, respectively
    // area quest groups, whose first quest has a story; one chapter per root, empty or not.
    void createFreeQuestStoryData();
    void createMainAreaStoryData();
    // Rebuilt on every call: per side-story root, its readable groups.
    void createSideStoryData();
    // Rebuilt on every call: one chapter per area group, in the order of each group's first
    // area; its area quest groups by area, then by group id.
    void createAreaStoryData();
    // Rebuilt on every call: the one-day prince quest groups by group id.
    void createOnedayPrinceStoryData();

    // A read story: its quest and the player's status row of it.
    using ReadStory = std::pair<std::int64_t, TStoryStatus>;
    // One list per group with read stories: per quest in play order, its before-story, then
    // its after-story, when read.
    std::vector<std::vector<ReadStory>> getOnedayPrinceStoryList();
    // The same for the groups of area chapter `index`; an index past the chapters gives none.
    std::vector<std::vector<ReadStory>> getAreaPrinceStoryList(int index);

    // The story is played through a linked quest group.
    static bool isCorrelativeSubQuest(std::int64_t storyId);
    // Every quest of the linked group cleared (a group without quests too), else false with
    // the first open quest in firstOpenQuest; a story without a group: its own read status.
    static bool isCorrelativeStoryClear(std::int64_t storyId, MQuest& firstOpenQuest);
    static MQuest getFirstCorrelativeQuestData(std::int64_t storyId);

    // The kept state, one accessor per field. The prince picked on the story pages, and the
    // card and user card whose episodes the card story list shows (a user card of 0 or less:
    // none); the story item to use, kept until the next unlock sets it again. No builder
    // fills the event and situation story lists; the screens that read them find them empty.
    virtual std::int64_t getDataindex() const { return _dataIndex; }
    virtual void setDataindex(std::int64_t index) { _dataIndex = index; }
    virtual std::int64_t getOriginalCardId() const { return _originalCardId; }
    virtual void setOriginalCardId(std::int64_t cardId) { _originalCardId = cardId; }
    virtual std::int64_t getSelectCardId() const { return _selectCardId; }
    virtual void setSelectCardId(std::int64_t cardId) { _selectCardId = cardId; }
    virtual std::int64_t getSelectUserCardId() const { return _selectUserCardId; }
    virtual void setSelectUserCardId(std::int64_t userCardId) { _selectUserCardId = userCardId; }
    virtual SearchParameter getSearchParamGallery() const { return _searchParamGallery; }
    virtual void setSearchParamGallery(const SearchParameter& p) { _searchParamGallery = p; }
    virtual SearchParameter getSearchParamPrince() const { return _searchParamPrince; }
    virtual void setSearchParamPrince(const SearchParameter& p) { _searchParamPrince = p; }
    virtual SearchParameter getSearchParamStoryPrinceChoice() const { return _searchParamStoryPrinceChoice; }
    virtual void setSearchParamStoryPrinceChoice(const SearchParameter& p) {
        _searchParamStoryPrinceChoice = p;
    }
    virtual const std::vector<QuestGroupChapter>& getMQuestGroupListMain() const { return _mainList; }
    virtual const std::vector<MCorrelationStoryGroup>& getMCorrelationStoryGroupList() const {
        return _groupList;
    }
    virtual const std::vector<QuestGroupChapter>& getMQuestGroupListEvent() const { return _eventList; }
    virtual const std::vector<QuestGroupChapter>& getMQuestGroupListSideStory() const { return _sideList; }
    virtual const std::vector<QuestGroupChapter>& getMQuestGroupListAreaStory() const { return _areaList; }
    virtual const QuestGroupChapter& getMQuestGroupListOnedayPrinceStory() const { return _onedayList; }
    virtual const QuestGroupChapter& getMQuestGroupListSituationStory() const { return _situationList; }
    virtual const std::vector<QuestGroupChapter>& getMQuestGroupListFreeWithStory() const {
        return _freeList;
    }
    virtual const std::vector<QuestGroupChapter>& getMQuestGroupListMainAreaStory() const {
        return _mainAreaList;
    }
    virtual std::int64_t getUserCardId() const { return _userCardId; }
    virtual void setUserCardId(std::int64_t userCardId) { _userCardId = userCardId; }
    virtual std::int64_t getStoryId() const { return _storyId; }
    virtual void setStoryId(long storyId) { _storyId = storyId; }
    virtual int getGameObjectType() const { return _gameObjectType; }
    virtual void setGameObjectType(int type) { _gameObjectType = type; }
    virtual std::int64_t getItemId() const { return _itemId; }
    virtual void setItemId(long itemId) { _itemId = itemId; }
    virtual int getUseCount() const { return _useCount; }
    virtual void setUseCount(int count) { _useCount = count; }

private:
    ConfigPrinceStory();
    std::vector<CorrelativeStory> _newCorrelativeStoryList;
    int _generalStoryType = 0;
    std::int64_t _dataIndex = 0;
    std::int64_t _originalCardId = 0;
    std::int64_t _selectCardId = 0;
    std::int64_t _selectUserCardId = 0;
    SearchParameter _searchParamGallery;
    SearchParameter _searchParamPrince;
    SearchParameter _searchParamStoryPrinceChoice;
    std::vector<QuestGroupChapter> _mainList;
    std::vector<MCorrelationStoryGroup> _groupList;
    std::vector<QuestGroupChapter> _eventList;
    std::vector<QuestGroupChapter> _sideList;
    std::vector<QuestGroupChapter> _areaList;
    QuestGroupChapter _onedayList;
    QuestGroupChapter _situationList;
    std::vector<QuestGroupChapter> _freeList;
    std::vector<QuestGroupChapter> _mainAreaList;
    std::int64_t _userCardId = 0;
    std::int64_t _storyId = 0;
    int _gameObjectType = 0;
    std::int64_t _itemId = 0;
    int _useCount = 0;
};
