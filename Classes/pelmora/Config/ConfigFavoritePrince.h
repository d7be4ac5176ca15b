#pragma once
// The favourite-prince calls: "card/favorite-prince/exec" saves the player's own set, theme
// and profile prince (its one instance also holds an edit in progress between screens);
// "card/favorite-prince/others" fetches another player's set and public summary.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/TUserFavoritePrince.h"
#include "Classes/pelmora/friend/FriendData.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigFavoritePrinceUpdate : public ConfigBase {
public:
    static const std::string& RequestTag;
    // Created on first use, kept for the run (tests drop it between cases).
    static ConfigFavoritePrinceUpdate* getInstance();
    static void destroyInstance();

    virtual TUserFavoritePrince getUserFavoritePrince() const { return userFavoritePrince; }
    virtual void setUserFavoritePrince(const TUserFavoritePrince& record) { userFavoritePrince = record; }
    // Back to no edit: the table's empty row, no profile prince.
    void resetCache();

    engine::ValueMap putBack() override;
    // Writes the set it was given (not the reply's) and the profile prince.
    void setup(const engine::ValueMap& reply) override;

    std::int64_t profilePrinceUserCardId = 0; // 0 leaves the profile prince alone
    static ConfigFavoritePrinceUpdate* _pSingleton;

private:
    ConfigFavoritePrinceUpdate() = default;
    TUserFavoritePrince userFavoritePrince;
};

class ConfigOtherFavoritePrince : public ConfigBase {
public:
    static const std::string& RequestTag;
    ConfigOtherFavoritePrince();

    virtual TUserFavoritePrince getUserFavoritePrince() const { return userFavoritePrince; }

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t otherAccountId = 0;

private:
    TUserFavoritePrince userFavoritePrince; // read through getUserFavoritePrince

public:
    FriendData friendData;
    bool isGuildJoined = false;
    bool isRequested = false;
    std::int64_t guildId = 0;
};
