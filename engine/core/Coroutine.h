// <coroutine>, or, with a standard library that predates it (the web build's libc++ 13), the
// coroutine TS's header with its names brought into std. The compiler's coroutines are the same.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
