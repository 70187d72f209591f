#pragma once

// A program built with AddressSanitizer reserves terabytes of address space
// for its shadow memory, so it cannot start under `prlimit --as`: the tests
// of memory bounds that limit a whole program run in the ordinary build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceLimitsApply = false;
#else
inline constexpr bool kAddressSpaceLimitsApply = true;
#endif

#define SKIP_WITHOUT_ADDRESS_SPACE_LIMITS()                                                                  \
    do {                                                                                                     \
        if (!kAddressSpaceLimitsApply)                                                                       \
            QSKIP("AddressSanitizer's shadow memory does not fit under an address-space limit");             \
    } while (false)
