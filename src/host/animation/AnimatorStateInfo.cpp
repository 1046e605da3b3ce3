/*
 * Tells whether a state has a given name or tag by hashing the text and comparing it with the
 * stored hashes.
 */
#include "host/animation/AnimatorStateInfo.h"

#include "host/animation/Animator.h"

namespace Orrin {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

}  // namespace Orrin
