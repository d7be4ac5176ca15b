/*
 * Runs a small popup whose mode picks the layout and decides which setDispData method has an
 * effect; a call for another mode is ignored. The buttons end in startHiding, which marks the
 * popup closed, so later presses are dropped, and then either starts the hiding or removes the
 * popup at once. With a closing timeline, removal waits until the "end" sequence reports
 * completion. The gauge code stands apart from this: its static form draws into a part handed in,
 * the other into the popup's own.
 */
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kReachedMark = "images/ui/ico_00376.png";
constexpr const char* kOpenMark = "images/ui/ico_00374.png";

// Shows the left fill / span of a segment's whole texture; hides it when there is nothing to fill.
void fillSegment(PartsBase* part, const char* member, int fill, int span) {
    auto* sprite = dynamic_cast<engine::Sprite*>(part->getObject(member));
    if (!sprite) return;
    if (fill <= 0 || span <= 0) {
        sprite->setVisible(false);
        return;
    }
    engine::Texture2D* texture = sprite->getTexture();
    if (!texture) return;
    const engine::Size size = texture->getContentSize();
    // The cut starts from the whole texture, not the current rectangle, so repeated calls do not
    // shrink it further. The casts prevent integer division: 3 of 10 on a texture 200 wide shows
    // 60.
    sprite->setTextureRect(
        engine::Rect(0, 0, static_cast<float>(fill) / static_cast<float>(span) * size.width, size.height));
}
} // namespace

PickupCustomGachaPopup* PickupCustomGachaPopup::create() {
    return engine::createAutoreleased<PickupCustomGachaPopup>();
}
PickupCustomGachaPopup::~PickupCustomGachaPopup() = default;

const char* PickupCustomGachaPopup::layoutOf(int mode) {
    switch (mode) {
    case PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM:
        return "ccbi/parts/gacha/PickupCustom/PickupPrinceReselectionConfirmPopup";
    case PICKUP_CUSTOM_MODE_RESULT_SELECT:
        return "ccbi/parts/gacha/PickupCustom/PickupResultPrinceConfirmPopup";
    default:
        return "ccbi/parts/gacha/PickupCustom/PickupPrinceGetPopup";
    }
}

PickupCustomGachaPopup* PickupCustomGachaPopup::createPopup(int mode) {
    auto* popup = dynamic_cast<PickupCustomGachaPopup*>(PartsBase::loadUI(layoutOf(mode)));
    if (!popup) return nullptr;
    // Until this is set the mode is the reselection default, and the setDispData methods would
    // return early.
    popup->_mode = static_cast<PICKUP_CUSTOM_MODE>(mode);
    if (mode == PICKUP_CUSTOM_MODE_GET) gachaparts::playSE("13013");
    return popup;
}

void PickupCustomGachaPopup::onEnter() {
    PartsBase::onEnter();
}

void PickupCustomGachaPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || _isClosed) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as a press too.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string name = button->getName();
    if (name == "btn_ok" || name == "btn_right") {
        // Confirming does not run callbackClose. Without a confirm callback no sound is played
        // here, but the popup still hides.
        if (callbackConfirm) {
            gachaparts::playSE("11001");
            auto once = std::move(callbackConfirm);
            callbackConfirm = nullptr;
            once();
        }
        startHiding();
    } else if (name == "btn_left") {
        close();
    }
}

void PickupCustomGachaPopup::close() {
    if (_isClosed) return;
    // Taken out before it runs, because _isClosed is still 0 at this point and a nested close
    // would otherwise call it again.
    if (callbackClose) {
        auto once = std::move(callbackClose);
        callbackClose = nullptr;
        once();
    }
    gachaparts::playSE("11002");
    startHiding();
}

void PickupCustomGachaPopup::startHiding() {
    _isClosed = 1;
    engine::LayoutAnimationManager* manager = getAnimationManager();
    // A layout without its closing timeline would stay on the screen for good.
    if (!manager || !manager->hasSequenceNamed("end")) {
        removeFromParent();
        return;
    }
    hide(0);
}

void PickupCustomGachaPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // The null test comes first because a std::string cannot be built from a null pointer.
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void PickupCustomGachaPopup::setDispDataGetMode(int rarity) {
    if (_mode != PICKUP_CUSTOM_MODE_GET) return;
    setImg("img_title", rarity == 5 ? "images/ui/txt_00146.png" : "images/ui/txt_00145.png");
}

void PickupCustomGachaPopup::setDispDataResultSelectMode(std::int64_t cardId) {
    if (_mode != PICKUP_CUSTOM_MODE_RESULT_SELECT) return;
    setText("txt_prince", pickupPrinceLine(cardId));
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
}

void PickupCustomGachaPopup::setDispDataSelectMode(const std::map<int, std::int64_t>& chosen,
                                                   int resetCount) {
    if (_mode != PICKUP_CUSTOM_MODE_SELECT) return;
    for (int i = 1; i <= 3; ++i) {
        setNodeVisible("prince_" + std::to_string(i), false);
        setNodeVisible("txt_prince_" + std::to_string(i), false);
    }
    // The distance between the first two portraits becomes the spacing of the row, so it is read
    // before the loop below moves them.
    const float d = getNodePositionX("prince_2") - getNodePositionX("prince_1");
    const float y = getNodePositionY("prince_1");
    // Counts with the same test as the loop below, so an id without card data neither shifts the
    // row nor leaves a gap in it.
    const auto known = std::count_if(chosen.begin(), chosen.end(),
                                     [](const auto& entry) { return MCardDao::isById(entry.second); });
    // With d = 200, two cards stand at -100 and 100, and three at -200, 0 and 200.
    float x = known == 2 ? -d / 2 : -d;
    // The map runs in ascending slot order, so the cards are placed in that order, and x advances
    // only past a card that is shown.
    for (const auto& [slot, cardId] : chosen) {
        if (!MCardDao::isById(cardId)) continue;
        const std::string k = std::to_string(slot);
        setText("txt_prince_" + k, pickupPrinceLine(cardId));
        setNodeVisible("txt_prince_" + k, true);
        setImg("img_prince_" + k, PelmoraResourceUtil::getCardImagePath(cardId, 1));
        setNodePosition("prince_" + k, x, y);
        setNodeVisible("prince_" + k, true);
        x += d;
    }
    setResetText(resetCount);
}

void PickupCustomGachaPopup::setResetText(int resetCount) {
    if (resetCount >= 1) {
        // The number is set before its width is measured, since the centring depends on it.
        setText("txt_reset_cnt", std::to_string(resetCount));
        const float left = getNodeContentSizeWidth("txt_reset_cnt_left");
        const float count = getNodeContentSizeWidth("txt_reset_cnt");
        const float right = getNodeContentSizeWidth("txt_reset_cnt_right");
        // Centres the three pieces as one line: widths 60, 20 and 80 in a node 400 wide give 200 -
        // 80 = 120, then 180 and 200.
        const float x = getNodeContentSizeWidth("node_reset_warning") / 2 - (left + count + right) / 2;
        setNodePositionX("txt_reset_cnt_left", x);
        setNodePositionX("txt_reset_cnt", x + left);
        setNodePositionX("txt_reset_cnt_right", x + left + count);
    }
    setNodeVisible("node_reset_warning", resetCount >= 1);
    setNodeVisible("node_no_reset_warning", resetCount < 1);
}

void PickupCustomGachaPopup::setPickupCustomGage(PartsBase* part, int a, int b, int c, bool r4, bool r5) {
    if (!part) return;
    part->setNodeVisible("gacha_play_node", false);
    // With the count at 0 and r5 set, the label shows c instead of 0.
    part->setText("txt", PelmoraFormat::format(gachaparts::lang("01917"), a == 0 && r5 ? c : a));
    part->setText("txt_gage_4", std::to_string(b));
    part->setText("txt_gage_5", std::to_string(c));
    // Tests b as it was passed in; the substitute value set below must not bring up the mark or
    // its number.
    part->setNodeVisible("gage_ico_4", b > 0);
    part->setNodeVisible("txt_gage_4", b > 0);
    // Without a rarity-4 threshold the first segment still takes half of the bar.
    if (b <= 0) b = c / 2;
    int first = 0;
    int second = 0;
    if (r5) {
        part->setImg("gage_ico_4", kReachedMark);
        // Both segments are filled whole here, whatever the count is.
        first = b;
        second = saturate::sub(c, b); // "playCnt" and the thresholds anywhere in the int range
    } else {
        part->setImg("gage_ico_4", a >= b && !r4 ? kReachedMark : kOpenMark);
        first = std::max(0, std::min(a, b));
        // For a = 30, b = 10 and c = 50 the first segment gets 10 of 10 and the second min(20, 40)
        // = 20 of 40, half its width. A count below b goes negative here and is raised to 0.
        second = std::max(0, std::min(saturate::sub(a, b), saturate::sub(c, b)));
    }
    fillSegment(part, "gage_in_4", first, b);
    // When c is not above b the span is 0 or less, and fillSegment hides the segment instead of
    // dividing by it.
    fillSegment(part, "gage_in_5", second, saturate::sub(c, b));
}

void PickupCustomGachaPopup::setPickupCustomGage(int a, int b, int c, bool r4, bool r5) {
    // If the layout has no such part, the static form gets null and returns without drawing.
    setPickupCustomGage(getObjectAs<PartsBase>("PickupCustomGage"), a, b, c, r4, r5);
}
