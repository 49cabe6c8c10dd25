// Fractals.cpp: views of the Mandelbrot set and of Julia sets, coloured smoothly by escape time, with the
// set's filaments drawn from a distance estimate so that fine detail stays clean instead of speckled.
#include <cmath>
#include <complex>

#include "art/Styles.h"

namespace art {

namespace {

struct View {
    double cx, cy;  // the centre of the view (Mandelbrot) or the constant c (Julia)
    double width;   // how much of the plane the shorter side spans
    float turn;     // rotation of the view, in turns
    int iterations;
    Rgb a, b, c, d;  // the cosine palette
    Rgb inside;
    float bands;  // palette cycles per unit of log escape time
};

const View kMandelbrot[] = {
    // The whole set.
    {-0.62,
     0.0,
     2.9,
     0.25f,
     300,
     {0.5f, 0.5f, 0.6f},
     {0.5f, 0.4f, 0.4f},
     {1, 1, 1},
     {0.0f, 0.15f, 0.3f},
     Hex(0x10082a),
     0.9f},
    // Seahorse valley.
    {-0.7463,
     0.1102,
     0.006,
     0.0f,
     1500,
     {0.55f, 0.45f, 0.4f},
     {0.45f, 0.4f, 0.35f},
     {1, 1, 1},
     {0.0f, 0.1f, 0.2f},
     Hex(0x1a0a06),
     1.3f},
    // Elephant valley.
    {0.300,
     0.020,
     0.004,
     0.0f,
     1500,
     {0.5f, 0.55f, 0.5f},
     {0.4f, 0.4f, 0.45f},
     {1, 1, 1},
     {0.3f, 0.2f, 0.2f},
     Hex(0x061a14),
     1.2f},
    // A double spiral.
    {-0.7453,
     0.1127,
     0.0065,
     0.1f,
     1500,
     {0.6f, 0.5f, 0.55f},
     {0.4f, 0.35f, 0.45f},
     {1, 1, 1},
     {0.8f, 0.9f, 0.3f},
     Hex(0x200818),
     1.1f},
    // A small copy of the set on the needle.
    {-1.7549,
     0.0,
     0.045,
     0.25f,
     1500,
     {0.5f, 0.5f, 0.5f},
     {0.5f, 0.5f, 0.5f},
     {1, 1, 0.5f},
     {0.8f, 0.9f, 0.3f},
     Hex(0x0a0a20),
     1.0f},
};

const View kJulia[] = {
    {-0.8,
     0.156,
     3.0,
     0.0f,
     300,
     {0.5f, 0.5f, 0.5f},
     {0.5f, 0.5f, 0.5f},
     {1, 1, 1},
     {0.0f, 0.1f, 0.2f},
     Hex(0x080818),
     0.9f},
    {0.285,
     0.01,
     2.6,
     0.25f,
     300,
     {0.6f, 0.4f, 0.5f},
     {0.4f, 0.4f, 0.4f},
     {1, 1, 1},
     {0.5f, 0.2f, 0.25f},
     Hex(0x1a0610),
     0.8f},
    {-0.4,
     0.6,
     2.7,
     0.1f,
     300,
     {0.5f, 0.55f, 0.45f},
     {0.5f, 0.45f, 0.45f},
     {1, 1, 1},
     {0.3f, 0.2f, 0.2f},
     Hex(0x061410),
     1.0f},
    {-0.70176,
     -0.3842,
     2.6,
     0.0f,
     300,
     {0.55f, 0.5f, 0.6f},
     {0.45f, 0.4f, 0.4f},
     {1, 0.7f, 0.4f},
     {0.0f, 0.15f, 0.2f},
     Hex(0x100a20),
     0.9f},
    {-0.835,
     -0.2321,
     2.8,
     0.25f,
     300,
     {0.5f, 0.5f, 0.5f},
     {0.5f, 0.5f, 0.5f},
     {1, 1, 1},
     {0.6f, 0.4f, 0.2f},
     Hex(0x180c04),
     1.0f},
};

// The inside of the set, shaded by where its orbit settles (the angle of the last z) and how near it passes to
// the origin: soft, smoothly changing tones instead of a flat hole.
Rgb Inside(const View& view, double trap, std::complex<double> z) {
    float angle = float(0.5 + 0.5 * std::cos(std::arg(z)));  // smooth all the way round, unlike the angle itself
    float t = float(std::sqrt(std::sqrt(trap)));
    Rgb tone = Cosine(0.6f * angle + 0.5f * t, view.a, view.b, view.c, view.d);
    return Mix(view.inside, tone, 0.2f + 0.3f * Clamp01(t) + 0.15f * angle);
}

// Iterates z → z² + c from z, with the derivative for the distance estimate. Returns the colour.
Rgb Escape(std::complex<double> z, std::complex<double> c, bool julia, const View& view, double pixel) {
    std::complex<double> dz = julia ? 1.0 : 0.0;
    const double escape = 256;
    double trap = 1e9;  // how close the orbit comes to the origin: it shades the inside of the set
    for (int n = 0; n < view.iterations; ++n) {
        dz = julia ? 2.0 * z * dz : 2.0 * z * dz + 1.0;
        z = z * z + c;
        double m = std::norm(z);
        trap = std::min(trap, m);
        if (m > escape * escape) {
            double mod = std::sqrt(m);
            double smooth = double(n) + 1 - std::log2(std::log(mod));
            double distance = mod * std::log(mod) / std::abs(dz);
            float t = float(std::log(smooth + 1)) * view.bands;
            Rgb colour = Cosine(t, view.a, view.b, view.c, view.d);
            // Close to the set (within a few pixels) the colour darkens into a filament line.
            float near = float(Clamp01(float(distance / (pixel * 1.5))));
            return Mix(Mix(view.inside, colour, 0.35f), colour, std::pow(near, 0.35f));
        }
    }
    return Inside(view, trap, z);
}

void Paint(Canvas& canvas, const View& view, bool julia) {
    double cs = std::cos(double(view.turn) * 2 * kPi), sn = std::sin(double(view.turn) * 2 * kPi);
    View shortRun = view;
    shortRun.iterations = 100;
    canvas.Shade([&](const Pixel& p) {
        double x = double(p.x) * view.width, y = -double(p.y) * view.width;
        std::complex<double> at{x * cs - y * sn, x * sn + y * cs};
        if (julia) return Escape(at, {view.cx, view.cy}, true, view, double(p.size) * view.width);
        std::complex<double> c = at + std::complex<double>{view.cx, view.cy};
        // The main cardioid and the period-2 bulb never escape: a short run is enough to shade them.
        double q = (c.real() - 0.25) * (c.real() - 0.25) + c.imag() * c.imag();
        bool cardioid = q * (q + (c.real() - 0.25)) <= 0.25 * c.imag() * c.imag();
        bool bulb = (c.real() + 1) * (c.real() + 1) + c.imag() * c.imag() <= 1.0 / 16;
        if (cardioid || bulb) return Escape({0, 0}, c, false, shortRun, double(p.size) * view.width);
        return Escape({0, 0}, c, false, view, double(p.size) * view.width);
    });
}

}  // namespace

void PaintMandelbrot(Canvas& canvas, int variant, uint32_t) {
    Paint(canvas, kMandelbrot[variant % std::size(kMandelbrot)], false);
}

void PaintJulia(Canvas& canvas, int variant, uint32_t) { Paint(canvas, kJulia[variant % std::size(kJulia)], true); }

}  // namespace art
