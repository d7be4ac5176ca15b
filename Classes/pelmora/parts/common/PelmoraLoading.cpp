#include "Classes/pelmora/parts/common/PelmoraLoading.h"

#include <random>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"
#include "Classes/pelmora/parts/common/LoadingShuffle.h"

PelmoraLoading* PelmoraLoading::create() {
    return engine::createAutoreleased<PelmoraLoading>();
}

PelmoraLoading::~PelmoraLoading() = default;

void PelmoraLoading::onEnter() {
    PartsBase::onEnter();
    setTips(static_cast<ConfigTips::Category>(0));
}

engine::SEL_CCControlHandler PelmoraLoading::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<PelmoraLoading> kButtons[] = {
        {"onClickedScreen", &PelmoraLoading::onClickedScreen},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void PelmoraLoading::setTips(const std::vector<std::string>& tips) {
    m_tips = tips;
    m_index = 0;
    if (m_tips.empty()) return;
    // A fixed seed: the same list always opens on the same tip.
    std::mt19937 generator;
    loadingShuffle(m_tips, generator);
    setText("_labelTips", m_tips.front());
}

void PelmoraLoading::setTips(ConfigTips::Category category) {
    std::vector<std::string> tips;
    for (const engine::Value& v : ConfigTips::getInstance()->getTipsStringList(category))
        tips.push_back(v.asString());
    setTips(tips);
}

void PelmoraLoading::dispNextTips() {
    ++m_index;
    if (m_index >= static_cast<int>(m_tips.size())) m_index = 0;
    if (!m_tips.empty()) setText("_labelTips", m_tips[static_cast<std::size_t>(m_index)]);
}

void PelmoraLoading::onClickedScreen(engine::Ref*, unsigned int) {
    dispNextTips();
}

void PelmoraLoading::setLodingProgressFunction(std::function<float()> progress) {
    setNodeVisible("_nodeLoadingText", false);
    setNodeVisible("_nodeDownloadGauge", true);
    if (auto* gauge = dynamic_cast<LoadingProgressBar*>(getObject("_downloadGauge"))) {
        gauge->setProgress(0);
        gauge->setProgressFunction(std::move(progress));
    }
}
