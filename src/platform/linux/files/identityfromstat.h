#pragma once

#include "platform/fileidentity.h"

#include <sys/stat.h>

// The identity the status of a file gives, settled or not by the clock now.
FileIdentity identityFrom(const struct stat &st);
