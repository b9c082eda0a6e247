#include "BestSearch.h"

#include "OrderSearch.h"
#include "SearchLog.h"

namespace {

class TDiscardedLog : public TSearchLog {
public:
    void AddLine(std::string_view /*text*/, const TBottleArray& /*order*/,
                 std::int32_t /*time*/) override {}
};

} // namespace

std::string_view WalkFallbackNotice(TWalkPremise premise) {
    switch (premise) {
    case TWalkPremise::Holds:
        return {};
    case TWalkPremise::NegativeTime:
        return "в таблице есть отрицательное время, быстрый точный расчёт неприменим: "
               "идёт полный перебор порядков";
    case TWalkPremise::SumsMayWrap:
        return "сумма времён всех бутылок больше 2147483647, быстрый точный расчёт неприменим: "
               "идёт полный перебор порядков";
    }
    return {};
}

TSearchResult RunBestSearch(const TTask& task) {
    if (CheckWalkPremise(task) == TWalkPremise::Holds) {
        return RunBestOrderWalk(task);
    }
    TDiscardedLog log;
    return RunSearch(task, log);
}
