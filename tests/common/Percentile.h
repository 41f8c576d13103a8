#pragma once

#include <algorithm>
#include <vector>

// The value below which a share p (0 to 1) of the figures lie; 0 for none.
inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}
