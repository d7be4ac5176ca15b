/*
 * Shows the detail of a mission in a popup and hands its buttons to the caller's callbacks.
 * createPopup loads the layout, and the named nodes are bound through the member contract;
 * setDispData then looks those nodes up by name to fill, hide or move them. OK, cancel and a touch
 * outside the frame each play a cue and pass the popup to a callback. The two buttons share a busy
 * flag, which drops a click that arrives while another is being handled.
 */
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/CommonPopupSound.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/renderer/TextureCache.h"

namespace {
// Object type whose reward shows the imgLabStyle picture.
constexpr int kPrinceStyle = 15;
} // namespace

MissionHowToPlayPopup* MissionHowToPlayPopup::create() {
    return engine::createAutoreleased<MissionHowToPlayPopup>();
}

MissionHowToPlayPopup* MissionHowToPlayPopup::createPopup() {
    auto* popup = dynamic_cast<MissionHowToPlayPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as a mission detail", kLayout);
        return nullptr;
    }
    popup->initPopup();
    // The first action is left empty; the second takes the popup off its parent.
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

static const layoutmembers::Contract* membersOfMissionHowToPlayPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("missionTitleLabel", engine::Label),
        LAYOUT_MEMBER("missionTitleLabelSub", engine::Label),
        LAYOUT_MEMBER("missionDetailLabel", engine::Label),
        LAYOUT_MEMBER("missionDetailLabelSub", engine::Label),
        LAYOUT_MEMBER("rewardNameLabel", engine::Label),
        LAYOUT_MEMBER("sceneLabel", engine::Label),
        LAYOUT_MEMBER("rewardImg", engine::Sprite),
        LAYOUT_MEMBER("nodeNextBtn", engine::Node),
        LAYOUT_MEMBER("backBtn", engine::Node),
        LAYOUT_MEMBER("backBtnLabel", engine::Node),
        LAYOUT_MEMBER("imgLabStyle", engine::Sprite),
        LAYOUT_MEMBER("node_mission_point", engine::Node),
        LAYOUT_MEMBER("missionPointLabel", engine::Label),
        LAYOUT_MEMBER("node_item", engine::Node),
    };
    // The popup's own members (background, base, frame) are the base's; no other name is bound.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/mission/MissionHowToPlayPopup",
                                                   kMembers, true);
    return &kContract;
}
// Registration happens as a side effect of initialising this constant, so that contractOf can find
// the list when a popup binds its members; nothing needs the value itself.
[[maybe_unused]] const bool kMissionHowToPlayPopupRegistered =
    registerMemberContract<MissionHowToPlayPopup>(&membersOfMissionHowToPlayPopup);

bool MissionHowToPlayPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    // The base is offered the name first, so its own members are bound there; only names it
    // declines are checked against the list above.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler MissionHowToPlayPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* name) {
    static constexpr handlertable::Button<MissionHowToPlayPopup> kButtons[] = {
        {"onClickedOkButton", &MissionHowToPlayPopup::onClickedOkButton},
        {"onClickedCancelButton", &MissionHowToPlayPopup::onClickedCancelButton},
    };
    return handlertable::find(kButtons, name);
}

void MissionHowToPlayPopup::setLabel(const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(getMember(name))) label->setString(text);
}

void MissionHowToPlayPopup::setDispData(const std::string& title, const std::string& detail,
                                        const std::string& rewardName, const std::string& imagePath,
                                        const std::string& sceneLabel, GameObjectType type,
                                        int missionPoint) {
    auto visible = [this](const char* name, bool shown) {
        if (engine::Node* node = getMember(name)) node->setVisible(shown);
    };
    bool longTitle = false;
    if (auto* label = dynamic_cast<engine::Label*>(getMember("missionTitleLabel"))) {
        const float size = label->getSystemFontSize();
        // A title is long when its measured length exceeds twice the label width divided by the
        // font size. Width 200 at size 20 gives a limit of 20, so a length of 21 switches both
        // title and detail to the Sub labels. A font size of 0 is never divided by and counts as
        // short, as does a missing label.
        longTitle =
            size > 0 && TextLabelUtil::utf8StrLength(title.c_str()) > 2 * label->getDimensions().width / size;
    }
    visible("missionTitleLabel", !longTitle);
    visible("missionDetailLabel", !longTitle);
    visible("missionTitleLabelSub", longTitle);
    visible("missionDetailLabelSub", longTitle);
    setLabel(longTitle ? "missionTitleLabelSub" : "missionTitleLabel", title);
    setLabel(longTitle ? "missionDetailLabelSub" : "missionDetailLabel", detail);
    setLabel("rewardNameLabel", rewardName);
    // A picture that cannot be loaded leaves the layout's.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(getMember("rewardImg")); sprite && !imagePath.empty())
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(imagePath))
            sprite->setTexture(texture);
    visible("imgLabStyle", static_cast<int>(type) == kPrinceStyle);
    if (!sceneLabel.empty()) {
        setLabel("sceneLabel", sceneLabel);
    } else {
        // The back button alone, in the middle of its group.
        visible("nodeNextBtn", false);
        for (const char* name : {"backBtn", "backBtnLabel"})
            if (engine::Node* node = getMember(name)) node->setPosition(engine::Vec2(0, 0));
    }
    // Zero and negative points are treated alike: the point node is hidden and the item node moves
    // to x 0 of its parent.
    if (missionPoint < 1) {
        visible("node_mission_point", false);
        if (engine::Node* item = getMember("node_item")) item->setPositionX(0);
    } else {
        setLabel("missionPointLabel", PelmoraFormat::format("%dpt", missionPoint));
    }
}

void MissionHowToPlayPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    commonpopup::playCue("11001");
    if (_busy) return;
    _busy = true;
    if (!_onOk) return; // without a callback the popup stays busy
    // The callback may remove the popup, so this reference keeps it alive until _busy has been
    // written afterwards. Running a copy of _onOk lets the callback set a new one without
    // destroying the function being executed.
    engine::RefPtr<MissionHowToPlayPopup> keep(this);
    Callback onOk = _onOk;
    onOk(this);
    _busy = false;
}

void MissionHowToPlayPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    commonpopup::playCue("11002");
    if (_busy) return;
    // Unlike OK, cancel leaves the flag set, so later clicks on either button only play their cue.
    _busy = true;
    engine::RefPtr<MissionHowToPlayPopup> keep(this);
    if (Callback onCancel = _onCancel) onCancel(this);
}

void MissionHowToPlayPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isOpen() || !touch) return;
    engine::Node* frame = getFrame();
    if (!frame || !frame->getParent()) return;
    // The frame's position is in its parent's space, while the touch is compared in world space.
    // The box is built around that position as its centre: centre (320, 480) with size 400 by 300
    // covers x 120 to 520 and y 330 to 630. This relies on a frame anchored in its middle and not
    // scaled.
    const engine::Vec2 centre = frame->getParent()->convertToWorldSpace(frame->getPosition());
    const engine::Size size = frame->getContentSize();
    const engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    if (box.containsPoint(touch->getLocation())) return;
    commonpopup::playCue("11002");
    engine::RefPtr<MissionHowToPlayPopup> keep(this);
    if (Callback onCancel = _onCancel) onCancel(this);
}
