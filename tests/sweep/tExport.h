// An export with its types erased.
#pragma once

#include "sweep/arguments.h"

namespace nSweep {

struct tExport {
    using tFunction = void (*)();

    const char* name;
    tFunction function;
    void (*makeArguments)(tCase&);
    /// Gives the result; 0 when there is none.
    int64_t (*call)(tFunction, tCase&);
};

template <class T>
void addArgument(tCase& c)
{
    tArgument* argument = new tArgumentFor<T>(c, c.arguments.size());
    c.arguments.emplace_back(argument);
}

template <class tResult, class... tParameters>
struct tSignature {
    static void makeArguments(tCase& c)
    {
        (addArgument<tParameters>(c), ...);
        c.returnsStatus = std::is_same_v<tResult, int32_t>;
    }

    static int64_t call(tExport::tFunction erased, tCase& c)
    {
        const auto function = reinterpret_cast<tResult (*)(tParameters...)>(erased);
        return [&]<size_t... kPositions>(std::index_sequence<kPositions...>)->int64_t
        {
            if constexpr (std::is_integral_v<tResult>)
                return function(c[kPositions].get<tParameters>()...);
            else
                function(c[kPositions].get<tParameters>()...);
            return 0;
        }
        (std::index_sequence_for<tParameters...>());
    }
};

/// Takes only a function that lets no exception out.
template <class tResult, class... tParameters>
tExport describeExport(const char* name, tResult (*function)(tParameters...) noexcept)
{
    using tOwn = tSignature<tResult, tParameters...>;
    return {name, reinterpret_cast<tExport::tFunction>(function), tOwn::makeArguments, tOwn::call};
}

/// Generated from the built library.
std::span<const tExport> allExports();

} // namespace nSweep
