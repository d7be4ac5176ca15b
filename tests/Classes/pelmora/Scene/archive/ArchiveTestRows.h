#pragma once
// The table rows the archive's screen tests build their princes from.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"

namespace archivetest {

constexpr std::int64_t kAccount = 100001;

inline void card(std::int64_t id, int rare = 3, int archiveViewType = 0) {
    MCard c;
    c.cardId = id;
    c.name = "P" + std::to_string(id);
    c.shortDetail = "short" + std::to_string(id);
    c.detail = "profile";
    c.rare = rare;
    c.archiveViewType = archiveViewType;
    MCardDao::updateEntity(c);
}

// The player has met the card (it is in the card book).
inline void met(std::int64_t id) {
    TUserCardBook book;
    book.accountId = kAccount;
    book.cardId = id;
    TUserCardBookDao::updateEntity(book);
}

inline void evolution(std::int64_t from, CharacterType type, std::int64_t to) {
    MCardEvolution e;
    e.cardId = from;
    e.characterType = type;
    e.evoAfterCardId = to;
    MCardEvolutionDao::updateEntity(e);
}

} // namespace archivetest
