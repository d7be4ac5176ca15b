#include "Classes/pelmora/parts/common/PelmoraLoadingConnectSimple.h"

#include "engine/scene/Director.h"

PelmoraLoadingConnectSimple* PelmoraLoadingConnectSimple::create() {
    return engine::createAutoreleased<PelmoraLoadingConnectSimple>();
}

PelmoraLoadingConnectSimple::~PelmoraLoadingConnectSimple() = default;

void PelmoraLoadingConnectSimple::onExit() {
    stopAllActions();
    PartsBase::onExit();
}

void PelmoraLoadingConnectSimple::setBackGroundColor(const engine::Color4B& colour) {
    setNodeColor("background", engine::Color3B(colour.r, colour.g, colour.b));
    setNodeOpacity("background", colour.a);
}

void PelmoraLoadingConnectSimple::setBackGroundSize(const engine::Size& size) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setNodeContentSize("background", size);
    setNodePosition("background", (window.width - size.width) / 2, (window.height - size.height) / 2);
}

void PelmoraLoadingConnectSimple::setTouchEnableFlg(bool enable) {
    setNodeVisible("_btnDummy", !enable);
}
