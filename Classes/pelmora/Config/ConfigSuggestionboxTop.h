/*
 * Holds what the last suggestion box reply carried, together with two settings that setup() does
 * not touch: the menu visibility and the scene to return to. One shared object serves the screens:
 * setup() fills the lists and limits, and the accessors hand them out. Posting is a separate
 * request object whose two public fields are filled before it is sent.
 */
#pragma once
// The suggestion box: published entries, categories and posting limits
// ("suggestionbox/common/top"), and the settings its opener leaves for its screens.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/network/ConfigBase.h"

struct MSuggestionbox {
    // 0 in a default entry, which is what getMSuggestionboxById() returns for an unknown id.
    int suggestionId = 0;
    int priority = 0;
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    std::int64_t newMarkEndDate = 0;
    int platform = 0;
    std::string title;
    int draftFlg = 0;
    std::string body;
    int status = 0;
    int categoryId = 0;
};

// setup() fills this by position from a braced list, so the member order matters: swapping the two
// texts would still compile but exchange name and description.
struct MSuggestionCategory {
    int categoryId = 0;
    std::string categoryName;
    std::string categoryDescription;
};

class ConfigSuggestionboxTop : public ConfigBase {
public:
    // Refers to the path constant itself and is not a copy of it.
    static const std::string& API_PATH; // "suggestionbox/common/top"

    static ConfigSuggestionboxTop* getInstance();
    static void destroyInstance();

    ~ConfigSuggestionboxTop() override;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return {}; }

    virtual bool getIsVisibleMenu() { return isVisibleMenu; }
    virtual void setIsVisibleMenu(bool visible) { isVisibleMenu = visible; }
    virtual PelmoraSceneType getReturnSceneType() { return returnSceneType; }
    virtual void setReturnSceneType(PelmoraSceneType type) { returnSceneType = type; }
    // Returns a copy: changes to it do not reach the shared list. For a single entry,
    // getMSuggestionboxById() copies less.
    virtual std::vector<MSuggestionbox> getMSuggestionboxList() { return mSuggestionboxList; }
    virtual void setMSuggestionboxList(const std::vector<MSuggestionbox>& list) { mSuggestionboxList = list; }
    virtual std::vector<MSuggestionCategory> getMSuggestionCategoryList() { return mSuggestionCategoryList; }
    virtual void setMSuggestionCategoryList(const std::vector<MSuggestionCategory>& list) {
        mSuggestionCategoryList = list;
    }
    virtual int getSuggestionPostMax() { return suggestionPostMax; }
    virtual void setSuggestionPostMax(int max) { suggestionPostMax = max; }
    virtual int getSuggestionCommentMaxLength() { return suggestionCommentMaxLength; }
    virtual void setSuggestionCommentMaxLength(int length) { suggestionCommentMaxLength = length; }

    // The first entry of that id; an empty entry when there is none.
    MSuggestionbox getMSuggestionboxById(int id) const;
    // Empty text when no category has that id.
    std::string getCategoryNameById(int id) const;

private:
    // Private, so that objects come from getInstance() alone.
    ConfigSuggestionboxTop() = default;
    bool isVisibleMenu = true;
    PelmoraSceneType returnSceneType = SCENE_NONE;
    std::vector<MSuggestionbox> mSuggestionboxList;
    std::vector<MSuggestionCategory> mSuggestionCategoryList;
    // Both limits start at 0 and stay there until a reply with "result" or a setter call.
    int suggestionPostMax = 0;
    int suggestionCommentMaxLength = 0;
};

// Posts one suggestion under a category ("suggestionbox/common/post").
class ConfigSuggestionboxPost : public ConfigBase {
public:
    static constexpr const char* API_PATH = "suggestionbox/common/post";
    ~ConfigSuggestionboxPost() override;
    // The reply carries nothing this object reads.
    void setup(const engine::ValueMap&) override {}
    engine::ValueMap putBack() override;

    std::string suggestionDetail;
    int categoryId = 0;
};
