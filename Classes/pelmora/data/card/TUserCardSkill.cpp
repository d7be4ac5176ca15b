#include "Classes/pelmora/data/card/TUserCardSkill.h"

// The ids keep their full 64 bits whether they come as text or as a number, as in the card rows
// themselves, not the JSON library's 32-bit integer: that would turn an id above 2147483647 into
// 2147483647, another prince's skill, which the request bodies would then send back.
const RecordSchema<TUserCardSkill>& TUserCardSkill::schema() {
    static const RecordSchema<TUserCardSkill> s{
        column<&TUserCardSkill::id>("i"),         column<&TUserCardSkill::accountId>("a"),
        column<&TUserCardSkill::userCardId>("u"), column<&TUserCardSkill::skillId>("s"),
        column<&TUserCardSkill::skillLevel>("l"), column<&TUserCardSkill::skillDivision>("d"),
    };
    return s;
}
