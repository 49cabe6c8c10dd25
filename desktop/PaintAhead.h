// PaintAhead.h: how pictures painted ahead of their use are started: each on a thread of its own, or, in a build
// without threads (the browser's, where asking for one left the page without its first frame), when it is first
// wanted.
#pragma once

#include <future>

namespace desktop {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch kPaintAhead = std::launch::deferred;
#else
inline constexpr std::launch kPaintAhead = std::launch::async | std::launch::deferred;
#endif

}  // namespace desktop
