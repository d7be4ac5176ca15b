#pragma once
// One nominated prince of one vote (SCENE_AWARD_EVENT_NOMINATED_DETAIL): his picture and line, name, voice
// actor, figure, the player's votes for him and the vote button; his profile, his alternative cards and his
// poster, which can be saved to the device's pictures.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/event/AwardEventVoteScreenBase.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/parts/event/AwardEventSceneParameters.h"

class ChibiSelfy;
class CharByCharLabel;
class EmotionalPrince;
class MCard;
class PelmoraDownloader;
namespace engine {
class EventListenerCustom;
}
namespace testsupport {
struct TestAccess;
}

class AwardEventNominatedDetailLayer : public AwardEventVoteScreenBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/AwardEventNominatedDetailLayer";
    static inline const std::string& kProfilePopup = names::PrinceDetailLayer::PROFILE_POPUP;

    static AwardEventNominatedDetailLayer* create() {
        return engine::createAutoreleased<AwardEventNominatedDetailLayer>();
    }
    AwardEventNominatedDetailLayer();
    ~AwardEventNominatedDetailLayer() override;
    const char* getTypeName() const override { return "AwardEventNominatedDetailLayer"; }

    void setSceneParameter(AwardEventNominatedDetailLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void startPreloadResource() override;
    void pressedBack(Caption* caption) override;

    void setCardId(std::int64_t cardId, std::function<void()> done);
    void setAlterCardIndex(int index, std::function<void()> done);
    void setCardName(const MCard& card);
    void setCardShortDetail(const MCard& card);
    void setCardImage(const MCard& card, std::function<void()> done);
    void setCardSpeach();
    void setCardCvName(const MCard& card);
    void setChibiSelfy(const MCard& card);
    void updateAlternativeCardList();
    void updateVoteCount();
    void setupVoteButton();
    void setupGrandprixVoteButton();
    void setupCategoryVoteButton();
    void setupCaptionName();
    void setupDecoRoseSprite();
    void setTouchGuardEnable(bool on);

    void onClickedPosterButton(engine::Ref* sender, unsigned int event);
    void onClickedProfileButton(engine::Ref* sender, unsigned int event);
    void onClickedAlternateButton(engine::Ref* sender, unsigned int event);
    void onClickedTopButton(engine::Ref* sender, unsigned int event);
    void onClickedGrandprixButton(engine::Ref* sender, unsigned int event);
    void onClickedCategoryButton(engine::Ref* sender, unsigned int event);
    void showProfilePopup();
    void showPosterPopup();
    void downloadPoster();
    void savePoster(const std::string& path);
    void showPopupPermissionDenied();
    void showNotHasVoteItemPopup();
    void showOutOfDatePopup();
    void executeVoteButton();
    void executeVoteSequence();

private:
    // The scene's own two listeners (a new save, the scene going).
    void stopListeningForPermission();
    // Every listener of the two events, once one of them arrives.
    void dropPermissionListeners();
    void saveNow(const std::string& path);
    void showResultPopup(const char* textId, const char* name);

    EmotionalPrince* prince = nullptr; // a child of "_fullPrinceAnchor"
    ChibiSelfy* figure = nullptr;      // a child of "_selfyNode", or none
    CharByCharLabel* speechLabel = nullptr;
    std::int64_t cardId = 0;
    std::vector<std::int64_t> alternativeList;
    int alternativeIndex = 0;
    bool switching = false;
    bool awaitingVictory = false;
    bool enterFinished = false; // a speech made later starts typing at once
    VotingType votingType{};
    VotingSubType votingSubType{};
    engine::RefPtr<PelmoraDownloader> downloader;
    // Held by the dispatcher; removed on the first result and when the scene goes.
    engine::EventListenerCustom* grantedListener = nullptr;
    engine::EventListenerCustom* deniedListener = nullptr;

    friend struct testsupport::TestAccess;
    // The extension of a poster address: from the last "." of its last path segment (query
    // and fragment left out); none when that segment has no ".".
    static std::string posterExtension(const std::string& url);
};
