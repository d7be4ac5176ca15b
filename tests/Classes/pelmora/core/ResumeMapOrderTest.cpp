// The resume file prints each map in its walking order, which follows the order its keys
// went in. Maps built key by key must walk as the braced lists that earlier files came
// from, or the same state would give other bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Writes the map out in its walking order, so two maps with the same values still give different
// texts when their keys walk differently.
std::string text(const ValueMap& map) {
    std::string out;
    CCJSONConverter::getInstance()->appendText(map, out);
    return out;
}

// The result refers into the given map, which must stay alive while it is used.
const ValueMap& mapIn(const ValueMap& map, const char* key) {
    return map.at(key).asValueMap();
}

// One kind of saved state. The pair holds the map from the save code first and the expected one
// second; it is built only when the loop reaches the case, so a failure inside is reported under
// the case's name.
struct Case {
    const char* name;
    // The map as the save builds it, and the braced list of the same values.
    std::function<std::pair<ValueMap, ValueMap>()> build;
};

TEST(ResumeMapOrder, KeyByKeyMapsPrintAsTheirBracedLists) {
    const Case cases[] = {
        {"skill effect logics",
         [] {
             auto manager = SkillEffectLogicManager::create();
             // Two effects of different types are activated so that the saved list is not empty;
             // an empty one would leave the key order inside its entries unchecked.
             SkillEffectData cut;
             cut.skillType = 9;
             cut.skillTargetParam = 2;
             cut.skillEffectParam = -20;
             cut.effectApplyParams = {3};
             manager->activate(4, cut, 0);
             SkillEffectData recovery;
             recovery.skillType = 18;
             recovery.skillEffectParam = 15;
             recovery.effectApplyParams = {2};
             manager->activate(0, recovery, 1);
             ValueMap built = manager->serialize();
             // The expected entries take their values from the built map, so the test needs no
             // knowledge of the saved numbers, and only the set of keys and their order can
             // differ. A key added to the save but not to this list makes the equality check fail.
             ValueVector braced;
             for (const Value& v : built.at("_skillEffectLogicMap").asValueVector()) {
                 const ValueMap& e = v.asValueMap();
                 braced.emplace_back(ValueMap{
                     {"type", e.at("type")}, {"slotKind", e.at("slotKind")}, {"logic", e.at("logic")}});
             }
             return std::pair{built, ValueMap{{"_skillEffectLogicMap", Value(braced)}}};
         }},
        {"piece skill status",
         [] {
             ConfigPeaceSkillStatus s;
             s.applySkillStatus(5, ConfigPeaceSkillStatus::Poison, 15, 3, false, 2, 0);
             s.applySkillStatus(6, ConfigPeaceSkillStatus::Heart, 25, 1, true, 4, 0);
             ValueMap built = s.putBack();
             ValueVector braced;
             for (const Value& v : built.at("peaceSkillList").asValueVector()) {
                 const ValueMap& r = v.asValueMap();
                 // Maps are nested here: each record has a "data" list of further maps. Both
                 // levels are rebuilt from braced lists, because each map prints in its own order.
                 ValueVector entries;
                 for (const Value& d : r.at("data").asValueVector()) {
                     const ValueMap& m = d.asValueMap();
                     // The order of the keys in this list is the expectation itself. Sorting or
                     // regrouping them would change what the test demands of the save.
                     entries.emplace_back(ValueMap{{"slotKind", m.at("slotKind")},
                                                   {"isPlayer", m.at("isPlayer")},
                                                   {"index", m.at("index")},
                                                   {"rateParam", m.at("rateParam")}});
                 }
                 braced.emplace_back(ValueMap{
                     {"peaceId", r.at("peaceId")}, {"status", r.at("status")}, {"data", Value(entries)}});
             }
             return std::pair{built, ValueMap{{"peaceSkillList", Value(braced)}}};
         }},
        {"supporter",
         [] {
             ConfigSupporter s;
             // Too large for 32 bits, so the id needs a 64-bit field.
             s.accountId = 1234567890123;
             s.nickname = "a lender with a long nickname";
             s.lastPlayTime = "2026-12-29 08:00:00";
             s.rank = 88;
             s.supportCardDto.userCardId = 7000001;
             s.supportCardDto.cardId = 10001;
             ValueMap built = s.putBack();
             const ValueMap& user = mapIn(built, "supportUserDto");
             // The user part is spelled out key by key, while the card part is taken from its own
             // toValueMap, so for the card the test asks that putBack prints the same as that
             // method.
             ValueMap braced{{"supportUserDto", Value(ValueMap{{"accountId", user.at("accountId")},
                                                               {"nickname", user.at("nickname")},
                                                               {"lastPlayTime", user.at("lastPlayTime")},
                                                               {"rank", user.at("rank")}})},
                             {"supportCardDto", Value(s.supportCardDto.toValueMap())}};
             return std::pair{built, braced};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [built, braced] = c.build();
        // Values are compared first, so that a difference in the texts below points to the order
        // and not to a wrong value. A failure here ends the whole test, and later cases are not
        // run.
        ASSERT_EQ(built, braced);
        EXPECT_EQ(text(built), text(braced));
    }
}

} // namespace
