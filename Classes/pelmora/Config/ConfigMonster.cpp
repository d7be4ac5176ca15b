/*
 * Builds one enemy from a key-value map, writes it back as one, and gathers its skills from the
 * card tables. setup accepts two shapes: a map with dropList, whose drops are added up here, and a
 * map with finished totals, which is what putBack writes. Skills take a separate path: the other
 * setup methods look up rows, build a Skill with its effects in sequence order and keep it only
 * when it has effects. After a map is restored, those methods have to be called again.
 */
#include "Classes/pelmora/Config/ConfigMonster.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterSkill.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {

// Here and in num, a missing key reads as empty text or 0, so setup resets such a field instead of
// keeping its old value.
std::string str(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? std::string() : it->second.asString();
}
int num(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second.asInt();
}
int leadingInt(const std::string& text) {
    return gamedata::parseTextInt(text.c_str()); // clamped, as the prince's skill texts are
}
// Comma pieces as 64-bit numbers; never empty.
std::vector<std::int64_t> commaList(const std::string& text) {
    std::vector<std::int64_t> out;
    // Empty pieces are skipped: "3,,5" gives 3 and 5, while an empty text gives the single entry
    // 0.
    for (const std::string& piece : StrUtil::componentsSeparatedByString(text, ","))
        if (!piece.empty()) out.push_back(std::strtoll(piece.c_str(), nullptr, 10));
    if (out.empty()) out.push_back(0);
    return out;
}
std::string text64(std::int64_t v) {
    return std::to_string(static_cast<long long>(v));
}

} // namespace

void ConfigMonster::setup(const engine::ValueMap& map) {
    _name = str(map, "name");
    // Parsed from text to 64 bits, the form putBack writes; text that does not start with a number
    // gives 0.
    _monsterId = std::strtoll(str(map, "monsterId").c_str(), nullptr, 10);
    _hp = num(map, "hp");
    _turnCount = num(map, "turnCount");
    _defense = num(map, "defense");
    _monsterStrength = num(map, "monsterStrength");
    _monsterImageId = str(map, "monsterImageId");
    _imageScaleType = num(map, "imageScaleType");
    _specialBackEffectFile = str(map, "specialBackEffectFile");
    _specialFrontEffectFile = str(map, "specialFrontEffectFile");
    _lowerLimitHpPercent = num(map, "lowerLimitHpPercent");
    _transformationEffectFile = str(map, "transformationEffectFile");

    const std::int64_t imageId = std::strtoll(_monsterImageId.c_str(), nullptr, 10);
    // An image id that is a number and a known card takes its attribute from that card. The
    // isInteger check is needed because strtoll alone would accept the leading digits of a name
    // such as "12_a".
    if (StrUtil::isInteger(_monsterImageId) && MCardDao::isById(imageId)) {
        _imageCardId = imageId;
        _attr = MCardDao::selectById(imageId).attr;
    } else {
        _imageCardId = 0;
        static const std::map<std::string, int> kCodes = {
            {"RE", 1}, {"BL", 2}, {"GR", 3}, {"YE", 4}, {"PU", 5}};
        std::vector<std::string> parts;
        for (const std::string& p : StrUtil::componentsSeparatedByString(_monsterImageId, "_"))
            if (!p.empty()) parts.push_back(p);
        // The colour code is the third of exactly four non-empty pieces: "a_b_GR_c" gives 3.
        // Another number of pieces, or an unknown code, keeps 1.
        _attr = 1;
        if (parts.size() == 4)
            if (auto it = kCodes.find(parts[2]); it != kCodes.end()) _attr = it->second;
    }

    // Zeroed first because the drops below are added up; otherwise a second setup would count on
    // from the old sums.
    _itemNum = 0;
    _gold = 0;
    _point = 0;
    _boxImgType = 0;
    if (auto drops = map.find("dropList"); drops != map.end()) {
        // The key alone picks this branch: when its value is not a vector, the four zeros above
        // stand and the finished totals further down are not read.
        if (drops->second.getType() != engine::Value::Type::VECTOR) return;
        for (const engine::Value& v : drops->second.asValueVector()) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& d = v.asValueMap();
            const int o = num(d, "o");
            const int c = num(d, "c");
            if (o == _goldObjType) {
                saturate::addTo(_gold, c);
            } else if (o == _pointObjType) {
                saturate::addTo(_point, c);
            } else {
                // Items are counted by entry, not by their amount, and one set of drop fields is
                // kept, so the last item wins. Drops of type 3 count 50, type 5 count 2 and type 3
                // count 20 give gold 70, one item, and type 5 with count 2 as the drop.
                ++_itemNum;
                _dropObjType = o;
                _dropObjId = num(d, "i");
                _dropObjCount = c;
                _boxImgType =
                    PelmoraResourceUtil::getTreasureBoxImgType(static_cast<GameObjectType>(o), c, _dropObjId);
            }
        }
        return;
    }
    _itemNum = num(map, "itemNum");
    _gold = num(map, "gold");
    _point = num(map, "point");
    _boxImgType = num(map, "boxImgType");
    _dropObjType = num(map, "dropObjType");
    _dropObjId = num(map, "dropObjId");
    _dropObjCount = num(map, "dropObjCount");
}

engine::ValueMap ConfigMonster::putBack() {
    using engine::Value;
    // Made key by key, in the order a braced list would insert them (so the same map),
    // without copying each value out of the list.
    engine::ValueMap out;
    valuemapof::put(out, "name", Value(_name));
    valuemapof::put(out, "monsterId", Value(text64(_monsterId)));
    // setup does not read this key back: it works the attribute out again from the image id.
    valuemapof::put(out, "attr", Value(_attr));
    valuemapof::put(out, "hp", Value(_hp));
    valuemapof::put(out, "turnCount", Value(_turnCount));
    valuemapof::put(out, "defense", Value(_defense));
    valuemapof::put(out, "monsterStrength", Value(_monsterStrength));
    valuemapof::put(out, "monsterImageId", Value(_monsterImageId));
    valuemapof::put(out, "imageScaleType", Value(_imageScaleType));
    valuemapof::put(out, "itemNum", Value(_itemNum));
    valuemapof::put(out, "gold", Value(_gold));
    valuemapof::put(out, "point", Value(_point));
    valuemapof::put(out, "boxImgType", Value(_boxImgType));
    valuemapof::put(out, "dropObjType", Value(_dropObjType));
    valuemapof::put(out, "dropObjId", Value(text64(_dropObjId)));
    valuemapof::put(out, "dropObjCount", Value(text64(_dropObjCount)));
    valuemapof::put(out, "specialBackEffectFile", Value(_specialBackEffectFile));
    valuemapof::put(out, "specialFrontEffectFile", Value(_specialFrontEffectFile));
    valuemapof::put(out, "lowerLimitHpPercent", Value(std::to_string(_lowerLimitHpPercent)));
    valuemapof::put(out, "transformationEffectFile", Value(_transformationEffectFile));
    return out;
}

ConfigMonster::Skill ConfigMonster::makeMonsterSkillInfo(const MCardSkill& cardSkill) {
    Skill skill;
    skill._skillName = cardSkill.skillName;
    skill._skillDetail = cardSkill.skillDetail;
    std::vector<const MCardSkillEffect*> rows;
    auto [it, end] = MCardSkillEffectDao::selectAll();
    // Walks the whole effect table for each skill, so the cost grows with the table. The pointers
    // refer to the table's own rows, which must stay in place until they are copied below.
    for (; it != end; ++it)
        if (it->second.skillId == cardSkill.skillId) rows.push_back(&it->second);
    // Stable, so rows that share a sequence number keep the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const MCardSkillEffect* a, const MCardSkillEffect* b) {
        return a->skillEffectSeqNo < b->skillEffectSeqNo;
    });
    for (const MCardSkillEffect* r : rows) {
        SkillEffect e;
        e._skillType = r->skillType;
        e._skillTargetType = r->skillTargetType;
        e._skillEffectId = leadingInt(r->skillEffectId);
        e._activeProbability = r->activeProbability;
        e._skillEffectParam = leadingInt(r->skillEffectParam);
        e._skillTargetParam = leadingInt(r->skillTargetParam);
        e._effectApplyParamList = commaList(r->effectApplyParam);
        e._effectApplyProbability = r->effectApplyProbability;
        e._skillEffectTargetList = commaList(r->skillEffectTarget);
        e._skillEffectApplyParamList = commaList(r->skillEffectApplyParam);
        skill._skillEffectList.push_back(std::move(e));
    }
    return skill;
}

ConfigMonster::Skill ConfigMonster::makeMonsterSkillInfoById(std::int64_t skillId) {
    // Id 0 and an unknown id both give an empty skill, which callers recognise with isPresent.
    if (skillId == 0 || !MCardSkillDao::isById(skillId)) return Skill{};
    Skill skill = makeMonsterSkillInfo(MCardSkillDao::selectById(skillId));
    // A skill without effects loses its name and detail here too, whereas makeMonsterSkillInfo
    // returns them.
    return skill.isPresent() ? skill : Skill{};
}

// Phase 1 fills the start skill, any other phase the battle skill. There is one place for each, so
// a later skill of the same kind replaces an earlier one; unknown skills and those without effects
// replace nothing.
void ConfigMonster::setupCardSkillList(const std::vector<MMonsterSkill>& skills) {
    for (const MMonsterSkill& s : skills) {
        if (!MCardSkillDao::isById(s.skillId)) continue;
        const MCardSkill& row = MCardSkillDao::selectById(s.skillId);
        Skill skill = makeMonsterSkillInfo(row);
        if (!skill.isPresent()) continue;
        (row.skillActivePhase == 1 ? _startSkill : _battleSkill) = std::move(skill);
    }
}

// An id that yields no effects leaves the earlier skill in place.
void ConfigMonster::setupSpecialLogicStartSkill(std::int64_t skillId) {
    Skill skill = makeMonsterSkillInfoById(skillId);
    if (skill.isPresent()) _specialLogicStartSkill = std::move(skill);
}

// Appends without emptying the list, so a second call adds to the first. Skipped ids leave no gap:
// with ids 7, 0 and 9, where 7 and 9 have effects, 9 lands at index 1 of an empty list.
void ConfigMonster::setupSpecialLogicSkillList(const std::vector<std::int64_t>& skillIds) {
    for (std::int64_t id : skillIds) {
        Skill skill = makeMonsterSkillInfoById(id);
        if (skill.isPresent()) _specialLogicSkillList.push_back(std::move(skill));
    }
}

// Returns a copy; an index outside the list gives an empty skill.
ConfigMonster::Skill ConfigMonster::getSpecialLogicSkillAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_specialLogicSkillList.size())) return Skill{};
    return _specialLogicSkillList[index];
}

// Just the folder, ending in a slash; the file's own name is kept in _specialBackEffectFile.
std::string ConfigMonster::getSpecialBackEffectFilePath() {
    return "ccbi/parts/anim/questEffect/specialMonsterBackEffect/";
}

std::string ConfigMonster::getSpecialFrontEffectFilePath() {
    return "ccbi/parts/anim/questEffect/specialMonsterFrontEffect/";
}
