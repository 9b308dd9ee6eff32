#include "rolls/RollMethod.h"

#include "app/ConfigFile.h"
#include "app/LanguageSetting.h"
#include "rolls/LeastOffcutOptimizer.h"

namespace lumivara::rolls {

namespace {
const char* const kKey = "RollMethod";
const char* const kLeastOffcut = "least-offcut";
const char* const kRandom = "random";
} // namespace

RollResult optimizeRolls(RollMethod method, const RollLengths& rollLengths, const std::vector<CircuitInput>& circuits,
                         const RollOptimizer::ImprovementCallback& onImprovement, const StepProgress& progress) {
    RollResult result;
    if (method == RollMethod::leastOffcut) {
        if (progress)
            progress(0.0);
        LeastOffcutOptimizer optimizer;
        optimizer.setUp(rollLengths, circuits);
        result.rolls = optimizer.run();
        result.unplaced = optimizer.unplaced();
        if (!result.unplaced)
            result.lowerBound = optimizer.lowerBound();
        if (onImprovement && !result.unplaced)
            onImprovement(result.rolls);
        if (progress)
            progress(1.0);
        return result;
    }
    RollOptimizer optimizer;
    optimizer.setUp(rollLengths, circuits);
    RollOptimizer::RepetitionCallback afterRepetition;
    if (progress)
        afterRepetition = [&progress](int done) { progress(static_cast<double>(done) / RollOptimizer::repetitions); };
    result.rolls = optimizer.run(onImprovement, afterRepetition);
    result.unplaced = optimizer.unplaced();
    return result;
}

RollMethod readRollMethod(const std::string& configPath) {
    return readConfigValue(configPath, kKey) == kRandom ? RollMethod::randomised : RollMethod::leastOffcut;
}

bool writeRollMethod(const std::string& configPath, RollMethod method) {
    return writeConfigValue(configPath, kKey, method == RollMethod::leastOffcut ? kLeastOffcut : kRandom);
}

RollMethod configuredRollMethod() { return readRollMethod(languageConfigPath()); }

} // namespace lumivara::rolls
