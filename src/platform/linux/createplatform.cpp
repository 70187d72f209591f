/*
 * Makes the Linux platform object, which the caller then owns.
 */
#include "platform/linux/linuxplatform.h"

std::unique_ptr<Platform> createPlatform()
{
    return std::make_unique<LinuxPlatform>();
}
