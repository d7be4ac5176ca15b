/*
 * Gives all callers one shared instance, built on the first call.
 */
#include "Classes/pelmora/navigation/ArchivePrinceDetailParameter.h"

ArchivePrinceDetailParameter* ArchivePrinceDetailParameter::getInstance() {
    static ArchivePrinceDetailParameter instance;
    return &instance;
}
