// The turns of the device into the photo studio and back.
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kRotatedEvent = "ROTATED";
constexpr int kStudioOrientationMask = 8;
constexpr int kStudioOrientation = 3;
// The removal callbacks find the cover by this tag, so they need only the layer and no pointer to
// the cover.
constexpr int kReturnCoverTag = 201;
// Three below the largest 32-bit int, which puts the cover above practically any sibling in the
// layer.
constexpr int kReturnCoverZOrder = 2147483644;
} // namespace

// Nothing happens until the returned function is run. It holds the layer as a raw pointer, so the
// layer must still exist at that moment. The scene is not changed by the function itself but by
// the listener, once the event reports the turn.
std::function<void()> FavoritePrinceStudioLogic::getTransitionFunc(PelmoraCoreLayer* layer,
                                                                   PelmoraSceneType returnScene) const {
    return [layer, returnScene] {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        // Registered before the turn is requested below, so the event cannot arrive without a
        // listener.
        dispatcher->addCustomEventListener(kRotatedEvent, [returnScene](engine::EventCustom*) {
            // Makes the listener one-shot: a later turn of the device must not open the studio
            // again. It removes all listeners registered under this event name.
            engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(kRotatedEvent);
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
                SCENE_FAVORITE_PRINCE_STUDIO, new FavoritePrinceStudioLayerParameter(returnScene)));
        });
        if (!layer) return;
        layer->setVisible(false);
        // The layer is hidden first and the turn follows 0.1 seconds later as an action of the
        // layer, so the layer must stay in the running scene until then.
        layer->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([] {
                                         Screen::setPermitOrientationMask(kStudioOrientationMask);
                                         Screen::setOrientation(kStudioOrientation);
                                     })));
    };
}

std::function<void()> FavoritePrinceStudioLogic::getReturnLoaderFunc(PelmoraCoreLayer* layer) const {
    return [layer] {
        if (!layer) return;
        auto* cover = dynamic_cast<PelmoraLoadingConnect*>(PartsBase::loadUI(PelmoraLoadingConnect::kLayout));
        if (!cover) return;
        // Opaque black, so the layer beneath does not show through while the cover is up.
        cover->setBackGroundColor(engine::Color4B(0, 0, 0, 255));
        cover->setTag(kReturnCoverTag);
        layer->addChild(cover, kReturnCoverZOrder);
        engine::Node* spinner = cover->getObject("node_loading");
        if (!spinner) {
            // Without its indicator the cover still lifts after the same half second.
            cover->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.5f),
                engine::CallFunc::create([layer] { layer->removeChildByTag(kReturnCoverTag, true); })));
            return;
        }
        // Starts a quarter turn off and rotates back to 0 within half a second, after which the
        // whole cover is removed along with the indicator.
        spinner->setRotation(90.f);
        spinner->runAction(engine::Sequence::create(
            engine::RotateTo::create(0.5f, 0.f),
            engine::CallFunc::create([layer] { layer->removeChildByTag(kReturnCoverTag, true); })));
    };
}
