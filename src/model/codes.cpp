// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/codes.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace codes {

namespace {
// Results as one number, black * 5 + white: 25 places, 14 of them possible.
constexpr int resultSlots = (pegCount + 1) * (pegCount + 1);

int indexOf(const Result &r)
{
    return r.black * (pegCount + 1) + r.white;
}

bool fits(const Code &code, const Code &placed)
{
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (placed[i] != 0 && placed[i] != code[i])
            return false;
    }
    return true;
}

struct Rating
{
    int worst = 0;
    int results = 0;
};

Rating rate(const Code &candidate, const std::vector<Code> &remaining)
{
    std::array<int, resultSlots> sizes{};
    for (const Code &secret : remaining)
        ++sizes[static_cast<std::size_t>(indexOf(score(candidate, secret)))];
    Rating rating;
    for (const int size : sizes) {
        rating.worst = std::max(rating.worst, size);
        rating.results += size > 0 ? 1 : 0;
    }
    return rating;
}

// The index of a code in all(); every peg 1..6.
int indexOfCode(const Code &code)
{
    int n = 0;
    for (const int colour : code)
        n = n * colourCount + colour - 1;
    return n;
}

bool validColours(const Code &code, int lowest)
{
    return std::all_of(code.begin(), code.end(), [lowest](int c) { return c >= lowest && c <= colourCount; });
}

// Colours renamed and places reordered together: a guess and a secret moved by the same one score
// as they did before.
struct Symmetry
{
    std::array<int, colourCount + 1> colour{}; // 0, an empty slot, stays empty
    std::array<int, pegCount> place{};
};

Code moved(const Code &code, const Symmetry &s)
{
    Code m{};
    for (std::size_t i = 0; i < code.size(); ++i)
        m[static_cast<std::size_t>(s.place[i])] = s.colour[static_cast<std::size_t>(code[i])];
    return m;
}

// The moves that map the scored rows, each with its result, onto themselves: under them the
// agreeing codes are moved onto themselves too, so two candidates one move apart leave groups of
// the same sizes behind, and the hint rates one code of each such family instead of every code,
// exactly. Colours no row uses can always be renamed among themselves; that part is left to
// `Families`, and these moves leave such colours as they are. Found row by row: the first row's
// image fixes the renaming of its colours, and so on.
class RowMoves
{
public:
    explicit RowMoves(std::vector<Scored> rows) : rows(std::move(rows)) {}

    std::vector<Symmetry> all()
    {
        Symmetry s;
        for (int i = 0; i < pegCount; ++i)
            s.place[static_cast<std::size_t>(i)] = i;
        do {
            for (int c = 0; c <= colourCount; ++c)
                s.colour[static_cast<std::size_t>(c)] = c;
            std::array<int, colourCount + 1> from{};
            from.fill(-1);
            from[0] = 0;
            std::array<int, colourCount + 1> to{};
            to.fill(-1);
            to[0] = 0;
            mapRow(0, s, to, from);
        } while (std::next_permutation(s.place.begin(), s.place.end()));
        return found;
    }

private:
    // to[c]: what colour c of a row becomes; from[d]: which colour becomes d (-1: none yet).
    void mapRow(std::size_t n, Symmetry &s, std::array<int, colourCount + 1> to,
                std::array<int, colourCount + 1> from)
    {
        if (n == rows.size()) {
            for (int c = 1; c <= colourCount; ++c)
                s.colour[static_cast<std::size_t>(c)] =
                    to[static_cast<std::size_t>(c)] < 0 ? c : to[static_cast<std::size_t>(c)];
            found.push_back(s);
            return;
        }
        const Code &guess = rows[n].guess;
        for (const Scored &image : rows) {
            if (!(image.result == rows[n].result))
                continue;
            auto t = to;
            auto f = from;
            bool fits = true;
            for (std::size_t i = 0; fits && i < guess.size(); ++i) {
                const auto c = static_cast<std::size_t>(guess[i]);
                const int d = image.guess[static_cast<std::size_t>(s.place[i])];
                if (t[c] < 0 && f[static_cast<std::size_t>(d)] < 0) {
                    t[c] = d;
                    f[static_cast<std::size_t>(d)] = static_cast<int>(c);
                }
                fits = t[c] == d;
            }
            if (fits)
                mapRow(n + 1, s, t, f);
        }
    }

    std::vector<Scored> rows;
    std::vector<Symmetry> found;
};

// Which family each code belongs to. A family is known by the first of its codes with its unused
// colours renamed in order of their first place (1413 and 1513 are one family when 4 and 5 are
// in no row), and the row moves join such families further.
class Families
{
public:
    explicit Families(const std::vector<Scored> &rows)
    {
        for (const Scored &row : rows) {
            for (const int c : row.guess)
                used[static_cast<std::size_t>(c)] = true;
        }
        for (int c = 1; c <= colourCount; ++c) {
            if (!used[static_cast<std::size_t>(c)])
                unused.push_back(c);
        }
        family.fill(-1);
    }

    int &of(const Code &code) { return family[static_cast<std::size_t>(key(code))]; }

private:
    int key(const Code &code) const
    {
        std::array<int, colourCount + 1> renamed{};
        std::size_t next = 0;
        Code k{};
        for (std::size_t i = 0; i < code.size(); ++i) {
            const auto c = static_cast<std::size_t>(code[i]);
            if (!used[c] && renamed[c] == 0)
                renamed[c] = unused[next++];
            k[i] = used[c] ? code[i] : renamed[c];
        }
        return indexOfCode(k);
    }

    std::array<bool, colourCount + 1> used{};
    std::vector<int> unused;
    std::array<int, codeCount> family{};
};

// Every candidate's rating against the agreeing codes, in the candidates' order.
std::vector<Rating> ratings(const std::vector<Code> &candidates, const std::vector<Code> &left,
                            const History &history)
{
    std::vector<Rating> rated;
    rated.reserve(candidates.size());
    std::vector<Scored> rows;
    for (const Scored &row : history) {
        if (!validColours(row.guess, 0)) {
            // Never play: rated as it is.
            for (const Code &candidate : candidates)
                rated.push_back(rate(candidate, left));
            return rated;
        }
        const bool seen = std::any_of(rows.begin(), rows.end(), [&row](const Scored &r) {
            return r.guess == row.guess && r.result == row.result;
        });
        if (!seen)
            rows.push_back(row);
    }
    Families families(rows);
    const std::vector<Symmetry> moves = RowMoves(rows).all();
    std::vector<Rating> byFamily;
    for (const Code &candidate : candidates) {
        int &f = families.of(candidate);
        if (f < 0) {
            byFamily.push_back(rate(candidate, left));
            const int number = static_cast<int>(byFamily.size()) - 1;
            for (const Symmetry &s : moves)
                families.of(moved(candidate, s)) = number;
        }
        rated.push_back(byFamily[static_cast<std::size_t>(f)]);
    }
    return rated;
}
} // namespace

Result score(const Code &guess, const Code &secret)
{
    Result r;
    std::array<int, colourCount + 1> inGuess{};
    std::array<int, colourCount + 1> inSecret{};
    for (std::size_t i = 0; i < guess.size(); ++i) {
        const int g = guess[i];
        const int s = secret[i];
        if (g != 0 && g == s)
            ++r.black;
        if (g >= 1 && g <= colourCount)
            ++inGuess[static_cast<std::size_t>(g)];
        if (s >= 1 && s <= colourCount)
            ++inSecret[static_cast<std::size_t>(s)];
    }
    int common = 0;
    for (std::size_t c = 1; c <= colourCount; ++c)
        common += std::min(inGuess[c], inSecret[c]);
    r.white = common - r.black;
    return r;
}

const std::vector<Code> &all()
{
    static const std::vector<Code> every = [] {
        std::vector<Code> list;
        list.reserve(codeCount);
        for (int n = 0; n < codeCount; ++n) {
            Code code{};
            int rest = n;
            for (int i = pegCount - 1; i >= 0; --i) {
                code[static_cast<std::size_t>(i)] = rest % colourCount + 1;
                rest /= colourCount;
            }
            list.push_back(code);
        }
        return list;
    }();
    return every;
}

std::vector<Code> agreeing(const History &history)
{
    std::vector<Code> left;
    for (const Code &code : all()) {
        const bool agrees = std::all_of(history.begin(), history.end(), [&code](const Scored &row) {
            return score(row.guess, code) == row.result;
        });
        if (agrees)
            left.push_back(code);
    }
    return left;
}

int worstCase(const Code &candidate, const std::vector<Code> &remaining)
{
    return rate(candidate, remaining).worst;
}

std::optional<Hint> hint(const History &history, const Code &placed)
{
    const std::vector<Code> left = agreeing(history);
    if (left.empty())
        return std::nullopt;
    std::vector<Code> keeping;
    std::copy_if(left.begin(), left.end(), std::back_inserter(keeping),
                 [&placed](const Code &code) { return fits(code, placed); });
    const bool keeps = !keeping.empty();
    const std::vector<Code> &candidates = keeps ? keeping : left;
    const std::vector<Rating> rated = ratings(candidates, left, history);
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const Rating &r = rated[i];
        if (r.worst < rated[best].worst || (r.worst == rated[best].worst && r.results > rated[best].results))
            best = i;
    }
    return Hint{candidates[best], keeps};
}

} // namespace codes
