#pragma once
// The profile of a prince's whole evolution family, one member at a time behind segment
// tabs: the animated picture, met or not and its limit break, the card's figures, its
// battle and leader skills and its background story; a zoom button opens the full picture.
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class EmotionalPrince;
class PrinceRarityStars;
class ResourcePreloader;

class PrinceEvolutionProfilePopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceEvolutionProfilePopup";
    static constexpr CardViewSituationType kPictureSituation = CardViewSituationType(1207);

    static const char* getPopupName() { return "pelmora-popup-PrinceEvolutionProfilePopup"; }
    // Read from its layout, named and filled; not added nor opened. Null when unreadable.
    static PrinceEvolutionProfilePopup* createFromId(long cardId);
    static PrinceEvolutionProfilePopup* create();
    PrinceEvolutionProfilePopup();
    ~PrinceEvolutionProfilePopup() override;
    const char* getTypeName() const override { return "PrinceEvolutionProfilePopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded() override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;

    void initialize(long cardId);
    // Shows member index of the family once its pictures are in; every button off meanwhile.
    void loadResource(int index);
    void finishLoadResource(int index);
    void applyCardStatus(std::int64_t cardId);

    void onClickTab2Base(engine::Ref* sender, unsigned int event);
    void onClickTab2Evolved(engine::Ref* sender, unsigned int event);
    void onClickTab3Base(engine::Ref* sender, unsigned int event);
    void onClickTab3Evolved1(engine::Ref* sender, unsigned int event);
    void onClickTab3Evolved2(engine::Ref* sender, unsigned int event);

    int getSelectedIndex() const { return selectedIndex; }

private:
    void onClickZoomButton(engine::Ref* sender, unsigned int event);
    bool isThreeTabs() const { return family.size() >= 3; }
    void clearCardStatus();
    void setupTabs();
    void refreshTabs(int index);
    void setAllButtonsEnabled(bool enabled);
    void showPicture(std::int64_t cardId);
    void onClickTab(unsigned int event, int index);

    int selectedIndex = 0;
    std::vector<std::pair<CharacterType, std::int64_t>> family;
    ResourcePreloader* preloader = nullptr; // owned
    engine::RefPtr<engine::Node> layerPrince;
    engine::RefPtr<engine::Node> faceCenter;
    engine::RefPtr<engine::Node> loading;
    engine::RefPtr<PrinceRarityStars> rarity;
    EmotionalPrince* princePicture = nullptr; // in the clipping node under layerPrince
};
