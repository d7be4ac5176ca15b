#pragma once
// The evolution animation (SCENE_PRINCE_EVOLUTION_ANIM): the awakening of the chosen form, then the evolved
// prince with its figures; a tap afterwards returns to the evolution index.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrinceEvolutionShowLayer.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

namespace testsupport {
struct TestAccess;
}

class PrinceEvolutionAnimLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceEvolutionAnimLayer";
    static constexpr const char* kResultLayout = "ccbi/parts/anim/prince/KakuseiResult";
    static constexpr int kAnimTag = 100;
    // The end popups, children of the running scene.
    static constexpr const char* kStoryPopupName = "GachaStoryPopup";

    static PrinceEvolutionAnimLayer* create();
    PrinceEvolutionAnimLayer();
    const char* getTypeName() const override { return "PrinceEvolutionAnimLayer"; }

    void setSceneParameter(PrinceEvolutionAnimLayerParameter* parameter) { sceneParameter = parameter; }
    void onEnter() override;
    void onExit() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void btnEvent(engine::Ref* sender, unsigned int event);

    void runAnimation();
    void endAnimation();
    void removeAnimation();

    // Evolved cards whose pictures sit lower in their art: the form pictures rise and the result
    // uses a sprite of its own (while "cn_prince_hight_position" is on).
    enum class PictureGroup { Ordinary, A, B, C };

private:
    friend struct testsupport::TestAccess;
    // The form animation of a form 1-4; null for any other.
    static const char* formAnimation(CharacterType type);
    static PictureGroup pictureGroup(std::int64_t cardId);
    static float pictureRise(PictureGroup group);
    void fillForm(PartsBase* part);
    void fillResult(PartsBase* part);
    void playEvolvedVoice();
    void backToIndex();
    void openNewStoryList();
    void showNewStoryConfirm(engine::Node* parent);
    void showHideoutVoicePopup(engine::Node* parent);

    int animationIndex = 0;
    std::vector<std::string> animationFiles;
    bool isAnimating = false;
    PrinceEvolutionAnimLayerParameter* sceneParameter = nullptr; // held by the history
};
