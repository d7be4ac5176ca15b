/*
 * Turns a progress value into a percentage text and a cropped bar sprite. The value comes either
 * from a direct setProgress call or from a stored function that a scheduled callback polls, and
 * both paths end in setProgress. Entering the scene resets the display to zero.
 */
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"

#include <algorithm>
#include <cstdio>

#include "engine/2d/Sprite.h"

namespace {
constexpr const char* kPollKey = "LoadingProgressBar.poll";
}

LoadingProgressBar* LoadingProgressBar::create() {
    return engine::createAutoreleased<LoadingProgressBar>();
}

LoadingProgressBar::~LoadingProgressBar() {
    // The scheduled callback captures this, so it must not outlive the object.
    unschedule(kPollKey);
}

void LoadingProgressBar::onEnter() {
    PartsBase::onEnter();
    setProgress(0);
}

void LoadingProgressBar::setProgress(float progress) {
    // Values above 1 show as a full bar. The percentage is cut, not rounded: 0.756 gives 75%.
    const float p = std::min(progress, 1.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(p * 100));
    setText("_txtPercent", text);
    auto* bar = dynamic_cast<engine::Sprite*>(getObject("_imgLoadingBar"));
    if (!bar) return;
    // The full size is taken once, before the first crop, since setTextureRect also changes the
    // sprite's content size. Reading it again later would shrink the bar step by step. With a
    // width of 200, progress 0.5 shows 100.
    if (m_barSize.width == 0 && m_barSize.height == 0) m_barSize = bar->getContentSize();
    bar->setTextureRect(engine::Rect(0, 0, p * m_barSize.width, m_barSize.height));
}

void LoadingProgressBar::setProgressFunction(std::function<float()> progress) {
    m_progress = std::move(progress);
    // The callback reads m_progress at each poll, so a replaced function takes effect at once. An
    // empty function ends the polling and leaves the last value on display.
    if (m_progress)
        schedule([this](float dt) { updateProgressBar(dt); }, kPollKey);
    else
        unschedule(kPollKey);
}

void LoadingProgressBar::updateProgressBar(float) {
    if (m_progress) setProgress(m_progress());
}

LoadingProgressBarLoader* LoadingProgressBarLoader::loader() {
    auto* l = new LoadingProgressBarLoader();
    l->autorelease();
    return l;
}

engine::Node* LoadingProgressBarLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return LoadingProgressBar::create();
}
