#include "Classes/pelmora/data/card/TUserCardSkill.h"

// The ids keep their full 64 bits whether they come as text or as a number, as in the
// card rows themselves: an id cut to 32 bits would name another prince's skill.
const RecordSchema<TUserCardSkill>& TUserCardSkill::schema() {
    static const RecordSchema<TUserCardSkill> s{
        column<&TUserCardSkill::id>("i"),         column<&TUserCardSkill::accountId>("a"),
        column<&TUserCardSkill::userCardId>("u"), column<&TUserCardSkill::skillId>("s"),
        column<&TUserCardSkill::skillLevel>("l"), column<&TUserCardSkill::skillDivision>("d"),
    };
    return s;
}
