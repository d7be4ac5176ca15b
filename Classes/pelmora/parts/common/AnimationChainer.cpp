#include "Classes/pelmora/parts/common/AnimationChainer.h"

#include <cstring>
#include <utility>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutAnimationManager.h"

AnimationChainer::AnimationChainer(PartsBase* p) : part(p) {
    if (part) part->retain();
}

AnimationChainer::~AnimationChainer() {
    if (!part) return;
    // Dropped in the middle of a run: the part's end handler points at this chainer.
    if (running) part->setAnimCallback(nullptr);
    part->release();
}

void AnimationChainer::add(const std::string& timelineName) {
    queue.push_back(timelineName);
}

void AnimationChainer::clear() {
    queue.clear();
}

void AnimationChainer::execute(const std::function<void()>& done) {
    completion = done;
    if (running) return;
    running = true;
    runAnimationRecursively();
}

void AnimationChainer::runAnimationRecursively() {
    // A name the part has no timeline for would never report its end: it is passed over.
    engine::LayoutAnimationManager* manager = part ? part->getAnimationManager() : nullptr;
    while (!queue.empty() && !(manager && manager->hasSequenceNamed(queue.front().c_str())))
        queue.pop_front();
    if (queue.empty()) {
        running = false;
        std::function<void()> done = std::move(completion);
        completion = nullptr;
        if (done) done();
        return;
    }
    const std::string name = queue.front();
    queue.pop_front();
    // The end callback goes in first, so a timeline that ends at once still chains on.
    part->setAnimCallback([this, name](const char* finished) {
        if (finished && name == finished) runAnimationRecursively();
    });
    part->runAnimationsForSequenceNamed(name.c_str(), 0);
}
