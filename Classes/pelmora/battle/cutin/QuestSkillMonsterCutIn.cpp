/*
 * Presents a monster's skill in one of six ways, picked by presentation() from the flags and the
 * effect name. startAnimation loads the matching layout, fills in picture and text, and schedules
 * the voice; the end of the layout's timeline finishes the cut-in. Flags, ids and text therefore
 * have to be set before startAnimation. The label colours are shared by the whole class and read
 * anew by create().
 */
#include "Classes/pelmora/battle/cutin/QuestSkillMonsterCutIn.h"

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {
// One set for all cut-ins of this class. A label takes the values current when it is made, so a
// later create() also changes the colours of labels not yet built.
engine::Color4B s_baseColour;
engine::Color4B s_gradientStart;
engine::Color4B s_gradientEnd;

// Each parameter packs two channels: the upper part of rg is red and the lower green, and ba holds
// blue and alpha in the same way.
engine::Color4B colourOf(const char* rg, const char* ba) {
    const DebugParam* t = DebugParam::getInstance();
    // Clamped before narrowing: 300 becomes 255 and -5 becomes 0, where a bare cast would wrap to
    // 44 and 251.
    auto byte = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return engine::Color4B(byte(t->getUpper(rg)), byte(t->getLower(rg)), byte(t->getUpper(ba)),
                           byte(t->getLower(ba)));
}

// The skill's effect name comes from its data: one that leaves the folder loads nothing, and the
// cut-in ends at once.
std::string layoutUnder(const char* dir, const std::string& name) {
    // An empty name gives an empty path instead of the bare folder. It can occur, since
    // presentation 2 is chosen without looking at the effect name.
    return name.empty() ? std::string() : resourcenames::join(dir, name);
}
} // namespace

QuestSkillMonsterCutIn* QuestSkillMonsterCutIn::create(const std::function<void(int)>& onComplete) {
    s_baseColour = colourOf("FONT_BASE_COLOR[R.G]", "FONT_BASE_COLOR[B.A]");
    s_gradientStart = colourOf("FONT_GRADIEND_ST[R.G]", "FONT_GRADIEND_ST[B.A]");
    s_gradientEnd = colourOf("FONT_GRADIEND_ED[R.G]", "FONT_GRADIEND_ED[B.A]");
    return make(new QuestSkillMonsterCutIn(), onComplete);
}

QuestSkillMonsterCutIn::QuestSkillMonsterCutIn() {
    m_appearEffectType = kEffectFade;
    m_disappearEffectType = kEffectFade;
    m_startAnimationTime = 0.15f;
    m_endAnimationTime = 0.15f;
    m_minimumDispTime = 0.1;
}

// Line breaks are expanded once here, so the layouts' text fields and the label get the same
// finished text.
void QuestSkillMonsterCutIn::setSkillInfo(const std::string& text) {
    _skillText = StrUtil::expandLineBreaks(text);
}

engine::Node* QuestSkillMonsterCutIn::createSkillLabel(const std::string& text,
                                                       const engine::Vec2& position) {
    return CutInSteps::skillLabel(text, position, 20, {s_baseColour, s_gradientStart, s_gradientEnd});
}

// The order of the tests is the priority: a raid monster that is also a last boss gets 1, and
// cut-in data beats both the last boss flag and an effect name. The numbers are the cases of the
// switch in startAnimation, with 6 handled by its default.
int QuestSkillMonsterCutIn::presentation() const {
    if (_raid) return 1;
    if (_enableCutinData) return 2;
    if (_lastBoss) return 3;
    if (_sdChara) return 4;
    if (!_skillEffect.empty()) return 5;
    return 6;
}

// With onlyWithRow set, an id without a voice row stays silent; otherwise the row is fetched
// without that check. The lookup happens when the delay is over, not when it is scheduled. An
// empty cue plays nothing.
void QuestSkillMonsterCutIn::playVoiceLater(float delay, bool onlyWithRow) {
    const std::int64_t id = _voiceId;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([id, onlyWithRow] {
                                           if (onlyWithRow && !MVoiceDao::isById(id)) return;
                                           const std::string& cue = MVoiceDao::selectById(id).voiceFileId;
                                           if (!cue.empty())
                                               PelmoraSoundManager::getInstance()->playVOICE(cue.c_str());
                                       })));
}

void QuestSkillMonsterCutIn::startAnimation() {
    setVisible(true);
    // Shared by the six presentations, so each of them ends with its layout's timeline. When
    // loading fails the handler has already finished the cut-in and the result is null, which is
    // why the cases test it before filling anything in.
    auto loadPart = [this](const std::string& path) {
        return DispUtils::PartsLoadUI(this, path.c_str(), [this](PartsBase*) { finish(); });
    };
    switch (presentation()) {
    case 1: {
        if (PartsBase* part = loadPart("ccbi/parts/anim/raid/quest/QuestCutin")) {
            part->setImg("_charaImg", _cutInImageId);
            // The shadow is the same picture as the character, so both must be given the same
            // image.
            part->setImg("_charaShadow", _cutInImageId);
            // Text and clipping both depend on this label: a layout without it shows the pictures
            // unmasked.
            if (dynamic_cast<engine::Label*>(part->getObject("_skillName"))) {
                part->setText("_skillName", _skillText);
                auto* mask = dynamic_cast<engine::Sprite*>(part->getObject("_charaMask"));
                auto* img = dynamic_cast<engine::Sprite*>(part->getObject("_charaImg"));
                auto* shadow = dynamic_cast<engine::Sprite*>(part->getObject("_charaShadow"));
                // A failed cast passes null, and then nothing is moved. The pictures are set
                // beforehand, while the nodes still have their place in the layout.
                CutInSteps::clipUnderMask(mask, img, shadow);
            }
            PelmoraSoundManager::getInstance()->playSE("12039", false);
            playVoiceLater(0.5f, false);
        }
        break;
    }
    case 2:
        if (PartsBase* part = loadPart(layoutUnder("ccbi/parts/quest/enemySkillCutin/", _skillEffect))) {
            part->setImg("img_prince", _cutInImageId);
            part->setImg("img_prince2", _cutInImageId);
            part->setText("txt_serif", _skillText);
            playVoiceLater(0.3f, true);
        }
        break;
    case 3:
        if (PartsBase* part = loadPart("ccbi/parts/quest/LastBoss/Enemy_Cutin")) {
            part->setImg("img_prince", _cutInImageId);
            // Shows the line that belongs to the voice, not the skill text.
            part->setText("txt_serif", MVoiceDao::selectById(_voiceId).voiceText);
            playVoiceLater(0.23333f, false);
        }
        break;
    case 4:
        if (PartsBase* part = loadPart("ccbi/parts/quest/EnemyPrinceCutin")) {
            part->setImg("img_prince", _cutInImageId);
            part->setImg("img_prince2", _cutInImageId);
            const bool hasRow = MVoiceDao::isById(_voiceId);
            const std::string& line = MVoiceDao::selectById(_voiceId).voiceText;
            // The spoken line wins when its row exists and has text; in the other cases the skill
            // text fills the field, so a row with an empty line still shows something.
            part->setText("txt_serif", hasRow && !line.empty() ? line : _skillText);
            playVoiceLater(0.3f, true);
        }
        break;
    case 5:
        // Nothing is filled in and no voice is scheduled: this layout plays as it is.
        loadPart(layoutUnder("ccbi/parts/quest/enemySkillCutin/", _skillEffect));
        break;
    default: {
        PartsBase* part = loadPart("ccbi/parts/quest/avility/AbilityBoss");
        if (part && part->getObject("_skillName")) {
            const engine::Size size = engine::Director::getInstance()->getVisibleSize();
            // Drawn 5 below the given position, the name ends up 15 above the centre.
            if (engine::Node* label =
                    createSkillLabel(_skillText, engine::Vec2(size.width * 0.5f, size.height * 0.5f + 20))) {
                label->setScale(1, 0);
                addChild(label);
                // The name unfolds, holds and folds away within about 0.87 s; the layout's
                // timeline, not this sequence, finishes the cut-in.
                label->runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.1f),
                    engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.1f, 1, 1)),
                    engine::DelayTime::create(0.56667f), engine::ScaleTo::create(0.1f, 1, 0)));
            }
        }
        // Outside the layout check, so it is heard even when the layout does not load.
        PelmoraSoundManager::getInstance()->playSE("12001", false);
        break;
    }
    }
}

bool QuestSkillMonsterCutIn::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A touch refused here brings no onTouchEnded to this layer, so a tap cannot cut the raid and
    // last boss presentations short.
    if (_raid || _lastBoss) return false;
    return CutInLayer::onTouchBegan(touch, event);
}
