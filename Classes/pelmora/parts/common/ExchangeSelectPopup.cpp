#include "Classes/pelmora/parts/common/ExchangeSelectPopup.h"

#include <algorithm>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/information/EventBannerCellNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr unsigned int kTouchUpInside = 32;
constexpr unsigned int kTouchUpOutside = 64;
} // namespace

ExchangeSelectPopup* ExchangeSelectPopup::create() {
    return engine::createAutoreleased<ExchangeSelectPopup>();
}

ExchangeSelectPopup* ExchangeSelectPopup::createFromFile(Callback callback) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<ExchangeSelectPopup*>(root);
    if (!popup) return nullptr;
    popup->initialize(std::move(callback));
    return popup;
}

ExchangeSelectPopup::ExchangeSelectPopup() : m_loader(EventBannerLoader::create()) {}

ExchangeSelectPopup::~ExchangeSelectPopup() = default;

bool ExchangeSelectPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ExchangeSelectPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<ExchangeSelectPopup> kButtons[] = {
        {"onClickedCloseButton", &ExchangeSelectPopup::onClickedCloseButton},
        {"btnEvent:", &ExchangeSelectPopup::btnEvent},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ExchangeSelectPopup::initialize(Callback callback) {
    m_callback = std::move(callback);
    initPopup();
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
    showEventBannerList();
}

void ExchangeSelectPopup::onClickedCloseButton(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || getIsMovePage()) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    close();
}

void ExchangeSelectPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside) || getIsMovePage()) return;
    // A tap on the window is absorbed; one outside it closes.
    if (button->getName() == "btn_dummy") onClickedCloseButton(sender, event);
}

void ExchangeSelectPopup::showEventBannerList() {
    setNodeVisible("_scrollArea", true);
    const int group = PelmoraAppConfig::getAsInt(APP_CONFIG_EXCHANGE_SELECT_POPUP_BANNER_GROUP_ID, 0);
    std::list<MBanner> banners = BannerLogic::getBannersFromGroupId(group, true);
    if (banners.empty()) {
        setNodeVisible("_emptyText", true);
        return;
    }
    banners.sort([](const MBanner& a, const MBanner& b) { return a.priority > b.priority; }); // stable
    banners.remove_if([](const MBanner& b) {
        return !BannerLogic::isVisibleBanner(b.displayControlType, b.displayControlParam);
    });
    setNodeVisible("_emptyText", banners.empty());
    if (banners.empty()) return;
    m_loader->load(banners, nullptr);

    engine::Node* area = getObject("_scrollArea");
    if (!area) {
        // Nothing would hold the list: it would be gone with the frame's autorelease.
        engine::log(engine::LogLevel::Error,
                    "ExchangeSelectPopup: no \"_scrollArea\", the list is not shown");
        return;
    }
    m_list = ListboxView<MBanner>::create(area->getContentSize());
    m_list->setCellLoader(
        []() -> ListboxCell<MBanner>* { return EventBannerCellNode::createFromFile(false); });
    m_list->setCallbackOnCellTouched(
        [this](long long index, const MBanner& banner) { onRowTouched(index, banner); });
    m_list->resetRows(std::vector<MBanner>(banners.begin(), banners.end()));
    area->addChild(m_list);
    m_list->setScrollBarVisible(m_list->isNeedScrollBar());
    m_list->setVisible(true);
}

void ExchangeSelectPopup::onRowTouched(long long, const MBanner& banner) {
    if (getIsMovePage() || !m_callback) return;
    // The notice detail opens over the list, so the list stays usable behind it.
    if (banner.actionUrl != "InformationDetailPopup") setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    const MBanner chosen = banner; // the callback may replace the rows
    m_callback(chosen);
}
