// The battle's built-in tuning entries, in their order; the table keeps the last fill.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDebugParam.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDebugPrimitive.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFever.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBackground.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/QuestSkillStatusIcon.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

// The list is built on the first call and shared by reference from then on. The keys are matched
// by exact spelling in setupDebugParam, in the change handlers and in the table lookups, so
// renaming one here means renaming it there too. The third member is the change action, left empty
// here because this function is static and has no battle to bind it to.
const std::vector<DebugParamInfo>& QuestBattleDebugParam::defaultDebugParams() {
    // clang-format off
    static const std::vector<DebugParamInfo> kEntries = {
        {"dbgPrim", "0000.0128", {}},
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

// Looks up the shared table, gives the live entries their action and hands the whole list over in
// one setup call. The actions hold a plain pointer to this object, so they must not run after it
// is gone.
void QuestBattleDebugParam::setupDebugParam() {
    _debugParam = DebugParam::getInstance();
    // The entries that carry an action on the running battle (the table keeps none).
    static const char* const kLive[] = {"dbgPrim",
                                        "IntervalMax",
                                        "MissionIntervalMax",
                                        "IconFadeInD",
                                        "IconStayD",
                                        "IconFadeOutD",
                                        "IconHideD",
                                        "FeverLayerBlend",
                                        "NumScoreScl",
                                        "DispDist",
                                        "MonsterScale",
                                        "CountDownMove",
                                        "ChangeAllColor 0-4",
                                        "BackgroundId",
                                        "Monster1",
                                        "Monster2",
                                        "Monster3",
                                        "MonsterBaseX.-X",
                                        "PlayerScale",
                                        "PlayerNum",
                                        "Player1",
                                        "Player2",
                                        "Player3",
                                        "Player4",
                                        "Player5",
                                        "Player6",
                                        "PlayerBaseX.-X",
                                        "MonsterNum"};
    // A copy, because the actions below are bound to this one battle and must not end up in the
    // static list that later battles start from.
    std::vector<DebugParamInfo> entries = defaultDebugParams();
    for (DebugParamInfo& entry : entries) {
        // Names outside kLive, such as "CALLBACK_DELAY", keep an empty onChange. A new live entry
        // needs its name here as well as a branch in one of the two change handlers.
        for (const char* name : kLive)
            if (entry.name == name)
                entry.onChange = [this](const std::string& key) { onDebugParamChanged(key); };
    }
    // The actions ride on the entries as the data model asks; the table keeps only the values
    // and runs none of them.
    _debugParam->setup(screenLayer(), entries, 0, -1);
}

// --- tuning-table actions ---

namespace {
// Matches the six entries of kSlotOfEntry; a seventh member would have no tuned place.
constexpr int kMaxShownMembers = 6;
constexpr int kMaxShownMonsters = 3;
// Formation slot fed by "Player1" ... "Player6".
constexpr int kSlotOfEntry[6] = {1, 0, 2, 4, 3, 5};
// The entry that feeds a slot.
int entryOfSlot(int slot) {
    // Searches the table backwards: slot 0 is found at index 1, so "Player2" feeds it, and slot 3
    // is found at index 4, so "Player5" does. Each slot from 0 to 5 occurs exactly once, so the
    // first hit is the answer.
    for (int e = 0; e < 6; ++e)
        if (kSlotOfEntry[e] == slot) return e;
    // A slot outside 0 to 5 has no entry; getTunedPlayerPlace turns this into the zero point.
    return -1;
}
} // namespace

// Returns true when the name belongs to this group, even if the object it acts on is absent and
// nothing happened. The result therefore tells onDebugParamChanged whether to go on looking, not
// whether the change took effect.
bool QuestBattleDebugParam::onScreenDebugParamChanged(const std::string& name, const DebugParam& table) {
    if (name == "dbgPrim") {
        if (engine::Node* mark = headerBar() ? headerBar()->getChildByTag(999) : nullptr) {
            mark->setVisible(true);
            // Clamped before the cast, since a byte would wrap: 300 would become 44 instead of
            // full opacity.
            mark->setOpacity(static_cast<std::uint8_t>(std::clamp(table.getLower(name), 0, 255)));
        }
        // Runs whether or not the mark was found, so a change to this entry also empties the
        // queued overlay shapes.
        DebugPrimitive::getInstance()->clearAll();
    } else if (name == "IntervalMax" || name == "MissionIntervalMax") {
        // The time comes from getIntervalMax() and not from the entry that changed, which is why
        // both names can share this branch.
        if (getTurnTimer()) getTurnTimer()->setTurnTime(getIntervalMax());
    } else if (name == "IconFadeInD" || name == "IconStayD" || name == "IconFadeOutD" ||
               name == "IconHideD") {
        // Sent without a value: the event only announces that one of the four timings changed.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            QuestSkillStatusIcon::kEventAnimChange);
    } else if (name == "FeverLayerBlend") {
        fever().applyFeverFrameBlend();
    } else if (name == "NumScoreScl") {
        if (numScore()) numScore()->setScale(table.getAsFloat(name));
    } else if (name == "DispDist") {
        if (renderEffectNode()) renderEffectNode()->setDisplace(table.getAsFloat(name));
    } else if (name == "MonsterScale") {
        for (QuestMonster* monster : getMonsterList())
            if (monster) monster->setScale(table.getAsFloat(name));
    } else if (name == "CountDownMove") {
        // A switch on the upper part alone: the default "0001.0000" resumes and an upper part of 0
        // pauses.
        if (table.getUpper(name) != 0)
            resumeInternal(0);
        else
            pauseInternal();
    } else if (name == "ChangeAllColor 0-4") {
        // Keeps the index within the range named in the key: 7 becomes 4 and -2 becomes 0. The one
        // result is used for the whole board.
        ConfigPeaceLib* lib = board().getNormalPeaceLib(std::clamp(table.getUpper(name), 0, 4));
        // Empty places are skipped, and pieces of another kind stay as they are.
        for (PeaceView* piece : board().getPeaceViewList())
            if (piece && piece->kind == PIECE_KIND_NORMAL) board().changePeace(piece, lib, false);
    } else if (name == "BackgroundId") {
        char background[32];
        // The widths are minimums: 13 and 1 give "bgq_00013_01". Even two eleven-character numbers
        // need 28 bytes with the terminator, so the buffer does not cut the name short.
        std::snprintf(background, sizeof background, "bgq_%05d_%02d", table.getUpper(name),
                      table.getLower(name));
        scenery().setupBackground(background);
    } else if (name == "Monster1" || name == "Monster2" || name == "Monster3" || name == "MonsterBaseX.-X") {
        // The four names share one action: the enemies' entry is run again with 0, without
        // rebuilding their views as "MonsterNum" does.
        units().entryMonster(0.0f);
    } else {
        return false;
    }
    return true;
}

// Works before setupDebugParam too, by falling back to the shared table. For slot 0 it reads
// "Player2", whose default "0255.0770" gives x 255 and y 770 while the base shift is zero.
engine::Vec2 QuestBattleDebugParam::getTunedPlayerPlace(int slot) const {
    const DebugParam* table = _debugParam ? _debugParam : DebugParam::getInstance();
    const int e = entryOfSlot(slot);
    if (e < 0) return engine::Vec2::ZERO;
    const std::string key = "Player" + std::to_string(e + 1);
    // The two halves pull in opposite directions, so a negative shift needs no sign: upper 20 and
    // lower 5 move x by 15, upper 0 and lower 10 by -10. The shift is added to x alone.
    const float shift =
        static_cast<float>(table->getUpper("PlayerBaseX.-X") - table->getLower("PlayerBaseX.-X"));
    return engine::Vec2(static_cast<float>(table->getUpper(key)) + shift,
                        static_cast<float>(table->getLower(key)));
}

// Tries the screen entries first, then the party entries, then the two head counts. A name that
// none of them claims falls through without effect. The new value is not passed in; each branch
// reads it from the table.
void QuestBattleDebugParam::onDebugParamChanged(const std::string& name) {
    DebugParam* table = _debugParam ? _debugParam : DebugParam::getInstance();
    // A copy of the list, but the members in it are not owned. Do not use it after setupPlayerView
    // below, which sets up the party's views anew.
    const std::vector<QuestPlayer*> party = getPlayerList();
    // Tuned places are in design points, so both coordinates are scaled to the board before being
    // converted: at a board scale of 0.5, (255, 770) goes in as (127.5, 385).
    auto placeOfSlot = [this](int slot) {
        const engine::Vec2 place = getTunedPlayerPlace(slot);
        return units().getGameObjectPosition(1, place.x * board().getBoardScale(),
                                             place.y * board().getBoardScale());
    };
    // Actions are stopped first, as a move still running would carry the member away from the new
    // place. The base position is set along with the shown one so that the two agree.
    auto moveTo = [](QuestPlayer* member, const engine::Vec2& at) {
        member->stopAllActions();
        member->setPosition(at);
        member->setBasePos(at);
    };
    if (onScreenDebugParamChanged(name, *table)) return;
    if (name == "PlayerScale") {
        // The scale goes on the body node and not on the member, so whatever else hangs on the
        // member keeps its size.
        const float scale = table->getAsFloat(name);
        for (QuestPlayer* member : party)
            if (engine::Node* body = member ? member->getBodyNode() : nullptr) body->setScale(scale);
        return;
    }
    if (name == "PlayerBaseX.-X") {
        // The index in the party is the slot number. Places beyond the sixth are left alone
        // because they have no entry, and empty places are skipped.
        for (size_t slot = 0; slot < party.size() && slot < 6; ++slot)
            if (party[slot]) moveTo(party[slot], placeOfSlot(static_cast<int>(slot)));
        return;
    }
    // The length test comes first so that name[6] exists, and it keeps "PlayerNum" and
    // "PlayerScale" out. "Player0" and "Player7" are refused by the digit range.
    if (name.size() == 7 && name.compare(0, 6, "Player") == 0 && name[6] >= '1' && name[6] <= '6') {
        // "Player4" gives index 3 and so slot 4. placeOfSlot maps slot 4 back to "Player4", so the
        // member moves to the values that were just edited.
        const int slot = kSlotOfEntry[name[6] - '1'];
        // A party too small for the slot ignores the change: with three members, "Player4" moves
        // nobody.
        if (slot < static_cast<int>(party.size()) && party[static_cast<size_t>(slot)])
            moveTo(party[static_cast<size_t>(slot)], placeOfSlot(slot));
        return;
    }
    if (name == "PlayerNum") {
        // Capped from above only: 9 becomes 6, while zero or less passes through and leaves the
        // list below empty.
        const int n = std::min(table->getUpper(name), kMaxShownMembers);
        const std::vector<ConfigPlayer*> players =
            getConfig() ? getConfig()->getPlayerList() : std::vector<ConfigPlayer*>();
        // n copies of the first player, laid out as a battle's own party row.
        std::vector<ConfigPlayer*> shown;
        // The test for n > 0 must stay ahead of the cast, because a negative count would turn into
        // a huge size. The copies are the same pointer repeated, so all shown members share one
        // config object.
        if (!players.empty() && n > 0) shown.assign(static_cast<std::size_t>(n), players.front());
        // The views are set up before the entry is started, and this happens for an empty list as
        // well.
        units().setupPlayerView(shown);
        units().entryPlayer("");
        return;
    }
    if (name == "MonsterNum") {
        const int n = std::min(table->getUpper(name), kMaxShownMonsters);
        // The old enemies go before the new list is known, so a count of zero or a stage without
        // enemies is set up with an empty list.
        units().destroyMonsterView();
        // The list is that of the current stage, so the same count can show a different enemy
        // after the battle moves on.
        const std::vector<ConfigMonster*> list =
            getConfig() ? getConfig()->getMonsterList(getStageCounter()) : std::vector<ConfigMonster*>();
        // n copies of the stage's first enemy.
        std::vector<ConfigMonster*> shown;
        if (!list.empty() && n > 0) shown.assign(static_cast<std::size_t>(n), list.front());
        units().setupMonsterView(shown);
        units().entryMonster(1.0f);
    }
}

QuestBattleDebugParam::~QuestBattleDebugParam() = default;
