// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/codes.h"

#include <algorithm>
#include <cstddef>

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
    const Code *best = nullptr;
    Rating bestRating;
    for (const Code &candidate : candidates) {
        const Rating r = rate(candidate, left);
        if (!best || r.worst < bestRating.worst ||
            (r.worst == bestRating.worst && r.results > bestRating.results)) {
            best = &candidate;
            bestRating = r;
        }
    }
    return Hint{*best, keeps};
}

} // namespace codes
