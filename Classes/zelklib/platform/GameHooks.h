#pragma once
// What the framework asks of the game above it: the connected environment, the
// publisher account, the server clock, texts and table options. The framework
// cannot include the game's headers, so the game fills these in once at start-up
// (Classes/pelmora/startup/GameHookWiring.cpp); an empty hook gives the fallback
// named beside it.
#include <cstdint>
#include <functional>
#include <string>

struct GameHooks {
    // Connected environment; empty text when unset.
    std::function<std::string()> serverDomain;
    std::function<std::string()> cacheServerDomain;
    std::function<std::string()> assetDownloadUrl;
    std::function<std::string()> appName;
    std::function<std::string()> environmentName;
    // The login's game server id; 1 (the first server) when unset.
    std::function<long long()> gameServerId;
    // Server clock: each reply's "serverTime" is handed on; the offset is 0 when unset.
    std::function<void(const std::string&)> setServerTime;
    std::function<std::int64_t()> clientOffset;
    // The publisher login, each read when asked (they reach the SDK); empty text or 0
    // when unset.
    std::function<std::string()> publisherUid;
    std::function<std::string()> publisherUserName;
    std::function<std::string()> publisherSdkName;
    std::function<int()> channelId;
    std::function<int()> loginChannelId;
    std::function<std::string()> channelName;
    std::function<std::string()> deviceUuid;
    std::function<std::string()> deviceName;
    std::function<std::string()> appBundleId;
    // The player's character name for texts; empty when unset.
    std::function<std::string(long accountId)> characterName;
    // A text of the language table by key; the key itself when unset.
    std::function<std::string(const std::string& key)> languageText;
    // The master-option mode of a table (1: replace the rows); 0 when unset.
    std::function<int(const std::string& table)> masterTableOption;

    static GameHooks& get();

    // A text hook's value, or empty text when it is not set.
    static std::string text(const std::function<std::string()>& hook);
    // A number hook's value, or fallback when it is not set.
    template <class T> static T number(const std::function<T()>& hook, T fallback = T()) {
        return hook ? hook() : fallback;
    }
};
