#pragma once
// "rankingevent/disp/event": what the quest map of an event area shows while the event runs,
// its points, bonus effect and guild points. Keys a reply leaves out keep their last value.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigEventMap : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    void send();

    // Read in 64 bits: event ids pass 2^31.
    virtual std::int64_t getEventId() const { return eventId; }
    virtual int getEventStatus() const { return eventStatus; }
    virtual int getGuildEventStatus() const { return guildEventStatus; }
    virtual const std::string& getBonusEffect() const { return bonusEffect; }
    virtual const engine::ValueMap& getNextPointRewardDto() const { return nextPointRewardDto; }
    virtual const engine::ValueMap& getNextGuildPointRewardDto() const { return nextGuildPointRewardDto; }
    virtual bool getJoinGuildFlg() const { return joinGuildFlg; }

    std::int64_t requestEventId = 0;

private:
    std::int64_t eventId = 0;
    int eventStatus = 0;
    int guildEventStatus = 0;
    std::string bonusEffect;
    engine::ValueMap nextPointRewardDto;
    engine::ValueMap nextGuildPointRewardDto;
    bool joinGuildFlg = false;
};
