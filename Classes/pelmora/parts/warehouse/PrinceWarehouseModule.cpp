#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/Config/ConfigWarehouse.h"
#include "Classes/pelmora/Scene/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/base/Log.h"

PrinceWarehouseModule* PrinceWarehouseModule::installOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    if (it != layer->layerModules.end()) return dynamic_cast<PrinceWarehouseModule*>(it->second);
    auto* module = new PrinceWarehouseModule();
    module->init(layer);
    layer->layerModules[kModuleName] = module;
    return module;
}

PrinceWarehouseModule::~PrinceWarehouseModule() {
    // A reply after the host is gone must not reach it through this module.
    for (ConfigBase* request : {static_cast<ConfigBase*>(ConfigWarehouseExpand::peekInstance()),
                                static_cast<ConfigBase*>(ConfigWarehouseRename::peekInstance())})
        if (request && request->getDelegate() == this) request->setDelegate(nullptr);
}

PrinceWarehouseModule* PrinceWarehouseModule::findOn(PelmoraCoreLayer* layer) {
    if (!layer) return nullptr;
    auto it = layer->layerModules.find(kModuleName);
    return it == layer->layerModules.end() ? nullptr : dynamic_cast<PrinceWarehouseModule*>(it->second);
}

engine::Node* PrinceWarehouseModule::popupOnHost(const char* name) const {
    return m_layer ? m_layer->getChildByName(name) : nullptr;
}

bool PrinceWarehouseModule::keyBackClicked(engine::Event*) {
    // Each popup answers as its cancel or left button would.
    static constexpr const char* kPlainPopups[] = {
        POPUP_WAREHOUSE_ADDED_2ND, POPUP_WAREHOUSE_ADDED_PRESENT_2ND, POPUP_NOT_ENOUGH_COIN,
        POPUP_WAREHOUSE_NAME_EMPTY, POPUP_WAREHOUSE_NO_EMPTY_SPACE};
    // The box list, the purchase confirmation and the two first-purchase results answer here
    // once PrinceWarehousePopup, PrinceWarehouseAddPopup, PrinceWarehouseAddedPopup and
    // PrinceWarehouseAddedPresentGetPopup are built; nothing opens them before.
    if (auto* edit = dynamic_cast<PartsBase*>(popupOnHost(POPUP_EDIT_WAREHOUSE_NAME))) {
        edit->invokeButtonEvent("_cancelButton");
        return true;
    }
    for (const char* name : kPlainPopups) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(popupOnHost(name))) {
            popup->execSingleButtonPressed();
            return true;
        }
    }
    return false;
}

void PrinceWarehouseModule::requestExpand() {
    ConfigWarehouseExpand* expand = ConfigWarehouseExpand::getInstance();
    expand->setDelegate(this);
    expand->request();
}

void PrinceWarehouseModule::requestRename(int houseId, const std::string& name) {
    ConfigWarehouseRename* rename = ConfigWarehouseRename::getInstance();
    rename->setDelegate(this);
    rename->request(houseId, name);
}

TUserCardWarehouse PrinceWarehouseModule::getTUserCardWarehouseByIndex(int boxIndex) const {
    auto [first, last] = TUserCardWarehouseDao::selectAll();
    std::vector<TUserCardWarehouse> boxes;
    for (auto it = first; it != last; ++it)
        boxes.push_back(it->second);
    std::stable_sort(
        boxes.begin(), boxes.end(),
        [](const TUserCardWarehouse& a, const TUserCardWarehouse& b) { return a.houseId < b.houseId; });
    if (boxIndex < 0 || static_cast<std::size_t>(boxIndex) >= boxes.size()) {
        engine::log(engine::LogLevel::Error,
                    "PrinceWarehouseModule::getTUserCardWarehouseByIndex: index %d outside the %zu boxes",
                    boxIndex, boxes.size());
        return TUserCardWarehouseDao::NullObject;
    }
    return boxes[static_cast<std::size_t>(boxIndex)];
}

void PrinceWarehouseModule::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (apiPath == reqpath::ConfigWarehouseRename::RequestTag) {
        if (_callbackWarehouseRenamed) _callbackWarehouseRenamed();
        // Reopening the box list waits for PrinceWarehousePopup.
        return;
    }
    if (apiPath == reqpath::ConfigWarehouseExpand::RequestTag) {
        if (_callbackWarehouseExpanded) _callbackWarehouseExpanded();
        if (m_layer) m_layer->reloadSetDispData();
        // The purchase result popups wait for PrinceWarehouseAddedPopup and its siblings.
        return;
    }
    if (m_layer) m_layer->eventConnectionEnd(std::move(apiPath), request);
}

// Everything else is the host's to report.
void PrinceWarehouseModule::eventConnectionStart(std::string apiPath) {
    if (m_layer) m_layer->eventConnectionStart(std::move(apiPath));
}
void PrinceWarehouseModule::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (m_layer) m_layer->eventConnectionError(std::move(apiPath), request);
}
void PrinceWarehouseModule::eventConnectionReview() {
    if (m_layer) m_layer->eventConnectionReview();
}
void PrinceWarehouseModule::eventConnectionUpdateApplication() {
    if (m_layer) m_layer->eventConnectionUpdateApplication();
}
void PrinceWarehouseModule::eventConnectionUpdateResource() {
    if (m_layer) m_layer->eventConnectionUpdateResource();
}
void PrinceWarehouseModule::eventConnectionUpdateMaster(bool flag) {
    if (m_layer) m_layer->eventConnectionUpdateMaster(flag);
}
void PrinceWarehouseModule::eventConnectionMaintenance(engine::ValueMap reply) {
    if (m_layer) m_layer->eventConnectionMaintenance(std::move(reply));
}
void PrinceWarehouseModule::eventConnectionRetryNotify(engine::Ref* request, bool flag) {
    if (m_layer) m_layer->eventConnectionRetryNotify(request, flag);
}
