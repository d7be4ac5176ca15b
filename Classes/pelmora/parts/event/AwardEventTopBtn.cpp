#include "Classes/pelmora/parts/event/AwardEventTopBtn.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"

template <class T> void AwardEventTopBtn::bind(T*& member, engine::Node* node, const char* name) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) {
        engine::log(engine::LogLevel::Error, "%s:%s:%d: %s is missing or of another kind", __FILE__, __func__,
                    __LINE__, name);
        return;
    }
    if (typed == member) return;
    typed->retain();
    if (member) member->release();
    member = typed;
}

AwardEventTopBtn::~AwardEventTopBtn() {
    for (engine::Ref* held : std::initializer_list<engine::Ref*>{aboveBtnParts, belowBtnNode, txtSprite,
                                                                 questBonusNode, effectLabel})
        if (held) held->release();
}

bool AwardEventTopBtn::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_aboveBtnParts")
        bind(aboveBtnParts, node, name);
    else if (n == "_belowBtnNode")
        bind(belowBtnNode, node, name);
    else if (n == "_txtSprite")
        bind(txtSprite, node, name);
    else if (n == "_questBonusNode")
        bind(questBonusNode, node, name);
    else if (n == "_effectLabel")
        bind(effectLabel, node, name);
    else
        return false;
    return true;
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
    if (aboveBtnParts)
        aboveBtnParts->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) {
            if (callbackAbove) callbackAbove();
        });
}

void AwardEventTopBtn::onClickedQuestButton(engine::Ref*, unsigned int) {
    if (callbackBelow) callbackBelow();
}

void AwardEventTopBtn::setVisibleBelowButton(bool visible) {
    if (belowBtnNode) belowBtnNode->setVisible(visible);
}

void AwardEventTopBtn::setImageAboveButton(const std::string& buttonImagePath,
                                           const std::string& textImagePath) {
    if (!aboveBtnParts) return;
    if (auto* text = dynamic_cast<engine::Sprite*>(aboveBtnParts->getObject("_txtSprite"))) {
        if (engine::Texture2D* texture = ImageManager::addTextureToCache(textImagePath)) {
            text->setTexture(texture);
            text->setTextureRect(
                engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
        }
    }
    auto* button = dynamic_cast<engine::ControlButton*>(aboveBtnParts->getObject("_btnNominate"));
    engine::Texture2D* texture = ImageManager::addTextureToCache(buttonImagePath);
    if (!button || !texture) return;
    using S = engine::Control::State;
    for (S state : {S::NORMAL, S::HIGH_LIGHTED, S::DISABLED, S::SELECTED})
        if (auto* sprite = engine::Scale9Sprite::create(buttonImagePath))
            button->setBackgroundSpriteForState(sprite, state);
    button->setContentSize(texture->getContentSize());
    button->setPreferredSize(texture->getContentSize());
}

void AwardEventTopBtn::setImageBelowButton(const std::string& path) {
    if (!txtSprite) return;
    if (engine::Texture2D* texture = ImageManager::addTextureToCache(path)) txtSprite->setTexture(texture);
}

void AwardEventTopBtn::setQuestEffect(const std::string& text) {
    if (effectLabel) effectLabel->setString(text);
    if (questBonusNode) questBonusNode->setVisible(true);
}

void AwardEventTopBtn::setVoteButtonBadge(int count) {
    if (!aboveBtnParts) return;
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(aboveBtnParts->getObject("_ccbRewardCountBadge"));
    if (!badge) return;
    if (count == 0) {
        badge->setVisible(false);
        return;
    }
    badge->setVisible(true);
    badge->setLabelNumText(count, 99);
}
