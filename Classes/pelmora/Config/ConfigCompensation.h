#pragma once
// The compensations the server grants (title, message, one reward each), queued by
// the home-screen reply and shown one at a time.
#include <cstdint>
#include <deque>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class CompensationDto {
public:
    // A missing key gives empty text or 0; "objectId" may come as text or number.
    void setup(const engine::ValueMap& map);

    std::string presentTitle;
    std::string presentMessage;
    int objectType = 0;
    std::int64_t objectId = 0;
    int amount = 0;
};

class ConfigCompensation : public ConfigBase {
public:
    static ConfigCompensation* getInstance();
    static void destroyInstance();

    ~ConfigCompensation() override;
    // Appends one entry per element of "compensationDtoList"; queued entries stay.
    void setup(const engine::ValueMap& map) override;
    // The front entry, removed; an empty entry on an empty queue.
    CompensationDto pop();

    std::deque<CompensationDto> compensationQueue;

private:
    ConfigCompensation() = default;
};
