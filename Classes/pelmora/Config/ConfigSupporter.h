#pragma once
// One supporter another player lends for a quest (or an NPC of the quest tables): the
// lender's public data, the support card and the memory piece equipped with it.
// Never sent by itself; its map form travels in supporter lists and saved quests.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSupporter : public ConfigBase {
public:
    ConfigSupporter() = default;
    // A new record: the supporter's data, with the base's request state of its own.
    ConfigSupporter(const ConfigSupporter& other) : ConfigBase() { copyData(other); }
    // The supporter's data and the base's request state (see copyRequestState for what stays).
    ConfigSupporter& operator=(const ConfigSupporter& other) {
        if (this != &other) {
            copyRequestState(other);
            copyData(other);
        }
        return *this;
    }

    // One supporter element of a reply or of saved data. Apart from the four basic
    // lender keys, absent keys leave the members as they were.
    void setup(const engine::ValueMap& map) override;
    // The lender ("supportUserDto") and the card ("supportCardDto"); the flags and
    // the memory piece are not written.
    engine::ValueMap putBack() override;
    // Fills the supporter as an NPC of the quest tables; the level and the sixth
    // argument are accepted for the callers' sake and not used.
    void setupNpcSupporter(long cardId, int level, long npcId, bool eventUprate, bool otherFriendList, bool,
                           int dearnessLevel);
    // The fixed supporter of the first-run tutorial; members it does not name keep their values.
    void setTutorialSupporterData();

    std::int64_t accountId = 0;
    std::string nickname;
    std::string lastPlayTime;
    int rank = 0;
    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    int dearnessLevel = 0;
    bool isFriendFull = false;
    int attributeSupportType = 99; // 99: not an attribute supporter
    TUserCard supportCardDto;
    TUserMemoryPiece supportMemoryPiece; // userMemoryPieceId 0: none
    bool isFriend = false;
    double usedTime = 0;
    bool useAttrIcon = false;
    int iconAttr = 0;
    bool isNpc = false;
    std::int64_t npcId = 0;
    bool isOtherFriendList = false;
    bool isSpecialUpEffectTarget = true;

protected:
    // One element; the friend form leaves out the supporter-only keys.
    void readEntry(const engine::ValueMap& map, bool supporterKeys);

private:
    void copyData(const ConfigSupporter& o);
};

// One entry of a friend list: a supporter read from the friend's element. Only the
// lender's basic keys and the love and limit-break state are read; the rank, the last
// play time, the friend-full flag and the attribute support type are not, and the
// friend mark and the use time stay as they are.
class ConfigFriend : public ConfigSupporter {
public:
    ConfigFriend() = default;
    void setup(const engine::ValueMap& map) override;
};
