#pragma once
// The story archive's state kept for the run: the searches of the prince-to-prince story
// list and of the story reader's prince choice.
#include "Classes/pelmora/logic/SearchParameter.h"

class ConfigPrinceStory {
public:
    static ConfigPrinceStory* getInstance();
    static void destroyInstance();

    void setSearchParamPrince(const SearchParameter& p) { _searchParamPrince = p; }
    const SearchParameter& getSearchParamPrince() const { return _searchParamPrince; }
    void setSearchParamStoryPrinceChoice(const SearchParameter& p) { _searchParamStoryPrinceChoice = p; }
    const SearchParameter& getSearchParamStoryPrinceChoice() const { return _searchParamStoryPrinceChoice; }

private:
    ConfigPrinceStory() = default;
    SearchParameter _searchParamPrince;
    SearchParameter _searchParamStoryPrinceChoice;
};
