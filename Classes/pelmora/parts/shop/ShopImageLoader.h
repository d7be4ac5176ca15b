#pragma once
// Brings the shop's pictures into the download cache before a coin list shows them: every
// sale's banner and the names the caller adds (under "images/ui/"). The callback runs once
// all are present, at once when nothing had to be fetched.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/download/PelmoraDownloader.h"

class ShopImageLoader : public PelmoraDownloader {
public:
    void load(const std::vector<std::string>& names, const std::function<void()>& onDone);
};
