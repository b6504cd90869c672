#pragma once
// Paired repetitions: every repetition times the floor and the action back to back, in
// alternating order, so both see the same machine load; what a run reports is the ratio of
// the two, which does not depend on how fast the machine is.

#include <functional>
#include <vector>

struct Spread {
    double median = 0, min = 0, max = 0;
};

Spread SpreadOf(std::vector<double> values);

struct PairedResult {
    Spread floorSeconds, actionSeconds, ratio;
};

// Runs `repetitions` pairs after one untimed warm-up pair. Each function does one batch of
// the work and returns the seconds it measured.
PairedResult MeasurePaired(int repetitions, const std::function<double()> &floor,
                           const std::function<double()> &action);

// The processor time this process spends does not depend on what other processes load the
// machine with, so work that does not wait for a disk is timed with it.
enum class Clock { ProcessorTime, WallTime };

// Seconds taken by `count` calls of work.
double TimeBatch(int count, const std::function<void()> &work, Clock clock = Clock::ProcessorTime);

// "LABEL: action A µs, floor F µs per op, ratio M (MIN-MAX)", for people.
void PrintResult(const char *label, const PairedResult &result, int opsPerBatch);
// "ratio NAME MEDIAN MIN MAX", for scripts.
void PrintRatioLine(const char *name, const Spread &ratio);
