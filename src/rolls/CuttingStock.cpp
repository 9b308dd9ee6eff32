#include "rolls/CuttingStock.h"

#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>
#include <CoinPackedVector.hpp>
#include <OsiClpSolverInterface.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace lumivara::rolls {

namespace {

// Work limits, counted, never timed: the same input gives the same rolls.
constexpr int kPricingRounds = 2000;
constexpr int kNodeLimit = 100;
constexpr double kImproving = 1e-7;

// The generated columns, each cutting pattern once.
class ColumnPool {
public:
    bool add(const RollPattern& pattern) {
        if (!seen_.insert({pattern.rollLength, pattern.counts}).second)
            return false;
        patterns_.push_back(pattern);
        return true;
    }
    const std::vector<RollPattern>& patterns() const { return patterns_; }

private:
    std::set<std::pair<std::int32_t, std::vector<std::int32_t>>> seen_;
    std::vector<RollPattern> patterns_;
};

CoinPackedVector columnOf(const RollPattern& pattern) {
    CoinPackedVector column;
    for (std::size_t i = 0; i < pattern.counts.size(); ++i)
        if (pattern.counts[i] > 0)
            column.insert(static_cast<int>(i), pattern.counts[i]);
    return column;
}

void addColumn(ClpSimplex& lp, const RollPattern& pattern) {
    const CoinPackedVector column = columnOf(pattern);
    lp.addColumn(column.getNumElements(), column.getIndices(), column.getElements(), 0.0, COIN_DBL_MAX,
                 pattern.rollLength);
}

// The linear relaxation: minimum roll length covering the demands, over the
// columns of the pool, grown until no roll length can be cut better at the
// current prices.
class Relaxation {
public:
    Relaxation(const CuttingStockProblem& problem, ColumnPool& pool) : problem_(problem), pool_(pool) {
        lp_.setLogLevel(0);
        lp_.resize(static_cast<int>(problem.lengths.size()), 0);
        setDemands(problem.demands);
        for (const RollPattern& pattern : pool.patterns())
            addColumn(lp_, pattern);
    }

    void setDemands(const std::vector<std::int32_t>& demands) {
        demands_ = demands;
        for (std::size_t i = 0; i < demands.size(); ++i) {
            lp_.setRowLower(static_cast<int>(i), demands[i]);
            lp_.setRowUpper(static_cast<int>(i), COIN_DBL_MAX);
        }
    }

    // Solves and grows; false when the solver failed. `bound` gets a value no
    // covering uses less roll length than, whether or not the growth ended:
    // the relaxation's value scaled by how far the best new column still is
    // from paying for itself.
    bool solve(double& bound) {
        bound = 0.0;
        for (int round = 0; round < kPricingRounds; ++round) {
            lp_.primal(solved_ ? 1 : 0);
            solved_ = true;
            if (lp_.status() != 0)
                return false;
            const double* duals = lp_.dualRowSolution();
            const std::vector<double> prices(duals, duals + problem_.lengths.size());
            double scale = 1.0;
            bool grown = false;
            for (std::int32_t rollLength : problem_.rollLengths) {
                const PricedPattern priced = bestPattern(rollLength, problem_.lengths, demands_, prices);
                if (priced.upperBound > 0.0)
                    scale = std::min(scale, rollLength / priced.upperBound);
                if (rollLength - priced.value < -kImproving && pool_.add(priced.pattern)) {
                    addColumn(lp_, priced.pattern);
                    grown = true;
                }
            }
            bound = std::max(bound, scale * lp_.objectiveValue());
            if (!grown)
                return true;
        }
        return true;
    }

    const double* columnValues() const { return lp_.primalColumnSolution(); }

private:
    const CuttingStockProblem& problem_;
    ColumnPool& pool_;
    ClpSimplex lp_;
    std::vector<std::int32_t> demands_;
    bool solved_ = false;
};

// Diving with re-pricing: takes the whole part of every column of the
// relaxation (or, when none has one, a roll of the largest column), lowers the
// demands by what was taken and solves again, until every circuit is cut.
std::vector<RollPattern> diveToWholeRolls(const CuttingStockProblem& problem, ColumnPool& pool,
                                          Relaxation& relaxation) {
    std::vector<RollPattern> rolls;
    std::vector<std::int32_t> left = problem.demands;
    auto anyLeft = [&] { return std::any_of(left.begin(), left.end(), [](std::int32_t d) { return d > 0; }); };
    while (anyLeft()) {
        relaxation.setDemands(left);
        double ignored = 0;
        if (!relaxation.solve(ignored))
            return {};
        const double* values = relaxation.columnValues();
        const auto& patterns = pool.patterns();
        std::vector<std::size_t> taken;
        for (std::size_t j = 0; j < patterns.size(); ++j)
            for (long copies = std::lround(std::floor(values[j] + 1e-6)); copies > 0; --copies)
                taken.push_back(j);
        if (taken.empty())
            taken.push_back(static_cast<std::size_t>(std::max_element(values, values + patterns.size()) - values));
        for (std::size_t j : taken) {
            rolls.push_back(patterns[j]);
            for (std::size_t i = 0; i < left.size(); ++i)
                left[i] = std::max(0, left[i] - patterns[j].counts[i]);
        }
    }
    return rolls;
}

int noCallback(CbcModel*, int) { return 0; }

double totalLength(const std::vector<RollPattern>& rolls) {
    double total = 0;
    for (const RollPattern& roll : rolls)
        total += roll.rollLength;
    return total;
}

// Whole rolls over the columns of the pool. Cost per roll: its length, plus a
// little that makes fewer rolls win among equal lengths (scaled to stay whole).
std::vector<RollPattern> solveWholeRolls(const CuttingStockProblem& problem, const ColumnPool& pool, std::int64_t step) {
    const auto& patterns = pool.patterns();
    double circuits = 0;
    for (std::int32_t demand : problem.demands)
        circuits += demand;
    CoinPackedMatrix matrix(true, 0, 0);
    matrix.setDimensions(static_cast<int>(problem.lengths.size()), 0);
    std::vector<double> lower(patterns.size(), 0.0), upper, cost;
    for (const RollPattern& pattern : patterns) {
        matrix.appendCol(columnOf(pattern));
        // More copies of a pattern than any of its lengths can use never help.
        double most = 0;
        for (std::size_t i = 0; i < pattern.counts.size(); ++i)
            if (pattern.counts[i] > 0)
                most = std::max(most, std::ceil(double(problem.demands[i]) / pattern.counts[i]));
        upper.push_back(most);
        cost.push_back(pattern.rollLength * (circuits + 1) + 1);
    }
    std::vector<double> rowLower(problem.demands.begin(), problem.demands.end());
    std::vector<double> rowUpper(problem.demands.size(), COIN_DBL_MAX);
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, lower.data(), upper.data(), cost.data(), rowLower.data(), rowUpper.data());
    for (int j = 0; j < static_cast<int>(patterns.size()); ++j)
        solver.setInteger(j);
    CbcModel model(solver);
    model.setLogLevel(0);
    CbcSolverUsefulData data;
    data.noPrinting_ = true;
    data.useSignalHandler_ = false; // a library inside the program: leave its signals alone
    CbcMain0(model, data);
    const std::string nodes = std::to_string(kNodeLimit);
    // Totals are multiples of the step: within one step of the tree's bound
    // no better total can be found.
    const std::string allowable = std::to_string(std::max(0.0, step * (circuits + 1) - circuits - 1));
    const char* arguments[] = {"lumivara", "-log",   "0", "-slog", "0", "-maxNodes", nodes.c_str(), "-allowableGap",
                               allowable.c_str(), "-solve", "-quit"};
    CbcMain1(static_cast<int>(std::size(arguments)), arguments, model, noCallback, data);
    std::vector<RollPattern> rolls;
    const double* values = model.bestSolution();
    if (!values)
        return rolls;
    for (std::size_t j = 0; j < patterns.size(); ++j)
        for (long copies = std::lround(values[j]); copies > 0; --copies)
            rolls.push_back(patterns[j]);
    return rolls;
}

} // namespace

CuttingStockSolution solveCuttingStock(const CuttingStockProblem& problem, const std::vector<RollPattern>& start,
                                       std::int64_t step) {
    ColumnPool pool;
    for (const RollPattern& pattern : start)
        pool.add(pattern);
    CuttingStockSolution solution;
    Relaxation relaxation(problem, pool);
    if (!relaxation.solve(solution.relaxationBound))
        return solution;
    solution.rolls = diveToWholeRolls(problem, pool, relaxation);
    const double target = std::ceil(solution.relaxationBound / double(step) - 1e-6) * double(step);
    if (!solution.rolls.empty() && totalLength(solution.rolls) <= target)
        return solution;
    // The dive fell short of the bound: a branch and bound over every column met.
    std::vector<RollPattern> searched = solveWholeRolls(problem, pool, step);
    if (!searched.empty() && (solution.rolls.empty() || totalLength(searched) < totalLength(solution.rolls)))
        solution.rolls = std::move(searched);
    return solution;
}

} // namespace lumivara::rolls
