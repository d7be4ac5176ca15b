#pragma once
// The Java classes the native core calls, by the names it calls them (slash form;
// the bridge takes dotted names as well).
namespace host::java {

constexpr const char* kUUIDUtil = "com/kolvex/zelklib/UUIDUtil";
constexpr const char* kBuildInfo = "com/kolvex/zelklib/BuildInfo";
constexpr const char* kCrypt = "com/kolvex/zelklib/Crypt";
constexpr const char* kAdIdUtil = "com/kolvex/zelklib/AdIdUtil";
constexpr const char* kMemory = "com/kolvex/zelklib/Memory";
constexpr const char* kAppTask = "com/kolvex/zelklib/AppTask";
constexpr const char* kStorage = "com/kolvex/zelklib/Storage";
constexpr const char* kScreen = "com/kolvex/zelklib/Screen";
constexpr const char* kAudio = "com/kolvex/zelklib/Audio";
constexpr const char* kMailView = "com/kolvex/zelklib/MailView";
constexpr const char* kMailNativeListener = "com/kolvex/zelklib/MailNativeListener";
constexpr const char* kEventDispatcherUtil = "com/kolvex/zelklib/EventDispatcherUtil";
constexpr const char* kAppBillingUtil = "com/kolvex/zelklib/AppBillingUtil";
constexpr const char* kWebViewManager = "com/kolvex/zelklib/WebViewManager";
constexpr const char* kOAuthWebview = "com/kolvex/zelklib/OAuthWebview";
constexpr const char* kOAuthWebviewEventDispatchUtil =
    "com/kolvex/zelklib/util/OAuthWebviewEventDispatchUtil";
constexpr const char* kInstalled = "com/kolvex/zelklib/Installed";
constexpr const char* kAppInfo = "com/kolvex/pelmora/android/AppInfo";
constexpr const char* kPelmoraReceiverService = "com/kolvex/pelmora/android/PelmoraReceiverService";
constexpr const char* kCameraUtil = "com/kolvex/pelmora/android/CameraUtilInterface";
constexpr const char* kAddressViewActivity = "com/kolvex/pelmora/android/AddressViewActivity";
// The publisher SDK's bridge class lives in the app's main package.
constexpr const char* kCommonSDK = "com/kolvex/pelmora/android/CommonSDK";
constexpr const char* kCKorimoSdkCallBack = "com/korimosdk/android/CKorimoSdkCallBack";
// The rewarded advert of the advert missions.
constexpr const char* kRewardAdPlayer = "com/kolvex/pelmora/android/RewardAdPlayer";

constexpr const char* kString = "()Ljava/lang/String;";
constexpr const char* kObject = "()Ljava/lang/Object;";

} // namespace host::java
