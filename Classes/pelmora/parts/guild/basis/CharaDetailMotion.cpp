/*
 * Fills a viewer with a blinking picture of a prince, the line he speaks and two name labels. Each
 * of the two setters picks a card and a voice line, hands both to showPicture and then writes the
 * labels itself. The nodes are bound by name from the layout, and their uses check for null, so a
 * missing node only leaves its part out. The end of a touch runs the callback given by the opener;
 * without one the touch has no effect.
 */
#include "Classes/pelmora/parts/guild/basis/CharaDetailMotion.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDto.h"
#include "Classes/pelmora/logic/CardCountryLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace {
constexpr const char* kLayout = "ccbi/parts/guild/animation/CharaDetailMotion";
constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/CharaDetailMotion";
constexpr int kMemberVoiceType = 22;
constexpr int kOutdoorVoiceType = 37;
constexpr int kViewSituation = 1600;

// The line is passed in by the caller, so that it names the assignment concerned and not this
// helper.
template <class T> bool keep(engine::RefPtr<T>& field, engine::Node* node, const char* name, int line) {
    return guildcell::bindRetained(field, node, name, kSourcePath, line);
}

using cnlang::lang;
} // namespace

CharaDetailMotion* CharaDetailMotion::create() {
    return engine::createAutoreleased<CharaDetailMotion>();
}

CharaDetailMotion* CharaDetailMotion::createFromFile() {
    return dynamic_cast<CharaDetailMotion*>(PartsBase::loadUI(kLayout));
}

bool CharaDetailMotion::onTouchBegan(engine::Touch*, engine::Event*) {
    // Returning true claims the touch; the engine would otherwise not deliver its end, and
    // onTouchEnded does the work.
    return true;
}

void CharaDetailMotion::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!_onClose) return;
    // The owner's close removes the viewer, whose parent may hold its last reference: the viewer
    // and the running callback are kept until the call returns, not freed under it.
    engine::RefPtr<CharaDetailMotion> hold(this);
    // Declared after hold and so destroyed before it, while the viewer is still alive.
    const std::function<void()> close = _onClose;
    close();
}

engine::SEL_CCControlHandler CharaDetailMotion::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    // The viewer answers to touches alone, so no control in the layout gets a handler.
    return nullptr;
}

// Names outside these four return false, without asking the base class.
bool CharaDetailMotion::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_cardAnchorNode") return keep(_cardAnchorNode, node, name, __LINE__);
    if (n == "_wordLabel") return keep(_wordLabel, node, name, __LINE__);
    if (n == "_ownerNameLabel") return keep(_ownerNameLabel, node, name, __LINE__);
    if (n == "_cardNameLabel") return keep(_cardNameLabel, node, name, __LINE__);
    return false;
}

// Each call adds a new picture and takes no earlier one away, so a viewer should be filled once.
// If no picture can be created, the spoken line is still shown.
void CharaDetailMotion::showPicture(std::int64_t cardId, const MVoice& voice) {
    if (EmotionalPrince* picture =
            EmotionalPrince::create(static_cast<CardViewSituationType>(kViewSituation))) {
        picture->setCardId(static_cast<long>(cardId));
        picture->setFaceId(voice.charaFaceId);
        picture->reload();
        // The x anchor is the centre of the face, so the face and not the middle of the picture
        // stands over the anchor node; vertically the picture is centred.
        picture->setAnchorPoint(engine::Vec2(picture->getFaceCenterAnchorPoint().x, 0.5f));
        picture->setScale(0.625f);
        picture->startBlinking();
        if (_cardAnchorNode) _cardAnchorNode->addChild(picture);
    }
    if (_wordLabel)
        _wordLabel->setString(
            TextLabelUtil::convertLineBreakedString(_wordLabel.get(), voice.voiceText, false));
}

void CharaDetailMotion::setDispData(const GuildMemberDto& member) {
    // A style id of 0 means that none is set. With style 0 and leader 1200, card 1200 is shown;
    // with style 3400, both the picture and the random voice line come from 3400.
    const std::int64_t shown = member.princeStyleId != 0 ? member.princeStyleId : member.leaderCardId;
    showPicture(shown,
                CardVoiceLogic::findVoiceAtRandom(shown, static_cast<CardVoiceType>(kMemberVoiceType)));
    if (_ownerNameLabel) _ownerNameLabel->setString(PelmoraFormat::format(lang("02090"), member.nickName));
    // The leader card's name, also when a style is shown.
    if (_cardNameLabel)
        _cardNameLabel->setString(
            PelmoraFormat::format(lang("02091"), MCardDao::selectById(member.leaderCardId).name));
}

// Here the line is fixed by its sequence number instead of drawn at random, and the owner label is
// reused for the country and role.
void CharaDetailMotion::setDispDataForOutdoor(long cardId, int voiceSeq) {
    showPicture(cardId, CardVoiceLogic::findVoice(cardId, kOutdoorVoiceType, voiceSeq));
    if (_cardNameLabel) _cardNameLabel->setString(MCardDao::selectById(cardId).name);
    if (_ownerNameLabel) _ownerNameLabel->setString(CardCountryLogic::getCountryNameAndRoleText(cardId));
}
