#pragma once
// The device change check: logs in, takes the other device's account id and transfer
// password, checks the id, sends the migration and shows its outcome. A successful
// move wipes this device's local state of the old account.
#include <cstdint>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigChangeDevice;
class ConfigLogin;

class ChangeDeviceCheckLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kErrorPopupName = "accountIdPasswordError";

    static ChangeDeviceCheckLayer* create();
    ~ChangeDeviceCheckLayer() override;
    const char* getTypeName() const override { return "ChangeDeviceCheckLayer"; }

    void onEnter() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;

    void doLogin();
    void createEntryFieldPopup();
    // Empty when the text is acceptable as an account id, else the error text.
    static std::string validateInput(const std::string& text);
    void showInputErrorPopup(const char* message);
    void doChangeDevice(std::int64_t accountId, const std::string& password);
    void createSuccessPopup();
    void saveAgreeTerms(float dt);

private:
    void migrationReply();
    // A popup that is closing still sits in the popup slot; it goes before another takes it.
    void dropClosingPopup();

    ConfigLogin* _login = nullptr;            // owned
    ConfigChangeDevice* _migration = nullptr; // owned
};
