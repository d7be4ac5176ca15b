/*
 * Drives the investing steps of a guild facility around a shared FacilityMaterialCounterModel. Add
 * buttons observe the model, enable themselves by what is left to invest and add their amount to
 * it. The confirmation reads the model once and reports the choice through callbacks. The
 * animation takes the levels before and after, picks a layout by them and calls back when its
 * "start" sequence ends. The model is borrowed, so a button has to be detached before the model is
 * freed.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityInvestParts.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelCustomDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityPicture.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

// All three classes here pass this one path when they bind their layout members.
constexpr const char* kSource = FacilityInvestAddButton::kSourcePath;

std::string comma(long long value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}

// Takes the field by reference so that it is null after the release; a second call on it does
// nothing. A member that the layout did not bind is null and is skipped.
template <class T> void drop(T*& field) {
    if (field) field->release();
    field = nullptr;
}

} // namespace

FacilityInvestAddButton* FacilityInvestAddButton::create() {
    return engine::createAutoreleased<FacilityInvestAddButton>();
}

FacilityInvestAddButton::~FacilityInvestAddButton() {
    // The model keeps a pointer to its observers, so the button has to be off its list before it
    // is gone.
    detach();
    drop(_addButton);
    drop(_buttonLabel);
}

bool FacilityInvestAddButton::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // Names are matched only when the button itself is the target; a null name would be undefined
    // behaviour in the std::string below.
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_addButton") return guildcell::bindRetained(_addButton, node, name, kSource, __LINE__);
    if (n == "_buttonLabel") return guildcell::bindRetained(_buttonLabel, node, name, kSource, __LINE__);
    return false;
}

engine::SEL_CCControlHandler FacilityInvestAddButton::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<FacilityInvestAddButton> kButtons[] = {
        {"onClickedAddButton", &FacilityInvestAddButton::onClickedAddButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Clearing _model makes repeated calls harmless: the destructor usually runs after onExit has
// already detached, and then finds nothing to do.
void FacilityInvestAddButton::detach() {
    if (_model) _model->detach(this);
    _model = nullptr;
}

// Once off the stage the button has no model and isAddEnabled gives false. A button that enters
// again needs a new attachInvestAmount before it can add anything.
void FacilityInvestAddButton::onExit() {
    detach();
    CoreCCBNode::onExit();
}

// Sets what one press adds and which model it goes to. An amount of 1000 is shown as "+1,000",
// while kAll takes its text from the language file. It can be called again with another model or
// amount, and a null model leaves the button unattached.
void FacilityInvestAddButton::attachInvestAmount(FacilityMaterialCounterModel* model, int amount) {
    _amount = amount;
    if (_buttonLabel)
        _buttonLabel->setString(amount == kAll ? CCINIParserManager::getInstance()->getCNLang("02095")
                                               : "+" + comma(amount));
    // The old model is left before the new one is taken, so the button does not stay registered
    // with both. _amount and _model are set before attach, so an update that comes from it on is
    // judged by the new pair.
    detach();
    _model = model;
    if (_model) _model->attach(this);
}

// The rule shared by the button's look and by the press itself. With 1,200 owned and 1,000 already
// counted, 200 remain: a button for 100 is enabled, one for 500 is not, and kAll is. With all
// 1,200 counted, kAll is disabled too.
bool FacilityInvestAddButton::isAddEnabled() const {
    if (!_model) return false;
    const int remaining = _model->getOwnMaterialCount() - _model->getCurrentInvestPoint();
    // kAll is -1, so it needs its own test: "remaining >= -1" would still hold with nothing left.
    return _amount == kAll ? remaining > 0 : remaining >= _amount;
}

// The model passed in is not read; isAddEnabled asks the attached _model, so the result is the
// same whoever calls this.
void FacilityInvestAddButton::onUpdateSubject(const FacilityMaterialCounterModel*) {
    if (_addButton) _addButton->setEnabled(isAddEnabled());
}

void FacilityInvestAddButton::onClickedAddButton(engine::Ref*, unsigned int) {
    // A press the rule has disabled (a late event) would count more than the player owns.
    if (!_model || !isAddEnabled()) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    // For kAll the rest is worked out at the moment of the press: 1,200 owned and 1,000 counted
    // adds 200. The earlier check has made sure that this is above zero.
    _model->addMaterial(_amount == kAll ? _model->getOwnMaterialCount() - _model->getCurrentInvestPoint()
                                        : _amount);
}

FacilityInvestConfirmPopup* FacilityInvestConfirmPopup::create() {
    return engine::createAutoreleased<FacilityInvestConfirmPopup>();
}

FacilityInvestConfirmPopup* FacilityInvestConfirmPopup::createFromFile() {
    // The cast gives null both when nothing was loaded and when the layout's root is of another
    // type, and the caller gets that null.
    auto* popup = dynamic_cast<FacilityInvestConfirmPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->initRemovedOnClose();
    return popup;
}

FacilityInvestConfirmPopup::~FacilityInvestConfirmPopup() {
    drop(_confirmMessageLabel);
    drop(_investPointLabel);
    drop(_ownItemCountLabel);
    drop(_noticeMessageNode);
}

bool FacilityInvestConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_confirmMessageLabel")
            return guildcell::bindRetained(_confirmMessageLabel, node, name, kSource, __LINE__);
        if (n == "_investPointLabel")
            return guildcell::bindRetained(_investPointLabel, node, name, kSource, __LINE__);
        if (n == "_ownItemCountLabel")
            return guildcell::bindRetained(_ownItemCountLabel, node, name, kSource, __LINE__);
        if (n == "_noticeMessageNode")
            return guildcell::bindRetained(_noticeMessageNode, node, name, kSource, __LINE__);
    }
    // Names that are not this popup's own, and other targets, go on to the base so that it can
    // bind its members.
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler FacilityInvestConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<FacilityInvestConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &FacilityInvestConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &FacilityInvestConfirmPopup::onClickedCancelButton},
    };
    if (target == this) {
        // The popup's own buttons come first; a name missing from the table is left to the base.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Shows a snapshot: points added to the model later do not appear until this is called again. A
// null model leaves the labels as they were.
void FacilityInvestConfirmPopup::setModel(const FacilityMaterialCounterModel* model) {
    if (!model) return;
    const int facilityId = model->getFacility().facilityId;
    const MFacility& master = MFacilityDao::selectById(facilityId);
    const MFacilityLevel top = MFacilityLevelCustomDao::selectMaxLevelMaster(facilityId);
    const int counted = model->getCurrentInvestPoint();
    if (_confirmMessageLabel)
        _confirmMessageLabel->setString(PelmoraFormat::format(
            CCINIParserManager::getInstance()->getCNLang("02096"), std::string(master.facilityName)));
    // Points above what the highest level needs do not count. If that level stands at 10,000 and
    // 12,500 are chosen, the label shows 10,000 and the notice appears; with exactly 10,000 the
    // notice stays hidden.
    if (_investPointLabel) _investPointLabel->setString(comma(std::min(counted, top.investPoint)));
    if (_ownItemCountLabel) _ownItemCountLabel->setString(comma(model->getOwnMaterialCount()));
    if (_noticeMessageNode) _noticeMessageNode->setVisible(top.investPoint < counted);
}

// Only reports the press; what follows, closing included, is up to the callback.
void FacilityInvestConfirmPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_onOk) _onOk();
}

void FacilityInvestConfirmPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    invokeEventCancelButton();
}

void FacilityInvestConfirmPopup::invokeEventCancelButton() {
    if (_onCancel) _onCancel();
}

FacilityInvestAnimation* FacilityInvestAnimation::create() {
    return engine::createAutoreleased<FacilityInvestAnimation>();
}

// Chooses by the level reached, not by the number of levels gained: 0 to 1 gives
// InstitutionLv0to1, 4 to 6 gives InstitutionLv5to9 and 9 to 10 gives InstitutionLv10. The
// equality test has to come first, or an investment without a level-up, such as 3 to 3, would play
// the InstitutionLv1to5 animation. The literals live as long as the program, so the pointer can be
// kept.
const char* FacilityInvestAnimation::layoutFor(int beforeLevel, int afterLevel) {
    if (beforeLevel == afterLevel) return "ccbi/parts/anim/guild/InstitutionAction";
    if (afterLevel <= 1) return "ccbi/parts/anim/guild/InstitutionLv0to1";
    if (afterLevel <= 5) return "ccbi/parts/anim/guild/InstitutionLv1to5";
    if (afterLevel <= 9) return "ccbi/parts/anim/guild/InstitutionLv5to9";
    return "ccbi/parts/anim/guild/InstitutionLv10";
}

FacilityInvestAnimation* FacilityInvestAnimation::createFromFile(int facilityId, int beforeLevel,
                                                                 int afterLevel) {
    auto* animation =
        dynamic_cast<FacilityInvestAnimation*>(PartsBase::loadUI(layoutFor(beforeLevel, afterLevel)));
    if (!animation) return nullptr;
    // The layout's animation manager is kept as the root's user object. As its delegate, this node
    // is told when a sequence ends, which is what completes runAnimation.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(animation->getUserObject()))
        manager->setDelegate(animation);
    animation->setFacility(facilityId, beforeLevel, afterLevel);
    return animation;
}

FacilityInvestAnimation::~FacilityInvestAnimation() {
    // The manager may outlive this node, so its pointer back is cleared, but only if no one else
    // has become the delegate meanwhile.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        if (manager->getDelegate() == this) manager->setDelegate(nullptr);
    drop(_beforeFacilityImage);
    drop(_afterFacilityImage);
    drop(_afterFacilityEffectImage);
}

bool FacilityInvestAnimation::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_beforeFacilityImage")
        return guildcell::bindRetained(_beforeFacilityImage, node, name, kSource, __LINE__);
    if (n == "_afterFacilityImage")
        return guildcell::bindRetained(_afterFacilityImage, node, name, kSource, __LINE__);
    if (n == "_afterFacilityEffectImage")
        return guildcell::bindRetained(_afterFacilityEffectImage, node, name, kSource, __LINE__);
    return false;
}

void FacilityInvestAnimation::setFacility(int facilityId, int beforeLevel, int afterLevel) {
    // Only the paths: the timelines decide what of the animation is seen.
    const std::string before =
        facilitypicture::path(std::string(MFacilityLevelDao::selectById(facilityId, beforeLevel).imageName));
    const std::string after =
        facilitypicture::path(std::string(MFacilityLevelDao::selectById(facilityId, afterLevel).imageName));
    // An empty path leaves the picture that the layout came with.
    if (_beforeFacilityImage && !before.empty()) _beforeFacilityImage->setTexture(before);
    // The effect sprite repeats the new level's picture, so both are set together.
    for (engine::Sprite* sprite : {_afterFacilityImage, _afterFacilityEffectImage})
        if (sprite && !after.empty()) sprite->setTexture(after);
}

void FacilityInvestAnimation::runAnimation(const std::function<void()>& callback) {
    // Stored before the sequence is dealt with, so that the callback is in place when the end is
    // reported. A second call replaces a callback that has not run yet.
    _onFinished = callback;
    // Without a "start" timeline nothing would ever end and the screen would wait for ever.
    DispUtils::PartsRunSequenceOrEnd(this, "start",
                                     {.end = std::nullopt, .start = DispUtils::SequenceStart::kAutoPlayed});
}

void FacilityInvestAnimation::completedAnimationSequenceNamed(const char* name) {
    // Other sequences of the layout may end too; only "start" completes the investment.
    if (!name || std::string(name) != "start" || !_onFinished) return;
    // Called once: a "start" that ends again would run the investment's completion twice, and
    // its second level-up presentation would free the first one under its open popups.
    const std::function<void()> done = std::move(_onFinished);
    _onFinished = nullptr;
    // Runs from a local copy as the last step, because the callback may free this node and
    // _onFinished with it.
    done();
}
