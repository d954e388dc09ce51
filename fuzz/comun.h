// What both fuzz targets share: the sanitizer's memory hold-back kept small,
// and a broken promise reported as a crash.
#pragma once

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZW_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZW_ASAN)
// AddressSanitizer holds freed memory back to catch late uses: 256 MB of it by
// default. Memory once freed into one size class serves no other, so as the
// inputs' sizes drift over millions of runs the hold-back fills ever new
// classes and a long run grows without end (half a gigabyte in ten minutes,
// with 24 MB live). An input frees far less than 4 MB, so a use after free
// within one input is still caught.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=4";
}
#endif

namespace zw::fuzz {

inline void exigir(bool condicion)
{
    if (!condicion)
        std::abort();
}

} // namespace zw::fuzz
