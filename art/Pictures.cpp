// Pictures.cpp: the catalogue of pictures: each is a painter, one of its variants and a seed for its details.
#include "art/Pictures.h"

#include <algorithm>
#include <iterator>
#include <thread>

#include "art/Styles.h"

namespace art {

namespace {

// Maps a plain index to a finished picture through one constant table, whose rows pair a painter
// function with the variant and seed to call it with. The name and theme lookups only read a row,
// while painting runs its function on a fresh canvas and turns the result into a texture. Nothing
// here changes after start-up, so calls need no particular order.
struct Entry {
    const char* name;
    const char* theme;
    Painter painter;
    int variant;
    uint32_t seed;
};

// A row's position is its public index, so inserting or reordering rows changes which picture an
// index means. The variant picks a look inside the painter: PaintSea and PaintSkyline take it
// modulo their look tables, so 5 would repeat look 0 there. PaintSkyline also tests for variant 4
// to lay snow on the roofs, which ties "Winter City" to that number.
const Entry kPictures[] = {
    {"Spring Hills", "landscape", PaintHills, 0, 11},
    {"Summer Fields", "landscape", PaintHills, 1, 12},
    {"Autumn Valley", "landscape", PaintHills, 2, 13},
    {"Rose Evening", "landscape", PaintHills, 3, 14},
    {"Lavender Dusk", "landscape", PaintHills, 4, 15},
    {"Winter Morning", "landscape", PaintHills, 5, 16},
    {"Alpine Lake", "mountains", PaintMountains, 0, 21},
    {"Sunrise Range", "mountains", PaintMountains, 1, 22},
    {"Misty Ridges", "mountains", PaintMountains, 2, 23},
    {"Violet Twilight", "mountains", PaintMountains, 3, 24},
    {"Red Desert", "mountains", PaintMountains, 4, 25},
    {"Snowy Firs", "mountains", PaintMountains, 5, 26},
    {"Tropical Day", "sea", PaintSea, 0, 31},
    {"Golden Sunset", "sea", PaintSea, 1, 32},
    {"Moonlit Bay", "sea", PaintSea, 2, 33},
    {"Emerald Morning", "sea", PaintSea, 3, 34},
    {"Pastel Evening", "sea", PaintSea, 4, 35},
    {"Northern Lights", "night", PaintNight, 0, 41},
    {"Milky Way", "night", PaintNight, 1, 42},
    {"Moon over the Firs", "night", PaintNight, 2, 43},
    {"Violet Aurora", "night", PaintNight, 3, 44},
    {"Blue Hour", "night", PaintNight, 4, 45},
    {"The Whole Set", "fractal", PaintMandelbrot, 0, 0},
    {"Seahorse Valley", "fractal", PaintMandelbrot, 1, 0},
    {"Elephant Valley", "fractal", PaintMandelbrot, 2, 0},
    {"Double Spiral", "fractal", PaintMandelbrot, 3, 0},
    {"Little Copy", "fractal", PaintMandelbrot, 4, 0},
    {"Dragon Julia", "fractal", PaintJulia, 0, 0},
    {"Coral Julia", "fractal", PaintJulia, 1, 0},
    {"Rabbit Julia", "fractal", PaintJulia, 2, 0},
    {"Galaxy Julia", "fractal", PaintJulia, 3, 0},
    {"Amber Julia", "fractal", PaintJulia, 4, 0},
    {"Rose Window", "stained glass", PaintStainedGlass, 0, 51},
    {"Glass Sunrise", "stained glass", PaintStainedGlass, 1, 52},
    {"Tree of Life", "stained glass", PaintStainedGlass, 2, 53},
    {"Glass Tulip", "stained glass", PaintStainedGlass, 3, 54},
    {"Glass Waves", "stained glass", PaintStainedGlass, 4, 55},
    {"Moon and Stars", "stained glass", PaintStainedGlass, 5, 56},
    {"Low-Poly Dusk", "mosaic", PaintMosaic, 0, 61},
    {"Honeycomb", "mosaic", PaintMosaic, 1, 62},
    {"Garden Arcs", "mosaic", PaintMosaic, 2, 63},
    {"Harlequin", "mosaic", PaintMosaic, 3, 64},
    {"Tesserae", "mosaic", PaintMosaic, 4, 65},
    {"Chevrons", "mosaic", PaintMosaic, 5, 66},
    {"Jewel Kaleidoscope", "kaleidoscope", PaintKaleidoscope, 0, 71},
    {"Lagoon Kaleidoscope", "kaleidoscope", PaintKaleidoscope, 1, 72},
    {"Ember Kaleidoscope", "kaleidoscope", PaintKaleidoscope, 2, 73},
    {"Frost Kaleidoscope", "kaleidoscope", PaintKaleidoscope, 3, 74},
    {"Carnival Kaleidoscope", "kaleidoscope", PaintKaleidoscope, 4, 75},
    {"Evening Mandala", "mandala", PaintMandala, 0, 81},
    {"Ocean Mandala", "mandala", PaintMandala, 1, 82},
    {"Paper Mandala", "mandala", PaintMandala, 2, 83},
    {"Violet Mandala", "mandala", PaintMandala, 3, 84},
    {"Garden Mandala", "mandala", PaintMandala, 4, 85},
    {"Daisies", "flowers", PaintFlowers, 0, 91},
    {"Sunflowers", "flowers", PaintFlowers, 1, 92},
    {"Poppy Field", "flowers", PaintFlowers, 2, 93},
    {"Tulips", "flowers", PaintFlowers, 3, 94},
    {"Cherry Blossom", "flowers", PaintFlowers, 4, 95},
    {"City Sunset", "city", PaintSkyline, 0, 101},
    {"City Night", "city", PaintSkyline, 1, 102},
    {"City Morning", "city", PaintSkyline, 2, 103},
    {"Pastel City", "city", PaintSkyline, 3, 104},
    {"Winter City", "city", PaintSkyline, 4, 105},
};

const Entry& At(int index) {
    int count = int(std::size(kPictures));
    // C++ remainders keep the sign of the dividend, so the count is added before the second
    // modulo. With 64 rows, −1 becomes 63, the last row, and 70 becomes 6, "Alpine Lake".
    return kPictures[((index % count) + count) % count];
}

// The name and theme lookups must test this before calling At, which would otherwise wrap −1 round
// to the last picture's text.
bool InRange(int index) { return index >= 0 && index < PictureCount(); }

}  // namespace

int PictureCount() { return int(std::size(kPictures)); }

std::string PictureName(int index) { return InRange(index) ? At(index).name : ""; }

std::string PictureTheme(int index) { return InRange(index) ? At(index).theme : ""; }

// Goes through At without the range check, so index 64 paints "Spring Hills" although
// PictureName(64) is empty.
eng::Texture GeneratePicture(int index, int width, int height, int threads) {
    const Entry& entry = At(index);
    Canvas canvas(width, height, threads);
    // The painter has to run before ToTexture, which takes its pixels from this canvas.
    entry.painter(canvas, entry.variant, entry.seed);
    return canvas.ToTexture(entry.name);
}

// hardware_concurrency may return 0 when the count is unknown, and the lower bound turns that into
// 1. The bounds are unsigned because std::clamp needs all three arguments of one type.
int MachineThreads() { return int(std::clamp(std::thread::hardware_concurrency(), 1U, 8U)); }

}  // namespace art
