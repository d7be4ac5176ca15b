#include "Classes/zelklib/widget/PopupViewManager.h"

#include <cstdio>

#include "Classes/zelklib/utils/LocalizedString.h"
#include "Classes/zelklib/widget/CommonPopupView.h"

namespace {
std::string text(const char* key) {
    return LocalizedString(key, "");
}

// A text from the strings file used as a format with one string argument. The text
// is data: only a single "%s" is filled, anything else is shown as it stands.
std::string formatName(const std::string& format, const std::string& name, int times = 1) {
    std::string out = format;
    for (int i = 0; i < times; ++i) {
        const std::size_t at = out.find("%s");
        if (at == std::string::npos) break;
        out.replace(at, 2, name);
    }
    return out;
}

std::string formatCounts(const std::string& format, int a, int b) {
    std::string out = format;
    for (int v : {a, b}) {
        const std::size_t at = out.find("%d");
        if (at == std::string::npos) break;
        out.replace(at, 2, std::to_string(v));
    }
    return out;
}
} // namespace

PopupViewManager* PopupViewManager::sharedManager() {
    static PopupViewManager* manager = [] {
        auto* m = new PopupViewManager();
        m->init();
        return m;
    }();
    return manager;
}

void PopupViewManager::showPopUp(PopupViewType type) {
    if (engine::Node* existing = getChildByTag(type))
        if (existing->isVisible()) return;
    CommonPopupView* popup = nullptr;
    auto normal = [&](const std::string& title, const std::string& message, const char* ok, int okId,
                      const char* ng, int ngId, int layout) {
        return CommonPopupView::createPopup(title.c_str(), message.c_str(), text(ok).c_str(), okId,
                                            ng ? text(ng).c_str() : "", ngId, layout);
    };
    auto small = [&](const char* message, const char* ok, int okId, const char* ng, int ngId, int layout) {
        return CommonPopupView::createSmallPopup(text(message).c_str(), text(ok).c_str(), okId,
                                                 ng ? text(ng).c_str() : "", ngId, layout);
    };
    auto item = [&](int okId, int ngId) {
        const std::string line1 =
            formatCounts(text("RECOVERY_ITEM_COUNT"), getItemCount(), getItemCount() - 1);
        return CommonPopupItemView::createItemPopup(
            getItemId(), text("GIANT_MONSTER_RECOVERY_USE_TITLE").c_str(), text("YES_BUTTON").c_str(), okId,
            text("NO_BUTTON").c_str(), ngId, line1.c_str(), nullptr, nullptr, 2);
    };
    switch (type) {
    case POPUP_NETWORK_ERROR:
        popup = normal(text("NETWORK_ERROR_TITLE"), text("NETWORK_ERROR_DETAIL"), "RETRY_BUTTON", 0,
                       "GIVEUP_BUTTON", 1, 2);
        break;
    case POPUP_RECOVERY_CONFIRM:
        popup = small("RECOVERY_CONFIRM_TITLE", "YES_BUTTON", 4, "NO_BUTTON", 5, 1);
        break;
    case POPUP_ERROR_GIVEUP_CONFIRM:
        popup = normal(text("ERROR_GIVEUP_CONFIRM_TITLE"), text("ERROR_GIVEUP_CONFIRM_DETAIL"),
                       "RETRY_BUTTON", 2, "GIVEUP_BUTTON", 3, 2);
        break;
    case POPUP_EXIT_QUEST_MENU:
        popup = small("EXIT_QUEST_MENU_TITLE", "YES_BUTTON", 6, "NO_BUTTON", 7, 1);
        break;
    case POPUP_DEAD_QUEST:
        popup = normal(text("DEAD_QUEST_ERRPR_TITLE"), "", "QUEST_LIST_BUTTON", 2, nullptr, 0, 0);
        break;
    case POPUP_RESUMPTION:
        popup = small("RESUMPTION_TITLE", "YES_BUTTON", 10, nullptr, 0, 0);
        break;
    case POPUP_CHASE_BOSS:
        popup = normal(formatName(text("CHASEBOSS_TITLE"), getGiantMonsterName(), 2),
                       text("CHASEBOSS_MESSAGE"), "YES_BUTTON", 15, "NO_BUTTON", 16, 2);
        break;
    case POPUP_RECOVERY_PLAYER_HP:
        popup = normal(text("RECOVERY_PLAYER_HP_USE_PORTION_TITLE"),
                       text("RECOVERY_PLAYER_HP_USE_PORTION_MSG"), "YES_BUTTON", 11, "NO_BUTTON", 12, 2);
        break;
    case POPUP_RECOVERY_HP:
        popup = normal(formatName(text("RECOVERY_HP_USE_PORTION_TITLE"), getGiantMonsterName()),
                       text("RECOVERY_HP_USE_PORTION_MSG"), "RECOVERY_BUTTON", 13, "GIVEUP_BUTTON", 14, 1);
        break;
    case POPUP_BOSS_RUN_AWAY:
        popup = normal(formatName(text("BOSS_RUN_AWAY_TITLE"), getGiantMonsterName()),
                       text("BOSS_RUN_AWAY_TIPS"), "TO_QUEST_RESULT", 17, nullptr, 0, 0);
        break;
    case POPUP_GIANT_MONSTER_RECOVERY:
        popup = item(29, 30);
        break;
    case POPUP_GIANT_MONSTER_RECOVERY_2:
        popup = item(31, 32);
        break;
    case POPUP_DEAD_GIANT_MONSTER:
        popup = normal(text("DEAD_GIANT_MONSTER_ERRPR_TITLE"), "", "OK_BUTTON", 18, nullptr, 0, 0);
        break;
    default:
        return;
    }
    if (!popup) return;
    m_curPopUpType = type;
    addChild(popup, 0, type);
    popup->setTargetobject(this);
    popup->setCompleteCallback(
        static_cast<CommonPopupView::CompleteCallback>(&PopupViewManager::resultActionHandler));
    popup->start();
}

void PopupViewManager::hidePopUp(PopupViewType type) {
    removeChildByTag(type, true);
}
void PopupViewManager::hidePopUp() {
    removeAllChildrenWithCleanup(true);
}

bool PopupViewManager::resultActionHandler(int, void*) {
    return true;
}

std::string PopupViewManager::intToCommaDelimiterStr(int value) {
    const bool negative = value < 0;
    // Through 64 bits so the smallest int keeps its digits.
    std::string digits =
        std::to_string(negative ? -static_cast<long long>(value) : static_cast<long long>(value));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return negative ? "-" + digits : digits;
}

std::string PopupViewManager::intToStr(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}
