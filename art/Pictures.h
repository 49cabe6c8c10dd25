// Pictures.h: the generated pictures of the picture levels and the picture menu, painted on demand at any size.
#pragma once

#include <string>

#include "engine/Render.h"

namespace art {

// How many pictures there are; indices run from 0 to PictureCount() − 1.
int PictureCount();

// A short name ("Spring Hills") and the family it belongs to ("landscape", "fractal", …).
// An index out of range gives empty strings.
std::string PictureName(int index);
std::string PictureTheme(int index);

// Paints picture `index` at `width` × `height` pixels on `threads` threads (1: on the calling thread only).
// The same index and size always give the same pixels, whatever the threads; a picture keeps its composition
// at every aspect from landscape to slightly portrait. Sizes below 1 are taken as 1; an index out of range
// wraps around.
eng::Texture GeneratePicture(int index, int width, int height, int threads);

// The machine's cores, at most 8: the most threads worth painting a large picture on.
int MachineThreads();

}  // namespace art
