#include "base/AllocatorPolicy.h"

// Any C library header tells whether this is glibc (its features header defines __GLIBC__).
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace airport {

void ApplyAllocatorPolicy() {
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
#endif
}

}  // namespace airport
