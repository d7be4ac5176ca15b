#pragma once
// The tab beside a banner naming the reward the next draws lead to and the draws left: a
// prince as its small figure and name, any other reward as its picture, name and count.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class GachaSubInfoTab : public PartsBase {
public:
    static GachaSubInfoTab* create();
    const char* getTypeName() const override { return "GachaSubInfoTab"; }

    void setDispData(GameObjectType type, long long id, int count, int remaining);
    // Unfolds the prince figure; a reward without one does nothing.
    void doEnteredAnimation();

    static std::string getRewardName(GameObjectType type, long long id);
    static std::string getPrinceName(GameObjectType type, long long id);
    static bool isPrince(GameObjectType type, long long id);
    static bool isMemoryPiece(GameObjectType type, long long id);
    // Sets the text and keeps it centred where it was by moving it and its follower.
    void setLabel(const std::string& text, const char* label, const char* follower);
};
