#pragma once
// A prince screen: it leaves through its caption (the menus' scenes, and any other way out the
// screen sets, are changed to once the caption has closed) and shows a prince's simple detail.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PrinceSimpleDetailPopup;
class SceneParameter;
class TUserCard;

class PrinceScreenLayer : public PelmoraCoreLayer {
public:
    void onEnterTransitionDidFinish() override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    bool hasCaptionEndAction() const { return static_cast<bool>(captionEndAction); }

protected:
    // The small steps every prince screen takes.
    static void playSound(const char* cue);
    static std::string langText(const char* id);
    static void changeSceneNow(int sceneType, SceneParameter* parameter = nullptr);
    // The first node of that name anywhere below from.
    static engine::Node* findBelow(engine::Node* from, const std::string& name);

    // The main menu and the status bar, whose scenes leave through the caption.
    void showMenus();
    void leaveTo(std::function<void()> action);
    // The card's simple detail popup, named, its detail button running detail with the owned
    // card's id; null when it cannot be read. The caller wires the rest and adds it. The
    // detail button's sound plays at the screen's pitch.
    PrinceSimpleDetailPopup* createPrinceDetailPopup(const TUserCard& card, std::function<void(long)> detail,
                                                     float detailPitch = 1.0f);
    // A memory piece's simple detail popup, added at the popups' height: its detail button runs
    // detail with the piece's id, its skill button swaps it for the piece's skill popup.
    void showMemopiDetailPopup(long userMemoryPieceId, int zOrder, std::function<void(long)> detail);

    std::function<void()> captionEndAction; // run once, when the caption has closed
};
