#pragma once
// The prince archive's two look-ups: which cards are not released yet (one list for the
// run), and which voice types of a card the voice archive has unlocked (per screen).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/network/ConfigBase.h"

// "card/archive/getNonReleaseList"
class ConfigCardReleaseInfo : public ConfigBase {
public:
    static const std::string& RequestTag;
    static ConfigCardReleaseInfo* getInstance();
    static void destroyInstance();

    bool request();
    void setup(const engine::ValueMap& reply) override;
    // Every card counts as released until a reply has listed it.
    bool isReleased(std::int64_t cardId) const;

    std::vector<std::int64_t> nonReleaseCardIds;

private:
    ConfigCardReleaseInfo() = default;
};

// "card/archive/info"
class ConfigCardArchiveInfo : public ConfigBase {
public:
    static const std::string& RequestTag;

    bool requestEnableMap(std::int64_t cardId, bool isCard);
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    bool isEnableVoiceType(std::int64_t cardId, CardVoiceType type) const;

    std::int64_t cardId = 0;
    bool isCard = false;
    std::map<std::int64_t, std::map<CardVoiceType, bool>> voiceEnableMap;
};
