/*
 * Turns one dream count into animations on three displays. The ball and the counter share a step
 * queue that plays only the steps not yet shown, while the gauge fills as many segments as the
 * count covers. Counts are capped at the maximum, negative ones are ignored, and a lower count
 * never plays anything backwards.
 */
#include "Classes/pelmora/parts/quest/gatheringDream/DreamGauge.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Classes/pelmora/parts/common/AnimationChainer.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace dreamgauge {
// Rounds down in steps of 25: 24 gives 0, 60 gives 2, and 130 is capped to 100 and gives 4.
int stepOf(int count) {
    return std::min(count, kDreamCountMax) / (kDreamCountMax / 4);
}
} // namespace dreamgauge

namespace {
std::string stepTimeline(int step) {
    return "Timeline_" + std::to_string(step);
}
} // namespace

// --- steps shared by the ball and the counter ---

DreamStepPart::~DreamStepPart() = default;

// The queue is dropped here, not in the destructor, because the destructor cannot run while the
// queue still retains the part.
void DreamStepPart::cleanup() {
    // The queue holds this part; its end handler points into the queue.
    if (_chainer) {
        _chainer.reset();
        setAnimCallback(nullptr);
    }
    PartsBase::cleanup();
}

AnimationChainer& DreamStepPart::chainer() {
    if (!_chainer) _chainer = std::make_unique<AnimationChainer>(this);
    return *_chainer;
}

// From step 1, a count of 80 is step 3 and plays Timeline_2 and Timeline_3; instant plays
// Timeline_3 alone. If the step is not higher than the one shown, nothing plays and `after` is
// dropped uncalled.
void DreamStepPart::showStep(int count, bool instant, std::function<void()> after) {
    const int step = dreamgauge::stepOf(count);
    if (step <= _shownStep) return;
    const int from = instant ? step : _shownStep + 1;
    // Recorded before playing, so a call made during the animation queues only the steps beyond
    // these.
    _shownStep = step;
    AnimationChainer& queue = chainer();
    for (int s = from; s <= step; ++s)
        queue.add(stepTimeline(s));
    queue.execute(std::move(after));
}

// --- ball ---

DreamBall* DreamBall::create() {
    return engine::createAutoreleased<DreamBall>();
}

void DreamBall::setDreamCount(int count, bool instant) {
    if (count < 0) return;
    showStep(count, instant, [this] {
        // Checked when the queue has played, with the step reached by then; only step 4 passes.
        // The handler is moved out and cleared before the call, so it runs once and may itself set
        // a new one.
        if (_shownStep <= 3 || !_fullHandler) return;
        std::function<void()> handler = std::move(_fullHandler);
        _fullHandler = nullptr;
        handler();
    });
}

void DreamBall::runFinishAnimation() {
    runAnimationsForSequenceNamed("Finish", 0);
}

// --- counter ---

DreamCounter* DreamCounter::create() {
    return engine::createAutoreleased<DreamCounter>();
}

DreamCounter::~DreamCounter() {
    if (_dreamCountLabel) _dreamCountLabel->release();
}

bool DreamCounter::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_dreamCountLabel") == 0) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) {
            layoutmembers::reportAssertion("Classes/pelmora/parts/quest/gatheringDream/DreamGauge", __LINE__);
            // True marks the name as handled even when the node is no label; the earlier label
            // stays.
            return true;
        }
        // Retained before the old one is released, so binding the same label again cannot free it.
        label->retain();
        if (_dreamCountLabel) _dreamCountLabel->release();
        _dreamCountLabel = label;
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void DreamCounter::setDreamCount(int count, bool instant) {
    if (count < 0) return;
    if (_dreamCountLabel) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", std::min(count, dreamgauge::kDreamCountMax),
                      dreamgauge::kDreamCountMax);
        _dreamCountLabel->setString(text);
    }
    showStep(count, instant, nullptr);
}

// --- gauge ---

DreamGaugePart* DreamGaugePart::create() {
    return engine::createAutoreleased<DreamGaugePart>();
}

void DreamGaugePart::fill() {
    // fill and filled share this flag: whichever comes first wins, and repeated counts do not
    // restart a segment.
    if (_played) return;
    _played = true;
    runAnimationsForSequenceNamed("Fill", 0);
}

void DreamGaugePart::filled() {
    if (_played) return;
    _played = true;
    runAnimationsForSequenceNamed("Filled", 0);
}

DreamGauge::DreamGauge(engine::Node* node) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) {
        if (auto* part = dynamic_cast<DreamGaugePart*>(child)) {
            part->retain();
            _parts.push_back(part);
        }
    }
}

DreamGauge::~DreamGauge() {
    for (DreamGaugePart* part : _parts)
        part->release();
}

void DreamGauge::setDreamCount(int count, bool instant) {
    if (_parts.empty() || count < 0) return;
    const int per = dreamgauge::kDreamCountMax / static_cast<int>(_parts.size());
    // With 10 segments each stands for 10, so a count of 37 fills 3. With 30, each stands for 3
    // and a count of 100 gives 33, capped to 30 below.
    const int filled = per == 0 ? 0 : std::min(count, dreamgauge::kDreamCountMax) / per;
    const size_t n = std::min(static_cast<size_t>(filled), _parts.size());
    for (size_t i = 0; i < n; ++i) {
        if (instant)
            _parts[i]->filled();
        else
            _parts[i]->fill();
    }
}
