#include "Classes/pelmora/tutorial/BeginnerLessonSelectPrincePopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

BeginnerLessonSelectPrincePopup* BeginnerLessonSelectPrincePopup::create() {
    return engine::createAutoreleased<BeginnerLessonSelectPrincePopup>();
}

BeginnerLessonSelectPrincePopup* BeginnerLessonSelectPrincePopup::createFromFile() {
    auto* popup = dynamic_cast<BeginnerLessonSelectPrincePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "BeginnerLessonSelectPrincePopup: %s cannot be read", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

bool BeginnerLessonSelectPrincePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                engine::Node* node) {
    PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler
BeginnerLessonSelectPrincePopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<BeginnerLessonSelectPrincePopup> kButtons[] = {
        {"onClickedOkButton", &BeginnerLessonSelectPrincePopup::onClickedOkButton},
        {"onClickedCancelButton", &BeginnerLessonSelectPrincePopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// A touch outside the open window answers cancel, without the button sound.
void BeginnerLessonSelectPrincePopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!_openFlg || !isOpen() || !_onCancel || !isTouchedOutOfFrame(touch)) return;
    answer(nullptr, nullptr, _onCancel);
}

void BeginnerLessonSelectPrincePopup::setupDispData(std::int64_t cardId) {
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    std::string name;
    if (MCardDao::isById(cardId))
        name = MCardDao::selectById(cardId).name;
    else
        engine::log(engine::LogLevel::Error, "BeginnerLessonSelectPrincePopup: no card %lld",
                    static_cast<long long>(cardId));
    setText("txt_message",
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01806"), name));
}

void BeginnerLessonSelectPrincePopup::onClickedOkButton(engine::Ref* sender, unsigned int) {
    answer(sender, "11001", _onOk);
}

void BeginnerLessonSelectPrincePopup::onClickedCancelButton(engine::Ref* sender, unsigned int) {
    answer(sender, "11002", _onCancel);
}

// One answer per popup: the button that gave it stays off, and so does the other, so a
// quick second tap cannot confirm after a cancel or the other way round.
void BeginnerLessonSelectPrincePopup::answer(engine::Ref* sender, const char* cue, const Callback& callback) {
    auto* ok = dynamic_cast<engine::ControlButton*>(getObject("btn_ok"));
    auto* cancel = dynamic_cast<engine::ControlButton*>(getObject("btn_cancel"));
    auto* pressed = dynamic_cast<engine::ControlButton*>(sender);
    if (_answered || (pressed && !pressed->isEnabled())) return;
    _answered = true;
    if (ok) ok->setEnabled(false);
    if (cancel) cancel->setEnabled(false);
    if (cue) PelmoraSoundManager::getInstance()->playSE(cue, false);
    // A copy: the answer may close and release the popup.
    if (Callback run = callback) run();
}
