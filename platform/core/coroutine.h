#pragma once
// The coroutine library under its standard names: <coroutine> where the standard library has it;
// otherwise (the libc++ of the web toolchain) the same types from <experimental/coroutine>, which that
// compiler looks up for co_await, named in std as the standard names them.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
