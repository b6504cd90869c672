/*
 * Times a floor and an action in pairs and reduces the samples to median, minimum and maximum.
 * Both callbacks return their own seconds, usually from TimeBatch, so they can leave preparation
 * untimed.
 */
#include "bench/paired.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

// Sorts its own copy; there must be at least one value. An even count averages the middle two.
Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

PairedResult MeasurePaired(int repetitions, const std::function<double()> &floor,
                           const std::function<double()> &action)
{
    // One unrecorded run of each keeps first-use costs out of the samples.
    floor();
    action();
    std::vector<double> floors, actions, ratios;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        double floorTime = 0, actionTime = 0;
        // Alternating the order keeps drift from favouring one side.
        if (repetition % 2) {
            actionTime = action();
            floorTime = floor();
        } else {
            floorTime = floor();
            actionTime = action();
        }
        floors.push_back(floorTime);
        actions.push_back(actionTime);
        // Ratios are taken per pair: floors 1, 2, 3 with actions 3, 2, 6 give a median of 2, not
        // the medians' 1.5.
        ratios.push_back(actionTime / floorTime);
    }
    return {SpreadOf(floors), SpreadOf(actions), SpreadOf(ratios)};
}

namespace {

double Now(Clock clock)
{
    timespec now{};
    // Processor time leaves out waiting, such as for a disk; the monotonic clock includes it.
    clock_gettime(clock == Clock::ProcessorTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace

double TimeBatch(int count, const std::function<void()> &work, Clock clock)
{
    const double start = Now(clock);
    for (int i = 0; i < count; ++i)
        work();
    return Now(clock) - start;
}

void PrintResult(const char *label, const PairedResult &result, int opsPerBatch)
{
    const double micro = 1e6 / opsPerBatch;
    std::printf("%-28s action %10.1f us   floor %10.1f us   ratio %.2f (%.2f-%.2f)\n", label,
                result.actionSeconds.median * micro, result.floorSeconds.median * micro, result.ratio.median,
                result.ratio.min, result.ratio.max);
    std::fflush(stdout);
}

void PrintRatioLine(const char *name, const Spread &ratio)
{
    std::printf("ratio %s %.3f %.3f %.3f\n", name, ratio.median, ratio.min, ratio.max);
    std::fflush(stdout);
}
