#include "Classes/pelmora/parts/help/HelpFaqInformation.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

HelpFaqInformation* HelpFaqInformation::create() {
    return engine::createAutoreleased<HelpFaqInformation>();
}

HelpFaqInformation* HelpFaqInformation::createFromFile() {
    auto* part = dynamic_cast<HelpFaqInformation*>(PartsBase::loadUI(kLayout));
    if (!part) engine::log(engine::LogLevel::Error, "HelpFaqInformation: %s gives no part", kLayout);
    return part;
}

engine::SEL_CCControlHandler HelpFaqInformation::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<HelpFaqInformation> kButtons[] = {
        {"onClickedModelChangeButton", &HelpFaqInformation::onClickedModelChangeButton},
        {"onClickedHelpButton", &HelpFaqInformation::onClickedHelpButton},
        {"onClickedSuggestionBoxButton", &HelpFaqInformation::onClickedSuggestionBoxButton},
        {"onClickedMailSendButton", &HelpFaqInformation::onClickedMailSendButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HelpFaqInformation::pressed(engine::Ref* sender, const std::function<void()>& callback) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Each of these leaves the screen, so the button stays disabled after one press.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    if (callback) {
        std::function<void()> copy = callback;
        copy();
    }
}

void HelpFaqInformation::onClickedModelChangeButton(engine::Ref* sender, unsigned int) {
    pressed(sender, _modelChangeCallback);
}

void HelpFaqInformation::onClickedHelpButton(engine::Ref* sender, unsigned int) {
    pressed(sender, _helpCallback);
}

void HelpFaqInformation::onClickedSuggestionBoxButton(engine::Ref* sender, unsigned int) {
    pressed(sender, _suggestionBoxCallback);
}

std::string HelpFaqInformation::createMailBody() {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    const TAccount& account = TAccountDao::selectById(accountId);
    const std::string device = PlatformUtils::getBrandString() + " " + PlatformUtils::getDeviceString() +
                               " " + PlatformUtils::getOSVersionString();
    return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02109"), accountId,
                                 std::string(account.nickname), "Ver." + PlatformUtils::getVersionString(),
                                 device);
}

std::string HelpFaqInformation::mailUrl(const std::string& subject, const std::string& body) {
    return "mailto:" + names::SupportMail::address() + "?subject=" + StrUtil::urlencode(subject) +
           "&body=" + StrUtil::urlencode(body);
}

void HelpFaqInformation::onClickedMailSendButton(engine::Ref*, unsigned int) {
    const std::string url = mailUrl(CCINIParserManager::getInstance()->getCNLang("02108"), createMailBody());
    ReviewInterface::openWebView(url.c_str());
}
