#pragma once
// "load/data/cardStory": the player's unread card stories, one entry per owned card and
// story, and the memory-piece stories still to read. Shared by every screen that lists them.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class MemoryPieceStory {
public:
    // One element of "memoryPieceStoryList".
    explicit MemoryPieceStory(const engine::ValueMap& row);

    std::int64_t userMemoryPieceId = 0;
    std::int64_t memoryPieceId = 0;
    std::int64_t storyId = 0;
    int playStatus = 0;
    std::int64_t updDate = 0; // Unix seconds; 0 when absent
};

// The two flags of a card story that the story lists show.
struct AdditionalReward {
    AdditionalReward(std::int64_t cardId, int cardStorySeqNo, bool isReadBackFlg, bool hasAdditionalReward)
        : cardId(cardId), cardStorySeqNo(cardStorySeqNo), isReadBackFlg(isReadBackFlg),
          hasAdditionalReward(hasAdditionalReward) {}
    std::int64_t cardId = 0;
    int cardStorySeqNo = 0;
    bool isReadBackFlg = false;
    bool hasAdditionalReward = false;
};

class ConfigPrinceStoryList : public ConfigBase {
public:
    static ConfigPrinceStoryList* getInstance();

    bool request();
    void setup(const engine::ValueMap& reply) override;

    // Copies, so that a caller holding one is not changed by the next reply.
    virtual std::vector<TUserCardStoryStatusInfo> getPrinceStoryInfoList() const {
        return _princeStoryInfoList;
    }
    virtual std::vector<MemoryPieceStory> getMemoryPieceStoryList() const { return _memoryPieceStoryList; }
    // From the first listed entry of that card story; false when the reply did not flag it.
    bool getIsReadBackFlgByCardIdAndCardStorySeqNo(std::int64_t cardId, int cardStorySeqNo) const;
    bool getHasAdditionalRewardByCardIdAndCardStorySeqNo(std::int64_t cardId, int cardStorySeqNo) const;

private:
    friend struct testsupport::TestAccess;
    ConfigPrinceStoryList() = default;
    static void destroyInstance();
    void rebuildAdditionalRewards();
    const AdditionalReward* findAdditionalReward(std::int64_t cardId, int cardStorySeqNo) const;
    std::vector<TUserCardStoryStatusInfo> _princeStoryInfoList;
    std::vector<MemoryPieceStory> _memoryPieceStoryList;
    std::vector<AdditionalReward> _additionalRewards;
};
