// Host.cpp: opening the window and running the frame loop.
#include "desktop/Host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <numeric>
#include <optional>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "desktop/Audio.h"
#include "desktop/Backdrop.h"
#include "desktop/DesktopPaths.h"
#include "desktop/Draw.h"
#include "desktop/DrawList.h"
#include "desktop/FolderLock.h"
#include "desktop/GameSounds.h"
#include "desktop/GpuProbe.h"
#include "desktop/MixerOutputs.h"
#include "desktop/Particles.h"
#include "desktop/Screenshot.h"
#include "desktop/Sprites.h"
#include "desktop/Storage.h"
#include "desktop/StoreNotice.h"
#include "desktop/TextCache.h"
#include "desktop/TextureCache.h"
#include "desktop/UiRenderer.h"
#include "desktop/WorldRenderer.h"
#include "engine/Canvas.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/UiTree.h"
#include "engine/World.h"
#include "scenes/GameApp.h"

namespace desktop {

namespace {

constexpr double kFixedDelta = 1.0 / 60.0;
// A frame longer than this (the window dragged, the computer asleep) counts as this long, so that
// no timer of the game jumps ahead when the game comes back.
constexpr double kLongestDelta = 0.1;
// A wait at least this long finds the screen settled: what it does not show is let go.
constexpr double kSettledWait = 0.25;
// The longest wait for an event when nothing is due: a frame now and then costs nothing worth saving.
constexpr double kLongestWait = 10;

// The C library keeps the memory of freed pictures for later ones; while the game waits, it goes back to the
// system, so that a level left does not keep its share of the machine.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

double Milliseconds(Host::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The picture behind the whole game, when the program has one.
constexpr const char* kBackdrop = "table";

// Behind everything: the board camera's background, or dark wood when a scene has no camera.
SDL_Color Background(const eng::Camera* camera) {
    return ToSdl(camera ? camera->background : eng::Color{0.16f, 0.11f, 0.07f, 1});
}

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
    return std::string(info.name) + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? "+vsync" : "");
}

}  // namespace

Host::Host(Options o, Clock::time_point s, std::unique_ptr<PathProvider> p)
    : options(std::move(o)), started(s), paths(p ? std::move(p) : std::make_unique<DesktopPaths>(options.dataFolder)) {}

Host::~Host() {
    // However the run ends, the game hears that it closes while it can still store what it must.
    if (world) world->Close();
    world.reset();  // the game's components go before the renderer they may hold textures of
    effectSource.reset();
    musicSource.reset();
    soundPlayer.reset();
    audio.reset();
    particles.reset();
    backdrop.reset();
    sprites.reset();
    texts.reset();
    textures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

bool Host::Open(std::string& error) {
    if (const std::optional<unsigned> seed = options.RunSeed()) eng::Random::Seed(*seed);
    if (!options.scriptPath.empty()) {
        auto steps = LoadScript(options.scriptPath, error);
        if (!steps) return false;
        script.emplace(std::move(*steps));
    }
    dataFolder = paths->DataFolder(error);
    if (dataFolder.empty()) return false;
    bool heldElsewhere = false;
    std::string why;
    folderLock = FolderLock::Take(dataFolder, heldElsewhere, why);
    if (heldElsewhere) {
        error = "the game is already running with the data folder " + dataFolder;
        return false;
    }
    if (!folderLock) eng::Log::Warning("The data folder is not locked against a second copy of the game: " + why);
    store = OpenStore(dataFolder);
    settings = LoadSettings(dataFolder);
    world = std::make_unique<eng::World>(*store);
    // An answer posted from another thread ends the wait for events, so that it runs at once.
    world->mainThread.wake = [] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    };
    if (!OpenWindow(error)) return false;
    OpenAudio();
    return true;
}

void Host::OpenAudio() {
    // A check's mix must be the same from its first frame; a player's window shows its first frame first.
    audio = std::make_unique<Audio>(options.FixedClock());
    RegisterGameSounds(*audio);
    soundPlayer = std::make_unique<MixerSoundPlayer>(*audio);
    musicSource = std::make_unique<MixerSource>(*audio);
    effectSource = std::make_unique<MixerSource>(*audio);
    // Each clip the scene names for its music is one of the synthesised tracks, in the order asked for.
    musicSource->loadClip = [this](const std::string& clip) {
        auto known = std::find(musicClips.begin(), musicClips.end(), clip);
        if (known == musicClips.end()) known = musicClips.insert(known, clip);
        // Before the device is open the worker makes the music of the clips asked for by then.
        if (audio->IsOpen()) RegisterMusicTrack(*audio, clip, static_cast<int>(known - musicClips.begin()));
    };
}

void Host::ProvideAudio(GameServices& services) {
    services.soundPlayer = soundPlayer.get();
    services.musicSource = musicSource.get();
    services.effectSource = effectSource.get();
}

bool Host::OpenWindow(std::string& error) {
    if (options.headless) {
        // Set explicitly: whatever the environment says, a headless run has no screen or speaker,
        // and the software renderer draws the same pixels on every machine.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!options.audioFile.empty()) {
        // A check that listens: the mix goes to a file of raw samples instead of a speaker.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", options.audioFile.c_str(), 1);
    }
    if (options.headless) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The window's pixels stay in memory: shown through a graphics context they would only be
        // copied once more, by a software rasteriser, for no one to see.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The screen saver is the game's to hold off (keepScreenAwake), as on a phone.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // No end-of-poll marks in the queue: waiting for an event between frames would leave one ahead of the
    // events that woke it and hold them back a frame.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    // The game reads keys, never typed text: the X input method SDL opens would parse the locale's table of
    // compose sequences (thousands of them, half a megabyte kept for good) that nothing here uses. The setting is
    // the input method's alone: a program the game starts (the browser of a link) gets the environment as it was.
    const char* composeFile = std::getenv("XCOMPOSEFILE");
    const std::optional<std::string> userComposeFile =
        composeFile ? std::optional<std::string>(composeFile) : std::nullopt;
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    const int videoStarted = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    userComposeFile ? setenv("XCOMPOSEFILE", userComposeFile->c_str(), 1) : unsetenv("XCOMPOSEFILE");
    if (videoStarted != 0) {
        error = std::string("cannot start the video: ") + SDL_GetError();
        return false;
    }
    // Both decoders at once, before any picture is loaded: the gallery's thumbnails decode on a thread of their
    // own, and a decoder that SDL_image started on first use could be started by two threads together.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // A graphics card draws through OpenGL; where OpenGL would only be emulated in software, SDL's own software
    // renderer draws the same frames with one thread and a fraction of the memory. The window is made for the
    // renderer it gets, as SDL would otherwise make it again for OpenGL.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool accelerated = !options.headless && (asked ? std::strcmp(asked, "software") != 0 : DisplayMayHaveGpu());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.headless ? SDL_WINDOW_HIDDEN : 0) |
                   (accelerated ? SDL_WINDOW_OPENGL : 0);
    window = SDL_CreateWindow("Slidewood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                              options.windowHeight, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window, 180, 180);
    if (accelerated) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer && !asked && IsEmulatedGl(renderer)) {
            // The display offered direct rendering, yet no card stands behind it.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
        vsync = renderer != nullptr;
    }
    if (!renderer) {
        // The window's pixels then stay in memory, not in a texture of an OpenGL context made for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    drawing = DrawList(software), shown = DrawList(software);
    textures = std::make_unique<TextureCache>(renderer);
    texts = std::make_unique<TextCache>(renderer, paths->FontFile(false), paths->FontFile(true));
    sprites = std::make_unique<Sprites>(renderer);
    particles = std::make_unique<Particles>();
    backdrop = std::make_unique<Backdrop>(renderer);
    UpdateScreen();
    return true;
}

void Host::Start(const std::function<void()>& build) {
    UpdateScreen();
    build();
    // Whatever the scenes show, the player hears from the store when it cannot save.
    eng::Node& notice = world->CreateNode("StoreNotice");
    notice.KeepOnSceneChange();
    notice.AddComponent<StoreNotice>().store = store.get();
    lastFrame = Clock::now();
}

void Host::UpdateScreen() {
    SDL_GetWindowSize(window, &mapping.windowWidth, &mapping.windowHeight);
    SDL_GetRendererOutputSize(renderer, &mapping.pixelWidth, &mapping.pixelHeight);
    world->screenWidth = mapping.pixelWidth;
    world->screenHeight = mapping.pixelHeight;
}

eng::Vec2 Host::CanvasToScreen(eng::Vec2 point) const {
    // The lowest root canvas is the one the scenes lay their screens out on.
    const eng::Canvas* canvas = nullptr;
    std::vector<const eng::Node*> open(world->Roots().begin(), world->Roots().end());
    while (!open.empty()) {
        const eng::Node* node = open.back();
        open.pop_back();
        if (!node->ActiveInHierarchy()) continue;
        if (auto* c = node->GetComponent<eng::Canvas>(); c && c->IsEnabled() && c->IsRoot()) {
            if (!canvas || c->sortingOrder < canvas->sortingOrder) canvas = c;
            continue;
        }
        open.insert(open.end(), node->Children().begin(), node->Children().end());
    }
    float scale = canvas ? canvas->ScaleFactor() : 1;
    return point * scale;
}

void Host::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            world->SetPaused(true);
            audio->SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            mustDraw = true;
            if (!minimised) break;
            minimised = false;
            world->SetPaused(false);
            audio->SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            router.ReleaseAll();
            world->SetFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world->SetFocus(true);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            mustDraw = true;  // what the window showed may be gone
            break;
        default:
            break;
    }
}

void Host::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            // A phone puts the game in the background; the same pause.
            case SDL_APP_WILLENTERBACKGROUND:
                world->SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                world->SetPaused(false);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                backdrop->Invalidate();
                mustDraw = true;
                break;
            case SDL_DROPFILE:
                if (event.drop.file && onFileDropped) onFileDropped(event.drop.file);
                SDL_free(event.drop.file);
                break;
            default:
                // A replayed run takes its input from the script alone, until it is played out.
                if (!script || script->Finished()) router.Handle(event, mapping);
                break;
        }
    }
}

void Host::ApplyScript(bool& shotNow, std::vector<std::string>& shotNames) {
    if (!script) return;
    for (const ScriptStep& step : script->Due(frame, isGameReady)) {
        eng::Vec2 at =
            step.space == PointSpace::Canvas ? CanvasToScreen(step.point) : mapping.WindowToScreen(step.point);
        if (step.space == PointSpace::Control) {
            const std::optional<eng::Vec2> middle = eng::PressPointOf(*world, step.name);
            if (!middle) {
                // A replay that cannot press what it means has gone off its course: the run fails.
                eng::Log::Error("Script: no button " + step.name + " shows to be pressed");
                ++failedSteps;
                continue;
            }
            at = *middle;
        }
        switch (step.kind) {
            case ScriptStep::Kind::Press:
                router.PressAt(at);
                break;
            case ScriptStep::Kind::Release:
                router.ReleaseAt(at);
                break;
            case ScriptStep::Kind::Move:
                router.MoveTo(at);
                break;
            case ScriptStep::Kind::KeyDown:
                router.KeyDown(step.key);
                break;
            case ScriptStep::Kind::KeyUp:
                router.KeyUp(step.key);
                break;
            case ScriptStep::Kind::Shot:
                shotNames.push_back(step.name), shotNow = true;
                break;
            case ScriptStep::Kind::Quit:
                quit = true;
                break;
            case ScriptStep::Kind::WaitGame:
            case ScriptStep::Kind::End:
                break;
        }
    }
}

double Host::NextDelta() {
    Clock::time_point now = Clock::now();
    double measured = std::chrono::duration<double>(now - lastFrame).count();
    lastFrame = now;
    // A wait for the next change is time the game's clocks go through, all of it; only a stall beyond it is cut.
    double longest = kLongestDelta + idleAllowance;
    idleAllowance = 0;
    return options.FixedClock() ? kFixedDelta : std::clamp(measured, 0.0, longest);
}

bool Host::Render() {
    eng::Camera* camera = eng::Camera::Main(*world);
    drawing.Reset();
    drawing.Clear(Background(camera));
    RenderContext context{drawing, *textures, *texts, *sprites, mapping.pixelWidth, mapping.pixelHeight};
    const std::vector<eng::UiElement> ui = eng::CollectUi(*world);
    // Under a canvas that covers the whole screen (a full-screen advertisement) nothing shows: it is not drawn.
    const std::size_t cover = CoverStart(ui);
    if (cover == 0) {
        if (sprites->IsRegistered(kBackdrop))
            backdrop->Draw(drawing, *sprites, kBackdrop, mapping.pixelWidth, mapping.pixelHeight);
        if (camera) DrawWorld(context, *world, *camera, *particles);
    }
    DrawUi(context, ui, cover);
    // A player's window keeps what it shows; a check draws every frame, as its shots and frame counts expect.
    const long uploads = TextureCache::Uploads();
    if (!options.FixedClock() && !mustDraw && drawing.SameAs(shown) && uploads == shownUploads &&
        backdrop->Version() == shownBackdrop)
        return false;
    // SDL's software renderer keeps the screen it drew: what did not change since the last frame stays as it is.
    const long frees = TextureCache::Frees();
    const bool sameScreen = !mustDraw && frees == shownFrees && backdrop->Version() == shownBackdrop &&
                            mapping.pixelWidth == shownWidth && mapping.pixelHeight == shownHeight;
    drawnWhole =
        !sameScreen || !drawing.ReplayChanges(renderer, shown, mapping.pixelWidth, mapping.pixelHeight, changedParts);
    if (drawnWhole) drawing.Replay(renderer);
    std::swap(drawing, shown);
    shownUploads = uploads, shownBackdrop = backdrop->Version(), shownFrees = frees;
    shownWidth = mapping.pixelWidth, shownHeight = mapping.pixelHeight;
    mustDraw = false;
    return true;
}

void Host::Present() {
    if (drawnWhole) {
        SDL_RenderPresent(renderer);
        return;
    }
    // SDL's software renderer draws into the window's own pixels and shows all of them; the window system needs
    // only the parts drawn again (a bar's few pixels, not a whole screen of them).
    SDL_RenderFlush(renderer);
    if (!changedParts.empty())
        SDL_UpdateWindowSurfaceRects(window, changedParts.data(), static_cast<int>(changedParts.size()));
}

void Host::Shoot(const std::string& path) {
    std::string error;
    if (!SaveScreenshot(renderer, path, error)) {
        eng::Log::Error("Screenshot failed: " + error);
        ++failedShots;
    }
}

bool Host::Frame() {
    Clock::time_point begin = Clock::now();
    // Each frame's times are kept only for a run that reports them: a player's long game would gather them for good.
    const bool timed = options.stats || !options.frameTimesPath.empty();
    if (timed && frame > 0) intervalMs.push_back(Milliseconds(begin - lastBegin));
    lastBegin = begin;
    HandleEvents();
    bool shotNow = false;
    std::vector<std::string> shotNames;
    ApplyScript(shotNow, shotNames);
    router.Apply(world->input);
    if (beforeTick) beforeTick();
    store->Tick(std::chrono::duration<double>(begin - started).count());
    UpdateScreen();
    world->Tick(NextDelta());
    if (world->IsQuitRequested()) quit = true;
    if (world->keepScreenAwake != screenAwake) {
        screenAwake = world->keepScreenAwake;
        screenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    if (minimised) {  // nothing to draw
        if (quit) world->Close();
        return !quit;
    }
    const bool drawn = Render();
    ++frame;
    // A headless run ends after its frames, or else once its script is played out (or at once).
    bool ended = options.frames > 0 ? frame >= options.frames
                                    : options.headless && (!script || script->Finished()) && router.Idle();
    bool last = quit || ended;
    for (const std::string& name : shotNames) Shoot(ShotPath(options.screenshotPath, name));
    if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0)
        Shoot(FrameShotPath(options.screenshotPath, frame));
    if (last && !options.screenshotPath.empty() && options.screenshotEvery == 0 && !shotNow)
        Shoot(options.screenshotPath);
    if (onDrawn) onDrawn(renderer);
    if (timed) frameMs.push_back(Milliseconds(Clock::now() - begin));
    if (drawn) Present();
    if (gameFrame < 0 && isGameReady && isGameReady()) {
        gameFrame = frame;
        gameMs = Milliseconds(Clock::now() - started);
    }
    if (startupMs < 0) startupMs = Milliseconds(Clock::now() - started);
    // The sound comes once the first frame is on the screen: made on a worker thread while the frames go on, or,
    // with no thread, in the second frame, since a browser shows a frame only when the call that drew it returns.
    if (frame == (soundOnThread ? 1 : 2) && !audio->IsOpen())
        audio->OpenInBackground([clips = musicClips](bool isHeard) { return PrepareGameSounds(isHeard, clips); },
                                soundOnThread);
    if (audio->FinishOpening()) {
        musicSource->PlayIfWaiting();
        effectSource->PlayIfWaiting();
    }
    // Each cache sweeps, whatever the others freed.
    const bool freedTexts = texts->EndFrame(), freedCopies = sprites->EndFrame(), freedTextures = textures->Sweep();
    untrimmed = untrimmed || freedTexts || freedCopies || freedTextures;
    particles->EndFrame();
    // The window closed or the script quit: the game hears it before the program exits, as a phone tells a
    // game it closes, and stores the unfinished board.
    if (quit) world->Close();
    return !last;
}

double Host::SecondsUntilChange() {
    const unsigned long heard = musicSource ? musicSource->HeardChanges() : 0;
    const bool fading = heard != heardChanges;  // the music's volume moved in the last frame
    heardChanges = heard;
    if (fading || !router.Idle() || router.PointerHeld() || (isWaiting && isWaiting()) || particles->IsFlying())
        return 0;
    return world->SecondsUntilChange();
}

void Host::WaitForEvents(double seconds) {
    // Woken by the window system's events and by events pushed from other threads.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(seconds, kLongestWait) * 1000)));
}

void Host::Pace() {
    if (minimised) {
        // Nothing to draw and nothing the game does counts: idle until the window comes back.
        WaitForEvents(kLongestWait);
        return;
    }
    // A recorded mix is written at the pace of real time: a run that records it keeps that pace too.
    if (options.FixedClock() && options.audioFile.empty()) return;
    int rate = std::clamp(world->targetFrameRate > 0 ? world->targetFrameRate : 60, 10, 240);
    double spent = std::chrono::duration<double>(Clock::now() - lastBegin).count();
    if (!options.FixedClock()) {
        // Nothing moves: the next frame is the next event's, or the next timer's of the game (the clock's
        // next second); the screen stays as it is until then, and the frame after the wait makes up the time.
        double idle = SecondsUntilChange();
        if (idle > 1.0 / rate) {
            if (idle >= kSettledWait) {
                // A screen that stays as it is needs none of the texts and copies it does not show.
                const bool freedTexts = texts->FreeUnseen(), freedCopies = sprites->FreeUnseen();
                if (untrimmed || freedTexts || freedCopies) GiveBackFreedMemory();
                untrimmed = false;
            }
            WaitForEvents(idle - spent);
            idleAllowance = std::min(idle, kLongestWait);
            return;
        }
    }
    // Without vsync (or on a faster display) hold the frame to the rate the game asked for.
    double wait = 1.0 / rate - spent;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

int Host::Run() {
    bool running = true;
    while (running) {
        running = Frame();
        Pace();
    }
    world->Close();
    if (options.stats) PrintStats();
    if (!options.frameTimesPath.empty() && !WriteFrameTimes(options.frameTimesPath)) {
        eng::Log::Error("Cannot write the frame times to " + options.frameTimesPath);
        return 1;
    }
    return failedShots > 0 || failedSteps > 0 ? 1 : 0;
}

namespace {

// Mean, median, 95th and 99th percentiles and largest of a list of times, as "name_mean …" lines.
void PrintSpread(const char* name, std::vector<double> values) {
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    auto at = [&](double share) { return values[std::min(values.size() - 1, std::size_t(share * values.size()))]; };
    double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    std::printf("%s_mean %.3f\n%s_median %.3f\n%s_p95 %.3f\n%s_p99 %.3f\n%s_max %.3f\n", name, mean, name, at(0.5),
                name, at(0.95), name, at(0.99), name, values.back());
}

}  // namespace

// The work of a frame runs from its start to the moment it is handed to the display; with a
// graphics card part of the drawing happens after that, so the interval between frames is the
// figure that says whether the game keeps 60 frames a second.
void Host::PrintStats() const {
    std::printf("startup_ms %.1f\nframes %zu\nscreen %dx%d\nrenderer %s\n", startupMs, frameMs.size(),
                mapping.pixelWidth, mapping.pixelHeight, RendererName(renderer).c_str());
    // The loading screen's frames, and the time from the start to the game scene's first drawn frame.
    if (gameFrame >= 0) std::printf("game_frame %ld\ngame_ms %.1f\n", gameFrame, gameMs);
    PrintSpread("frame_ms", frameMs);
    PrintSpread("interval_ms", intervalMs);
    long slow = std::count_if(intervalMs.begin(), intervalMs.end(), [](double ms) { return ms > 1000.0 / 50; });
    std::printf("intervals_over_20ms %ld\n", slow);
}

bool Host::WriteFrameTimes(const std::string& path) const {
    std::ofstream out(path);
    out << "# frame work_ms interval_ms (the interval from the frame before; 0 for the first)\n";
    char line[64];
    for (std::size_t i = 0; i < frameMs.size(); ++i) {
        std::snprintf(line, sizeof line, "%zu %.3f %.3f\n", i + 1, frameMs[i], i == 0 ? 0.0 : intervalMs[i - 1]);
        out << line;
    }
    return bool(out);
}

}  // namespace desktop
