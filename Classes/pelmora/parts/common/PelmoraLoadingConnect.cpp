#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

PelmoraLoadingConnect* PelmoraLoadingConnect::create() {
    return engine::createAutoreleased<PelmoraLoadingConnect>();
}

PelmoraLoadingConnect::~PelmoraLoadingConnect() = default;

void PelmoraLoadingConnect::onExit() {
    stopAllActions();
    PartsBase::onExit();
}

void PelmoraLoadingConnect::setBackGroundColor(const engine::Color4B& colour) {
    auto* background = dynamic_cast<engine::LayerColor*>(getObject("background"));
    if (!background) return;
    background->setColor(engine::Color3B(colour.r, colour.g, colour.b));
    background->setOpacity(colour.a);
}

void PelmoraLoadingConnect::setBackGroundSize(const engine::Size& size) {
    engine::Node* background = getObject("background");
    if (!background) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    background->setContentSize(size);
    background->setPosition((window.width - size.width) / 2, (window.height - size.height) / 2);
}

void PelmoraLoadingConnect::setTouchEnableFlg(bool enable) {
    setNodeVisible("_btnDummy", !enable);
}
