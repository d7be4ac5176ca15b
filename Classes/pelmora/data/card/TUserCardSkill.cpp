#include "Classes/pelmora/data/card/TUserCardSkill.h"

const RecordSchema<TUserCardSkill>& TUserCardSkill::schema() {
    static const RecordSchema<TUserCardSkill> s{
        column<&TUserCardSkill::id>("i"),         column<&TUserCardSkill::accountId>("a"),
        column<&TUserCardSkill::userCardId>("u"), column<&TUserCardSkill::skillId>("s"),
        column<&TUserCardSkill::skillLevel>("l"), column<&TUserCardSkill::skillDivision>("d"),
    };
    return s;
}
