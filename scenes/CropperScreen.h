// CropperScreen.h: the crop screen of the photo puzzles, built in the game scene above everything else.
#pragma once

namespace eng {
class World;
}  // namespace eng
class ImageCropper;

// Builds the screen, hidden, as a root of the current scene; the caller holds a World::Batch.
ImageCropper& BuildCropperScreen(eng::World& world);

// The largest side, in pixels, of a photo loaded for a photo puzzle.
constexpr int kPhotoMaxSize = 2048;
