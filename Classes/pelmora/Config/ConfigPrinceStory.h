#pragma once
// The story archive's state kept for the run: the searches of the prince-to-prince story
// list and of the story reader's prince choice, and the request that unlocks a story with
// its key items or with coins ("story/item/usekeyitem").
#include <cstdint>

#include "Classes/pelmora/logic/SearchParameter.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPrinceStory : public ConfigBase {
public:
    static ConfigPrinceStory* getInstance();
    static void destroyInstance();

    void setSearchParamPrince(const SearchParameter& p) { _searchParamPrince = p; }
    const SearchParameter& getSearchParamPrince() const { return _searchParamPrince; }
    void setSearchParamStoryPrinceChoice(const SearchParameter& p) { _searchParamStoryPrinceChoice = p; }
    const SearchParameter& getSearchParamStoryPrinceChoice() const { return _searchParamStoryPrinceChoice; }

    // The story item to use; kept until the next unlock sets them again.
    void setStoryId(long storyId) { _storyId = storyId; }
    void setGameObjectType(int type) { _gameObjectType = type; }
    void setItemId(long itemId) { _itemId = itemId; }
    void setUseCount(int count) { _useCount = count; }
    std::int64_t getStoryId() const { return _storyId; }
    int getGameObjectType() const { return _gameObjectType; }
    std::int64_t getItemId() const { return _itemId; }
    int getUseCount() const { return _useCount; }
    void sendUseKeyItem();

    engine::ValueMap putBack() override;

private:
    ConfigPrinceStory() = default;
    SearchParameter _searchParamPrince;
    SearchParameter _searchParamStoryPrinceChoice;
    std::int64_t _storyId = 0;
    int _gameObjectType = 0;
    std::int64_t _itemId = 0;
    int _useCount = 0;
};
