// The battle's built-in tuning entries, in their order; the table keeps the last fill.
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDebugPrimitive.h"
#include "Classes/pelmora/logic/DebugParam.h"

const std::vector<DebugParamInfo>& QuestBattle::defaultDebugParams() {
    // clang-format off
    static const std::vector<DebugParamInfo> kEntries = {
        {"dbgPrim", "0000.0128", [](const std::string&) { DebugPrimitive::getInstance()->clearAll(); }},
        {"MissionChainDraw_ON:1", "0", {}},
        {"PlayerStatus", "0", {}},
        {"MonsterStatus", "0", {}},
        {"BOMB_EASE_OUT_FRAME", "0004.0000", {}},
        {"BOMB_PEACE_ERASE_DELAY", "0001.1500", {}},
        {"BOMB_INIT_AMP1", "0000.0000", {}},
        {"BOMB_INIT_AMP2", "0000.1000", {}},
        {"BOMB_INIT_FREQ", "0050.0000", {}},
        {"PEACE_ERASE_DELAY", "0000.5000", {}},
        {"PEACE_FILL_DELAY", "0002.5000", {}},
        {"CALLBACK_DELAY", "0003.2000", {}},
        {"AttackUpChainNum", "0003.0000", {}},
        {"SkillCutinCardId", "0001.0046", {}},
        {"SkillCutinSkillType", "0001.0019", {}},
        {"IntervalMax", "0010.0000", {}},
        {"MissionIntervalMax", "0030.0000", {}},
        {"SkillRushDiff", "0000.3000", {}},
        {"SkillRushRange", "0050.0000", {}},
        {"SkillRushShakeD", "0001.1000", {}},
        {"IconFadeInD", "0000.6000", {}},
        {"IconStayD", "0000.8000", {}},
        {"IconFadeOutD", "0000.6000", {}},
        {"IconHideD", "0000.2000", {}},
        {"SkillGageByTurnValue", "0010.0000", {}},
        {"SkillAddRate", "0001.0000", {}},
        {"FeverLayerBlend", "0003.0001", {}},
        {"NumScoreJumpCnt", "0002.0000", {}},
        {"NumScoreJumpH", "0005.0000", {}},
        {"NumScoreScl", "0001.0000", {}},
        {"DispDist", "0000.0300", {}},
        {"DispTime", "0000.5000", {}},
        {"JewelDamageRate", "0010.0000", {}},
        {"PlayerScale", "0001.0000", {}},
        {"MonsterScale", "0001.0000", {}},
        {"EffChScale", "0001.5000", {}},
        {"CountDownMove", "0001.0000", {}},
        {"ChangeAllColor 0-4", "0000.0000", {}},
        {"BackgroundId", "0013.0001", {}},
        {"PlayerNum", "0006.0000", {}},
        {"Player1", "0195.0840", {}},
        {"Player2", "0255.0770", {}},
        {"Player3", "0195.0700", {}},
        {"Player4", "0055.0840", {}},
        {"Player5", "0115.0770", {}},
        {"Player6", "0055.0700", {}},
        {"PlayerBaseX.-X", "0000.0000", {}},
        {"MonsterNum", "0003.0000", {}},
        {"Monster1", "0195.0985", {}},
        {"Monster2", "0080.0910", {}},
        {"Monster3", "0230.0840", {}},
        {"MonsterBaseX.-X", "0000.0000", {}},
        {"FONT_BASE_COLOR[R.G]", "0060.0040", {}},
        {"FONT_BASE_COLOR[B.A]", "0010.0255", {}},
        {"FONT_GRADIEND_ST[R.G]", "0220.0192", {}},
        {"FONT_GRADIEND_ST[B.A]", "0125.0255", {}},
        {"FONT_GRADIEND_ED[R.G]", "0060.0040", {}},
        {"FONT_GRADIEND_ED[B.A]", "0010.0255", {}},
        {"ResultNice.Great", "0004.0008", {}},
        {"ResultExc.Fanta", "0012.0024", {}},
        {"SubPeaceDelay", "0000.1500", {}},
        {"SubPeaceDelay2", "0000.3000", {}},
        {"SubPeaceDelay3", "0000.1000", {}},
        {"PeaceFillDuration", "0000.1200", {}},
        {"PeaceFillDurationFever", "0000.0300", {}},
        {"PeaceFillDurationDate", "0000.0300", {}},
        {"PeaceMoveJumpDuration", "0000.1000", {}},
        {"PeaceMoveJumpH", "0003.0000", {}},
        {"FeverUpTime.FeverMax", "0004.0120", {}},
        {"MissionFeverUpTime.FeverMax", "0002.0070", {}},
        {"MissionChainPlayVoiceInterval", "0010", {}},
        {"MissionChainNiceVoice", "0010", {}},
        {"MissionChainGreatVoice", "0030", {}},
        {"MissionChainExcellentVoice", "0060", {}},
        {"MissionChainSkillGaugeUpBonus", "0005", {}},
        {"MissionRecoveryRate", "0003.0000", {}},
        {"MissionRecoverySkillSoreMoveTime", "0000.6000", {}},
        {"MissionRecoverySkillSoreMoveToScale", "0000.4000", {}},
        {"MissionSoreMoveToChain", "0010", {}},
        {"MissionSoreMoveTime", "0001.3300", {}},
        {"MissionSoreMoveToScale", "0000.6000", {}},
        {"MissionPrinceBonusMoveTime", "0000.3000", {}},
        {"MissionPrinceBonusMoveToScale", "0000.6000", {}},
    };
    // clang-format on
    return kEntries;
}

void QuestBattle::setupDebugParam() {
    _debugParam = DebugParam::getInstance();
    // The party and enemy entries act on the screen at once when they are changed. The table
    // never calls a change action and no tuning screen is built, so the other entries carry
    // none beyond the debug drawing's clear.
    static const char* const kLive[] = {"PlayerScale",    "PlayerNum", "Player1", "Player2",
                                        "Player3",        "Player4",   "Player5", "Player6",
                                        "PlayerBaseX.-X", "MonsterNum"};
    std::vector<DebugParamInfo> entries = defaultDebugParams();
    for (DebugParamInfo& entry : entries) {
        for (const char* name : kLive)
            if (entry.name == name)
                entry.onChange = [this](const std::string& key) { onDebugParamChanged(key); };
    }
    _debugParam->setup(this, entries, 0, -1);
}
