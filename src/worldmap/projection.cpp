#include "worldmap/projection.h"

#include <algorithm>
#include <cmath>

namespace worldmap {

namespace {

// `lon` a whole number of turns away, within half a turn of `near`.
double near(double lon, double near) { return lon - 360 * std::floor((lon - near + 180) / 360); }

}  // namespace

Projection::Projection(double centre, Rect frame)
    : centre_(near(centre, 0)), frame_(frame), scale_(frame.width / 360)
{}

Point Projection::at(LonLat p) const
{
    return {frame_.x + (p.lon - centre_ + 180) * scale_,
            frame_.y + (90 - p.lat) * (frame_.height / 180)};
}

Point Projection::wrapped(LonLat p) const { return at({near(p.lon, centre_), p.lat}); }

std::vector<std::vector<Point>> Projection::line(const Line& points, bool closed) const
{
    std::vector<std::vector<Point>> out;
    if (points.empty())
        return out;
    Line unwrapped;
    unwrapped.reserve(points.size() + 1);
    double last = near(points.front().lon, centre_);
    const LonLat* previous = nullptr;
    const auto onPole = [](const LonLat& p) { return std::fabs(p.lat) >= 90; };
    for (const LonLat& p : points) {
        // Along a pole, where a ring may go a whole turn round, as it says.
        last = previous && onPole(p) && onPole(*previous) ? last + (p.lon - previous->lon)
                                                          : near(p.lon, last);
        unwrapped.push_back({last, p.lat});
        previous = &p;
    }
    if (closed) {
        // Closed the short way, or along the pole where it ends there.
        const LonLat& first = points.front();
        unwrapped.push_back({onPole(first) && onPole(*previous) ? last + (first.lon - previous->lon)
                                                                : near(first.lon, last),
                             first.lat});
    }
    const auto [low, high] =
        std::minmax_element(unwrapped.begin(), unwrapped.end(),
                            [](const LonLat& a, const LonLat& b) { return a.lon < b.lon; });
    for (int turn = -1; turn <= 1; ++turn) {
        const double shift = 360.0 * turn;
        if (high->lon + shift < centre_ - 180 || low->lon + shift > centre_ + 180)
            continue;
        std::vector<Point> copy;
        copy.reserve(unwrapped.size() + 1);
        for (const LonLat& p : unwrapped)
            copy.push_back(at({p.lon + shift, p.lat}));
        out.push_back(std::move(copy));
    }
    return out;
}

double leastCutCentre(const std::vector<Line>& lines, double preferred)
{
    double best = 0;
    int fewest = -1;
    double bestDistance = 0;
    for (int c = -180; c < 180; c += 15) {
        const double seam = c + 180;
        int cuts = 0;
        for (const Line& l : lines)
            for (std::size_t k = 1; k < l.size(); ++k) {
                // Each step taken the short way round, measured from the seam.
                const double a = near(l[k - 1].lon, seam);
                const double b = near(l[k].lon, a);
                if ((a - seam) * (b - seam) < 0)
                    ++cuts;
            }
        const double distance = std::fabs(near(c - preferred, 0));
        if (fewest < 0 || cuts < fewest || (cuts == fewest && distance < bestDistance)) {
            fewest = cuts;
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace worldmap
