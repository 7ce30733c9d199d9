#pragma once

// Included before every C++ file of the WebAssembly build: supplies what the
// C++20 code needs and emscripten's C++ library (older than its compiler) does
// not have yet, and nothing where the library has it.

#if __cplusplus >= 202002L

#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {

// The compiler's own bit cast, on which the library's version is built; it
// rejects types of different sizes or that are not trivially copyable.
template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

} // namespace std
#endif

#endif
