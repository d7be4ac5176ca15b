#pragma once
// The hideout rules over the player's princes and clothes.
#include <cstdint>
#include <string>

class HideoutWork {
public:
    // The clothes the player chose for the prince in the hideout; 0 without a record.
    static std::int64_t getTargetCharacterClothesId(const std::string& characterId);

    // The hideout's own copies of the date flags; each answers true when that copy or
    // the home-screen state's flag is set.
    static void setDateTodayFlg(bool flag);
    static bool getDateTodayFlg();
    static void setDateReserveFlg(bool flag);
    static bool getDateReserveFlg();
};
