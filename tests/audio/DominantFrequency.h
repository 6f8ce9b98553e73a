/*
 * Turns a range of samples into one pitch in Hz, so that tests can compare rendered audio with the
 * frequency they asked for. DominantFrequency windows and zero-pads the range, Fft transforms it
 * in place, and the largest bin gives the answer.
 */
#pragma once
// The dominant frequency of rendered samples, by a plain FFT over a Hann window.

#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace audiotest {

// The size must be a power of two, since both loops work by halving or doubling it.
inline void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the elements in bit-reversed order; i < j swaps each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -2.0 * M_PI / static_cast<double>(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k];
                auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// Hz of the strongest spectral peak of samples[first, first + count) at `rate`.
inline double DominantFrequency(const std::vector<float>& samples, int rate, size_t first = 0,
                                size_t count = 0) {
    if (count == 0 || first + count > samples.size()) count = samples.size() - first;
    // Padding to at least twice the count narrows the bins: 4410 samples give n = 16384.
    size_t n = 1;
    while (n < count * 2) n <<= 1;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < count; ++i) {
        double w = 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / static_cast<double>(count - 1));
        a[i] = samples[first + i] * w;
    }
    Fft(a);
    // Bin 0, the constant offset, is skipped.
    size_t best = 1;
    for (size_t k = 1; k < n / 2; ++k)
        if (std::abs(a[k]) > std::abs(a[best])) best = k;
    return static_cast<double>(best) * rate / static_cast<double>(n);
}

}  // namespace audiotest
