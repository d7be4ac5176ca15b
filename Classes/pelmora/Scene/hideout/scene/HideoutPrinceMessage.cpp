/*
 * Builds and runs the pieces that a message overlay is assembled from, keeping no state of its
 * own. An overlay first makes the picture and the line from its layout, then gives the picture to
 * fadeIn(), whose end callback carries the flow on. Button names are resolved through
 * twoButtons(), and the outcome leaves through handOver().
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessage.h"

#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace hideoutmessage {

EmotionalPrince* createPrincePicture(PartsBaseObj& layout, int faceId) {
    // Checked before anything is created, so a layout without the node costs nothing. The null
    // result is fine for fadeIn(), which then goes straight to its callback.
    if (!layout.getObject("_princeNode")) return nullptr;
    EmotionalPrince* picture = EmotionalPrince::create(kPictureSituation);
    if (!picture) return nullptr;
    picture->setCardId(static_cast<long>(HideoutWork::getCurrentCardId()));
    picture->setFaceId(faceId);
    picture->reload();
    picture->setAnchorPointToFaceCenter();
    // 1.1 is the resting scale: fadeIn() ends on it, and the touch handler of the message layer
    // returns to it.
    picture->setScale(1.1f);
    picture->startBlinking();
    layout.addChildObject("_princeNode", picture);
    return picture;
}

void createMessageLine(PartsBaseObj& layout, const std::string& line) {
    engine::Node* parent = layout.getObject("_messageNode");
    if (!parent) return;
    // The name goes in before the label is made, so the character-by-character reveal works on the
    // final text.
    const std::string text = StrUtil::getUserNameReplacedText(line, "${USER_NAME}");
    CharByCharLabel* label = CharByCharLabel::createWithSysData(
        text, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(64, 38, 0, 255), parent->getContentSize(),
        PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(), engine::TextHAlignment::LEFT,
        engine::TextVAlignment::TOP);
    if (!label) return;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor in the middle, this centres the label in its parent: in a 300 x 80 parent it
    // stands at (150, 40), and its box, given the parent's size, covers the parent exactly.
    label->setNormalizedPosition(engine::Vec2(0.5f, 0.5f));
    label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    label->start();
    parent->addChild(label);
}

void fadeIn(engine::Node* picture, std::function<void()> then) {
    // The callback runs even without a picture, and then before fadeIn() returns, so a caller
    // waiting for it is not left hanging.
    if (!picture) {
        if (then) then();
        return;
    }
    picture->setScale(0.99f);
    picture->setOpacity(0);
    picture->setColor(engine::Color3B(0, 0, 0));
    // The three changes run side by side, so the callback comes after 0.4 s, not 1.2 s. The
    // trailing nullptr ends each argument list.
    picture->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.4f, 1.1f), engine::FadeIn::create(0.4f),
                              engine::TintTo::create(0.4f, 255, 255, 255), nullptr),
        engine::CallFunc::create([then] {
            if (then) then();
        }),
        nullptr));
}

void handOver(std::function<void()>& callback, engine::Node* layer, bool remove) {
    // The callback is taken out before it runs, because it may free the object that holds it or
    // lead back here; a second call then finds it empty. A moved-from function has no guaranteed
    // state, hence the explicit null.
    std::function<void()> copy = std::move(callback);
    callback = nullptr;
    if (remove && layer) {
        layer->retain();
        layer->autorelease();
        layer->removeFromParent();
    }
    if (copy) copy();
}

engine::SEL_CCControlHandler twoButtons(engine::Ref* target, engine::Ref* self, const char* name,
                                        engine::SEL_CCControlHandler decision,
                                        engine::SEL_CCControlHandler cancel) {
    const handlertable::Button<engine::Ref> buttons[] = {{"pressedDecision:", decision},
                                                         {"pressedCancel:", cancel}};
    if (target != self) return nullptr;
    return handlertable::find(buttons, name);
}

} // namespace hideoutmessage
