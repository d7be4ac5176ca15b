#pragma once
// One prince of the new-story list with a story not read yet: names, voice actor, the form's
// mark or the balance, a notice when the card's level allows an evolution or the last story,
// and the read and finished-stories buttons.
#include "Classes/pelmora/parts/archive/story/PrinceStoryCellBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItemDelegate.h"

class PrinceNewStoryListItem : public PrinceStoryCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceNewStoryListItem";
    static constexpr const char* NODE_NAME = "PrinceNewStoryListItem";

    static PrinceNewStoryListItem* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceNewStoryListItem* createNode(PrinceNewStoryListItemDelegate* delegate);
    const char* getTypeName() const override { return "PrinceNewStoryListItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDelegate(PrinceNewStoryListItemDelegate* d) { delegate = d; }
    void applyData(const CellQuestStory& story);
    void onClickButtonStoryPast(engine::Ref* sender, unsigned int event);
    void onClickButtonRead(engine::Ref* sender, unsigned int event);

private:
    PrinceNewStoryListItemDelegate* delegate = nullptr; // not owned: the list
    float infoPositionY = 0;                            // 0 until the first apply measures it
};
