/*
 * Seeds the tables that the outfit tests read and ties the player's rows to one account. The
 * helpers each build a single entity from their arguments and hand it to its DAO. Player rows
 * carry kAccount, the id that StyleFixture also sets as the current account. The fixture empties
 * the four style tables before and after each test, so rows must be added after its SetUp().
 */
#pragma once
// The outfit parts read from their own layouts: a prince with evolved forms and outfits,
// the player's style rows under one account.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MStyleOpenConditionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace styletest {

constexpr std::int64_t kAccount = 100001;

inline void clearStyleTables() {
    MPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
    MStyleOpenConditionDao::getInstance()->resetEntities(nullptr, false, false);
    TUserPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
    TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
}

// Writes to a table that clearStyleTables() does not empty.
inline void evolution(std::int64_t base, int type, std::int64_t after) {
    MCardEvolution e;
    e.cardId = base;
    e.characterType = CharacterType(type);
    e.evoAfterCardId = after;
    MCardEvolutionDao::updateEntity(e);
}

inline void outfit(std::int64_t id, std::int64_t baseCardId, int openConditionId = 0) {
    MPrinceStyle s;
    s.princeStyleId = id;
    s.baseCardId = baseCardId;
    s.styleName = "Outfit " + std::to_string(id);
    s.styleOpenConditionId = openConditionId;
    MPrinceStyleDao::updateEntity(s);
}

inline void openCondition(int id, int openType) {
    MStyleOpenCondition c;
    c.styleOpenConditionId = id;
    c.styleOpenType = openType;
    MStyleOpenConditionDao::updateEntity(c);
}

// This row is what makes a style owned. A wearer of 0 leaves it on no card, while owned(305, 2,
// 9001) puts it on user card 9001.
inline void owned(std::int64_t styleId, int status, std::int64_t wearer = 0) {
    TUserPrinceStyle row;
    row.accountId = kAccount;
    row.princeStyleId = styleId;
    row.status = status;
    row.ownUserCardId = wearer;
    TUserPrinceStyleDao::updateEntity(row);
}

inline void met(std::int64_t cardId) {
    TUserCardBook book;
    book.accountId = kAccount;
    book.cardId = cardId;
    TUserCardBookDao::updateEntity(book);
}

class StyleFixture : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        // The platform keeps the account as text, so kAccount is converted here and both sides
        // stay equal.
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        clearStyleTables();
    }
    void TearDown() override {
        clearStyleTables();
        PlatformUtils::set64AccoutId("");
        PrincePartsFixture::TearDown();
    }
};

} // namespace styletest
