#pragma once
// Another player's attribute supporters: the seven slots in a slot list with a prince and
// a memory-piece tab, and the details of the selected slot below. The openers hand it the
// supporters, which must outlive it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ConfigSupporter;
class MemopiThumbnailViewItem;
class PrinceThumbnailViewItem;
class SupporterEditList;

// The back key of a screen that shows the prince popups over itself (the skill popup, the
// memory-piece skill popup, the supporter popup by its name): the open one takes it.
// False when none is open.
bool passBackKeyToPrincePopups(engine::Node* screen, const std::string& supporterPopupName);

namespace testsupport {
struct TestAccess;
}

class SupporterInfoPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/SupporterInfoPopup";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/prince/SupporterInfoPopup";
    static constexpr int kSlotCount = 7;
    using Callback = std::function<void(SupporterInfoPopup*)>;
    using SupporterCallback = std::function<void(ConfigSupporter*)>;

    // The tab shown; the next popup opens on the tab the player chose last.
    static bool _isPrinceTab;

    static SupporterInfoPopup* create();
    static SupporterInfoPopup* createPopup();
    static SupporterInfoPopup* createPopup(const std::vector<ConfigSupporter*>& supporters);
    ~SupporterInfoPopup() override;
    const char* getTypeName() const override { return "SupporterInfoPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void reportMissingMembers() const;

    virtual Callback getCallbackOnClose() const { return _callbackOnClose; }
    virtual void setCallbackOnClose(Callback f) { _callbackOnClose = std::move(f); }
    virtual Callback getCallbackOnClosed() const { return _callbackOnClosed; }
    virtual void setCallbackOnClosed(Callback f) { _callbackOnClosed = std::move(f); }
    virtual Callback getCallbackOnSkillDetail() const { return _callbackOnSkillDetail; }
    virtual void setCallbackOnSkillDetail(Callback f) { _callbackOnSkillDetail = std::move(f); }
    virtual Callback getCllbackOnMemopiSkillDetail() const { return _callbackOnMemopiSkillDetail; }
    virtual void setCllbackOnMemopiSkillDetail(Callback f) { _callbackOnMemopiSkillDetail = std::move(f); }
    virtual SupporterCallback getCallbackOnPrinceClick() const { return _callbackOnPrinceClick; }
    virtual void setCallbackOnPrinceClick(SupporterCallback f) { _callbackOnPrinceClick = std::move(f); }
    virtual SupporterCallback getCallbackOnPrinceLongClick() const { return _callbackOnPrinceLongClick; }
    virtual void setCallbackOnPrinceLongClick(SupporterCallback f) {
        _callbackOnPrinceLongClick = std::move(f);
    }
    virtual SupporterCallback getCallbackOnMemopiClick() const { return _callbackOnMemopiClick; }
    virtual void setCallbackOnMemopiClick(SupporterCallback f) { _callbackOnMemopiClick = std::move(f); }
    virtual SupporterCallback getCallbackOnMemopiLongClick() const { return _callbackOnMemopiLongClick; }
    virtual void setCallbackOnMemopiLongClick(SupporterCallback f) {
        _callbackOnMemopiLongClick = std::move(f);
    }

    void setDispData(const std::vector<ConfigSupporter*>& supporters);
    void keyBackClicked();
    void switchTab();
    void showSupporterInfo();
    void showPrinceInfo();
    void showMemopiInfo();
    void setCardCvName(std::int64_t cardId);
    void setPrinceSelected(int slotNumber, bool on);
    void setMemopiSelected(int slotNumber, bool on);
    void callbackOnPrinceClicked(PrinceThumbnailViewItem* item, int slotNumber);
    void callbackOnMemopiClicked(MemopiThumbnailViewItem* item, int slotNumber);
    void setUpPrinceThumbnail();
    void setUpMemopiThumbnail();
    void showPrinceSkillPopup();
    void showMemopiSkillPopup();
    void setTab();
    void setSupport();
    void initAttributeSupportInfo(const std::vector<ConfigSupporter*>& supporters);
    std::function<void()> createPrinceTabTouchedCallback();
    std::function<void()> createMemopiTabTouchedCallback();

    SupporterEditList* getSupporterEditList() const { return _supporterEditList; }

private:
    friend struct testsupport::TestAccess;

    const ConfigSupporter* selectedSupporter() const;
    void onPrinceTapped(PrinceThumbnailViewItem* item, int slotNumber);
    void onMemopiTapped(MemopiThumbnailViewItem* item, int slotNumber);

    SupporterEditList* _supporterEditList = nullptr; // retained
    // A missing "supporter_edit_list" is reported once loaded, one of another kind when bound.
    bool _supporterEditListOffered = false;
    std::vector<std::int64_t> _princeIds;
    std::vector<std::int64_t> _memopiIds;
    std::map<int, const ConfigSupporter*> _supportersBySlot; // the caller's
    int _selectedSlot = 0;
    Callback _callbackOnClose;
    Callback _callbackOnClosed;
    Callback _callbackOnSkillDetail;
    Callback _callbackOnMemopiSkillDetail;
    SupporterCallback _callbackOnPrinceClick;
    SupporterCallback _callbackOnPrinceLongClick;
    SupporterCallback _callbackOnMemopiClick;
    SupporterCallback _callbackOnMemopiLongClick;
};
