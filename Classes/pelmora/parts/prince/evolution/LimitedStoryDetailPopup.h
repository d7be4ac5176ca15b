#pragma once
// The limited story that must be read before a form can be chosen, in a scrolling text.
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;

class LimitedStoryDetailPopup : public PartsBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/evolution/LimitedStoryDetailPopup";
    static constexpr const char* kNodeName = "LimitedStoryDetailPopup";

    // Null when the layout does not yield this class.
    static LimitedStoryDetailPopup* createPopup();
    const char* getTypeName() const override { return "LimitedStoryDetailPopup"; }

    void setDispData(long cardId, CharacterType form);
    // The first close request starts the closing; later ones are ignored.
    void close();
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    bool isClosed() const { return closed != 0; }
    SpriteBuilderScrollBar* getScrollBar() const { return scrollBar; }

private:
    void startClosing(const char* cue);

    SpriteBuilderScrollBar* scrollBar = nullptr; // child of "node_position"
    int closed = 0;
};
