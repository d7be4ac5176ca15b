#pragma once
// "account/friend/search": one account by the id the player typed.
#include <cstdint>

#include "Classes/pelmora/friend/FriendData.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigFriendSearch : public ConfigBase {
public:
    static constexpr const char* API_PATH = "account/friend/search";

    ~ConfigFriendSearch() override;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    int getResultCode() override { return resultCode; }

    // Sent as a JSON integer: a double would name another account past 2^53.
    void setSearchAccountId(std::int64_t id) { searchAccountId = id; }
    // A copy; it shares the result's supporter.
    FriendData getSearchResult() const { return result; }
    // 1 already a friend, 2 a request pending, 3 neither.
    int setFriendType(const engine::ValueMap& map);

private:
    std::int64_t searchAccountId = -1;
    int resultCode = -1;
    FriendData result;
};
