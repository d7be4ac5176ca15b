/*
 * Fills the views that present a panel mission's reward: a small picture with detail and sound
 * buttons, a sound button with a voice actor's name, and a detail view of a card. Each is built by
 * the layout reader, which binds members by name and resolves clicks to methods that call the
 * owner's callback. The detail view contains a sound part as a bound member and passes both the
 * callback and the actor's name down to it. Binding must therefore be finished before the detail
 * view is given its callback or a card id.
 */
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"

#include "Classes/pelmora/parts/missionPanel/MissionPanelMembers.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/zelklib/display/ImageManager.h"
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"

namespace {

using missionpanel::bindMember;
using missionpanel::isName;

// Accepts a null sprite, so callers can pass an unbound member. The rect is reset to the whole
// texture, because the new picture may differ in size from the old one: a texture of 128 by 96
// gives the rect (0, 0, 128, 96). If the texture cannot be loaded, the sprite keeps both its
// picture and its rect.
void setTexture(engine::Sprite* sprite, const std::string& path) {
    if (!sprite) return;
    if (engine::Texture2D* texture = ImageManager::addTextureToCache(path)) {
        sprite->setTexture(texture);
        sprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
    }
}

} // namespace

MissionPanelRewardParts* MissionPanelRewardParts::create() {
    return engine::createAutoreleased<MissionPanelRewardParts>();
}

MissionPanelRewardParts::~MissionPanelRewardParts() = default;

bool MissionPanelRewardParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // True means that the name was taken, even when the node had the wrong kind and the slot was
    // left empty; false is for foreign targets and unknown names.
    if (target != this) return false;
    if (isName(name, "_rewardDetailButton"))
        return bindMember(_detailButton, node, "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts",
                          __LINE__);
    if (isName(name, "_rewardSprite"))
        return bindMember(_rewardSprite, node, "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts",
                          __LINE__);
    return false;
}

engine::SEL_CCControlHandler MissionPanelRewardParts::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const char* name) {
    static constexpr handlertable::Button<MissionPanelRewardParts> kButtons[] = {
        {"onClickedDetailButton", &MissionPanelRewardParts::onClickedDetailButton},
        {"onClickedSoundButton", &MissionPanelRewardParts::onClickedSoundButton},
    };
    return handlertable::find(kButtons, name);
}

void MissionPanelRewardParts::onClickedDetailButton(engine::Ref*, unsigned int) {
    if (_onDetail) _onDetail();
}

void MissionPanelRewardParts::onClickedSoundButton(engine::Ref*, unsigned int) {
    if (_onSound) _onSound();
}

void MissionPanelRewardParts::setRewardImage(std::int64_t objectId, int gameObjectType) {
    // Type 1 is a card: it gets its own picture and keeps the detail button. For any other type
    // the sprite is left alone, and the button is both disabled and hidden, as the detail view is
    // built from a card id.
    if (gameObjectType == 1) {
        setTexture(_rewardSprite.get(), PelmoraResourceUtil::getCardImagePath(objectId, 0));
        return;
    }
    if (_detailButton) {
        _detailButton->setEnabled(false);
        _detailButton->setVisible(false);
    }
}

MissionPanelSoundParts* MissionPanelSoundParts::create() {
    return engine::createAutoreleased<MissionPanelSoundParts>();
}

MissionPanelSoundParts::~MissionPanelSoundParts() = default;

bool MissionPanelSoundParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && isName(name, "_charaVoiceLabel"))
        return bindMember(_charaVoiceLabel, node, "Classes/pelmora/parts/missionPanel/MissionPanelSoundParts",
                          __LINE__);
    return false;
}

engine::SEL_CCControlHandler MissionPanelSoundParts::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* name) {
    static constexpr handlertable::Button<MissionPanelSoundParts> kButtons[] = {
        {"onClickedSoundButton", &MissionPanelSoundParts::onClickedSoundButton},
    };
    return handlertable::find(kButtons, name);
}

// Serves the button inside this part. When the part sits in a detail view, the callback called
// here is the one handed down by setCallbackClickedSoundButton.
void MissionPanelSoundParts::onClickedSoundButton(engine::Ref*, unsigned int) {
    if (_onSound) _onSound();
}

void MissionPanelSoundParts::setCharaVoicePerson(const std::string& text) {
    if (_charaVoiceLabel) _charaVoiceLabel->setString(text);
}

MissionPanelRewardDetailParts* MissionPanelRewardDetailParts::create() {
    return engine::createAutoreleased<MissionPanelRewardDetailParts>();
}

MissionPanelRewardDetailParts::~MissionPanelRewardDetailParts() = default;

bool MissionPanelRewardDetailParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                              engine::Node* node) {
    // The names below must match the layout letter for letter, including the spelling of
    // _ccbRarityStarts. The stars and the sound part are nested layouts: each is cast to its own
    // class, so a nested layout that was read as another class leaves the member null.
    if (target != this || !name) return false;
    const char* owner = "Classes/pelmora/parts/missionPanel/MissionPanelRewardDetailParts";
    if (isName(name, "_princeSpriteAddNode")) return bindMember(_princeSpriteAddNode, node, owner, __LINE__);
    if (isName(name, "_commentLabel")) return bindMember(_commentLabel, node, owner, __LINE__);
    if (isName(name, "_princeSecondNameLabel"))
        return bindMember(_princeSecondNameLabel, node, owner, __LINE__);
    if (isName(name, "_princeNameLabel")) return bindMember(_princeNameLabel, node, owner, __LINE__);
    if (isName(name, "_attributeIconSprite")) return bindMember(_attributeIconSprite, node, owner, __LINE__);
    if (isName(name, "_ccbRarityStarts")) return bindMember(_rarityStars, node, owner, __LINE__);
    if (isName(name, "_profileLabel")) return bindMember(_profileLabel, node, owner, __LINE__);
    if (isName(name, "_ccbSoundParts")) return bindMember(_soundParts, node, owner, __LINE__);
    return false;
}

void MissionPanelRewardDetailParts::setCallbackClickedSoundButton(std::function<void()> callback) {
    // Nothing is stored in this view: if the sound part is not bound at the time of the call, the
    // callback is dropped and a later binding does not bring it back.
    if (_soundParts) _soundParts->setCallbackOnClickedSoundBtn(std::move(callback));
}

// Fills the view in independent steps, each of which copes with missing data: no picture file, no
// matching voice row or no actor leaves that piece as the layout had it, and the next step still
// runs. The picture is added as a new child and earlier ones are not removed, so the method fits
// one call per view.
void MissionPanelRewardDetailParts::setupParts(std::int64_t cardId) {
    const std::string fullPath = PelmoraResourceUtil::getCardImagePath(cardId, 3);
    // The path serves just for this test; the image itself is set from the card id below. Without
    // the file no sprite is created at all.
    if (_princeSpriteAddNode && engine::FileUtils::getInstance()->isFileExist(fullPath)) {
        if (engine::Sprite* sprite = engine::Sprite::create()) {
            PelmoraResourceUtil::setCardFullImage(sprite, cardId, kFullImageSituation);
            // Shown at half size: an image of 640 by 960 covers 320 by 480.
            sprite->setScale(0.5f);
            _princeSpriteAddNode->addChild(sprite);
        }
    }
    // Table order is by (card, voice type, seqNo): the first match has the lowest seqNo.
    for (auto [it, end] = MCardVoiceDao::selectAll(); it != end; ++it) {
        const MCardVoice& voice = it->second;
        // Skips rows of other cards and of other voice types. If the card has matching rows with
        // seqNo 2 and 5, the one with 2 supplies the comment and the loop ends there, whether or
        // not the label is bound.
        if (voice.cardId != cardId || static_cast<int>(voice.voiceType) != kCommentVoiceType) continue;
        if (_commentLabel) _commentLabel->setString(MVoiceDao::selectById(voice.voiceId).voiceText);
        break;
    }
    const std::vector<MCvInside> actors = MCvInsideCustomDao::selectByCardId(cardId).collectTo();
    // Of several actors the first one in the query's order is named; with an empty list the check
    // keeps front() from being called, which would be undefined.
    if (!actors.empty() && _soundParts)
        _soundParts->setCharaVoicePerson(MCvDao::selectById(actors.front().cvId).cvName);
    // Everything below reads the card's row, so an unknown id stops here and leaves the icon,
    // stars, names and profile as the layout set them. The picture, comment and actor were looked
    // up by id alone and are already done.
    if (!MCardDao::isById(cardId)) return;
    const MCard& card = MCardDao::selectById(cardId);
    setTexture(_attributeIconSprite.get(), PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    if (_rarityStars) _rarityStars->setRarity(card.rare);
    // The second-name label takes the card's short detail, and the profile label further down
    // takes the full one.
    if (_princeSecondNameLabel) _princeSecondNameLabel->setString(card.shortDetail);
    if (_princeNameLabel) _princeNameLabel->setString(card.name);
    if (_profileLabel) _profileLabel->setString(card.detail);
}
