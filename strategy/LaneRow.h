// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumbo::strategy {

// Positions solved side by side: sixteen doubles, two cache lines, one row of every table.
inline constexpr int LaneWidth = 16;

struct alignas(64) LaneRow
{
    double lane[LaneWidth];
};

// Whether the processor has 256-bit vectors; the arithmetic is the same either way, to the
// last bit: every lane adds, multiplies and compares in the same order.
#if defined(__GNUC__) && defined(__x86_64__)
#define TUMBO_WIDE_LANES 1
#else
#define TUMBO_WIDE_LANES 0
#endif
bool processorHasWideLanes();

// Vectors that may be read straight out of a row's doubles.
typedef double Vector2 __attribute__((vector_size(16), may_alias));
typedef double Vector4 __attribute__((vector_size(32), may_alias));

// A row held in registers as vectors of V, and the few things done to rows.
template <typename V> struct Lanes
{
    static constexpr int Width = static_cast<int>(sizeof(V) / sizeof(double));
    static constexpr int Parts = LaneWidth / Width;
    V part[Parts];

    static Lanes of(const LaneRow& row)
    {
        Lanes r;
        for (int p = 0; p < Parts; ++p)
            r.part[p] = reinterpret_cast<const V*>(row.lane)[p];
        return r;
    }
    static Lanes filled(double value)
    {
        Lanes r;
        for (V& v : r.part) {
            for (int l = 0; l < Width; ++l)
                v[l] = value;
        }
        return r;
    }
    static Lanes zero() { return filled(0.0); }
    void storeTo(LaneRow& row) const
    {
        for (int p = 0; p < Parts; ++p)
            reinterpret_cast<V*>(row.lane)[p] = part[p];
    }

    void add(const Lanes& other)
    {
        for (int p = 0; p < Parts; ++p)
            part[p] += other.part[p];
    }
    void scale(double factor)
    {
        for (V& v : part)
            v *= factor;
    }
    // Written so that the compiler finds the processor's own maximum.
    void keepMax(const Lanes& other)
    {
        for (int p = 0; p < Parts; ++p)
            part[p] = part[p] > other.part[p] ? part[p] : other.part[p];
    }
    void keepMaxPlus(const Lanes& other, double plus)
    {
        for (int p = 0; p < Parts; ++p) {
            const V shifted = other.part[p] + plus;
            part[p] = part[p] > shifted ? part[p] : shifted;
        }
    }
};

} // namespace tumbo::strategy
