#pragma once
// Thin fronts of the app's Java side, one small class per feature. A call whose Java
// class or method is missing is skipped and gives the operation's default.
#include <functional>
#include <string>

class LobiInterface {
public:
    static void showOfficialChat(const char* url);
    static void showOfficialChat();
    static std::string getLobiOfficialChatUrl();
};

class ImageUtil {
public:
    virtual ~ImageUtil() = default;
    // The Java side's result; empty means the image was not saved.
    static std::string saveImageToVisibleDeviceDirectory(const char* path);
};

class TwitterLauncher {
public:
    static void openTweetDialog(const char* first, const char* second);
};

class MailInterface {
public:
    static void showAdressList();
    // Set by the screen that opens the address list; called on the main thread.
    static std::function<void(const char*, const char*, const char*)> _callbackUpdateAdress;
};

class CameraUtil {
public:
    // True when the Java side has the camera; the game then clears to transparent.
    static bool startBGCamera();
    static void stopBGCamera();
    // False when the Java side has no way to take one: no picture will be reported.
    static bool takePhoto();
    static std::string getPhotoPath();
    static void resumePreview();
};

class LineInterface {
public:
    static void postMsg(const char* message);
};

class ReviewInterface {
public:
    static void openReviewPage();
    static void openWebView(const char* url);
    static void copyToClipBorad(std::string text);
};

class AndroidPermissionUtil {
public:
    enum PermissionType : int { WRITE_EXTERNAL_STORAGE = 0, CAMERA = 1 };
    static bool isObsoletedWriteExternalStoragePermission() { return false; }
    static bool verifyPermission(PermissionType type);
    // The answer comes later as "PERMISSION_GRANTED" or "PERMISSION_DENIED".
    static void requestPermission(PermissionType type);

private:
    static const char* permissionName(PermissionType type);
};

class ZelkNotification {
public:
    ~ZelkNotification() {}
    void sendNotification(int number, const std::string& text);
    void cancelNotification(const std::string& text);
};
