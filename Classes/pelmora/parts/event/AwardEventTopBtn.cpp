/*
 * Connects a pair of award buttons to their owner's callbacks and swaps their images. The upper
 * button sits in a nested part, so its nodes are looked up through aboveParts(), while the lower
 * button's nodes belong to this part; both have a node named _txtSprite, and the part asked
 * decides which one is meant. The owner's callbacks are read when a button is pressed, so they may
 * be set before or after the part enters the stage.
 */
#include "Classes/pelmora/parts/event/AwardEventTopBtn.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"

// The table pairs each layout name with the node type expected under it. The function-local
// statics are built once and stay alive, so the returned pointer can be kept.
static const layoutmembers::Contract* membersOfAwardEventTopBtn() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_aboveBtnParts", PartsBase),   LAYOUT_MEMBER("_belowBtnNode", engine::Node),
        LAYOUT_MEMBER("_txtSprite", engine::Sprite),  LAYOUT_MEMBER("_questBonusNode", engine::Node),
        LAYOUT_MEMBER("_effectLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/event/AwardEventTopBtn", kMembers,
                                                   true);
    return &kContract;
}
// The bool exists for its initializer, which registers the table during static initialization;
// nothing reads the value.
[[maybe_unused]] const bool kAwardEventTopBtnRegistered =
    registerMemberContract<AwardEventTopBtn>(&membersOfAwardEventTopBtn);

bool AwardEventTopBtn::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler AwardEventTopBtn::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<AwardEventTopBtn> kButtons[] = {
        {"onClickedQuestButton", &AwardEventTopBtn::onClickedQuestButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void AwardEventTopBtn::onEnter() {
    PartsBase::onEnter();
    // The nested part reports its press with three arguments that are dropped here. The lambda
    // tests callbackAbove on each press, so an owner that has set nothing gets no call.
    if (PartsBase* above = aboveParts())
        above->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
            if (callbackAbove) callbackAbove();
        });
}

void AwardEventTopBtn::onClickedQuestButton(engine::Ref*, unsigned int) {
    if (callbackBelow) callbackBelow();
}

void AwardEventTopBtn::setVisibleBelowButton(bool visible) {
    if (engine::Node* below = getObject("_belowBtnNode")) below->setVisible(visible);
}

void AwardEventTopBtn::setImageAboveButton(const std::string& buttonImagePath,
                                           const std::string& textImagePath) {
    PartsBase* above = aboveParts();
    if (!above) return;
    if (auto* text = dynamic_cast<engine::Sprite*>(above->getObject("_txtSprite"))) {
        if (engine::Texture2D* texture = ImageManager::addTextureToCache(textImagePath)) {
            text->setTexture(texture);
            // The rect is set to the whole texture so that the area drawn follows the new image's
            // size and not that of the image before it.
            text->setTextureRect(
                engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
        }
    }
    auto* button = dynamic_cast<engine::ControlButton*>(above->getObject("_btnNominate"));
    engine::Texture2D* texture = ImageManager::addTextureToCache(buttonImagePath);
    // The text image has already been handled by now: a missing button or button image does not
    // undo it.
    if (!button || !texture) return;
    using S = engine::Control::State;
    // Each state gets a sprite of its own, because a node can have only one parent.
    for (S state : {S::NORMAL, S::HIGH_LIGHTED, S::DISABLED, S::SELECTED})
        if (auto* sprite = engine::Scale9Sprite::create(buttonImagePath))
            button->setBackgroundSpriteForState(sprite, state);
    // The button takes the texture's size, so the image is not stretched to the old dimensions.
    button->setContentSize(texture->getContentSize());
    button->setPreferredSize(texture->getContentSize());
}

void AwardEventTopBtn::setImageBelowButton(const std::string& path) {
    auto* text = getObjectAs<engine::Sprite>("_txtSprite");
    if (!text) return;
    if (engine::Texture2D* texture = ImageManager::addTextureToCache(path)) text->setTexture(texture);
}

// Showing the bonus line is part of setting its text, even an empty one; nothing in this class
// hides it again.
void AwardEventTopBtn::setQuestEffect(const std::string& text) {
    if (auto* label = getObjectAs<engine::Label>("_effectLabel")) label->setString(text);
    if (engine::Node* line = getObject("_questBonusNode")) line->setVisible(true);
}

void AwardEventTopBtn::setVoteButtonBadge(int count) {
    PartsBase* above = aboveParts();
    if (!above) return;
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(above->getObject("_ccbRewardCountBadge"));
    if (!badge) return;
    if (count == 0) {
        badge->setVisible(false);
        return;
    }
    // Needed after an earlier count of 0, which left the badge hidden.
    badge->setVisible(true);
    badge->setLabelNumText(count, 99);
}
