// Host.h: the desktop host: a window (or an offscreen one), the frame loop, and the world it runs.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/DrawList.h"
#include "desktop/InputRouter.h"
#include "desktop/Options.h"
#include "desktop/ScreenMapping.h"
#include "desktop/Script.h"
#include "desktop/Settings.h"
#include "platform/PathProvider.h"

struct GameServices;
namespace eng {
class World;
}  // namespace eng

namespace desktop {

class Audio;
class Backdrop;
class FolderLock;
class GuardedStore;
class MixerSoundPlayer;
class MixerSource;
class Particles;
class Sprites;
class TextCache;
class TextureCache;

class Host {
public:
    using Clock = std::chrono::steady_clock;

    // `started` is when the process began, for the start-up time. `paths` are where the game's files are: the
    // computer's (DesktopPaths, with the options' data folder) unless a program gives others.
    explicit Host(Options options, Clock::time_point started = Clock::now(), std::unique_ptr<PathProvider> paths = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens the data folder, the store, the window, the renderer and the audio, and reads the
    // script. False with `error` when the game cannot run, or when another copy of it runs on the
    // same data folder.
    bool Open(std::string& error);

    // The world exists once Open has succeeded; the game registers its scenes on it.
    eng::World& World() { return *world; }
    // The audio device's outputs on the mixer, for the game's services.
    void ProvideAudio(GameServices& services);
    // Builds the first scene at the window's size, with `build`.
    void Start(const std::function<void()>& build);

    // The desktop's own loop: runs frames, each held to the game's frame rate, until the window closes or the
    // run's end, then closes the game; answers the exit status.
    int Run();
    // One frame: events, input, the world's tick, drawing, shots, the frame shown. It never waits, so that a loop
    // that is not ours (a browser's main loop) can call it once a frame; holding the pace is the loop's. False
    // once the run should end. When the window closed or the script quit, the game has been told that the
    // application closes (World::Close); Run and the destructor tell it otherwise.
    bool Frame();

    const ScreenMapping& Mapping() const { return mapping; }
    InputRouter& Router() { return router; }
    SDL_Renderer* Renderer() { return renderer; }
    Sprites& SpriteLibrary() { return *sprites; }
    TextureCache& Textures() { return *textures; }
    Audio& Sound() { return *audio; }
    const std::string& DataFolder() const { return dataFolder; }
    // Where the game's files are: the data folder, the fonts, the player's pictures.
    const PathProvider& Paths() const { return *paths; }
    // The progress store the world plays on, and whether it is saving.
    GuardedStore& Store() { return *store; }
    const desktop::Settings& GetSettings() const { return settings; }
    long FrameCount() const { return frame; }

    // Called with each frame once drawn and before it is shown, while its pixels can be read.
    std::function<void(SDL_Renderer*)> onDrawn;
    // Whether the game scene has taken over from the loading screen, for a script's `wait game`.
    std::function<bool()> isGameReady;
    // A file dropped on the window, by its path.
    std::function<void(const std::string&)> onFileDropped;
    // The program's services that move on with the frames (the web client's transfers): run at the start of each
    // frame, before the world's tick, so that what arrived is handed on between frames; and, while `isWaiting`
    // answers true, frames keep coming instead of the host waiting for an event.
    std::function<void()> beforeTick;
    std::function<bool()> isWaiting;
    // The sound device is opened and the sounds made on a worker thread after the first frame, or, where no
    // thread can be started (a browser page), in the second frame.
    bool soundOnThread = true;

    // A canvas point of the UI canvas (units, origin lower left) in the engine's screen pixels.
    eng::Vec2 CanvasToScreen(eng::Vec2 point) const;

    // What the frames cost: start-up to the first frame, the work of each frame and the intervals between them.
    void PrintStats() const;
    // Each frame's work and interval, one line a frame; false when the file cannot be written.
    bool WriteFrameTimes(const std::string& path) const;

private:
    bool OpenWindow(std::string& error);
    void OpenAudio();
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void ApplyScript(bool& shotNow, std::vector<std::string>& shotNames);
    // After a frame: waits out the rest of the frame's time at the game's frame rate (for a check, only when it
    // records the mix, which goes at the pace of real time), or idles while the window is minimised.
    void Pace();
    // Real seconds before anything changes unless an event comes: the world's, or 0 while the host has input
    // to hand on, a web answer to wait for, sparks in the air or the music fading.
    double SecondsUntilChange();
    void WaitForEvents(double seconds);
    void UpdateScreen();
    // Draws the frame, unless it would put on the screen what is there already; false then.
    bool Render();
    // Shows the frame drawn: only the parts that changed, where only they were drawn.
    void Present();
    double NextDelta();
    void Shoot(const std::string& path);

    Options options;
    Clock::time_point started;
    std::unique_ptr<PathProvider> paths;
    std::string dataFolder;
    desktop::Settings settings;
    std::unique_ptr<FolderLock> folderLock;  // held until everything else has closed
    std::unique_ptr<GuardedStore> store;
    std::unique_ptr<eng::World> world;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<Sprites> sprites;
    std::unique_ptr<Particles> particles;
    std::unique_ptr<Backdrop> backdrop;
    std::unique_ptr<Audio> audio;
    // The game's audio outputs on the mixer, installed for the scenes while the host is open.
    std::unique_ptr<MixerSoundPlayer> soundPlayer;
    std::unique_ptr<MixerSource> musicSource, effectSource;
    std::vector<std::string> musicClips;  // the clips asked for, by track
    DrawList drawing, shown;              // the frame being drawn; the one on the screen
    long shownUploads = -1, shownFrees = -1;
    int shownWidth = 0, shownHeight = 0;
    int shownBackdrop = -1;
    bool mustDraw = true;
    bool drawnWhole = true;              // the last frame drawn; else only `changedParts` were
    std::vector<SDL_Rect> changedParts;  // of the screen, in its pixels
    bool untrimmed = false;              // pictures freed since their memory last went back to the system
    ScreenMapping mapping;
    InputRouter router;
    bool screenAwake = false;
    std::optional<ScriptPlayer> script;
    bool quit = false;
    bool minimised = false;
    long frame = 0;
    Clock::time_point lastFrame;
    double idleAllowance = 0;  // the wait before the next frame, which its delta may take whole
    unsigned long heardChanges = 0;
    double startupMs = -1;
    long gameFrame = -1;  // the first frame the game scene drew, counted from 1
    double gameMs = -1;
    std::vector<double> frameMs;
    std::vector<double> intervalMs;  // from one frame's start to the next one's
    Clock::time_point lastBegin;
    int failedShots = 0;
    int failedSteps = 0;  // script presses whose control did not show
};

}  // namespace desktop
