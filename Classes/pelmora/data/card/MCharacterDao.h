/*
 * Keys characters by their text id, held in the key as a std::string.
 */
#pragma once
#include <string>

#include "Classes/pelmora/data/card/MCharacter.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCharacterDao : public GameDataDao<MCharacterDao, MCharacter, std::string> {
public:
    static Key keyOf(const MCharacter& r) { return Key(r.characterId); }
};
