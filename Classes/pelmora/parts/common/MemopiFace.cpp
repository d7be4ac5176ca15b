/*
 * Fills a memory-piece icon from its master id and connects its two layout buttons to callbacks.
 * The layout asks for a handler by selector name, and a tap then plays a sound and passes this
 * face to the stored callback.
 */
#include "Classes/pelmora/parts/common/MemopiFace.h"

#include <cstring>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

MemopiFace* MemopiFace::create() {
    return engine::createAutoreleased<MemopiFace>();
}

engine::SEL_CCControlHandler MemopiFace::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                       const char* name) {
    static constexpr handlertable::Button<MemopiFace> kButtons[] = {
        {"btnInfo:", &MemopiFace::btnInfo},
        {"btnIcon:", &MemopiFace::btnIcon},
    };
    // Only selectors aimed at this object are looked up here. Other targets and names not in the
    // table go on to the base class.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void MemopiFace::setDispData(std::int64_t memoryPieceId, bool isGrayOut) {
    // An unknown id returns before anything is touched, so the face keeps its earlier picture and
    // colour.
    if (!MMemoryPieceDao::isById(memoryPieceId)) return;
    setImg("img_memory",
           PelmoraResourceUtil::getMemopiImagePath(memoryPieceId, PelmoraResourceUtil::MEMOPI_IMAGE_SMALL));
    // The colour is set in both cases, so a face that is reused after being grayed out turns white
    // again.
    setNodeColor("img_memory", isGrayOut ? _color3BGray : _color3BWhite);
}

void MemopiFace::setGradationVisible(bool visible) {
    setNodeVisible("img_gradation", visible);
}

void MemopiFace::setInfoButtonVisible(bool visible) {
    setNodeVisible("btn_info", visible);
}

void MemopiFace::btnInfo(engine::Ref*, unsigned int event) {
    // Without a callback the tap is ignored entirely, sound included.
    if (event != kTouchUpInside || !m_callbackInfo) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    m_callbackInfo(this);
}

void MemopiFace::btnIcon(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || !m_callbackIcon) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    m_callbackIcon(this);
}
