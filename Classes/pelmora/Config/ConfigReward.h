#pragma once
// Completion flags and items a quest or story sent, kept from the reply that told them
// until a screen reports them. Fed by other requests' replies; never sent itself.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigReward : public ConfigBase {
public:
    struct QuestSendItem {
        std::int64_t objectId = 0;
        int objectType = 0;
        int count = 0;
    };

    static ConfigReward* getInstance();
    static void destroyInstance();

    virtual bool getMeetPrinceCompFlg() const { return meetPrinceCompFlg; }
    virtual void setMeetPrinceCompFlg(bool v) { meetPrinceCompFlg = v; }
    virtual bool getPrinceMemoriesCompFlg() const { return princeMemoriesCompFlg; }
    virtual void setPrinceMemoriesCompFlg(bool v) { princeMemoriesCompFlg = v; }

    // The memories flag, once set, stays until a screen clears it; the meetings flag
    // follows each reply that carries it.
    void setupCompFlg(const engine::ValueMap& map);
    // Appends the sent items; the list grows until a screen empties it.
    void setupQuestSendItem(const engine::ValueMap& map);

    bool meetPrinceCompFlg = false;
    bool princeMemoriesCompFlg = false;
    std::vector<QuestSendItem> questSendItemList;
};
