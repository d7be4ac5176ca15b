#pragma once
// One gift item or date present in detail: its picture, its name and, when asked, the day it
// was last received. OK and close both just close it.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"
#include "Classes/pelmora/data/card/CardTypes.h"

namespace testsupport {
struct TestAccess;
}

class HideoutGiftDetailPopup : public HideoutNoticePopupBase<HideoutGiftDetailPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutGiftDetailPopup";
    static HideoutGiftDetailPopup* create();
    static HideoutGiftDetailPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutGiftDetailPopup"; }

    void setData(std::int64_t giftItemId, bool showLastDay);
    void setDataByTransparent(std::int64_t objectId, const std::string& title, GameObjectType type,
                              const std::string& timestamp, bool showLastDay);
    void setDataByDate(std::int64_t objectId, const std::string& timestamp, bool showLastDay);
    void setupTimestamp(const std::string& timestamp, bool showLastDay);

    std::function<void()> callbackOnClose;

private:
    friend struct testsupport::TestAccess;

    // "yyyy-mm-dd hh:mm:ss[.000]+zzzz" as its local calendar day; false when unreadable.
    static bool readDay(const std::string& timestamp, int& year, int& month, int& day);
    void setLastDay(int year, int month, int day);
};
