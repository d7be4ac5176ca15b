/*
 * Implements the raffle's popups for applying, for the completed application with or without the
 * double chance, for the result and for a win. Each is made by the shared factory, whose result
 * can be null, and is then filled by its own setup method, which skips nodes the layout did not
 * bind. Taps go through rafflepopup::press to the callback the owner has set. RafflePopupBase
 * holds the date label and the two day pictures, which a popup takes up through the bits of
 * sharedMembers.
 */
#include "Classes/pelmora/parts/event/raffle/RafflePopups.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/RaffleLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopupSupport.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"

namespace {

// The frame's height once the double chance notice is hidden. It also stands in for the height
// when there is no frame, which makes the shift zero.
constexpr float kShortFrameHeight = 260.f;

} // namespace

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Compares the characters, not the pointers, and a null name matches nothing.
bool is(const char* name, const char* wanted) {
    return name && std::string(name) == wanted;
}

// Binds the member of that name under the popup's own source and returns from the caller.
#define RAFFLE_BIND_MEMBER(memberName, field)                                                                \
    if (std::string_view(name) == memberName) {                                                              \
        memberbinding::bind(field, node, memberSource().c_str(), __LINE__);                                  \
        return true;                                                                                         \
    }

} // namespace

// RafflePopupBase

RafflePopupBase::~RafflePopupBase() {
    memberbinding::release(txt_date);
    memberbinding::release(img_tomorrow);
    memberbinding::release(img_today);
}

// Built from the virtual type name, so a member bound by the base is logged under the popup that
// owns the layout. A type name of RaffleResultPopup, for example, gives a path ending in
// raffle/RaffleResultPopup.
std::string RafflePopupBase::memberSource() const {
    return std::string("Classes/pelmora/parts/event/raffle/") + getTypeName();
}

bool RafflePopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        // A popup that does not set the bit leaves the name unclaimed here, and it goes on to
        // PelmoraPopupBase like an unknown one. A new popup that shows the date or the day
        // pictures must therefore report the matching bits, or the fields stay unbound.
        if (sharedMembers() & kDateLabel) {
            RAFFLE_BIND_MEMBER("txt_date", txt_date)
        }
        if (sharedMembers() & kDayPictures) {
            RAFFLE_BIND_MEMBER("img_tomorrow", img_tomorrow)
            RAFFLE_BIND_MEMBER("img_today", img_today)
        }
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

// Both arguments after the date are text ids, not finished texts.
void RafflePopupBase::showResultDay(const std::string& startDate, const char* tomorrowText,
                                    const char* todayText) {
    // Asked once and used for the label and both pictures, so the wording and the picture cannot
    // name different days.
    const bool tomorrow = RaffleLogic::isResultTomorrow(startDate);
    if (txt_date) txt_date->setString(text(tomorrow ? tomorrowText : todayText));
    if (img_tomorrow) img_tomorrow->setVisible(tomorrow);
    if (img_today) img_today->setVisible(!tomorrow);
}

// RaffleApplyPopup

RaffleApplyPopup* RaffleApplyPopup::createPopup() {
    return rafflepopup::create<RaffleApplyPopup>(kLayout);
}

engine::SEL_CCControlHandler RaffleApplyPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<RaffleApplyPopup> kButtons[] = {
        {"onClickedApplyButton", &RaffleApplyPopup::onClickedApplyButton},
        {"onClickedBackButton", &RaffleApplyPopup::onClickedBackButton},
    };
    // The popup's own button names are tried first. Names not in the table, and those meant for
    // another target, are left to PelmoraPopupBase.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The tapped button stays off after this; nothing here turns it on again, so the callback has to
// lead on to something else.
void RaffleApplyPopup::onClickedApplyButton(engine::Ref* sender, unsigned int) {
    rafflepopup::press(sender, _onApply);
}

void RaffleApplyPopup::onClickedBackButton(engine::Ref* sender, unsigned int) {
    rafflepopup::press(sender, _onBack);
}

// Works in two steps: the two dates are first joined into one range text, which then fills the
// single value of the language's format.
void RaffleApplyPopup::setupDateText(const std::string& startDate, const std::string& endDate) {
    if (txt_date)
        txt_date->setString(
            PelmoraFormat::format(text("10368"), RaffleLogic::convertStartEndDateStr(startDate, endDate)));
}

void RaffleApplyPopup::runApplyAnimation() {
    PelmoraSoundManager::getInstance()->playSE("17019", false, 0.0f);
    // Set before the timeline is started, so the popup already counts as animating when the call
    // returns.
    _runningAnim = true;
    runAnimationsForSequenceNamed(kApplyTimeline, 0.0f);
}

void RaffleApplyPopup::completedAnimationSequenceNamed(const char* sequence) {
    PelmoraPopupBase::completedAnimationSequenceNamed(sequence);
    // Other timelines end here too, so the name is checked before the callback runs.
    if (is(sequence, kApplyTimeline) && _afterApplyAnim) {
        // A copy is called, so the callback may set a new _afterApplyAnim without destroying the
        // function that is running.
        Action after = _afterApplyAnim;
        after();
    }
    _runningAnim = false;
}

// RaffleApplyCompPopup

RaffleApplyCompPopup* RaffleApplyCompPopup::createPopup() {
    return rafflepopup::create<RaffleApplyCompPopup>(kLayout);
}

RaffleApplyCompPopup::~RaffleApplyCompPopup() {
    memberbinding::release(node_common);
    memberbinding::release(node_twitter_notify);
    memberbinding::release(node_button);
}

// Three nodes belong to this popup alone. Other names go to RafflePopupBase and not straight to
// PelmoraPopupBase, as otherwise the shared date label and day pictures would never be bound.
bool RaffleApplyCompPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target == this && name) {
        RAFFLE_BIND_MEMBER("node_common", node_common)
        RAFFLE_BIND_MEMBER("node_twitter_notify", node_twitter_notify)
        RAFFLE_BIND_MEMBER("node_button", node_button)
    }
    return RafflePopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler RaffleApplyCompPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<RaffleApplyCompPopup> kButtons[] = {
        {"onClickedOkButton", &RaffleApplyCompPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void RaffleApplyCompPopup::onClickedOkButton(engine::Ref* sender, unsigned int) {
    rafflepopup::press(sender, _onOk);
}

void RaffleApplyCompPopup::setupDateText(const std::string& startDate) {
    // The first id is the text for a result tomorrow, the second the one for a result today;
    // swapping them would contradict the pictures.
    showResultDay(startDate, "01904", "01905");
}

// Closes the gap left by the hidden notice by shrinking the frame and moving what remains towards
// its middle. A frame 400 high shrinks to 260 and the shift is (400 - 260) * 0.5 = 70, so the
// common part's y falls by 70 and the button's rises by 70. On a second call the frame is already
// 260 high, the shift is 0 and nothing moves again.
void RaffleApplyCompPopup::setupDoubleChanceDisabled() {
    engine::Node* frame = getFrame();
    // Read before the frame is resized; afterwards the difference would be zero and the nodes
    // would stay where they were.
    const float height = frame ? frame->getContentSize().height : kShortFrameHeight;
    if (frame) frame->setContentSize(engine::Size(frame->getContentSize().width, kShortFrameHeight));
    // Half the lost height, because a frame resized around its centre draws in by that much at the
    // top and at the bottom.
    const float shift = (height - kShortFrameHeight) * 0.5f;
    if (node_twitter_notify) node_twitter_notify->setVisible(false);
    if (node_common) node_common->setPositionY(node_common->getPositionY() - shift);
    if (node_button) node_button->setPositionY(node_button->getPositionY() + shift);
}

// RaffleApplyCompDoublePopup

RaffleApplyCompDoublePopup* RaffleApplyCompDoublePopup::createPopup() {
    return rafflepopup::create<RaffleApplyCompDoublePopup>(kLayout);
}

engine::SEL_CCControlHandler RaffleApplyCompDoublePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    // The names are the ones the layout gives its buttons, so renaming one there or here breaks
    // the link between them.
    static constexpr handlertable::Button<RaffleApplyCompDoublePopup> kButtons[] = {
        {"onClickedApplyButton", &RaffleApplyCompDoublePopup::onClickedApplyButton},
        {"onClickedLaterButton", &RaffleApplyCompDoublePopup::onClickedLaterButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void RaffleApplyCompDoublePopup::onClickedApplyButton(engine::Ref* sender, unsigned int) {
    rafflepopup::press(sender, _onApply);
}

void RaffleApplyCompDoublePopup::onClickedLaterButton(engine::Ref* sender, unsigned int) {
    rafflepopup::press(sender, _onLater);
}

void RaffleApplyCompDoublePopup::setupDispData(const std::string& startDate) {
    // Same day logic as the plain completion popup, with texts of its own.
    showResultDay(startDate, "01902", "01903");
}

// RaffleResultPopup

RaffleResultPopup* RaffleResultPopup::createPopup() {
    return rafflepopup::create<RaffleResultPopup>(kLayout);
}

RaffleResultPopup::~RaffleResultPopup() {
    memberbinding::release(img_title_normal);
    memberbinding::release(img_title_double);
    memberbinding::release(img_item);
    memberbinding::release(txt_item);
    memberbinding::release(txt_receive_type);
}

bool RaffleResultPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        RAFFLE_BIND_MEMBER("img_title_normal", img_title_normal)
        RAFFLE_BIND_MEMBER("img_title_double", img_title_double)
        RAFFLE_BIND_MEMBER("img_item", img_item)
        RAFFLE_BIND_MEMBER("txt_item", txt_item)
        RAFFLE_BIND_MEMBER("txt_receive_type", txt_receive_type)
    }
    // The shared base has to see the remaining names, since setDispInfo writes to its date label.
    return RafflePopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler RaffleResultPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<RaffleResultPopup> kButtons[] = {
        {"onClickedOkButton", &RaffleResultPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void RaffleResultPopup::onClickedOkButton(engine::Ref* sender, unsigned int) {
    rafflepopup::press(sender, _onOk);
}

// Fills the whole popup in one call. The date label carries the application period here, not the
// day of the result, and without the format text that the apply popup puts around it. The object's
// type and id choose the name, and also the picture when no file is given.
void RaffleResultPopup::setDispInfo(const std::string& applyStartDate, const std::string& applyEndDate,
                                    std::int64_t objectId, int objectType, int count, bool outsideOfApp,
                                    bool isDouble, const std::string& itemImageFile) {
    if (txt_date) txt_date->setString(RaffleLogic::convertStartEndDateStr(applyStartDate, applyEndDate));
    // A given file takes precedence; only an empty name falls back to the picture of the object
    // itself.
    const std::string picture =
        itemImageFile.empty()
            ? PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(objectType), objectId)
            : itemImageFile;
    // If the picture cannot be loaded, the sprite keeps the texture it already has.
    if (img_item)
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(picture))
            img_item->setTexture(texture);
    if (txt_item)
        txt_item->setString(PelmoraResourceUtil::createItemNameAndCountString(
            static_cast<GameObjectType>(objectType), count, objectId, "\xE3\x80\x80", false));
    // Tells the player how the prize is received: one text for prizes handed over outside the app,
    // another for those inside it.
    if (txt_receive_type) txt_receive_type->setString(text(outsideOfApp ? "01912" : "01913"));
    // The two titles get opposite values, so exactly one is shown when both are bound, whichever
    // was visible before.
    if (img_title_normal) img_title_normal->setVisible(!isDouble);
    if (img_title_double) img_title_double->setVisible(isDouble);
}

// RaffleWinningPopup

RaffleWinningPopup* RaffleWinningPopup::createPopup() {
    return rafflepopup::create<RaffleWinningPopup>(kLayout);
}

engine::SEL_CCControlHandler RaffleWinningPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    // Both handlers only pass the tap on; what follows the input button or the back button is
    // decided by the owner's callbacks.
    static constexpr handlertable::Button<RaffleWinningPopup> kButtons[] = {
        {"onClickedInputButton", &RaffleWinningPopup::onClickedInputButton},
        {"onClickedBackButton", &RaffleWinningPopup::onClickedBackButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void RaffleWinningPopup::onClickedInputButton(engine::Ref* sender, unsigned int) {
    // With no callback set the button still goes off, but nothing else happens.
    rafflepopup::press(sender, _onInput);
}

void RaffleWinningPopup::onClickedBackButton(engine::Ref* sender, unsigned int) {
    rafflepopup::press(sender, _onBack);
}
