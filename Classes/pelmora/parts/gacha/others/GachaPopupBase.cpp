/*
 * Sizes and fills a popup from a display map, then turns one button press into one callback and a
 * close. setDispData depends on its order: the display type sets the window size, the content and
 * its stacked parts make the window taller, and frame, title, message box and dummy button are
 * then fitted to the final height. A press in btnEvent runs the matching callback and leads to the
 * "end" sequence, whose completion calls the close callback and takes the popup off its parent.
 */
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"

#include <cstring>

#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

// Indexed by ParamKey, so a new key needs the same place in both lists: kMessage is 2 and reads
// "message".
const char* const paramGachaPopupBase[7] = {"dispType",   "title",        "message",       "TxtRightBtn",
                                            "TxtLeftBtn", "TxtCenterBtn", "stampGachaFlag"};

namespace {

// True keeps a button group, false hides it. Types 0-8 go in threes of equal height, and the
// remainder by 3 picks the buttons: type 4 gives 4 / 3 = 1, height 228, and remainder 1, the
// centre button.
struct ButtonSet {
    bool left, center, right;
    float width, height;
};

// By display type 0-9: which button groups stay and the window size.
constexpr ButtonSet kButtonSets[] = {
    {false, false, false, 310, 323}, {false, true, false, 310, 323}, {true, false, true, 310, 323},
    {false, false, false, 310, 228}, {false, true, false, 310, 228}, {true, false, true, 310, 228},
    {false, false, false, 310, 174}, {false, true, false, 310, 174}, {true, false, true, 310, 174},
    {false, false, false, 300, 390},
};

bool has(const engine::ValueMap& map, GachaPopupBase::ParamKey key) {
    return map.count(paramGachaPopupBase[key]) > 0;
}

} // namespace

GachaPopupBase* GachaPopupBase::create() {
    return engine::createAutoreleased<GachaPopupBase>();
}

GachaPopupBase* GachaPopupBase::createFromFile() {
    engine::Node* root = PartsBase::loadUI(kLayout);
    auto* popup = dynamic_cast<GachaPopupBase*>(root);
    if (!popup) engine::log(engine::LogLevel::Error, "GachaPopupBase: layout %s unreadable", kLayout);
    return popup;
}

GachaPopupBase::~GachaPopupBase() = default;

void GachaPopupBase::onEnter() {
    PartsBase::onEnter();
}

void GachaPopupBase::setDispData(const engine::ValueMap& disp, engine::Node* content, PartsBase* attached,
                                 PartsBase* second) {
    if (has(disp, kDispType)) {
        const int type = getDataInt(disp, paramGachaPopupBase[kDispType]);
        // A type outside 0-9 would read past the table; it keeps the layout's own buttons and
        // size, as a missing one does.
        if (type >= 0 && type <= 9) {
            const ButtonSet& set = kButtonSets[type];
            if (!set.left) setNodeVisible("node_left", false);
            if (!set.center) setNodeVisible("node_center", false);
            if (!set.right) setNodeVisible("node_right", false);
            setNodeContentSize("node_window", engine::Size(set.width, set.height));
        }
    }
    engine::Size window = getNodeContentSize("node_window");

    engine::Node* holder = getObject("node_content");
    if (holder && content) {
        holder->addChild(content);
        holder->setPositionY(window.height * 0.5f);
        if (attached && second) {
            // Runs before the attached part is measured below: with heights of 100 for it and 60
            // for the second, the second grows to 74 and the attached part to 174.
            attached->addChild(second);
            second->setContentSize(
                engine::Size(second->getContentSize().width, second->getContentSize().height + 14));
            attached->setContentSize(
                engine::Size(attached->getContentSize().width,
                             attached->getContentSize().height + second->getContentSize().height));
            second->setPosition(attached->getContentSize().width * 0.5f, second->getPositionY() - 14);
        }
        const float centerHeight = getNodeContentSizeHeight("btn_center");
        if (attached) {
            auto* confirm = dynamic_cast<GachaPopupConfirm*>(content);
            auto* warning = dynamic_cast<GachaPopupWarning*>(content);
            if (confirm || warning) {
                const bool stamp =
                    has(disp, kStampGachaFlag) && getDataBool(disp, paramGachaPopupBase[kStampGachaFlag]);
                const float h = attached->getContentSize().height;
                float added = 0;
                // With an attached height of 174, a "gacha_play_node" of 40 and a second part, a
                // stamp adds 174 - 40 = 134, otherwise it is 174 + 40 - 30 = 184.
                if (stamp)
                    added = h - (second ? 40.f : 0.f);
                else
                    added = h + attached->getNodeContentSizeHeight("gacha_play_node") - (second ? 30.f : 0.f);
                // Half the growth lies above the window's middle, so the content's header goes up
                // by half of it.
                const engine::Size c = confirm ? confirm->resetContentSize(added * 0.5f)
                                               : warning->resetContentSize(added * 0.5f);
                float anchorY = 0;
                if (confirm)
                    anchorY = second ? (stamp ? 0.08f : -0.13f) : (stamp ? 0.22f : 0.5f);
                else
                    anchorY = stamp ? 0.3f : 0.2f;
                // Placed at the content's lower edge, a positive anchor lets that share of the
                // part hang below it and a negative one lifts the part: at height 174, 0.08 hangs
                // about 14 down and -0.13 leaves a gap of about 23.
                attached->setAnchorPoint(engine::Vec2(0.5f, anchorY));
                attached->setNodeVisible("gacha_play_node", true);
                attached->setPosition(c.width * 0.5f, 0);
                content->addChild(attached);
                window.height += added;
                setNodeContentSize("node_window", window);
                // Half the height of "btn_center" lifts the content above the middle, also when
                // that button group is hidden: a window of 323 + 184 = 507 and a button of 50 give
                // 278.5.
                holder->setPositionY((window.height + centerHeight) * 0.5f);
            }
        } else if (second) {
            second->setContentSize(
                engine::Size(second->getContentSize().width, second->getContentSize().height + 14));
            second->setPosition(content->getContentSize().width * 0.5f, second->getPositionY() + 39);
            content->addChild(second);
            content->setPositionY(content->getPositionY() + 14);
            window.height += second->getContentSize().height;
            setNodeContentSize("node_window", window);
            holder->setPositionY((window.height + centerHeight) * 0.5f);
        }
    }

    // Must come after the stacking above, so that frame and title take the grown height.
    setNodeContentSize("img_window", window);
    setNodePositionY("node_title", window.height);

    if (has(disp, kMessage)) {
        const float width = getNodeContentSizeWidth("txt_content");
        // The box is twice as high as the distance from "node_right" up to "node_content": at 40
        // and 160 it is 2 * 120 = 240. The content node must have its final position by now.
        const float height = 2 * (getNodePositionY("node_content") - getNodePositionY("node_right"));
        setTextDimensions("txt_content", static_cast<float>(static_cast<int>(width)),
                          static_cast<float>(static_cast<int>(height)));
        setText("txt_content", getDataStr(disp, paramGachaPopupBase[kMessage]));
    }

    if (auto* dummy = getObjectAs<engine::ControlButton>("btn_dummy")) {
        dummy->setContentSize(window);
        dummy->setPreferredSize(window);
        if (engine::Node* parent = dummy->getParent())
            dummy->setPosition(parent->getContentSize().width * 0.5f, parent->getContentSize().height * 0.5f);
    }

    if (has(disp, kTitle)) setText("txt_title", getDataStr(disp, paramGachaPopupBase[kTitle]));
    if (has(disp, kTxtRightBtn)) setText("txt_right", getDataStr(disp, paramGachaPopupBase[kTxtRightBtn]));
    if (has(disp, kTxtCenterBtn)) setText("txt_center", getDataStr(disp, paramGachaPopupBase[kTxtCenterBtn]));
    if (has(disp, kTxtLeftBtn)) setText("txt_left", getDataStr(disp, paramGachaPopupBase[kTxtLeftBtn]));
}

void GachaPopupBase::setDispData(const engine::ValueMap& disp, engine::Node* content,
                                 engine::TextHAlignment alignment) {
    setDispData(disp, content, nullptr, nullptr);
    if (auto* label = getObjectAs<engine::Label>("txt_content")) label->setHorizontalAlignment(alignment);
}

void GachaPopupBase::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    button->setEnabled(false);
    // Two quick presses on different buttons: the first answer stands.
    if (getIsMovePage()) return;
    // Nothing in this class clears the flag, so a later press ends at the check above.
    setIsMovePage(true);
    const std::string& name = button->getName();
    // A copy is called, so a callback that sets another one on the popup does not destroy the
    // function while it runs. A button with a name not listed below plays no sound and calls
    // nothing, but still closes the popup.
    ButtonCallback callback;
    if (name == "btn_right") {
        gachaparts::playSE("11001");
        callback = _onRight;
    } else if (name == "btn_center") {
        gachaparts::playSE("11001");
        callback = _onCenter;
    } else if (name == "btn_left") {
        gachaparts::playSE("11002");
        callback = _onLeft;
    } else if (name == "btn_dummy2") {
        gachaparts::playSE("11002");
        callback = _onCancel;
    }
    // The creator's callback may take the popup off the scene: held, it outlives it, and taken
    // off it has nothing left to close.
    engine::RefPtr<GachaPopupBase> keep(this);
    if (callback) callback(this);
    if (!getParent()) return;
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (manager && manager->hasSequenceNamed("end")) {
        hide(0);
    } else {
        // A layout without "end" would leave the popup open for good.
        completedAnimationSequenceNamed("end");
    }
}

void GachaPopupBase::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (!sequence || std::strcmp(sequence, "end") != 0) return;
    // The close callback may drop the last other reference; held, the popup lives until
    // removeFromParent has returned.
    engine::RefPtr<GachaPopupBase> keep(this);
    if (_closeCallback) _closeCallback();
    removeFromParent();
}
