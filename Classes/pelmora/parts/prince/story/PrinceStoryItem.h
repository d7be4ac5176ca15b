#pragma once
// One prince on the story pages: the card picture (dark when the card book lacks it) and
// the marks of its evolved forms whose stories are all read. A tap is reported; drags go
// on to the page view.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/SelectButtonTouches.h"

class ImprovedPageView;

class PrinceStoryItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceStoryItem";
    static constexpr float kMoveThreshold = 10.0f;
    using Callback = std::function<void(PrinceStoryItem*)>;

    static PrinceStoryItem* create();
    const char* getTypeName() const override { return "PrinceStoryItem"; }

    virtual ImprovedPageView* getImprovedPageView() const { return _pageView; }
    virtual void setImprovedPageView(ImprovedPageView* view) { _pageView = view; }
    virtual MCard getMCard() const { return _card; }
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }

    void setDispData(const MCard& card, ImprovedPageView* pageView);
    // Every non-secret story of the form is read (a form with none never shows its mark).
    static bool isShowEvolutionIcon(std::int64_t evolvedCardId);

    void onEnter() override;
    void onExit() override;
    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    bool isMoved() const { return _drag.isMoved(); }

private:
    ImprovedPageView* _pageView = nullptr; // not owned: the page view the tile sits in
    MCard _card;
    Callback _onClick;
    selectbutton::PageDrag _drag{kMoveThreshold};
    selectbutton::Listener _listener;
};

// One entry of the prince story menu: its title, and a background that shows whether it opens.
class PrinceStoryListItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceStoryListItem";
    enum StoryListItemState : int { STATE_OPEN = 0, STATE_CLOSED = 1, STATE_NOT_LISTED = 2 };

    static PrinceStoryListItem* create();
    const char* getTypeName() const override { return "PrinceStoryListItem"; }

    void setItemDispData(ConfigPrinceStory::StoryType storyType, StoryListItemState state);
    void setDispData(const std::string& title, bool enabled);
    // The menu name of a story type; empty for a type the menu does not have.
    static std::string getItemName(ConfigPrinceStory::StoryType storyType);
    int getStoryType() const { return _storyType; }
    StoryListItemState getItemState() const { return _itemState; }

private:
    int _storyType = 0;
    StoryListItemState _itemState = STATE_CLOSED;
};
