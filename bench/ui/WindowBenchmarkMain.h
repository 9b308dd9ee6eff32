#pragma once
// The main of a window benchmark: a Qt application on the offscreen platform
// (unless another is set), numbers read and written with ".", then the
// benchmarks, then `closeDown` before the application goes.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <clocale>
#include <functional>

inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& closeDown) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeDown();
    return 0;
}
