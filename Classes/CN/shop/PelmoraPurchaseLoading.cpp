/*
 * Runs a countdown label on a repeating one-second timer. onEnter resets the count, draws it and
 * starts the timer; exeCD lowers and redraws it, and stops the timer at zero. Leaving the scene
 * stops it early, and reaching zero does not close the cover.
 */
#include "Classes/CN/shop/PelmoraPurchaseLoading.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include <cstring>
#include <string>

#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace {
// startCD and endCD must use the same key, or the timer could not be stopped.
constexpr const char* kTick = "PelmoraPurchaseLoading::exeCD";
} // namespace

PelmoraPurchaseLoading* PelmoraPurchaseLoading::create() {
    return engine::createAutoreleased<PelmoraPurchaseLoading>();
}

PelmoraPurchaseLoading::~PelmoraPurchaseLoading() {
    if (_putcd) _putcd->release();
}

bool PelmoraPurchaseLoading::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && name && std::strcmp(name, "putcd") == 0) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) layoutmembers::reportAssertion("Classes/CN/shop/PelmoraPurchaseLoading", __LINE__);
        // Retained before the old label is released, so assigning the same label twice cannot free
        // it.
        if (label) label->retain();
        if (_putcd) _putcd->release();
        _putcd = label;
        return true;
    }
    return false;
}

void PelmoraPurchaseLoading::showCount() {
    if (_putcd) _putcd->setString("(" + std::to_string(_countdown) + "s)");
}

void PelmoraPurchaseLoading::onEnter() {
    PartsBase::onEnter();
    _countdown = kSeconds;
    showCount();
    startCD("");
}

void PelmoraPurchaseLoading::onExit() {
    stopAllActions();
    PartsBase::onExit();
    endCD("");
    _countdown = 0;
}

void PelmoraPurchaseLoading::startCD(const std::string&) {
    // The first tick comes after one second, so "(30s)" stays up that long before "(29s)".
    schedule([this](float dt) { exeCD(dt); }, 1.0f, engine::kRepeatForever, 1.0f, kTick);
}

void PelmoraPurchaseLoading::endCD(const std::string&) {
    unschedule(kTick);
}

void PelmoraPurchaseLoading::exeCD(float) {
    if (_countdown > 0) --_countdown;
    showCount();
    if (_countdown < 1) endCD("");
}
