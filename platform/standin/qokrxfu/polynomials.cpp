#include "qokrxfu/polynomials.h"

#include <numeric>

#include "standin/qokrxfu/record.h"

// Fits nothing: it numbers the coefficients, so that a test sees how many it was given room for.
void nQOVOTA100::calculateReversePolyCoeff(const double* forward, uint32_t forwardCount, double lowestInput,
                                           double highestInput, int32_t points, int32_t order, double* reverse,
                                           tStatus2& status)
{
    const nStandIn::tValue coefficients = nStandIn::listOf({forward, forward + forwardCount});
    if (nStandIn::recordOperation(__func__, coefficients, lowestInput, highestInput, points, order, status) &&
        order >= -1)
        std::iota(reverse, reverse + (order == -1 ? forwardCount : order + 1u), 1.0);
}
