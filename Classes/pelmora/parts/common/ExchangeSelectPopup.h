#pragma once
// The exchanges open now, as a scrolling column of event banners; the banner the
// player taps goes to the owner. Once a choice leads elsewhere the popup takes no
// more input.
#include <functional>
#include <memory>
#include <vector>

#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class AbstractListboxView;
class EventBannerLoader;

namespace testsupport {
struct TestAccess;
}

class ExchangeSelectPopup : public PartsBaseObj, public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/ExchangeSelectPopup";
    using Callback = std::function<void(const MBanner&)>;

    static ExchangeSelectPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static ExchangeSelectPopup* createFromFile(Callback callback);
    ExchangeSelectPopup();
    ~ExchangeSelectPopup() override;
    const char* getTypeName() const override { return "ExchangeSelectPopup"; }

    void initialize(Callback callback);
    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void onClickedCloseButton(engine::Ref* sender, unsigned int event);
    void btnEvent(engine::Ref* sender, unsigned int event);
    void showEventBannerList();

private:
    friend struct testsupport::TestAccess;

    void onRowTouched(long long index, const MBanner& banner);

    engine::RefPtr<EventBannerLoader> m_loader;
    ListboxView<MBanner>* m_list = nullptr; // a child of "_scrollArea"
    Callback m_callback;
};
