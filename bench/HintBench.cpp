// HintBench.cpp: placeholder
#include <benchmark/benchmark.h>
