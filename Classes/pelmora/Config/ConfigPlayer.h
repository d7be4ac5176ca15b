#pragma once
// One prince of the battle party: the card with its final hit points, attack and
// recovery (dearness bonus applied), its critical rate, its flags and the equipped
// memory piece with its bonus values. Never sent; its map form goes into the battle
// resume data.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/utils/Saturate.h"

class ConfigSupporter;
class MCardSkill;
class TUserCard;
class TUserCardSkill;
class TUserDeckCard;
class TUserDeckMemoryPiece;

// A fixed tutorial prince: card, card skill, skill level, card level, skill division.
struct PlayerDataDummyStruct {
    int cardId = 0;
    int cardSkillId = 0;
    int skillLevel = 0;
    int cardLevel = 0;
    int skillDivision = 0;
};

class ConfigPlayer : public ConfigBase {
public:
    ConfigPlayer() = default;
    ~ConfigPlayer() override = default;

    // One slot of the player's own deck.
    void setup(const TUserDeckCard& card, const std::list<TUserDeckMemoryPiece>& pieces);
    // The borrowed supporter; piece may be null.
    void setup(const ConfigSupporter& supporter, const TUserMemoryPiece* piece);
    void setupTutorial(const PlayerDataDummyStruct& data);
    // The scalar members; a missing key gives "" or 0.
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    void setupCardSkillList(const std::list<TUserCardSkill>& skills);
    void setupCardSkillList(const engine::ValueMap& map);
    void setUserMemoryPiece(const TUserMemoryPiece& piece);
    void setupUserMemoryPiece(const engine::ValueMap& map);
    void setupMemopiSkillList(const TUserMemoryPiece& piece);
    // One memory-piece skill; only a skill with effects is kept.
    void setupMemopiSkillList(MemopiSkillDivisionType division, const MCardSkill& skill);
    void setupMemopiSkillList(const engine::ValueMap& map);

    std::int64_t getCardId() const { return cardId; }
    const std::string& getCardName() const { return name; }
    float getCriticalDamageRate() const { return static_cast<float>(criticalDamageRate) / 100.0f; }
    // Copies of the hidden (division 3) card skills, in list order.
    std::vector<SkillData> getHiddenSkills() const;
    // What the battle counts: card values plus the memory piece's bonus.
    int getTotalHp() const { return saturate::add(hp, _userMemoryPieceHp); }
    int getTotalAttackPoint() const { return saturate::add(attackPoint, _userMemoryPieceAttackPoint); }
    int getTotalRecoveryPoint() const { return saturate::add(recoveryPoint, _userMemoryPieceRecoveryPoint); }
    // The picture shown: the style card when one is set.
    std::int64_t getDisplayCardId() const { return princeStyleId != 0 ? princeStyleId : cardId; }

    std::string name;
    std::int64_t cardId = 0;
    std::int64_t userCardId = 0;
    std::int64_t princeStyleId = 0;
    int attr = 0;
    int hp = 0;
    int attackPoint = 0;
    int recoveryPoint = 0;
    int criticalDamageRate = 0;
    bool leaderFlg = false;
    bool friendFlg = false;
    int attackMotionType = 0;
    int attackMotionEffectId = 0;
    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    bool isTwinkleAvatar = false;
    int dearnessLevel = 0;
    TUserMemoryPiece userMemoryPiece;
    int _userMemoryPieceHp = 0;
    int _userMemoryPieceAttackPoint = 0;
    int _userMemoryPieceRecoveryPoint = 0;
    // The card's skills in list order; their map form goes only into the resume data.
    std::vector<SkillData> skills;
    SkillData specificSkill; // division 1, the battle skill
    SkillData leaderSkill;   // division 2
    std::vector<SkillData> memopiSkills;

private:
    // Keeps the battle and leader skills' copies up to date as a skill joins the list.
    void appendCardSkill(const SkillData& data);
    void keepDivisionCopy(const SkillData& data);
    // The map shared by the deck and supporter builds (name, ids, style, stats, motion).
    engine::ValueMap cardMap(std::int64_t cardMasterId, const TUserCard& card, std::int64_t bonus) const;
};
