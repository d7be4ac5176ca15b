#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"

#include <cstring>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

QuestRoadBonus* QuestRoadBonus::create() {
    auto* part = new QuestRoadBonus();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    return part;
}

QuestRoadBonus::~QuestRoadBonus() {
    if (imgBackground) imgBackground->release();
}

engine::SEL_CallFuncN QuestRoadBonus::onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) {
    using Q = QuestRoadBonus;
    // Each name with and without the colon the timelines write after some of them.
    static constexpr handlertable::Callback<Q> kCallbacks[] = {
        {"playSeOpenTreasureBox", &Q::playSeOpenTreasureBox},
        {"playSeOpenTreasureBox:", &Q::playSeOpenTreasureBox},
        {"playSeGetTreasureBox", &Q::playSeGetTreasureBox},
        {"playSeGetTreasureBox:", &Q::playSeGetTreasureBox},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kCallbacks, name)) return handler;
    }
    return PartsBase::onResolveCCBCCCallFuncSelector(target, name);
}

engine::SEL_CCControlHandler QuestRoadBonus::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<QuestRoadBonus> kButtons[] = {
        {"btnBonus", &QuestRoadBonus::pressedBonus},
        {"btnBonus:", &QuestRoadBonus::pressedBonus},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

bool QuestRoadBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (name && std::strcmp(name, "imgBackground") == 0) {
        if (!node) {
            layoutmembers::reportAssertion("Classes/pelmora/parts/quest/QuestRoadBonus", __LINE__);
            return false;
        }
        node->retain();
        if (imgBackground) imgBackground->release();
        imgBackground = node;
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void QuestRoadBonus::setTreasureBoxImg(TreasureBoxImgType type) {
    // Open, half open and closed, by design.
    static const char* const kImages[3][3] = {
        {"images/effect/efe_05000.png", "images/effect/efe_05001.png", "images/effect/efe_05002.png"},
        {"images/effect/efe_05003.png", "images/effect/efe_05004.png", "images/effect/efe_05005.png"},
        {"images/effect/efe_05006.png", "images/effect/efe_05007.png", "images/effect/efe_05008.png"},
    };
    if (type < TREASURE_BOX_IMG_TYPE_1 || type > TREASURE_BOX_IMG_TYPE_3) return;
    const char* members[] = {"takarabako_1_open", "takarabako_1_half", "takarabako_1_close"};
    for (int i = 0; i < 3; ++i)
        setImg(members[i], kImages[type - 1][i]);
}

void QuestRoadBonus::setupData(const std::string& rewardText, const std::string& rewardImage) {
    if (imgBackground) imgBackground->setScale(3.0f);
    setText("txt_num20180623", rewardText);
    setImg("img_item1", rewardImage);
    setImg("img_item2", rewardImage);
}

void QuestRoadBonus::pressedBonus(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    playSE("11001");
    if (callbackBonus) {
        Callback callback = callbackBonus; // the owner may remove the part
        callback(this);
    }
}

void QuestRoadBonus::playSeOpenTreasureBox(engine::Node*) {
    playSE("13014");
}

void QuestRoadBonus::playSeGetTreasureBox(engine::Node*) {
    playSE("13015");
}

QuestRoadBonus* QuestRoadBonus::showReward(engine::Node* owner, const engine::ValueMap& reward,
                                           const std::string& name, Callback taken) {
    QuestRoadBonus* part = createReward(reward, name, std::move(taken));
    if (part) part->attachAbove(owner);
    return part;
}

QuestRoadBonus* QuestRoadBonus::createReward(const engine::ValueMap& reward, const std::string& name,
                                             Callback taken) {
    auto* part = dynamic_cast<QuestRoadBonus*>(PartsBase::loadUI(kLayout));
    if (!part) {
        engine::log(engine::LogLevel::Error, "QuestRoadBonus: %s does not load", kLayout);
        return nullptr;
    }
    part->setName(name);
    const int o = PartsBaseObj::getDataInt(reward, "o");
    const long long c = PartsBaseObj::getDataLL(reward, "c");
    const long long i = PartsBaseObj::getDataLL(reward, "i");
    part->setTreasureBoxImg(
        static_cast<TreasureBoxImgType>(PelmoraResourceUtil::getTreasureBoxImgType(o, c, i)));
    const auto type = static_cast<GameObjectType>(o);
    part->setupData(ConfigEvent::getItemName(type, static_cast<long>(c), static_cast<long>(i)),
                    ConfigEvent::getImageName(type, static_cast<long>(i)));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    part->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    part->_taken = std::move(taken);
    return part;
}

void QuestRoadBonus::attachAbove(engine::Node* owner) {
    engine::Node* root = owner;
    while (root && root->getParent())
        root = root->getParent();
    if (root) root->addChild(this);
    auto arm = [taken = _taken](QuestRoadBonus* p) {
        p->setCallbackBonus([taken](QuestRoadBonus* bonus) {
            bonus->retain();
            if (taken) taken(bonus);
            bonus->removeFromParent();
            bonus->release();
        });
    };
    auto* manager = getAnimationManager();
    if (manager && manager->getRunningSequenceName()) {
        setAnimCallback([this, arm](const char*) { arm(this); });
    } else {
        arm(this); // nothing to wait for
    }
}
