/*
 * Plays a prince's own skill on a layout whose animation marks drive everything else. setSkillInfo
 * and a label lent by the battle come first; startAnimation then loads the layout, fills in the
 * pictures, hangs the label on it and ties each mark to the label's pop-in or to an effect step.
 * The layout's end and a tap both go through onPartEnded, which gives the label back before
 * finishing. Each effect callback is emptied as it runs, so a mark, a tap and the final report can
 * overlap without running it twice.
 */
#include "Classes/pelmora/battle/cutin/QuestSkillPersonalCutIn.h"

#include <cstdio>

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr const char* kCommonLayout = "ccbi/parts/quest/skilActivation/SkillActivation";

// The prince's own layout when there is one, else the common one.
std::string layoutPathOf(std::int64_t cardId) {
    // The fixed text takes 43 characters and a 64-bit number at most 20, so the buffer has room
    // for any id. The id is padded to five digits: card 42 looks for skill_00042.ccbi.
    char path[96];
    std::snprintf(path, sizeof path, "ccbi/parts/quest/skilActivation/skill_%05lld.ccbi",
                  static_cast<long long>(cardId));
    return engine::FileUtils::getInstance()->isFileExist(path) ? std::string(path)
                                                               : std::string(kCommonLayout);
}

// The callback is moved out and the member cleared before the call, so code it runs can come back
// here, or set a new callback, without repeating or losing anything. An empty one is skipped.
void runOnce(std::function<void()>& f) {
    if (!f) return;
    std::function<void()> once = std::move(f);
    f = nullptr;
    once();
}
} // namespace

// Gives null when init fails, so the caller has to check. The result is autoreleased: it must be
// retained or added to a parent to outlast the current frame.
QuestSkillPersonalCutIn* QuestSkillPersonalCutIn::create(const std::function<void(int)>& onComplete) {
    auto* cutIn = new QuestSkillPersonalCutIn();
    if (!cutIn->init()) {
        delete cutIn;
        return nullptr;
    }
    // The main effect runs at the latest just before the report.
    cutIn->setCompleteCallback([cutIn, onComplete](int result) {
        // A tap may end the animation before its mark is reached; this still applies the main
        // effect, and does nothing if the mark already did. Steps 3 and 4 are not caught up here.
        cutIn->execEffectCallback();
        if (onComplete) onComplete(result);
    });
    cutIn->autorelease();
    return cutIn;
}

QuestSkillPersonalCutIn::QuestSkillPersonalCutIn() {
    m_appearEffectType = kEffectFade;
    m_disappearEffectType = kEffectFade;
    m_startAnimationTime = 0.15f;
    m_endAnimationTime = 0.15f;
}

QuestSkillPersonalCutIn::~QuestSkillPersonalCutIn() {
    // The label outlives the cut-in: its pop-in must not call back into a gone cut-in.
    returnLabel();
}

void QuestSkillPersonalCutIn::setSkillInfo(std::int64_t cardId, std::int64_t imageCardId,
                                           const char* skillName) {
    _cardId = cardId;
    _imageCardId = imageCardId;
    // A null name is stored as empty, which makes startAnimation finish at once, with no layout
    // and no sound.
    _skillName = skillName ? skillName : "";
}

void QuestSkillPersonalCutIn::execEffectCallback() {
    runOnce(_effect);
}
void QuestSkillPersonalCutIn::execEffectCallback3() {
    runOnce(_effect3);
}
void QuestSkillPersonalCutIn::execEffectCallback4() {
    runOnce(_effect4);
}

// The caller gets the label together with its heap-allocated parameters and must hand it to
// destroySkillLabelNode in the end, or the parameters leak. On failure they are freed here and
// null is returned.
engine::Node* QuestSkillPersonalCutIn::createSkillLabelNode(const std::string& text) {
    // The build parameters stay with the label as its user data.
    auto* param = new DispUtils::OutlineLabelParam();
    DispUtils::OutlineLabelParam& p = *param;
    p.textColor = palette::QuestSkillCutIn::SKILL_LABEL_COLORS[0];
    p.gradientStart = palette::QuestSkillCutIn::SKILL_LABEL_COLORS[1];
    p.gradientEnd = palette::QuestSkillCutIn::SKILL_LABEL_COLORS[2];
    p.gradientVector = engine::Vec2(0, -1);
    p.fontSize = 24;
    p.outlineSize = 2;
    engine::Node* label = DispUtils::createOutlineLabelNode(text, "fonts/ModeMinAStd-B.ttf", &p);
    if (!label) {
        delete param;
        return nullptr;
    }
    label->setUserData(param);
    return label;
}

// Frees only the parameters, not the node. The cast is unchecked, so the label must come from
// createSkillLabelNode. Clearing the user data makes a second call harmless.
void QuestSkillPersonalCutIn::destroySkillLabelNode(engine::Node* label) {
    if (!label) return;
    delete static_cast<DispUtils::OutlineLabelParam*>(label->getUserData());
    label->setUserData(nullptr);
}

void QuestSkillPersonalCutIn::returnLabel() {
    if (!_skillLabel) return;
    // Removal drops the parent's reference; this one keeps the label valid to the end of the
    // method. The actions are stopped because their last step captures this cut-in.
    engine::RefPtr<engine::Node> keep(_skillLabel);
    _skillLabel->stopAllActions();
    _skillLabel->removeFromParentAndCleanup(false);
    _skillLabel = nullptr;
}

void QuestSkillPersonalCutIn::onPartEnded() {
    returnLabel();
    finish();
}

void QuestSkillPersonalCutIn::startAnimation() {
    if (_skillName.empty()) {
        finish();
        return;
    }
    // The label is reused between cut-ins, so leftovers of an earlier run are stopped and it
    // waits, hidden and squashed to 1% of its height, for the first mark.
    if (_skillLabel) {
        _skillLabel->stopAllActions();
        _skillLabel->setVisible(false);
        _skillLabel->setScaleY(0.01f);
    }
    const std::string path = layoutPathOf(_cardId);
    // _cardId picks the layout while _imageCardId picks the pictures, so a prince can appear with
    // another card's art.
    PartsBase* part = DispUtils::PartsLoadUI(this, path.c_str(), [this](PartsBase*) { onPartEnded(); });
    if (part) {
        part->setLocalZOrder(1);
        part->setImg("_charaImg2", PelmoraResourceUtil::getCardImagePath(_imageCardId, 0));
        part->setImg("_charaImg1", PelmoraResourceUtil::getCardImagePath(_imageCardId, 3));
        if (engine::Node* nameNode = part->getObject("_skillName"); nameNode && _skillLabel) {
            // A node has one parent at a time, so the label leaves any former one before joining
            // the name node.
            _skillLabel->removeFromParentAndCleanup(false);
            nameNode->addChild(_skillLabel, 2);
            auto* param = static_cast<DispUtils::OutlineLabelParam*>(_skillLabel->getUserData());
            if (param && param->outlineLabel) {
                const engine::Rect box = param->outlineLabel->getBoundingBox();
                // Shifts by the measured text size: a box of 200 by 30 gives (-100, -5.4).
                _skillLabel->setPosition(engine::Vec2(-0.5f * box.size.width, -0.18f * box.size.height));
            }
        }
        // The first mark belongs to the label: 0.1 s to grow to full height, 1.0 s on show, then
        // it is hidden and given back. If it has already gone back, the mark does nothing.
        part->setCallFuncCcb([this](engine::Node*, PartsBase*) {
            if (!_skillLabel) return;
            engine::Node* label = _skillLabel;
            label->setScaleY(0.01f);
            label->runAction(engine::Sequence::create(
                engine::Show::create(),
                engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.1f, 1, 1)),
                engine::DelayTime::create(1.0f), engine::Hide::create(),
                engine::CallFunc::create([this] { returnLabel(); })));
        });
        // The numbering is offset: the second mark runs the main effect, the third and fourth run
        // effects 3 and 4.
        part->setCallFuncCcb2([this](engine::Node*, PartsBase*) { execEffectCallback(); });
        part->setCallFuncCcb3([this](engine::Node*, PartsBase*) { execEffectCallback3(); });
        part->setCallFuncCcb4([this](engine::Node*, PartsBase*) { execEffectCallback4(); });
    }
    if (_enableSound) PelmoraSoundManager::getInstance()->playSE("12001", false);
}

bool QuestSkillPersonalCutIn::onTouchBegan(engine::Touch*, engine::Event*) {
    onPartEnded();
    return true;
}

// A null node does not end the cut-in. The label is not given back here; the destructor does that
// at the latest.
void QuestSkillPersonalCutIn::removeSkillCutIn(engine::Node* node) {
    if (!node) return;
    node->setVisible(false);
    finish();
}

void QuestSkillPersonalCutIn::removeNodeEffect(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    // The parent may have held the last reference, so the node must not be used after this.
    node->removeFromParentAndCleanup(true);
}
