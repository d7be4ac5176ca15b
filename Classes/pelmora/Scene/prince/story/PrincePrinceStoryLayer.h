#pragma once
// The prince story pages (SCENE_PRINCE_PRINCE_STORY): the released base princes of the card book, five to a
// row on horizontal pages, with a counter of those in the player's card book. A prince opens
// its story detail; the search and the page live in ConfigPrinceStory, so that coming back
// from the detail shows both again.
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrincePagedGridLayer.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/logic/SearchParameter.h"

class ConfigPrinceStoryList;
class PrincePrinceStoryLayerParameter;
class PrinceStoryItem;

class PrincePrinceStoryLayer : public PrincePagedGridLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrincePrinceStoryLayer";
    static constexpr const char* kItemLayout = "ccbi/parts/prince/story/PrinceStoryItem";
    static constexpr float kItemHeight = 71.0f;
    using Entry = std::pair<bool, MCard>; // in the card book, the card

    static PrincePrinceStoryLayer* create();
    PrincePrinceStoryLayer();
    ~PrincePrinceStoryLayer() override;
    const char* getTypeName() const override { return "PrincePrinceStoryLayer"; }
    // The scene history entry owns it.
    void setParameter(PrincePrinceStoryLayerParameter* parameter) { _sceneParameter = parameter; }

    // The listed princes in display order: released at the time, by book number (equal ones
    // by card id), without hidden, enhancing or evolved cards, unmet ones of view type 1, and
    // those the search turns away.
    static std::vector<Entry> listEntries(const SearchParameter& search, std::int64_t now);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void createTableViewData();
    void createTableView();
    void createStoryItemNodeByPage(int page);
    PrinceStoryItem* createPageNode(int index, int row, int column);
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void onTouchPrince(PrinceStoryItem* item);

    const SearchParameter& getSearchParameter() const { return _searchParameter; }
    const std::vector<Entry>& getEntries() const { return _entries; }

protected:
    int entryCount() const override { return static_cast<int>(_entries.size()); }
    engine::Node* pageNodeAt(int index, int row, int column) override;
    PartsBase* backKeyPopup(engine::Node* holder) override;

private:
    SearchParameter _searchParameter;
    std::vector<Entry> _entries;
    int _nextSceneType = -1; // none until the player leaves; SCENE_LAST goes back
    PrincePrinceStoryLayerParameter* _sceneParameter = nullptr; // not owned
    ConfigPrinceStoryList* _storyListConfig = nullptr;          // the singleton
};
