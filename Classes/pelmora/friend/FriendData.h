#pragma once
// One account as the friend feature shows it, copied by value into lists and cells.
// The support prince is shared: a copy keeps it alive for as long as the copy lives.
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/pelmora/data/card/TUserCard.h"

class ConfigSupporter;

class FriendData {
public:
    enum FriendType : int {
        FRIEND_TYPE_FRIEND = 1,   // a friend (also: search found a friend)
        FRIEND_TYPE_RECEIVED = 2, // a request received (search: a request is pending)
        FRIEND_TYPE_NONE = 3,     // search only: neither
        FRIEND_TYPE_SETTING = 5,  // the settings entry
    };

    std::int64_t accountId = 0;
    std::string nickName;
    int rank = 0;
    std::string message;
    std::string lastPlayTime; // as the server sends it
    int maxFriend = 0;        // settings entry only
    int maxMessageCount = 0;  // settings entry only
    int friendType = 0;
    TUserCard card; // the card the other player shows
    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    int dearnessLevel = 0;
    // None when the reply had none. Shared rather than a plain pointer into the request's own
    // record: a copy kept by a popup or a callback outlives the request's next reply, which
    // frees that record, and a plain pointer would then be used after free.
    std::shared_ptr<ConfigSupporter> supportInfo;
};
