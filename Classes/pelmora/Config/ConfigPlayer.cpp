/*
 * Builds one battle party member from a deck slot, a supporter, a fixed tutorial entry or saved
 * resume data. The first three gather their scalars in a map and pass it through setup(map), the
 * same reader that takes back what putBack() wrote, and then append the skills. The order matters,
 * because the memory piece steps read cardId and friendFlg, which setup(map) sets. setup(map)
 * touches neither skills nor memory piece, so a restore also needs setupUserMemoryPiece() and the
 * map forms of setupCardSkillList() and setupMemopiSkillList(). The build paths append to the
 * skill lists and do not clear them first.
 */
#include "Classes/pelmora/Config/ConfigPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/data/deck/TUserDeckMemoryPiece.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/logic/MemopiStatusLogic.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/zelklib/utils/Saturate.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Ids of 64 bits travel through the maps as decimal text: an id such as 5000000000 does not fit
// the 32-bit int that intOf() returns.
std::string text64(std::int64_t v) {
    return std::to_string(static_cast<long long>(v));
}
int intOf(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second.asInt();
}
std::string textOf(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? std::string() : it->second.asString();
}
// Reads back what text64() wrote. A missing key gives an empty text, which atoll turns into 0, the
// same result as a missing key in intOf().
std::int64_t int64Of(const ValueMap& m, const char* key) {
    return std::atoll(textOf(m, key).c_str());
}

ValueVector saveForm(const std::vector<SkillData>& skills) {
    ValueVector out;
    out.reserve(skills.size());
    for (const SkillData& data : skills)
        out.emplace_back(data.serialize());
    return out;
}

// The skills of a saved list, each read back whole. An element that is no map is damaged
// resume data: read as a skill it would be a default one of the battle skill's division and
// take the battle skill's place, so it is left out.
std::vector<SkillData> savedSkills(const ValueMap& map, const char* key) {
    std::vector<SkillData> out;
    auto it = map.find(key);
    // The type is checked before asValueVector(), so a missing or damaged entry ends as an empty
    // skill list.
    if (it == map.end() || it->second.getType() != Value::Type::VECTOR) return out;
    for (const Value& v : it->second.asValueVector())
        if (v.getType() == Value::Type::MAP) out.push_back(SkillData::createWithSaveData(v.asValueMap()));
    return out;
}

// (attackMotionType, attackMotionEffectId) for a card row: the style's own motion when the
// shown style is no card, else the shown card's.
std::pair<int, int> attackMotion(const TUserCard& card) {
    const std::int64_t shown = CardStyleLogic::getDispCardId(card);
    // An id that is also a card counts as a card, so a style row is looked up only when the card
    // table does not know the shown id.
    if (shown != card.cardId && !MCardDao::isById(shown) && MPrinceStyleDao::isById(shown)) {
        const MPrinceStyle& style = MPrinceStyleDao::selectById(shown);
        // Both values must be set. A style with type 3 and effect 0 falls through, and since its
        // id is no card, the motion of card.cardId is used below.
        if (style.attackMotionType > 0 && style.attackMotionEffectId > 0)
            return {style.attackMotionType, style.attackMotionEffectId};
    }
    const MCard& m = (shown != card.cardId && MCardDao::isById(shown)) ? MCardDao::selectById(shown)
                                                                       : MCardDao::selectById(card.cardId);
    return {m.attackMotionType, m.attackMotionEffectId};
}

// The style a twinkle-form card shows without a chosen style: its sun or moon form by the
// card's balance, the base card when even.
std::int64_t twinkleStyle(const TUserCard& card) {
    // Walks two steps back through the evolution rows. With the rows 20 to 30, 21 to 30, 10 to 20
    // (Sun) and 10 to 21 (Moon), card 30 gives sunForm 20, moonForm 21 and baseCard 10. Whatever
    // has no matching row stays 0.
    std::int64_t sunForm = 0, moonForm = 0, baseCard = 0;
    auto [begin, end] = MCardEvolutionDao::selectAll();
    for (auto r1 = begin; r1 != end; ++r1) {
        if (r1->second.evoAfterCardId != card.cardId) continue;
        for (auto r2 = begin; r2 != end; ++r2) {
            if (r2->second.evoAfterCardId != r1->second.cardId) continue;
            if (r2->second.characterType == CharacterType::Sun) {
                sunForm = r1->second.cardId;
                // The base card is taken from the sun branch alone; the moon branch sets only its
                // own form.
                baseCard = r2->second.cardId;
            } else if (r2->second.characterType == CharacterType::Moon) {
                moonForm = r1->second.cardId;
            }
            // The first row leading to this form decides its type; later rows for the same form
            // are not looked at.
            break;
        }
    }
    // In the example above, a balance of sun 40 and moon 25 shows 20, the reverse shows 21, and
    // equal values show 10.
    if (card.characterSun > card.characterMoon) return sunForm;
    if (card.characterMoon > card.characterSun) return moonForm;
    return baseCard;
}

} // namespace

// Two sources are mixed here: name, attribute and critical rate come from the master row, while
// the three stats, style and motion come from the player's card row. The callers work out the
// bonus, since an own card and a supporter's card get it from different data, and they add the
// keys that differ between the two.
ValueMap ConfigPlayer::cardMap(std::int64_t cardMasterId, const TUserCard& card, std::int64_t bonus) const {
    const MCard& master = MCardDao::selectById(cardMasterId);
    ValueMap map;
    map["name"] = Value(master.name);
    map["cardId"] = Value(text64(master.cardId));
    // Only a twinkle card without a chosen style gets a derived one. Any other card keeps its own
    // style id, which may be 0; getDisplayCardId() then falls back to the card itself.
    if (CharacterTypeUtil::getType(master.cardId) != CharacterType::Twinkle || card.princeStyleId != 0) {
        map["princeStyleId"] = Value(text64(card.princeStyleId));
        map["isTwinkleAvatar"] = Value(0);
    } else {
        map["princeStyleId"] = Value(text64(twinkleStyle(card)));
        map["isTwinkleAvatar"] = Value(1);
    }
    map["attr"] = Value(master.attr);
    // The bonus is worked into the three stats here, once. Everything that later reads the map, a
    // resume included, takes them as final values.
    map["hp"] = Value(DearnessBonusWork::getDearnessBonusStatus(card.hp, bonus));
    map["attackPoint"] = Value(DearnessBonusWork::getDearnessBonusStatus(card.attackPoint, bonus));
    map["recoveryPoint"] = Value(DearnessBonusWork::getDearnessBonusStatus(card.recoveryPoint, bonus));
    map["criticalDamageRate"] = Value(master.criticalDamageRate);
    const auto [motionType, motionEffect] = attackMotion(card);
    map["attackMotionType"] = Value(motionType);
    map["attackMotionEffectId"] = Value(motionEffect);
    return map;
}

void ConfigPlayer::setup(const TUserDeckCard& slot, const std::list<TUserDeckMemoryPiece>& pieces) {
    const TUserCard& card = TUserCardDao::selectById(slot.userCardId);
    // The bonus of an own card is derived from its row, unlike a supporter's, which comes from the
    // level and love flag delivered with the supporter.
    ValueMap map = cardMap(card.cardId, card, DearnessBonusWork::getDearnessBonus(card));
    map["userCardId"] = Value(text64(slot.userCardId));
    map["leaderFlg"] = Value(slot.leaderFlg == 1 ? 1 : 0);
    map["friendFlg"] = Value(0);
    map["isLeaderLimitBreakMax"] = Value(CardLimitBreakLogic::isMaxLimitBreak(slot.userCardId) ? 1 : 0);
    map["isLove"] = Value(CardLimitBreakLogic::isLove(slot.userCardId) ? 1 : 0);
    map["dearnessLevel"] = Value(DearnessBonusWork::getDearnessLevel(card));
    // Has to run before the memory piece steps below: setUserMemoryPiece() looks up relations by
    // cardId, and setupMemopiSkillList() chooses its check by friendFlg.
    setup(map);
    setupCardSkillList(std::list<TUserCardSkill>(card.skillJson.begin(), card.skillJson.end()));

    // Pieces are matched to the card by slot number, not by their position in the list. A slot
    // without a piece leaves the memory piece members as they are, which is zero on a new object.
    auto piece = std::find_if(pieces.begin(), pieces.end(),
                              [&](const TUserDeckMemoryPiece& p) { return p.slotNo == slot.slotNo; });
    // The deck may name a piece that has no row in the player's table; it is then treated like an
    // empty slot.
    if (piece != pieces.end() && TUserMemoryPieceDao::isById(piece->userMemoryPieceId)) {
        const TUserMemoryPiece& row = TUserMemoryPieceDao::selectById(piece->userMemoryPieceId);
        setUserMemoryPiece(row);
        setupMemopiSkillList(row);
    }
}

void ConfigPlayer::setup(const ConfigSupporter& supporter, const TUserMemoryPiece* piece) {
    const TUserCard& card = supporter.supportCardDto;
    // The level and love flag come from the supporter data, because the card belongs to another
    // player and the bonus cannot be looked up through the own rows.
    ValueMap map = cardMap(card.cardId, card,
                           DearnessBonusWork::getDearnessBonus(supporter.dearnessLevel, supporter.isLove));
    map["userCardId"] = Value(text64(card.userCardId));
    map["leaderFlg"] = Value(0);
    // This flag also decides how setupMemopiSkillList() checks the piece below: a supporter's
    // piece is accepted by its id alone.
    map["friendFlg"] = Value(1);
    map["isLeaderLimitBreakMax"] = Value(supporter.isLeaderLimitBreakMax ? 1 : 0);
    map["isLove"] = Value(supporter.isLove ? 1 : 0);
    map["dearnessLevel"] = Value(supporter.dearnessLevel);
    setup(map);
    setupCardSkillList(std::list<TUserCardSkill>(card.skillJson.begin(), card.skillJson.end()));
    if (piece) {
        setUserMemoryPiece(*piece);
        setupMemopiSkillList(*piece);
    }
}

// Works from master data alone, without a card row of the player. Keys that are not set here, such
// as userCardId, princeStyleId and dearnessLevel, are read as 0 by setup(map), so the card shows
// its own picture and gets no dearness bonus.
void ConfigPlayer::setupTutorial(const PlayerDataDummyStruct& data) {
    const MCard& master = MCardDao::selectById(data.cardId);
    // Places a stat between its base and maximum value by the tutorial card's level, measured
    // against the highest level of the master card.
    auto stat = [&](int base, int max) {
        return CardLogic::statAtLevel(base, max, master.maxCardLevel, data.cardLevel);
    };
    ValueMap map;
    map["name"] = Value(master.name);
    map["cardId"] = Value(text64(master.cardId));
    map["attr"] = Value(master.attr);
    map["hp"] = Value(stat(master.baseHp, master.maxHp));
    map["attackPoint"] = Value(stat(master.baseAttackPoint, master.maxAttackPoint));
    map["recoveryPoint"] = Value(stat(master.baseRecoveryPoint, master.maxRecoveryPoint));
    map["criticalDamageRate"] = Value(master.criticalDamageRate);
    map["leaderFlg"] = Value(1);
    map["friendFlg"] = Value(0);
    map["attackMotionType"] = Value(master.attackMotionType);
    map["attackMotionEffectId"] = Value(master.attackMotionEffectId);
    setup(map);
    // The single skill takes the same path as real card skills, so it also needs a matching level
    // row and at least one effect to be kept.
    TUserCardSkill skill;
    skill.skillId = data.cardSkillId;
    skill.skillLevel = data.skillLevel;
    skill.skillDivision = data.skillDivision;
    setupCardSkillList(std::list<TUserCardSkill>{skill});
}

// Takes the stats as they stand and applies no bonus, so a saved member can be read any number of
// times without growing stronger. Every scalar is overwritten, even by 0 when its key is missing,
// so a partial map cannot be used to change single values.
void ConfigPlayer::setup(const ValueMap& map) {
    name = textOf(map, "name");
    cardId = int64Of(map, "cardId");
    userCardId = int64Of(map, "userCardId");
    princeStyleId = int64Of(map, "princeStyleId");
    attr = intOf(map, "attr");
    hp = intOf(map, "hp");
    attackPoint = intOf(map, "attackPoint");
    recoveryPoint = intOf(map, "recoveryPoint");
    criticalDamageRate = intOf(map, "criticalDamageRate");
    leaderFlg = intOf(map, "leaderFlg") != 0;
    friendFlg = intOf(map, "friendFlg") != 0;
    attackMotionType = intOf(map, "attackMotionType");
    attackMotionEffectId = intOf(map, "attackMotionEffectId");
    isLeaderLimitBreakMax = intOf(map, "isLeaderLimitBreakMax") != 0;
    isLove = intOf(map, "isLove") != 0;
    isTwinkleAvatar = intOf(map, "isTwinkleAvatar") != 0;
    dearnessLevel = intOf(map, "dearnessLevel");
}

// The keys must stay in step with setup(map) and the map forms of the skill and memory piece
// loaders, which read them by the same names. leaderSkill and specificSkill are not written,
// because loading the skills list derives them again from the divisions.
ValueMap ConfigPlayer::putBack() {
    ValueMap map;
    valuemapof::put(map, "name", Value(name));
    valuemapof::put(map, "cardId", Value(text64(cardId)));
    valuemapof::put(map, "userCardId", Value(text64(userCardId)));
    valuemapof::put(map, "princeStyleId", Value(text64(princeStyleId)));
    valuemapof::put(map, "attr", Value(attr));
    valuemapof::put(map, "hp", Value(hp));
    valuemapof::put(map, "attackPoint", Value(attackPoint));
    valuemapof::put(map, "recoveryPoint", Value(recoveryPoint));
    valuemapof::put(map, "criticalDamageRate", Value(criticalDamageRate));
    valuemapof::put(map, "leaderFlg", Value(leaderFlg ? 1 : 0));
    valuemapof::put(map, "friendFlg", Value(friendFlg ? 1 : 0));
    valuemapof::put(map, "attackMotionType", Value(attackMotionType));
    valuemapof::put(map, "attackMotionEffectId", Value(attackMotionEffectId));
    valuemapof::put(map, "isLeaderLimitBreakMax", Value(isLeaderLimitBreakMax ? 1 : 0));
    valuemapof::put(map, "isTwinkleAvatar", Value(isTwinkleAvatar ? 1 : 0));
    valuemapof::put(map, "isLove", Value(isLove ? 1 : 0));
    valuemapof::put(map, "dearnessLevel", Value(dearnessLevel));
    valuemapof::put(map, "skills", Value(saveForm(skills)));
    valuemapof::put(map, "memopiSkills", Value(saveForm(memopiSkills)));
    valuemapof::put(map, "userMemoryPiece", Value(userMemoryPiece.toValueMap()));
    // The piece's bonus values are saved as already calculated, so a resumed battle keeps them
    // without looking up the card relation again.
    valuemapof::put(map, "_userMemoryPieceHp", Value(_userMemoryPieceHp));
    valuemapof::put(map, "_userMemoryPieceAttackPoint", Value(_userMemoryPieceAttackPoint));
    valuemapof::put(map, "_userMemoryPieceRecoveryPoint", Value(_userMemoryPieceRecoveryPoint));
    return map;
}

void ConfigPlayer::setupCardSkillList(const std::list<TUserCardSkill>& list) {
    for (const TUserCardSkill& entry : list) {
        const MCardSkillLevel& level = MCardSkillLevelDao::selectById(entry.skillId, entry.skillLevel);
        // The row is compared with the key that was asked for, so an unknown skill or level is
        // skipped and no other row's values are taken for it.
        if (level.skillId != entry.skillId || level.skillLevel != entry.skillLevel) continue;
        const MCardSkill& skill = MCardSkillDao::selectById(entry.skillId);
        if (skill.skillId != entry.skillId) continue;
        const SkillData data = SkillData::create(skill, entry, level);
        // A skill without effects is dropped before appendCardSkill(), so it can never become the
        // leader or battle skill copy either.
        if (data.effects.empty()) continue;
        appendCardSkill(data);
    }
}

void ConfigPlayer::setupCardSkillList(const ValueMap& map) {
    // A load replaces the list, whereas the form taking TUserCardSkill entries adds to it.
    skills.clear();
    for (SkillData& data : savedSkills(map, "skills")) {
        // The copy must be taken before the move below, which leaves data without dependable
        // contents.
        keepDivisionCopy(data);
        skills.push_back(std::move(data));
    }
}

// When a division occurs more than once, the last entry wins. Other divisions, such as the hidden
// skills of division 3, live only in the list.
void ConfigPlayer::keepDivisionCopy(const SkillData& data) {
    if (data.skillDivision == 2)
        leaderSkill = data;
    else if (data.skillDivision == 1)
        specificSkill = data;
}

void ConfigPlayer::appendCardSkill(const SkillData& data) {
    keepDivisionCopy(data);
    skills.push_back(data);
}

std::vector<SkillData> ConfigPlayer::getHiddenSkills() const {
    std::vector<SkillData> out;
    for (const SkillData& data : skills)
        if (data.skillDivision == 3) out.push_back(data);
    return out;
}

// Needs cardId to be set, as the bonus depends on how this card relates to the piece. A card
// without an entry for the piece is calculated with relation 0. The results are kept beside the
// card's own stats and joined only in the getTotal methods.
void ConfigPlayer::setUserMemoryPiece(const TUserMemoryPiece& piece) {
    userMemoryPiece = piece;
    const auto relations = MemopiStatusLogic::getMemoryRelationValueMap(cardId);
    const auto it = relations.find(piece.memoryPieceId);
    const int r = it == relations.end() ? 0 : it->second;
    _userMemoryPieceHp = MemopiStatusLogic::calcRelationShipValue(piece.hp, r);
    _userMemoryPieceAttackPoint = MemopiStatusLogic::calcRelationShipValue(piece.attackPoint, r);
    _userMemoryPieceRecoveryPoint = MemopiStatusLogic::calcRelationShipValue(piece.recoveryPoint, r);
}

void ConfigPlayer::setupUserMemoryPiece(const ValueMap& map) {
    // A map without a piece replaces the current one with an empty piece, but a bonus key that is
    // missing below leaves the current bonus value in place.
    TUserMemoryPiece piece;
    if (auto it = map.find("userMemoryPiece"); it != map.end()) piece.setup(it->second.asValueMap());
    userMemoryPiece = piece;
    if (map.count("_userMemoryPieceHp")) _userMemoryPieceHp = intOf(map, "_userMemoryPieceHp");
    if (map.count("_userMemoryPieceAttackPoint"))
        _userMemoryPieceAttackPoint = intOf(map, "_userMemoryPieceAttackPoint");
    if (map.count("_userMemoryPieceRecoveryPoint"))
        _userMemoryPieceRecoveryPoint = intOf(map, "_userMemoryPieceRecoveryPoint");
}

void ConfigPlayer::setupMemopiSkillList(const TUserMemoryPiece& piece) {
    // A supporter's piece is not in the player's own table, so a non-zero id is enough for it; an
    // own piece must still have its row. friendFlg must therefore be set before this call.
    const bool usable =
        friendFlg ? piece.userMemoryPieceId != 0 : TUserMemoryPieceDao::isById(piece.userMemoryPieceId);
    if (!usable) return;
    // The three skills are tested separately, so a piece can add none or up to three of them, in
    // the order normal, special, extra. They are appended, and a second call would add them again.
    if (MemopiSkillLogic::hasNormalSkill(piece))
        setupMemopiSkillList(kMemopiSkillDivisionNormal, MemopiSkillLogic::getNormalSkill(piece));
    if (MemopiSkillLogic::hasSpecialSkill(piece))
        setupMemopiSkillList(kMemopiSkillDivisionSpecial, MemopiSkillLogic::getSpecialSkill(piece));
    if (MemopiSkillLogic::isExtraSkillReleased(piece))
        setupMemopiSkillList(kMemopiSkillDivisionExtra, MemopiSkillLogic::getExtraSkill(piece));
}

void ConfigPlayer::setupMemopiSkillList(MemopiSkillDivisionType division, const MCardSkill& skill) {
    SkillData data = SkillData::create(skill, division);
    if (!data.effects.empty()) memopiSkills.push_back(std::move(data));
}

void ConfigPlayer::setupMemopiSkillList(const ValueMap& map) {
    // Assigned and not appended, so loading the same resume data twice does not double the skills.
    memopiSkills = savedSkills(map, "memopiSkills");
}
