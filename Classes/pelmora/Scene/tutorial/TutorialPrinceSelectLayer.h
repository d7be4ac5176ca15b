#pragma once
// The tutorial's first-prince choice (SCENE_TUTORIAL_PRINCE_SELECT): the candidates of the picker file's
// first-prince list on swipeable pages; OK keeps the prince on the page as the player's
// choice and goes back to the tutorial base, which sends it with the last finish.
#include <vector>

#include "Classes/pelmora/data/PrincePickerInfo.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class TutorialPrinceSelectDetailPage;

class TutorialPrinceSelectLayer : public PelmoraCoreLayer {
public:
    // The picker file's name, a language text.
    static constexpr const char* kPrincePickerFileText = "10175";
    // The prince offered when the picker file names none: the tutorial's own first prince.
    static constexpr long kFallbackCardId = 46;

    static TutorialPrinceSelectLayer* create();
    ~TutorialPrinceSelectLayer() override;
    const char* getTypeName() const override { return "TutorialPrinceSelectLayer"; }

    void onEnter() override;
    void keyBackClicked(engine::Event*) override {}

    static std::vector<PrincePickerInfo> candidates();
    TutorialPrinceSelectDetailPage* getPage() const { return _page; }
    void choose(long cardId);

private:
    TutorialPrinceSelectDetailPage* _page = nullptr; // child of this screen
    bool _chosen = false;
};
