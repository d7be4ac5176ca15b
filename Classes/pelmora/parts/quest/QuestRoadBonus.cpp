/*
 * Fills the treasure box layout with a box design and a reward, plays the sounds its timelines
 * call for and reports the press to the owner. While the layout loads, the resolve and assign
 * methods match its names to methods and to imgBackground, and pass on to PartsBase what they
 * don't know. The setters need the loaded nodes, so they come afterwards. A press then goes
 * through pressedBonus to callbackBonus.
 */
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

QuestRoadBonus* QuestRoadBonus::create() {
    auto* part = new QuestRoadBonus();
    // A part whose init fails has not been handed to the autorelease pool yet, so it is deleted
    // directly.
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
        // A name missing from the table gives null and falls through, so PartsBase can still
        // resolve its own callbacks.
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
        // A null node is reported and refused, and an imgBackground assigned earlier stays in
        // place.
        if (!node) {
            layoutmembers::reportAssertion("Classes/pelmora/parts/quest/QuestRoadBonus", __LINE__);
            return false;
        }
        // Retained before the old node is released: if the same node is assigned twice, releasing
        // first could free it.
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
    // The range check protects the index type - 1 below. Type 2 reads row 1 and puts efe_05003 in
    // the open node, efe_05004 in the half-open one and efe_05005 in the closed one.
    if (type < TREASURE_BOX_IMG_TYPE_1 || type > TREASURE_BOX_IMG_TYPE_3) return;
    const char* members[] = {"takarabako_1_open", "takarabako_1_half", "takarabako_1_close"};
    for (int i = 0; i < 3; ++i)
        setImg(members[i], kImages[type - 1][i]);
}

// Needs the loaded layout. One picture goes into two nodes, so both show the same reward; without
// imgBackground only the scaling is skipped.
void QuestRoadBonus::setupData(const std::string& rewardText, const std::string& rewardImage) {
    if (imgBackground) imgBackground->setScale(3.0f);
    setText("txt_num20180623", rewardText);
    setImg("img_item1", rewardImage);
    setImg("img_item2", rewardImage);
}

// Only a release inside the button counts. The callback runs from a local copy, so it may replace
// callbackBonus or destroy the part while running, and no member is used after it returns.
void QuestRoadBonus::pressedBonus(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    playSE("11001");
    if (callbackBonus) {
        Callback callback = callbackBonus; // the owner may remove the part
        callback(this);
    }
}

// Reached from a timeline through the names in kCallbacks, as is the method below.
void QuestRoadBonus::playSeOpenTreasureBox(engine::Node*) {
    playSE("13014");
}

void QuestRoadBonus::playSeGetTreasureBox(engine::Node*) {
    playSE("13015");
}
