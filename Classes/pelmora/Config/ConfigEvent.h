/*
 * Holds the current event as one shared object that requests, replies and screens all work on. The
 * event id, and any change of partner, are set first; putBack turns them into a request and setup
 * replaces the stored state with the answer. Battle results and puzzle data can also come in
 * through their own entry points, between event tops. Screens read through the getters and lower
 * flags or empty lists once they have been dealt with. The state is in memory only, apart from the
 * items, stills and story rows written by the battle and puzzle paths.
 */
#pragma once
// The event the player is looking at, as the server last reported it: the event top's reply
// ("event/disp/top", and the ranking event's "rankingevent/disp/top"), the last event
// battle's result and the puzzle still's state. Also names and pictures reward triples.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/HowToInformation.h"
#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Value.h"

// One object serves all event screens, so a reply handled for one of them changes what the others
// read next.
class ConfigEvent : public ConfigBase {
public:
    // A change of the escort partner carried by the next event top request.
    enum ReleaseFlg : int { kReleaseNone = 0, kReleaseSet = 1, kReleaseRelease = 2 };

    // Creates the object on the first call; references obtained from its getters must not be kept
    // past destroyInstance.
    static ConfigEvent* getInstance();
    static void destroyInstance();

    // Not a plain read: it resets releaseFlg, so call it once for each request.
    engine::ValueMap putBack() override;
    // Needs the result code of this request to be in place already, since a code other than 0
    // makes it ignore the reply.
    void setup(const engine::ValueMap& reply) override;

    // Most getters hand out a reference to the live field, which changes with the next setup or
    // clearList. Copy the value if it must outlast that.
    virtual const int& getMyRanking() const { return myRanking; }
    virtual const int& getEventStatus() const { return eventStatus; }
    virtual const std::int64_t& getBeforeStoryId() const { return beforeStoryId; }
    virtual const std::int64_t& getAfterStoryId() const { return afterStoryId; }
    virtual const engine::ValueMap& getNextPointRewardDto() const { return nextPointRewardDto; }
    virtual const engine::ValueMap& getEventStoryPointReward() const { return eventStoryPointReward; }
    virtual const std::string& getEventPeriod() const { return eventPeriod; }
    virtual const std::string& getBonusEffect() const { return bonusEffect; }
    virtual const std::string& getSummaryfixPeriod() const { return summaryfixPeriod; }
    virtual std::int64_t getEventId() const { return eventId; }
    // To be set before the request is built; the reply then clears the id and fills it again from
    // its own eventId.
    virtual void setEventId(std::int64_t id) { eventId = id; }
    virtual const engine::ValueMap& getEventQuestBattleResDto() const { return eventQuestBattleResDto; }
    virtual const engine::ValueVector& getRewardResultDtoList() const { return rewardResultDtoList; }
    virtual const int& getPlanEventType() const { return planEventType; }
    virtual const int& getinformationId() const { return informationId; }
    virtual const int& getPrinceInformationId() const { return princeInformationId; }
    virtual const bool& getAddRewardFlg() const { return addRewardFlg; }
    virtual const bool& getJoinGuildFlg() const { return joinGuildFlg; }
    virtual const int& getGuildRanking() const { return guildRanking; }
    virtual const int& getGuildEventStatus() const { return guildEventStatus; }
    virtual const std::int64_t& getGuildBeforeStoryId() const { return guildBeforeStoryId; }
    virtual const std::int64_t& getGuildAfterStoryId() const { return guildAfterStoryId; }
    virtual const engine::ValueMap& getNextGuildPointRewardDto() const { return nextGuildPointRewardDto; }
    virtual const std::string& getGuildEventPeriod() const { return guildEventPeriod; }
    virtual const std::string& getGuildSumaryFixPeriod() const { return guildSumaryFixPeriod; }
    virtual const engine::ValueVector& getGuildRewardResultDtoList() const {
        return guildRewardResultDtoList;
    }
    virtual const bool& getGuildAddRewardFlg() const { return guildAddRewardFlg; }
    virtual const engine::ValueVector& getGuildPointRewardList() const { return guildPointRewardList; }
    virtual const int& getOneExpendAmount() const { return oneExpendAmount; }
    virtual const int& getRemainGachaConditionCount() const { return remainGachaConditionCount; }
    virtual const std::string& getEventImageId() const { return eventImageId; }
    virtual const engine::ValueVector& getUserItemList() const { return userItemList; }
    virtual const bool& getHasExchangableItem() const { return hasExchangableItem; }
    virtual const engine::ValueMap& getExchangeItemDto() const { return exchangeItemDto; }
    virtual const std::string& getEffectFile() const { return effectFile; }
    virtual const std::string& getFrontEffectFile() const { return frontEffectFile; }
    virtual const bool& getStoryFlg() const { return storyFlg; }
    virtual const engine::ValueMap& getEventEscortStatusDto() const { return eventEscortStatusDto; }
    virtual const engine::ValueMap& getPuzzleEventStillStatusDto() const { return puzzleEventStillStatusDto; }
    virtual const engine::ValueMap& getCoinEventStatusDto() const { return coinEventStatusDto; }
    virtual const engine::ValueVector& getPointRewardList() const { return pointRewardList; }
    virtual const std::string& getLastHalfStartTime() const { return lastHalfStartTime; }
    virtual std::int64_t getEventCardId() const { return eventCardId; }
    // Sent only together with a releaseFlg of kReleaseSet or kReleaseRelease; on its own it stays
    // local and is lost at the next event top.
    virtual void setEventCardId(std::int64_t v) { eventCardId = v; }
    virtual ReleaseFlg getReleaseFlg() const { return releaseFlg; }
    // Applies to the next request body alone, which puts it back to kReleaseNone.
    virtual void setReleaseFlg(ReleaseFlg v) { releaseFlg = v; }
    virtual int getPuzzleEventStillId() const { return puzzleEventStillId; }
    virtual void setPuzzleEventStillId(int v) { puzzleEventStillId = v; }
    virtual bool getHasPuzzleStillCompleted() const { return hasPuzzleStillCompleted; }
    // Callers pass false once the completion has been handled, as no reply does that.
    virtual void setHasPuzzleStillCompleted(bool v) { hasPuzzleStillCompleted = v; }
    // Returns a copy, so the pages can be kept while a new reply rebuilds the list.
    virtual std::vector<HowToInformation> getHowToInfoList() const { return howToInfoList; }
    virtual const engine::ValueVector& getOwnedPiecesVector() const { return ownedPiecesVector; }
    // Replaces the pieces locally, for example after a move on the client; a later puzzle reply
    // with its own pieces overrides them.
    virtual void setOwnedPiecesVector(const engine::ValueVector& v) { ownedPiecesVector = v; }
    virtual const int& getNextObjectNum() const { return nextObjectNum; }
    virtual const std::int64_t& getNextObjectId() const { return nextObjectId; }
    virtual const int& getNextObjectType() const { return nextObjectType; }
    // Jewel-exchange prizes newly open, by "seq"; emptied only by clearList.
    virtual const std::vector<JewelExchangePrize>& getNewPrizeInfoList() const { return newPrizeInfoList; }

    // Lets a screen lower the flag once the reward has been shown. clearList does not touch it, so
    // it would otherwise stay up until a reply carries the key again.
    void setAddRewardFlg(bool v) { addRewardFlg = v; }
    void setGuildAddRewardFlg(bool v) { guildAddRewardFlg = v; }
    void setPlayBeforeStory(bool v) { playBeforeStory = v; }
    bool isPlayBeforeStory() const { return playBeforeStory; }

    // Also run by setup on each successful reply, so values written from outside, such as
    // puzzleMissionProgressAmount, go back to 0 then.
    void clearList();
    // These three empty a single list and leave the rest of the event as it is.
    void clearPointRewardList() { pointRewardList.clear(); }
    void clearGuildPointRewardList() { guildPointRewardList.clear(); }
    void clearOwnedPiecesVector() { ownedPiecesVector.clear(); }

    // The whole reply of a ranking-event battle result (or of an event battle's finish).
    void setupRankingBattleResult(const engine::ValueMap& reply);
    // A reply's "result" map holding "puzzleEventStillStatusDto".
    void setupPuzzleEventStillData(const engine::ValueMap& result);
    // The first reward of each personal, then guild, point-reward step of the last battle.
    void eachPointRewardItem(const std::function<void(engine::ValueMap)>& function) const;
    // Works on the stored battle result, so it has no effect before the first battle. Repeating it
    // is harmless: a story row is set to the same playStatus again.
    void updateStoryReward();
    // Sees the same rewards as updateStoryReward, that is the first of each step, so a story
    // further down a step is not reported.
    bool hasStoryReward() const;

    // A reward triple as text and picture; note the count comes before the id.
    static std::string getItemName(GameObjectType type, long count, long objectId);
    // May return an empty path when neither the type nor the id has a picture.
    static std::string getImageName(GameObjectType type, std::int64_t objectId);

    // Written by the puzzle-mission ranking, read by the quest member screen.
    std::int64_t puzzleMissionProgressAmount = 0;
    // Set to 0 by clearList and by puzzle data that lacks the key.
    int nextReleasePuzzleStillId = 0;
    int getNextReleasePuzzleStillId() const { return nextReleasePuzzleStillId; }

protected:
    // Keeps outside code from making a second object; a derived class can still be built.
    ConfigEvent() = default;

private:
    // Stores the partner in eventCardId and passes the common quest status on to ConfigQuest.
    void readEscort(const engine::ValueMap& escort);

    // Kept sorted by seq after each puzzle reply, with equal numbers in order of arrival.
    std::vector<JewelExchangePrize> newPrizeInfoList;

    int myRanking = 0;
    int eventStatus = 0;
    std::int64_t beforeStoryId = 0;
    std::int64_t afterStoryId = 0;
    engine::ValueMap nextPointRewardDto;
    engine::ValueMap eventStoryPointReward;
    std::string eventPeriod;
    std::string bonusEffect;
    std::string summaryfixPeriod;
    // 0 when no event is loaded; putBack does not check for this and would send "0".
    std::int64_t eventId = 0;
    // Replaced by each successful battle result that is not empty, and left alone by clearList, so
    // the rewards can still be shown after the event top is loaded again.
    engine::ValueMap eventQuestBattleResDto;
    engine::ValueVector rewardResultDtoList;
    // Starts at 1 and is not reset by clearList, so a reply without the key keeps the type last
    // reported.
    int planEventType = 1;
    int informationId = 0;
    int princeInformationId = 0;
    bool addRewardFlg = false;
    bool joinGuildFlg = false;
    int guildRanking = 0;
    int guildEventStatus = 0;
    std::int64_t guildBeforeStoryId = 0;
    std::int64_t guildAfterStoryId = 0;
    engine::ValueMap nextGuildPointRewardDto;
    std::string guildEventPeriod;
    std::string guildSumaryFixPeriod;
    engine::ValueVector guildRewardResultDtoList;
    bool guildAddRewardFlg = false;
    engine::ValueVector guildPointRewardList;
    int oneExpendAmount = 0;
    int remainGachaConditionCount = 0;
    std::string eventImageId;
    engine::ValueVector userItemList;
    bool hasExchangableItem = false;
    engine::ValueMap exchangeItemDto;
    std::string effectFile;
    std::string frontEffectFile;
    bool storyFlg = false;
    // The escort part as received; the partner picked from it is held in eventCardId.
    engine::ValueMap eventEscortStatusDto;
    engine::ValueMap puzzleEventStillStatusDto;
    engine::ValueMap coinEventStatusDto;
    engine::ValueVector pointRewardList;
    std::string lastHalfStartTime;
    // 0 means no partner. Both a reply and the setter write here, and the last one wins.
    std::int64_t eventCardId = 0;
    ReleaseFlg releaseFlg = kReleaseNone;
    int puzzleEventStillId = 0;
    bool hasPuzzleStillCompleted = false;
    // Rebuilt and sorted by seq whenever puzzle data arrives; not emptied by clearList.
    std::vector<HowToInformation> howToInfoList;
    engine::ValueVector ownedPiecesVector;
    int nextObjectNum = 0;
    std::int64_t nextObjectId = 0;
    int nextObjectType = 0;
    // Written by its setter alone: neither replies nor clearList change it, so the caller that
    // sets it must also take it back.
    bool playBeforeStory = false;
};
