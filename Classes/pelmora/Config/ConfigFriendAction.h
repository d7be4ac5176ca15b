#pragma once
// The one-shot actions on another account: send a friend request, accept or decline a
// received one, end a friendship. Each sends the account id as decimal text.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigFriendActionBase : public ConfigBase {
public:
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    int getResultCode() override { return resultCode; }
    virtual std::int64_t getAccountId() { return accountId; }
    virtual void setAccountId(std::int64_t id) { accountId = id; }

protected:
    explicit ConfigFriendActionBase(const char* bodyKey) : bodyKey(bodyKey) {}

private:
    const char* bodyKey;
    std::int64_t accountId = 0;
    int resultCode = -1;
};

class ConfigFriendApproach : public ConfigFriendActionBase {
public:
    static constexpr const char* API_PATH = "account/friend/approach";
    ConfigFriendApproach() : ConfigFriendActionBase("applyAccountId") {}
};

// Id 0 accepts every pending request.
class ConfigFriendAgree : public ConfigFriendActionBase {
public:
    static constexpr const char* API_PATH = "account/friend/agree";
    ConfigFriendAgree() : ConfigFriendActionBase("applyAccountId") {}
};

// Id 0 declines every pending request.
class ConfigFriendNotAgree : public ConfigFriendActionBase {
public:
    static constexpr const char* API_PATH = "account/friend/notAgree";
    ConfigFriendNotAgree() : ConfigFriendActionBase("applyAccountId") {}
};

class ConfigFriendDissolve : public ConfigFriendActionBase {
public:
    static constexpr const char* API_PATH = "account/friend/dissolve";
    ConfigFriendDissolve() : ConfigFriendActionBase("friendAccountId") {}
};
