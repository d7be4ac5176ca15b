/*
 * Shows a greeting, plays its effect when the player presses the button, and sends the matching
 * request once that effect has ended. The base class drives the hooks for voice, setup and
 * fade-in, and each hook picks its timeline or text by the type given at creation. A press only
 * starts an effect timeline; completedAnimationSequenceNamed then decides by the timeline's name
 * whether to send or to finish at once. finishCallback is handed over on success or when a morning
 * greeting is not due, and not on a failed call.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutGreetingLayer.h"

#include <cstring>

#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessage.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
// The label's current text is the format, so the placeholder comes from the layout and is used up
// by the first fill. A null node or one that is not a label is skipped, since the cast then gives
// null.
template <class... A> void fill(engine::Node* node, const A&... values) {
    if (auto* label = dynamic_cast<engine::Label*>(node))
        label->setString(PelmoraFormat::format(label->getString(), values...));
}
} // namespace

HideoutGreetingLayer* HideoutGreetingLayer::create() {
    return engine::createAutoreleased<HideoutGreetingLayer>();
}

// The type is set after the layout is loaded, so code that runs during loading still sees the
// default GoodMorning. A failed load or a root of another class gives null.
HideoutGreetingLayer* HideoutGreetingLayer::createFromCcb(Type type) {
    auto* layer = dynamic_cast<HideoutGreetingLayer*>(PartsBase::loadUI(kLayout));
    if (layer) layer->_type = type;
    return layer;
}

engine::SEL_CCControlHandler HideoutGreetingLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<HideoutGreetingLayer> kButtons[] = {
        {"pressedGoodMorning:", &HideoutGreetingLayer::pressedGoodMorning},
        {"pressedGoodNight:", &HideoutGreetingLayer::pressedGoodNight},
        {"pressedCancel:", &HideoutPrinceMessageLayer::pressedCancel},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Takes the effect itself and leaves other members to the base. A node of the wrong class is
// reported and stored as null, which pressedGoodMorning allows for.
bool HideoutGreetingLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_ccbGoodMorningEffect") == 0) {
        auto* effect = dynamic_cast<PartsBase*>(node);
        if (!effect)
            layoutmembers::reportAssertion("Classes/pelmora/Scene/hideout/scene/HideoutGreetingLayer",
                                           __LINE__);
        _ccbGoodMorningEffect = effect;
        return true;
    }
    return HideoutPrinceMessageLayer::onAssignCCBMemberVariable(target, name, node);
}

MVoice HideoutGreetingLayer::voice() const {
    return _type == Type::GoodMorning ? HideoutWork::getCurrentCharacterGoodMorningVoiceMaster()
                                      : HideoutWork::getCurrentCharacterGoodNightVoiceMaster();
}

// An enum class can hold any int by cast, so a value such as 0 or 3 answers false here, although
// the other hooks would treat it as good night.
bool HideoutGreetingLayer::setsUp() const {
    return _type == Type::GoodMorning || _type == Type::GoodNight;
}

void HideoutGreetingLayer::beforeSetup() {
    runTimeline(_type == Type::GoodMorning ? "good_morning_default" : "good_night_default");
}

void HideoutGreetingLayer::afterSetup() {
    if (_type == Type::GoodMorning) {
        fill(getObject("_dearnessPointGetLabel"), HideoutConfigWork::getGoodMorningDearnessPoint());
        return;
    }
    fill(getObject("_dearnessPointGetLabel"), HideoutConfigWork::getGoodNightDearnessPoint());
    const std::string characterId = HideoutWork::getCurrentCharacterId();
    // Only good night names the prince. Without a master row for him the whole message is replaced
    // by a fixed text instead of being formatted.
    if (MCharacterDao::isById(characterId))
        fill(getObject("_goodNightGuideMessage"), MCharacterDao::selectById(characterId).characterName.str());
    else
        setText("_goodNightGuideMessage", CCINIParserManager::getInstance()->getCNLang("03031"));
}

void HideoutGreetingLayer::afterFadeIn() {
    runTimeline(_type == Type::GoodMorning ? "good_morning" : "good_night");
}

// Back on the morning greeting counts as pressing its button and so greets; on the night greeting
// it cancels. The touch-up event is passed because the handlers filter on it.
void HideoutGreetingLayer::backKey() {
    if (_type == Type::GoodMorning)
        pressedGoodMorning(nullptr, PartsBase::kTouchUpInside);
    else
        pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

void HideoutGreetingLayer::pressedGoodMorning(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!acts(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Input goes off before the effect starts, because the request follows only when the timeline
    // ends and a second press in between must not start it again.
    _isInputEnabled = false;
    runTimeline("good_morning_effect");
    if (_ccbGoodMorningEffect) _ccbGoodMorningEffect->runAnimationsForSequenceNamed("play", 0.0f);
}

void HideoutGreetingLayer::pressedGoodNight(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!acts(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _isInputEnabled = false;
    runTimeline("good_night_effect");
}

void HideoutGreetingLayer::completedAnimationSequenceNamed(const char* name) {
    if (!name) return;
    if (std::strcmp(name, "good_morning_effect") == 0) {
        // A morning greeting that is not due, or a prince still asleep, ends the layer without a
        // request.
        if (HideoutWork::isSleeping() || !HideoutWork::canGoodMorning()) {
            hideoutmessage::handOver(finishCallback, this, true);
            return;
        }
        sendGreeting(true);
    } else if (std::strcmp(name, "good_night_effect") == 0) {
        sendGreeting(false);
    }
}

// The greeting sent is the one whose effect ended, whatever greeting the layer was shown for.
void HideoutGreetingLayer::sendGreeting(bool morning) {
    HideoutApiRequest* request = HideoutApiRequest::create(
        morning ? HideoutApiRequest::ApiType::GoodMorning : HideoutApiRequest::ApiType::GoodNight,
        HideoutApiRequest::LoadingType::Dim,
        morning ? HideoutApiRequestParameterFactory::createGoodMorning()
                : HideoutApiRequestParameterFactory::createGoodNight());
    if (!request) return;
    request->addTargetScene(this);
    // Runs on success only, so a failed call leaves the overlay in place.
    request->successCallback = [this] { hideoutmessage::handOver(finishCallback, this, true); };
    request->sendRequest();
}
