// Coroutine.h: the coroutine library types as eng::coro, from <coroutine> where the standard library has it and
// from <experimental/coroutine> where it has only that (the browser build's libc++ 13).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
