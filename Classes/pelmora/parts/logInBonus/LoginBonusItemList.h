#pragma once
// The row of ten reward slots of a block of days ("_iconItem1".."10"), the slots of
// received days greyed; and the small downloader of bonus images.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class LoginBonusItemList : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/loginbonus/LoginBonusItemList";
    static constexpr int kSlotCount = 10;

    struct ItemInfo {
        int count = 0;
        std::string iconPath;
    };

    static LoginBonusItemList* create();
    static LoginBonusItemList* createFromCcb();
    const char* getTypeName() const override { return "LoginBonusItemList"; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void setData(const std::vector<ItemInfo>& items);
    void grayOutObtainedItems(int n);
};

class LoginBonusImageLoader : public PelmoraDownloader {
public:
    // Fetches the listed images missing from the cache, then calls onDone; names that
    // could reach outside the cache are skipped.
    void load(const std::function<void()>& onDone, const std::vector<std::string>& paths);
};
