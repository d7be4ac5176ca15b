/*
 * Declares the calls that show, animate and hide loading screens, and the state those calls share:
 * one part, one fade, one finish callback and one character pointer. Because there is a single
 * slot for each, the module describes one screen at a time and not a stack of them. A show call
 * names the kind of screen and its fade times, the open, close and move calls act on a curtain,
 * door or chibi screen, and a hide call takes the callback for the end.
 */
#pragma once
// Puts one loading screen or connecting indicator at a time on its screen layer, under
// a full-screen black fade layer through which it fades in and out.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTips.h"
#include "Classes/pelmora/data/MTipsGroup.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"
#include "engine/math/Geometry.h"

// Forward declarations are enough because the header uses these types only through pointers. Code
// that calls into them needs their full headers.
class HideoutUICharacterViewController;
class PartsBase;
namespace engine {
class LayerColor;
}

namespace testsupport {
struct TestAccess;
}

class LoadingLayerModule : public PelmoraCoreLayerModule {
public:
    enum LoadingDispType : int {
        DISP_TIPS = 0,
        DISP_CONNECT = 1,
        DISP_PRINCE_TIPS = 2,
        DISP_CONNECT_BAND = 3,
        DISP_CURTAIN = 4,
        DISP_TIPS_LANDSCAPE = 5,
        DISP_CONNECT_SIMPLE = 6,
        DISP_DOOR = 7,
        DISP_CHIBI_MOVING = 8,
    };
    // Three below the largest 32-bit signed int (2147483647 - 3), so just three higher z-orders
    // remain for anything that must be drawn above a loading screen.
    static constexpr int kLoadingZOrder = 2147483644;

    using Callback = std::function<void()>;
    using Progress = std::function<float()>;

    LoadingLayerModule() = default;
    // Copying is ruled out because the module owns references through raw pointers. A copy would
    // hold the same pointers without having retained them, and both objects would then release
    // them.
    LoadingLayerModule(const LoadingLayerModule&) = delete;
    LoadingLayerModule& operator=(const LoadingLayerModule&) = delete;
    ~LoadingLayerModule() override;

    void createLoadingLayer(LoadingDispType type, float fadeIn, float fadeOut);
    void showLoadingConnectLayerWithBackGroundColor(const engine::Color4B& colour, float fadeIn,
                                                    float fadeOut);
    void showTouchableLoadingConnectLayerWithBackGroundColor(const engine::Color4B& colour, float fadeIn,
                                                             float fadeOut);
    void showLoadingConnectSimpleLayerWithBackgroundColor(const engine::Color4B& colour, float fadeIn,
                                                          float fadeOut);
    void showLoadingConnectLayerWithBand(const engine::Color4B& colour, float fadeIn, float fadeOut);
    void showCurtainLoadingLayer();
    void showDoorLoadingLayer();
    void openCurtainLoadingLayer(Callback callback);
    void closeCurtainLoadingLayer(Callback callback);
    void openDoorLoadingLayer(Callback callback);
    // Unlike the other show calls this one returns a bool, so a caller can branch on the result
    // before it goes on to moveChibiLoadingLayer.
    bool showChibiMovingLoadingLayer(const std::string& backgroundName, const std::string& characterId,
                                     bool facing);
    void moveChibiLoadingLayer(Callback callback, bool start);
    void showLoadingLayerWithTipsString(const std::vector<std::string>& tips, Progress progress, float fadeIn,
                                        float fadeOut, bool landscape);
    void showLoadingLayerWithTipsCategory(ConfigTips::Category category, Progress progress, float fadeIn,
                                          float fadeOut, bool landscape);
    void showPrinceLoadingLayerWithTipsCategory(TipsPlaceType place, Progress progress, float fadeIn,
                                                float fadeOut);
    void hideLoadingLayer(Callback callback, float fadeIn, float fadeOut);
    void hideLoadingLayerWithDelay(float delay, Callback callback);

    // Hands out the module's own pointer without adding a reference. It is null until a part has
    // been made, so check it, and retain the part if it must outlive the loading screen.
    PartsBase* getLoadingPart() const { return m_part; }

private:
    friend struct testsupport::TestAccess;

    void createLoading(LoadingDispType type);
    void createFade(float fadeIn, float fadeOut);
    void createBand();
    void onFinishedLoadingLayer();
    void setupSpine(const std::string& characterId, bool facing);
    void runSpine();
    void playOnPart(const char* timeline, Callback callback);

    PartsBase* m_part = nullptr;          // retained; a child of the layer while shown
    engine::LayerColor* m_fade = nullptr; // retained; a child of the layer while shown
    Callback m_finishCallback;
    // Not retained, unlike the two pointers above: it is valid only as long as the part whose tree
    // holds it, so it must be dropped together with m_part.
    HideoutUICharacterViewController* m_character = nullptr; // lives in the part's tree
};
