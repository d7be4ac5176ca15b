// The loading covers of the screen layer, shown and hidden by its loading module.
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"

namespace {
// Passes requests for loading covers on to the LoadingLayerModule held in layerModules. The module
// is looked up for each request, and a layer without one shows no cover and leaves a callback
// given with the request uncalled. A delayed cover is a one-shot schedule on the layer itself,
// which hideLoadingLayer cancels before it forwards the hide. downloadVoiceData joins the covers
// to the resource preloader: cover up, download, cover down, then the caller's callback.
const engine::Color4B kClear(0, 0, 0, 0);
// Black at alpha 64 of 255, about a quarter opaque.
const engine::Color4B kDim(0, 0, 0, 64);
} // namespace

// Null when nothing is registered under the name and also when the entry there is of another type.
// The forwarding methods test for this, so they can be called on a layer that has no loading
// module.
LoadingLayerModule* PelmoraCoreLayer::getLoadingLayerModule() const {
    auto it = layerModules.find(kLoadingModuleName);
    return it == layerModules.end() ? nullptr : dynamic_cast<LoadingLayerModule*>(it->second);
}

void PelmoraCoreLayer::showLoadingConnect() {
    showLoadingConnectLayerWithBackGroundColor(kClear, 0, 0);
}

void PelmoraCoreLayer::showLoadingConnectLayerWithBackGroundColor(const engine::Color4B& colour, float fadeIn,
                                                                  float fadeOut) {
    if (LoadingLayerModule* m = getLoadingLayerModule())
        m->showLoadingConnectLayerWithBackGroundColor(colour, fadeIn, fadeOut);
}

void PelmoraCoreLayer::showTouchableLoadingConnectLayerWithBackGroundColor(const engine::Color4B& colour,
                                                                           float fadeIn, float fadeOut) {
    if (LoadingLayerModule* m = getLoadingLayerModule())
        m->showTouchableLoadingConnectLayerWithBackGroundColor(colour, fadeIn, fadeOut);
}

void PelmoraCoreLayer::showLoadingConnectLayerWithBand(const engine::Color4B& colour, float fadeIn,
                                                       float fadeOut) {
    if (LoadingLayerModule* m = getLoadingLayerModule())
        m->showLoadingConnectLayerWithBand(colour, fadeIn, fadeOut);
}

void PelmoraCoreLayer::showCurtainLoadingLayer() {
    if (LoadingLayerModule* m = getLoadingLayerModule()) m->showCurtainLoadingLayer();
}

void PelmoraCoreLayer::openCurtainLoadingLayer(std::function<void()> callback) {
    if (LoadingLayerModule* m = getLoadingLayerModule()) m->openCurtainLoadingLayer(std::move(callback));
}

void PelmoraCoreLayer::closeCurtainLoadingLayer(std::function<void()> callback) {
    if (LoadingLayerModule* m = getLoadingLayerModule()) m->closeCurtainLoadingLayer(std::move(callback));
}

void PelmoraCoreLayer::showDoorLoadingLayer() {
    if (LoadingLayerModule* m = getLoadingLayerModule()) m->showDoorLoadingLayer();
}

void PelmoraCoreLayer::openDoorLoadingLayer(std::function<void()> callback) {
    if (LoadingLayerModule* m = getLoadingLayerModule()) m->openDoorLoadingLayer(std::move(callback));
}

bool PelmoraCoreLayer::showChibiMovingLoadingLayer(const std::string& backgroundName,
                                                   const std::string& characterKey, bool facing) {
    // False covers two cases: no module, or a module that could not show the cover. The && stops
    // before the null pointer would be used.
    LoadingLayerModule* m = getLoadingLayerModule();
    return m && m->showChibiMovingLoadingLayer(backgroundName, characterKey, facing);
}

void PelmoraCoreLayer::moveChibiLoadingLayer(std::function<void()> callback, bool start) {
    if (LoadingLayerModule* m = getLoadingLayerModule()) m->moveChibiLoadingLayer(std::move(callback), start);
}

void PelmoraCoreLayer::showLoadingLayerWithTipsCategory(ConfigTips::Category category, float fadeIn,
                                                        float fadeOut) {
    // The five arguments select the overload below; nullptr becomes an empty std::function,
    // meaning no progress source.
    showLoadingLayerWithTipsCategory(category, nullptr, fadeIn, fadeOut, false);
}

void PelmoraCoreLayer::showLoadingLayerWithTipsCategory(ConfigTips::Category category,
                                                        std::function<float()> progress, float fadeIn,
                                                        float fadeOut, bool landscape) {
    if (LoadingLayerModule* m = getLoadingLayerModule())
        m->showLoadingLayerWithTipsCategory(category, std::move(progress), fadeIn, fadeOut, landscape);
}

void PelmoraCoreLayer::showPrinceLoadingLayerWithTipsCategory(TipsPlaceType place, float fadeIn,
                                                              float fadeOut) {
    showPrinceLoadingLayerWithTipsCategory(place, nullptr, fadeIn, fadeOut);
}

void PelmoraCoreLayer::showPrinceLoadingLayerWithTipsCategory(TipsPlaceType place,
                                                              std::function<float()> progress, float fadeIn,
                                                              float fadeOut) {
    if (LoadingLayerModule* m = getLoadingLayerModule())
        m->showPrinceLoadingLayerWithTipsCategory(place, std::move(progress), fadeIn, fadeOut);
}

void PelmoraCoreLayer::hideLoadingLayer(std::function<void()> callback, float fadeIn, float fadeOut) {
    // A cover still waiting for its delay is cancelled first, module or not. With a delay of 0.5
    // and a hide at 0.2, the dim cover would otherwise come up at 0.5, after the hide meant to end
    // it.
    unschedule(schedule_selector(PelmoraCoreLayer::showLoadingConnectLayerSchedule));
    if (LoadingLayerModule* m = getLoadingLayerModule())
        m->hideLoadingLayer(std::move(callback), fadeIn, fadeOut);
}

void PelmoraCoreLayer::hideLoadingLayer(float fadeIn, float fadeOut) {
    hideLoadingLayer(nullptr, fadeIn, fadeOut);
}

void PelmoraCoreLayer::hideLoadingConnect() {
    hideLoadingLayer(nullptr, 0, 0);
}

void PelmoraCoreLayer::showLoadingConnectLayerWithDelay(float delay) {
    // Must be the same selector that hideLoadingLayer unschedules, or the pending cover could no
    // longer be cancelled.
    scheduleOnce(schedule_selector(PelmoraCoreLayer::showLoadingConnectLayerSchedule), delay);
}

void PelmoraCoreLayer::showLoadingConnectLayerSchedule(float) {
    showLoadingConnectLayerWithBackGroundColor(kDim, 0, 0);
}

void PelmoraCoreLayer::downloadVoiceData(long cardId, std::function<void()> callback) {
    resourcePreloader->registerCard(cardId, ResourcePreloader::FLAG_ACB | ResourcePreloader::FLAG_AWB, false);
    // Raised before the download starts, so that the hide in the completion cannot run ahead of it
    // and leave the cover up.
    showLoadingConnectLayerWithBackGroundColor(kDim, 0, 0);
    resourcePreloader->download(
        [this, callback] {
            // Hidden before the callback runs: a cover that the callback itself puts up would
            // otherwise be taken down again.
            hideLoadingLayer(0, 0);
            if (callback) callback();
        },
        false, true);
}
