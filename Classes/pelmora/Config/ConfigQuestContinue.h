#pragma once
// The request that has the server charge a continue of a lost battle
// ("quest/continue/index"); its reply carries the player's new coin balances.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigQuestContinue : public ConfigBase {
public:
    static const std::string& API_QUEST_CONTINUE;

    static ConfigQuestContinue* getInstance();
    // Tests: drops the instance; the next getInstance starts clean.
    static void destroyInstance();

    engine::ValueMap putBack() override;
    // Takes each balance only when the reply carries it.
    void setup(const engine::ValueMap& reply) override;

    virtual std::int64_t getQuestId() const { return questId; }
    virtual void setQuestId(std::int64_t v) { questId = v; }
    virtual int getCoin() const { return coin; }
    virtual void setCoin(int v) { coin = v; }
    virtual int getFCoin() const { return fCoin; }
    virtual void setFCoin(int v) { fCoin = v; }
    // The last reply carried both balances; without them the coin row must not be
    // rewritten (a missing key is not a zero balance).
    bool hasBalances() const { return _hasCoin && _hasFCoin; }

    std::int64_t questId = 0;
    int coin = 0;
    int fCoin = 0;

private:
    static ConfigQuestContinue* s_instance;
    // A reply without a balance would write a zero or stale balance into the player's coin row.
    bool _hasCoin = false;
    bool _hasFCoin = false;
};
