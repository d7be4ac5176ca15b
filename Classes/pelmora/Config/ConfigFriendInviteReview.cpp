/*
 * Builds the review request's body, which holds the invitation code alone.
 */
#include "Classes/pelmora/Config/ConfigFriendInviteReview.h"

engine::ValueMap ConfigFriendInviteReview::putBack() {
    return {{"inviteCd", engine::Value(inviteCd)}};
}
