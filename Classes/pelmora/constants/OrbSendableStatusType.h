#pragma once
// The orb-gift state of a ranked player as the viewer sees it.
enum OrbSendableStatusType : int {
    ORB_SENDABLE = 0,
    ORB_ALREADY_SENT = 1,
    ORB_INVALID_RECEIVED = 2, // the receiver cannot take one (the send was answered 87)
};
