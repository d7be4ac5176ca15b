/*
 * Describes an owned card's row, including its nested skill list. Most columns bind straight to a
 * field; the skillJson column instead reads its cell through setSkillJson, which decodes each
 * child with TUserCardSkill's own schema.
 */
#include "Classes/pelmora/data/card/TUserCard.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

namespace {
// The skills come from the children of the cell's first "l" whatever that member is: an
// object's members are skills as an array's elements are.
RecordColumn<TUserCard> skillColumn() {
    // Starting from the ordinary list column keeps its name and other handlers; the JSON reader is
    // the one part replaced.
    RecordColumn<TUserCard> c = listColumn<&TUserCard::skillJson>("skillJson");
    c.fromJson = [](TUserCard& r, const cJSON* cell) { r.setSkillJson(cell); };
    return c;
}
} // namespace

const RecordSchema<TUserCard>& TUserCard::schema() {
    // skillColumn() has to keep its place: counting from 0, userCardId is column 0,
    // protectionExists 13 and the skills 14.
    static const RecordSchema<TUserCard> s{
        column<&TUserCard::userCardId>("userCardId"),
        column<&TUserCard::cardId>("cardId"),
        column<&TUserCard::cardLevel>("cardLevel"),
        column<&TUserCard::maxCardLevel>("maxCardLevel"),
        column<&TUserCard::accountId>("accountId"),
        column<&TUserCard::attackPoint>("attackPoint"),
        column<&TUserCard::hp>("hp"),
        column<&TUserCard::recoveryPoint>("recoveryPoint"),
        column<&TUserCard::luck>("luck"),
        column<&TUserCard::characterSun>("characterSun"),
        column<&TUserCard::characterMoon>("characterMoon"),
        column<&TUserCard::totalExp>("totalExp"),
        textColumn<&TUserCard::cardStatus>("cardStatus"),
        textColumn<&TUserCard::protectionExists>("protectionExists"),
        skillColumn(),
        column<&TUserCard::skillCount>("skillCount"),
        column<&TUserCard::skillUpFailCount>("skillUpFailCount"),
        column<&TUserCard::saleGold>("saleGold"),
        column<&TUserCard::limitBreakCount>("limitBreakCount"),
        column<&TUserCard::princeStyleId>("princeStyleId"),
        column<&TUserCard::cardCount>("cardCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserCardDao, TUserCard);

void TUserCard::setSkillJson(const cJSON* cell) {
    // Clearing comes before the null check, so a cell without a list leaves the card with no
    // skills instead of its previous ones.
    skillJson.clear();
    const cJSON* l = gamedata::firstListMember(cell);
    if (!l) return;
    // cJSON chains children through next, so an empty list has a null child and the loop never
    // runs. Two children give two skills in the same order.
    for (const cJSON* e = l->child; e; e = e->next) {
        TUserCardSkill s;
        s.setup(e);
        skillJson.push_back(std::move(s));
    }
}
