/*
 * Shows one of three views of a party that breaks a rule: the rule's text alone, the text with
 * card thumbnails, or the cost against its limit. setDispData picks the view and lays out the
 * thumbnails. A button release goes through takeReleasedButton, which disables the button;
 * btnEvent then runs the callback and calls hide. The popup leaves its parent when the "end"
 * sequence completes.
 */
#include "Classes/pelmora/parts/quest/QuestMemberRestrictionPopup.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {

// One thumbnail plus the gap of 5 to the next: 48.75 + 5 = 53.75, so it must change together with
// kThumbWidth.
constexpr float kThumbStep = 53.75f;

} // namespace

std::string takeReleasedButton(PartsBase* popup, engine::Ref* sender, unsigned int event,
                               std::initializer_list<const char*> names) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return {};
    if (!button->isEnabled()) return {};
    // Nothing here enables the button again, so a second release ends at the check above.
    button->setEnabled(false);
    for (const char* name : names)
        if (popup->getObject(name) == button || button->getName() == name) return name;
    // Not empty, so a button that matches no name still makes btnEvent hide the popup, only
    // without sound or callback.
    return "?";
}

QuestMemberRestrictionPopup* QuestMemberRestrictionPopup::create() {
    return engine::createAutoreleased<QuestMemberRestrictionPopup>();
}

void QuestMemberRestrictionPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::string(sequence) == "end") {
        // The timeline's manager is still running; the popup goes at the end of the frame.
        retain();
        removeFromParent();
        autorelease();
    }
}

void QuestMemberRestrictionPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    const std::string name = takeReleasedButton(this, sender, event, {"btn_center"});
    if (name.empty()) return;
    if (name == "btn_center") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (callbackOnCenter) callbackOnCenter(this);
    }
    hide(0);
}

void QuestMemberRestrictionPopup::setDispData(const RestrictionInvalidInfo& info) {
    setNodeVisible("node_member_empty", false);
    setNodeVisible("node_member", false);
    setNodeVisible("node_cost", false);
    if (info.invalidType == 0) return;
    if (info.invalidType == 1 && info.invalidCardIds.empty()) {
        setNodeVisible("node_member_empty", true);
        setText("txt_restriction_empty", info.restrictionText);
        return;
    }
    if (info.invalidType == 1) {
        setNodeVisible("node_member", true);
        setText("txt_restriction", info.restrictionText);
        for (int k = 1; k <= kThumbs; ++k)
            setNodeVisible("node_card" + std::to_string(k), false);
        // The frame's present width is taken as that for five cards: three ids take 2 * 53.75 =
        // 107.5 off it, seven add as much.
        const float n = static_cast<float>(info.invalidCardIds.size());
        // Every id widens the frame, also those past the five holders.
        if (getObject("img_frame"))
            setNodeContentWidth("img_frame",
                                getNodeContentSizeWidth("img_frame") - (kThumbs - n) * kThumbStep);
        // Left edge of a row centred in node_thumbs. Three cards take 3 * 48.75 + 2 * 5 = 156.25,
        // so the row starts 78.125 left of the middle.
        float x = getNodeContentSizeWidth("node_thumbs") * 0.5f - (n * kThumbWidth + (n - 1) * 5.f) * 0.5f;
        int holder = 1;
        for (std::int64_t cardId : info.invalidCardIds) {
            if (holder > kThumbs) break;
            engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
                PelmoraResourceUtil::getCardImagePath(cardId, 1));
            // A card without a texture uses up neither a holder nor x, so the next card takes its
            // place.
            if (!texture) continue;
            const std::string card = "img_card" + std::to_string(holder);
            setImg(card.c_str(), texture);
            const float width = getNodeContentSizeWidth(card);
            const std::string node = "node_card" + std::to_string(holder);
            // x is the card's left edge; half the image width at 0.65 is added, so an image 75
            // wide adds 24.375, half of kThumbWidth.
            setNodePositionX(node, x + width * 0.65f * 0.5f);
            setNodeVisible(node, true);
            x += kThumbStep;
            ++holder;
        }
        return;
    }
    setNodeVisible("node_cost", true);
    setText("num_cost", std::to_string(info.totalCost));
    setText("num_limit", std::to_string(info.costLimit));
}
