#pragma once
// A running puzzle battle's configuration and every piece of its state that must
// survive an interruption: quest, music and background, the party, the stages with
// their monsters, piece chances and the piece library, damage-rate tables, skill
// corrections and the bookkeeping of the special battle modes. putBack/loadFromData
// carry it into and out of the battle resume data.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/constants/RestorePhase.h"
#include "Classes/pelmora/logic/MonsterSpecialAction.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class BattleMemberDataManager;
class ConfigMonster;
class ConfigPlayer;
class ConfigPuzzle;
class QuestMonster;
class QuestPlayer;

class ConfigQuestBattle {
public:
    // The tables of damageRateMap.
    enum DamageRateType : int {
        DAMAGE_RATE_PANEL = 0,
        DAMAGE_RATE_CHAIN = 1,
        DAMAGE_RATE_PANEL_SKILL = 2, // while a target-kind-27 correction is active
        DAMAGE_RATE_PANEL_MISSION = 3,
    };

    struct PanelProb {
        int panelType = 0;
        int panelProb = 0; // parts per 10000
    };
    struct ScoreModeInfo {
        bool isScoreMode = false;
        std::int64_t weeklyHiscore = 0;
        int erasePanelCnt = 0;
        int scoremodeId = 0;
        std::int64_t useSkillCntSum = 0;
        std::int64_t score = 0;
        std::int64_t weakAttackCnt = 0;
        std::int64_t maxChain = 0;
        std::int64_t useSkillCnt = 0;
        std::int64_t recoveryPoint = 0;
        std::int64_t bombUseCnt = 0;
    };
    struct HideoutPieceInfo {
        int _max = 0;
        int _appearCount = 0;
        int _eraseCount = 0;
        std::vector<int> _probTable; // parts per 10000, by _appearCount
    };
    // One stage: its monsters (one reference each) in fighting order.
    class StageInfo : public engine::Ref {
    public:
        StageInfo(std::vector<ConfigMonster*> monsters, int targetingType);
        ~StageInfo() override;
        std::vector<ConfigMonster*> monsters;
        int targetingType = 0; // 1 turns the target mark off
    };

    ConfigQuestBattle();
    ConfigQuestBattle(const ConfigQuestBattle&) = delete;
    ConfigQuestBattle& operator=(const ConfigQuestBattle&) = delete;
    virtual int getCurrentStageIndex() const { return currentStageIndex; }
    virtual void setCurrentStageIndex(int index) { currentStageIndex = index; }
    virtual int getHPHoldRate() const { return hpHoldRate; }
    virtual void setHPHoldRate(int rate) { hpHoldRate = rate; }
    virtual ~ConfigQuestBattle();

    // --- set-up and lifetime ---
    // A new battle from the quest state left by the quest-start and battle-start replies.
    void setup();
    void destroy();
    void setupQuestSetting();
    void setupPlayers();
    void setupMonsters();
    void setupScoreMode();
    void setupRankingEvent();
    void setupPuzzleMission();
    void setupScoreAttack();
    void setupTutorialBattleData(int number);

    // --- resume data ---
    // Restores the record; false (and a logged reason) when a required key is missing or
    // has another form, in which case the record holds no stages.
    bool loadFromData(const engine::ValueMap& map);
    engine::ValueMap putBack();
    static engine::Value int64ToValue(std::int64_t value);
    static std::int64_t valueToInt64(const engine::Value& value);

    // --- accessors ---
    int getStageNum() const { return static_cast<int>(configStage.size()); }
    // The stage's monsters (no new references); empty for an index outside the stages.
    std::vector<ConfigMonster*> getMonsterList(int stage) const;
    std::vector<ConfigPlayer*> getPlayerList() const;
    ConfigPlayer* getLeaderPlayer() const;
    ConfigPlayer* getFriendPlayer() const;
    int getTotalPlayerHP() const;
    std::string getQuestBackgroundId() const { return backgroundId; }
    std::string getNormalBgmId() const { return normalBgmId; }
    std::string getBossBgmId() const { return bossBgmId; }
    std::int64_t getQuestGroupId() const { return questGroupId; }
    int generatePeaceID() { return genPeaceID++; }
    int getTCoinSum() const { return tCoinSum; }
    void setTCoinSum(int sum) { tCoinSum = sum; }
    int getTCoinSumFromDao() const;
    void updateTCoin(int coin, int fCoin);
    bool isPuzzleMissionMode() const { return isPuzzleMission; }

    // --- score, ranking and battle modes (ConfigQuestBattleScore.cpp) ---
    enum CoefficientType {
        COEFFICIENT_DAMAGE = 0,
        COEFFICIENT_MAX_CHAIN = 2,
        COEFFICIENT_USE_SKILL = 3,
        COEFFICIENT_WEAK_ATTACK = 4,
        COEFFICIENT_RECOVERY = 5,
        COEFFICIENT_BOMB_USE = 6,
    };
    bool isScoreMode() const { return scoreModeInfo.isScoreMode; }
    std::int64_t getWeeklyHiscore() const { return scoreModeInfo.weeklyHiscore; }
    std::int64_t getScore() const { return scoreModeInfo.score; }
    void setScore(std::int64_t score) { scoreModeInfo.score = score; }
    std::int64_t getWeakAttackCnt() const { return scoreModeInfo.weakAttackCnt; }
    void setWeakAttackCnt(std::int64_t count) { scoreModeInfo.weakAttackCnt = count; }
    std::int64_t getMaxChain() const { return scoreModeInfo.maxChain; }
    void setMaxChain(std::int64_t chain) { scoreModeInfo.maxChain = chain; }
    std::int64_t getUseSkillCnt() const { return scoreModeInfo.useSkillCnt; }
    void setUseSkillCnt(std::int64_t count) { scoreModeInfo.useSkillCnt = count; }
    std::int64_t getRecoveryPoint() const { return scoreModeInfo.recoveryPoint; }
    void setRecoveryPoint(std::int64_t point) { scoreModeInfo.recoveryPoint = point; }
    std::int64_t getBombUseCnt() const { return scoreModeInfo.bombUseCnt; }
    void setBombUseCnt(std::int64_t count) { scoreModeInfo.bombUseCnt = count; }
    void setErasePanelCnt(int count) { scoreModeInfo.erasePanelCnt = count; }
    int getErasePanelCnt() const { return scoreModeInfo.erasePanelCnt; }
    void setUseSkillCntSum(std::int64_t count) { scoreModeInfo.useSkillCntSum = count; }
    std::int64_t getUseSkillCntSum() const { return scoreModeInfo.useSkillCntSum; }
    static std::int64_t getScoreCoefficientParam(int scoremodeId, CoefficientType type);
    std::int64_t calcScoreByDamage(int damage) const;
    std::int64_t getWeakAttackScore() const;
    std::int64_t getMaxChainScore() const;
    std::int64_t getUseSkillScore() const;
    std::int64_t getRecoveryPointScore() const;
    std::int64_t getBombUseScore() const;
    std::int64_t getStageTotalScore() const;
    void resetStageScore();
    bool isRankingEventBattle() const { return isRankingEvent; }
    void setRankingPoint(std::int64_t point) { rankingPoint = point; }
    std::int64_t getRankingPoint() const { return rankingPoint; }
    void setRankingPointBase(std::int64_t point) { rankingPointBase = point; }
    std::int64_t getRankingPointBase() const { return rankingPointBase; }
    void addRankingPointBase(std::int64_t points);
    int getPuzzleMissionId() const { return puzzleMissionId; }
    void addScoreAttackTurnCount(int n);
    void addScoreAttackDamage(int damage, int points);
    void setScoreAttackContinued();
    std::int64_t getScoreAttackTotalScore() const;
    bool isContinueEnableQuest() const;
    bool isUndefeatableQuest() const;
    bool isUnquitableQuest() const;
    bool isTwelfthLastBossBattle(bool onlyFirst) const;
    bool isSDCharaMonsterBattle() const;
    bool isSDCharaMonsterByPartTwoLastBattle() const;
    bool isSDCharaMonsterByPartTwoBarrierLastBattle() const;
    bool isTargetMarkEnabled(int stageIndex) const;
    int getQuestRootPartNo() const;
    // The priority action a monster uses now (an empty entry when none applies); monsters
    // is the battle's monster list in stage order, entries may be null.
    MonsterSpecialAction::MonsterActionPriority
    findMonsterActionPriorityByQuestMonster(const QuestMonster* monster,
                                            const std::vector<QuestMonster*>& monsters) const;
    MonsterSpecialAction::MonsterActionPriority
    findMonsterActionPriorityStartSkillByQuestMonster(const QuestMonster* monster) const;

    // --- piece supply ---
    void setupPuzzleLib();
    void setupPuzzlePeace();
    void changePanelProbByGroupId(int group, int counter);
    bool decChangePanelProbCount();
    // The type of one new piece, or -1 when no piece can be made.
    int getPeaceTypeWithProb(int recoveryPiecesOnBoard);
    int getIntervalMax() const;
    void setupHideoutPiece();

    // --- damage ---
    void cacheForDamageRateMap();
    float getDamageRateParam(DamageRateType type, int value);
    float panelCoefficient(const std::vector<int>& pieceCounts);
    float chainCoefficient(int chainNum);
    float calcTurnAttackPoint(int attackPoint, const std::vector<int>& pieceCounts, int chainNum);
    float calcAttrCorrect(QuestPlayer* player, QuestMonster* monster);
    float calcTotalDamage(QuestPlayer* player, QuestMonster* monster, int chainNum, int hpRatePercent,
                          bool critical, bool ignoreDefense, int pieceColorType,
                          const std::vector<std::vector<int>>* pieceSkillLists);
    int calcRingAttackPoint(int aliveMonsterCount) const;
    int correctFeverLevelAddCount(int count) const;

    // --- skill corrections held by the battle ---
    // The unit a change guard counts in; -1 in queries stands for any.
    using ChangeGuardType = int;
    using SkillCorrectList = std::vector<QuestSkill::SkillCorrectInfo>;
    void applySkillCorrect(int slot, const QuestSkill::SkillCorrectInfo& info);
    void setChangePanelWhenMoveStage(int slot, const QuestSkill::SkillCorrectInfo& info);
    void setApplyPeaceStatusWhenMoveStage(int slot, const QuestSkill::SkillCorrectInfo& info);
    void setSkillSlotIntervalMax(int slot, int skillType, int countTurn, int countStage, int val);
    void setSkillSlotBombChangeInterval(int slot, int skillType, int interval);
    void setSkillSlotBombWithEnhanced(int slot, int skillType);
    void setRecoveryByStage(int slot, int skillType, int countStage, int val);
    void setDamagePlayerByTurn(int slot, int skillType, int skillEffectId, int countTurn, int attr, int val);
    void setSkillSlotPoisonByPeaceGuard(int slot, int skillType, int countTurn, int guardCount);
    void setAdditionalDamage(int slot, int skillType, int skillEffectId, int val, int rangeVal);
    int setChangeGuard(int skillType, int skillEffectId, ChangeGuardType type, int count);
    bool isChangePanelWhenMoveStage() const;
    SkillCorrectList getChangePanelWhenMoveStageSkillCorrect(int slot) const;
    bool isApplyPeaceStatusWhenMoveStage() const;
    SkillCorrectList getApplyPeaceStatusWhenMoveStageSkillCorrect(int slot) const;
    bool isRecoveryByStage() const;
    int correctRecoveryPointByStage(int recovery) const;
    int getDamagePlayerByTurn() const;
    bool isDamagePlayerByTurn() const { return getDamagePlayerByTurn() > 0; }
    int getDamagePlayerByTurnEffectId() const;
    int getDamagePlayerByTurnAttr() const;
    bool isEraseEntrainment() const;
    bool isEraseLineByFlick() const;
    void decEraseEntrainment();
    void decEraseLineByFlick();
    SkillCorrectList getValidAttackUpByChainNumWithSlotKind(int slot, int chainNum) const;
    bool isAdditionalDamage(int value) const;
    int getAdditionalDamageValue(int base, int value) const;
    int getAdditionalDamageEffectId() const;
    int getBombChangeInterval() const;
    bool hasBombWithEnhanced() const;
    bool hasPoisonByPeaceGuardAll() const;
    int getPoisonByPeaceGuardCount() const;
    void decPoisonByPeaceGuardCount(int n);
    int getChangeGuardType(int skillType) const;
    int getChangeGuardCount(int skillType) const;
    int getChangeGuardEffectId(int skillType) const;
    int decChangeGuardCount(int skillType, int n);
    bool hasChangeGuard(int skillType, ChangeGuardType type) const;
    static std::string getChangeGuardTypeUnit(ChangeGuardType type);
    void removeSkillByTargetKind(int targetKind);
    void removeSkillByTargetKindWithSlotKind(int targetKind, int slot);
    void execByTurn();
    void execByEndPlayerPhase();
    void execByStage();

    // Fields, in the order the battle names them.
    RestorePhase restorePhase = RESTORE_PHASE_NEW;
    std::map<DamageRateType, std::map<int, int>> damageRateMap;
    std::vector<PanelProb> configPanelProbs;
    std::int64_t questId = 0;
    std::int64_t questGroupId = 0;
    std::string backgroundId;
    std::string normalBgmId;
    std::string bossBgmId;
    int tCoinSum = 0;
    std::unique_ptr<BattleMemberDataManager> _battleMemberDataManager;
    std::vector<engine::RefPtr<StageInfo>> configStage;
    int currentStageIndex = 0;
    int hpHoldRate = 999;
    int genPeaceID = kFirstPeaceID;
    bool configSupporterNpcFlg = false;
    ConfigPeaceSkillStatus configPeaceSkillStatus;
    ScoreModeInfo scoreModeInfo;
    bool isRankingEvent = false;
    std::int64_t rankingPoint = 0;
    std::int64_t rankingPointBase = 0;
    bool isPuzzleMission = false;
    int puzzleMissionId = 0;
    bool isScoreAttack = false;
    bool isContinued = false;
    int turnCount = 0;
    int maxDamage = 0;
    std::int64_t totalDamage = 0;
    engine::RefPtr<ConfigPuzzle> puzzleLib;
    bool isScoreModeUltimate = false;
    HideoutPieceInfo _hideoutPieceInfo;
    // The skill corrections in force, by slot kind and skill type (the battle units' table
    // form, spelt out so that this header needs no unit header).
    std::array<std::map<int, QuestSkill::SkillCorrectInfo>, 16> skillCorrect;
    int panelProbChangeCounter = 0;

private:
    // Builds one monster from its map, with its skills and actions from the quest state.
    static ConfigMonster* makeMonster(const engine::ValueMap& map);

    // The id of a fresh record's first piece; a resume file whose next id lies outside
    // kFirstPeaceID..kMaxResumedPeaceID is refused, which leaves the battle a billion pieces
    // before the int limit (the same bound holds the file's hideout piece counts).
    static constexpr int kFirstPeaceID = 100;
    static constexpr int kMaxResumedPeaceID = 0x3fffffff;
};
