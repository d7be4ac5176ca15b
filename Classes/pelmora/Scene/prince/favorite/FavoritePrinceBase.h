#pragma once
// The two favourite-prince screens (the player's own, another player's): one picture per
// favourite slot, loaded one after another in slot order, a serif balloon with a random
// voice line, and the scene change that runs once the caption has closed.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/TUserFavoritePrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"

class EmotionalPrince;
namespace testsupport {
struct TestAccess;
}

class FavoritePrinceBase : public PrinceScreenLayer, public PartsBaseObj {
public:
    static constexpr int kSlotCount = 5;
    static constexpr CardViewSituationType kPictureSituation = CardViewSituationType(1100);
    static constexpr float kTextureScale = 0.5f;
    static constexpr float kDefaultPictureScale = 0.425f;
    static constexpr float kPictureFade = 0.2f;
    static constexpr float kUiFade = 0.5f;
    static constexpr int kSerifLineLength = 19;

    ~FavoritePrinceBase() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Both screens play "00002".
    void buildViews() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // The way out set by the screen, or else the prince top.
    void notifyCaptionEndComplete(Caption* caption) override;

    virtual void setupScene();
    virtual void setupTurnTable() {}
    virtual void createEmotionalPrinceList() {}

    // Loads the slot pictures from start on, one at a time; the interface fades in after the last.
    void loadEmotionalPrince(int start);
    void showScript(std::int64_t cardId, CardVoiceType voiceType, bool playVoice);
    void closeScript();
    bool isOpendScript() const;

    const std::vector<EmotionalPrince*>& getEmotionalPrinces() const { return emotionalPrinces; }
    const TUserFavoritePrince& getFavoritePrince() const { return favoritePrince; }
    TurnTableView* getTurnTable() const { return turnTable.get(); }

protected:
    // One picture of the player's card (its displayed style), not loaded yet.
    static EmotionalPrince* createPicture(std::int64_t cardId);
    // The turntable from the slots in order, added below "_turnTableAnchor", its swipes and
    // taps wired; the front slot shown and blinking. The long tap is the subclass's.
    void buildTurnTable();
    // The serif a tap shows: its voice type, and whether the voice plays.
    virtual CardVoiceType serifVoiceType() const = 0;
    virtual bool serifPlaysVoice() const = 0;
    virtual void longTapped() = 0;
    void swipeBegan();
    void swipeEnded();
    void tapped();
    // The front picture when its slot holds one.
    EmotionalPrince* frontPicture() const;
    void showBlackBackground(EmotionalPrince* picture);

    engine::Node* uiNode = nullptr;                 // retained
    std::vector<EmotionalPrince*> emotionalPrinces; // bodies of the turntable's objects; null is empty
    bool isExiting = false;
    std::function<void()> princeAppearCallback;
    TUserFavoritePrince favoritePrince;
    // Held as well as a child of the anchor: without the anchor nothing else would keep it (nor
    // the pictures it holds), and the next build and every look at it would reach freed memory.
    engine::RefPtr<TurnTableView> turnTable;
    float fadeDuration = 0.3f;

private:
    friend struct testsupport::TestAccess;
};
