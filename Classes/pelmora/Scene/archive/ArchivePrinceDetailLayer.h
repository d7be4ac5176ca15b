#pragma once
// The archive's detail of one prince version (211): a card in one of its forms or one of its
// styles, with its picture and figure, texts and profile, and the ways on to the full view,
// the version selector, the story archive, the stills and the voices. Opened without a
// parameter: what it shows is in ArchivePrinceDetailParameter.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/navigation/ArchivePrinceDetailParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ChibiSelfy;
class EmotionalPrince;
class PrinceVersionSelectView;
class SceneParameter;
namespace testsupport {
struct TestAccess;
}

class ArchivePrinceDetailLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/archive/prince/ArchivePrinceDetailLayer";
    static constexpr const char* kProfilePopupName = "POPUP_PRINCE_PROFILE";
    static constexpr CardViewSituationType kPictureSituation = CardViewSituationType(1102);
    static constexpr int kPopupZOrder = 2147483646;

    static ArchivePrinceDetailLayer* create();
    // The scene factory's maker: the layout, set up from the parameter singleton.
    static ArchivePrinceDetailLayer* createFromFile();
    ~ArchivePrinceDetailLayer() override;
    const char* getTypeName() const override { return "ArchivePrinceDetailLayer"; }

    void initialize(ArchiveType type, long id);
    // Rebuilds everything shown from the state.
    using PelmoraCoreLayer::update;
    void update();
    void princeResourceLoaded(long cardId, int meetStatus);
    void changeSceneWithHideCaption(const std::function<void()>& change);
    std::int64_t getCurrentCardId() const;
    // The id the story, gallery, voice and version buttons pass: the style or the base form.
    std::int64_t getBaseId() const;
    bool isExistAlternativeVersion() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void onClickedExpandButton(engine::Ref* sender, unsigned int event);
    void onClickedVersionButton(engine::Ref* sender, unsigned int event);
    void onClickedStoryButton(engine::Ref* sender, unsigned int event);
    void onClickedGalleryButton(engine::Ref* sender, unsigned int event);
    void onClickedVoiceButton(engine::Ref* sender, unsigned int event);
    void onClickedEvolutionButton(engine::Ref* sender, unsigned int event);
    void onClickedProfileDetailButton(engine::Ref* sender, unsigned int event);
    void onClickedSelfyButton(engine::Ref* sender, unsigned int event);

    EmotionalPrince* getPicture() const { return _picture; }

private:
    friend struct testsupport::TestAccess;
    void openVersionSelector();
    void closeVersionSelector();
    bool startAction(); // the busy check of a button; sets the flag when free
    // A change the scene manager refused leaves this screen up: it is usable again.
    void stayAfterRefusal();
    // Takes over the parameter (the change frees it when it is refused).
    void changeOrStay(int sceneType, SceneParameter* parameter);
    // Hides the caption, then changes with a heap copy of the parameter.
    template <class P> void leaveTo(int sceneType, const P& parameter);

    ArchiveType _archiveType = ArchiveType::Card;
    std::vector<std::pair<CharacterType, std::int64_t>> _evolutionList;
    int _evolutionIndex = -1;
    std::int64_t _styleId = -1;
    std::string _profileText;
    EmotionalPrince* _picture = nullptr;                   // child of "_fullPrinceAnchor"
    ChibiSelfy* _figure = nullptr;                         // child of "_selfyNode"
    PrinceVersionSelectView* _versionSelectView = nullptr; // child of the screen, made on first use
    std::function<void()> _pendingSceneChange;
    unsigned _loadGeneration = 0; // a picture load that a newer update overtook is dropped
    // Gone with the screen: the picture's own load may end after it.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
