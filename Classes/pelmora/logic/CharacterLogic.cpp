/*
 * Links cards to characters and walks the evolution table in both directions. The lookups are
 * linear scans over whole tables, and the first matching row wins where a single one is wanted.
 * The pattern list first steps back to the base card of a family and then collects the forms
 * reachable from it.
 */
#include "Classes/pelmora/logic/CharacterLogic.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"

namespace {

// Steps one evolution back: the row whose result is this card, or null when no evolution yields
// it. The pointer refers to the table's row, not to a copy.
const MCardEvolution* evolutionInto(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}

// Steps one evolution forward; of several rows starting at the card only the first is seen.
const MCardEvolution* evolutionFrom(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) return &it->second;
    return nullptr;
}

} // namespace

std::int64_t CharacterLogic::getMainCardId(const std::string& characterId) {
    return MCharacterDao::isById(characterId) ? MCharacterDao::selectById(characterId).cardId : 0;
}

std::string CharacterLogic::getCharacterId(std::int64_t cardId) {
    // Characters are stored with their main card only, so an evolved card must be mapped to it
    // before the scan.
    const std::int64_t mainCardId = CardSelectLogic::getMainCardId(cardId);
    auto [it, end] = MCharacterDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == mainCardId) return it->second.characterId;
    return {};
}

std::string CharacterLogic::removeEvolutionTypeNameFromPrinceName(const std::string& name) {
    std::string out = name;
    for (const char* id : {"10521", "10522", "10523", "10535"}) {
        const std::string word = CCINIParserManager::getInstance()->getCNLang(id);
        // An empty word would be found at every position and erase nothing, so the loop below
        // would not end.
        if (word.empty()) continue;
        std::size_t at = out.find(word);
        while (at != std::string::npos) {
            out.erase(at, word.size());
            // The search goes on from the cut, so a word formed by joining the two sides is kept:
            // removing "AB" from "AABB" leaves "AB".
            at = out.find(word, at);
        }
    }
    return out;
}

std::vector<CharacterType> CharacterLogic::getEvolutionTypeList(std::int64_t cardId) {
    std::vector<CharacterType> types;
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) types.push_back(it->second.characterType);
    // Sorting puts the forms in order but does not remove duplicates.
    std::sort(types.begin(), types.end());
    return types;
}

std::vector<CharacterLogic::EvolutionPattern> CharacterLogic::getEvolutionPatternList(std::int64_t cardId) {
    std::int64_t base = cardId;
    // Two steps reach the base from the deepest form: with 100 to 101 (sun) to 102 (twinkle), card
    // 102 goes to 101, then 100. At the base the lookup gives null and the id stays; the fixed
    // count also ends on circular rows.
    for (int step = 0; step < 2; ++step)
        if (const MCardEvolution* row = evolutionInto(base)) base = row->cardId;
    std::vector<EvolutionPattern> patterns{{CharacterType::None, base}};
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it) {
        const MCardEvolution& row = it->second;
        // The row leading to the twinkle form starts at the sun card, not the base, so this check
        // skips it and the lookup below fetches it instead.
        if (row.cardId != base) continue;
        patterns.emplace_back(row.characterType, row.evoAfterCardId);
        // A sun form evolves once more into the twinkle form.
        if (row.characterType == CharacterType::Sun)
            if (const MCardEvolution* next = evolutionFrom(row.evoAfterCardId))
                patterns.emplace_back(CharacterType::Twinkle, next->evoAfterCardId);
    }
    // Table order decides the collection order, so the forms are sorted afterwards; equal forms
    // keep the order found.
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const EvolutionPattern& a, const EvolutionPattern& b) { return a.first < b.first; });
    return patterns;
}
