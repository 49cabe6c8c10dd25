// GpuProbe.cpp: asking the X server for direct rendering, and the OpenGL renderer for its name.
#include "desktop/GpuProbe.h"

#ifndef __EMSCRIPTEN__
#include <X11/Xlib.h>
#endif

#include <cstdlib>
#include <cstring>
#include <string>

namespace desktop {

bool DisplayMayHaveGpu() {
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && *software && std::strcmp(software, "0") != 0) return false;
#ifdef __EMSCRIPTEN__
    return true;  // a page has no X server to ask: the browser puts WebGL on a card if it has one
#else
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return true;  // another window system: it cannot be told here
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;
    // Mesa reaches a card through the server's DRI3 or DRI2; the proprietary driver has its own extension.
    int opcode = 0, event = 0, error = 0;
    bool direct = false;
    for (const char* name : {"DRI3", "DRI2", "NV-GLX"})
        direct = direct || XQueryExtension(display, name, &opcode, &event, &error);
    XCloseDisplay(display);
    return direct;
#endif
}

bool IsEmulatedGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRenderer = 0x1F01;  // GL_RENDERER
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRenderer) : nullptr;
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* emulator : {"llvmpipe", "softpipe", "swrast"})
        if (text.find(emulator) != std::string::npos) return true;
    return false;
}

}  // namespace desktop
