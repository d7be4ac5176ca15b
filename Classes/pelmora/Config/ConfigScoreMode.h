/*
 * Splits the score mode into one long-lived state object and four small requests. The orb refill
 * and orb gift requests pass their replies to the shared ConfigScoreMode, while the other two send
 * an id and ignore the answer. A profile reply replaces the lists, whereas partial replies merge
 * into the profile and patch ranking rows in place, so a profile should be loaded before partial
 * replies have rows to change.
 */
#pragma once
// The player's state in the score mode: the score-mode profile, the friend and guild
// rankings with their orb-gift state, the daily and weekly missions, title rewards, the
// stages on offer and, for the daily-theme challenge, the personal ranking of ten scores.
// Filled by its own request's reply (setup) and by replies of other requests (update,
// update_Friends_Guild).
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

// Use it through getInstance, as the small requests write to that object. The data fields are
// public as well as having getters, and replies write to the fields directly.
class ConfigScoreMode : public ConfigBase {
public:
    enum ScoreModeType : int { SCORE_MODE_NONE = 0 };

    static ConfigScoreMode* getInstance();
    static void destroyInstance();

    // The profile request sends no parameters.
    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;
    // resultCode: that of the request the reply came on (a refused gift is 87); -1 takes
    // this object's own.
    void update(const engine::ValueMap& reply, int resultCode = -1);
    // Serves gifts sent to many players: the rows of all accounts in targetAccountIds stop being
    // sendable. It takes no result code, so it does not mark a refusal the way update does.
    void update_Friends_Guild(const engine::ValueMap& reply);
    // setup calls this before it reads a new profile; amounts and flags are outside its reach.
    void clearList();
    // A reply-shaped map for the battle resume data; setup reads it back.
    engine::ValueMap putBackAll() const;

    // The high scores of the stage the quest in play holds.
    static std::int64_t getWeekHighScore();
    static std::int64_t getTotalHighScore();
    static void setWeekHighScore(std::int64_t score);
    static void setTotalHighScore(std::int64_t score);
    static std::string getScodeModeTitle();
    // Copies title id and title points from user into the stored account row, so user must be up
    // to date first.
    void updateTitleToTAccount();

    // Account fields under the reply's own keys. setup replaces the map when the reply has a user,
    // and partial replies merge into it.
    engine::ValueMap user;
    std::int64_t progressAmount = 0;
    engine::ValueMap presentBox;
    // One map per player, found by accountId. For a personal ranking, setup appends ten score rows
    // to it.
    engine::ValueVector friendRankingList;
    // Also holds the server ranking, when a reply brings serverRankingList and no guild list.
    engine::ValueVector guildRankingList;
    int presentedOrb = 0;
    engine::ValueVector weeklyRewardList;
    engine::ValueMap overlookUser;
    engine::ValueMap myRank;
    // Mission rewards of the profile reply; those in a partial reply go to missionClearRewardList.
    engine::ValueVector missionRewardList;
    // Replaced by each partial reply with a non-empty result, and empty if that reply has no
    // rewards, so take it before the next one is applied.
    engine::ValueVector missionClearRewardList;
    // Changed through its setter: neither the reply methods nor clearList touch it.
    engine::ValueVector missionClearRewardListStart;
    ScoreModeType scoreModeType = SCORE_MODE_NONE;
    engine::ValueVector titleRewardList;
    std::int64_t weeklyProgressAmount = 0;
    // Survives clearList, so the last list received stays until a profile reply brings another.
    engine::ValueVector scoremodeIdList;
    int weeklyMissionId = 0;
    std::string missionText;
    int scoreType = 0; // MissionType
    std::int64_t passingAmount = 0;
    // Keeps its value until a partial reply carries the key again; setup does not reset it.
    bool orbSendDayLimitFlg = false;
    // 0 stands for no rank, as after a failed profile reply or one without a personalRanking.
    int myRanking_Ultimate = 0;
    // The accounts named by the latest batch gift reply; empty when it named none.
    engine::ValueVector targetAccountIds;

    // The getters that return a reference show later replies too: the content changes when the
    // next one is applied, so copy what has to stay.
    virtual const engine::ValueMap& getUser() const { return user; }
    virtual const std::int64_t& getProgressAmount() const { return progressAmount; }
    virtual const engine::ValueMap& getPresentBox() const { return presentBox; }
    virtual const engine::ValueVector& getFriendRankingList() const { return friendRankingList; }
    virtual const engine::ValueVector& getGuildRankingList() const { return guildRankingList; }
    virtual const int& getPresentedOrb() const { return presentedOrb; }
    virtual void setPresentedOrb(const int& v) { presentedOrb = v; }
    virtual const engine::ValueVector& getWeeklyRewardList() const { return weeklyRewardList; }
    virtual const engine::ValueMap& getOverlookUser() const { return overlookUser; }
    virtual const engine::ValueMap& getMyRank() const { return myRank; }
    virtual const engine::ValueVector& getMissionRewardList() const { return missionRewardList; }
    virtual engine::ValueVector getMissionClearRewardList() const { return missionClearRewardList; }
    virtual void setMissionClearRewardList(engine::ValueVector v) { missionClearRewardList = std::move(v); }
    virtual engine::ValueVector getMissionClearRewardListStart() const { return missionClearRewardListStart; }
    virtual void setMissionClearRewardListStart(engine::ValueVector v) {
        missionClearRewardListStart = std::move(v);
    }
    virtual ScoreModeType getScoreModeType() const { return scoreModeType; }
    virtual void setScoreModeType(ScoreModeType v) { scoreModeType = v; }
    virtual const engine::ValueVector& getTitleRewardList() const { return titleRewardList; }
    virtual const std::int64_t& getWeeklyProgressAmount() const { return weeklyProgressAmount; }
    virtual const engine::ValueVector& getScoremodeIdList() const { return scoremodeIdList; }
    virtual const int& getWeeklyMissionId() const { return weeklyMissionId; }
    virtual const std::string& getMissionText() const { return missionText; }
    virtual void setMissionText(const std::string& v) { missionText = v; }
    virtual const int& getScoreType() const { return scoreType; }
    virtual void setScoreType(const int& v) { scoreType = v; }
    virtual const std::int64_t& getPassingAmount() const { return passingAmount; }
    virtual void setPassingAmount(const std::int64_t& v) { passingAmount = v; }
    virtual bool getOrbSendDayLimitFlg() const { return orbSendDayLimitFlg; }
    virtual const int& getMyRanking_Ultimate() const { return myRanking_Ultimate; }
    virtual engine::ValueVector getTargetAccountIds() const { return targetAccountIds; }
    virtual void setTargetAccountIds(engine::ValueVector v) { targetAccountIds = std::move(v); }

private:
    // Steps shared by update and update_Friends_Guild: profile, progress and mission id.
    bool applyCommon(const engine::ValueMap& result);
    // Call it only after applyCommon has accepted the result, because it empties its members
    // before reading.
    void applyResults(const engine::ValueMap& result);
    // Null until the first getInstance and again after destroyInstance.
    static ConfigScoreMode* s_instance;
};

// Refills the orbs for coins.
class ConfigScoreModeOrbCure : public ConfigBase {
public:
    void setup(const engine::ValueMap& reply) override;
};

// Sends the stage id in scoremodeId, which is 0 unless set before sending. Its reply changes
// nothing, as setup is empty.
class ConfigScoreModeFeedHighScore : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap&) override {}
    virtual std::int64_t getScoremodeId() const { return scoremodeId; }
    virtual void setScoremodeId(std::int64_t v) { scoremodeId = v; }
    std::int64_t scoremodeId = 0;
};

// Sends the account id in targetAccountId, to be set before sending; the reply is ignored here
// too.
class ConfigScoreModeOvertaking : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap&) override {}
    virtual std::int64_t getTargetAccountId() const { return targetAccountId; }
    virtual void setTargetAccountId(std::int64_t v) { targetAccountId = v; }
    std::int64_t targetAccountId = 0;
};

// Set sendOrbType as well as the target before sending: with the default SEND_NONE, setup leaves
// the reply unapplied.
class ConfigScoreModeOrbPresent : public ConfigBase {
public:
    // SEND_ONE leads to ConfigScoreMode::update, and the two values for all friends and all guild
    // members lead to update_Friends_Guild.
    enum SendOrbType_Enum : int { SEND_NONE = 0, SEND_ONE = 1, SEND_ALL_FRIENDS = 2, SEND_ALL_GUILD = 3 };
    // A refused gift (87) is applied too.
    static constexpr int kResultRefused = 87;

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    virtual std::int64_t getTargetAccountId() const { return targetAccountId; }
    virtual void setTargetAccountId(std::int64_t v) { targetAccountId = v; }
    virtual SendOrbType_Enum getSendOrbType() const { return sendOrbType; }
    virtual void setSendOrbType(SendOrbType_Enum v) { sendOrbType = v; }
    std::int64_t targetAccountId = 0;
    SendOrbType_Enum sendOrbType = SEND_NONE;
};
