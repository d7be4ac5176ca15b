#pragma once
// The player's own favourite princes (SCENE_FAVORITE_PRINCE): the five favourites (or the main deck)
// on a turntable, the theme name, the player's own friend row with the attribute
// supporters, the way to the selection screen and the camera way into the photo studio.
#include <string>

#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceBase.h"
#include "Classes/pelmora/navigation/FavoritePrinceTopLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"

class ConfigOthersAttributeSupport;
class FriendListCell;
class DeckNameEditPopup;
namespace engine {
class ControlButton;
}
namespace testsupport {
struct TestAccess;
}

class FavoritePrinceTopLayer : public FavoritePrinceBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/favorite/FavoritePrinceTopLayer";
    static constexpr const char* kSupporterPopupName = "pelmora-popup-SupporterInfoPopup";
    static constexpr int kSectionTutorialTag = 101;
    static constexpr int kTutorialZOrder = 2147483643;
    static constexpr int kSupporterZOrder = 2147483646;
    static constexpr CardVoiceType kSerifVoiceType{4};

    static FavoritePrinceTopLayer* create();
    ~FavoritePrinceTopLayer() override;
    const char* getTypeName() const override { return "FavoritePrinceTopLayer"; }

    void setSceneParameter(FavoritePrinceTopLayerParameter* parameter);
    const FavoritePrinceTopLayerParameter& getSceneParameter() const { return sceneParameter; }
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void tutorialFinishError(const std::string& apiPath, engine::Ref* request);
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setupScene() override;
    void setupTurnTable() override;
    void createEmotionalPrinceList() override;

    void onClickedPrinceChoiceButton(engine::Ref* sender, unsigned int event);
    void onClickedThemeEditButton(engine::Ref* sender, unsigned int event);
    void onClickedCameraButton(engine::Ref* sender, unsigned int event);
    void pressedBack(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;
    void setSectionTutorialParts(float);
    void setSectionTutorialArrow();
    void showSupporterInfoPopup();
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    // The menus' hook: false while the screen is leaving.
    bool menuSelected(int sceneType);

private:
    friend struct testsupport::TestAccess;
    void othersError(const std::string& apiPath, engine::Ref* request);

    // A refused theme save dropped the kept copy: its retry sends the theme again.
    void requestAboutToBeSentAgain(engine::Ref* request) override;
    bool isLevelOpen() const;
    void openThemePopup();
    CardVoiceType serifVoiceType() const override { return kSerifVoiceType; }
    bool serifPlaysVoice() const override { return true; }
    void longTapped() override;
    // The supporter list of the friend cell: the supporters' popup, asked once at a time.
    void onClickedSupportList();

    engine::ControlButton* btnPrinceChoice = nullptr; // retained
    FriendListCell* friendListCell = nullptr;         // retained
    engine::Node* fullBgc = nullptr;                  // retained
    FavoritePrinceTopLayerParameter sceneParameter;
    bool isSending = false; // a supporter request is on its way; a failure leaves it set
    engine::RefPtr<ConfigOthersAttributeSupport> othersAttributeSupportConfig; // made on first use

    // Replies, one member per request path.
    void sectionTutorialFinishReply2(const std::string& apiPath, engine::Ref* request);
    void favoritePrinceUpdateReply2(const std::string& apiPath, engine::Ref* request);
    void othersReply2(const std::string& apiPath, engine::Ref* request);
};
