/*
 * Searches for a readable colour by trying mixes in turn and judging each by its worst contrast
 * over the backgrounds. Contrast rests on relative luminance, which weighs the linearised red,
 * green and blue.
 */
#include "ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace zorvane::ui {

namespace {

// The weights add up to 1, so black gives 0 and white 1.
double RelativeLuminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double LeastContrast(const QColor& colour, std::initializer_list<QColor> backgrounds) {
    // No ratio exceeds 21, so the first background always sets the minimum; with no backgrounds
    // every colour passes.
    double least = 21;
    for (const QColor& background : backgrounds) {
        least = std::min(least, ContrastRatio(colour, background));
    }
    return least;
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto blend = [share](float a, float b) { return a + (b - a) * float(share); };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // White on black gives 1.05 / 0.05 = 21. Taking the larger luminance first makes the order of
    // the arguments irrelevant.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableOn(const QColor& wanted, std::initializer_list<QColor> backgrounds,
                  const QColor& fallback) {
    // Twenty steps: the colour keeps as much of its hue as it can.
    constexpr int kSteps = 20;
    // Step 0 is wanted itself, step 5 a quarter of the way and step 20 the fallback.
    for (int step = 0; step <= kSteps; ++step) {
        const QColor candidate = Mix(wanted, fallback, double(step) / kSteps);
        if (LeastContrast(candidate, backgrounds) >= kReadableContrast) {
            return candidate;
        }
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black.
    return LeastContrast(black, backgrounds) >= LeastContrast(white, backgrounds) ? black : white;
}

} // namespace zorvane::ui
